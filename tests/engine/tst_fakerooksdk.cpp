/*
 * Checks the fake engine itself: that it plays scripted callbacks to its receiver in order and on
 * the expected thread, plays nothing without a receiver, and loses no request made from several
 * threads. RecordingCallbacks is the receiver; three of its callbacks go through remember() into
 * arrivals. A test first hands it over with init(), then calls play() or playOnWorkerThread(), and
 * reads arrivals afterwards.
 */
#include "fakerooksdk.h"

#include <QThread>
#include <QtTest>

#include <thread>

namespace {

// Callbacks that remember which errors arrived and on which thread.
class RecordingCallbacks : public RookSDK::IRookSDKCallbacks
{
public:
    void onError(RookSDK::OvError error) override { remember(QStringLiteral("onError"), error); }
    void onCallError(int error) override { remember(QStringLiteral("onCallError"), error); }
    void onUserNameChanged(int userId, const char *) override
    {
        // The user id is kept and the name dropped, so onUserNameChanged(7, "Ann") arrives with
        // the value 7.
        remember(QStringLiteral("onUserNameChanged"), userId);
    }
    // The callbacks with empty bodies leave no arrival; a test that plays one of them has to route
    // it through remember() first.
    void onNetworkStateChanged(bool connected, const char *localIp) override {}
    void onWsConnectStateChanged(bool connected, const char *reason) override {}
    void onLoginStateChanged(RookSDK::OvLoginState state, RookSDK::OvError error,
                             const RookSDK::OvAccountInfo &account) override
    {}
    void onGetUserFullInfo(const RookSDK::OvAccountInfo &account, int code) override {}
    void onKickOut(RookSDK::OvKickOutReason reason) override {}
    void onKeepAliveTimeOut() override {}
    void onCallStateChanged(const RookSDK::OvCallStateInfo &info) override {}
    void onCallInvited(bool invited, const RookSDK::OvCallInfo &info) override {}
    void onMeetingInvited(const char *callNumber, const char *displayName) override {}
    void onMeetingLocked(const char *meetingId, bool locked) override {}
    void onLiveStatusNotification(int callIndex, bool isStart, const char *uri, const char *callUri) override
    {}
    void onVideoFrameReady(const char *dataSourceId, const RookSDK::OvVideoFrame &frame) override {}
    void onMicEnergyChanged(int energy) override {}
    void onAudioVolumeChanged(RookSDK::OvAudioDataType type, bool changedBySelf) override {}
    void onAudioSpeakerMuteChanged(bool muted) override {}
    void onHowlingDetected(bool detected) override {}
    void onVideoStatusChanged(RookSDK::OvVideoStatus status) override {}
    void onDeviceChanged(const RookSDK::OvMediaDevType &type) override {}
    void onMediaDeviceError(const RookSDK::OvMediaDevErrorParam &param) override {}
    void onContentStateChanged(RookSDK::OvContentState state) override {}
    void onAppWindowCaptureStateChanged(bool isClosed, bool isOccluded, bool isPaused) override {}
    void onAppWindowCapture_noExternalScreenStateChanged(bool isClosed, bool isOccluded,
                                                         bool isPaused) override
    {}
    void onMicStatusChanged(bool muted) override {}
    void onNetworkIndicatorLevelChanged(int level) override {}
    void onRosterChanged(const RookSDK::OvRosterInfo &info) override {}
    void onVideoStreamChanged(const RookSDK::OvArray<RookSDK::OvVideoStreamInfo> &streams) override {}
    void onConfInfoChanged(const RookSDK::OvConfInfo &info) override {}
    void onRecordResult(const RookSDK::OvCloudRecordState &state, int error, const char *recordInfo,
                        const char *reason) override
    {}
    void onConfMgmtChanged(const RookSDK::OvConfMgmtInfo &info) override {}
    void onDynUpsDidFinishDownloadModule(RookSDK::OvDynUpsModuleType type,
                                         const RookSDK::OvDynUpsInfo &info) override
    {}
    void onResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem) override {}
    void onGetIMPermissionsResult(bool enabled) override {}
    void onGetCloudConfig(const RookSDK::OvCloudConfigResult &result) override {}
    struct Arrival
    {
        QString name;
        int value;
        std::thread::id thread;
    };
    // Filled without a lock by whichever thread plays the callbacks, so it may be read only once
    // the playing has finished.
    QVector<Arrival> arrivals;

private:
    void remember(const QString &name, int value)
    {
        // The thread id is taken inside the callback, which makes it the id of the playing thread
        // and not of the one that later reads the list.
        arrivals.append(Arrival{name, value, std::this_thread::get_id()});
    }
};

} // namespace

