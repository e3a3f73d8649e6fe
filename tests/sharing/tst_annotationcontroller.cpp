/*
 * Checks the controller that creates the annotation overlay for an own share, places and stacks
 * it, and carries out its commands, with a fake engine, window system and file chooser recording
 * what it asks for. Each test makes a controller on a common frame and gives it a toolbar and
 * three flags through setTarget, which creates the overlay on the first call. Commands then mostly
 * enter through the overlay, as they would from a user, and the effects are read from the overlay,
 * the toolbar, the signals and the recorded calls.
 */
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <annotation_toolbar.h>
#include <annotationdelegate.h>
#include <annotationpresenter.h>
#include <fakewindowsystem.h>
#include <filechooser.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace RookSDK;

// The own share's annotation controller on the fake engine and window system.
class TestAnnotationController : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theOverlayLiesInsideTheFrameWithoutAnArea();
    void theOverlayTakesTheSharedArea();
    void withoutCompositionASharedWindowsOverlayShowsOnlyItsStrokes();
    void switchingOnNeedsAnnotationAllowed_data();
    void switchingOnNeedsAnnotationAllowed();
    void aSecondTargetMakesNoSecondOverlay();
    void toolsDecideWhereThePointerGoes_data();
    void toolsDecideWhereThePointerGoes();
    void everyCommandIsPassedOnFirst();
    void stackingRequestsApplyOnce_data();
    void stackingRequestsApplyOnce();
    void aDirectSaveOffersThePicturesFolder_data();
    void aDirectSaveOffersThePicturesFolder();
    void allowedAnnotationLeavesSaveToTheFolderRoad();

private:
    // Pass true for the share of an application window and false for a share inside the common
    // frame. The controller keeps working with m_frame, so it must be gone before cleanup()
    // destroys the frame; the tests hold it in a local.
    std::unique_ptr<annotationdelegate> makeController(bool appShare = false);

    std::unique_ptr<QWidget> m_frame;
    std::unique_ptr<Annotation_ToolBar> m_toolBar;
    std::unique_ptr<FakeWindowSystem> m_windows;
};

void TestAnnotationController::initTestCase()
{
    useTemporaryHome();
}

// Logs in as me@pc through the engine's callback and clears the calls this caused, so the tests
// can compare exact counts.
void TestAnnotationController::init()
{
    startAdaptor();
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        OvAccountInfo account;
        account.callUri = "me@pc";
        c.onLoginStateChanged(OvLoginState_LoggedIn, 0, account);
    }});
    deliver();
    m_engine->clearCalls();
    m_windows = std::make_unique<FakeWindowSystem>();
    m_frame = std::make_unique<QWidget>();
    // The outer size is chosen so that the borders passed in makeController() leave round numbers:
    // 812 - 12 = 800 in width.
    m_frame->setGeometry(100, 200, 812, 648);
    m_toolBar = std::make_unique<Annotation_ToolBar>();
}

// The toolbar and frame go before the fake window system, so no widget of the test outlives it,
// and the adaptor is stopped last.
void TestAnnotationController::cleanup()
{
    m_toolBar.reset();
    m_frame.reset();
    m_windows.reset();
    stopAdaptor();
}

std::unique_ptr<annotationdelegate> TestAnnotationController::makeController(bool appShare)
{
    // 12 and 48 are the frame's total horizontal and vertical border. Half of each is the offset
    // at the left and at the top.
    return std::make_unique<annotationdelegate>(m_frame.get(), 12, 48, appShare,
                                                new AnnotationPresenter(m_adaptor.get()));
}

void TestAnnotationController::theOverlayLiesInsideTheFrameWithoutAnArea()
{
    auto controller = makeController();
    // The flags are, in order: whole screen, annotation allowed, and switched on from the start.
    controller->setTarget(m_toolBar.get(), false, true, false);
    Annotation *overlay = controller->overlay();
    QVERIFY(overlay);
    // 6 pixels off the frame at the left, right and bottom, 24 at the top.
    QCOMPARE(overlay->geometry(), QRect(106, 224, 800, 618));
    QVERIFY(overlay->isLocalShare());
    QVERIFY(overlay->isVisible());
    QVERIFY(overlay->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(overlay->windowFlags().testFlag(Qt::BypassWindowManagerHint));
    QCOMPARE(overlay->contentOwner(), QStringLiteral("me@pc"));
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setNotIgnoreCaptureWnd")).size(), 1);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setNotExcludeWnd")).size(), 1);
}

// An area set before setTarget() is remembered and used when the overlay is created; one set
// afterwards moves the existing overlay. In both cases it replaces the position taken from the
// frame.
void TestAnnotationController::theOverlayTakesTheSharedArea()
{
    auto controller = makeController(true);
    controller->setOverlayGeometry(0, 0, 1280, 720);
    controller->setTarget(m_toolBar.get(), true, true, false);
    QCOMPARE(controller->overlay()->geometry(), QRect(0, 0, 1280, 720));
    // An application window's overlay is a managed window, above the others.
    QVERIFY(!controller->overlay()->windowFlags().testFlag(Qt::BypassWindowManagerHint));
    controller->setOverlayGeometry(10, 20, 300, 200);
    QCOMPARE(controller->overlay()->geometry(), QRect(10, 20, 300, 200));
}

