// Delivery cost of the two event buses against a bare postEvent to the same receivers.
// Within the GUI thread, publishing and delivering alternate there, as in the client. From a worker, the
// worker's publishing is timed alone (nothing drains the queue meanwhile, so the two threads never contend
// for it) and the GUI thread's delivery of what it posted afterwards. Each figure is the median over rounds
// interleaved with their baselines after a warm-up, with the spread of the rounds' ratios.

#include "benchverdict.h"

#include <ovevent.h>
#include <oveventbus.h>
#include <quickapplication.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr int kReceivers = 8;
constexpr int kPublications = 20000;
constexpr int kRounds = 25;
constexpr int kBenchType = QEvent::User + 321;

long g_delivered = 0;

class Receiver : public QObject
{
    Q_OBJECT
public slots:
    void on_sigBenchEvent(int value) { g_delivered += value > -1; }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Type(kBenchType)) {
            ++g_delivered;
            return true;
        }
        if (QuickApplication::dispatchEvent(this, e))
            return true;
        return QObject::event(e);
    }
};

using Publish = std::function<void(int)>;

void drain(long expected)
{
    while (g_delivered < expected)
        QCoreApplication::sendPostedEvents();
}

// Nanoseconds for publishing and delivering kPublications on the GUI thread.
double withinGuiThread(const Publish &publish)
{
    g_delivered = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kPublications; ++i) {
        publish(i);
        if (i % 1000 == 999)
            QCoreApplication::sendPostedEvents();
    }
    drain(long(kPublications) * kReceivers);
    return double(timer.nsecsElapsed());
}

struct WorkerTimes
{
    double publishNs = 0;
    double deliverNs = 0;
};

WorkerTimes fromWorker(const Publish &publish)
{
    g_delivered = 0;
    WorkerTimes times;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPublications; ++i)
            publish(i);
        times.publishNs = double(timer.nsecsElapsed());
    }));
    worker->start();
    worker->wait();
    QElapsedTimer timer;
    timer.start();
    drain(long(kPublications) * kReceivers);
    times.deliverNs = double(timer.nsecsElapsed());
    return times;
}

struct Ratios
{
    std::vector<double> values;

    double median()
    {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
};

void printSpread(const char *what, Ratios &ratios)
{
    const double median = ratios.median();
    std::printf("  %-44s median %.2fx, rounds from %.2fx to %.2fx\n", what, median, ratios.values.front(),
                ratios.values.back());
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::vector<std::unique_ptr<Receiver>> receivers;
    for (int i = 0; i < kReceivers; ++i) {
        receivers.push_back(std::make_unique<Receiver>());
        OvEventBus::instance()->addSubscriberForType(receivers.back().get(), kBenchType);
        QuickApplication::subscibeEvent(receivers.back().get(), "sigBenchEvent", -1);
    }

    const Publish bare = [&](int) {
        for (const auto &receiver : receivers)
            QCoreApplication::postEvent(receiver.get(), new QEvent(QEvent::Type(kBenchType)));
    };
    const OvEvent typedEvent(kBenchType);
    const Publish typed = [&](int) { OvEventBus::instance()->post(&typedEvent); };
    const Publish named = [](int i) { QuickApplication::publishEvent(QByteArray("sigBenchEvent"), 0, i); };

    // Warm-up: caches, allocator pools and the slot lookup.
    withinGuiThread(bare);
    withinGuiThread(named);
    withinGuiThread(typed);
    fromWorker(bare);
    fromWorker(named);

    Ratios namedGui;
    Ratios typedGui;
    Ratios namedPublish;
    Ratios namedDeliver;
    for (int round = 0; round < kRounds; ++round) {
        const double base = withinGuiThread(bare);
        namedGui.values.push_back(withinGuiThread(named) / base);
        // The typed bus serves the GUI thread only, and its thread check refuses a worker.
        typedGui.values.push_back(withinGuiThread(typed) / base);
        const WorkerTimes workerBase = fromWorker(bare);
        const WorkerTimes workerNamed = fromWorker(named);
        namedPublish.values.push_back(workerNamed.publishNs / workerBase.publishNs);
        namedDeliver.values.push_back(workerNamed.deliverNs / workerBase.deliverNs);
    }

    std::printf("%d receivers, %d publications a run, %d rounds; time against a bare postEvent\n", kReceivers,
                kPublications, kRounds);
    printSpread("named bus within the GUI thread", namedGui);
    printSpread("typed bus within the GUI thread", typedGui);
    printSpread("named bus, publishing on a worker", namedPublish);
    printSpread("named bus, delivering a worker's publications", namedDeliver);
    benchverdict::atMost("named bus / bare postEvent, GUI thread", namedGui.median(), 1.2);
    benchverdict::informational("typed bus / bare postEvent, GUI thread", typedGui.median());
    benchverdict::informational("named bus / bare postEvent, publishing on a worker", namedPublish.median());
    benchverdict::informational("named bus / bare postEvent, delivering from a worker",
                                namedDeliver.median());
    return 0;
}

#include "bench_eventbus.moc"
