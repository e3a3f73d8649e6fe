#pragma once

#include <QObject>
#include <QString>

class IMeetingController;
class RookSdkAdaptor;

// What the meeting window does with the engine: hang up, and end the meeting kit's road when the call has
// ended. GUI thread only.
class MeetingWindowPresenter : public QObject
{
    Q_OBJECT
public:
    MeetingWindowPresenter(RookSdkAdaptor *adaptor, IMeetingController *controller, QObject *parent);

    // The user closed the window: the call is dropped; the engine then reports its end.
    void hangUp();
    // A conference state arrived: an ended call finishes the meeting with the engine's reason.
    void onConfState();

private:
    RookSdkAdaptor *m_adaptor;
    IMeetingController *m_controller;
};
