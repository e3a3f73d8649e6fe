#pragma once

#include <QStringList>

// The media files that may be shared, in their order. A dropped file sets reason to 1 (a picture above
// 1920 x 1080 pixels) or 2 (not a known media type); reason keeps the caller's value when nothing is
// dropped. Without the engine's media probe the type is known by the file name's extension. GUI thread.
QStringList filterUnsupportedMediaFiles(const QStringList &files, int *reason);
