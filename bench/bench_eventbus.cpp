// Events delivered per second by the two event buses, against a bare postEvent loop to the same
// receivers, within the GUI thread and from a worker thread.

#include <ovevent.h>
#include <oveventbus.h>
#include <quickapplication.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr int kReceivers = 8;
constexpr int kPublications = 50000;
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

// Runs publish (kPublications times) on the GUI thread or a worker, and waits for every delivery.
double eventsPerSecond(bool fromWorker, const std::function<void(int)> &publish)
{
    g_delivered = 0;
    const long expected = long(kPublications) * kReceivers;
    QElapsedTimer timer;
    timer.start();
    if (fromWorker) {
        std::unique_ptr<QThread> worker(QThread::create([&] {
            for (int i = 0; i < kPublications; ++i)
                publish(i);
        }));
        worker->start();
        while (g_delivered < expected)
            QCoreApplication::sendPostedEvents();
        worker->wait();
    } else {
        for (int i = 0; i < kPublications; ++i) {
            publish(i);
            if (i % 1000 == 999)
                QCoreApplication::sendPostedEvents();
        }
        while (g_delivered < expected)
            QCoreApplication::sendPostedEvents();
    }
    return expected / (timer.nsecsElapsed() / 1e9);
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

    const auto bare = [&](int) {
        for (const auto &receiver : receivers)
            QCoreApplication::postEvent(receiver.get(), new QEvent(QEvent::Type(kBenchType)));
    };
    const OvEvent typedEvent(kBenchType);
    const auto typed = [&](int) { OvEventBus::instance()->post(&typedEvent); };
    const auto named = [](int i) { QuickApplication::publishEvent(QByteArray("sigBenchEvent"), 0, i); };

    std::printf("%d receivers, %d publications each run\n", kReceivers, kPublications);
    for (bool fromWorker : {false, true}) {
        const double base = eventsPerSecond(fromWorker, bare);
        const double namedRate = eventsPerSecond(fromWorker, named);
        const char *where = fromWorker ? "from a worker thread" : "within the GUI thread";
        std::printf("%s:\n", where);
        std::printf("  bare postEvent     %12.0f events/s\n", base);
        // The typed bus serves the GUI thread only, and its thread check refuses a worker.
        if (!fromWorker) {
            const double typedRate = eventsPerSecond(fromWorker, typed);
            std::printf("  typed event bus    %12.0f events/s  (%.2fx the bare loop's time)\n", typedRate,
                        base / typedRate);
        }
        std::printf("  named event bus    %12.0f events/s  (%.2fx the bare loop's time)\n", namedRate,
                    base / namedRate);
    }
    return 0;
}

#include "bench_eventbus.moc"
