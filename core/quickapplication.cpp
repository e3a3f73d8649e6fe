#include "quickapplication.h"

#include "logging.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QMap>
#include <QMetaMethod>
#include <QReadWriteLock>
#include <QThread>

#include <array>

// Off unless enabled with QT_LOGGING_RULES="tamaro.quickbus.debug=true".
Q_LOGGING_CATEGORY(lcQuickBus, "tamaro.quickbus", QtWarningMsg)

namespace {
constexpr int kMaxArguments = 10;
// The subscribers of one name: the ordered levels, then subscription order, then the late levels. The
// delivery order is laid out flat whenever they change, so that a publication walks one array instead of
// three trees.
struct Subscribers
{
    QMap<int, QObject *> ordered;   // levels 0 to 99
    QMap<int, QObject *> unordered; // levels below 0, by sequence number
    QMap<int, QObject *> late;      // levels above 99
    QVector<QObject *> inDeliveryOrder;

    void layOut()
    {
        inDeliveryOrder.clear();
        for (const QMap<int, QObject *> *group : {&ordered, &unordered, &late}) {
            for (QObject *subscriber : *group)
                inDeliveryOrder.append(subscriber);
        }
    }
};

struct BusState
{
    QReadWriteLock lock;
    QHash<QByteArray, Subscribers> byName;
    // Subscribers forgotten by themselves when destroyed without unsubscribing.
    QHash<QObject *, QMetaObject::Connection> watched;
};

BusState &state()
{
    static BusState busState;
    return busState;
}

void removeSubscriber(QMap<int, QObject *> &entries, QObject *subscriber)
{
    for (auto entry = entries.begin(); entry != entries.end();) {
        if (entry.value() == subscriber)
            entry = entries.erase(entry);
        else
            ++entry;
    }
}

// What a delivery needs to find the slot: the receiver's class, the event's name and its argument types.
struct SlotKey
{
    const QMetaObject *metaObject;
    QByteArray eventName;
    std::array<int, kMaxArguments> types;
    int count;

    bool operator==(const SlotKey &other) const
    {
        return metaObject == other.metaObject && count == other.count && types == other.types &&
               eventName == other.eventName;
    }
};

uint qHash(const SlotKey &key, uint seed = 0)
{
    uint hash = ::qHash(key.eventName, seed) ^ ::qHash(quintptr(key.metaObject), seed);
    for (int i = 0; i < key.count; ++i)
        hash = hash * 31 + uint(key.types[size_t(i)]);
    return hash;
}

struct ResolvedSlot
{
    int index = -1;
    QByteArray missingSignature;
    // The slot's parameters are the arguments' own types: it is called with their values directly.
    bool direct = false;
};

ResolvedSlot resolveSlot(const QMetaObject *metaObject, const QByteArray &eventName,
                         const QList<QSharedPointer<QVariant>> &arguments, int count)
{
    QByteArray signature = "on_" + eventName + '(';
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            signature += ',';
        signature += arguments.at(i)->typeName();
    }
    signature += ')';
    ResolvedSlot slot;
    slot.index =
        metaObject->indexOfMethod(QMetaObject::normalizedSignature(signature.constData()).constData());
    if (slot.index < 0) {
        slot.missingSignature = signature;
        return slot;
    }
    const QMetaMethod method = metaObject->method(slot.index);
    slot.direct = method.parameterCount() == count;
    for (int i = 0; slot.direct && i < count; ++i)
        slot.direct = method.parameterType(i) == arguments.at(i)->userType();
    return slot;
}

// Looking a slot up by its signature costs more than the delivery itself; it is done once per receiver
// class, name and argument types on each thread.
const ResolvedSlot &slotFor(const QMetaObject *metaObject, const QByteArray &eventName,
                            const QList<QSharedPointer<QVariant>> &arguments, int count)
{
    // One lookup of the thread's own state per delivery.
    struct Cache
    {
        QHash<SlotKey, ResolvedSlot> resolved;
        // One publication reaches its subscribers one after the other, mostly of one class: the last
        // answer is asked for first. The last publication's arguments are held, so that the copies of one
        // publication are known by sharing them, without their types being gathered again for each.
        SlotKey lastKey{nullptr, QByteArray(), {}, -1};
        QList<QSharedPointer<QVariant>> lastArguments;
        ResolvedSlot lastSlot;
    };
    thread_local Cache cache;
    // The copies of one publication share the name's bytes and the arguments: held here, neither can have
    // been freed and its memory taken by another publication.
    const bool samePublication = cache.lastKey.metaObject == metaObject &&
                                 cache.lastKey.eventName.constData() == eventName.constData() &&
                                 cache.lastArguments.isSharedWith(arguments);
    if (!samePublication) {
        std::array<int, kMaxArguments> types{};
        for (int i = 0; i < count; ++i)
            types[size_t(i)] = arguments.at(i)->userType();
        const bool sameName = cache.lastKey.eventName.constData() == eventName.constData() ||
                              cache.lastKey.eventName == eventName;
        if (cache.lastKey.metaObject != metaObject || cache.lastKey.count != count ||
            cache.lastKey.types != types || !sameName) {
            const SlotKey key{metaObject, eventName, types, count};
            auto it = cache.resolved.constFind(key);
            if (it == cache.resolved.constEnd())
                it = cache.resolved.insert(key, resolveSlot(metaObject, eventName, arguments, count));
            cache.lastKey = key;
            cache.lastSlot = *it;
        }
        // Content alike, so the key stays; its bytes are this publication's from now on.
        cache.lastKey.eventName = eventName;
        cache.lastArguments = arguments;
    }
    if (cache.lastSlot.index < 0)
        logMessage("UI", 1, "QuickApplication: no method %s::%s", metaObject->className(),
                   cache.lastSlot.missingSignature.constData());
    return cache.lastSlot;
}
} // namespace