void TestAnnotationController::withoutCompositionASharedWindowsOverlayShowsOnlyItsStrokes()
{
    m_windows->setCompositing(false);
    auto window = makeController(true);
    window->setOverlayGeometry(100, 100, 400, 300);
    window->setTarget(m_toolBar.get(), false, true, false);
    Annotation *overlay = window->overlay();
    QVERIFY(overlay->isVisible());
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setNotIgnoreCaptureWnd")).size(), 1);
    // Nothing drawn yet: nothing of the overlay shows over the shared window.
    QVERIFY(!overlay->mask().intersects(overlay->rect()));
    // Changing a widget's window flags hides it in Qt until it is shown again. The checks that
    // follow make sure that restacking leaves the overlay visible and its mask in force.
    window->setOverlayStaysOnTop(1);
    QVERIFY(overlay->isVisible());
    QVERIFY(!overlay->mask().intersects(overlay->rect()));
}

// The result is on only if annotation is allowed and switching on is requested; the request alone
// is not enough.
void TestAnnotationController::switchingOnNeedsAnnotationAllowed_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<bool>("on");
    QTest::newRow("allowed, on") << true << true << true;
    QTest::newRow("not allowed, on") << false << true << false;
    QTest::newRow("allowed, off") << true << false << false;
}

void TestAnnotationController::switchingOnNeedsAnnotationAllowed()
{
    QFETCH(bool, allowed);
    QFETCH(bool, switchOn);
    auto controller = makeController();
    controller->setTarget(m_toolBar.get(), false, allowed, switchOn);
    QTEST(controller->isSwitchedOn(), "on");
    QTEST(controller->overlay()->isAnnotationOn(), "on");
    // The target filter follows the permission, not the switch: in the row that is allowed but
    // off, the overlay still filters.
    QCOMPARE(controller->overlay()->targetFilter(), allowed);
    const QVector<FakeCall> notices = m_engine->callsNamed(QStringLiteral("notifyAnnotationState"));
    // The engine hears about the state at this point only if annotation really came on.
    QCOMPARE(notices.size(), controller->isSwitchedOn() ? 1 : 0);

    controller->onAnnotationSwitch(false);
    QVERIFY(!controller->overlay()->isAnnotationOn());
    QCOMPARE(controller->currentTool(), 0);
    // Switching off sends a false notice even in the rows where annotation was not on, so last()
    // has an element in each of them. The tool goes back to 0, the mouse.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("notifyAnnotationState")).last().args, QVariantList{false});
}

// A repeated setTarget() keeps the overlay, so pointers to it stay valid, but takes over the new
// flags: all three change from false to true here.
void TestAnnotationController::aSecondTargetMakesNoSecondOverlay()
{
    auto controller = makeController();
    controller->setTarget(m_toolBar.get(), false, false, false);
    Annotation *first = controller->overlay();
    controller->setTarget(m_toolBar.get(), true, true, true);
    QCOMPARE(controller->overlay(), first);
    QVERIFY(controller->isWholeScreen());
    QVERIFY(controller->isAnnotationEnabled());
}

void TestAnnotationController::toolsDecideWhereThePointerGoes_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("topMost");
    QTest::addColumn<int>("regionRects");
    QTest::newRow("mouse") << 0 << true << 0;
    QTest::newRow("pencil") << 1 << false << 1;
    QTest::newRow("highlighter") << 2 << false << 1;
    QTest::newRow("eraser") << 3 << false << 1;
}

void TestAnnotationController::toolsDecideWhereThePointerGoes()
{
    QFETCH(int, tool);
    auto controller = makeController();
    controller->setTarget(m_toolBar.get(), false, true, true);
    Annotation *overlay = controller->overlay();
    // Switching on in setTarget() may already have made window system calls; only those caused by
    // the command are of interest.
    m_windows->clearRecords();
    overlay->recvAction(AnnotationAction(tool));
    QCOMPARE(controller->currentTool(), tool);
    const QList<FakeWindowSystem::Call> calls = m_windows->calls();
    // The last value is 1 for the mouse and 0 for the drawing tools, so choosing a drawing tool
    // gives up the topmost place.
    QVERIFY(calls.contains(FakeWindowSystem::Call{QStringLiteral("raiseTopMost"), overlay->winId(),
                                                  QTest::currentDataTag() == QByteArray("mouse") ? 1 : 0}));
    // The mouse leaves an empty input region with 0 rectangles, so the overlay takes no clicks. A
    // drawing tool sets a single rectangle, which must be the overlay's whole area.
    QTEST(int(m_windows->inputRegion(overlay->winId()).rectCount()), "regionRects");
    if (tool)
        QCOMPARE(m_windows->inputRegion(overlay->winId()), QRegion(overlay->rect()));
}

