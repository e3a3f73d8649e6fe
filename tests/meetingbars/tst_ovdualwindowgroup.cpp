#include "fakerooksdk.h"
#include "rooksdkadaptortestaccess.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <dualscreens.h>
#include <dualwindow.h>
#include <ovcache.h>
#include <ovdualwindowgroup.h>
#include <ovmeetingcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovrendermanager.h>
#include <ovvideocell.h>
#include <ovwindowcontroller.h>

#include <QtTest>

namespace {

// Screens of the test's own, told apart by key.
class FakeDualScreens : public DualScreens
{
public:
    // Installs itself as the current DualScreens instance, so a test creates it before start();
    // the destructor withdraws it again.
    FakeDualScreens() { setInstance(this); }
    ~FakeDualScreens() override { setInstance(nullptr); }
    QList<DualScreen> screens() const override { return list; }
    void add(quintptr key, const QRect &geometry)
    {
        // The last field is true just for a screen added to an empty list, because isEmpty() is
        // evaluated before append() grows the list.
        list.append({key, nullptr, geometry, list.isEmpty()});
        // Emitted after the list has changed, so a slot that reads screens() already finds the new
        // screen.
        emit screenAdded(key);
    }
    void remove(quintptr key)
    {
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).key == key)
                list.removeAt(i--);
        }
        // Sent after the entry is gone, so that a mode computed in a slot counts the remaining
        // screens. It is sent even when no entry had the key.
        emit screenRemoved(key);
    }
    QList<DualScreen> list;
};

// The meeting window's place in the fan-out: records the data events it receives.
class RecordingMeetingWindow : public ILayoutWindow
{
public:
    void onWindowEvent(int event) override { windowEvents.append(event); }
    void onDataChanged(int event) override { dataEvents.append(event); }
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &) override {}
    void onLayoutResponse(const OvLayoutResponse &) override {}
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginMeeting; }
    // Claims no target, so a render target id can be owned by the dual window group but not by
    // this window.
    bool ownsRenderTarget(const QString &) const override { return false; }
    // Frees nothing: cleanup() deletes the object through the meeting pointer once the controller
    // is gone.
    void release() override {}
    void onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &) override {}
    int windowKind() const override { return WindowKind_Meeting; }
    QList<int> windowEvents;
    QList<int> dataEvents;
};

// Builds a content stream aimed at the given render target, which is a window's winId() written in
// decimal. The uri also serves as data source id and display name, so a test can compare
// windowUris() and sharerName() with the one string it passed in.
RookSDK::OvVideoStreamInfo stream(const char *uri, const QString &target)
{
    RookSDK::OvVideoStreamInfo info;
    info.callUri = uri;
    info.dataSourceId = uri;
    info.displayName = uri;
    info.isContent = true;
    info.renderId = 987654;
    const QByteArray bytes = target.toLatin1();
    info.renderTargetId = bytes.constData();
    return info;
}

} // namespace

class TestOvDualWindowGroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home is redirected before the cache is first touched here; the fixed user then
        // applies to the settings that start() writes.
        useTemporaryHome();
        OvCache::instance()->setUser(4242);
    }
    void cleanup();

    void modeFollowsTheTable_data();
    void modeFollowsTheTable();
    void multiShareWithoutWindowsIsOff();
    void aThirdShareReusesTheFirstWindow();
    void echoRuleFlagsOneWindow_data();
    void echoRuleFlagsOneWindow();
    void screensAddedAndRemovedRebuildTheDualWindow();
    void localShareEndsTheDualScreenWindows();
    void aPlacedShareShowsItsWindowUnlessFreedMeanwhile_data();
    void framesOfTheLocalShareOpenTheEchoWindow();
    void aNewAnchorCascadesTheShareWindows();
    void aPlacedShareShowsItsWindowUnlessFreedMeanwhile();

private:
    void start(bool dualSetting, bool multiSetting, bool configMultiShare, int count);
    OvDualWindowGroup *group() const
    {
        // Relies on the group being the first window made. value(0) yields null while nothing is
        // made, and the cast passes that null on.
        return dynamic_cast<OvDualWindowGroup *>(controllerWindows().value(0));
    }
    QList<ILayoutWindow *> controllerWindows() const { return made; }

    std::unique_ptr<FakeRookSdk> engine;
    std::unique_ptr<RookSdkAdaptor> adaptor;
    std::unique_ptr<OvMeetingController> controller;
    std::unique_ptr<FakeDualScreens> screens;
    RecordingMeetingWindow *meeting = nullptr;
    // Windows in the order the makers produced them, as plain pointers that own nothing. They
    // dangle once the controller has released its windows, so the list must be emptied along with
    // it.
    QList<ILayoutWindow *> made;
};

