#include "enginefixture.h"

#include "colourbars.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

// The engine paints from its own thread; with the whole suite running at once a picture can take seconds.
constexpr int kPictureTimeoutMs = 15000;

// The engine draws its test picture into native windows the client hands over; these tests give it real
// X windows of this process and read back what they show.
class TestRookSdkRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void localWindowsShowTheCameraPicture();
    void remoteWindowsShowTheParticipants();
    void aNewLayoutRepaintsTheWindowsAtOnce();
    void theNameBoxLeavesTheCornersToTheClient_data();
    void theNameBoxLeavesTheCornersToTheClient();

private:
    QString logText() const;

    QLibrary library;
    RookSDK::IRookSDK *engine = nullptr;
    CallbackRecorder recorder;
    std::unique_ptr<QTemporaryDir> logFolder;
    QByteArray logDir;
    std::unique_ptr<QWindow> window;
};

void TestRookSdkRender::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    QString error;
    useStandInTimeScale();
    engine = loadStandInEngine(library, &error);
    QVERIFY2(engine, qPrintable(error));
}

void TestRookSdkRender::init()
{
    logFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(logFolder->isValid());
    logDir = QFile::encodeName(logFolder->path());
    RookSDK::OvStartupConfig config;
    config.logDir = logDir.constData();
    recorder.clear();
    QCOMPARE(engine->init(&recorder, config), 0);

    window = std::make_unique<QWindow>();
    window->setGeometry(40, 40, 350, 200);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestRookSdkRender::cleanup()
{
    engine->shutdown();
    window.reset();
}

QString TestRookSdkRender::logText() const
{
    QFile file(logFolder->filePath(QStringLiteral("rooksdk-standin.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestRookSdkRender::localWindowsShowTheCameraPicture()
{
    // An id that names no window is dropped; the valid one is still drawn.
    const unsigned ids[] = {0x3ffffff0u, static_cast<unsigned>(window->winId())};
    const RookSDK::OvArray<unsigned int> local(ids, 2);
    engine->setVideoRenderConfig(false, &local, 0);
    QTest::qWait(300);
    QVERIFY(!showsColourBars(window.get())); // nothing before the camera runs
    engine->startCamera();
    QTRY_VERIFY_WITH_TIMEOUT(showsColourBars(window.get()), kPictureTimeoutMs);
    QTRY_VERIFY(logText().contains(QStringLiteral("names no window")));
    // Stopping the camera ends the picture (the window falls back to its own background).
    engine->stopCamera();
    QTRY_VERIFY_WITH_TIMEOUT(!showsColourBars(window.get()), kPictureTimeoutMs);
}

void TestRookSdkRender::remoteWindowsShowTheParticipants()
{
    const unsigned ids[] = {static_cast<unsigned>(window->winId())};
    const RookSDK::OvArray<unsigned int> pool(ids, 1);
    engine->setRenderResources(&pool);
    RookSDK::OvTokenLoginParam param;
    param.token = "demo-token";
    engine->login("demo", param);
    engine->makeCall("100200300", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
    // The first participant, Alice Zhang, has her video on and gets the first window of the pool.
    QTRY_VERIFY_WITH_TIMEOUT(showsColourBars(window.get()), kPictureTimeoutMs);
}

void TestRookSdkRender::aNewLayoutRepaintsTheWindowsAtOnce()
{
    const unsigned ids[] = {static_cast<unsigned>(window->winId())};
    const RookSDK::OvArray<unsigned int> pool(ids, 1);
    engine->setRenderResources(&pool);
    RookSDK::OvTokenLoginParam param;
    param.token = "demo-token";
    engine->login("demo", param);
    engine->makeCall("100200300", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
    QTRY_VERIFY_WITH_TIMEOUT(showsColourBars(window.get()), kPictureTimeoutMs);

    // Locked on 陈晨, whose camera is off, the window that showed Alice Zhang shows no video any more.
    RookSDK::OvUnityLayoutRequest locked;
    locked.windowId = "100";
    locked.layoutMode = static_cast<RookSDK::OvUnityLayoutMode>(8);
    locked.lockedPosition = 3;
    const RookSDK::OvArray<RookSDK::OvUnityLayoutRequest> requests(&locked, 1);
    engine->changeLayout(&requests);
    QTRY_VERIFY_WITH_TIMEOUT(!showsColourBars(window.get()), kPictureTimeoutMs);
}

void TestRookSdkRender::theNameBoxLeavesTheCornersToTheClient_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("boxHeight");
    QTest::newRow("large: name and camera") << QSize(350, 200) << 40;
    QTest::newRow("thumbnail: name only") << QSize(140, 80) << 20;
}

// The client lays its notices over the top left of a video, its speaker bar over the top right and the name
// strip over the bottom left: the picture's name box stays clear of them, low in the middle of the bars.
void TestRookSdkRender::theNameBoxLeavesTheCornersToTheClient()
{
    QFETCH(QSize, size);
    QFETCH(int, boxHeight);
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    const unsigned ids[] = {static_cast<unsigned>(window->winId())};
    const RookSDK::OvArray<unsigned int> local(ids, 1);
    engine->setVideoRenderConfig(false, &local, 0);
    engine->startCamera();
    QTRY_VERIFY_WITH_TIMEOUT(showsColourBars(window.get()), kPictureTimeoutMs);

    const QImage image = window->screen()->grabWindow(window->winId()).toImage();
    QCOMPARE(image.size(), size);
    const int barsHeight = image.height() * 3 / 4;
    auto black = [&image](int x, int y) { return image.pixelColor(x, y).lightness() < 20; };
    QVERIFY(!black(6, 6));
    QVERIFY(!black(image.width() - 6, 6));
    QVERIFY(!black(6, barsHeight - 6));
    QVERIFY(!black(image.width() - 6, barsHeight - 6));
    // The box, centred and at most 240 wide, ends 6 pixels above the bars; its text begins 6 pixels in.
    const int boxLeft = (image.width() - qMin(image.width() - 12, 240)) / 2;
    QVERIFY(black(boxLeft + 2, barsHeight - 6 - boxHeight + 2));
    QVERIFY(black(boxLeft + 2, barsHeight - 8));
    QVERIFY(!black(boxLeft + 2, barsHeight - 6 - boxHeight - 4));
}

TAMARO_TEST_MAIN(TestRookSdkRender)
#include "tst_rooksdkrender.moc"
