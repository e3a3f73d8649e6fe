#pragma once

#include <QMetaType>

// The media player's play modes. The values are fixed: the play-mode menu and the playlist exchange them
// as plain numbers.
namespace MediaPlaylist {
enum PlaybackMode : qint32 {
    CurrentItemOnce = 0, // never offered; behaves as Sequential
    CurrentItemInLoop = 1,
    Sequential = 2,
    Loop = 3,
    Random = 4,
};

// Registers the mode for queued connections, under the name the play-mode menu's signal carries it by too.
void registerPlaybackMode();
} // namespace MediaPlaylist

Q_DECLARE_METATYPE(MediaPlaylist::PlaybackMode)
