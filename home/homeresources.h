/*
 * Keeps the resource paths as compile-time constants, so that each is spelled in one place. Being
 * plain char arrays, they are converted where a QString is needed, for example with
 * QString::fromLatin1, so they must stay within Latin-1. The compiler does not check that a path
 * exists: a wrong one shows only at run time, when the sheet or picture fails to load.
 */
#pragma once

// Every resource path the home window uses; the pictures and style sheets come from the meeting-kit bundle.
namespace HomeResources {
// The leading ":/" sends the lookup to Qt's compiled-in resources instead of the disk.
inline constexpr char homeStyleSheet[] = ":/stylesheet/newHome/style_newHomeWidget.qss";
inline constexpr char leftMenuStyleSheet[] = ":/stylesheet/newHome/style_home_meeting_left_menu.qss";
inline constexpr char leftMenuItemStyleSheet[] = ":/stylesheet/newHome/style_home_meeting_left_menu_item.qss";
inline constexpr char rejoinStyleSheet[] = ":/stylesheet/style_dialog_rejoinmeeting.qss";
inline constexpr char avGuideStyleSheet[] = ":/stylesheet/style_avdefaultguidedialog.qss";
inline constexpr char scheduleMeetingStyleSheet[] = ":/stylesheet/style_scheduleMeetingDialog.qss";
// The notice's own background: ":/res/qt/icon_detail_upgrade_bg.svg" is the detail arrow of the buttons.
inline constexpr char scheduleMeetingBackground[] = ":/res/qt/schedule_meeting_bg.svg";

inline constexpr char warningIcon[] = ":/res/login/proxy_socks5_test_error.png";
inline constexpr char loginCloseIcon[] = ":/res/login/login_close.png";
inline constexpr char loginCloseHoverIcon[] = ":/res/login/login_close_hover.png";

inline constexpr char noticeHasMessageIcon[] = ":/res/newhome/newhome_notice_havemessage.svg";
inline constexpr char noticeNoMessageIcon[] = ":/res/newhome/newhome_notice_nomessage.svg";
inline constexpr char settingHasMessageIcon[] = ":/res/newhome/newhome_setting_havemessage.svg";
inline constexpr char settingNoMessageIcon[] = ":/res/newhome/newhome_setting_nomessage.svg";

// These two file names have a capital H, unlike their neighbours; resource paths are
// case-sensitive, so the spelling matters.
inline constexpr char upArrowIcon[] = ":/res/newhome/newHome_up_arrow.svg";
inline constexpr char downArrowIcon[] = ":/res/newhome/newHome_down_arrow.svg";

// File names do not follow the constants' names, as with trainingIcon and edu/peixun_0.svg, so a
// path cannot be derived from its constant.
inline constexpr char joinMeetingIcon[] = ":/res/newhome/leftMenu/join/joinmeeting_0.svg";
inline constexpr char startMeetingIcon[] = ":/res/newhome/leftMenu/start/startmeeting_0.svg";
inline constexpr char scheduleMeetingIcon[] = ":/res/newhome/leftMenu/schedule/schedulemeeting_0.svg";
inline constexpr char shareScreenIcon[] = ":/res/newhome/leftMenu/share/sharescreen_0.svg";
inline constexpr char hostMeetingIcon[] = ":/res/newhome/leftMenu/host/meeting_0.svg";
inline constexpr char liveIcon[] = ":/res/newhome/leftMenu/live/live_0.svg";
inline constexpr char trainingIcon[] = ":/res/newhome/leftMenu/edu/peixun_0.svg";
inline constexpr char hostMeetingMoreIcon[] = ":/res/newhome/newhome_hostMeeting.svg";
// A bitmap, unlike the two SVG files around it, so it cannot go through code that renders SVG
// only.
inline constexpr char liveMoreIcon[] = ":/res/newhome/newhome_live.png";
inline constexpr char trainingMoreIcon[] = ":/res/newhome/newhome_study.svg";

inline constexpr char avatarFallback[] = ":/res/meeting/contact_big.svg";
} // namespace HomeResources
