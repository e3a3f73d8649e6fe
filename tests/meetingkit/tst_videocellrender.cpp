/*
 * Loads an engine library at run time, puts the real adaptor over it and checks the pixels that
 * arrive in native X11 windows. The engine and the adaptor are made once in the set-up and shared
 * by the tests, while each test builds its own pool on that adaptor, puts the pool's cells into
 * plain windows and hands them back through a scope guard. The camera tests start the camera only
 * once the window is exposed, then poll until the colour bars appear.
 */
#include "meetingkitfixture.h"

#include "colourbars.h"

#include <cellstate.h>
#include <ovcontainerwidget.h>
#include <ovrendermanager.h>
#include <ovvideocell.h>
#include <ovvideocoverproxywidget.h>
#include <ovvideorenderwidget.h>

#include <QGuiApplication>
#include <QLibrary>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Describes the local camera's stream. The two camera tests give it to the cell that the pool
// returns for id 0.
RookSDK::OvVideoStreamInfo localVideo()
{
    RookSDK::OvVideoStreamInfo info;
    info.dataSourceId = "LocalPreviewID";
    info.callUri = "100@local";
    info.displayName = "Me";
    info.videoState = 5;
    info.flags = 0x08;
    info.width = 1;
    info.height = 1;
    return info;
}

} // namespace

// The stand-in engine library under the real adaptor draws into the pool's native cells.
class TestVideoCellRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void localCellShowsTheCameraAndSurvivesAMove();
    void requestedVideoShowsAvatarAndText();
    void zoomedNeighbourLeavesThePictureOnTop();