// Brings up a meeting in the order the group needs: settings, engine config, window makers, and
// the controller last. The group works out its first mode from what is there when it is made, so
// screens and settings have to be in place by then. The count is the number of share windows the
// enterprise config allows.
void TestOvDualWindowGroup::start(bool dualSetting, bool multiSetting, bool configMultiShare, int count)
{
    OvCache::instance()->set(dualSetting, cacheKeyDualWindow());
    OvCache::instance()->set(multiSetting, cacheKeyMultiShareWindow());
    engine = std::make_unique<FakeRookSdk>();
    adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(engine.get(), OvMeetingKitConfigs());
    RookSDK::OvClientConfigResult config;
    config.enterpriseConfig.configMultiShare = configMultiShare;
    config.enterpriseConfig.multiShareWindowCount = count;
    engine->playOnWorkerThread({[config](RookSDK::IRookSDKCallbacks &c) { c.onClientConfigResult(config); }});
    // The config callback is played on a worker thread, so what it posted to this thread is
    // delivered here, before the group is made.
    QCoreApplication::sendPostedEvents();
    // Drops the calls recorded during initialisation, so that callsNamed() finds just those made
    // from the group's creation on.
    engine->clearCalls();
    OvLayoutWindowMakers makers;
    RookSdkAdaptor *raw = adaptor.get();
    makers.dualWindowGroup = [this, raw](IMeetingController *c) {
        made.append(new OvDualWindowGroup(c, nullptr, raw));
        return made.last();
    };
    makers.meetingWindow = [this](IMeetingController *) {
        meeting = new RecordingMeetingWindow;
        made.append(meeting);
        return meeting;
    };
    // The makers must be registered before the controller is constructed. They capture this test
    // object and the raw adaptor, which is why cleanup() replaces them with empty ones.
    OvWindowController::setLayoutWindowMakers(makers);
    controller = std::make_unique<OvMeetingController>(adaptor.get());
    controller->setWindowMode(OvMK::OvMeetingMode_Normal);
}

// Also runs after tests that never called start(), where the pointers are null and each step does
// nothing. The controller goes first because it uses the adaptor and the windows; the adaptor goes
// before the engine it was initialised with, and the screens stay until the group is gone.
void TestOvDualWindowGroup::cleanup()
{
    controller.reset();
    OvWindowController::setLayoutWindowMakers(OvLayoutWindowMakers());
    delete meeting;
    meeting = nullptr;
    made.clear();
    adaptor.reset();
    engine.reset();
    screens.reset();
    // Objects given to deleteLater() would otherwise wait for an event loop and live on into the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// As the other tests show, mode 1 has one window on the second screen, 2 has the share windows,
// and 3 and 4 have none. A share kind of 2 is a local share, which turns mode 1 into 3.
void TestOvDualWindowGroup::modeFollowsTheTable_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<int>("screens");
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<int>("shareKind");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("mode");
    QTest::newRow("dual, two screens") << true << true << 2 << false << 0 << false << 1;
    QTest::newRow("dual while sharing") << true << true << 2 << false << 2 << true << 3;
    // The multi-share setting is on here, yet the result is 4 and not 2: with the dual setting on,
    // a missing second screen does not fall back to share windows.
    QTest::newRow("dual, one screen") << true << true << 1 << false << 0 << true << 4;
    // Three screens would be enough for mode 1, but mirrored screens do not count as separate
    // ones.
    QTest::newRow("dual, mirrored") << true << true << 3 << true << 0 << false << 4;
    QTest::newRow("multi-share") << true << false << 1 << false << 2 << true << 2;
    QTest::newRow("nothing") << true << false << 2 << false << 0 << false << 4;
    // With the first argument false the result is 4, although the dual setting and two screens
    // would otherwise give 1.
    QTest::newRow("waiting room") << false << true << 2 << false << 0 << true << 4;
}

void TestOvDualWindowGroup::modeFollowsTheTable()
{
    QFETCH(bool, enabled);
    QFETCH(bool, dual);
    QFETCH(int, screens);
    QFETCH(bool, duplicate);
    QFETCH(int, shareKind);
    QFETCH(bool, multi);
    QFETCH(int, mode);
    QCOMPARE(dualDisplayMode(enabled, dual, screens, duplicate, shareKind, multi), mode);
}

