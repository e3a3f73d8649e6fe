#include "accountsimulation.h"
#include "demodata.h"
#include "standincontext.h"

namespace StandIn {

namespace {
// The account whose administrator asks for a second factor, and the demo phone it is bound to.
constexpr const char *dualVerificationAccount = "demo-dual";
constexpr const char *dualVerificationPhone = "13800138000";
constexpr const char *dualVerificationDetail = "{\"account\":\"+86-13800138000\"}";
constexpr int ErrorSecondFactorRequired = 2043;
} // namespace

// The first step of demo-dual is refused with the number to verify; the second step, the phone's
// password or its code, signs in as the demo user. Credentials are compared, never logged.
bool AccountSimulation::answerDualVerification(const char *operation, const std::string &account,
                                               const std::string &password, const std::string &code)
{
    if (account == dualVerificationPhone &&
        (password == Demo::accountPassword || code == Demo::verificationCode)) {
        context.calls.note(operation);
        signIn(Demo::demoAccount(), true);
        return true;
    }
    if (account != dualVerificationAccount || password != Demo::accountPassword)
        return false;
    context.calls.note(operation);
    context.log.engine("demo-dual needs its second factor");
    refuseSignIn(ErrorSecondFactorRequired, dualVerificationDetail);
    return true;
}

} // namespace StandIn
