/*
 * Holds fixed resource paths as compile-time strings, so a path is spelled once and picture and
 * style sheet users share it. The arrays are inline, so several source files can include the
 * header without clashing definitions. A leading colon makes Qt read from the resources built into
 * the program, not from disk. The unmute prompt and the settings menu turn their entry into a
 * QString with fromLatin1, so the paths must stay within Latin-1.
 */
#pragma once

// Every resource path the meeting bars and their windows use; the pictures and style sheets come from the
// meeting-kit bundle.
namespace MeetingBarsResources {
// The folder constants end in a slash, so a file name can be appended directly.
inline constexpr char barFolder[] = ":/res/bar/";
inline constexpr char commonBarFolder[] = ":/res/bar/Common/";
inline constexpr char bottomBarFolder[] = ":/res/bar/BottomBar/";
// %1 is the microphone level from 0 to 10.
inline constexpr char micLevelIconPattern[] = ":/res/bar/Common/ic_meeting_audio_%1.svg";
// The same file that micLevelIconPattern gives for level 0, so the silent state and the lowest
// level share one picture.
inline constexpr char silentMicIcon[] = ":/res/bar/Common/ic_meeting_audio_0.svg";
inline constexpr char openMicIcon[] = ":/res/meeting/open_mic_click.svg";
inline constexpr char openCameraIcon[] = ":/res/meeting/open_camera_click.svg";
inline constexpr char cameraIcon[] = ":/res/meeting/camera_normal.svg";
inline constexpr char copyIcon[] = ":/res/meeting/ic_copy.svg";
inline constexpr char arrowIcon[] = ":/res/arrow.svg";
inline constexpr char hideSmallWindowIcon[] = ":/res/meeting/hide_smallwindow_normal.svg";
inline constexpr char exitSmallWindowIcon[] = ":/res/meeting/exit_smallwindow_normal.svg";
inline constexpr char inOutHideIcon[] = ":/res/meeting/inoutHideIcon.png";
inline constexpr char inOutShowIcon[] = ":/res/meeting/inoutShowIcon.png";
inline constexpr char inviteLinkBackground[] = ":/res/meeting/ic_invite_link_background.svg";
inline constexpr char inviteLinkRoundedBackground[] = ":/res/meeting/ic_invite_link_background_rounded.svg";
inline constexpr char contentBarLockPicture[] = ":/icons/contentbar_lock.png";
inline constexpr char shareLockGreenIcon[] = ":/res/bar/ShareBar/ic_meeting_share_lock_green.svg";
inline constexpr char shareLockWhiteIcon[] = ":/res/bar/ShareBar/ic_meeting_share_lock_white.svg";

// Style sheets from here on. A widget loads its sheet while it is being built, as the mute request
// dialog and the settings menu do in their constructors.
inline constexpr char bottomToolBarStyleSheet[] = ":/stylesheet/bar/style_bottom_toolbar.qss";
inline constexpr char shareToolBarStyleSheet[] = ":/stylesheet/share/style_shareToolbar.qss";
inline constexpr char meetingSettingsStyleSheet[] = ":/stylesheet/style_meeting_settings.qss";
// The file name differs from the constant's: this is the sheet the unmute prompt loads.
inline constexpr char muteRequestStyleSheet[] = ":/stylesheet/style_upgrade.qss";
inline constexpr char applyRequestDetailStyleSheet[] = ":/stylesheet/style_applyRequestDetail.qss";
inline constexpr char modifyNameStyleSheet[] = ":/stylesheet/style_modifyName.qss";
inline constexpr char waitingRoomBubbleStyleSheet[] = ":/stylesheet/style_waitingroombubbleview.qss";
inline constexpr char meetingBubbleStyleSheet[] = ":/stylesheet/style_ovmeetingbubbleview.qss";
inline constexpr char handUpStyleSheet[] = ":/stylesheet/style_handup_dialog.qss";
inline constexpr char audioModeStyleSheet[] = ":/stylesheet/style_audiomodedialog.qss";
inline constexpr char inviteLinkStyleSheet[] = ":/stylesheet/style_invitelink.qss";
inline constexpr char suspendWaitRoomStyleSheet[] = ":/stylesheet/style_SuspendWaitRoomWidget.qss";
inline constexpr char dtmfStyleSheet[] = ":/stylesheet/style_dtmfdialog.qss";
inline constexpr char inOutReminderStyleSheet[] = ":/stylesheet/style_inoutReminderView.qss";
inline constexpr char infoStyleSheet[] = ":/stylesheet/style_Info.qss";
} // namespace MeetingBarsResources
