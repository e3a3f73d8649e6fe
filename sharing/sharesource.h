#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>

// One thing the user can share: kind 1 screen, 2 region, 3 whiteboard, 4 media files, 5 application
// window, 6 other video source.
struct ShareSource
{
    int kind = 0;
    QString name;
    QString title;
    QString icon;
    QUrl url;
    qint64 processId = 0;
    quintptr windowHandle = 0;
};
Q_DECLARE_METATYPE(ShareSource)
