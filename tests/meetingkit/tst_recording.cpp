/*
 * Checks local and cloud recording from the engine requests up to the selection menu and the leave
 * prompt. RecordingKit joins an engine, a bus recorder, a manager and a presenter that share one
 * record model. Input arrives as engine callbacks through kit.play(), as a published cloud
 * response through respond(), or as clicks on the view and its menu. Results are read from the
 * engine's call list, the model's state and numbered flags, and the recorder's lines. Bus events
 * can be posted, so deliver() has to run before those lines are read.
 */
#include "meetingkitfixture.h"

#include <edition.h>
#include <ovvideocell.h>
#include <quickapplication.h>
#include <recordingselectionmenu.h>
#include <recordingselectionmenuitem.h>
#include <recordmanager.h>
#include <recordmodel.h>
#include <recordpresenter.h>
#include <recordview.h>
#include <rooksdkmetatypes.h>

#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

namespace {

// What the recording classes publish on the named bus, as "<event>:<first argument>[:<second>]".
class RecordingBusRecorder : public QObject
{
    Q_OBJECT
public:
    // Each name subscribed here has a slot below called "on_" plus that name. To record another
    // event, add both the subscription and a slot whose arguments match what is published.
    RecordingBusRecorder()
    {
        for (const char *name :
             {"sigSetMeetingwindowRecordAction", "sigSetupRecordingSelectionMenuStates",
              "sigShowCloseCloudRecordDialog", "sigShowRecordModelDialog", "sigHandleCloudRecordIdleState",
              "sigRecordingSelectionMenuIsShowed", "sigSetupSharetoolbarRecordingSelectionMenuStates"})
            QuickApplication::subscibeEvent(this, QByteArray(name), -1);
    }
    // The bus is reached through static calls and outlives a single test, so the recorder
    // withdraws before it is destroyed.
    ~RecordingBusRecorder() override { QuickApplication::UnsubscribeEvent(this); }
    // The bus is offered the event first. What it does not take goes on to QObject, which handles
    // ordinary ones such as timers and queued calls.
    bool event(QEvent *event) override
    {
        return QuickApplication::dispatchEvent(this, event) || QObject::event(event);
    }

    // The added colon ends the name, so "menu" finds "menu:4" but not "menuShown:true". The prefix
    // goes into the pattern unescaped and must hold no special characters.
    QStringList named(const QString &prefix) const
    {
        return lines.filter(QRegularExpression("^" + prefix + ":"));
    }

    // Lines in order of arrival, setup traffic included until configure() or the test clears them.
    QStringList lines;

public slots:
    void on_sigSetMeetingwindowRecordAction(QString action, bool flag)
    {
        // The two-argument form of arg() fills both places at once, so a percent sign inside the
        // action text is not taken for a place marker.
        lines.append(QStringLiteral("action:%1:%2").arg(action, text(flag)));
    }
    void on_sigSetupRecordingSelectionMenuStates(RecordingSelectionMenu::RecordingState state)
    {
        // The raw number is kept, so rows can compare single state bits such as "menu:32".
        lines.append(QStringLiteral("menu:%1").arg(int(state)));
    }
    void on_sigShowCloseCloudRecordDialog(bool show)
    {
        lines.append(QStringLiteral("closeDialog:%1").arg(text(show)));
    }
    void on_sigShowRecordModelDialog(QString info)
    {
        lines.append(QStringLiteral("modelDialog:%1").arg(info));
    }
    void on_sigHandleCloudRecordIdleState(int err, QString reason)
    {
        lines.append(QStringLiteral("idle:%1:%2").arg(err).arg(reason));
    }
    void on_sigRecordingSelectionMenuIsShowed(bool shown)
    {
        lines.append(QStringLiteral("menuShown:%1").arg(text(shown)));
    }
    void on_sigSetupSharetoolbarRecordingSelectionMenuStates(RecordingSelectionMenu::RecordingType type,
                                                             bool start)
    {
        lines.append(QStringLiteral("shareMenu:%1:%2").arg(int(type)).arg(text(start)));
    }

private:
    static QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
};

// Handles posted events without entering an event loop, so platform input stays out of the result.
void deliver()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

// Member order matters. The manager needs the adaptor from kit, and the presenter needs both, so
// they are built in that order and destroyed in reverse. The recorder comes before the manager and
// the presenter, so it also hears what they publish while starting up.
struct RecordingKit
{
    RecordingKit()
        : manager(kit.adaptor.get())
        , presenter(std::make_shared<RecordPresenter>(kit.adaptor.get(), &manager))
    {
        // Pending start-up events run before the call list is cleared; otherwise requests they
        // cause would later count as the test's own.
        deliver();
        kit.engine->clearCalls();
    }

