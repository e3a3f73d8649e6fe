#pragma once

#include <QString>

class QWidget;

// The participant whose camera the "more" menu's camera control steers, and where its dialog goes.
struct RemoteCameraTarget
{
    int capability = 0; // 0: no controllable camera
    QString callUri;
    QWidget *parent = nullptr;
    int participantId = 0;
    int x = 0;
    int y = 0;
};

// What the "more" menu asks of the meeting window. GUI thread only.
class MeetingSettingsHandler
{
public:
    virtual ~MeetingSettingsHandler() = default;

    virtual RemoteCameraTarget remoteCameraTarget() = 0;
};
