#pragma once

// The in-meeting prompt kinds of DialogFactory.
enum DialogStyle {
    HowlingDetected = 0,
    CameraRequiredOnJoin = 1,
    HostBroadcastRequired = 2,
    HostRequestsCamera = 3,
    MeetingNotStarted = 4,
    ConflictMeeting = 5,
    CameraPermission = 6,
    MicrophonePermission = 7,
};

// Receives what the user chose in a prompt of DialogFactory. GUI thread only.
class IDialogCallback
{
public:
    virtual ~IDialogCallback() = default;

    // The prompt was dismissed with its title-bar close button.
    virtual void onDialogClose(DialogStyle style) = 0;
    // sign: the pressed button's position in the button row; 0 is the cancelling one.
    virtual void onDialogClicked(DialogStyle style, int sign) = 0;
};