class TestFakeRookSdk : public QObject
{
    Q_OBJECT

private slots:
    void callbacksArePlayedInOrderOnTheCallingThread();
    void callbacksArePlayedOnAWorkerThread();
    void nothingIsPlayedBeforeInit();
    void requestsFromSeveralThreadsAreAllRecorded();
};

void TestFakeRookSdk::callbacksArePlayedInOrderOnTheCallingThread()
{
    FakeRookSdk engine;
    RecordingCallbacks callbacks;
    engine.init(&callbacks, RookSDK::OvStartupConfig());
    // Each step carries a different number, so the checks below can tell the arrivals apart and
    // prove their order.
    engine.play({[](RookSDK::IRookSDKCallbacks &c) { c.onError(4); },
                 [](RookSDK::IRookSDKCallbacks &c) { c.onUserNameChanged(7, "Ann"); },
                 [](RookSDK::IRookSDKCallbacks &c) { c.onCallError(1008); }});
    // QCOMPARE leaves the test function on failure, so the indexes below are not reached with a
    // shorter list.
    QCOMPARE(callbacks.arrivals.size(), 3);
    QCOMPARE(callbacks.arrivals[0].name, QStringLiteral("onError"));
    QCOMPARE(callbacks.arrivals[1].value, 7);
    QCOMPARE(callbacks.arrivals[2].value, 1008);
    QVERIFY(callbacks.arrivals[2].thread == std::this_thread::get_id());
}

void TestFakeRookSdk::callbacksArePlayedOnAWorkerThread()
{
    FakeRookSdk engine;
    RecordingCallbacks callbacks;
    engine.init(&callbacks, RookSDK::OvStartupConfig());
    // The list is read straight after this call, so the test relies on it returning after the last
    // callback has run.
    engine.playOnWorkerThread({[](RookSDK::IRookSDKCallbacks &c) { c.onError(1); },
                               [](RookSDK::IRookSDKCallbacks &c) { c.onCallError(2); }});
    QCOMPARE(callbacks.arrivals.size(), 2);
    QVERIFY(callbacks.arrivals[0].thread != std::this_thread::get_id());
    // Together with the line above, this demands one worker thread for the whole list: not the
    // test's own thread, and not a new thread for each callback.
    QVERIFY(callbacks.arrivals[0].thread == callbacks.arrivals[1].thread);
}

void TestFakeRookSdk::nothingIsPlayedBeforeInit()
{
    FakeRookSdk engine;
    bool ran = false;
    // init() was not called, so there is no receiver to pass to the step. The step must be skipped
    // altogether, which ran shows by staying false.
    engine.play({[&ran](RookSDK::IRookSDKCallbacks &) { ran = true; }});
    QVERIFY(!ran);
    QVERIFY(!engine.callbacks());
}

void TestFakeRookSdk::requestsFromSeveralThreadsAreAllRecorded()
{
    FakeRookSdk engine;
    std::vector<std::thread> threads;
    // Four threads with 250 calls each make 1000 records. A record lost in a race between them
    // would lower the counts checked below.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&engine] {
            for (int i = 0; i < 250; ++i)
                engine.log("line");
        });
    // The counts are final only after every thread has ended. The threads also use engine by
    // reference, and destroying a std::thread that was not joined would terminate the program.
    for (std::thread &thread : threads)
        thread.join();
    // One log() call is recorded twice, as a named call and as a log line, and both records have
    // to be complete.
    QCOMPARE(engine.callsNamed(QStringLiteral("log")).size(), 1000);
    QCOMPARE(engine.logLines().size(), 1000);
}

TAMARO_TEST_APPLESS_MAIN(TestFakeRookSdk)
#include "tst_fakerooksdk.moc"
