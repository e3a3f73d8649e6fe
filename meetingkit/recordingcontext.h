#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// What the owner of a recording view tells its presenter about the meeting at the moment of an action.
struct RecordingContext
{
    QRect canvas; // only width and height: the meeting's video area in pixels
    bool onHold = false;
    bool isContentSponsor = false;
    bool isMyMeetingRoom = false;
    QPoint anchorPos;                // the meeting window places its menu above this point
    QWidget *anchorWidget = nullptr; // the share toolbar places its menu under this button
    QWidget *dialogParent = nullptr;
};

// Implemented by the windows that own a recording view.
class RecordViewHandler
{
public:
    virtual ~RecordViewHandler() = default;
    virtual RecordingContext recordingContext() = 0;
};
