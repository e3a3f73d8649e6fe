// The meeting kit's records in Qt values for the meeting window.
#include "meetingkitrecords.h"

#include <ovmeetingdataprovider.h>
#include <ovmeetingrecords.h>
#include <rooksdkconvert.h>

// Turns engine and meeting data records into the Qt values the window works with, through free
// functions that keep no state. Engine text goes through RookSdkConvert::fromUtf8, while numbers
// and flags are copied as they are. Data flows from the record to the window except in
// setLocalDisplayName, which writes a name back into the caller's record.
MeetingCallState meetingCallState(const OvCallStateRecord &record)
{
    const RookSDK::OvCallStateInfo &state = record.state;
    // Fields are copied one by one, so a field added to MeetingCallState stays unfilled until a
    // line is added here.
    MeetingCallState call;
    call.callState = state.callState;
    call.sdkError = state.sdkError;
    call.invalidPassword = state.invalidPwd;
    call.onHold = state.onHold;
    call.cameraDisabled = state.cameraDisabled;
    call.confNumberMark = state.confNumberMark;
    call.callNewType = state.callNewType;
    call.waitingTip = RookSdkConvert::fromUtf8(state.waitingTip);
    call.disconnectReason = RookSdkConvert::fromUtf8(state.disconnectReason);
    call.errorDescription = RookSdkConvert::fromUtf8(state.errorDesc);
    call.remoteText = RookSdkConvert::fromUtf8(state.remoteText);
    return call;
}

MeetingManagement meetingManagement(const OvConfMgmtState &state)
{
    MeetingManagement management;
    management.chairmanUri = RookSdkConvert::fromUtf8(state.mgmt.chairmanUri);
    // Both mute fields are text in the engine's record and stay text here, not flags.
    management.muteMic = RookSdkConvert::fromUtf8(state.mgmt.muteMic);
    management.muteSpk = RookSdkConvert::fromUtf8(state.mgmt.muteSpk);
    return management;
}

MeetingStream meetingStream(const RookSDK::OvVideoStreamInfo &stream)
{
    MeetingStream converted;
    converted.callUri = RookSdkConvert::fromUtf8(stream.callUri);
    converted.dataSourceId = RookSdkConvert::fromUtf8(stream.dataSourceId);
    // The engine keeps a stream's participant id in the field after its three flags.
    converted.participantId = stream.value68;
    // Needs bit 0x08 set and a stream that is not content: flags 0x0A give true, 0x07 false, and
    // 0x0A on a content stream false.
    converted.ownCamera = (stream.flags & 0x08) && !stream.isContent;
    return converted;
}

QString inviterCallUri(const OvInviteInfo &invite)
{
    return RookSdkConvert::fromUtf8(invite.callInfo.callerUri);
}

QString inviterName(const OvInviteInfo &invite)
{
    // callerName wins when it has text; otherwise displayName is returned, even if that is empty
    // too.
    return !invite.callerName.isEmpty() ? invite.callerName : invite.displayName;
}

QString chairmanCallUri(const OvConfPart &conf)
{
    return RookSdkConvert::fromUtf8(conf.info.chairman);
}

QString contentSharerName(const OvConfPart &conf)
{
    return RookSdkConvert::fromUtf8(conf.info.text4);
}

QString localDisplayName(const OvLocalVideoInfo &local)
{
    return RookSdkConvert::fromUtf8(local.displayName);
}

void setLocalDisplayName(OvLocalVideoInfo &local, const QString &name)
{
    const QByteArray text = name.toUtf8();
    // The length counts UTF-8 bytes, not characters: a name of one "é" passes 2. The named array
    // keeps the bytes alive while the string is built.
    local.displayName = RookSDK::OvString(text.constData(), std::size_t(text.size()));
}

QString watermarkText(const OvMeetingDataProvider &data)
{
    return RookSdkConvert::fromUtf8(data.watermarkInfo().watermarkText);
}

bool contentLiveEnabled(const OvMeetingDataProvider &data)
{
    return data.confProperty().enableContentLive;
}
