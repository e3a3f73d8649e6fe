// How engine callbacks as a whole reach the GUI thread: every signal's arguments travel, callbacks after
// shutdown and oversized lists, what the callbacks log, and the order of packed lists among other signals.
// The callbacks one by one are the tables of the tst_rooksdk*callbacks tests.

#include "callbacktable.h"
#include "testenvironment.h"

using namespace RookSDK;

// The fixture supplies the adaptor, the fake engine and the signal recorder. The usual order in a
// case is to play steps on a worker thread, call deliver() so that queued signals arrive, and then
// read the recorded names and arguments. QObject has to stay the first base, as moc requires.
class TestRookSdkCallbacks : public QObject, private CallbackFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    // Runs before each row, so the recorded deliveries and log lines belong to that row alone.
    void init() { startRecording(); }
    void cleanup() { stopRecording(); }

    void everySignalArgumentIsARegisteredMetatype();
    void callbacksAfterShutdownAreConvertedWithoutLogging();
    void oversizedListsAreCutWithALogLine_data();
    void oversizedListsAreCutWithALogLine();
    void callbacksLogWhatTheyReport();
    void packedListsKeepTheirPlaceAmongTheOtherSignals();
    void listsFromTheAdaptorsOwnThreadAreEmittedAtOnce();
};

// Qt copies the arguments of a queued signal by metatype and drops the delivery with a warning if
// a type is not registered. Walking through the meta-object finds such a type without firing each
// signal.
void TestRookSdkCallbacks::everySignalArgumentIsARegisteredMetatype()
{
    const QMetaObject &meta = RookSdkAdaptor::staticMetaObject;
    int signalCount = 0;
    // Starting at methodOffset() leaves out the methods inherited from QObject.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // A signal with default arguments appears once more for each shorter form, marked as
        // cloned. Those forms are not counted, but their types are still checked.
        if (!(method.attributes() & QMetaMethod::Cloned))
            ++signalCount;
        const QList<QByteArray> types = method.parameterTypes();
        for (int p = 0; p < types.size(); ++p) {
            // The device list of the device-changed request is the engine's own array, by reference.
            if (method.name() == "sigDeviceChangedForMeeting" && p == 2)
                continue;
            QVERIFY2(QMetaType::type(types.at(p).constData()) != QMetaType::UnknownType,
                     (method.methodSignature() + " " + types.at(p)).constData());
        }
    }
    // Adding or removing a signal changes this number, which has to be updated along with it.
    QCOMPARE(signalCount, 143);
}

// After shutdown a callback is still converted and its signal still delivered, but nothing is
// logged.
void TestRookSdkCallbacks::callbacksAfterShutdownAreConvertedWithoutLogging()
{
    m_adaptor->shutdown();
    // Removes the lines that the shutdown itself writes, so that the final check sees only those
    // of the callbacks.
    m_engine->clearCalls();
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        OvRosterInfo info;
        info.entries = OvArray<OvRosterEntry>(1);
        info.entries[0].displayName = "Ivo";
        c.onRosterChanged(info);
        // The null meeting id has to be survived. This callback adds no signal, which is why three
        // callbacks give two names below.
        c.onMeetingLocked(nullptr, true);
        c.onError(3);
    }});
    deliver();

    QCOMPARE(m_signals->names(), QList<QByteArray>({"sigRosterChanged", "initResult"}));
    QCOMPARE(RookSdkConvert::fromUtf8(arg<OvRosterInfo>(m_signals->deliveries, 0, 0).entries[0].displayName),
             QStringLiteral("Ivo"));
    // While the engine is open, onMeetingLocked and onError each write a line, so the empty list
    // shows that logging has stopped.
    QCOMPARE(m_engine->logLines(), QStringList());
}

