#pragma once

#include "meetingwindowreports.h"

#include <QString>

class OvMeetingDataProvider;
struct OvCallStateRecord;
struct OvConfMgmtState;
struct OvConfPart;
struct OvInviteInfo;
struct OvLocalVideoInfo;
namespace RookSDK {
struct OvVideoStreamInfo;
} // namespace RookSDK

// The meeting kit's records as the meeting window reads them, in Qt values: converted on the presenter's
// side of the window, which alone knows the engine's types.
MeetingCallState meetingCallState(const OvCallStateRecord &record);
MeetingManagement meetingManagement(const OvConfMgmtState &state);
MeetingStream meetingStream(const RookSDK::OvVideoStreamInfo &stream);
QString inviterCallUri(const OvInviteInfo &invite);
// The caller's name from the call information; the record's display name is the user's own at home.
QString inviterName(const OvInviteInfo &invite);
QString chairmanCallUri(const OvConfPart &conf);
QString contentSharerName(const OvConfPart &conf);
QString localDisplayName(const OvLocalVideoInfo &local);
void setLocalDisplayName(OvLocalVideoInfo &local, const QString &name);
QString watermarkText(const OvMeetingDataProvider &data);
// The meeting's rules for the share frame's caption.
bool contentLiveEnabled(const OvMeetingDataProvider &data);
