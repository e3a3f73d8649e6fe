#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;
class recordFinishNotice;

// What the recording notices need of the meeting window.
class MeetingRecordNoticesHost
{
public:
    virtual ~MeetingRecordNoticesHost() = default;

    // The window the finish notice shows below the title bar of.
    virtual QWidget *recordNoticesWindow() = 0;
    virtual int recordNoticesTitleBarHeight() const = 0;
    virtual void recordNoticesToast(const QString &text) = 0;
};

// What the results of local and cloud recording tell the user: the finish notice below the title bar for
// three seconds, or a toast for a cloud recording refused. GUI thread only.
class MeetingRecordNotices
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    explicit MeetingRecordNotices(MeetingRecordNoticesHost *host);

    void onLocalRecordResult(bool isSuccess, int code);
    void onCloudRecordIdle(int err, const QString &reason);
    void onRecordError(int code);
    // A newer notice replaces the one on screen, which is closed first.
    void showFinishNotice(const QString &text);
    void closeFinishNotice();
    recordFinishNotice *finishNotice() const;

private:
    static QString cloudRecordIdleText(int err);
    static QString recordErrorText(int code);

    MeetingRecordNoticesHost *m_host;
    QPointer<recordFinishNotice> m_notice;
    QTimer m_timer;
};
