/*
 * Checks X11WindowSystem on a bare test display, and FakeWindowSystem, which takes its place
 * behind WindowSystem::instance() while one is alive. Where a test needs a window manager,
 * FakeWindowManager writes that manager's properties over an X connection of its own, and the
 * window system under test reads them back. Properties on the root window are shared by the whole
 * display and outlast the connection that wrote them, so the manager has to delete them at its
 * end, or later tests would no longer see a bare server.
 */
#include "servershape.h"

#include <fakewindowsystem.h>
#include <windowsystem.h>
#include <x11windowsystem.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Plays the window manager's part on the bare test display: writes the EWMH properties the client reads.
class FakeWindowManager
{
public:
    FakeWindowManager()
        : m_dpy(XOpenDisplay(nullptr))
    {}
    ~FakeWindowManager()
    {
        for (const unsigned long window : qAsConst(m_created))
            XDestroyWindow(m_dpy, window);
        // These two are the root properties the tests write; a test that writes another one must
        // have it deleted here too. Properties on the created windows go with their windows.
        XDeleteProperty(m_dpy, root(), atom("_NET_CLIENT_LIST"));
        XDeleteProperty(m_dpy, root(), atom("_NET_ACTIVE_WINDOW"));
        XCloseDisplay(m_dpy);
    }
    // A copy would destroy the same windows and close the same connection twice.
    FakeWindowManager(const FakeWindowManager &) = delete;
    FakeWindowManager &operator=(const FakeWindowManager &) = delete;

    // A plain X window no Qt code knows.
    WId createForeignWindow()
    {
        // The window is never mapped, and has no name or process id until a test sets one. Its
        // place and size are the numbers windowRectIncludesTheFrame() starts from.
        const Window window = XCreateSimpleWindow(m_dpy, root(), 10, 20, 120, 80, 0, 0, 0);
        m_created.append(window);
        XSync(m_dpy, False);
        return WId(window);
    }
    // The id of a window that existed and is gone.
    WId vanishedWindow()
    {
        // Not added to m_created, since it is already destroyed when the id is returned. The sync
        // makes sure the server has dropped it before the id is used.
        const Window window = XCreateSimpleWindow(m_dpy, root(), 0, 0, 10, 10, 0, 0, 0);
        XDestroyWindow(m_dpy, window);
        XSync(m_dpy, False);
        return WId(window);
    }
    // Format 32 data is an array of C long for Xlib, whatever the width of long, and the count is
    // in items. The old value is replaced as a whole.
    void setLongs(WId window, const char *name, Atom type, const QVector<long> &values)
    {
        XChangeProperty(m_dpy, Window(window), atom(name), type, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(values.constData()), values.size());
        XSync(m_dpy, False);
    }
    // An empty list writes a property without items, which is not the same as no property; the
    // rows without states in the iconic and maximised test rely on that reading as no state.
    void setAtoms(WId window, const char *name, const QList<const char *> &atomNames)
    {
        QVector<long> values;
        for (const char *atomName : atomNames)
            values.append(long(atom(atomName)));
        setLongs(window, name, XA_ATOM, values);
    }
    WId root() const { return WId(DefaultRootWindow(m_dpy)); }
    Atom atom(const char *name) const { return XInternAtom(m_dpy, name, False); }

private:
    Display *m_dpy;
    QList<unsigned long> m_created;
};

} // namespace

class TestWindowSystem : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsTheX11Implementation();
    void noCompositingManagerOnABareServer();
    void nativeRectangleScalesTheSize();
    void screensAreQtsWithTheirNativeRectangles();
    void screenAtFindsTheScreenHoldingThePoint_data();
    void screenAtFindsTheScreenHoldingThePoint();
    void placementTakesDevicePixels();
    void activationRequestKeepsTheWindowUsable();
    void noWindowManagerListsTheRootsChildren();
    void clientListGivesTitlePidAndClass();
    void foregroundIsTheActiveWindowProperty();
    void iconicAndMaximizedFollowTheWindowManagersStates_data();
    void iconicAndMaximizedFollowTheWindowManagersStates();
    void ownWindowsAnswerFromQtsState();
    void windowRectIncludesTheFrame();
    void grabbingTakesTheWindowsPixels();
    void inputRegionsShapeWhereTheWindowTakesThePointer_data();
    void inputRegionsShapeWhereTheWindowTakesThePointer();
    void vanishedAndNullWindowsAreHarmless();
    void fakeReplacesTheDefaultWhileItLives();
    void fakeOperationsActOnScriptedWindows();
};

