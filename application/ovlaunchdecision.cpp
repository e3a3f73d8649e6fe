/*
 * Runs through ordered checks in which the first final answer returns; the null check must stay
 * ahead of every use of the event. blockActivation is separate from the outcome: an early step may
 * set it and a later one still choose the outcome.
 */
#include "ovlaunchdecision.h"

#include <ovawakeevent.h>

OvLaunchDecision decideLaunch(const OvAwakeEvent *event, const OvLaunchState &state)
{
    OvLaunchDecision decision;
    if (state.linkInProgress) {
        decision.outcome = OvLaunchOutcome::LinkInProgress;
        return decision;
    }
    if (!event) {
        decision.outcome = OvLaunchOutcome::ForeignLink;
        return decision;
    }
    const bool loggedOut = state.loginState == RookSDK::OvLoginState_LoggedOut;
    const bool loggedIn = state.loginState == RookSDK::OvLoginState_LoggedIn;

    if (!event->externalId().isEmpty() && !event->externalUserId().isEmpty() && loggedOut) {
        // Setting the block does not end the decision; the login checks below still choose the
        // outcome. With autoLogin and a number, neither branch applies and the flow simply goes
        // on.
        if (!event->number().isEmpty() && !event->displayName().isEmpty() && !state.autoLogin) {
            decision.blockActivation = true;
        } else if (!state.autoLogin || event->number().isEmpty()) {
            decision.outcome = OvLaunchOutcome::ActivateWindow;
            return decision;
        }
    }

    if (!event->loginPath().isEmpty() && !event->loginToken().isEmpty() && loggedOut) {
        decision.blockActivation = true;
    } else if (!loggedIn) {
        // Reached in any state but logged in, including those between the two, unless a logged-out
        // client received both login path and token.
        decision.blockActivation = true;
        decision.outcome = OvLaunchOutcome::RefuseAndQuit;
        return decision;
    }

    decision.outcome = event->awakeType() == OvAwakeEvent::PlainWakeUp ? OvLaunchOutcome::PlainWakeUp
                                                                       : OvLaunchOutcome::DispatchToLogin;
    return decision;
}
