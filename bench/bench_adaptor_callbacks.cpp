// The cost of an engine callback until a receiver on the GUI thread holds its converted record: a
// participant list of 1,000 members and a stream list of 25 streams, played from an engine thread, against
// a plain copy of the same engine records in the same run.

#include "benchverdict.h"

#include "engineconnect.h"
#include "fakerooksdk.h"
#include "rooksdkadaptor.h"
#include "rooksdkmetatypes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMembers = 1000;
constexpr int kStreams = 25;
constexpr int kRounds = 11;

RookSDK::OvString text(const QByteArray &value)
{
    return RookSDK::OvString(value.constData(), std::size_t(value.size()));
}

RookSDK::OvRosterInfo participantList()
{
    RookSDK::OvRosterInfo info;
    info.entries = RookSDK::OvArray<RookSDK::OvRosterEntry>(kMembers);
    for (int i = 0; i < kMembers; ++i) {
        RookSDK::OvRosterEntry &entry = info.entries[i];
        entry.callUri = text("70" + QByteArray::number(1000 + i) + "@SOFT");
        entry.displayName = text("Participant " + QByteArray::number(i));
        entry.deviceType = "SOFT";
        entry.text4 = "member";
        entry.audioMuted = i % 2;
    }
    info.totalNum = kMembers;
    info.rosterType = 1;
    return info;
}

RookSDK::OvArray<RookSDK::OvVideoStreamInfo> streamList()
{
    RookSDK::OvArray<RookSDK::OvVideoStreamInfo> streams(kStreams);
    for (int i = 0; i < kStreams; ++i) {
        RookSDK::OvVideoStreamInfo &stream = streams[i];
        stream.dataSourceId = text("source-" + QByteArray::number(i));
        stream.displayName = text("Participant " + QByteArray::number(i));
        stream.text3 = "t3";
        stream.text4 = "t4";
        stream.callUri = text("70" + QByteArray::number(1000 + i) + "@SOFT");
        stream.text6 = "t6";
        stream.renderTargetId = text(QByteArray::number(4000 + i));
        stream.text8 = "t8";
        stream.videoState = 5;
        stream.videoWidth = 1280;
        stream.videoHeight = 720;
    }
    return streams;
}

// Counts what reaches the GUI thread and reads it, as a list view would.
class Receiver : public QObject
{
    Q_OBJECT
public:
    std::atomic<int> received{0};
    long checksum = 0;

public slots:
    void onRoster(const RookSDK::OvRosterInfo &info)
    {
        checksum += info.entries.size() + long(info.entries[kMembers - 1].displayName.size());
        ++received;
    }
    void onStreams(const std::vector<RookSDK::OvVideoStreamInfo> &streams)
    {
        checksum += long(streams.size()) + long(streams.back().callUri.size());
        ++received;
    }
};

// Nanoseconds per callback from the first callback on the engine thread until the GUI thread received the
// last one.
double deliveredNanoseconds(FakeRookSdk &engine, Receiver &receiver, int callbacks,
                            const FakeRookSdk::Step &step)
{
    receiver.received.store(0);
    engine.clearCalls();
    QElapsedTimer timer;
    timer.start();
    RookSDK::IRookSDKCallbacks *target = engine.callbacks();
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (int i = 0; i < callbacks; ++i)
            step(*target);
    }));
    worker->start();
    // The GUI thread sleeps until events arrive, as its event loop does.
    while (receiver.received.load() < callbacks)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double elapsed = double(timer.nsecsElapsed());
    worker->wait();
    return elapsed / callbacks;
}

long sizeOf(const RookSDK::OvRosterInfo &info)
{
    return info.entries.size();
}

long sizeOf(const RookSDK::OvArray<RookSDK::OvVideoStreamInfo> &streams)
{
    return streams.size();
}

// Nanoseconds per plain copy (and release) of the engine's record on one thread.
template <typename Record> double copyNanoseconds(const Record &record, int copies, long &checksum)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < copies; ++i) {
        const Record copy(record);
        checksum += sizeOf(copy);
    }
    return double(timer.nsecsElapsed()) / copies;
}

void report(const char *what, const std::function<double()> &delivered, const std::function<double()> &copied)
{
    // Rounds alternate, so that both see the same machine; the verdict is the median of the rounds' ratios.
    std::vector<double> ratios;
    std::vector<double> deliveredTimes;
    std::vector<double> copyTimes;
    for (int round = 0; round < kRounds; ++round) {
        copyTimes.push_back(copied());
        deliveredTimes.push_back(delivered());
        ratios.push_back(deliveredTimes.back() / copyTimes.back());
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::sort(ratios.begin(), ratios.end());
    std::printf("%-34s %9.1f us per callback, plain copy %9.1f us, rounds from %.2fx to %.2fx\n", what,
                median(deliveredTimes) / 1000, median(copyTimes) / 1000, ratios.front(), ratios.back());
    benchverdict::atMost((std::string(what) + " / plain copy").c_str(), median(ratios), 1.5);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    registerRookSdkMetaTypes();

    FakeRookSdk engine;
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());
    Receiver receiver;
    connectEngine(adaptor, &RookSdkAdaptor::sigRosterChanged, &receiver, &Receiver::onRoster);
    connectEngine(adaptor, &RookSdkAdaptor::sigStreamChanged, &receiver, &Receiver::onStreams);

    const RookSDK::OvRosterInfo roster = participantList();
    const RookSDK::OvArray<RookSDK::OvVideoStreamInfo> streams = streamList();
    long checksum = 0;

    constexpr int rosterCallbacks = 300;
    constexpr int streamCallbacks = 20000;
    std::printf("from an engine thread to a receiver on the GUI thread, medians of %d rounds\n", kRounds);
    report(
        "participant list, 1,000 members",
        [&] {
            return deliveredNanoseconds(
                engine, receiver, rosterCallbacks,
                [&roster](RookSDK::IRookSDKCallbacks &c) { c.onRosterChanged(roster); });
        },
        [&] { return copyNanoseconds(roster, rosterCallbacks, checksum); });
    report(
        "stream list, 25 streams",
        [&] {
            return deliveredNanoseconds(
                engine, receiver, streamCallbacks,
                [&streams](RookSDK::IRookSDKCallbacks &c) { c.onVideoStreamChanged(streams); });
        },
        [&] { return copyNanoseconds(streams, streamCallbacks, checksum); });

    adaptor->shutdown();
    return checksum + receiver.checksum == 42 ? 1 : 0;
}

#include "bench_adaptor_callbacks.moc"
