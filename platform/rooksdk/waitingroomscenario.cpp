// Alice's meeting with a waiting room: the user joins into it and Alice, the host, admits the user 3 s
// later; counted from then she mutes everyone by force at 5 s, asks the user to turn the camera on at 10 s,
// makes the user co-host at 15 s while a guest waits (admitted at 25 s unless the user, now co-host, admitted
// or refused the guest on the host-control page before) and removes the user at 30 s.
#include "callbackgate.h"
#include "enginelog.h"
#include "meetingsimulation.h"
#include "scenarios.h"

#include <irooksdkcallbacks.h>

namespace StandIn {

namespace waitingroom {
namespace {

constexpr int admittedAfter = 3000;
constexpr int forcedMuteAfter = 5000;
constexpr int cameraAskedAfter = 10000;
constexpr int coHostAfter = 15000;
constexpr int guestAdmittedAfter = 25000;
constexpr int removedAfter = 30000;

class WaitingRoom final : public Scenario
{
public:
    using Scenario::Scenario;

    void joins() override
    {
        held = true;
        guestWaits = false;
        coHost = false;
        call.engineLog().engine("you wait in the waiting room of " + call.request().number);
        step(admittedAfter, &WaitingRoom::admit);
    }

    // A meeting with a waiting room marks its connected states; the hold itself only while the user waits.
    void markConnected(RookSDK::OvCallStateInfo &state) const override
    {
        state.confNumberMark = true;
        state.remoteText = (call.request().number + "@CONFNO").c_str();
        if (held) {
            state.onHold = true;
            state.waitingTip = "请稍等，主持人稍后邀请您入会";
        }
    }

    bool holdsUser() const override { return held; }
    std::vector<Guest> waitingGuests() const override
    {
        if (!guestWaits)
            return {};
        return {{guestUri, guestName}};
    }

    bool answerGuest(const std::string &callUri, bool admit) override
    {
        if (!guestWaits || callUri != guestUri)
            return false;
        if (admit) {
            call.engineLog().engine(std::string("you admit ") + guestName);
            letGuestIn();
        } else {
            call.engineLog().engine(std::string("you refuse ") + guestName);
            guestWaits = false;
            call.sendConference(); // the waiting count
        }
        return true;
    }

    bool userIsCoHost() const override { return coHost; }
    bool chatsWithWaitingRoom() const override { return true; }

private:
    void step(int delayMs, void (WaitingRoom::*next)())
    {
        call.after(delayMs, [this, next] {
            if (call.isConnected())
                (this->*next)();
        });
    }

    void admit()
    {
        held = false;
        call.engineLog().engine("Alice Zhang admits you");
        call.sendWholeMeeting(); // connected, no longer held
        step(forcedMuteAfter, &WaitingRoom::forceMute);
        step(cameraAskedAfter, &WaitingRoom::askForCamera);
        step(coHostAfter, &WaitingRoom::makeCoHost);
        step(guestAdmittedAfter, &WaitingRoom::admitGuest);
        step(removedAfter, &WaitingRoom::remove);
    }

    void forceMute()
    {
        call.engineLog().engine("Alice Zhang mutes everyone by force");
        call.forceMuteEveryone();
    }

    void askForCamera()
    {
        call.engineLog().engine("Alice Zhang asks you to turn your camera on");
        RookSDK::OvMeetingControlMuteChangeParam order;
        order.forced = false;
        order.direct = false;
        call.client().send([&order](RookSDK::IRookSDKCallbacks &target) {
            target.onMeetingControlVideoMuteActionChange(order);
        });
    }

    void makeCoHost()
    {
        call.engineLog().engine("Alice Zhang makes you co-host; 访客 王五 waits in the waiting room");
        guestWaits = true;
        coHost = true;
        call.client().send(
            [](RookSDK::IRookSDKCallbacks &target) { target.onCoChairAuthorityChanged(true); });
        call.sendConference(); // the waiting count and, for the co-host, the host-control page
    }

    void admitGuest()
    {
        if (!guestWaits)
            return; // the user answered the guest already
        call.engineLog().engine("Alice Zhang admits 访客 王五");
        letGuestIn();
    }

    void letGuestIn()
    {
        guestWaits = false;
        MeetingSimulation::Member guest;
        guest.callUri = guestUri;
        guest.displayName = guestName;
        guest.deviceType = "SOFT";
        guest.audioMuted = true;
        guest.videoMuted = true;
        call.addMember(guest);
    }

    void remove()
    {
        call.engineLog().engine("Alice Zhang removes you from the meeting");
        call.end("SIG:422");
    }

    static constexpr const char *guestUri = "700009@SOFT";
    static constexpr const char *guestName = "访客 王五";

    bool held = false;
    bool guestWaits = false;
    bool coHost = false;
};

} // namespace
} // namespace waitingroom

std::unique_ptr<Scenario> waitingRoomScenario(MeetingSimulation &call)
{
    return std::make_unique<waitingroom::WaitingRoom>(call);
}

} // namespace StandIn
