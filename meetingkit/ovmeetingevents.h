/*
 * Numbers the window and data events that pass through OvMeetingNotifier and gives the bits for
 * choosing window kinds. The two event lists overlap, so a number has a meaning only together with
 * the method that carries it: 1 is WindowEvent_CallStarted for notify but DataEvent_ViewConfig for
 * notifyData. The notifier also derives its state bits from some of the window events.
 */
#pragma once

// Numbered events of the meeting kit and the window kinds their masks select. An event carries nothing
// but its number; receivers read the new state from the data provider.

enum OvWindowKind {
    // One bit per kind, so kinds combine with OR: 2 and 16 give 18.
    WindowKind_Meeting = 2,
    WindowKind_DualWindow = 4,
    WindowKind_Suspended = 8,
    WindowKind_SpeakerBar = 16,
    // A bit of its own, not the union: the four kinds above combine to 30, and 30 AND 32 is 0.
    WindowKind_All = 32,
};

enum OvWindowEvent {
    WindowEvent_CallStarted = 1,
    WindowEvent_CallInvited = 2,
    WindowEvent_InviteCanceled = 3,
    WindowEvent_AcceptBegin = 4,
    WindowEvent_AcceptEnd = 5,
    WindowEvent_RejectedInCall = 6,
    WindowEvent_Rejected = 7,
    WindowEvent_Close = 8,
    WindowEvent_HandupCancelled = 9,
    WindowEvent_CallModeChanged = 10,
    WindowEvent_Minimized = 11,
    WindowEvent_Shown = 12,
    WindowEvent_Activated = 13,
    WindowEvent_CallCenterConnected = 14,
    WindowEvent_CallCenterClosed = 15,
    WindowEvent_DualWindowMinimized = 16,
    WindowEvent_DualWindowClosed = 17,
    WindowEvent_ShareStateChanged = 18,
    WindowEvent_ShareClosed = 19,
    WindowEvent_Restored = 20,
    WindowEvent_DualAnnotationClicked = 21,
    WindowEvent_AnnotationAction = 22,
    WindowEvent_DualLayoutChanged = 23,
    WindowEvent_RestoreRequested = 24,
    WindowEvent_Show = 25,
    WindowEvent_Hide = 26,
    WindowEvent_Activate = 27,
    WindowEvent_LayoutChooserHidden = 28,
    WindowEvent_LayoutChooserShown = 29,
};

enum OvDataEvent {
    DataEvent_ViewConfig = 1,
    DataEvent_MeetingConfig = 2,
    DataEvent_InstantRoomInfo = 3,
    DataEvent_ConfState = 4,
    DataEvent_ConfMember = 5,
    DataEvent_ConfMgmt = 6,
    DataEvent_ConfProperty = 7,
    DataEvent_Watermark = 8,
    DataEvent_SpeakerMutedWarning = 9,
    DataEvent_MicEnergy = 10,
    DataEvent_LocalMediaState = 11,
    // The numbering goes from 11 to 13 here, so the values are not a gapless range.
    DataEvent_AudioState = 13,
    DataEvent_AudioStateSync = 14,
    DataEvent_DualDisplayChanged = 15,
    DataEvent_DualDisplaySetting = 16,
    DataEvent_DualWindowTitle = 17,
    DataEvent_CallConnected = 18,
    DataEvent_DualShareWidget = 19,
    DataEvent_DualAnnotationPointer = 20,
    DataEvent_AnnotationAction = 21,
    DataEvent_CpuOverload = 22,
};
