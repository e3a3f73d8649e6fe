/*
 * Exercises the static event bus of QuickApplication. A publication is posted to each
 * subscription's receiver, whose event() override passes it to dispatchEvent; that calls the slot
 * named "on_" plus the event name with fitting argument types. Test objects note their deliveries
 * in fields or globals, so a test first subscribes by constructing receivers, then publishes,
 * flushes the queue with deliverPublished() and only then compares. Subscriptions outlive a single
 * test unless the receiver is destroyed, which is why receivers are kept local to each test.
 */
#include <logging.h>
#include <quickapplication.h>

#include <QCoreApplication>
#include <QPoint>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {
QStringList g_order;

QStringList g_busLogLines;
void collectBusLogLine(const QByteArray &line)
{
    g_busLogLines << QString::fromUtf8(line);
}

class Subscriber : public QObject
{
    Q_OBJECT
public:
    explicit Subscriber(const QString &name, int level = -1, const QByteArray &event = "sigToolBarClickEvent")
        : name(name)
    {
        // destroyed is emitted from ~QObject, when the Subscriber members are already gone, so the
        // lambda captures nothing and uses only the bare pointer it is given.
        connect(this, &QObject::destroyed, [](QObject *o) { QuickApplication::UnsubscribeEvent(o); });
        QuickApplication::subscibeEvent(this, event, level);
    }

    QString name;
    QList<int> clicks;
    QVariantMap lastMap;
    QPoint lastPoint;
    QStringList texts;
    int tenSum = -1;
    QThread *deliveredOn = nullptr;

public slots:
    void on_sigToolBarClickEvent(int type)
    {
        clicks << type;
        g_order << name;
        deliveredOn = QThread::currentThread();
    }
    void on_sigIMPermissionDidChanged(QVariantMap map) { lastMap = map; }
    void on_sigHandleMeetingWindowBubblePos(QPoint point, int bubble)
    {
        lastPoint = point;
        clicks << bubble;
    }
    void on_sigOverloaded(int value) { clicks << value; }
    void on_sigOverloaded(const QString &text) { texts << text; }
    void on_sigTen(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j)
    {
        tenSum = a + b + c + d + e + f + g + h + i + j;
    }

protected:
    bool event(QEvent *e) override
    {
        // True means the event came from the bus and has been used up. The rest must go on to
        // QObject::event, or timers, queued calls and deleteLater would stop working for this
        // object.
        if (QuickApplication::dispatchEvent(this, e))
            return true;
        return QObject::event(e);
    }
};

// Subscribes and never unsubscribes, as a forgetful window would.
int g_forgetfulCalls = 0;
class ForgetfulSubscriber : public QObject
{
    Q_OBJECT
public:
    ForgetfulSubscriber() { QuickApplication::subscibeEvent(this, "sigToolBarClickEvent", -1); }

public slots:
    // Counts in a global because the tests read the result after the receiver has been destroyed.
    void on_sigToolBarClickEvent(int) { ++g_forgetfulCalls; }

protected:
    bool event(QEvent *e) override
    {
        if (QuickApplication::dispatchEvent(this, e))
            return true;
        return QObject::event(e);
    }
};

void deliverPublished()
{
    // Delivers what is queued for this thread's objects at once, without running an event loop, so
    // no test has to wait.
    QCoreApplication::sendPostedEvents();
}

void click(int type)
{
    QuickApplication::publishEvent(QByteArray("sigToolBarClickEvent"), 0, type);
}
} // namespace

class TestQuickApplication : public QObject
{
    Q_OBJECT
private slots:
    void init() { g_order.clear(); }

    void publicationReachesEverySubscriberThroughItsOwnEvent()
    {
        Subscriber im(QStringLiteral("IMManager")), settings(QStringLiteral("MeetingSettings"));
        click(7);
        QVERIFY(im.clicks.isEmpty()); // queued, never on the publisher's call
        deliverPublished();
        QCOMPARE(im.clicks, QList<int>{7});
        QCOMPARE(settings.clicks, QList<int>{7});
    }

    void unknownOrEmptyNamePostsNothing()
    {
        Subscriber emptyName(QStringLiteral("empty"), -1, QByteArray());
        Subscriber s(QStringLiteral("s"));
        QuickApplication::publishEvent(QByteArray("sigNobodyListens"), 0, 1);
        QuickApplication::publishEvent(QByteArray(), 0, 1);
        deliverPublished();
        QVERIFY(s.clicks.isEmpty());
        QVERIFY(emptyName.clicks.isEmpty());
    }

    void deliveryFollowsLevels()
    {
        // The subscriptions come as -1, 5, 150, 2 but deliver as 2, 5, -1, 150: low levels
        // ascending, then the unordered -1, then the high level. The border lies somewhere between
        // 5 and 150.
        Subscriber unordered(QStringLiteral("-1"), -1);
        Subscriber five(QStringLiteral("5"), 5);
        Subscriber late(QStringLiteral("150"), 150);
        Subscriber two(QStringLiteral("2"), 2);
        click(1);
        deliverPublished();
        QCOMPARE(g_order, (QStringList{"2", "5", "-1", "150"}));
    }

    void sameLevelReplacesEarlierSubscriber()
    {
        Subscriber first(QStringLiteral("first"), 5);
        Subscriber second(QStringLiteral("second"), 5);
        // One click reaches only the later holder of level 5; unlike -1, such a level has room for
        // a single subscriber.
        click(1);
        deliverPublished();
        QVERIFY(first.clicks.isEmpty());
        QCOMPARE(second.clicks, QList<int>{1});
    }

