#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class CompereWindow;
class RookSdkAdaptor;

// The host-control window opened from home: a scheduled meeting's (from the pages or a link) or a live
// event's (from the live manager). It asks the engine for the window's address and takes one answer per
// request; a start from home releases the window. It needs nothing of the home screen, so it has no host.
// GUI thread only; the adaptor's signals arrive queued.
class OvHomeHostControl
{
public:
    explicit OvHomeHostControl(RookSdkAdaptor *adaptor);
    ~OvHomeHostControl();

    // The host-control address for the engine's answer: the scheduled meeting (or, from a live event, the
    // live id) joins the query as one more encoded item.
    static QString hostControlUrl(const QString &url, bool fromLive, const QString &scheduledMeetingId,
                                  const QString &liveId);

    CompereWindow *window() const;
    bool isShown() const;
    void startForMeeting(const QString &scheduledMeetingId, const QString &meetingNumber);
    // requestUrl: the live manager's request, naming the live id and the meeting number.
    void startForLive(const QString &requestUrl);
    void release();

private:
    // One host-control address per request: connected for the request, disconnected at its answer.
    void watchAnswer();
    void onHostMeetingUrl(const QString &url);

    RookSdkAdaptor *m_adaptor;
    QObject m_context;
    QPointer<CompereWindow> m_window;
    QString m_liveId;
    QString m_scheduledMeetingId;
    bool m_fromLive = false;
    QMetaObject::Connection m_answer;
};
