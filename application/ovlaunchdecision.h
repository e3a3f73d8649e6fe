#pragma once

#include <rooksdktypes.h>

class OvAwakeEvent;

// What the application object does with a launch or hand-over link, decided from the link's wake-up event
// and the states it reads; the application object only carries the decision out. Pure: any thread.
enum class OvLaunchOutcome {
    LinkInProgress,  // an earlier link is still being handled: this one is dropped
    ForeignLink,     // not one of the client's schemes: nothing happens
    ActivateWindow,  // the window comes forward and the link does nothing else
    PlainWakeUp,     // the activation block is lifted and the window comes forward
    RefuseAndQuit,   // not logged in and nothing to log in with: the user is told, the client quits
    DispatchToLogin, // the event goes to the login code as the sticky wake-up event
};

struct OvLaunchState
{
    bool linkInProgress = false;
    bool autoLogin = false;
    RookSDK::OvLoginState loginState = RookSDK::OvLoginState_LoggedOut;
};

struct OvLaunchDecision
{
    OvLaunchOutcome outcome = OvLaunchOutcome::ForeignLink;
    // The move guard's activation block is set before the outcome is carried out.
    bool blockActivation = false;
};

// The event is null for a link of a foreign scheme.
OvLaunchDecision decideLaunch(const OvAwakeEvent *event, const OvLaunchState &state);
