// The server's configuration answers and the device configuration's switches.

#include "configurationsimulation.h"

#include "demodata.h"
#include "homesimulation.h"
#include "standincontext.h"

#include <fstream>

namespace StandIn {

// Answers the client's configuration requests with demo data, by callback rather than by return
// value. Each request is noted at once and its reply is scheduled after answerDelay; replies that
// depend on the session read it inside the delayed task, the others fix their data beforehand.
// Three switches live in keptDeviceConfig: they are changed in delayed tasks, written to keptFile
// and laid over the demo values by deviceConfig(). keepIn() has to come before a change that
// should be written, because keptFile starts empty.
ConfigurationSimulation::ConfigurationSimulation(StandInContext &context)
    : context(context)
    , keptDeviceConfig(Demo::deviceConfig())
{}

// The simulated server answers wherever it is pointed; the address is only noted.
void ConfigurationSimulation::updateRestServer(const char *address)
{
    context.calls.note("updateRestServer");
    context.log.engine("updateRestServer " + textOf(address));
}

void ConfigurationSimulation::getCloudConfig(const char *enterpriseId, bool)
{
    context.calls.note("getCloudConfig");
    context.answer(answerDelay, [](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvCloudConfigResult result;
        const std::string json = Demo::cloudConfigJson();
        result.json = RookSDK::OvString(json.c_str(), json.size());
        client.onGetCloudConfig(result);
    });
}

void ConfigurationSimulation::getClientConfig(const char *)
{
    context.calls.note("getClientConfig");
    // The session is read when the task runs, not when the client asks, so a sign-in completed
    // during the delay still gets the configuration. A client that is signed out gets an error
    // code and message rather than no reply.
    context.later(answerDelay, [this] {
        RookSDK::OvClientConfigResult result;
        if (context.session.signedIn) {
            result = Demo::clientConfig();
        } else {
            result.code = ErrorNotSignedIn;
            result.message = "not signed in";
        }
        // The lambda borrows a local of this task, so send() must be done with it before it
        // returns.
        context.callbacks.send(
            [&result](RookSDK::IRookSDKCallbacks &client) { client.onClientConfigResult(result); });
    });
}

void ConfigurationSimulation::getDefaultServerConfig()
{
    context.calls.note("getDefaultServerConfig");
    context.answer(answerDelay, [](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvDefaultNameCharactersResult result;
        result.characters = Demo::nameCharacters;
        client.onGetDefaultNameCharactersResult(result);
    });
}

// The demo enterprise allows the same characters as the default list.
void ConfigurationSimulation::getUserServerConfig()
{
    context.calls.note("getUserServerConfig");
    // A session that is signed in but not with the demo account gets ErrorNotSignedIn as well, and
    // its character list stays at the default.
    context.later(answerDelay, [this] {
        RookSDK::OvExclusiveNameCharactersResult result;
        if (context.session.signedIn && context.session.demoAccount)
            result.characters = Demo::nameCharacters;
        else
            result.code = ErrorNotSignedIn;
        context.callbacks.send([&result](RookSDK::IRookSDKCallbacks &client) {
            client.onGetExclusiveNameCharactersResult(result);
        });
    });
}

void ConfigurationSimulation::getServerConfig(HomeSimulation &home)
{
    context.calls.note("getServerConfig");
    // home is captured by reference and has to outlive the delay. Its query is fetched when the
    // reply is built, so the client gets the address that holds at that moment.
    context.later(answerDelay, [this, &home] {
        const RookSDK::OvServerConfig config =
            Demo::serverConfig(context.session.demoAccount ? home.schedulingPageQuery() : std::string());
        context.callbacks.send(
            [&config](RookSDK::IRookSDKCallbacks &client) { client.onServerConfigChanged(config); });
    });
}

// Only the demo enterprise's mail domain has single sign-on.
void ConfigurationSimulation::getSSOInfoWithEmail(const char *email)
{
    context.calls.note("getSSOInfoWithEmail");
    const std::string text = textOf(email);
    // Everything after the first '@' is the domain; an address without one is taken whole, so a
    // bare domain works too. With '@' as the last character the domain is empty.
    const std::string domain = text.substr(text.find('@') == std::string::npos ? 0 : text.find('@') + 1);
    const bool known = domain == Demo::ssoDomain;
    // Only the outcome is captured, so the task does not need the caller's email pointer after
    // this call.
    context.answer(answerDelay, [known](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvEnterpriseDomainNameResult result;
        if (known) {
            result.resultCode = "10200";
            result.ssoInfo = Demo::ssoInfo();
        } else {
            result.resultCode = "10404";
            result.errorInfo = "未找到该企业的单点登录信息";
        }
        client.onGetEnterpriseDomainNameResult(result);
    });
}

void ConfigurationSimulation::getThirdLoginCompanyInfo()
{
    context.calls.note("getThirdLoginCompanyInfo");
    context.answer(answerDelay, [](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvThirdPlatformsResult result;
        result.resultCode = "10200";
        result.platforms = RookSDK::OvArray<RookSDK::OvThirdPlatformInfo>(1);
        result.platforms[0] = Demo::authority();
        client.onGetThirdPlatformsResult(result);
    });
}

void ConfigurationSimulation::getEnterpriseConfig(const char *account)
{
    context.calls.note("getEnterpriseConfig");
    // The exact account name decides, whether or not anyone is signed in. The temporary account
    // lives until the end of this statement, which keeps the c_str() pointer valid for the
    // comparison.
    const bool inEnterprise = textOf(account) == Demo::demoAccount().account.c_str();
    context.log.engine("getEnterpriseConfig " + textOf(account) + " answers " + (inEnterprise ? "1" : "0"));
    context.answer(answerDelay, [inEnterprise](RookSDK::IRookSDKCallbacks &client) {
        client.onGetEnterpriseConfigResult(inEnterprise);
    });
}

// --- Device configuration ---

RookSDK::OvDeviceConfigResult ConfigurationSimulation::deviceConfig() const
{
    // Starting from fresh demo values lets maxVideoCount follow the current participant count. A
    // further kept switch has to be added here, in keepIn() and in keep().
    RookSDK::OvDeviceConfigResult device = Demo::deviceConfig();
    device.noDisturbInCall = keptDeviceConfig.noDisturbInCall;
    device.callRecovery = keptDeviceConfig.callRecovery;
    device.noDisturbInHosting = keptDeviceConfig.noDisturbInHosting;
    return device;
}

// One line of three digits: no disturbance in calls, call recovery, no disturbance while hosting.
void ConfigurationSimulation::keepIn(const std::string &dataDir)
{
    // The reset comes first, so a missing or malformed file leaves the demo values and not those
    // of a folder used earlier.
    keptDeviceConfig = Demo::deviceConfig();
    keptFile = dataDir.empty() ? std::string() : dataDir + "/standin-device-config";
    std::ifstream in(keptFile);
    std::string flags;
    // A line is taken whole or not at all: "101" turns the first and third switch on and call
    // recovery off, while "10", "1011" and "1x1" change nothing.
    if (!keptFile.empty() && in >> flags && flags.size() == 3 &&
        flags.find_first_not_of("01") == std::string::npos) {
        keptDeviceConfig.noDisturbInCall = flags[0] == '1';
        keptDeviceConfig.callRecovery = flags[1] == '1';
        keptDeviceConfig.noDisturbInHosting = flags[2] == '1';
    }
}

void ConfigurationSimulation::keep() const
{
    // Without a data folder the switches last only as long as this object.
    if (keptFile.empty())
        return;
    std::ofstream out(keptFile, std::ios::trunc);
    out << (keptDeviceConfig.noDisturbInCall ? '1' : '0') << (keptDeviceConfig.callRecovery ? '1' : '0')
        << (keptDeviceConfig.noDisturbInHosting ? '1' : '0') << '\n';
    // A file that could not be opened shows here too, as the stream stays failed. The switches
    // still hold in memory.
    if (!out)
        context.log.engine("device configuration not kept in " + keptFile);
}

void ConfigurationSimulation::setNoDisturbInCall(bool enable)
{
    context.noteSwitch("setNoDisturbInCall", enable);
    // The change is made in a task even without a delay, because deviceConfig() reads the same
    // fields on the engine thread. keep() follows the assignment so that the file gets the new
    // value.
    context.later(0, [this, enable] {
        keptDeviceConfig.noDisturbInCall = enable;
        keep();
    });
}

void ConfigurationSimulation::setNoDisturbInHosting(bool enable)
{
    context.noteSwitch("setNoDisturbInHosting", enable);
    context.later(0, [this, enable] {
        keptDeviceConfig.noDisturbInHosting = enable;
        keep();
    });
}

void ConfigurationSimulation::setEnableCallRecovery(bool enable)
{
    context.noteSwitch("setEnableCallRecovery", enable);
    context.later(0, [this, enable] {
        keptDeviceConfig.callRecovery = enable;
        keep();
    });
}

void ConfigurationSimulation::setLowPerfMode(bool enable)
{
    // This switch is noted and nothing more: it is neither stored nor part of what deviceConfig()
    // overlays.
    context.noteSwitch("setLowPerfMode", enable);
}

} // namespace StandIn
