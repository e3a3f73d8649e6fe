#pragma once

#include "ovmk.h"

#include <rooksdk.h>

#include <QString>
#include <QVector>

// The records the meeting kit keeps and hands out: call requests and configurations from the public
// object, the local media record, the current call, the invitation and the window-side state blocks.
// Plain values, GUI thread only.

struct OvMakeCallInfo
{
    QString number;
    QString name;
    QString pwd;
    bool vm = false;
    bool am = false;
    QString liveId;
    QString scheduleId;
    int callMode = 0;
    bool ignoreAV = false;

    // For log lines; the password never appears in it.
    QString logText() const;
};

struct OvMeetingConfig
{
    QString schemeTopic;
    bool quitWhenCallFinish = false;
    QString whiteboardSavePath;
    QString strInviteLink;
    QString meetingTitle;
    bool cameraFlip = false;
    QString startScheduledStartTime;
    QString liveUrl;

    QString logText() const;
};

struct OvViewConfig
{
    bool inviteVisible = true;
    bool showInviteLink = true;
    bool recordBtnVisible = true;
    bool remoteControlCameraBtnVisible = true;
    bool keyBoardBtnVisible = true;
    bool aiVirtualBGSelfUploadVisible = true;

    QString logText() const;
};

// What the local participant sends: the engine's stream record extended by the client.
struct OvLocalVideoInfo : RookSDK::OvVideoStreamInfo
{
    int micEnergy = 0;
    bool connectingMark = true; // cleared by a connecting state without the invalid-password mark
    bool flipping = false;
    bool vm = true;
    bool withVideoMute = false;
    bool withAudioMute = false;
    bool audioOnly = false;

    QString logText() const;
};

// The conference-management group of the call record, as the host-control road reads it.
struct OvConfMgmtState
{
    RookSDK::OvConfMgmtInfo mgmt;
    bool policyPresent = false; // muteMic named a host action the user is told about
    bool policyMuted = false;
    OvMK::OvConfMicMuteFlag muteFlag = OvMK::CMF_None;
    OvMK::OvConfMicMuteFlag previousMuteFlag = OvMK::CMF_None;
    QString renameText;
};

// The conference part of the call record.
struct OvConfPart
{
    RookSDK::OvConfInfo info; // without its member entries, which joinedMemberCount counts
    int joinedMemberCount = 0;
    bool otherIsChairman = false;
    bool contentPresent = false;
    bool thirdFlag = false;
    bool onHold = false; // waiting in the waiting room
    int participantCount = 0;
    QString memberText;
    QString previousMemberText;
    int memberValue = 0;
    int previousMemberValue = 0;
    QString callCenterCallUri;
    int cellsPerPage = 16;
    int pageCount = 1;
};

// The current call.
struct OvMeetingCallInfo
{
    QString meetingId;
    bool displayConfNo = false;
    bool unlimitedParticipants = false;
    bool mediaFlag = true;
    bool serviceNumber = false;
    int numberType = 0;
    QString number;
    QString name;
    QString pwd;
    QString liveId;
    QString scheduleId;
    int callMode = 0;
    QString participantSummary;
    QString title;
    QString callType; // "CONFERENCE" for a meeting
    QString mpvc;
    QString displayName;
    QString fallbackNumber;
    QString instantRoomTexts[6];
    QString instantRoomMeetingId;
    int spare = 0;
    OvConfPart conf;
    OvConfMgmtState confMgmt;
};

struct OvInviteInfo
{
    QString displayName;
    QString callerName;    // decoded from the call information
    QString callerAddress; // the call information's caller address
    bool videoMute = false;
    bool audioMute = false;
    bool cancelled = false;
    RookSDK::OvCallInfo callInfo;
};

struct OvCallStateRecord
{
    RookSDK::OvCallStateInfo state;
    bool stateChanged = false; // a connected state of another meeting than the stored one
};

struct OvShareState
{
    int shareKind = 0;    // 0 none, 1 whiteboard, 2 content
    int shareOptions = 0; // 1 sound, 2 smooth video, 4 forbid others' annotation, 8 hide the small video
    bool disableWhiteboard = false;
    bool disableContent = false;
    bool disableAnnotation = false;
    bool further = false;
    int localShareKind = 0; // 1 whiteboard, 2 screen
};

struct OvAnnotationActionState
{
    int action = 0;
    bool raised = false;
};

struct OvLayoutState
{
    int shown = 0;
    int pending = 0;
    int contentLive = 0;
};

struct OvWindowDisplayState
{
    int state = 4; // 4 single window, 1 dual screens, 3 dual screens while sharing, 2 separate content
    bool userInitiated = false;
    bool echoLocalShareWindow = false;
    bool notOnHold = true;
    bool byte1 = false;
    bool annotationState = false;
    QString dualTitle;
    QString secondText;
    void *widget = nullptr;
    int word = 0;
    OvAnnotationActionState annotationAction;
    QString text;
    OvLayoutState layout;
};

// One layout window's share of the engine's stream list.
struct OvLayoutResponse
{
    int origin = -1;
    int value = 0;
    QVector<RookSDK::OvVideoStreamInfo> streams;
};
