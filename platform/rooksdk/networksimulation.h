#pragma once

#include <rooksdkrecords.h>

#include <string>
#include <thread>

namespace StandIn {

class StandInContext;

// Proxies, the SOCKS5 test against a real proxy, the network test and the routes.
class NetworkSimulation
{
public:
    explicit NetworkSimulation(StandInContext &context);
    NetworkSimulation(const NetworkSimulation &) = delete;
    NetworkSimulation &operator=(const NetworkSimulation &) = delete;
    ~NetworkSimulation();

    // A new engine session: no route code saved.
    void reset();

    void setProxy(RookSDK::OvProxyType type, const RookSDK::OvNetProxy &proxy);
    void validateSocksProxy(const RookSDK::OvNetProxy &proxy);
    void netTest();
    void getRouteList();
    void saveRouteCode(const char *code);
    void deleteRouteCode();

    // Ends a running SOCKS5 test's worker (it answers within its own limit).
    void joinSocksProbe();

private:
    StandInContext &context;
    // The route code the client saved, kept for the session (engine thread).
    std::string routeCode;
    // The SOCKS5 test talks to the proxy on a worker of its own, so that the engine thread keeps going.
    std::thread socksProbe;
};

} // namespace StandIn
