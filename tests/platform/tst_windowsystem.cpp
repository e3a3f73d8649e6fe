#include <fakewindowsystem.h>
#include <windowsystem.h>
#include <x11windowsystem.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

class TestWindowSystem : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsTheX11Implementation();
    void noCompositingManagerOnABareServer();
    void nativeRectangleScalesTheSize();
    void placementTakesDevicePixels();
    void activationRequestKeepsTheWindowUsable();
    void fakeReplacesTheDefaultWhileItLives();
};

void TestWindowSystem::defaultIsTheX11Implementation()
{
    QVERIFY(dynamic_cast<X11WindowSystem *>(WindowSystem::instance()));
}

void TestWindowSystem::noCompositingManagerOnABareServer()
{
    // The test display (Xvfb) runs no window manager, let alone a compositing one.
    X11WindowSystem system;
    QVERIFY(!system.hasCompositingManager(QGuiApplication::primaryScreen()));
    QVERIFY(!system.hasCompositingManager(nullptr));
    QVERIFY(!system.isTaskbarAutoHide());
}

void TestWindowSystem::nativeRectangleScalesTheSize()
{
    X11WindowSystem system;
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    QCOMPARE(system.nativeScreenRect(screen),
             QRect(geometry.topLeft(),
                   QSize(qRound(geometry.width() * ratio), qRound(geometry.height() * ratio))));
    QCOMPARE(system.nativeScreenRect(nullptr), QRect());
}

void TestWindowSystem::placementTakesDevicePixels()
{
    X11WindowSystem system;
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = window.devicePixelRatioF();
    system.placeNative(&window, QRect(50, 60, qRound(300 * ratio), qRound(200 * ratio)));
    QTRY_COMPARE(window.geometry(), QRect(50, 60, 300, 200));
    system.placeNative(nullptr, QRect(0, 0, 10, 10));
}

void TestWindowSystem::activationRequestKeepsTheWindowUsable()
{
    X11WindowSystem system;
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    system.requestActivation(window.winId());
    system.requestActivation(0);
    QTest::qWait(50);
    QVERIFY(window.isVisible());
}

void TestWindowSystem::fakeReplacesTheDefaultWhileItLives()
{
    {
        FakeWindowSystem fake;
        QCOMPARE(WindowSystem::instance(), static_cast<WindowSystem *>(&fake));
        fake.setNativeScreenRect(QGuiApplication::primaryScreen()->name(), QRect(1, 2, 3, 4));
        QCOMPARE(WindowSystem::instance()->nativeScreenRect(QGuiApplication::primaryScreen()),
                 QRect(1, 2, 3, 4));
    }
    QVERIFY(dynamic_cast<X11WindowSystem *>(WindowSystem::instance()));
}

TAMARO_TEST_MAIN(TestWindowSystem)
#include "tst_windowsystem.moc"