void TestWindowSystem::defaultIsTheX11Implementation()
{
    // The cast gives null for any other implementation, so this also fails if a fake is still
    // installed.
    QVERIFY(dynamic_cast<X11WindowSystem *>(WindowSystem::instance()));
}

void TestWindowSystem::noCompositingManagerOnABareServer()
{
    // The test display (Xvfb) runs no window manager, let alone a compositing one.
    X11WindowSystem system;
    QVERIFY(!system.hasCompositingManager(QGuiApplication::primaryScreen()));
    // A null screen has to be answered as well, with no.
    QVERIFY(!system.hasCompositingManager(nullptr));
    QVERIFY(!system.compositionEnabled());
    QVERIFY(!system.isTaskbarAutoHide());
}

void TestWindowSystem::nativeRectangleScalesTheSize()
{
    X11WindowSystem system;
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    // Only the size is scaled, while the top left corner stays in Qt's coordinates. A screen of
    // 1280 by 1024 with a ratio of 1.5 becomes 1920 by 1536 at the same origin.
    QCOMPARE(system.nativeScreenRect(screen),
             QRect(geometry.topLeft(),
                   QSize(qRound(geometry.width() * ratio), qRound(geometry.height() * ratio))));
    QCOMPARE(system.nativeScreenRect(nullptr), QRect());
}

void TestWindowSystem::screensAreQtsWithTheirNativeRectangles()
{
    X11WindowSystem system;
    const QList<ScreenInfo> screens = system.screens();
    QCOMPARE(screens.size(), QGuiApplication::screens().size());
    QScreen *primary = QGuiApplication::primaryScreen();
    // The listing is expected in the order of QGuiApplication::screens(), so an index into one is
    // good for the other.
    const int primaryIndex = QGuiApplication::screens().indexOf(primary);
    const ScreenInfo &info = screens.at(primaryIndex);
    QVERIFY(info.primary);
    QCOMPARE(info.name, primary->name());
    QCOMPARE(info.geometry, primary->geometry());
    QCOMPARE(info.availableGeometry, primary->availableGeometry());
    QCOMPARE(info.nativeGeometry, system.nativeScreenRect(primary));
    QCOMPARE(info.devicePixelRatio, primary->devicePixelRatio());
    QCOMPARE(system.screenAt(primary->geometry().center()), primaryIndex);
}

void TestWindowSystem::screenAtFindsTheScreenHoldingThePoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("index");
    QTest::newRow("left screen") << QPoint(10, 10) << 0;
    QTest::newRow("right screen") << QPoint(2000, 500) << 1;
    // The left screen covers x from 0 to 1919, so 1920 already belongs to the right one.
    QTest::newRow("first pixel of the right screen") << QPoint(1920, 0) << 1;
    // The right screen ends at y 1023 in Qt's coordinates, but its native rectangle reaches down
    // to 1535. Expecting -1 shows that the lookup goes by the geometry and not by the native
    // rectangle.
    QTest::newRow("below the smaller screen") << QPoint(2000, 1050) << -1;
    QTest::newRow("left of everything") << QPoint(-5, 0) << -1;
}

void TestWindowSystem::screenAtFindsTheScreenHoldingThePoint()
{
    QFETCH(QPoint, point);
    QFETCH(int, index);
    // The fake has to exist before instance() is asked, and to live until the comparison is done.
    FakeWindowSystem fake;
    fake.setScreens({{QStringLiteral("left"), QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040),
                      QRect(0, 0, 1920, 1080), 1.0, true},
                     {QStringLiteral("right"), QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024),
                      QRect(1920, 0, 1920, 1536), 1.5, false}});
    QCOMPARE(WindowSystem::instance()->screenAt(point), index);
}

void TestWindowSystem::placementTakesDevicePixels()
{
    X11WindowSystem system;
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = window.devicePixelRatioF();
    // The size is given in device pixels and must come back in Qt's units: with a ratio of 2, 600
    // by 400 is passed and 300 by 200 expected. The position is passed unscaled.
    system.placeNative(&window, QRect(50, 60, qRound(300 * ratio), qRound(200 * ratio)));
    QTRY_COMPARE(window.geometry(), QRect(50, 60, 300, 200));
    // A null window must simply be ignored; there is nothing to compare afterwards.
    system.placeNative(nullptr, QRect(0, 0, 10, 10));
}