    // Plays a client config result and then forgets its effects. deliver() must come before both
    // clears, or button updates posted by the new config would turn up among the lines the test
    // compares.
    void configure(bool showRecording, bool localRecording, bool cloudPermission = true)
    {
        kit.play({[=](RookSDK::IRookSDKCallbacks &callbacks) {
            RookSDK::OvClientConfigResult result;
            result.uiCustomization.showRecording = showRecording;
            result.uiCustomization.enableLocalRecording = localRecording;
            result.uiCustomization.cloudRecordPermission = cloudPermission;
            callbacks.onClientConfigResult(result);
        }});
        deliver();
        bus.lines.clear();
        kit.engine->clearCalls();
    }

    // Publishes the response on the bus directly, without an engine callback. The state is cast
    // unchecked, which lets a row pass an unknown one such as 9. The reason is fixed, hence
    // "idle:0:why" in the expected events.
    void respond(int state, const QString &info = QString())
    {
        QuickApplication::publishEvent(QByteArrayLiteral("sigRecvCloudRecordResponse"), 0,
                                       RookSDK::OvCloudRecordState(state), 0, QStringLiteral("why"), info);
        deliver();
    }

    MeetingKitEngine kit;
    RecordingBusRecorder bus;
    RecordManager manager;
    std::shared_ptr<RecordPresenter> presenter;
};

// Answers with whatever the test has stored, copied at each call, so a change to context is seen
// the next time the view asks. The view takes a raw pointer, so each test declares its handler
// before the view.
class FixedHandler : public RecordViewHandler
{
public:
    RecordingContext recordingContext() override { return context; }
    RecordingContext context;
};

// Gives the same proportion for whichever cell is asked about, by default half the canvas in each
// direction, so one field is enough to feed in bad geometry.
class FixedLayout : public IOvMeetingRecordLayout
{
public:
    QRectF getVideoCellRectProportion(const QString &, bool) const override { return proportion; }
    VideoCell *recordFullScreenVideoCell() const override { return nullptr; }
    QVector<VideoCell *> videoCells() const override { return cells; }
    QRectF proportion{0, 0, 0.5, 0.5};
    QVector<VideoCell *> cells;
};

} // namespace

class TestRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MeetingKitEngine::prepareProcess();
        // The recorder's slots take these two enums. Argument types are looked up by the name
        // written in the slot signature, so they are registered in exactly that spelling.
        qRegisterMetaType<RecordingSelectionMenu::RecordingState>("RecordingSelectionMenu::RecordingState");
        qRegisterMetaType<RecordingSelectionMenu::RecordingType>("RecordingSelectionMenu::RecordingType");
    }
    void init()
    {
        // The chosen folder sits in a cache shared through instance(). Without this a folder set
        // by one test would replace the default in the next.
        OvCache::instance()->remove(
            QStringLiteral("tamaro://qt.user.service/setting/localRecordingFilePath"));
    }

    void folderDefaultsToTheDataRoot();
    void chosenFolderReachesTheEngineInGbk();
    void folderGbkCannotSpellIsRefused();
    void defaultFolderIsCreatedOnlyWhenMissing();
    void localRecordRunsUntilTheEngineSaysOtherwise();
    void firstStartTellsTheEngineTheFolder_data();
    void firstStartTellsTheEngineTheFolder();
    void endedCallStopsALocalRecording();
    void streamIndexComesFromTheDataSource_data();
    void streamIndexComesFromTheDataSource();
    void cellWithoutCallUriGivesADefaultElement();
    void invalidGeometryIsLoggedAndKeptInTheCanvas();
    void cloudResponsesMoveTheFlags_data();
    void cloudResponsesMoveTheFlags();
    void shareToolbarPresenterIgnoresResponses();
    void stopSetsIdleAtOnce();
    void toggleFollowsTheState_data();
    void toggleFollowsTheState();
    void buttonStateTable_data();
    void buttonStateTable();
    void localTitleUsesTheTranslatedPattern();
    void layoutIsSentOnlyWhileRecording();
    void menuStateKeepsOneBitPerGroup();
    void menuClicksChangeStateAndReport();
    void recordButtonWithoutLocalRecordingToggles();
    void recordButtonTwiceShowsThenHides();
    void shareToolbarMenuHandsItsChoiceOn();
    void leavingWhileRecording_data();
    void leavingWhileRecording();
    void leavePromptChoices_data();
    void leavePromptChoices();
    void audioOnlyNeedsTheStringOne_data();
    void audioOnlyNeedsTheStringOne();
};

