#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

class VideoCell;

// What local recording reads of a video grid: where a participant's cell lies, the cell that counts as
// full screen, and every cell in grid order. GUI thread only.
class IOvMeetingRecordLayout
{
public:
    virtual ~IOvMeetingRecordLayout() = default;

    // left, top, width and height as fractions of the grid; all zero when no cell matches.
    virtual QRectF getVideoCellRectProportion(const QString &callUri, bool isContent) const = 0;
    virtual VideoCell *recordFullScreenVideoCell() const = 0;
    // The local preview included.
    virtual QVector<VideoCell *> videoCells() const = 0;
};