QuickEvent::QuickEvent(QEvent::Type type)
    : QEvent(type)
{}

QEvent::Type QuickApplication::eventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void QuickApplication::publish(const QByteArray &eventName, int connectionType,
                               const QList<QSharedPointer<QVariant>> &arguments)
{
    BusState &bus = state();
    QReadLocker locker(&bus.lock);
    const auto found = bus.byName.constFind(eventName);
    if (found == bus.byName.constEnd())
        return;

    for (QObject *subscriber : found->inDeliveryOrder) {
        if (!subscriber) {
            qCDebug(lcQuickBus) << "---------------";
            continue;
        }
        qCDebug(lcQuickBus) << "publish" << eventName << "connection" << connectionType << "to" << subscriber
                            << "from" << QThread::currentThread();
        auto *event = new QuickEvent(eventType());
        event->setEventName(eventName);
        event->setArguments(arguments);
        QCoreApplication::postEvent(subscriber, event, Qt::NormalEventPriority);
    }
}

bool QuickApplication::subscibeEvent(QObject *subscriber, const QByteArray &eventName, const int &level)
{
    BusState &bus = state();
    QWriteLocker locker(&bus.lock);
    qCDebug(lcQuickBus) << "subscribe" << eventName << "level" << level << subscriber;
    // The subscriber is forgotten while it is destroyed, before its memory is freed: a publication on
    // another thread holds the lock while it posts, so it either posts before or finds it gone.
    if (subscriber && !bus.watched.contains(subscriber))
        bus.watched.insert(subscriber, QObject::connect(subscriber, &QObject::destroyed,
                                                        [](QObject *gone) { UnsubscribeEvent(gone); }));
    Subscribers &subscribers = bus.byName[eventName];
    if (level < 0) {
        QMap<int, QObject *> &entries = subscribers.unordered;
        const int sequence = entries.isEmpty() ? 0 : entries.lastKey() + 1;
        entries.insert(sequence, subscriber);
    } else if (level <= 99) {
        subscribers.ordered.insert(level, subscriber);
    } else {
        subscribers.late.insert(level, subscriber);
    }
    subscribers.layOut();
    return true;
}

bool QuickApplication::UnsubscribeEvent(QObject *subscriber)
{
    BusState &bus = state();
    QWriteLocker locker(&bus.lock);
    qCDebug(lcQuickBus) << "unsubscribe" << subscriber;
    for (Subscribers &subscribers : bus.byName) {
        removeSubscriber(subscribers.ordered, subscriber);
        removeSubscriber(subscribers.unordered, subscriber);
        removeSubscriber(subscribers.late, subscriber);
        subscribers.layOut();
    }
    QObject::disconnect(bus.watched.take(subscriber));
    return true;
}

bool QuickApplication::dispatchEvent(QObject *receiver, QEvent *event)
{
    if (event->type() != eventType())
        return false;
    const auto *quickEvent = static_cast<QuickEvent *>(event);
    const QList<QSharedPointer<QVariant>> &arguments = quickEvent->arguments();
    const int count = qMin(arguments.size(), kMaxArguments);
    const QMetaObject *metaObject = receiver->metaObject();
    const ResolvedSlot &slot = slotFor(metaObject, quickEvent->eventName(), arguments, count);
    if (slot.index < 0)
        return true;
    if (slot.direct) {
        // The event arrives on the receiver's thread: a direct call, as an automatic invocation makes it.
        // No return value; only the slots of the arguments are filled, not the whole array.
        std::array<void *, kMaxArguments + 1> values;
        values[0] = nullptr;
        for (int i = 0; i < count; ++i)
            values[size_t(i) + 1] = const_cast<void *>(arguments.at(i)->constData());
        QMetaObject::metacall(receiver, QMetaObject::InvokeMetaMethod, slot.index, values.data());
        return true;
    }
    std::array<QGenericArgument, kMaxArguments> genericArguments;
    for (int i = 0; i < count; ++i) {
        const QVariant &value = *arguments.at(i);
        genericArguments[size_t(i)] = QGenericArgument(value.typeName(), value.constData());
    }
    const auto &a = genericArguments;
    metaObject->method(slot.index)
        .invoke(receiver, Qt::AutoConnection, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
    return true;
}
