/*
 * Fans typed events out through Qt's event queue, so receivers handle them later rather than
 * inside the publishing call. Subscriber lists, sticky copies and destruction watches are keyed by
 * type or receiver and change together as receivers come and go.
 */
#include "oveventbus.h"

#include "guithread.h"
#include "ovevent.h"

#include <QCoreApplication>

OvEventBus *OvEventBus::instance()
{
    // Kept until the process ends.
    static OvEventBus *const bus = new OvEventBus;
    return bus;
}

void OvEventBus::subscribe(QObject *receiver, const QList<int> &types)
{
    mustBeOnGuiThread("OvEventBus::subscribe");
    if (!receiver)
        return;
    // Only this entry point replays sticky events; addSubscriber skips them. Subscribing again to
    // the same type replays the sticky event again, though the receiver is still listed once.
    for (int type : types) {
        const auto sticky = stickyEvents.value(type);
        if (sticky)
            QCoreApplication::postEvent(receiver, sticky->clone(), Qt::NormalEventPriority);
    }
    addSubscriber(receiver, types);
}

void OvEventBus::addSubscriber(QObject *receiver, const QList<int> &types)
{
    for (int type : types)
        addSubscriberForType(receiver, type);
}

void OvEventBus::addSubscriberForType(QObject *receiver, int type)
{
    mustBeOnGuiThread("OvEventBus::addSubscriberForType");
    if (!receiver)
        return;
    QVector<QObject *> &list = subscribers[type];
    if (!list.contains(receiver))
        list.append(receiver);
    watch(receiver);
}

void OvEventBus::watch(QObject *receiver)
{
    if (watched.contains(receiver))
        return;
    // The direct connection runs inside the receiver's destruction, so its pointer leaves every
    // list before a later post could use it.
    watched.insert(receiver, connect(
                                 receiver, &QObject::destroyed, this,
                                 [this](QObject *gone) { unsubscribe(gone); }, Qt::DirectConnection));
}

void OvEventBus::unsubscribe(QObject *receiver)
{
    mustBeOnGuiThread("OvEventBus::unsubscribe");
    for (auto it = subscribers.begin(); it != subscribers.end(); ++it)
        it->removeAll(receiver);
    const auto connection = watched.take(receiver);
    if (connection)
        disconnect(connection);
}

void OvEventBus::post(const OvEvent *event)
{
    mustBeOnGuiThread("OvEventBus::post");
    if (!event)
        return;
    const auto it = subscribers.constFind(int(event->type()));
    if (it == subscribers.constEnd())
        return;
    const QVector<QObject *> receivers = *it;
    // Qt deletes a posted event after delivery, so each receiver needs its own clone.
    for (QObject *receiver : receivers)
        QCoreApplication::postEvent(receiver, event->clone(), Qt::NormalEventPriority);
}

void OvEventBus::postSticky(const OvEvent *event)
{
    mustBeOnGuiThread("OvEventBus::postSticky");
    if (!event)
        return;
    // Replaces the type's earlier sticky event, and is kept even when the type has no subscribers.
    stickyEvents.insert(int(event->type()), std::shared_ptr<OvEvent>(event->clone()));
    post(event);
}

void OvEventBus::removeStickyEvent(int type)
{
    mustBeOnGuiThread("OvEventBus::removeStickyEvent");
    stickyEvents.remove(type);
}
