#pragma once

#include <QMap>
#include <QObject>
#include <QVector>

#include <memory>

class OvEvent;

// Delivers typed events by posting a copy to every subscriber of the event's type, and keeps the
// last sticky event of each type for later subscribers. GUI thread only.
class OvEventBus : public QObject
{
    Q_OBJECT
public:
    static OvEventBus *instance();

    void subscribe(QObject *receiver, const QList<int> &types);
    void addSubscriber(QObject *receiver, const QList<int> &types);
    void addSubscriberForType(QObject *receiver, int type);
    void unsubscribe(QObject *receiver);

    // The bus never takes the event: the publisher keeps it.
    void post(const OvEvent *event);
    void postSticky(const OvEvent *event);
    void removeStickyEvent(int type);

private:
    OvEventBus() = default;
    void watch(QObject *receiver);

    QMap<int, QVector<QObject *>> subscribers;
    QMap<int, std::shared_ptr<OvEvent>> stickyEvents;
    // Receivers forgotten automatically when destroyed without unsubscribing.
    QMap<QObject *, QMetaObject::Connection> watched;
};
