/*
 * Holds Qt resource paths as compile-time strings, shared by the older pages and pre-login windows
 * so that a path is spelled in one place. Being inline constexpr, the arrays can be included from
 * many sources without duplicate definitions. They are plain char arrays: a caller wraps one in
 * QLatin1String before giving it to a Qt class, as the join window does for its style sheet and
 * back icon. The compiler can't check that a path exists in the bundle.
 */
#pragma once

// Resource paths of the older home window's pages and list items, all in the meeting-kit bundle.
namespace LegacyHomeResources {
inline constexpr char hostMeetingStyleSheet[] = ":/stylesheet/style_conf_hostmeeting.qss";
inline constexpr char hostListStyleSheet[] = ":/stylesheet/style_host_listview.qss";
inline constexpr char joinMeetingStyleSheet[] = ":/stylesheet/style_conf_joinmeeting.qss";
inline constexpr char shareScreenStyleSheet[] = ":/stylesheet/style_screen_share.qss";
inline constexpr char startMeetingStyleSheet[] = ":/stylesheet/style_start_meeting.qss";
inline constexpr char weChatInviteStyleSheet[] = ":/stylesheet/style_ConfJoinWeChatDialog.qss";
inline constexpr char firstVideoStyleSheet[] = ":/stylesheet/style_firstvideodialog.qss";

inline constexpr char arrowDown[] = ":/res/home/ic_arrow_down.png";
inline constexpr char arrowDownHover[] = ":/res/home/ic_arrow_down_hover.png";
inline constexpr char arrowUp[] = ":/res/home/ic_arrow_up.png";
inline constexpr char arrowUpHover[] = ":/res/home/ic_arrow_up_hover.png";

inline constexpr char ownRoomCallIcon[] = ":/res/home/myself.png";
inline constexpr char ownRoomIcon[] = ":/res/home/conf_room.png";
inline constexpr char cloudRoomAvatar[] = ":/res/meeting/cloud_big.png";
// Resource lookup is by exact path, so the spelling here must stay the same as the bundle's.
inline constexpr char scheduleIcon[] = ":/res/settings/JionMeetingicon.png";

inline constexpr char loadingAnimation[] = ":/res/home/loader.gif";
// An image that Qt loads under a name ending in @2x gets a device pixel ratio of 2: 40 pixels of
// width take up 20 in a layout.
inline constexpr char copyWeChatIcon[] = ":/res/ConferencePage/copy_wechat@2x.png";
inline constexpr char copyLinkIcon[] = ":/res/ConferencePage/copy_link.png";
inline constexpr char copyTextIcon[] = ":/res/ConferencePage/copy_text.png";
inline constexpr char firstCallPicture[] = ":/res/home/first_188@2x.png";
inline constexpr char firstCallTag[] = ":/res/home/first_tag@2x.png";
inline constexpr char profileStyleSheet[] = ":/stylesheet/style_profilewidget.qss";
inline constexpr char editUserInfoStyleSheet[] = ":/stylesheet/style_edituserinfo.qss";
inline constexpr char homeContact[] = ":/res/home/contact_big.png";
inline constexpr char meetingContact[] = ":/res/meeting/contact_big.png";
inline constexpr char noAccountPicture[] = ":/res/meeting/contact_edit_profile.png";

// The older pre-login windows.
inline constexpr char joinWithUrlStyleSheet[] = ":/stylesheet/style_joinMeetingWithUrl.qss";
inline constexpr char registerWithPhoneStyleSheet[] = ":/stylesheet/style_registerWithPhone.qss";
inline constexpr char serverConfigStyleSheet[] = ":/stylesheet/style_serverconfig.qss";
inline constexpr char backIcon[] = ":/res/backicon@2x.png";
inline constexpr char areaArrowIcon[] = ":/res/sanjiaoxing@2x.png";
// With @3x the ratio is 3, so 72 pixels of width take up 24.
inline constexpr char loginBackIcon[] = ":/res/login/icon-back@3x.png";
inline constexpr char titleMoreIcon[] = ":/res/login/title_more.png";
inline constexpr char titleMoreHoverIcon[] = ":/res/login/title_more_hover.png";
inline constexpr char titleMinIcon[] = ":/res/login/title_min.png";
inline constexpr char titleMinHoverIcon[] = ":/res/login/title_min_hover.png";
inline constexpr char titleCloseIcon[] = ":/res/login/title_close.png";
inline constexpr char titleCloseHoverIcon[] = ":/res/login/title_close_hover.png";
} // namespace LegacyHomeResources
