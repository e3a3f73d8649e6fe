#pragma once

#include <QStringList>

class RookSdkAdaptor;

// The engine's answer for one media file: its type (0 not media, 1 audio, 3 video) and picture size.
struct MediaFileProbe
{
    int type = 0;
    int width = 0;
    int height = 0;
};

// Asks the engine about one file, by its native-separator path. A path of 1024 or more UTF-16 units, which
// the engine's path buffer cannot hold, is not asked about and reads as type 0. GUI thread.
MediaFileProbe probeMediaFile(RookSdkAdaptor *adaptor, const QString &file);

// The media files that may be shared, in their order, as the engine's media probe judges them. A dropped
// file sets reason to 1 (a picture above 1920 x 1080 pixels) or 2 (not media to the engine, a negative
// size, or a path of 1024 or more UTF-16 units, which the engine's path buffer cannot hold); reason keeps
// the caller's value when nothing is dropped. GUI thread.
QStringList filterUnsupportedMediaFiles(RookSdkAdaptor *adaptor, const QStringList &files, int *reason);
