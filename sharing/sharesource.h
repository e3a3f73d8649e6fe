#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QVector>

// What one share source is; the values travel as plain ints.
struct ShareSourceType
{
    enum Value : int {
        // Nothing: an empty tile, no selection.
        None = 0,
        Monitor = 1,
        // A movable region of a screen.
        Region = 2,
        Whiteboard = 3,
        MediaFile = 4,
        AppWindow = 5,
        // A second camera or a network video device.
        OtherVideoSource = 6,
    };
};

// One thing the user can share.
struct ShareSource
{
    // A ShareSourceType value.
    int type = ShareSourceType::None;
    // Screen: its name; window: its title; fixed tiles: the tile's untranslated text.
    QString name;
    // Screen: the text under its tile; empty for every other kind.
    QString title;
    // The tile's picture; empty for windows.
    QString icon;
    QUrl url;
    // Window: its owner's process id and its native id.
    quint32 processId = 0;
    quintptr windowId = 0;
};
Q_DECLARE_METATYPE(ShareSource)