void TestRecording::folderDefaultsToTheDataRoot()
{
    RecordingKit r;
    QCOMPARE(r.manager.getRecordingsFilePath(), localRecordDir());
    // set() takes the value first and the key second. The cached folder wins over the default and
    // is returned as stored, with no check that it exists.
    OvCache::instance()->set(QStringLiteral("/nowhere/records"),
                             QStringLiteral("tamaro://qt.user.service/setting/localRecordingFilePath"));
    QCOMPARE(r.manager.getRecordingsFilePath(), QStringLiteral("/nowhere/records"));
}

void TestRecording::chosenFolderReachesTheEngineInGbk()
{
    RecordingKit r;
    QTemporaryDir parent;
    const QString folder = QDir(parent.path()).filePath(QStringLiteral("会议录制"));
    QVERIFY(r.manager.setRecordingsFilePath(folder));
    // value(0) yields an empty default when there is no such entry, so a missing engine call ends
    // in a failed comparison and not in an out-of-range access.
    const QVariantMap path = r.kit.engine->callsNamed("setRecordingsFilePath").value(0).args.value(0).toMap();
    // The engine gets the path as GBK bytes, while the manager goes on answering with the original
    // text.
    QCOMPARE(path.value("saveDir").toByteArray(), QTextCodec::codecForName("GBK")->fromUnicode(folder));
    QCOMPARE(path.value("secondPath").toByteArray(), QByteArray());
    QCOMPARE(r.manager.getRecordingsFilePath(), folder);
    QVERIFY(!QDir(folder).exists()); // a chosen folder is never made here
}

void TestRecording::folderGbkCannotSpellIsRefused()
{
    RecordingKit r;
    // U+1F600 has no GBK code. The folder is turned down before the engine is called and before
    // the stored setting changes, so the default still applies.
    QVERIFY(!r.manager.setRecordingsFilePath(QStringLiteral("/tmp/rec-\U0001F600")));
    QVERIFY(r.kit.engine->callsNamed("setRecordingsFilePath").isEmpty());
    QCOMPARE(r.manager.getRecordingsFilePath(), localRecordDir());
}

void TestRecording::defaultFolderIsCreatedOnlyWhenMissing()
{
    RecordingKit r;
    QDir(localRecordDir()).removeRecursively();
    QVERIFY(r.manager.setRecordingsFilePath(localRecordDir()));
    // The data root's folders are made on first use; the default folder exists either way.
    QVERIFY(QDir(localRecordDir()).exists());
}

void TestRecording::localRecordRunsUntilTheEngineSaysOtherwise()
{
    RecordingKit r;
    r.manager.startLocalRecord(QStringLiteral("abc"), RookSDK::OvLocalRecordType(1),
                               RookSDK::OvLocalRecordMode(2), RookSDK::OvVideoResolution(3), false,
                               RookSDK::OvLocalRecordBusinessInfo());
    // The flag goes up as soon as the start is requested; no engine answer has been played yet.
    QVERIFY(r.manager.isLocalRecordRunning());
    r.kit.play({[](RookSDK::IRookSDKCallbacks &c) { c.onLocalRecordStatusChanged(false, "biz-1"); }});
    QVERIFY(!r.manager.isLocalRecordRunning());
    r.manager.stopLocalRecord();
    // The id "biz-1" came with the status callback. It is kept although that callback reported the
    // recording as ended, and the stop request is still sent with it.
    QCOMPARE(r.kit.engine->callsNamed("stopLocalRecord").value(0).args.value(0).toByteArray(),
             QByteArray("biz-1"));
}

// With false, the first start has to send the folder itself. With true, the earlier call already
// did, and the start must not repeat it. Both rows therefore expect exactly one folder call.
void TestRecording::firstStartTellsTheEngineTheFolder_data()
{
    QTest::addColumn<bool>("folderGivenBefore");
    QTest::newRow("joined from a launch link") << false;
    QTest::newRow("home window gave it") << true;
}

// The engine must know where to save before the first start, whichever window came first.
void TestRecording::firstStartTellsTheEngineTheFolder()
{
    QFETCH(bool, folderGivenBefore);
    RecordingKit r;
    if (folderGivenBefore)
        QVERIFY(r.manager.setRecordingsFilePath(r.manager.getRecordingsFilePath()));
    // Starting twice catches a folder that is sent with each start and not just once.
    for (int i = 0; i < 2; ++i)
        r.manager.startLocalRecord(QStringLiteral("abc"), RookSDK::OvLocalRecordType(1),
                                   RookSDK::OvLocalRecordMode(2), RookSDK::OvVideoResolution(3), false,
                                   RookSDK::OvLocalRecordBusinessInfo());
    QCOMPARE(r.kit.engine->callsNamed("setRecordingsFilePath").size(), 1);
    const QStringList names = r.kit.engine->callNames();
    // indexOf() finds the first occurrence, so the first start is compared. The size check above
    // rules out -1 for the folder call, which would otherwise pass as "earlier".
    QVERIFY(names.indexOf(QStringLiteral("setRecordingsFilePath")) <
            names.indexOf(QStringLiteral("startLocalRecord")));
}