void TestWindowSystem::activationRequestKeepsTheWindowUsable()
{
    X11WindowSystem system;
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Without a window manager nobody answers the request, so the test only asks that the window
    // is still visible after it and that a zero id does no harm.
    system.requestActivation(window.winId());
    system.requestActivation(0);
    QTest::qWait(50);
    QVERIFY(window.isVisible());
}

void TestWindowSystem::noWindowManagerListsTheRootsChildren()
{
    // The bare test display keeps no client list: the root's children stand in for it.
    QWidget own;
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    X11WindowSystem system;
    const QList<TopLevelWindow> windows = system.enumerateTopLevelWindows();
    // Searched by handle, since other windows on the display may be listed as well and their
    // number is not known.
    const auto listed = std::find_if(windows.cbegin(), windows.cend(), [&own](const TopLevelWindow &window) {
        return window.handle == own.winId();
    });
    QVERIFY(listed != windows.cend());
    QVERIFY(listed->viewable);
    QCOMPARE(listed->pid, QCoreApplication::applicationPid());
}

void TestWindowSystem::clientListGivesTitlePidAndClass()
{
    FakeWindowManager manager;
    QWidget own;
    own.setWindowTitle(QStringLiteral("会议窗口"));
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    const WId foreign = manager.createForeignWindow();
    manager.setLongs(foreign, "_NET_WM_PID", XA_CARDINAL, {4242});
    // The vanished window stands between the two living ones, so the test also shows that the
    // listing goes on after an entry it cannot read.
    manager.setLongs(manager.root(), "_NET_CLIENT_LIST", XA_WINDOW,
                     {long(own.winId()), long(manager.vanishedWindow()), long(foreign)});

    X11WindowSystem system;
    const QList<TopLevelWindow> windows = system.enumerateTopLevelWindows();
    // The vanished window is left out; the order is the window manager's.
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows.at(0).handle, own.winId());
    QCOMPARE(windows.at(0).title, QStringLiteral("会议窗口"));
    QCOMPARE(windows.at(0).pid, QCoreApplication::applicationPid());
    // Qt derives the class from the application, so only its presence is checked, not its text.
    QVERIFY(!windows.at(0).className.isEmpty());
    QCOMPARE(windows.at(1).handle, foreign);
    QCOMPARE(windows.at(1).pid, qint64(4242));
    // The foreign window was given a process id but no name, and a missing name reads as an empty
    // title.
    QVERIFY(windows.at(1).title.isEmpty());
}

void TestWindowSystem::foregroundIsTheActiveWindowProperty()
{
    FakeWindowManager manager;
    const WId foreign = manager.createForeignWindow();
    manager.setLongs(manager.root(), "_NET_ACTIVE_WINDOW", XA_WINDOW, {long(foreign)});
    X11WindowSystem system;
    QCOMPARE(system.foregroundWindow(), foreign);
}

