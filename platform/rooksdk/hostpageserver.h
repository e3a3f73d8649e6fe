#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace StandIn {

class EngineLog;

// The meeting server's side of the host-control page: a listener on the loopback address that takes the
// host's actions as the page sends them ("GET /host?key=…&do=mute&member=…", loaded as a script that calls
// standinHostAnswer with whether the action was taken up); my meetings' scheduling form talks to one of its
// own the same way. Only requests carrying the session's random key
// are handed on; the page learns the address and the key from its own address. The
// listener has a thread of its own; the handler runs there and must pass the action on.
class HostPageServer
{
public:
    using Query = std::map<std::string, std::string>;
    // Whether the action was taken up (a known action with what it needs).
    using Handler = std::function<bool(const Query &)>;

    explicit HostPageServer(EngineLog &log);
    ~HostPageServer();
    HostPageServer(const HostPageServer &) = delete;
    HostPageServer &operator=(const HostPageServer &) = delete;

    // Listens on a free loopback port with a new key; false when no socket could be opened.
    bool start(Handler handler);
    void stop();
    // "http://127.0.0.1:<port>/host", empty while stopped.
    std::string address() const;
    std::string key() const;

private:
    // The query items of a request target ("/host?a=1&b=%41"), decoded.
    static Query parseQuery(const std::string &target);
    void serve();
    void answer(int connection);

    EngineLog &log;
    Handler handler;
    mutable std::mutex lock;
    int listener = -1;
    int port = 0;
    std::string sessionKey;
    std::atomic<bool> running{false};
    std::thread worker;
};

// A query value for a page's address: everything but unreserved characters percent-encoded.
std::string queryValue(const std::string &value);

} // namespace StandIn
