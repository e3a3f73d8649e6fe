#pragma once

#include <QObject>
#include <QString>

class IMeetingController;
class MeetingWindow;
class RookSdkAdaptor;

// What the meeting window does with the engine: it connects the adaptor's reports to the window's
// handlers and carries the window's requests to the adaptor. GUI thread only.
class MeetingWindowPresenter : public QObject
{
    Q_OBJECT
public:
    MeetingWindowPresenter(RookSdkAdaptor *adaptor, IMeetingController *controller, MeetingWindow *window);

    // The adaptor's reports in the window's wiring order; the caption-language result only outside
    // content-only mode.
    void connectEngineSignals(bool withCaptionLanguage);

    // The user closed the window: the call is dropped; the engine then reports its end.
    void hangUp();
    // A conference state arrived: an ended call finishes the meeting with the engine's reason.
    void onConfState();
    // Leaves the current call for another one: camera off, call dropped.
    void leaveForAnotherMeeting();
    void resumeContentCapture();
    void stopAnnotation();
    // The window is gone: the host flags and the speaker request of the meeting are dropped.
    void releaseMeetingState();
    bool virtualBackgroundUsable() const;
    bool isLocalUserHost(const QString &callNumber) const;

private:
    RookSdkAdaptor *m_adaptor;
    IMeetingController *m_controller;
    MeetingWindow *m_window;
};
