#pragma once

// The table of engine callbacks: each row plays one callback from an engine thread and names the signals
// and named events that must reach a receiver on the GUI thread, and checks their converted arguments.
// Each section of callbacks has a test of its own; they share the rows' helpers and runner here.

#include "adaptorfixture.h"
#include "namedeventrecorder.h"
#include "rooksdkconvert.h"
#include "rooksdkmetatypes.h"
#include "signalrecorder.h"

#include <QtTest>

#include <functional>

using Step = FakeRookSdk::Step;
using Check = std::function<void(const Deliveries &emitted, const Deliveries &published)>;
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Check)

template <typename T> T arg(const Deliveries &deliveries, int delivery, int index)
{
    return qvariant_cast<T>(deliveries.value(delivery).args.value(index));
}

inline RookSDK::OvBaseResult base(int code, const char *message = "")
{
    RookSDK::OvBaseResult result;
    result.code = code;
    result.message = message;
    return result;
}

template <typename T> RookSDK::OvArray<T> list(std::initializer_list<T> items)
{
    return RookSDK::OvArray<T>(items.begin(), int(items.size()));
}

inline RookSDK::OvArray<RookSDK::OvString> texts(std::initializer_list<const char *> items)
{
    RookSDK::OvArray<RookSDK::OvString> result(int(items.size()));
    int i = 0;
    for (const char *item : items)
        result[i++] = item;
    return result;
}

inline RookSDK::OvAccountInfo account(const char *name, int userId)
{
    RookSDK::OvAccountInfo info;
    info.displayName = name;
    info.userId = userId;
    info.callUri = "1001@SOFT";
    return info;
}

inline RookSDK::IOvPaintLineParam stroke(const char *colour)
{
    RookSDK::IOvPaintLineParam line;
    line.lineValue = 7;
    line.width = 3;
    line.colour = colour;
    line.owner = "owner@SOFT";
    line.target = "target@SOFT";
    line.points = list<RookSDK::OvPoint>({{10, 20}, {30, 40}});
    line.finished = true;
    return line;
}

inline void noCheck(const Deliveries &, const Deliveries &) {}

inline void addRow(const char *name, const Step &step, const QList<QByteArray> &signalNames,
                   const Check &check = noCheck, const QList<QByteArray> &eventNames = {})
{
    QTest::newRow(name) << step << signalNames << eventNames << check;
}

inline void addCallbackColumns()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QList<QByteArray>>("signalNames");
    QTest::addColumn<QList<QByteArray>>("eventNames");
    QTest::addColumn<Check>("check");
}

// An adaptor on the fake engine with recorders of its signals and named events, started in init() and
// stopped in cleanup().
class CallbackFixture : public AdaptorFixture
{
protected:
    void startRecording()
    {
        startAdaptor(OvMeetingKitConfigs(), [](RookSdkAdaptor &adaptor) {
            RookSdkAdaptorTestAccess::replaceCrashDumpActions(
                adaptor, [] {}, [] {});
        });
        m_signals = std::make_unique<SignalRecorder>(m_adaptor.get());
        m_events = std::make_unique<NamedEventRecorder>();
        deliver();
        m_signals->deliveries.clear();
        m_events->deliveries.clear();
        m_engine->clearCalls();
    }

    void stopRecording()
    {
        m_events.reset();
        m_signals.reset();
        stopAdaptor();
    }

    // Plays the current row's callback from an engine thread and checks what reached the GUI thread.
    void playCallbackRow()
    {
        QFETCH(Step, step);
        QFETCH(QList<QByteArray>, signalNames);
        QFETCH(QList<QByteArray>, eventNames);
        QFETCH(Check, check);

        m_engine->playOnWorkerThread({step});
        deliver();

        QCOMPARE(m_signals->names(), signalNames);
        QCOMPARE(m_events->names(), eventNames);
        for (const Delivery &delivery : m_signals->deliveries + m_events->deliveries)
            QVERIFY2(delivery.onReceiverThread, delivery.name.constData());
        check(m_signals->deliveries, m_events->deliveries);
    }

    std::unique_ptr<SignalRecorder> m_signals;
    std::unique_ptr<NamedEventRecorder> m_events;
};