private:
    QString engineLog() const
    {
        QFile file(logFolder.filePath(QStringLiteral("rooksdk-standin.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QLibrary library;
    // Stays null when the set-up skips or fails before the factory call, which is why the clean-up
    // tests it.
    RookSDK::IRookSDK *engine = nullptr;
    // Built in the set-up and reset in the clean-up. The pools hold a raw pointer to it, so it has
    // to outlive each test's pool.
    std::unique_ptr<RookSdkAdaptor> adaptor;
    QTemporaryDir logFolder;
};

void TestVideoCellRender::initTestCase()
{
    MeetingKitEngine::prepareProcess();
    // A skip here skips the test functions too, but Qt Test still runs the clean-up.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    // The name has no prefix or suffix because QLibrary tries the platform's own forms, such as
    // libRookSDK.so.
    library.setFileName(qEnvironmentVariable("TAMARO_BIN_DIR") + QStringLiteral("/RookSDK"));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    auto factory = reinterpret_cast<RookSDK::GetRookSdkInstanceFn>(library.resolve("getRookSdkInstance"));
    QVERIFY(factory);
    engine = factory();
    adaptor = RookSdkAdaptorTestAccess::create();
    OvMeetingKitConfigs configs;
    configs.logDir = logFolder.path();
    QCOMPARE(adaptor->initWithEngine(engine, configs), 0);
}

void TestVideoCellRender::cleanupTestCase()
{
    // Runs after a skipped or failed set-up as well, so nothing here may assume an engine. The log
    // sink is detached first, then the engine is shut down while the adaptor still exists.
    setLogSink(nullptr);
    if (engine)
        engine->shutdown();
    adaptor.reset();
}

void TestVideoCellRender::localCellShowsTheCameraAndSurvivesAMove()
{
    // Locals are destroyed in reverse order, so the guard below recycles the cell while both
    // windows and the pool are still alive.
    OvRenderManager pool(adaptor.get());
    QWidget first;
    QWidget second;
    // Each window carries the overlays above its video in a container, as the meeting windows do.
    OvContainerWidget::create(&first);
    OvContainerWidget::create(&second);
    first.setGeometry(40, 40, 480, 270);
    auto *cell = static_cast<VideoCell *>(pool.getOvVideoCell(0, RenderOriginMeeting));
    // The cell goes back to the pool however the test ends; the pool deletes it.
    auto recycle = qScopeGuard([cell] { cell->setRecycle(true); });
    cell->setParent(&first);
    cell->setGeometry(0, 0, 480, 270);
    cell->setVideoInfo(localVideo());
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    const quint32 id = cell->renderId();
    adaptor->startCamera(false, 1);
    // The macro evaluates the whole comma expression on each poll, so the window is raised again
    // before each look at the pixels.
    QTRY_VERIFY_WITH_TIMEOUT((first.raise(), showsColourBars(cell->renderWidget()->nativeWindow())), 15000);

    // Another window takes the cell: the engine keeps drawing into the same native window.
    second.setGeometry(600, 80, 400, 240);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    cell->setParent(&second);
    cell->setGeometry(0, 0, 400, 240);
    // QWidget::setParent() hides the widget it moves, so the cell needs an explicit show() in its
    // new window.
    cell->show();
    QCOMPARE(cell->renderId(), id);
    // The overlays must follow the cell out of the first window's container into the second's.
    QTRY_COMPARE(cell->overlayLayer()->parentWidget(), OvContainerWidget::containerOf(&second));
    QTRY_VERIFY_WITH_TIMEOUT((second.raise(), showsColourBars(cell->renderWidget()->nativeWindow())), 15000);
    adaptor->stopCamera(1);
}

void TestVideoCellRender::requestedVideoShowsAvatarAndText()
{
    OvRenderManager pool(adaptor.get());
    QWidget window;
    window.setGeometry(40, 40, 480, 270);
    // Takes the remote cell by its render id, through the same call that gives the camera's cell
    // for id 0.
    auto *cell =
        static_cast<VideoCell *>(pool.getOvVideoCell(pool.remoteCell(0)->renderId(), RenderOriginMeeting));
    auto recycle = qScopeGuard([cell] { cell->setRecycle(true); });
    cell->setParent(&window);
    cell->setGeometry(0, 0, 480, 270);
    RookSDK::OvVideoStreamInfo info;
    info.callUri = "200@ne";
    info.displayName = "Alice Zhang";
    info.videoState = 2;
    cell->setVideoInfo(info);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // isVisible() is true only when the ancestors are shown too, so these checks have to follow
    // the window's exposure. The state layer must be up while the render widget stays hidden.
    QVERIFY(cell->cellState()->isVisible());
    QCOMPARE(cell->cellState()->stateText(), QStringLiteral("视频请求中..."));
    QVERIFY(!cell->renderWidget()->isVisible());
}

void TestVideoCellRender::zoomedNeighbourLeavesThePictureOnTop()
{
    OvRenderManager pool(adaptor.get());
    QWidget window;
    window.setGeometry(40, 40, 800, 270);
    // Both cells share this plain child widget, side by side: 400 + 400 fills its width of 800.
    auto *grid = new QWidget(&window);
    grid->setGeometry(0, 0, 800, 270);
    auto *camera = static_cast<VideoCell *>(pool.getOvVideoCell(0, RenderOriginMeeting));
    auto *content = static_cast<VideoCell *>(pool.remoteCell(0));
    auto recycle = qScopeGuard([camera, content] {
        camera->setRecycle(true);
        content->setRecycle(true);
    });
    camera->setParent(grid);
    camera->setGeometry(0, 0, 400, 270);
    camera->setVideoInfo(localVideo());
    content->setParent(grid);
    content->setGeometry(400, 0, 400, 270);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    adaptor->startCamera(false, 1);
    // The picture is proved visible before the neighbour gets its content, so a failure of the
    // later check points to the change in between.
    QTRY_VERIFY_WITH_TIMEOUT((window.raise(), showsColourBars(camera->renderWidget()->nativeWindow())),
                             15000);

    // Zoomable content clips its picture in a scroll area, which turns the grid into native windows.
    RookSDK::OvVideoStreamInfo shared;
    shared.callUri = "alice@SOFT";
    shared.displayName = "Alice";
    shared.isContent = true;
    shared.videoState = 5;
    shared.flags = 0x10;
    shared.videoWidth = 1920;
    shared.videoHeight = 1080;
    shared.width = 1;
    shared.height = 1;
    content->setVideoInfo(shared);
    content->show();
    // internalWinId() only reports an existing native window and gives 0 without one. winId()
    // would create the window and make the check pass by itself.
    QTRY_VERIFY(grid->internalWinId());
    // Other tests' windows may share the screen and cover this one for a while; raising it brings the
    // picture back only if the picture is on top inside the window.
    QTRY_VERIFY_WITH_TIMEOUT((window.raise(), showsColourBars(camera->renderWidget()->nativeWindow())),
                             15000);
    adaptor->stopCamera(1);
}

TAMARO_TEST_MAIN(TestVideoCellRender)
#include "tst_videocellrender.moc"
