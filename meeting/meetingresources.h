/*
 * Gathers the Qt resource paths of style sheets, icons, cursors and pictures as compile-time
 * constants, so that a path is spelled in one place.
 */
#pragma once

// Every resource path the meeting window and its pages use; the pictures and style sheets come from the
// meeting-kit bundle.
namespace MeetingResources {
inline constexpr char meetingStyleSheet[] = ":/stylesheet/style_meeting.qss";
inline constexpr char notificationStyleSheet[] = ":/stylesheet/style_meeting_notification.qss";
inline constexpr char waitingRoomStyleSheet[] = ":/stylesheet/style_waitingroomwidget.qss";
inline constexpr char invitedCallStyleSheet[] = ":/stylesheet/style_invited_call_dialog.qss";

inline constexpr char infoIcon[] = ":/res/meeting/icon_info_normal.png";
inline constexpr char infoHoverIcon[] = ":/res/meeting/icon_info_hover.png";
// The spelling "ehance" is part of the path and has to match the name in the bundle; changed here
// alone, the picture is no longer found.
inline constexpr char enhanceVoiceOnIcon[] = ":/res/meeting/ehance_voice_open.png";
inline constexpr char enhanceVoiceOffIcon[] = ":/res/meeting/ehance_voice_close.png";
inline constexpr char shareMonitorIcon[] = ":/res/meeting/share_monitor.png";
// updateAnnotationCursor scales both cursor pictures to 20 by 20 pixels and sets their hot spots
// by number, so a picture with its tip elsewhere needs a new hot spot there.
inline constexpr char annotationPenCursor[] = ":/res/AnnotationBoard/mousepen.png";
inline constexpr char annotationEraserCursor[] = ":/res/AnnotationBoard/mouseeraser.png";

inline constexpr char bannerRedPoint[] = ":res/Common/redpoint.png";
inline constexpr char bannerSpeakerMutedIcon[] = ":res/meeting/volume_mute_speaker.png";
inline constexpr char bannerPreviousPageIcon[] = ":/res/meeting/turning_page_pre.svg";
inline constexpr char bannerNextPageIcon[] = ":/res/meeting/turning_page_next.png";
inline constexpr char bannerSuccessIcon[] = ":/res/Common/icon_success.svg";

// The state pages' buttons: "%1" is the button's picture name, with "_hover" and "_click" states.
inline constexpr char statePageButtonIcon[] = ":/res/meeting/%1.svg";
// With the picture name "leave" the three patterns give leave.svg, leave_hover.svg and
// leave_click.svg, so a new button needs all three files.
inline constexpr char statePageButtonHoverIcon[] = ":/res/meeting/%1_hover.svg";
inline constexpr char statePageButtonClickIcon[] = ":/res/meeting/%1_click.svg";
inline constexpr char callCentreBackground[] = ":/res/meeting/CCC_background.png";
inline constexpr char ellipsisBadge[] = ":/res/meeting/ellipsis.png";

inline constexpr char contactPicture[] = ":/res/home/contact_big.png";
inline constexpr char contactAvatar[] = ":/res/home/contact_big.svg";
} // namespace MeetingResources
