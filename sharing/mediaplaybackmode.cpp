/*
 * Makes the play mode known to Qt's meta-type system under two names.
 */
#include "mediaplaybackmode.h"

namespace MediaPlaylist {

void registerPlaybackMode()
{
    qRegisterMetaType<PlaybackMode>();
    qRegisterMetaType<PlaybackMode>("QMediaPlaylist::PlaybackMode");
}

} // namespace MediaPlaylist
