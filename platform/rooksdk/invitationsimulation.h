#pragma once

#include <string>

namespace StandIn {

class MeetingSimulation;
class StandInContext;

// Someone calls the user: ROOKSDK_STANDIN_INCOMING=<seconds>[,<number>] rings that many seconds after each
// sign-in, from a demo person's number (Alice Zhang's 700001 unless named) or a scripted meeting's. The
// client's accept joins that call in place of the current one; its reject ends the invitation only.
class InvitationSimulation
{
public:
    InvitationSimulation(StandInContext &context, MeetingSimulation &meeting);

    // Forgets a pending invitation (a new engine session).
    void reset();
    // Engine thread: a sign-in just completed.
    void signedIn();
    void acceptCall(bool videoMute, bool audioMute);
    void rejectCall();

private:
    void ring(const std::string &number);
    void accept(bool videoMute, bool audioMute);

    StandInContext &context;
    MeetingSimulation &meeting;
    // The number of the invitation the client has not answered yet; empty: none (engine thread).
    std::string pending;
    // Counts the sign-ins, so that a ring due after an earlier one stays silent (engine thread).
    unsigned signIns = 0;
};

} // namespace StandIn