// Both the setting and the config switch allow several shares, but a window count of 0 must act
// like the feature being off: mode 4, no windows, and the engine told false.
void TestOvDualWindowGroup::multiShareWithoutWindowsIsOff()
{
    screens = std::make_unique<FakeDualScreens>();
    screens->add(1, QRect(0, 0, 1600, 900));
    start(false, true, true, 0);
    QCOMPARE(group()->displayMode(), 4);
    QVERIFY(group()->windows().isEmpty());
    const QVector<FakeCall> multi = engine->callsNamed(QStringLiteral("setEnableMutilContent"));
    QVERIFY(!multi.isEmpty());
    // The last call is the one that counts, as it leaves the engine in its final state.
    QCOMPARE(multi.last().args.value(0).toBool(), false);
}

void TestOvDualWindowGroup::aThirdShareReusesTheFirstWindow()
{
    screens = std::make_unique<FakeDualScreens>();
    screens->add(1, QRect(0, 0, 1600, 900));
    start(false, true, true, 2);
    QCOMPARE(group()->displayMode(), 2);
    // The group is made before the meeting window: its first mode reaches nobody.
    QVERIFY(meeting->dataEvents.isEmpty());
    const QList<DualWindow *> windows = group()->windows();
    QCOMPARE(windows.size(), 2);
    QVERIFY(windows.at(0)->kind() == 2);
    // Ownership is decided by the decimal winId() of the group's own windows; 42 stands for a
    // target that belongs to none of them.
    QVERIFY(group()->ownsRenderTarget(QString::number(windows.at(1)->winId())));
    QVERIFY(!group()->ownsRenderTarget(QStringLiteral("42")));

    OvLayoutResponse response;
    response.origin = RenderOriginDualScreen;
    // Streams a and b name the two windows, while c names the foreign target 42. With both windows
    // taken, c replaces a in the first one, which gives the uris c@x, b@x.
    response.streams = {stream("a@x", QString::number(windows.at(0)->winId())),
                        stream("b@x", QString::number(windows.at(1)->winId())), stream("c@x", "42")};
    group()->onLayoutResponse(response);
    // The same pointers in the same order: placing streams reuses the windows and does not rebuild
    // them.
    QCOMPARE(group()->windows(), windows);
    QCOMPARE(group()->windowUris(), (QStringList{"c@x", "b@x"}));
    // No cell for these streams: logged and skipped, the windows stay hidden.
    QVERIFY(!windows.at(0)->isVisible());
}

void TestOvDualWindowGroup::echoRuleFlagsOneWindow_data()
{
    QTest::addColumn<int>("shareKind");
    QTest::addColumn<bool>("echo");
    QTest::addColumn<QList<bool>>("flags");
    // One flag per share window, in window order. The first is set when a local share runs (kind
    // 2) and echo is on; if either is missing, both stay false.
    QTest::newRow("echo of a local share") << 2 << true << QList<bool>{true, false};
    QTest::newRow("no local share") << 0 << true << QList<bool>{false, false};
    QTest::newRow("echo off") << 2 << false << QList<bool>{false, false};
}

void TestOvDualWindowGroup::echoRuleFlagsOneWindow()
{
    QFETCH(int, shareKind);
    QFETCH(bool, echo);
    QFETCH(QList<bool>, flags);
    screens = std::make_unique<FakeDualScreens>();
    screens->add(1, QRect(0, 0, 1600, 900));
    start(false, true, true, 2);
    // Changed without any notification, so collectLayoutRequests() has to read the state at the
    // moment it is called.
    controller->dataProvider()->shareState().shareKind = shareKind;
    controller->dataProvider()->windowDisplayState().echoLocalShareWindow = echo;
    // The second pass proves that collecting is repeatable: asking for requests must not use up or
    // toggle the echo flag.
    for (int pass = 0; pass < 2; ++pass) {
        QVector<RookSDK::OvUnityLayoutRequest> requests;
        group()->collectLayoutRequests(requests);
        QCOMPARE(requests.size(), 2);
        QList<bool> shown;
        for (const RookSDK::OvUnityLayoutRequest &request : requests) {
            shown.append(request.flag1);
            QCOMPARE(int(request.layoutMode), 7);
            QCOMPARE(request.pageIndex, -1);
        }
        QCOMPARE(shown, flags);
        QCOMPARE(QByteArray(requests.first().windowId),
                 QByteArray::number(qulonglong(group()->windows().first()->winId())));
    }
    // An echo window id exists exactly when the first request was flagged, so the two ways of
    // asking agree.
    QCOMPARE(group()->echoWindowId().isEmpty(), !flags.first());
}

