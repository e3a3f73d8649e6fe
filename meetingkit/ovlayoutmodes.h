#pragma once

// The engine's layout modes and stream flags as the video grid uses them.
namespace OvLayoutMode {
enum : int {
    Speaker = 0,
    Gallery = 1,
    SpeakerVariant = 2, // the speaker layout after a local share while another participant is chairman
    ThumbnailContent = 3,
    Floating = 4,
    ContentOnly = 5,
    ContentAndSpeaker = 6,
    Locked = 8,
    NoPaging = 9,
    GalleryPaged = 12, // request form of a paged gallery; the grid keeps it as Gallery with the paged flag
    RecordFirst = 14,
    None = 16,
};
}

namespace OvStreamFlag {
enum : int {
    Speaker = 0x01,
    Local = 0x08,
    FullScreen = 0x10,
};
}

// The data source of the local preview's stream.
constexpr const char kOvLocalPreviewId[] = "LocalPreviewID";