void TestRookSdkCallbacks::oversizedListsAreCutWithALogLine_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QString>("logLine");
    // One more than the limit, the smallest size that gets cut. As a constexpr local it can be
    // used in the lambdas without a capture.
    constexpr int tooMany = RookSdkConvert::kMaxCallbackListItems + 1;
    // The numbers are written out, so a change of kMaxCallbackListItems has to be repeated here.
    // Only the name of the callback varies between rows.
    const QString cut = QStringLiteral("RookSdkAdaptor::%1 takes the first 100000 of 100001 items");
    QTest::newRow("streams") << Step([](IRookSDKCallbacks &c) {
        c.onVideoStreamChanged(OvArray<OvVideoStreamInfo>(tooMany));
    }) << QByteArray("sigStreamChanged")
                             << cut.arg("onVideoStreamChanged");
    QTest::newRow("roster") << Step([](IRookSDKCallbacks &c) {
        OvRosterInfo info;
        info.entries = OvArray<OvRosterEntry>(tooMany);
        c.onRosterChanged(info);
    }) << QByteArray("sigRosterChanged")
                            << cut.arg("onRosterChanged");
    // A roster holds two lists, and the limit applies to each of them; this row overfills the
    // texts and leaves the entries empty.
    QTest::newRow("roster texts") << Step([](IRookSDKCallbacks &c) {
        OvRosterInfo info;
        info.texts = OvArray<OvString>(tooMany);
        c.onRosterChanged(info);
    }) << QByteArray("sigRosterChanged")
                                  << cut.arg("onRosterChanged");
    QTest::newRow("speakers") << Step([](IRookSDKCallbacks &c) {
        OvArray<OvSpeakersInfoPut> speakers(tooMany);
        c.onSpeakersChanged(speakers);
    }) << QByteArray("sigSpeakerChanged")
                              << cut.arg("onSpeakersChanged");
    QTest::newRow("call history") << Step([](IRookSDKCallbacks &c) {
        OvCallHistoryResult result;
        result.entries = OvArray<OvCallHistoryEntry>(tooMany);
        c.onGetCallHistoryResult(result);
    }) << QByteArray("sigCallHistory")
                                  << cut.arg("onGetCallHistoryResult");
}

// A list that is too long is shortened and still delivered in one signal, with a log line naming
// the callback.
void TestRookSdkCallbacks::oversizedListsAreCutWithALogLine()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, signal);
    QFETCH(QString, logLine);
    m_engine->playOnWorkerThread({step});
    deliver();
    QCOMPARE(m_signals->names(), QList<QByteArray>({signal}));
    // Looks for the line among others, because a callback may log more than the cut, as
    // onRosterChanged does with its totals.
    QVERIFY2(m_engine->logLines().contains(logLine), qPrintable(m_engine->logLines().join('\n')));
    if (signal == "sigRosterChanged") {
        const OvRosterInfo roster = arg<OvRosterInfo>(m_signals->deliveries, 0, 0);
        // Each roster row fills one list and leaves the other empty, so the larger size is that of
        // the shortened one: 100001 items went in and 100000 must come out.
        QCOMPARE(std::max(roster.entries.size(), roster.texts.size()), RookSdkConvert::kMaxCallbackListItems);
    }
}

