#pragma once

// Qt-side records the engine adaptor builds from engine records or takes from its callers.

#include <QList>
#include <QSharedPointer>
#include <QString>

namespace RookSDK {
struct OvVideoFrame;
}

// The texts the application object hands to the adaptor's init.
struct OvMeetingKitConfigs
{
    QString serverAddress;
    QString appKey;
    QString logDir;
    QString configText3;
    QString appCredentialA;
    QString appCredentialB;
    QString configText6;
    QString configText7;
    QString configText8;
    QString configText9;
    QString configText10;

    // The application key and the two credentials of this build's configuration (never logged).
    static OvMeetingKitConfigs withBuildCredentials();
};

// One row of the call-history lists.
struct OvCallRecord
{
    QString displayName;
    QString number;
    QString timeText;
    QString unusedText;
    QString picture;
    QString typeIcon;
    QString deviceType;
    QString extraText;
    int extraValue = 0;
    int callType = 0; // 0 outgoing, 1 incoming, 2 missed, 3 the user's own meeting room
    bool isOwnRoom = false;
};

// Options of the digital-human effect.
struct DigitalHumanOptions
{
    int enable = 0;
    QString modelPath;
    QString secondText;
    QString backgroundPath;

    bool operator==(const DigitalHumanOptions &other) const;
    bool operator!=(const DigitalHumanOptions &other) const { return !(*this == other); }
};

// One video frame whose bytes are shared by all copies and freed with the last one.
struct SDKVideoFrameWrapper
{
    QSharedPointer<unsigned char> data;
    int length = 0;
    int width = 0;
    int height = 0;
    int format = 0;
    int rotation = 0;
    int stride = 0;
    bool mirror = false;

    // Copies the engine's frame; false when the buffer cannot be allocated (the frame is then dropped).
    static bool copyFrom(const RookSDK::OvVideoFrame &frame, SDKVideoFrameWrapper &wrapper);
    // The engine's frame over these bytes, for a renderer; it is valid while this wrapper or a copy lives.
    RookSDK::OvVideoFrame engineFrame() const;
};
