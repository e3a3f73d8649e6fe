#pragma once

// Every resource path the meeting kit uses, from its own bundle.
namespace MeetingKitResources {
inline constexpr char versionFile[] = ":/raw/meetingkit.version";
inline constexpr char requestContentPicture[] = ":/res/meeting/meeting_avatar_request_content.png";
inline constexpr char shareAudioPicture[] = ":/res/meeting/meeting_avatar_share_audio.png";
inline constexpr char phoneIcon[] = ":/res/meeting/meeting_videoCell_telphone.png";
// %1 is the level from 0 to 10, or "mute".
inline constexpr char cellMicIconPattern[] = ":/res/cell/ic_meeting_audio_%1.svg";
// %1 is the layout's name, %2 "_checked" or nothing.
inline constexpr char layoutIconPattern[] = ":/res/layout/ic_layout_%1%2.svg";
} // namespace MeetingKitResources