void TestRecording::endedCallStopsALocalRecording()
{
    RecordingKit r;
    // The engine's report alone makes the recording count as running; startLocalRecord() was not
    // called here.
    r.kit.play({[](RookSDK::IRookSDKCallbacks &c) { c.onLocalRecordStatusChanged(true, "biz-2"); }});
    QVERIFY(r.manager.isLocalRecordRunning());
    r.kit.play({[](RookSDK::IRookSDKCallbacks &c) {
        RookSDK::OvCallStateInfo info;
        // Call state 1 makes the manager drop its running flag and also ask the engine to stop,
        // once.
        info.callState = 1;
        c.onCallStateChanged(info);
    }});
    QVERIFY(!r.manager.isLocalRecordRunning());
    QCOMPARE(r.kit.engine->callsNamed("stopLocalRecord").size(), 1);
}

// An index is taken only from an id of exactly two parts whose second is a number: "abc_7" gives
// 7. One part, three parts or a second part like "x" give 0, so a result of 0 does not prove that
// the id named an index.
void TestRecording::streamIndexComesFromTheDataSource_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("index");
    QTest::newRow("two parts") << "abc_7" << 7;
    QTest::newRow("one part") << "abc" << 0;
    QTest::newRow("three parts") << "a_b_c" << 0;
    QTest::newRow("not a number") << "abc_x" << 0;
}

void TestRecording::streamIndexComesFromTheDataSource()
{
    QFETCH(QString, id);
    QFETCH(int, index);
    QCOMPARE(RecordManager::streamIndexOf(id), index);
}

void TestRecording::cellWithoutCallUriGivesADefaultElement()
{
    RecordingKit r;
    RookSDK::OvVideoStreamInfo stream;
    // A name is set to show that it is not copied: without a call URI the whole element stays at
    // its defaults instead of being partly filled, and one line is logged.
    stream.displayName = "Alice";
    const RookSDK::OvLocalRecordLayoutElement element =
        r.manager.getRecordLayoutElementWithVideoCell(stream, true);
    QVERIFY(element.displayName.empty());
    QVERIFY(element.isAudioMute);
    QVERIFY(!element.sourceInfo.bLocalVideoSource);
    QCOMPARE(MeetingKitEngine::logLines().filter("callUri is empty").size(), 1);
}

void TestRecording::invalidGeometryIsLoggedAndKeptInTheCanvas()
{
    RecordingKit r;
    FixedLayout layout;
    // 0.6 + 0.5 = 1.1 runs past the right edge of the canvas. The element is logged as invalid yet
    // still returned: left stays at 0.6 and the width shrinks to fit the 0.4 that remains.
    layout.proportion = QRectF(0.6, 0, 0.5, 1);
    r.manager.setMeetingRecordLayout(&layout);
    RookSDK::OvVideoStreamInfo stream;
    stream.callUri = "200@ne";
    stream.dataSourceId = "abc_3";
    stream.videoState = 5;
    const RookSDK::OvLocalRecordLayoutElement element =
        r.manager.getRecordLayoutElementWithVideoCell(stream, false);
    QCOMPARE(MeetingKitEngine::logLines().filter("invalid element").size(), 1);
    // "abc_3" has two parts, so the channel follows the same rule as streamIndexOf().
    QCOMPARE(element.sourceInfo.channelId, 3);
    QVERIFY(element.isVideoReceived);
    QCOMPARE(element.left, 0.6f);
    QVERIFY(element.left + element.width <= 1.0f);
}

// The four digits are flags 1, 2, 4 and 5 in that order: "1001" after state 1 means 1 and 5 are
// set while 2 and 4 were cleared. As all four start out set, a row shows what a response clears,
// but cannot tell a flag it sets from one it leaves alone. An unknown state still clears 1, 2 and
// 4.
void TestRecording::cloudResponsesMoveTheFlags_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("flags"); // flags 1, 2, 4 and 5 after the response, started from all set
    QTest::addColumn<QStringList>("events");
    QTest::newRow("idle") << 0 << "0000" << QStringList{"closeDialog:false", "idle:0:why"};
    QTest::newRow("mine") << 1 << "1001" << QStringList{"modelDialog:{}"};
    QTest::newRow("others") << 2 << "0101" << QStringList();
    QTest::newRow("stopped") << 3 << "0011" << QStringList();
    QTest::newRow("held by others") << 4 << "0111" << QStringList();
    QTest::newRow("not permitted") << 5 << "0011" << QStringList();
    QTest::newRow("unknown") << 9 << "0001" << QStringList();
}

