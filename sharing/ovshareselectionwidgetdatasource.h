#pragma once

#include "sharesource.h"

#include <QVector>

// What the share-source picker asks of the window that opens it. GUI thread only.
class OvShareSelectionWidgetDataSource
{
public:
    // A source per screen; the picker builds its own screen list and does not ask.
    virtual QVector<ShareSource> screenSources() = 0;
    // The fixed tiles the meeting allows: region, whiteboard, media files, other video source.
    virtual QVector<ShareSource> extraSources() = 0;
    // The shareable windows; the picker lists them itself and does not ask.
    virtual QVector<ShareSource> windowSources() = 0;
    // The meeting's share-option bits: 1 computer sound, 2 smoothness, 4 no annotation by others, 8 no
    // small video window.
    virtual int shareOptions() = 0;
    // Whether sharing the source would replace another participant's share, so the user must confirm.
    virtual bool needsReplaceConfirmation(const ShareSource &source) = 0;

protected:
    ~OvShareSelectionWidgetDataSource() = default;
};