void TestWindowSystem::iconicAndMaximizedFollowTheWindowManagersStates_data()
{
    QTest::addColumn<long>("wmState");
    QTest::addColumn<QStringList>("netStates");
    QTest::addColumn<bool>("iconic");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("normal") << long(NormalState) << QStringList() << false << false;
    QTest::newRow("iconic") << long(IconicState) << QStringList() << true << false;
    // A window manager may keep WM_STATE at normal and mark a minimised window only as hidden;
    // that alone must count as iconic.
    QTest::newRow("hidden") << long(NormalState) << QStringList{"_NET_WM_STATE_HIDDEN"} << true << false;
    QTest::newRow("maximised") << long(NormalState)
                               << QStringList{"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"}
                               << false << true;
    // Maximised needs both directions; one of them is not enough.
    QTest::newRow("only tall") << long(NormalState) << QStringList{"_NET_WM_STATE_MAXIMIZED_VERT"} << false
                               << false;
    // The two answers do not exclude each other, and the atoms stand in the opposite order from
    // the row above, so their order must not matter.
    QTest::newRow("iconic and maximised")
        << long(IconicState) << QStringList{"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
        << true << true;
}

void TestWindowSystem::iconicAndMaximizedFollowTheWindowManagersStates()
{
    QFETCH(long, wmState);
    QFETCH(QStringList, netStates);
    QFETCH(bool, iconic);
    QFETCH(bool, maximized);
    FakeWindowManager manager;
    const WId foreign = manager.createForeignWindow();
    // WM_STATE has its own name as its type. Its second item is the icon window, here none.
    manager.setLongs(foreign, "WM_STATE", manager.atom("WM_STATE"), {wmState, 0});
    // Owns the bytes that atomNames points into, so it must live until setAtoms() has returned;
    // pointers taken from the temporary toLatin1() results would dangle.
    QList<QByteArray> names;
    for (const QString &state : qAsConst(netStates))
        names.append(state.toLatin1());
    QList<const char *> atomNames;
    for (const QByteArray &name : qAsConst(names))
        atomNames.append(name.constData());
    manager.setAtoms(foreign, "_NET_WM_STATE", atomNames);

    X11WindowSystem system;
    QCOMPARE(system.isIconic(foreign), iconic);
    QCOMPARE(system.isMaximized(foreign), maximized);
}

void TestWindowSystem::ownWindowsAnswerFromQtsState()
{
    // No window manager runs, so only Qt knows the state it asked for.
    X11WindowSystem system;
    QWidget own;
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    system.showWindow(own.winId(), WindowSystem::ShowMode::Maximized);
    // Checked at once, without waiting: the state has to be set in Qt by the time showWindow()
    // returns.
    QVERIFY(own.isMaximized());
    QVERIFY(system.isMaximized(own.winId()));
    system.showWindow(own.winId(), WindowSystem::ShowMode::Normal);
    QVERIFY(!system.isMaximized(own.winId()));
    QVERIFY(!system.isIconic(own.winId()));
    // Nothing here can confirm focus or stacking, so these calls only have to leave the window
    // visible.
    system.setForeground(own.winId());
    system.raiseTopMost(own.winId(), true);
    system.raiseTopMost(own.winId(), false);
    QVERIFY(own.isVisible());
}

void TestWindowSystem::windowRectIncludesTheFrame()
{
    FakeWindowManager manager;
    const WId foreign = manager.createForeignWindow();
    X11WindowSystem system;
    QCOMPARE(system.windowRect(foreign), QRect(10, 20, 120, 80));
    // Left, right, top, bottom.
    manager.setLongs(foreign, "_NET_FRAME_EXTENTS", XA_CARDINAL, {1, 2, 30, 4});
    // The frame widens the rectangle on each side: x is 10 - 1 = 9, y is 20 - 30 = -10, the width
    // 120 + 1 + 2 = 123 and the height 80 + 30 + 4 = 114.
    QCOMPARE(system.windowRect(foreign), QRect(9, -10, 123, 114));
}

void TestWindowSystem::grabbingTakesTheWindowsPixels()
{
    class Painted : public QWidget
    {
    protected:
        // One colour over the whole window, so the pixel in the middle is enough to recognise the
        // picture.
        void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(10, 200, 30)); }
    };
    Painted window;
    window.setGeometry(100, 100, 160, 90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    X11WindowSystem system;
    QImage picture;
    // The window can count as exposed before its painting has reached the server, so the grab is
    // repeated until the colour is there.
    QTRY_VERIFY((picture = system.grabNativeWindow(window.winId()).toImage()).pixelColor(80, 45) ==
                QColor(10, 200, 30));
    // The picture is in device pixels: 160 by 90 becomes 320 by 180 with a ratio of 2.
    QCOMPARE(picture.size(), window.size() * window.devicePixelRatioF());
}

void TestWindowSystem::inputRegionsShapeWhereTheWindowTakesThePointer_data()
{
    QTest::addColumn<QRegion>("region");
    QTest::addColumn<QList<QRect>>("shape");
    QTest::newRow("a corner") << QRegion(0, 0, 50, 40) << QList<QRect>{QRect(0, 0, 50, 40)};
    // The pieces lie apart, so a shape made from the region's bounding rectangle would fail here.
    QTest::newRow("two pieces") << (QRegion(0, 0, 20, 20) + QRegion(100, 60, 60, 30))
                                << QList<QRect>{QRect(0, 0, 20, 20), QRect(100, 60, 60, 30)};
    // An empty region means that the pointer is taken nowhere; it must not be read as a request to
    // go back to the whole window.
    QTest::newRow("nowhere") << QRegion() << QList<QRect>();
}

