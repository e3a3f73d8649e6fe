#pragma once

#include <QObject>

// The meeting kit's shared enumerations, registered with the meta-object system so that they travel in
// queued signals and print by name.
namespace OvMK {
Q_NAMESPACE

enum OvMeetingMode {
    OvMeetingMode_Normal = 0,
    OvMeetingMode_ShareJoinMeeting = 1,
    OvMeetingMode_CallCenter = 2,
};
Q_ENUM_NS(OvMeetingMode)

// How the local microphone follows the host's mute policy.
enum OvConfMicMuteFlag {
    CMF_None = 0,          // free microphone
    CMF_Mute = 1,          // muted by the host
    CMF_RequestUnMute = 2, // a request to speak is pending
    CMF_UnMute = 3,        // allowed to speak
};
Q_ENUM_NS(OvConfMicMuteFlag)

// The enumeration keeps its historical spelling; callers and stored values rely on it.
enum OvMeetingWindowCloseFrom {
    OvMeetingWindowCloseForm_FromNone = 0,
    OvMeetingWindowCloseForm_FromLogin = 1,
    OvMeetingWindowCloseForm_FromHome = 2,
    OvMeetingWindowCloseForm_CloseAndQuit = 3,
};
Q_ENUM_NS(OvMeetingWindowCloseFrom)

// Why the call mode was last changed.
enum CallReason {
    CR_None = 0,
    CR_SIG_717 = 1,
    CR_SIG_718 = 2,
};
Q_ENUM_NS(CallReason)

} // namespace OvMK

using OvMeetingWindowCloseForm = OvMK::OvMeetingWindowCloseFrom;
