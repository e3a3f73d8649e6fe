#pragma once

#include <rooksdkmediarecords.h>
#include <rooksdkrecords.h>

namespace StandIn {

class MeetingSimulation;
class StandInContext;

// The client's requests to the call: the dial and its hang-up, the own mute switches, the layout, the
// captions, the keypad, the far-end camera, the end of a breakout group, face recognition, the instant
// room's details, the participants' records and the call's statistics. Each is carried to the meeting
// simulation on the engine thread.
class CallSimulation
{
public:
    CallSimulation(StandInContext &context, MeetingSimulation &meeting);

    void makeCall(const char *number, const char *password, RookSDK::OvCallMode mode, const char *name,
                  bool videoMute, bool audioMute);
    void dropCall();
    void endMeeting();
    void setMicMute(bool mute);
    void setVideoMute(bool mute);
    void changeLayout(const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> *requests);
    void setAICaptionLanguage(RookSDK::OvAICaptionLanguage language);
    void setEnableHistorySubtitle(bool enable);
    void getMeetingRoomInfoForInstant(const char *number);
    // A demo person (by call address or number) or a scripted meeting (by "<number>@CONFNO" or number) is
    // found, without a picture; anyone else is not (code 1).
    void queryParticipantInfo(const char *callUriOrNumber);
    void dialDtmf(const char *key);
    void farEndHardwareControlForUri(const char *callUri, RookSDK::OvFECCCommand command, int speed);
    void endGroup(const char *meetingId, const char *number);
    void startAIFace(bool start, int kind);
    const RookSDK::OvStatistics &getStatistics();
    const RookSDK::OvDetailStatistics &getDetailStatistics();

private:
    // Ends the call that is current when asked (in order with a dial asked after it), a moment later.
    void hangUpCurrentCall();

    StandInContext &context;
    MeetingSimulation &meeting;
    // The last call statistics handed out; only the client's calling thread touches it.
    RookSDK::OvStatistics statistics;
    // The last statistics handed out; only the client's calling thread touches it.
    RookSDK::OvDetailStatistics detailStatistics;
};

} // namespace StandIn