void TestOvDualWindowGroup::screensAddedAndRemovedRebuildTheDualWindow()
{
    screens = std::make_unique<FakeDualScreens>();
    screens->add(1, QRect(0, 0, 1600, 900));
    start(true, false, false, 2);
    QCOMPARE(group()->displayMode(), 4);
    QVERIFY(group()->windows().isEmpty());
    // The engine is told about dual-screen mode according to the setting, even though a single
    // screen still leaves the mode at 4.
    QVERIFY(engine->callsNamed(QStringLiteral("setEnableDualScreenMode")).value(0).args.value(0).toBool());

    // The group reacts inside the screenAdded signal, so the new mode and window can be checked at
    // once, without running the event loop.
    screens->add(2, QRect(1600, 0, 1600, 900));
    QCOMPARE(group()->displayMode(), 1);
    QCOMPARE(group()->windows().size(), 1);
    DualWindow *window = group()->windows().first();
    QCOMPARE(window->kind(), 1);
    // Checks that the window lies on the second screen by its centre, leaving its exact size and
    // frame open.
    QVERIFY(QRect(1600, 0, 1600, 900).contains(window->geometry().center()));
    // The meeting window exists by now, so unlike the group's first mode this change reaches it,
    // and exactly once.
    QCOMPARE(meeting->dataEvents, QList<int>{DataEvent_DualDisplayChanged});
    QVERIFY(!engine->callsNamed(QStringLiteral("openOtherLocalPreview")).isEmpty());

    QPointer<DualWindow> guarded(window);
    screens->remove(2);
    QVERIFY(group()->windows().isEmpty());
    QCOMPARE(group()->displayMode(), 4);
    QCOMPARE(meeting->dataEvents, (QList<int>{DataEvent_DualDisplayChanged, DataEvent_DualDisplayChanged}));
    // The group drops the window from its list immediately, but the object may be destroyed later,
    // so this runs the event loop until the guarded pointer turns null.
    QTRY_VERIFY(!guarded);
}

void TestOvDualWindowGroup::localShareEndsTheDualScreenWindows()
{
    screens = std::make_unique<FakeDualScreens>();
    screens->add(1, QRect(0, 0, 1600, 900));
    screens->add(2, QRect(1600, 0, 1600, 900));
    start(true, false, false, 2);
    QCOMPARE(group()->displayMode(), 1);
    QCOMPARE(group()->windows().size(), 1);
    controller->dataProvider()->shareState().shareKind = 2;
    // Changing the share state alone does nothing; this event makes the group compute its mode
    // again. Two screens and share kind 2 turn mode 1 into 3, which has no windows.
    controller->notifyWindows(WindowEvent_ShareStateChanged, WindowKind_DualWindow);
    QCOMPARE(group()->displayMode(), 3);
    QVERIFY(group()->windows().isEmpty());
    // The waiting room withdraws the windows altogether and tells the meeting window.
    controller->dataProvider()->shareState().shareKind = 0;
    // With the share kind back at 0 the mode would return to 1; being on hold is what makes it 4.
    controller->dataProvider()->windowDisplayState().notOnHold = false;
    meeting->dataEvents.clear();
    controller->notifyData(DataEvent_CallConnected, WindowKind_DualWindow);
    QCOMPARE(group()->displayMode(), 4);
    // The meeting window records the resulting display change but not DataEvent_CallConnected,
    // which was addressed to the dual window kind.
    QCOMPARE(meeting->dataEvents, QList<int>{DataEvent_DualDisplayChanged});
}

void TestOvDualWindowGroup::aPlacedShareShowsItsWindowUnlessFreedMeanwhile_data()
{
    // Says what happens between placing the stream and the delayed show: 0 nothing, 1 an empty
    // layout response, 2 the controller being destroyed.
    QTest::addColumn<int>("meanwhile");
    QTest::newRow("nothing") << 0;
    QTest::newRow("stream gone") << 1;
    QTest::newRow("group released") << 2;
}

