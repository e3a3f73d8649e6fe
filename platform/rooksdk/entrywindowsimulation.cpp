// What the stand-in answers the home window's share-screen and host-meeting windows.

#include "demodata.h"
#include "meetingsimulation.h"
#include "scenarios.h"
#include "standinengine.h"

namespace StandIn {

namespace {
constexpr int hostUrlDelay = 50;
constexpr int shareCallMode = 6;
constexpr int errorShareToMobile = 1008;
constexpr int errorShareToService = 1009;

bool isMobileNumber(const std::string &number)
{
    if (number.size() != 11 || number[0] != '1')
        return false;
    for (const char c : number) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}
} // namespace

int MeetingSimulation::shareRefusal(const DialRequest &request)
{
    if (request.callMode != shareCallMode)
        return 0;
    if (isMobileNumber(request.number))
        return errorShareToMobile;
    if (request.number == Demo::serviceNumber)
        return errorShareToService;
    return 0;
}

void StandInEngine::getHostMeetingUrl(const char *number)
{
    calls.note("getHostMeetingUrl");
    const std::string requested = number ? number : "";
    later(hostUrlDelay, [this, requested] {
        const std::string url = Demo::hostPageUrl(requested);
        const ScriptedMeeting *meeting = findScriptedMeeting(requested);
        const std::string name = url.empty() || !meeting ? std::string() : meeting->title;
        callbacks.send([url, name](RookSDK::IRookSDKCallbacks &client) {
            client.onHostMeetingUrlResult(url.c_str(), name.c_str());
        });
    });
}

} // namespace StandIn
