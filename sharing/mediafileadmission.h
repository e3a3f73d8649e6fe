#pragma once

#include <QStringList>

class RookSdkAdaptor;

// The media files that may be shared, in their order, as the engine's media probe judges them. A dropped
// file sets reason to 1 (a picture above 1920 x 1080 pixels) or 2 (not media to the engine, a negative
// size, or a path of 1024 or more UTF-16 units, which the engine's path buffer cannot hold); reason keeps
// the caller's value when nothing is dropped. GUI thread.
QStringList filterUnsupportedMediaFiles(RookSdkAdaptor *adaptor, const QStringList &files, int *reason);