void TestWindowSystem::inputRegionsShapeWhereTheWindowTakesThePointer()
{
    QFETCH(QRegion, region);
    QWidget window;
    window.setGeometry(100, 100, 160, 90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Without a region the window takes the pointer over its whole rectangle.
    QCOMPARE(inputShape(window.winId()), QList<QRect>{QRect(0, 0, 160, 90)});
    X11WindowSystem system;
    system.setInputRegion(window.winId(), region);
    // Compares with the "shape" column of the current row, including the order of the rectangles.
    QTEST(inputShape(window.winId()), "shape");
}

void TestWindowSystem::vanishedAndNullWindowsAreHarmless()
{
    FakeWindowManager manager;
    X11WindowSystem system;
    // The two differ: zero can be turned away before any request is made, while a vanished id
    // looks valid until the server answers with an error. Neither may end the process, and the
    // queries must give the empty answers checked below.
    for (const WId window : {WId(0), manager.vanishedWindow()}) {
        system.raiseTopMost(window, true);
        system.setForeground(window);
        system.showWindow(window, WindowSystem::ShowMode::Maximized);
        system.setInputRegion(window, QRegion(0, 0, 10, 10));
        QVERIFY(!system.isIconic(window));
        QVERIFY(!system.isMaximized(window));
        QCOMPARE(system.windowRect(window), QRect());
    }
    QVERIFY(system.grabNativeWindow(0).isNull());
}

void TestWindowSystem::fakeReplacesTheDefaultWhileItLives()
{
    {
        // The inner block ends the fake's life, so that the check after it sees the default put
        // back.
        FakeWindowSystem fake;
        QCOMPARE(WindowSystem::instance(), static_cast<WindowSystem *>(&fake));
        // The rectangle is set by the screen's name but asked for by the QScreen, so the fake has
        // to match the two.
        fake.setNativeScreenRect(QGuiApplication::primaryScreen()->name(), QRect(1, 2, 3, 4));
        QCOMPARE(WindowSystem::instance()->nativeScreenRect(QGuiApplication::primaryScreen()),
                 QRect(1, 2, 3, 4));
        // No screens were set on this fake, and it then reports as many as Qt has.
        QCOMPARE(fake.screens().size(), QGuiApplication::screens().size());
    }
    QVERIFY(dynamic_cast<X11WindowSystem *>(WindowSystem::instance()));
}

void TestWindowSystem::fakeOperationsActOnScriptedWindows()
{
    FakeWindowSystem fake;
    FakeWindowSystem::NativeWindow shared;
    // 0x51 is the handle by which the calls below address this window.
    shared.info = {QStringLiteral("文档"), 77, 0x51, QStringLiteral("Editor")};
    shared.iconic = true;
    fake.addWindow(shared);
    WindowSystem *system = WindowSystem::instance();
    QCOMPARE(system->enumerateTopLevelWindows().size(), 1);
    QVERIFY(system->isIconic(0x51));
    // Maximising must also end the iconic state, as the next checks show.
    system->showWindow(0x51, WindowSystem::ShowMode::Maximized);
    system->setForeground(0x51);
    QVERIFY(!system->isIconic(0x51));
    QVERIFY(system->isMaximized(0x51));
    QCOMPARE(system->foregroundWindow(), WId(0x51));
    // No window with this id was added, yet the call must still be recorded.
    system->raiseTopMost(0x99, true);
    // Operations are recorded in order, while the queries made in between leave no entry. The last
    // number holds the argument: 1 for Maximized and for true, 0 for setForeground, which takes
    // none.
    QCOMPARE(fake.calls(), (QList<FakeWindowSystem::Call>{{QStringLiteral("showWindow"), 0x51, 1},
                                                          {QStringLiteral("setForeground"), 0x51, 0},
                                                          {QStringLiteral("raiseTopMost"), 0x99, 1}}));
    fake.removeWindow(0x51);
    // The removed window was in the foreground, and its id must not be reported any longer.
    QCOMPARE(system->foregroundWindow(), WId(0));
}

TAMARO_TEST_MAIN(TestWindowSystem)
#include "tst_windowsystem.moc"
