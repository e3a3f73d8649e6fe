#pragma once

#include "sharesource.h"

#include <QList>

// What the share-source picker asks of the window that opens it. GUI thread only.
class OvShareSelectionWidgetDataSource
{
public:
    virtual ~OvShareSelectionWidgetDataSource() = default;

    virtual QList<ShareSource> shareScreens() = 0;
    virtual QList<ShareSource> shareKinds() = 0;
    virtual QList<ShareSource> shareWindows() = 0;
    virtual int shareOptions() = 0;
    // Whether starting the source would replace another participant's share.
    virtual bool shouldAskToReplace(const ShareSource &source) = 0;
};
