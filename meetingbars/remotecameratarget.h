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
    int x = 0; // the dialog's right edge
    int y = 0; // the dialog's bottom edge
};