    void unorderedSubscribersSurviveADestroyedNeighbour()
    {
        auto first = std::make_unique<Subscriber>(QStringLiteral("first"));
        Subscriber second(QStringLiteral("second"));
        first.reset();
        Subscriber third(QStringLiteral("third"));
        click(3);
        deliverPublished();
        QCOMPARE(g_order, (QStringList{"second", "third"}));
    }

    void doubleSubscriptionDeliversTwiceAndDestructionRemovesBoth()
    {
        auto twice = std::make_unique<Subscriber>(QStringLiteral("twice"));
        // Adds to the subscription made by the constructor, so one click posts two events to the
        // same object.
        QuickApplication::subscibeEvent(twice.get(), "sigToolBarClickEvent", -1);
        click(4);
        deliverPublished();
        QCOMPARE(twice->clicks, (QList<int>{4, 4}));
        // Had one of the two subscriptions stayed, the next click would be sent to a dead object.
        // g_order is not cleared in between and collects 4, 4 and 5 as twice, twice, other.
        twice.reset();
        Subscriber other(QStringLiteral("other"));
        click(5);
        deliverPublished();
        QCOMPARE(g_order, (QStringList{"twice", "twice", "other"}));
    }

    void argumentsKeepTheirTypes()
    {
        Subscriber s(QStringLiteral("s"), -1, "sigIMPermissionDidChanged");
        QuickApplication::subscibeEvent(&s, "sigHandleMeetingWindowBubblePos", -1);
        const QVariantMap map{{QStringLiteral("chat"), true}};
        QuickApplication::publishEvent(QByteArray("sigIMPermissionDidChanged"), 0, map);
        QuickApplication::publishEvent(QByteArray("sigHandleMeetingWindowBubblePos"), 0, QPoint(3, 4), 2);
        deliverPublished();
        QCOMPARE(s.lastMap, map);
        QCOMPARE(s.lastPoint, QPoint(3, 4));
        QCOMPARE(s.clicks, QList<int>{2});
    }

    // The slot found for one class, name and argument types is not taken for another of them.
    void eachClassAndArgumentTypeGetsItsOwnSlot()
    {
        Subscriber s(QStringLiteral("s"), -1, "sigOverloaded");
        // The second round publishes both types again after their slots have been looked up once,
        // so a lookup remembered by name alone would show up here.
        for (int round = 0; round < 2; ++round) {
            QuickApplication::publishEvent(QByteArray("sigOverloaded"), 0, 5);
            QuickApplication::publishEvent(QByteArray("sigOverloaded"), 0, QStringLiteral("five"));
            deliverPublished();
        }
        QCOMPARE(s.clicks, (QList<int>{5, 5}));
        QCOMPARE(s.texts, (QStringList{"five", "five"}));

        g_forgetfulCalls = 0;
        Subscriber subscriber(QStringLiteral("subscriber"));
        {
            // Both classes have a slot with the same name and type. The events are delivered
            // inside this scope, since Qt drops events still queued for an object that is
            // destroyed.
            ForgetfulSubscriber forgetful;
            click(7);
            click(8);
            deliverPublished();
        }
        QCOMPARE(subscriber.clicks, (QList<int>{7, 8}));
        QCOMPARE(g_forgetfulCalls, 2);
        g_forgetfulCalls = 0;
    }

    void elevenArgumentsCallTheSlotWithTen()
    {
        Subscriber s(QStringLiteral("s"), -1, "sigTen");
        // 1 to 10 add up to 55; the eleventh argument, 1000, is dropped and would be obvious in
        // the sum.
        QuickApplication::publishEvent(QByteArray("sigTen"), 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1000);
        deliverPublished();
        QCOMPARE(s.tenSum, 55);
    }

    void receiverWithoutSlotConsumesTheEvent()
    {
        Subscriber s(QStringLiteral("s"), -1, "sigNoSuchSlot");
        g_busLogLines.clear();
        setLogSink(&collectBusLogLine);
        QuickApplication::publishEvent(QByteArray("sigNoSuchSlot"), 0, true);
        QuickApplication::publishEvent(QByteArray("sigNoSuchSlot"), 0, true);
        deliverPublished();
        // Comes before the checks, because a failing check returns from the function and would
        // leave the collector installed.
        setLogSink(nullptr);
        QVERIFY(s.clicks.isEmpty());
        QCOMPARE(
            g_busLogLines.filter(QRegularExpression(QStringLiteral("no method .*on_sigNoSuchSlot\\(bool\\)")))
                .size(),
            2);
    }

    void destroyedSubscriberIsForgottenWithoutUnsubscribing()
    {
        Subscriber survivor(QStringLiteral("survivor"));
        delete new ForgetfulSubscriber;
        click(1);
        std::unique_ptr<QThread> worker(QThread::create([] { click(2); }));
        worker->start();
        QVERIFY(worker->wait(5000));
        deliverPublished();
        QCOMPARE(g_forgetfulCalls, 0);
        QCOMPARE(survivor.clicks, QList<int>({1, 2}));
    }

    void publishingFromAWorkerThreadDeliversOnTheReceiversThread()
    {
        Subscriber s(QStringLiteral("s"));
        std::unique_ptr<QThread> worker(QThread::create([] {
            for (int i = 0; i < 100; ++i)
                click(i);
        }));
        worker->start();
        QVERIFY(worker->wait(5000));
        // All 100 events are waiting for this thread once the worker has ended, so one flush
        // delivers them, and the click published last must also arrive last.
        deliverPublished();
        QCOMPARE(s.clicks.size(), 100);
        QCOMPARE(s.clicks.last(), 99);
        QCOMPARE(s.deliveredOn, QThread::currentThread());
    }
};

TAMARO_TEST_GUILESS_MAIN(TestQuickApplication)
#include "tst_quickapplication.moc"
