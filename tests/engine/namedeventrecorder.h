/*
 * Subscribes one object to eight named events and keeps whatever arrives in a list that a test can
 * read. An event posted to the object goes first through QuickApplication::dispatchEvent, then
 * each on_ slot wraps its typed arguments as QVariants and hands them to add(), which stores them
 * with the event name and a thread flag.
 */
#pragma once

// Subscribes to every named event the engine adaptor publishes and records each delivery.

#include "quickapplication.h"
#include "rooksdkmetatypes.h"
#include "signalrecorder.h"

#include <QThread>

class NamedEventRecorder : public QObject
{
    Q_OBJECT
public:
    NamedEventRecorder()
    {
        // Every name here has a slot below called on_ plus the name; adding an event means adding
        // both.
        for (const char *name :
             {"sigConfStateChanged", "sigClientConfigResult", "sigCloudRecordPermissionChanged",
              "sigIMPermissionResult", "sigDynUpsDidFinishDownloadModule", "sigRecordErrorResponse",
              "sigRecvCloudRecordResponse", "sigLowPerfMode"})
            QuickApplication::subscibeEvent(this, QByteArray(name), -1);
    }
    // The subscriptions were made with this pointer, so they are withdrawn before it stops being
    // valid.
    ~NamedEventRecorder() override { QuickApplication::UnsubscribeEvent(this); }

    Deliveries deliveries;

    QList<QByteArray> names() const
    {
        QList<QByteArray> result;
        for (const Delivery &delivery : deliveries)
            result.append(delivery.name);
        return result;
    }

    bool event(QEvent *event) override
    {
        // Events that dispatchEvent does not claim still need QObject::event, which runs queued
        // slot calls, timers and deleteLater.
        return QuickApplication::dispatchEvent(this, event) || QObject::event(event);
    }

public slots:
    void on_sigConfStateChanged(RookSDK::OvCallStateInfo info) { add("sigConfStateChanged", {v(info)}); }
    void on_sigClientConfigResult(RookSDK::OvClientConfigResult result)
    {
        add("sigClientConfigResult", {v(result)});
    }
    void on_sigCloudRecordPermissionChanged(bool authorized)
    {
        add("sigCloudRecordPermissionChanged", {authorized});
    }
    void on_sigIMPermissionResult(bool enabled) { add("sigIMPermissionResult", {enabled}); }
    void on_sigDynUpsDidFinishDownloadModule(RookSDK::OvDynUpsModuleType type, RookSDK::OvDynUpsInfo info)
    {
        add("sigDynUpsDidFinishDownloadModule", {v(type), v(info)});
    }
    void on_sigRecordErrorResponse(RookSDK::OvBaseResult result)
    {
        add("sigRecordErrorResponse", {v(result)});
    }
    void on_sigRecvCloudRecordResponse(RookSDK::OvCloudRecordState state, int err, QString reason,
                                       QString recordInfo)
    {
        add("sigRecvCloudRecordResponse", {v(state), err, reason, recordInfo});
    }
    void on_sigLowPerfMode(bool lowPerformance) { add("sigLowPerfMode", {lowPerformance}); }

private:
    template <typename T> static QVariant v(const T &value) { return QVariant::fromValue(value); }
    void add(const char *name, const QVariantList &args)
    {
        // thread() is the thread this recorder lives on, so the flag is true when the slot ran
        // there.
        deliveries.append(Delivery{QByteArray(name), args, QThread::currentThread() == thread()});
    }
};
