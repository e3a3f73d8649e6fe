// The interactive tools' sign-in, answered as the questionnaire service answers.
#include "interactivetoolssimulation.h"

#include "scenarios.h"
#include "standincontext.h"

#include <irooksdkcallbacks.h>

#include <string>

namespace StandIn {

namespace {
constexpr int signInAnswerDelay = 100;
} // namespace

InteractiveToolsSimulation::InteractiveToolsSimulation(StandInContext &context)
    : context(context)
{}

void InteractiveToolsSimulation::submitSignatureInfos(const char *url, const char *questionnaireId)
{
    context.calls.note("submitSignatureInfos");
    // A null pointer becomes an empty string here. The delayed task captures these two copies,
    // because the caller's pointers may be gone by the time it runs.
    const std::string address = url ? url : "";
    const std::string id = questionnaireId ? questionnaireId : "";
    context.later(signInAnswerDelay, [this, address, id] {
        std::string code = "VOTE_NOT_FOUND";
        // Only the one known questionnaire reaches the set; another id keeps VOTE_NOT_FOUND and is
        // not stored. insert().second is true for a new entry, so the first sign-in gets SUCCESS
        // and the next VOTE_REPEAT.
        if (id == toolsSignInId)
            code = signedInQuestionnaires.insert(id).second ? "SUCCESS" : "VOTE_REPEAT";
        context.log.engine("sign-in " + id + " at " + address + " answered " + code);
        RookSDK::OvSubmitSignResult result;
        result.code = RookSDK::OvString(code.c_str(), code.size());
        context.callbacks.send(
            [&result](RookSDK::IRookSDKCallbacks &client) { client.onSignInResult(result); });
    });
}

} // namespace StandIn