// Seventeen callbacks give seventeen lines, compared as a whole list, so wording, order and number
// all count. deliver() is not called, so the lines have to come from the callbacks themselves and
// not from the delivered signals.
void TestRookSdkCallbacks::callbacksLogWhatTheyReport()
{
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        c.onError(9);
        c.onMeetingLocked("m-2", true);
        // The code 3 does not appear in the expected line, unlike the 4 of the next callback.
        c.onChangePasswordResult(base(3));
        c.onAuthCompositeResult(base(4));
        // Enum values are logged as numbers: this mode shows up as 7, and the STOP event further
        // down as type 4.
        c.onConfCallModeChanged(1, OvCallMode_WaitingRoom, "lobby");
        OvRosterInfo roster;
        roster.totalNum = 12;
        roster.rosterType = 1;
        c.onRosterChanged(roster);
        OvConfInfo conf;
        conf.totalPeopleNum = 5;
        conf.chairman = "5005@SOFT";
        c.onConfInfoChanged(conf);
        OvConfMgmtInfo mgmt;
        mgmt.chairmanUri = "5005@SOFT";
        c.onConfMgmtChanged(mgmt);
        c.onHowlingDetected(true);
        // Flags are logged as 1 and 0; setting just the first of the three shows that each ends up
        // under its own label.
        c.onAppWindowCaptureStateChanged(true, false, false);
        OvMediaFileEventArg eventArg;
        eventArg.error = 6;
        c.onShareMediaFileStatusChanged(OvMediaFileEventType_STOP, eventArg);
        c.onMediaFileStart(true, true);
        c.onLocalRecordStatusChanged(false, "biz");
        c.onLocalRecordResult(true, OvLocalRecordErrorType(0), "/r.mp4", "biz");
        OvNearExpiredVodNoticeInfo notice;
        notice.name = "Rec";
        notice.count = 1;
        notice.cleanDays = 3;
        c.onNearExpiredVodNoticeInfo(notice);
        c.onScheduleMeetingChanged(OvScheduleEvent(1), false);
        c.onKickOut(OvKickOutReason(4006));
    }});
    QCOMPARE(
        m_engine->logLines(),
        QStringList({
            QStringLiteral("onSDKError : 9"),
            QStringLiteral("meeting id:m-2, locked status:1"),
            QStringLiteral("changepassword error"),
            QStringLiteral("onAuthCompositeResult code = 4"),
            QStringLiteral("[Qt][needChangeCallMode] => callIndex=1, callMode=7, reason=lobby"),
            QStringLiteral("onRosterChanged, totalNum : 12, rosterType : 1"),
            QStringLiteral("onConfInfoChanged, pcount : 5, chairman : 5005@SOFT"),
            QStringLiteral("onConfMgmtChanged, chairman : 5005@SOFT"),
            QStringLiteral("RookSdkAdaptor::onHowlingDetected (ManualMedia) detected: 1"),
            QStringLiteral("RookSdkAdaptor::onAppWindowCaptureStateChanged isClosed = 1, isOccluded = 0, "
                           "isPaused = 0"),
            QStringLiteral(
                "RookSdkAdaptor::onShareMediaFileStatusChanged, share media file - type:4, error；6"),
            QStringLiteral("RookSdkAdaptor::onMediaFileStart, share media file - has audio:1, has video；1"),
            QStringLiteral("RookSdkAdaptor::onLocalRecordStatusChanged isInRecord=0, bizId=biz"),
            QStringLiteral(
                "RookSdkAdaptor::onLocalRecordResult isSuccess=1, code=0, filePath=/r.mp4, bizId=biz"),
            QStringLiteral("RookSdkAdaptor::onNearExpiredVodNoticeInfo popupNotice=0, count=1, name=Rec, "
                           "cleanDays=3"),
            QStringLiteral("ScheduleMeetingChanged"),
            QStringLiteral("onKickOut : 4006"),
        }));
}

// The roster and stream lists are sent in packed form. This mixes them with ordinary signals to
// show that they neither overtake these nor fall behind.
void TestRookSdkCallbacks::packedListsKeepTheirPlaceAmongTheOtherSignals()
{
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        c.onConfInfoChanged(OvConfInfo());
        c.onRosterChanged(OvRosterInfo());
        c.onMicEnergyChanged(1);
        c.onVideoStreamChanged(OvArray<OvVideoStreamInfo>(1));
        c.onConfMgmtChanged(OvConfMgmtInfo());
    }});
    deliver();
    // Five callbacks give six signals, because onConfInfoChanged emits two: the member change and
    // then the summary.
    QCOMPARE(m_signals->names(),
             QList<QByteArray>({"sigConfMemberChanged", "sigConfSummaryChanged", "sigRosterChanged",
                                "sigMicEnergyReported", "sigStreamChanged", "sigConfMgmtChanged"}));
}

// On the adaptor's own thread there is no queue to pass through. The spies are read without
// deliver(), so both signals have to be emitted before the callbacks return.
void TestRookSdkCallbacks::listsFromTheAdaptorsOwnThreadAreEmittedAtOnce()
{
    QSignalSpy rosters(m_adaptor.get(), &RookSdkAdaptor::sigRosterChanged);
    QSignalSpy streams(m_adaptor.get(), &RookSdkAdaptor::sigStreamChanged);
    // play() runs the step on the calling thread, in contrast to playOnWorkerThread().
    m_engine->play({[](IRookSDKCallbacks &c) {
        c.onRosterChanged(OvRosterInfo());
        c.onVideoStreamChanged(OvArray<OvVideoStreamInfo>(2));
    }});
    QCOMPARE(rosters.size(), 1);
    QCOMPARE(streams.size(), 1);
    // The spy keeps arguments as QVariant, so the list is taken out by its exact type; both items
    // must still be in it.
    QCOMPARE(qvariant_cast<std::vector<OvVideoStreamInfo>>(streams[0][0]).size(), std::size_t(2));
}

TAMARO_TEST_MAIN(TestRookSdkCallbacks)
#include "tst_rooksdkcallbacks.moc"