// Placing a stream gives the window its cell at once but shows it a little later. The test fills
// that gap with events after which the show must not happen.
void TestOvDualWindowGroup::aPlacedShareShowsItsWindowUnlessFreedMeanwhile()
{
    QFETCH(int, meanwhile);
    screens = std::make_unique<FakeDualScreens>();
    screens->add(1, QRect(0, 0, 1600, 900));
    start(false, true, true, 2);
    // A guarded pointer, since in the released case the window is destroyed before the end of the
    // test.
    QPointer<DualWindow> window = group()->windows().first();
    // The local content stream renders into the pool's content cell.
    RookSDK::OvVideoStreamInfo share = stream("me@x", QString::number(window->winId()));
    share.flags = 0x18;
    OvLayoutResponse response;
    response.streams = {share};
    group()->onLayoutResponse(response);
    QVERIFY(window->cell() != nullptr);
    QCOMPARE(window->cell(), dynamic_cast<VideoCell *>(OvRenderManager::instance()->localContentCell()));
    QVERIFY(!window->isVisible());
    if (meanwhile == 1) {
        // A response without streams takes the cell away immediately, while the delayed show may
        // still be pending.
        group()->onLayoutResponse(OvLayoutResponse());
        QVERIFY(!window->cell());
    } else if (meanwhile == 2) {
        controller.reset();
        // The list still holds the released group, so it is emptied to keep group() from returning
        // a dead pointer.
        made.clear();
        meeting = nullptr;
        // A busy GUI thread: the delayed show is due before the released group's deferred delete runs.
        QTest::qSleep(150);
    }
    if (meanwhile == 0) {
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->sharerName(), QStringLiteral("me@x"));
        return;
    }
    // Past the delayed show: nothing may have shown it.
    QTest::qWait(150);
    // In the released case the window may be gone by now; then having got through the wait is the
    // whole check.
    if (window)
        QVERIFY(!window->isVisible());
}

void TestOvDualWindowGroup::framesOfTheLocalShareOpenTheEchoWindow()
{
    screens = std::make_unique<FakeDualScreens>();
    screens->add(1, QRect(0, 0, 1600, 900));
    start(false, true, true, 2);
    SDKVideoFrameWrapper frame;
    frame.width = 1280;
    frame.height = 720;
    // Frames of sources no window shows reach nobody.
    group()->onVideoFrameReady(QStringLiteral("nobody"), frame);
    QCOMPARE(group()->windowUris(), (QStringList{QString(), QString()}));
    // Echo is still off, so even a frame of the local share leaves both windows empty.
    group()->onVideoFrameReady(QStringLiteral("LocalContentID"), frame);
    QCOMPARE(group()->windowUris(), (QStringList{QString(), QString()}));
    controller->dataProvider()->windowDisplayState().echoLocalShareWindow = true;
    group()->onVideoFrameReady(QStringLiteral("LocalContentID"), frame);
    // With echo on, the same frame makes the first window take the source id as its uri and
    // receive a cell, without any layout response.
    QCOMPARE(group()->windowUris(), (QStringList{QStringLiteral("LocalContentID"), QString()}));
    QVERIFY(group()->windows().first()->cell());
}

void TestOvDualWindowGroup::aNewAnchorCascadesTheShareWindows()
{
    screens = std::make_unique<FakeDualScreens>();
    screens->add(1, QRect(0, 0, 1600, 900));
    start(false, true, true, 2);
    QPointer<DualWindow> before = group()->windows().first();
    // No widget named: nothing is rebuilt.
    controller->notifyData(DataEvent_DualShareWidget, WindowKind_DualWindow);
    QCOMPARE(group()->windows().first(), before.data());
    QWidget anchor;
    anchor.move(100, 200);
    anchor.show();
    controller->dataProvider()->windowDisplayState().widget = &anchor;
    controller->notifyData(DataEvent_DualShareWidget, WindowKind_DualWindow);
    const QList<DualWindow *> cascade = group()->windows();
    QCOMPARE(cascade.size(), 2);
    // A new anchor replaces the windows and does not move the old ones. If the old window is
    // already deleted, the guarded pointer is null, which the list does not contain either.
    QVERIFY(!cascade.contains(before.data()));
    // Uses the anchor's client area, not pos(), which would include a window frame.
    const QPoint origin = anchor.mapToGlobal(QPoint(0, 0));
    for (int i = 0; i < cascade.size(); ++i) {
        cascade.at(i)->show();
        // Each further window is shifted by 64 and 48 pixels: the first sits at the origin plus
        // (32, 50), the second at the origin plus (96, 98).
        QCOMPARE(cascade.at(i)->pos(), origin + QPoint(32 + 64 * i, 50 + 48 * i));
    }
    // The same widget again keeps the windows.
    controller->notifyData(DataEvent_DualShareWidget, WindowKind_DualWindow);
    QCOMPARE(group()->windows(), cascade);
}

TAMARO_TEST_MAIN(TestOvDualWindowGroup)
#include "tst_ovdualwindowgroup.moc"
