#pragma once

#include <rooksdkrecords.h>

#include <string>

namespace StandIn {

class HomeSimulation;
class StandInContext;

// The server's configuration answers (cloud, client, server and enterprise configuration, the name
// characters, single sign-on and the third-party sign-ins) and the device configuration the client switches,
// which every sign-in reports.
class ConfigurationSimulation
{
public:
    explicit ConfigurationSimulation(StandInContext &context);

    void getEnterpriseConfig(const char *account);
    void getClientConfig(const char *name);
    // The my-meetings page learns where home's scheduling listener is.
    void getServerConfig(HomeSimulation &home);
    void getCloudConfig(const char *enterpriseId, bool force);
    // The simulated server answers wherever it is pointed; the address is only noted.
    void updateRestServer(const char *address);
    void getSSOInfoWithEmail(const char *email);
    void getThirdLoginCompanyInfo();
    void getUserServerConfig();
    void getDefaultServerConfig();

    void setEnableCallRecovery(bool enable);
    void setNoDisturbInCall(bool enable);
    void setNoDisturbInHosting(bool enable);
    void setLowPerfMode(bool enable);
    // Takes the call switches kept in the data folder, where every later change is kept.
    void keepIn(const std::string &dataDir);
    // The demo device configuration with the call switches the client set (engine thread).
    RookSDK::OvDeviceConfigResult deviceConfig() const;

private:
    void keep() const;

    StandInContext &context;
    // The call switches the client set, reported at every sign-in and kept, as the server keeps them.
    RookSDK::OvDeviceConfigResult keptDeviceConfig;
    std::string keptFile;
};

} // namespace StandIn