void TestAnnotationController::everyCommandIsPassedOnFirst()
{
    auto controller = makeController();
    controller->setTarget(m_toolBar.get(), false, true, true);
    QSignalSpy passed(controller.get(), &annotationdelegate::sigSponsorAnnotationAction);
    // The commands go straight to the controller's slot. Each must be passed on once and in order,
    // including those that end or clear the annotation, so the third signal is Close.
    for (const AnnotationAction action : {Mouse, Pencil, Close, Clean})
        controller->onAnnotationCellAction(action);
    QCOMPARE(passed.size(), 4);
    QCOMPARE(int(passed.at(2).at(0).value<AnnotationAction>()), int(Close));
}

// Mode 1 asks for on top, 0 for not on top, and 2 forces on top. A repeated 1 or 0 reports false
// because nothing changes, while 2 is applied each time. The first request counts as a change
// whichever mode it asks for.
void TestAnnotationController::stackingRequestsApplyOnce_data()
{
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<QList<bool>>("applied");
    QTest::addColumn<bool>("onTop");
    QTest::newRow("on top twice") << QList<int>{1, 1} << QList<bool>{true, false} << true;
    QTest::newRow("not on top twice") << QList<int>{0, 0} << QList<bool>{true, false} << false;
    QTest::newRow("forced twice") << QList<int>{2, 2} << QList<bool>{true, true} << true;
    // Forced on top is on top: leaving the top afterwards still applies.
    QTest::newRow("forced, then not on top") << QList<int>{2, 0} << QList<bool>{true, true} << false;
}

void TestAnnotationController::stackingRequestsApplyOnce()
{
    QFETCH(QList<int>, modes);
    QFETCH(QList<bool>, applied);
    auto controller = makeController(true);
    controller->setTarget(m_toolBar.get(), false, true, false);
    QList<bool> results;
    for (const int mode : modes)
        results.append(controller->setOverlayStaysOnTop(mode));
    QCOMPARE(results, applied);
    QTEST(controller->overlay()->windowFlags().testFlag(Qt::WindowStaysOnTopHint), "onTop");
    // The flag changes would leave the window hidden if it were not shown again after them.
    QVERIFY(controller->overlay()->isVisible());
}

// A share that is already paused must get neither a pause nor a resume from saving; a resume would
// restart a share the user had paused.
void TestAnnotationController::aDirectSaveOffersThePicturesFolder_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("running share") << false;
    QTest::newRow("paused share") << true;
}

void TestAnnotationController::aDirectSaveOffersThePicturesFolder()
{
    QFETCH(bool, paused);
    // Has to exist before the save command, since it answers and records the file request in place
    // of a real dialog.
    FakeFileChooser chooser;
    auto controller = makeController();
    controller->setSharePaused(paused);
    // With annotation not allowed, the controller asks for the file itself. The allowed case takes
    // the other road, tested below.
    controller->setTarget(m_toolBar.get(), false, false, false);
    m_toolBar->show();
    QSignalSpy done(controller.get(), &annotationdelegate::saveAnnotationDone);
    controller->overlay()->recvAction(Save);
    // The toolbar is hidden as soon as the command is handled, so that it does not appear in the
    // saved picture.
    QVERIFY(m_toolBar->isHidden());
    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.requests.at(0).kind, QStringLiteral("save"));
    QCOMPARE(chooser.requests.at(0).title, QStringLiteral("另存为"));
    QCOMPARE(chooser.requests.at(0).filter, QStringLiteral("*.png"));
    QVERIFY(!chooser.requests.at(0).path.startsWith(QStringLiteral("C:")));
    QVERIFY(chooser.requests.at(0).path.startsWith(QDir::homePath()));
    QCOMPARE(m_engine->callsNamed(QStringLiteral("pauseContentCapture")).size(), paused ? 0 : 1);
    // The save finishes later through the event loop. Only then are the toolbar, the saving state
    // and the capture expected to be back as before.
    QTRY_COMPARE(done.size(), 1);
    QVERIFY(m_toolBar->isVisible());
    QVERIFY(!controller->overlay()->isSaving());
    QCOMPARE(m_engine->callsNamed(QStringLiteral("resumeContentCapture")).size(), paused ? 0 : 1);
}

// With annotation allowed, the save command opens no file dialog and finishes nothing by itself.
// The save ends only when saveAnnotatedScreen() is called with the chosen folder.
void TestAnnotationController::allowedAnnotationLeavesSaveToTheFolderRoad()
{
    FakeFileChooser chooser;
    auto controller = makeController();
    controller->setTarget(m_toolBar.get(), false, true, true);
    QSignalSpy done(controller.get(), &annotationdelegate::saveAnnotationDone);
    controller->overlay()->recvAction(Save);
    QVERIFY(chooser.requests.isEmpty());
    QVERIFY(done.isEmpty());
    // Cancelled in the folder chooser: nothing is written, the toolbar comes back all the same.
    QVERIFY(!controller->saveAnnotatedScreen(QString()));
    QTRY_COMPARE(done.size(), 1);
}

TAMARO_TEST_MAIN(TestAnnotationController)
#include "tst_annotationcontroller.moc"
