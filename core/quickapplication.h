#pragma once

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QVariant>

// One publication of a named event for one subscriber; the argument values are shared between the
// copies for all subscribers.
class QuickEvent : public QEvent
{
public:
    explicit QuickEvent(QEvent::Type type);

    const QByteArray &eventName() const { return m_eventName; }
    const QList<QSharedPointer<QVariant>> &arguments() const { return m_arguments; }
    void setEventName(const QByteArray &name) { m_eventName = name; }
    void setArguments(const QList<QSharedPointer<QVariant>> &arguments) { m_arguments = arguments; }

private:
    QByteArray m_eventName;
    QList<QSharedPointer<QVariant>> m_arguments;
};

// The string-named event bus. A subscriber receives each publication as a queued event on its own
// thread and gets its slot "on_<name>" called with the arguments. Publishing is allowed from any thread.
//
// Subscribers subscribe with level -1 and call dispatchEvent() first in their event() override. A
// subscriber destroyed without unsubscribing is forgotten by the bus; unsubscribing again is harmless.
class QuickApplication
{
public:
    static QEvent::Type eventType();

    template <typename... Args>
    static void publishEvent(const QByteArray &eventName, int connectionType, const Args &...args)
    {
        if (eventName.isEmpty())
            return;
        QList<QSharedPointer<QVariant>> arguments;
        (arguments.append(QSharedPointer<QVariant>::create(QVariant::fromValue(args))), ...);
        publish(eventName, connectionType, arguments);
    }

    // Level below 0: in subscription order; 0 to 99: ordered by level, one per level; above 99: last.
    static bool subscibeEvent(QObject *subscriber, const QByteArray &eventName, const int &level);
    static bool UnsubscribeEvent(QObject *subscriber);

    // Calls the receiver's "on_" slot for a bus event and answers true; false for any other event.
    static bool dispatchEvent(QObject *receiver, QEvent *event);

private:
    static void publish(const QByteArray &eventName, int connectionType,
                        const QList<QSharedPointer<QVariant>> &arguments);
};
