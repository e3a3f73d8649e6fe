// The host-control page's server: one loopback listener per engine session, answering each request on its
// own connection and closing it.
#include "hostpageserver.h"

#include "enginelog.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace StandIn {

namespace {

// Listens on the loopback address and answers HTTP requests one at a time on a worker thread.
// start makes the key and the socket before it launches that thread; serve waits for connections
// and gives each to answer, which checks form, method, path and key in that order before it calls
// the handler. stop wakes the thread and joins it before it closes the socket. The mutex guards
// the handler, port and key, which the worker and outside callers share.
constexpr std::size_t requestLimit = 8192;
// Used both to build the address given out and to match incoming requests, so the two cannot drift
// apart.
constexpr const char *pagePath = "/host";

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // A negative result marks a character that is no hex digit; decoded relies on it to recognise
    // broken escapes.
    return -1;
}

std::string decoded(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // Unescapes one name or value: "%41" becomes 4 * 16 + 1 = 65, 'A', and '+' becomes a
            // space. A broken or cut-off escape such as "%2G" or a final "%4" is kept as it
            // stands.
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Sixteen random bytes become 32 hex characters. An empty result means the random source failed,
// and start then refuses to listen.
std::string newKey()
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return std::string();
    static const char hex[] = "0123456789abcdef";
    std::string key;
    for (const unsigned char b : bytes) {
        key += hex[b >> 4];
        key += hex[b & 15];
    }
    return key;
}

