/*
 * Runs its own executable a second time under a private Xvfb server with two screens, and checks
 * there that the content window opens on the screen that is not the primary one. An environment
 * variable tells the two processes apart, and each test skips itself in the process it is not
 * meant for. The outer half reads the display number, passes it on through the child's environment
 * and judges the child by its exit code. The inner half builds a controller on a fake engine,
 * catches the window group through a maker callback and hands it a content stream.
 */
#include "fakerooksdk.h"
#include "rooksdkadaptortestaccess.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <contenttoolwidget.h>
#include <dualwindow.h>
#include <ovcache.h>
#include <ovdualwindowgroup.h>
#include <ovmeetingcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovwindowcontroller.h>

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

// Only its presence counts, not its value. The outer half sets it for the child alone, which also
// keeps the child from starting a server and a child of its own.
const char *const kTwoScreensVariable = "TAMARO_TEST_TWO_SCREENS";

} // namespace

// Two X screens need a server of their own: the unit starts one and runs its second half there.
class TestDualScreenX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        OvCache::instance()->setUser(4242);
    }

    void contentWindowOpensOnTheSecondScreen();
    void onTwoScreens();
};

void TestDualScreenX11::contentWindowOpensOnTheSecondScreen()
{
    if (qEnvironmentVariableIsSet(kTwoScreensVariable))
        QSKIP("runs on the outer display only");
    QProcess server;
    // With -displayfd 1 the server picks a free display number and writes it to its standard
    // output, which is the pipe read below. No fixed number can then collide with a display
    // already in use.
    server.setProgram(QStringLiteral("Xvfb"));
    server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1600x900x24"), QStringLiteral("-screen"),
                         QStringLiteral("1"), QStringLiteral("1600x900x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
    server.start();
    QVERIFY(server.waitForStarted());
    // The number is written once the server is ready for clients, so this wait also keeps the
    // child from connecting too early.
    QVERIFY(server.waitForReadyRead(10000));
    const QByteArray display = server.readLine().trimmed();
    QVERIFY(!display.isEmpty());

    QProcess half;
    // The child keeps the whole environment of this process except for three entries: the display,
    // the marker and the platform plugin, which has to be xcb whatever the outer run uses.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(display));
    environment.insert(QLatin1String(kTwoScreensVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    half.setProcessEnvironment(environment);
    // The outer half sees only an exit code, so the child's own messages go straight to this
    // process's output, where a failed check can be read.
    half.setProcessChannelMode(QProcess::ForwardedChannels);
    half.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("TestDualScreenX11"), QStringLiteral("onTwoScreens")});
    QVERIFY(half.waitForFinished(60000));
    // The server is stopped before the comparisons, because a failing QCOMPARE returns from the
    // function at once.
    server.terminate();
    server.waitForFinished(5000);
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(half.exitStatus(), QProcess::NormalExit);
    QCOMPARE(half.exitCode(), 0);
}

void TestDualScreenX11::onTwoScreens()
{
    if (!qEnvironmentVariableIsSet(kTwoScreensVariable))
        QSKIP("runs on the two-screen display only");
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    // The order of the screen list is not relied on: whichever of the two is not the primary
    // screen is the expected one.
    QScreen *second = screens.at(0) == QGuiApplication::primaryScreen() ? screens.at(1) : screens.at(0);

    // The dual window setting is in the cache before the controller is built and the window mode
    // is set.
    OvCache::instance()->set(true, cacheKeyDualWindow());
    FakeRookSdk engine;
    std::unique_ptr<RookSdkAdaptor> adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());
    OvDualWindowGroup *group = nullptr;
    OvLayoutWindowMakers makers;
    // The group is created inside the controller's call, so the maker stores its pointer in the
    // local variable for the test to use. It is still null until setWindowMode() has led to the
    // maker being called.
    makers.dualWindowGroup = [&group, &adaptor](IMeetingController *c) {
        group = new OvDualWindowGroup(c, nullptr, adaptor.get());
        return group;
    };
    OvWindowController::setLayoutWindowMakers(makers);
    auto controller = std::make_unique<OvMeetingController>(adaptor.get());
    controller->setWindowMode(OvMK::OvMeetingMode_Normal);
    QVERIFY(group);
    QCOMPARE(group->displayMode(), 1);
    QCOMPARE(group->windows().size(), 1);
    QPointer<DualWindow> window = group->windows().first();

    RookSDK::OvVideoStreamInfo share;
    share.callUri = "700002@SOFT";
    share.dataSourceId = "content-1";
    share.displayName = "Bob Li";
    share.isContent = true;
    share.flags = 0x18;
    // constData() points into this array, so the array has a name and lives until the response has
    // been handled. The window's own id as render target ties the stream to that window.
    const QByteArray target = QByteArray::number(qulonglong(window->winId()));
    share.renderTargetId = target.constData();
    OvLayoutResponse response;
    response.streams = {share};
    group->onLayoutResponse(response);
    // The window may appear later than the response, so this polls. The screen is compared only
    // after the window is exposed, when its native handle exists.
    QTRY_VERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowHandle()->screen(), second);
    QVERIFY(window->width() >= 960 && window->height() >= 570);
    QVERIFY(window->toolWidget());
    QVERIFY(window->toolWidget()->sentence().contains(QStringLiteral("Bob Li")));
    // The controller goes first, while the adaptor and the engine still exist. Then the makers are
    // replaced, since the static setting would otherwise keep a lambda with references to this
    // function's locals.
    controller.reset();
    OvWindowController::setLayoutWindowMakers(OvLayoutWindowMakers());
}

TAMARO_TEST_MAIN(TestDualScreenX11)
#include "tst_dualscreenx11.moc"
