/*
 * Answers the proxy, network test and route calls of the simulated SDK. The SOCKS5 test is real: a
 * worker thread connects to the proxy, greets it and logs in, and a text code goes back to the
 * client through the context. The network test and route list are canned answers sent after a
 * delay. The saved route code is the one value kept between calls. The worker uses this object, so
 * it must be joined before the object goes away.
 */
#include "networksimulation.h"

#include "standincontext.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace StandIn {

namespace {
// One budget for connecting, greeting and login together: if connecting takes 1200 ms, the
// exchanges share the remaining 3800 ms.
constexpr int socksLimitMs = 5000;
constexpr int netTestDelay = 3000;
constexpr int routeAnswerDelay = 200;

using SocksClock = std::chrono::steady_clock;

int socksMsLeft(SocksClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SocksClock::now());
    // A passed deadline has to give 0, because poll takes a negative timeout as wait forever.
    return left.count() > 0 ? int(left.count()) : 0;
}

// Waits for the socket to become ready; false when the limit passes first.
bool socksWait(int socket, short events, SocksClock::time_point deadline)
{
    pollfd entry{socket, events, 0};
    for (;;) {
        // The time left is worked out again after an interrupting signal, so signals can't stretch
        // the wait. A positive result also covers errors and hang-ups, so callers must still check
        // their own call.
        const int ready = poll(&entry, 1, socksMsLeft(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

enum class SocksIo { Done, Closed, TimedOut };

SocksIo socksSend(int socket, const std::string &bytes, SocksClock::time_point deadline)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (!socksWait(socket, POLLOUT, deadline))
            return SocksIo::TimedOut;
        // One send may take just part of the bytes, so the loop goes on from sent. Without
        // MSG_NOSIGNAL, writing to a closed connection could end the process with SIGPIPE.
        const ssize_t count = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (count <= 0)
            return SocksIo::Closed;
        sent += std::size_t(count);
    }
    return SocksIo::Done;
}

// Fills exactly size bytes or fails, since TCP may deliver a two-byte reply in two pieces. After a
// failure the buffer may be partly filled.
SocksIo socksReceive(int socket, unsigned char *bytes, std::size_t size, SocksClock::time_point deadline)
{
    std::size_t received = 0;
    while (received < size) {
        if (!socksWait(socket, POLLIN, deadline))
            return SocksIo::TimedOut;
        const ssize_t count = ::recv(socket, bytes + received, size - received, 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (count <= 0)
            return SocksIo::Closed;
        received += std::size_t(count);
    }
    return SocksIo::Done;
}

const char *socksIoCode(SocksIo io)
{
    return io == SocksIo::TimedOut ? "SOCK_ERROR_TIMEOUT" : "SOCK_ERROR_NETWORK";
}

// Returns a connected, non-blocking socket that the caller must close, or -1 with the reason in
// code. On success code means nothing.
int socksConnect(const std::string &host, int port, SocksClock::time_point deadline, const char **code)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    *code = "SOCK_ERROR_NETWORK";
    if (port < 1 || port > 65535 ||
        getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    int connected = -1;
    // A name may resolve to several addresses. A refused one moves the loop on to the next, while
    // a timeout ends it, since they share one deadline.
    for (addrinfo *address = found; address && connected < 0; address = address->ai_next) {
        const int socket =
            ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (socket < 0)
            continue;
        // In non-blocking mode connect returns at once with EINPROGRESS, so the deadline bounds
        // the wait, not the system's own connect timeout.
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        if (::connect(socket, address->ai_addr, address->ai_addrlen) == 0) {
            connected = socket;
            break;
        }
        if (errno == EINPROGRESS) {
            if (!socksWait(socket, POLLOUT, deadline)) {
                *code = "SOCK_ERROR_TIMEOUT";
                ::close(socket);
                break;
            }
            int error = 0;
            socklen_t length = sizeof error;
            // A socket turns writable after a failed connect too; SO_ERROR tells the two apart.
            if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
                connected = socket;
                break;
            }
        }
        ::close(socket);
    }
    freeaddrinfo(found);
    return connected;
}

// The greeting and, with a user name, the user/password step (RFC 1928, RFC 1929).
std::string probeSocksProxy(const std::string &host, int port, const std::string &user,
                            const std::string &password)
{
    const SocksClock::time_point deadline = SocksClock::now() + std::chrono::milliseconds(socksLimitMs);
    const char *code = nullptr;
    const int socket = socksConnect(host, port, deadline, &code);
    if (socket < 0)
        return code;
    // OK stands unless a step below replaces it. No onward connection is requested, so it says
    // nothing about reaching a target through the proxy.
    std::string result = "OK";
    const bool withUser = !user.empty();
    // The lengths are given because both greetings contain a zero byte, where a plain C string
    // would stop. With a user name, methods 0 (no login) and 2 (user and password) are offered;
    // without one, just 0.
    std::string greeting = withUser ? std::string("\x05\x02\x00\x02", 4) : std::string("\x05\x01\x00", 3);
    unsigned char reply[2] = {};
    SocksIo io = socksSend(socket, greeting, deadline);
    if (io == SocksIo::Done)
        io = socksReceive(socket, reply, 2, deadline);
    if (io != SocksIo::Done) {
        result = socksIoCode(io);
    } else if (reply[0] != 5) {
        result = "SOCK_ERROR_UNKNOWN";
    } else if (reply[1] == 0x02 && withUser && user.size() <= 255 && password.size() <= 255) {
        // Each length travels in one byte, hence the 255 limit above. User ann with password pw
        // gives 01 03 ann 02 pw, eight bytes in all.
        std::string request(1, '\x01');
        request += char(user.size());
        request += user;
        request += char(password.size());
        request += password;
        io = socksSend(socket, request, deadline);
        if (io == SocksIo::Done)
            io = socksReceive(socket, reply, 2, deadline);
        if (io != SocksIo::Done)
            result = socksIoCode(io);
        else if (reply[1] != 0)
            result = "SOCK_ERROR_USER_PASSWORD";
    } else if (reply[1] != 0x00) {
        // The proxy picked a method that can't be followed: 0xFF for none acceptable, or 2 when no
        // user name was given or a field is over 255 bytes. A choice of 0 keeps OK, even if a user
        // name was offered and so never checked.
        result = "SOCK_ERROR_AUTH_METHOD";
    }
    ::close(socket);
    return result;
}

const char *proxyKindName(RookSDK::OvProxyType type)
{
    switch (type) {
    case RookSDK::OvProxyType_System:
        return "system";
    case RookSDK::OvProxyType_Http:
        return "HTTP";
    case RookSDK::OvProxyType_MediaForward:
        return "media forwarding";
    case RookSDK::OvProxyType_Socks5:
        return "SOCKS5";
    default:
        return "unknown";
    }
}
} // namespace

NetworkSimulation::NetworkSimulation(StandInContext &context)
    : context(context)
{}

NetworkSimulation::~NetworkSimulation()
{
    joinSocksProbe();
}

void NetworkSimulation::reset()
{
    routeCode.clear();
}

void NetworkSimulation::setProxy(RookSDK::OvProxyType type, const RookSDK::OvNetProxy &proxy)
{
    context.calls.note("setProxy");
    const std::string user = proxy.user ? proxy.user : "";
    // The settings are logged and not kept, so validateSocksProxy depends on its own argument
    // alone. The password is left out of the log.
    context.log.engine(std::string("setProxy ") + proxyKindName(type) + " " + proxy.host.c_str() + ":" +
                       std::to_string(proxy.port) + (user.empty() ? std::string() : " user " + user));
}

void NetworkSimulation::validateSocksProxy(const RookSDK::OvNetProxy &proxy)
{
    context.calls.note("validateSocksProxy");
    const std::string host = proxy.host.c_str();
    const std::string user = proxy.user ? proxy.user : "";
    const std::string password = proxy.password ? proxy.password : "";
    const int port = proxy.port;
    context.log.engine("validateSocksProxy " + host + ":" + std::to_string(port) +
                       (user.empty() ? std::string() : " user " + user));
    // Blocks until an earlier test has finished, because assigning to a joinable std::thread
    // terminates the program.
    joinSocksProbe();
    // The values are captured by copy, as the caller's proxy record may be gone while the worker
    // runs.
    socksProbe = std::thread([this, host, port, user, password] {
        const std::string result = probeSocksProxy(host, port, user, password);
        context.answer(0, [this, result](RookSDK::IRookSDKCallbacks &client) {
            context.log.engine("SOCKS5 test: " + result);
            client.onSocksProxyValidateResult(result.c_str());
        });
    });
}

void NetworkSimulation::joinSocksProbe()
{
    if (socksProbe.joinable())
        socksProbe.join();
}

void NetworkSimulation::netTest()
{
    context.calls.note("netTest");
    context.answer(netTestDelay, [](RookSDK::IRookSDKCallbacks &client) {
        // Each receive figure differs from its send partner, such as 28.4 against 41.9, so a
        // client that swaps the directions shows it.
        RookSDK::OvNetTestResult result;
        result.receiveLevel = 0;
        result.sendLevel = 1;
        result.receiveJitter = 3.6;
        result.sendJitter = 8.2;
        result.receivePacketLoss = 0.4;
        result.sendPacketLoss = 1.7;
        result.receiveOutOfOrder = 0.0;
        result.sendOutOfOrder = 2.5;
        result.receiveRoundTrip = 28.4;
        result.sendRoundTrip = 41.9;
        client.onNetTestResult(result);
    });
}

void NetworkSimulation::getRouteList()
{
    context.calls.note("getRouteList");
    context.later(routeAnswerDelay, [this] {
        RookSDK::OvRouteListResult result;
        result.routes = RookSDK::OvArray<RookSDK::OvRoute>(2);
        RookSDK::OvRoute &publicRoute = result.routes[0];
        publicRoute.name = ovText("Velmora Cloud");
        publicRoute.owner = ovText("default");
        publicRoute.addresses = RookSDK::OvArray<RookSDK::OvRouteAddress>(1);
        publicRoute.addresses[0].code = ovText("cloud-ext-1");
        publicRoute.addresses[0].networkType = 1;
        RookSDK::OvRoute &ownRoute = result.routes[1];
        ownRoute.name = ovText("Demo HQ");
        ownRoute.owner = ovText("velmora-demo");
        ownRoute.addresses = RookSDK::OvArray<RookSDK::OvRouteAddress>(2);
        ownRoute.addresses[0].code = ovText("hq-int-1");
        ownRoute.addresses[0].networkType = 0;
        ownRoute.addresses[1].code = ovText("hq-ext-1");
        ownRoute.addresses[1].networkType = 1;
        // Read when this delayed step runs, not when the list was asked for, so a save or delete
        // carried out in between shows up. Empty when none is saved.
        result.currentRouteCode = ovText(routeCode);
        context.callbacks.send(
            [&result](RookSDK::IRookSDKCallbacks &client) { client.onGetRouteListResult(result); });
    });
}

void NetworkSimulation::saveRouteCode(const char *code)
{
    context.calls.note("saveRouteCode");
    // Copied now, since the client's buffer may not last until the delayed step. Null becomes
    // empty, which leaves the same state as deleteRouteCode.
    const std::string saved = code ? code : "";
    context.later(routeAnswerDelay, [this, saved] {
        routeCode = saved;
        context.log.engine("route code saved: " + saved);
        context.callbacks.send([](RookSDK::IRookSDKCallbacks &client) { client.onSaveRouteCodeResult({}); });
    });
}

void NetworkSimulation::deleteRouteCode()
{
    context.calls.note("deleteRouteCode");
    context.later(routeAnswerDelay, [this] {
        routeCode.clear();
        context.log.engine("route code deleted");
        context.callbacks.send(
            [](RookSDK::IRookSDKCallbacks &client) { client.onDeleteRouteCodeResult({}); });
    });
}

} // namespace StandIn
