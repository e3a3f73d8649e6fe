/*
 * Holds compile-time path strings for style sheets and icons, nearly all starting with Qt's
 * resource prefix ":/"; a mistyped path still compiles and shows up at run time as a missing style
 * or image.
 */
#pragma once

// Resource paths of the number-entry windows (join, share screen, host) and the meetings page's rows.
namespace MeetingEntryResources {
inline constexpr char joinMeetingStyleSheet[] = ":/stylesheet/newHome/style_newHomeWidget_joinMeeting.qss";
inline constexpr char shareOrHostStyleSheet[] =
    ":/stylesheet/newHome/style_newHomeWidget_shareScreenOrHostMeeting.qss";
inline constexpr char meetingPageStyleSheet[] = ":/stylesheet/newHome/style_newHomeWidget_meeting.qss";

inline constexpr char ownRoomBadge[] = ":/res/newhome/myicon.svg";
inline constexpr char ownRoomListIcon[] = ":/res/newhome/newhome_myIcon.svg";
// A bare file name without the ":/" prefix of the other constants, so Qt does not look it up among
// the built-in resources.
inline constexpr char ownRoomCallIcon[] = "myself.png";

inline constexpr char scheduleIcon[] = ":/res/newhome/newhome_schedulemeeting.svg";
inline constexpr char scheduleHoverIcon[] = ":/res/newhome/newhome_schedulemeeting_hover.svg";
inline constexpr char morePointsNormal[] = ":/res/newhome/newhome_3point_normal.svg";
inline constexpr char morePointsHover[] = ":/res/newhome/newhome_3point_hover.svg";
inline constexpr char morePointsClick[] = ":/res/newhome/newhome_3point_click.svg";
} // namespace MeetingEntryResources