void TestRecording::cloudResponsesMoveTheFlags()
{
    QFETCH(int, state);
    QFETCH(QString, flags);
    QFETCH(QStringList, events);
    RecordingKit r;
    RecordModel *model = r.manager.recordModel();
    for (int index : {1, 2, 4, 5})
        model->setFlag(index, true);
    r.respond(state, QStringLiteral("{}"));
    QString actual;
    for (int index : {1, 2, 4, 5})
        actual += model->flag(index) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(actual, flags);
    // The state is stored as received, even the unknown 9.
    QCOMPARE(int(model->cloudRecordState()), state);
    QStringList seen;
    // Button and menu refresh lines are left out here, since buttonStateTable() compares those.
    // What remains are the events particular to the response.
    for (const QString &line : qAsConst(r.bus.lines)) {
        if (!line.startsWith(QLatin1String("action:")) && !line.startsWith(QLatin1String("menu:")))
            seen.append(line);
    }
    QCOMPARE(seen, events);
}

// Both presenters work on one manager and so on one model. While both ignore responses, state 1
// changes nothing; once the first listens again, state 2 is stored although the second still
// ignores it.
void TestRecording::shareToolbarPresenterIgnoresResponses()
{
    RecordingKit r;
    RecordPresenter share(r.kit.adaptor.get(), &r.manager);
    share.setIgnoreCloudRecordResponse(true);
    r.presenter->setIgnoreCloudRecordResponse(true);
    r.respond(1);
    QCOMPARE(int(r.manager.recordModel()->cloudRecordState()), 0);
    r.presenter->setIgnoreCloudRecordResponse(false);
    r.respond(2);
    QCOMPARE(int(r.manager.recordModel()->cloudRecordState()), 2);
}

// The stop does not wait for the engine: the state becomes 0 and flag 5 is cleared right after the
// request. This idle is provisional, because a later response still replaces it.
void TestRecording::stopSetsIdleAtOnce()
{
    RecordingKit r;
    r.respond(1);
    r.presenter->stopCloudRecord();
    QCOMPARE(int(r.manager.recordModel()->cloudRecordState()), 0);
    QVERIFY(!r.presenter->recordFlag(5));
    QCOMPARE(r.kit.engine->callNames().count("stopCloudRecord"), 1);
    r.respond(3); // the engine's later answer overwrites it
    QCOMPARE(int(r.manager.recordModel()->cloudRecordState()), 3);
}

// States 0 and 3 lead to a start, and 1, 2 and 4 to a stop, so a recording by others is also
// answered with a stop request. State 5 sends nothing, which the empty string stands for.
void TestRecording::toggleFollowsTheState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("request");
    QTest::newRow("idle starts") << 0 << "startCloudRecord";
    QTest::newRow("mine stops") << 1 << "stopCloudRecord";
    QTest::newRow("others stops") << 2 << "stopCloudRecord";
    QTest::newRow("stopped starts") << 3 << "startCloudRecord";
    QTest::newRow("held stops") << 4 << "stopCloudRecord";
    QTest::newRow("not permitted") << 5 << "";
}

void TestRecording::toggleFollowsTheState()
{
    QFETCH(int, state);
    QFETCH(QString, request);
    RecordingKit r;
    r.manager.recordModel()->setCloudRecordState(RookSDK::OvCloudRecordState(state));
    // Whatever the state change posted is handled and cleared first, so only the toggle's own
    // request is compared.
    deliver();
    r.kit.engine->clearCalls();
    r.presenter->toggleCloudRecord();
    const QStringList cloud = r.kit.engine->callNames().filter("CloudRecord");
    QCOMPARE(cloud, request.isEmpty() ? QStringList() : QStringList{request});
}

// The settings are decided in order. Without show the button is disabled, even for one's own
// recording. With cloud recording alone the button carries the state itself: others disable it,
// mine selects it. Once local recording is allowed too, a recording by others leaves the button
// normal, because the menu behind it still offers the local one.
void TestRecording::buttonStateTable_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("mine");
    QTest::addColumn<bool>("others");
    QTest::addColumn<QStringList>("published");
    QTest::newRow("hidden") << false << true << true << false
                            << QStringList{"action:resetRecordButtonStateToNormalDisabled:true"};
    QTest::newRow("cloud only, others") << true << false << false << true
                                        << QStringList{"action:resetRecordButtonStateToNormalDisabled:true"};
    QTest::newRow("cloud only, mine")
        << true << false << true << false << QStringList{"action:resetRecordButtonStateToSelected:true"};
    QTest::newRow("cloud only, idle")
        << true << false << false << false << QStringList{"action:resetRecordButtonStateToNormal:true"};
    // The menu bits are published one at a time, and within a group the last one stands: 4 then 1
    // ends as 1, and 4, 8, 2 ends as 2. The 32 belongs to the local group and does not disturb the
    // cloud bit.
    QTest::newRow("menu, mine") << true << true << true << false
                                << QStringList{"menu:4", "menu:1", "menu:32",
                                               "action:resetRecordButtonStateToSelected:true"};
    QTest::newRow("menu, others") << true << true << false << true
                                  << QStringList{"menu:4", "menu:8", "menu:2", "menu:32",
                                                 "action:resetRecordButtonStateToNormal:true"};
}

