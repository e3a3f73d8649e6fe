/*
 * Tests a guard that announces a MeetingWindow's new size before the window handles it and that
 * can refuse window activation. init() installs the guard's hooks and shows an ordinary window and
 * a meeting window, leaving the ordinary one active, so a refused activation shows as no change.
 * Tests resize or activate a window, let the events settle and then compare. Timers are fired by
 * hand through the test access instead of being waited for. The program runs at a scale of 2, so
 * announced sizes are twice the widgets' own.
 */
#include "ovhookmanager.h"
#include "servicestestaccess.h"
#include "testenvironment.h"
#include "utils.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

// The window the guard looks after, recognised by its class name.
class MeetingWindow : public QWidget
{
    Q_OBJECT
public:
    // Sizes in logical pixels, in the order handled. Its length at the moment of an announcement
    // tells which of the two came first.
    QList<QSize> handledSizes;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        handledSizes.append(event->size());
        QWidget::resizeEvent(event);
    }
};

using Prepare = std::function<void(OvHookManager &)>;
// Needed so that a test data column can hold a Prepare.
Q_DECLARE_METATYPE(Prepare)

namespace {

constexpr qreal kScale = 2; // device pixels per logical pixel in this test

// Lets the window system and the posted events run until nothing is left to do.
void settle()
{
    // Handling one event may post others, so a single pass would not be enough.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// With byMouse the button is still down while the activation runs and settles, and is released
// only afterwards. The guard can thus tell a user's click from a call made by the program.
void activate(QWidget *window, bool byMouse)
{
    if (byMouse)
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    window->activateWindow();
    settle();
    if (byMouse)
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

} // namespace

class TestOvHookManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void meetingWindowSizeIsAnnouncedBeforeItIsHandled();
    void sizeChangesWithoutAnnouncement_data();
    void sizeChangesWithoutAnnouncement();
    void blockedMeetingWindowRefusesProgrammaticActivation();
    void blockedMeetingWindowStillActivatesByMouse();
    void otherWindowsActivateWhileTheMeetingWindowIsBlocked();
    void activationBlockRefusesEveryWindow_data();
    void activationBlockRefusesEveryWindow();
    void activationBlockNeedsTheGuard();
    void releaseLiftsTheBlockOneSecondLater();
    void secondReleaseKeepsTheFirstDeadline();
    void blockingAgainCancelsTheRelease();
    void activationBlockRunsOutByItself();
    void clearingTheActivationBlockAllowsActivation();
    // Last: it leaves the quit of the message box pending.
    void messageAndQuitRestoresTheMoveWindow();

private:
    std::unique_ptr<OvHookManager> guard;
    std::unique_ptr<QWidget> other;
    std::unique_ptr<MeetingWindow> meeting;
    QList<MeetingWindowChangedParam> announced;
    // Grows in step with announced: entry i is the number of sizes the meeting window had handled
    // when announcement i arrived.
    QList<int> handledBeforeAnnouncement;
};

void TestOvHookManager::initTestCase()
{
    useTemporaryHome();
}

void TestOvHookManager::init()
{
    guard = OvHookManagerTestAccess::create();
    announced.clear();
    handledBeforeAnnouncement.clear();
    connect(guard.get(), &OvHookManager::meetingWindowSizeWillChanged, this,
            [this](MeetingWindowChangedParam &param) {
                announced.append(param);
                // The meeting window does not exist yet when this is connected; -1 marks an
                // announcement made without one.
                handledBeforeAnnouncement.append(meeting ? meeting->handledSizes.size() : -1);
            });
    other = std::make_unique<QWidget>();
    other->setGeometry(50, 50, 200, 150);
    meeting = std::make_unique<MeetingWindow>();
    meeting->setGeometry(300, 50, 320, 240);
    // Installed before the windows are shown, so their first size changes already pass through the
    // guard.
    guard->installHooks();
    other->show();
    meeting->show();
    settle();
    // The starting point of the tests: the ordinary window is active and the meeting window is
    // not.
    activate(other.get(), false);
    QCOMPARE(QApplication::activeWindow(), other.get());
    // Showing the windows may already have caused sizes and announcements; they are dropped so
    // that tests count from zero.
    meeting->handledSizes.clear();
    announced.clear();
    handledBeforeAnnouncement.clear();
}

void TestOvHookManager::cleanup()
{
    // The hooks go first, while both windows still exist, so that closing them is no longer
    // watched.
    guard->uninstallHooks();
    meeting.reset();
    other.reset();
    guard.reset();
    settle();
}

void TestOvHookManager::meetingWindowSizeIsAnnouncedBeforeItIsHandled()
{
    meeting->resize(640, 480);
    settle();
    QCOMPARE(announced.size(), 1);
    QVERIFY(announced[0].isSizeChange);
    // Announced in device pixels: 640 x 480 becomes 1280 x 960, while handledSizes below keeps the
    // logical size.
    QCOMPARE(announced[0].size, QSize(640, 480) * kScale);
    QCOMPARE(announced[0].windowState, 0);
    // Zero sizes had been handled when the announcement came, so it ran ahead of resizeEvent().
    QCOMPARE(handledBeforeAnnouncement, QList<int>{0});
    QCOMPARE(meeting->handledSizes, QList<QSize>{QSize(640, 480)});

    // The announcements stay in place for the next change.
    meeting->setGeometry(310, 60, 800, 600);
    settle();
    QCOMPARE(announced.size(), 2);
    QCOMPARE(announced[1].size, QSize(800, 600) * kScale);
    QCOMPARE(meeting->size(), QSize(800, 600));
}

void TestOvHookManager::sizeChangesWithoutAnnouncement_data()
{
    QTest::addColumn<bool>("onMeetingWindow");
    QTest::addColumn<Prepare>("prepare");
    // The hooks stay in place here; only the class of the window keeps it from being announced.
    QTest::newRow("another window") << false << Prepare([](OvHookManager &) {});
    QTest::newRow("after restoreMoveWindow")
        << true << Prepare([](OvHookManager &guard) { guard.restoreMoveWindow(); });
    QTest::newRow("after uninstallHooks")
        << true << Prepare([](OvHookManager &guard) { guard.uninstallHooks(); });
}

void TestOvHookManager::sizeChangesWithoutAnnouncement()
{
    QFETCH(bool, onMeetingWindow);
    QFETCH(Prepare, prepare);
    prepare(*guard);
    QWidget *window = onMeetingWindow ? static_cast<QWidget *>(meeting.get()) : other.get();
    window->resize(500, 400);
    settle();
    // The resize itself must still go through; only the announcement is absent.
    QCOMPARE(window->size(), QSize(500, 400));
    QVERIFY(announced.isEmpty());
}

// The setter's name speaks of moving, but what these tests check is activation.
void TestOvHookManager::blockedMeetingWindowRefusesProgrammaticActivation()
{
    guard->setMeetingWindowMoveBlocked(true);
    activate(meeting.get(), false);
    QCOMPARE(QApplication::activeWindow(), other.get());
    QVERIFY(!meeting->isActiveWindow());
}

void TestOvHookManager::blockedMeetingWindowStillActivatesByMouse()
{
    guard->setMeetingWindowMoveBlocked(true);
    activate(meeting.get(), true);
    QCOMPARE(QApplication::activeWindow(), meeting.get());
}

void TestOvHookManager::otherWindowsActivateWhileTheMeetingWindowIsBlocked()
{
    // Moves activation away first; the other window is already active after init(), and activating
    // it again would show nothing.
    activate(meeting.get(), false);
    guard->setMeetingWindowMoveBlocked(true);
    activate(other.get(), false);
    QCOMPARE(QApplication::activeWindow(), other.get());
}

void TestOvHookManager::activationBlockRefusesEveryWindow_data()
{
    QTest::addColumn<bool>("meetingWindow");
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("meeting window, programmatic") << true << false;
    QTest::newRow("meeting window, by mouse") << true << true;
    QTest::newRow("another window, programmatic") << false << false;
    QTest::newRow("another window, by mouse") << false << true;
}

// This block is stricter than the meeting window's: it covers any window, and a pressed mouse
// button does not get past it.
void TestOvHookManager::activationBlockRefusesEveryWindow()
{
    QFETCH(bool, meetingWindow);
    QFETCH(bool, byMouse);
    // The other window has to stay active as the reference, so a third one serves as the ordinary
    // target.
    QWidget third;
    third.setGeometry(100, 300, 200, 150);
    third.show();
    settle();
    // Showing the third window may have activated it, so the reference is restored before the
    // block begins.
    activate(other.get(), false);

    guard->setActivationBlocked(true);
    QWidget *target = meetingWindow ? static_cast<QWidget *>(meeting.get()) : &third;
    activate(target, byMouse);
    QCOMPARE(QApplication::activeWindow(), other.get());
}

// The block works through the hooks: once they are uninstalled, setting it no longer stops an
// activation.
void TestOvHookManager::activationBlockNeedsTheGuard()
{
    guard->uninstallHooks();
    guard->setActivationBlocked(true);
    activate(meeting.get(), false);
    QCOMPARE(QApplication::activeWindow(), meeting.get());
}

void TestOvHookManager::releaseLiftsTheBlockOneSecondLater()
{
    guard->setMeetingWindowMoveBlocked(true);
    guard->setMeetingWindowMoveBlocked(false);
    QTimer &release = OvHookManagerTestAccess::releaseTimer(*guard);
    QVERIFY(release.isActive());
    QCOMPARE(release.interval(), 1000);
    // Releasing only starts the timer; the window counts as blocked until it fires, as the refused
    // activation below confirms.
    QVERIFY(OvHookManagerTestAccess::isMeetingWindowBlocked(*guard));
    activate(meeting.get(), false);
    QCOMPARE(QApplication::activeWindow(), other.get());

    fireTimer(&release);
    QVERIFY(!OvHookManagerTestAccess::isMeetingWindowBlocked(*guard));
    activate(meeting.get(), false);
    QCOMPARE(QApplication::activeWindow(), meeting.get());
}

void TestOvHookManager::secondReleaseKeepsTheFirstDeadline()
{
    guard->setMeetingWindowMoveBlocked(true);
    guard->setMeetingWindowMoveBlocked(false);
    QTimer &release = OvHookManagerTestAccess::releaseTimer(*guard);
    // No events run in between, so only a restart could move the deadline back to a full second.
    QTest::qSleep(100);
    guard->setMeetingWindowMoveBlocked(false);
    QVERIFY(release.isActive());
    // The interval is 1000 ms and at least 100 have passed, so about 900 remain; the extra
    // millisecond allows for rounding. A restarted timer would show nearly 1000.
    QVERIFY2(release.remainingTime() <= 901, qPrintable(QString::number(release.remainingTime())));
}

void TestOvHookManager::blockingAgainCancelsTheRelease()
{
    guard->setMeetingWindowMoveBlocked(true);
    guard->setMeetingWindowMoveBlocked(false);
    guard->setMeetingWindowMoveBlocked(true);
    // A timer left running would lift the new block when the old deadline came.
    QVERIFY(!OvHookManagerTestAccess::releaseTimer(*guard).isActive());
    QVERIFY(OvHookManagerTestAccess::isMeetingWindowBlocked(*guard));
}

// The limit keeps a block that nobody clears from shutting out activation for good.
void TestOvHookManager::activationBlockRunsOutByItself()
{
    guard->setActivationBlocked(true);
    QTimer &limit = OvHookManagerTestAccess::activationBlockTimer(*guard);
    QVERIFY(limit.isActive());
    QCOMPARE(limit.interval(), OvHookManager::kActivationBlockLimitMs);
    fireTimer(&limit);
    QVERIFY(!guard->isActivationBlocked());
    activate(meeting.get(), false);
    QCOMPARE(QApplication::activeWindow(), meeting.get());
}

// Takes effect at once, unlike the meeting window's block, which lasts one more second after its
// release.
void TestOvHookManager::clearingTheActivationBlockAllowsActivation()
{
    guard->setActivationBlocked(true);
    guard->setActivationBlocked(false);
    QVERIFY(!OvHookManagerTestAccess::activationBlockTimer(*guard).isActive());
    activate(meeting.get(), false);
    QCOMPARE(QApplication::activeWindow(), meeting.get());
}

void TestOvHookManager::messageAndQuitRestoresTheMoveWindow()
{
    // The process-wide guard is the one the quitting message restores.
    OvHookManager *processGuard = OvHookManager::instance();
    QList<MeetingWindowChangedParam> processAnnounced;
    connect(processGuard, &OvHookManager::meetingWindowSizeWillChanged, this,
            [&processAnnounced](MeetingWindowChangedParam &param) { processAnnounced.append(param); });
    processGuard->installHooks();
    meeting->resize(400, 300);
    settle();
    // Shows that the process-wide guard does announce, so that the unchanged count after the
    // message means something.
    QCOMPARE(processAnnounced.size(), 1);

    // Queued beforehand because showMessageAndQuit() does not return while its box is open; the
    // box's own event loop runs this and clicks OK.
    QTimer::singleShot(0, this, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        box->button(QMessageBox::Ok)->click();
    });
    showMessageAndQuit(QStringLiteral("quitting"));

    meeting->resize(420, 320);
    settle();
    // Still 1: the second resize went unannounced, the same effect restoreMoveWindow() has in the
    // data rows above.
    QCOMPARE(processAnnounced.size(), 1);
    processGuard->uninstallHooks();
}

int TAMARO_TEST_ENTRY(TestOvHookManager)(int argc, char **argv)
{
    // Qt reads the scale factor while QApplication starts up, so it has to be set before the next
    // line.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
    QApplication app(argc, argv);
    TestOvHookManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ovhookmanager.moc"