// The same length and every character compared, so the answer's time tells nothing of the key.
bool sameKey(const std::string &given, const std::string &expected)
{
    // While stopped the session key is empty, and without this test an empty given key would match
    // it.
    if (expected.empty() || given.size() != expected.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

void sendAll(int connection, const std::string &text)
{
    std::size_t sent = 0;
    while (sent < text.size()) {
        // send may take only part of the text, so the loop continues from what was sent.
        // MSG_NOSIGNAL keeps a peer that has closed its end from raising SIGPIPE, which would by
        // default end the process; the failure only ends the sending.
        const ssize_t n = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

// A script, as the page loads it: a local page may not read answers of a web address, but runs its scripts.
void reply(int connection, const char *status, bool ok)
{
    const std::string body = ok ? "standinHostAnswer(true);\n" : "standinHostAnswer(false);\n";
    sendAll(connection, std::string("HTTP/1.1 ") + status +
                            "\r\nContent-Type: application/javascript; charset=utf-8\r\n"
                            "Cache-Control: no-store\r\nConnection: close\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\n\r\n" + body);
}

} // namespace

HostPageServer::HostPageServer(EngineLog &log)
    : log(log)
{}

HostPageServer::~HostPageServer()
{
    // Destroying a std::thread that is still joinable ends the process, so the worker must be
    // joined first.
    stop();
}

HostPageServer::Query HostPageServer::parseQuery(const std::string &target)
{
    Query query;
    const std::size_t start = target.find('?');
    if (start == std::string::npos)
        return query;
    std::size_t at = start + 1;
    // For "/host?a=1&b=%41" the items span 6 to 9 and 10 to 15; at then becomes 16, past the size
    // of 15, and the loop ends. Empty items are skipped, and a repeated name keeps its last value.
    while (at <= target.size()) {
        std::size_t end = target.find('&', at);
        if (end == std::string::npos)
            end = target.size();
        const std::string item = target.substr(at, end - at);
        const std::size_t equals = item.find('=');
        // The item is split before it is decoded, so an encoded '&' or '=' inside a value stays
        // part of that value. An item without '=' gets an empty value.
        if (!item.empty())
            query[decoded(item.substr(0, equals))] =
                equals == std::string::npos ? std::string() : decoded(item.substr(equals + 1));
        at = end + 1;
    }
    return query;
}

std::string queryValue(const std::string &value)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken as unsigned, so those above 127 index the hex table correctly: the two UTF-8
    // bytes of "é" become "%C3%A9", and a space becomes "%20".
    for (const unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool HostPageServer::start(Handler onAction)
{
    // A running session is ended first: assigning to worker while it is still joinable would end
    // the process.
    stop();
    const std::string key = newKey();
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // The tests run left to right and stop at the first failure, so bind never sees an invalid
    // socket. Each failure ends in the same exit, which closes the socket if one was opened.
    if (key.empty() || socket < 0 ||
        ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(socket, 8) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        if (socket >= 0)
            ::close(socket);
        log.engine("host page server not started");
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        handler = std::move(onAction);
        listener = socket;
        port = ntohs(address.sin_port);
        sessionKey = key;
    }
    // Must be set before the thread starts, or serve could see false and return at once. The
    // listener and key are already stored by then too.
    running = true;
    worker = std::thread([this] { serve(); });
    return true;
}

// May be called repeatedly or before start, as it then returns at once. It must not be called from
// the handler: that runs on the worker, which cannot join itself.
void HostPageServer::stop()
{
    if (!worker.joinable())
        return;
    // Cleared before the shutdown, so the worker sees it as soon as its poll wakes.
    running = false;
    // Wakes the worker's poll: the listener reports itself as hung up.
    ::shutdown(listener, SHUT_RDWR);
    // Joined before the lock is taken, because the worker takes the same lock in answer and would
    // otherwise never finish. Only after the join may the listener be closed, since the worker
    // uses it without the lock.
    worker.join();
    std::lock_guard<std::mutex> guard(lock);
    ::close(listener);
    listener = -1;
    port = 0;
    sessionKey.clear();
    handler = nullptr;
}

std::string HostPageServer::address() const
{
    std::lock_guard<std::mutex> guard(lock);
    // Port 0 stands for stopped and gives empty text.
    return port ? "http://127.0.0.1:" + std::to_string(port) + pagePath : std::string();
}

std::string HostPageServer::key() const
{
    std::lock_guard<std::mutex> guard(lock);
    return sessionKey;
}

void HostPageServer::serve()
{
    while (running) {
        // poll waits without a time limit, so only a connection, a signal or the shutdown in stop
        // ends the wait. An interrupted poll just goes round and checks running again.
        pollfd watched{listener, POLLIN, 0};
        if (::poll(&watched, 1, -1) < 0)
            continue;
        if (!running || (watched.revents & (POLLHUP | POLLERR | POLLNVAL)))
            return;
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        // Handled to the end before the next accept; further clients wait in the listen queue
        // meanwhile. The connection is closed by the caller, so answer can return at any point.
        answer(connection);
        ::close(connection);
    }
}

void HostPageServer::answer(int connection)
{
    // A client that sends nothing does not hold the listener for long.
    timeval patience{2, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string request;
    char buffer[1024];
    // Reads until the blank line that ends the headers. The limit is tested before each read, so
    // the text may pass it by up to 1023 bytes.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < requestLimit) {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // The request line needs two spaces before its end. In "GET /host?do=mute HTTP/1.1" they stand
    // at 3 and 17, so the target is the 13 characters from 4. A second space found only in a later
    // header line counts as malformed.
    const std::size_t lineEnd = request.find("\r\n");
    const std::size_t firstSpace = request.find(' ');
    const std::size_t secondSpace =
        firstSpace == std::string::npos ? std::string::npos : request.find(' ', firstSpace + 1);
    if (lineEnd == std::string::npos || secondSpace == std::string::npos || secondSpace > lineEnd) {
        reply(connection, "400 Bad Request", false);
        return;
    }
    const std::string method = request.substr(0, firstSpace);
    const std::string target = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    if (method != "GET") {
        reply(connection, "405 Method Not Allowed", false);
        return;
    }
    // Only the part before '?' is compared. Without a '?' the whole target is, so a bare "/host"
    // passes here and is refused for its missing key.
    if (target.compare(0, target.find('?'), pagePath) != 0) {
        reply(connection, "404 Not Found", false);
        return;
    }
    const Query query = parseQuery(target);
    Handler current;
    {
        std::lock_guard<std::mutex> guard(lock);
        const auto given = query.find("key");
        if (given == query.end() || !sameKey(given->second, sessionKey)) {
            log.engine("host page request refused: wrong key");
            reply(connection, "403 Forbidden", false);
            return;
        }
        // The handler is copied so that it can be called after the lock is released; address and
        // key then do not wait for it.
        current = handler;
    }
    // An empty handler counts as not taken. A 200 says that the handler accepted the action, not
    // that its effect has happened.
    const bool taken = current && current(query);
    reply(connection, taken ? "200 OK" : "422 Unprocessable Entity", taken);
}

} // namespace StandIn