void TestRecording::buttonStateTable()
{
    QFETCH(bool, show);
    QFETCH(bool, local);
    QFETCH(bool, mine);
    QFETCH(bool, others);
    QFETCH(QStringList, published);
    RecordingKit r;
    r.configure(show, local);
    r.manager.recordModel()->setFlag(1, mine);
    r.manager.recordModel()->setFlag(2, others);
    r.presenter->refreshRecordButtonState();
    deliver();
    // The full list is compared, so an extra line or a changed order fails too.
    QCOMPARE(r.bus.lines, published);
}

void TestRecording::localTitleUsesTheTranslatedPattern()
{
    const QDateTime time(QDate(2024, 3, 3), QTime(14, 5));
    // Name, date, time and number are joined by underscores. Month, day and hour are padded to two
    // digits, so 3 March reads 03月03日.
    QCOMPARE(RecordPresenter::localRecordTitle(QStringLiteral("Lee"), time, QStringLiteral("9001")),
             QStringLiteral("Lee_03月03日_14:05_9001"));
}

void TestRecording::layoutIsSentOnlyWhileRecording()
{
    RecordingKit r;
    RecordingContext context;
    context.canvas = QRect(0, 0, 1280, 720);
    context.onHold = true;
    // Nothing is recording yet, so this update has to be dropped without a request.
    r.presenter->updateLocalRecordLayoutIfNeeded(context);
    QVERIFY(r.kit.engine->callsNamed("updateLocalRecordLayout").isEmpty());

    // Starting sends the layout as well as the start request. With the call on hold and no cells
    // supplied, that layout still holds one element.
    r.presenter->startLocalRecord(context);
    const QVariantMap layout =
        r.kit.engine->callsNamed("updateLocalRecordLayout").value(0).args.value(0).toMap();
    QCOMPARE(layout.value("canvasAspectWidth").toInt(), 1280);
    QCOMPARE(layout.value("elements").toList().size(), 1);
    const FakeCall start = r.kit.engine->callsNamed("startLocalRecord").value(0);
    // The id is 32 bytes long. Type 1, mode 2 and resolution 3 follow, in the parameter order of
    // the manager's startLocalRecord().
    QCOMPARE(start.args.value(0).toByteArray().size(), 32);
    QCOMPARE(start.args.value(1).toInt(), 1);
    QCOMPARE(start.args.value(2).toInt(), 2);
    QCOMPARE(start.args.value(3).toInt(), 3);
}

// The state holds two groups: the cloud bits under mask 15 and the local bits under mask 48. A new
// menu has 36 = 32 + 4, one bit from each. Setting 17 = 16 + 1 replaces both; merely adding the
// bits would have left 53.
void TestRecording::menuStateKeepsOneBitPerGroup()
{
    RecordingSelectionMenu menu(nullptr, 0);
    QCOMPARE(menu.state(), 36);
    menu.setState(RecordingSelectionMenu::CloudStartedByMe | RecordingSelectionMenu::LocalRunning);
    QCOMPARE(menu.state(), 17);
    QCOMPARE(menu.localItem()->title(), QStringLiteral("停止本地录制"));
    QCOMPARE(menu.cloudItem()->title(), QStringLiteral("停止云端录制"));
    menu.setState(36);
    QCOMPARE(menu.state(), 36);
    // A recording by others turns the cloud entry into a notice: its own title, another title
    // colour and no icon.
    menu.setState(RecordingSelectionMenu::CloudByOthers);
    QCOMPARE(menu.cloudItem()->title(), QStringLiteral("远端云录制中"));
    QCOMPARE(menu.cloudItem()->titleColor(), 1);
    QVERIFY(!menu.cloudItem()->isIconVisible());
    QVERIFY(menu.width() >= 108);
}

