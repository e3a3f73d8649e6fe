#pragma once

#include "ovmk.h"

#include <QObject>
#include <QString>

class QWidget;

// The meeting kit's public object: makes one call in its window and reports the end of the meeting with
// sigMeetingFinished (the engine's end reason). Closing the window hangs up. GUI thread only.
class OvMeetingWindow : public QObject
{
    Q_OBJECT
public:
    // mode true: content-only (share-join) mode.
    static OvMeetingWindow *create(bool mode, QWidget *parent);
    ~OvMeetingWindow() override = default;

    virtual void makeCall(const QString &number, const QString &name, const QString &pwd, bool vm, bool am,
                          const QString &liveId, const QString &scheduleId, int callMode, bool ignoreAV) = 0;
    virtual void setSchemeTopic(const QString &topic) = 0;
    virtual void setQuitWhenCallFinish(bool quit) = 0;
    virtual void showWindow() = 0;
    virtual void activateWindow() = 0;

public slots:
    virtual void closeWindow(OvMeetingWindowCloseForm form) = 0;

signals:
    void sigMeetingFinished(QString reason);

protected:
    explicit OvMeetingWindow(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
