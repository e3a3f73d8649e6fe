// The home window's share-screen window: a share call to a mobile or a service number is refused.

#include "demodata.h"
#include "meetingsimulation.h"

namespace StandIn {

namespace {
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

} // namespace StandIn
