#pragma once

#include <QString>

// The engine's reports the meeting window reads, as the presenter hands them over: Qt values only.

// The user behind a called number.
struct MeetingUserInfo
{
    int code = 0;
    bool usePlaceholder = false;
    QString number;
    QString displayName;
    QString avatarUrl;
    QString numberType;
};

// The meeting the account is already in.
struct MeetingConflictInfo
{
    int code = 0;
    QString meetingId;
    QString number;
    QString title;
};

// The host's camera order: a worded message in the three interface languages, or forced, direct or asked.
struct MeetingCameraOrder
{
    bool hasMessage = false;
    QString messageZhCn;
    QString messageEn;
    QString messageZhTw;
    bool forced = false;
    bool direct = false;
};

// One entry of the host's mute synchronisation; kind 0 is the microphone.
struct MeetingMuteStatus
{
    int kind = 0;
    bool mute = false;
};

// A participant who came in or went out.
struct MeetingInOut
{
    QString displayName;
    QString kind;
};

// The meeting's subtitle as the host set it.
struct MeetingConfCaption
{
    QString action;
    QString content;
    QString fontColour;
    QString location;
    QString transparency;
    QString backgroundColour;
    QString fontSize;
    bool scroll = false;
};

// A local device that failed: device type 0 camera, 1 microphone.
struct MeetingDeviceError
{
    int devType = 0;
    int ordinal = 0;
    int error = 0;
};

// The call's state as the kit stored it from the engine's last report.
struct MeetingCallState
{
    int callState = 0; // 0 in the meeting, 1 ended, 2 connecting
    int sdkError = 0;
    bool invalidPassword = false;
    bool onHold = false;
    bool cameraDisabled = false;
    bool confNumberMark = false;
    int callNewType = 0; // 1 a call-centre call
    QString waitingTip;
    QString disconnectReason;
    QString errorDescription;
    QString remoteText;
};

// The host's management record: the chairman and the microphone and speaker orders.
struct MeetingManagement
{
    QString chairmanUri;
    QString muteMic;
    QString muteSpk;
};

// A video stream of the grid or the layout.
struct MeetingStream
{
    QString callUri;
    QString dataSourceId;
    int participantId = 0;
    bool ownCamera = false; // the user's own stream, not content
};
