/*
 * Checks that the event bus hands posted events to the subscribers of their type, and keeps a
 * sticky event for those who subscribe later. Publishers post objects from the stack, receivers
 * get queued copies, and nothing arrives until deliver() empties Qt's queue. The bus is a
 * singleton, so each test unsubscribes its receivers and cleanup removes the sticky events, or
 * they would reach into the next test.
 */
#include <ovevent.h>
#include <oveventbus.h>

#include <QCoreApplication>
#include <QtTest>

namespace {
// Both types lie above QEvent::User (1000), in the range Qt leaves to applications.
constexpr int kWakeUp = 1002;
constexpr int kOther = 1003;

class TextEvent : public OvEvent
{
public:
    TextEvent(int type, const QString &text)
        : OvEvent(type)
        , text(text)
    {}
    // Qt deletes a posted event after delivery, which must not happen to an object on the stack,
    // so a copy has to be queued. The copy needs the type as well as the text, because receivers
    // filter by type.
    OvEvent *clone() const override { return new TextEvent(int(type()), text); }
    QString text;
};

// Records each bus event as "type:text", for example "1002:link", so one comparison covers type,
// content, order and count.
class Receiver : public QObject
{
public:
    QStringList received;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Type(kWakeUp) || e->type() == QEvent::Type(kOther)) {
            // The cast holds because the tests send these two types as TextEvent objects only.
            received << QStringLiteral("%1:%2").arg(int(e->type())).arg(static_cast<TextEvent *>(e)->text);
            return true;
        }
        return QObject::event(e);
    }
};

// No event loop runs in these tests, so queued events wait until this call.
void deliver()
{
    QCoreApplication::sendPostedEvents();
}
} // namespace

class TestOvEventBus : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        OvEventBus::instance()->removeStickyEvent(kWakeUp);
        OvEventBus::instance()->removeStickyEvent(kOther);
    }

    // The event is posted before anybody subscribes and must still arrive, but once: the second
    // deliver() adds nothing.
    void stickyEventReachesLaterSubscriberOnce()
    {
        TextEvent wake(kWakeUp, QStringLiteral("link"));
        OvEventBus::instance()->postSticky(&wake);
        Receiver login;
        OvEventBus::instance()->subscribe(&login, {kWakeUp});
        deliver();
        QCOMPARE(login.received, QStringList{QStringLiteral("1002:link")});
        deliver();
        QCOMPARE(login.received.size(), 1);
        QCOMPARE(wake.text, QStringLiteral("link")); // the publisher's event stays intact
        // The receiver lives on the stack, so it is taken off the bus before it goes out of scope.
        OvEventBus::instance()->unsubscribe(&login);
    }

    // One sticky event is held for each type; the later one pushes out "first", which no
    // subscriber sees.
    void laterStickyEventReplacesEarlierOne()
    {
        TextEvent first(kWakeUp, QStringLiteral("first"));
        TextEvent second(kWakeUp, QStringLiteral("second"));
        OvEventBus::instance()->postSticky(&first);
        OvEventBus::instance()->postSticky(&second);
        Receiver login;
        OvEventBus::instance()->subscribe(&login, {kWakeUp});
        deliver();
        QCOMPARE(login.received, QStringList{QStringLiteral("1002:second")});
        OvEventBus::instance()->unsubscribe(&login);
    }

    // Removing the stored event leaves the type usable: the subscriber gets nothing old, but an
    // ordinary post still reaches it.
    void removedStickyEventIsNotDelivered()
    {
        TextEvent wake(kWakeUp, QStringLiteral("link"));
        OvEventBus::instance()->postSticky(&wake);
        OvEventBus::instance()->removeStickyEvent(kWakeUp);
        Receiver login;
        OvEventBus::instance()->subscribe(&login, {kWakeUp});
        deliver();
        QVERIFY(login.received.isEmpty());
        TextEvent next(kWakeUp, QStringLiteral("next"));
        OvEventBus::instance()->post(&next);
        deliver();
        QCOMPARE(login.received, QStringList{QStringLiteral("1002:next")});
        OvEventBus::instance()->unsubscribe(&login);
    }

    // Unlike subscribe(), addSubscriberForType() does not replay the stored event, so the receiver
    // hears of later ones only.
    void addSubscriberForTypeSkipsStoredStickyEvent()
    {
        TextEvent wake(kWakeUp, QStringLiteral("old"));
        OvEventBus::instance()->postSticky(&wake);
        Receiver meeting;
        OvEventBus::instance()->addSubscriberForType(&meeting, kWakeUp);
        deliver();
        QVERIFY(meeting.received.isEmpty());
        OvEventBus::instance()->unsubscribe(&meeting);
    }

    // The same receiver is registered by both routes and must still count once for the type.
    void doubleSubscriptionDeliversOnce()
    {
        Receiver r;
        OvEventBus::instance()->subscribe(&r, {kWakeUp});
        OvEventBus::instance()->addSubscriberForType(&r, kWakeUp);
        TextEvent e(kWakeUp, QStringLiteral("x"));
        OvEventBus::instance()->post(&e);
        deliver();
        QCOMPARE(r.received.size(), 1);
        OvEventBus::instance()->unsubscribe(&r);
    }

    // Receiver b takes both types and a only one, so an event of type 1003 must reach b alone.
    void eventsReachOnlySubscribersOfTheirType()
    {
        Receiver a, b;
        OvEventBus::instance()->subscribe(&a, {kWakeUp});
        OvEventBus::instance()->subscribe(&b, {kWakeUp, kOther});
        TextEvent other(kOther, QStringLiteral("lang"));
        OvEventBus::instance()->post(&other);
        deliver();
        QVERIFY(a.received.isEmpty());
        QCOMPARE(b.received, QStringList{QStringLiteral("1003:lang")});
        OvEventBus::instance()->unsubscribe(&a);
        OvEventBus::instance()->unsubscribe(&b);
    }

    void unsubscribedReceiverGetsNothing()
    {
        Receiver r;
        OvEventBus::instance()->subscribe(&r, {kWakeUp});
        OvEventBus::instance()->unsubscribe(&r);
        TextEvent e(kWakeUp, QStringLiteral("x"));
        OvEventBus::instance()->post(&e);
        deliver();
        QVERIFY(r.received.isEmpty());
    }

    // The bus must notice by itself that a receiver is gone and still serve the one that remains.
    void receiverDestroyedWithoutUnsubscribingIsForgotten()
    {
        Receiver survivor;
        {
            // Destroyed at the end of this block while still subscribed.
            Receiver careless;
            OvEventBus::instance()->subscribe(&careless, {kWakeUp});
            OvEventBus::instance()->subscribe(&survivor, {kWakeUp});
        }
        TextEvent e(kWakeUp, QStringLiteral("after"));
        OvEventBus::instance()->post(&e); // must not post to the destroyed receiver
        deliver();
        QCOMPARE(survivor.received, QStringList{QStringLiteral("1002:after")});
        OvEventBus::instance()->unsubscribe(&survivor);
    }

    void postWithoutSubscribersDoesNothing()
    {
        TextEvent e(kOther, QStringLiteral("nobody"));
        OvEventBus::instance()->post(&e);
        // A null event is ignored by both ways of posting.
        OvEventBus::instance()->post(nullptr);
        OvEventBus::instance()->postSticky(nullptr);
        deliver();
        QCOMPARE(e.text, QStringLiteral("nobody"));
    }
};

TAMARO_TEST_GUILESS_MAIN(TestOvEventBus)
#include "tst_oveventbus.moc"
