#pragma once

#include <QObject>

// The user's stored camera and microphone defaults for joining. GUI thread only.
class OvHomeData : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void setMicMuteDefault(bool muted);
    void setCameraMuteDefault(bool muted);
};