void TestRecording::menuClicksChangeStateAndReport()
{
    QWidget parent;
    RecordingSelectionMenu menu(&parent, 0);
    QStringList choices;
    // Choices are noted as "type:start", so "0:1" is a local start and "1:1" a cloud start.
    menu.setChoiceCallback([&](RecordingSelectionMenu::RecordingType type, bool start) {
        choices.append(QStringLiteral("%1:%2").arg(int(type)).arg(start));
    });
    parent.show();
    // The menu has to be visible first, or the later check that a choice hides it would prove
    // nothing.
    menu.show();
    menu.setState(RecordingSelectionMenu::CloudByOthers);
    QTest::mouseClick(menu.cloudItem(), Qt::LeftButton);
    QVERIFY(choices.isEmpty());
    QVERIFY(menu.isVisible()); // a cloud recording of others cannot be changed here

    QTest::mouseClick(menu.localItem(), Qt::LeftButton);
    QCOMPARE(choices, QStringList{"0:1"});
    // Mask 48 picks out the local group: the click itself moved it to 16, running, without an
    // answer from the engine.
    QCOMPARE(menu.state() & 48, 16);
    QVERIFY(!menu.isVisible());
    menu.setState(RecordingSelectionMenu::CloudIdle);
    QTest::mouseClick(menu.cloudItem(), Qt::LeftButton);
    QCOMPARE(choices, (QStringList{"0:1", "1:1"}));
    // Mask 15 looks at the cloud group alone, whatever the earlier click left in the local one.
    QCOMPARE(menu.state() & 15, 1);
}

// With local recording switched off there is nothing to choose between, so the view makes no menu
// and the record button, number 6, toggles cloud recording directly.
void TestRecording::recordButtonWithoutLocalRecordingToggles()
{
    RecordingKit r;
    r.configure(true, false);
    FixedHandler handler;
    RecordView view(false, &handler, r.presenter);
    view.on_sigToolBarClickEvent(6);
    QVERIFY(!view.menu());
    QCOMPARE(r.kit.engine->callNames().filter("CloudRecord"), QStringList{"startCloudRecord"});
}

void TestRecording::recordButtonTwiceShowsThenHides()
{
    RecordingKit r;
    r.configure(true, true);
    QWidget window;
    window.resize(800, 600);
    window.show();
    FixedHandler handler;
    handler.context.dialogParent = &window;
    handler.context.anchorPos = QPoint(400, 560);
    RecordView view(false, &handler, r.presenter);
    view.on_sigToolBarClickEvent(6);
    QVERIFY(view.isRecordingSelectionMenuVisible());
    // The menu opens above the anchor, shifted left by a quarter of its width and up by its height
    // plus a gap of 4. A menu 108 wide would start at x = 400 - 27 = 373.
    QCOMPARE(view.menu()->pos(), QPoint(400 - view.menu()->width() / 4, 560 - view.menu()->height() - 4));
    view.on_sigToolBarClickEvent(6);
    QVERIFY(!view.isRecordingSelectionMenuVisible());
    deliver();
    QCOMPARE(r.bus.named("menuShown"), (QStringList{"menuShown:true", "menuShown:false"}));
    // Opening and closing the menu must not count as a choice, so no cloud request may go out.
    QVERIFY(r.kit.engine->callNames().filter("CloudRecord").isEmpty());
}

void TestRecording::shareToolbarMenuHandsItsChoiceOn()
{
    RecordingKit r;
    r.configure(true, true);
    QWidget toolbar;
    toolbar.setGeometry(300, 20, 400, 40);
    auto *button = new QWidget(&toolbar);
    button->setGeometry(100, 0, 40, 40);
    toolbar.show();
    FixedHandler handler;
    handler.context.anchorWidget = button;
    RecordView view(true, &handler, r.presenter);
    // The share tool bar's view has its menu from construction on, before it is first shown.
    QVERIFY(view.menu());
    QVERIFY(view.menu()->windowFlags() & Qt::WindowStaysOnTopHint);
    view.showRecordingSelectionMenu(false);
    const QPoint anchor = button->mapToGlobal(QPoint(0, 0));
    // Here the menu hangs below the button, centred on it: 20 is half the button's width of 40,
    // and y adds its height of 40 and a gap of 10. The position is in global coordinates.
    QCOMPARE(view.menu()->pos(), QPoint(anchor.x() + 20 - view.menu()->width() / 2, anchor.y() + 40 + 10));

    QTest::mouseClick(view.menu()->localItem(), Qt::LeftButton);
    deliver();
    QCOMPARE(r.bus.named("shareMenu"), QStringList{"shareMenu:0:true"});
    // The share toolbar acts on the choice; this view starts nothing itself.
    QVERIFY(r.kit.engine->callsNamed("startLocalRecord").isEmpty());
    r.respond(1);
    // The response is not stored: a presenter given to a share tool bar view ignores cloud
    // responses, as in shareToolbarPresenterIgnoresResponses().
    QCOMPARE(int(r.manager.recordModel()->cloudRecordState()), 0);
}

// In these rows the prompt needs three things: a cloud recording of one's own, other endpoints
// that stay, and no end for all. Alone or ending for all, the recording is stopped and the meeting
// closed without a question. The last part of the close line repeats endForAll. While the prompt
// is open, neither a stop nor a close has gone out.
void TestRecording::leavingWhileRecording_data()
{
    QTest::addColumn<bool>("requested");
    QTest::addColumn<bool>("endForAll");
    QTest::addColumn<int>("endpoints");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("close");
    QTest::newRow("alone") << true << false << 1 << false << QStringList{"stopCloudRecord"}
                           << "action:realCloseMeeting:false";
    QTest::newRow("end for all") << true << true << 5 << false << QStringList{"stopCloudRecord"}
                                 << "action:realCloseMeeting:true";
    QTest::newRow("with others") << true << false << 3 << true << QStringList() << "";
    QTest::newRow("not recording") << false << false << 3 << false << QStringList()
                                   << "action:realCloseMeeting:false";
}

void TestRecording::leavingWhileRecording()
{
    QFETCH(bool, requested);
    QFETCH(bool, endForAll);
    QFETCH(int, endpoints);
    QFETCH(bool, prompt);
    QFETCH(QStringList, requests);
    QFETCH(QString, close);
    RecordingKit r;
    FixedHandler handler;
    RecordView view(false, &handler, r.presenter);
    if (requested) {
        // The request together with response 1 is what makes the recording count as one's own;
        // both are cleared below so they do not mix with the requests made on leaving.
        r.presenter->startCloudRecord();
        r.respond(1);
    }
    r.kit.engine->clearCalls();
    r.bus.lines.clear();
    QWidget window;
    view.confirmLeaveWhileRecording(endForAll, endpoints, false, &window, &window);
    deliver();
    // The pointer is tested first, because without a question there may be no prompt at all.
    QCOMPARE(bool(view.leavePrompt() && view.leavePrompt()->isVisible()), prompt);
    QCOMPARE(r.kit.engine->callNames().filter("CloudRecord"), requests);
    QCOMPARE(r.bus.named("action").filter("realCloseMeeting"),
             close.isEmpty() ? QStringList() : QStringList{close});
}

// The sign is the button's number: 0 stays in the meeting, 1 stops the recording and leaves, 2
// leaves while the recording goes on.
void TestRecording::leavePromptChoices_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<bool>("closes");
    QTest::newRow("stay") << 0 << QStringList() << false;
    QTest::newRow("stop and leave") << 1 << QStringList{"stopCloudRecord"} << true;
    QTest::newRow("keep recording and leave") << 2 << QStringList() << true;
}

void TestRecording::leavePromptChoices()
{
    QFETCH(int, sign);
    QFETCH(QStringList, requests);
    QFETCH(bool, closes);
    RecordingKit r;
    FixedHandler handler;
    RecordView view(false, &handler, r.presenter);
    r.presenter->startCloudRecord();
    r.respond(1);
    QWidget window;
    // Four endpoints without an end for all is a case that asks, so the prompt exists when its
    // signal is emitted below.
    view.confirmLeaveWhileRecording(false, 4, false, &window, &window);
    // Cleared after the prompt opens, so that only the effects of the choice are counted.
    r.kit.engine->clearCalls();
    r.bus.lines.clear();
    emit view.leavePrompt()->clickedButton(sign);
    deliver();
    // Each answer closes the prompt, including the one that stays in the meeting.
    QVERIFY(!view.leavePrompt()->isVisible());
    QCOMPARE(r.kit.engine->callNames().filter("CloudRecord"), requests);
    QCOMPARE(r.bus.named("action").filter("realCloseMeeting").size(), closes ? 1 : 0);
}

// The value must be the JSON string "1"; the number 1 does not count. A missing key or text that
// is not JSON gives false, not an error.
void TestRecording::audioOnlyNeedsTheStringOne_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("audioOnly");
    QTest::newRow("string one") << R"({"recordMode":"1"})" << true;
    QTest::newRow("number one") << R"({"recordMode":1})" << false;
    QTest::newRow("other mode") << R"({"recordMode":"2"})" << false;
    QTest::newRow("no key") << R"({"mode":"1"})" << false;
    QTest::newRow("not json") << "recordMode=1" << false;
}

void TestRecording::audioOnlyNeedsTheStringOne()
{
    QFETCH(QString, info);
    QFETCH(bool, audioOnly);
    QCOMPARE(RecordView::isAudioOnlyRecording(info), audioOnly);
    RecordingKit r;
    QWidget window;
    FixedHandler handler;
    handler.context.dialogParent = &window;
    RecordView view(false, &handler, r.presenter);
    view.on_sigShowRecordModelDialog(info);
    // The notice is created only for an audio-only recording, so a null pointer is the expected
    // result in the other rows.
    QCOMPARE(view.audioOnlyNotice() != nullptr, audioOnly);
}

TAMARO_TEST_MAIN(TestRecording)
#include "tst_recording.moc"
