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
    void strokesOnAnotherShareShowInHerPicture();
    void effectsShowInAnExtraPreview_data();
    void effectsShowInAnExtraPreview();

private:
    QString logText() const;
    void startEngine(double timeScale);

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
    startEngine(standInTimeScale);

    window = std::make_unique<QWindow>();
    window->setGeometry(40, 40, 350, 200);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// A session of the engine at the given pace of its scripts.
void TestRookSdkRender::startEngine(double timeScale)
{
    useStandInTimeScale(timeScale);
    RookSDK::OvStartupConfig config;
    config.logDir = logDir.constData();
    recorder.clear();
    QCOMPARE(engine->init(&recorder, config), 0);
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

// The user's strokes on Alice's share come back inside her picture, as her engine composes them: in the
// wire's space over the content as the window shows it (1920 x 1080 fitted into 400 x 300: 400 x 225 from
// y 38), a pen in its colour, an eraser bringing the page back; a clean wipes them.
void TestRookSdkRender::strokesOnAnotherShareShowInHerPicture()
{
    // Her share runs from 5 s to 20 s after the join: at the script's own pace every step fits in it.
    engine->shutdown();
    startEngine(1.0);
    window->resize(400, 300);
    QTRY_COMPARE(window->size(), QSize(400, 300));
    engine->setVideoRenderConfig(false, nullptr, static_cast<unsigned>(window->winId()));
    RookSDK::OvTokenLoginParam param;
    param.token = "demo-token";
    engine->login("demo", param);
    engine->makeCall("100200302", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
    const auto pixel = [this](int x, int y) {
        return window->screen()->grabWindow(window->winId()).toImage().pixelColor(x, y);
    };
    const QColor page(255, 255, 255); // between the grid's lines, every 40 pixels
    QTRY_VERIFY_WITH_TIMEOUT(pixel(220, 83) == page, kPictureTimeoutMs);

    const auto send = [this](const char *colour, int width, std::vector<RookSDK::OvPoint> points,
                             const char *target) {
        RookSDK::OvLine line;
        line.width = width;
        line.color = colour;
        line.target = target;
        line.lineId = "0123456789abcdef0123456789abcdef";
        line.points = points.data();
        line.pointCount = static_cast<int>(points.size());
        line.finished = true;
        engine->sendAnnotationLine(line);
    };
    const QColor yellow(0xff, 0xc7, 0x66);
    // A stroke aimed at another participant's content is not hers to draw.
    send("#2081bfff", 18, {{100, 800}, {900, 800}}, "700002@SOFT");
    send("#ffc766ff", 18, {{100, 200}, {900, 200}}, "700001@SOFT");
    QTRY_COMPARE_WITH_TIMEOUT(pixel(220, 83), yellow, kPictureTimeoutMs);
    QCOMPARE(pixel(340, 83), yellow);
    QCOMPARE(pixel(220, 60), page); // not the whole window's y of 200 / 1000
    QCOMPARE(pixel(220, 218), page);

    send("#00000000", 30, {{100, 200}, {300, 200}}, "700001@SOFT");
    QTRY_VERIFY_WITH_TIMEOUT(pixel(60, 83) == page, kPictureTimeoutMs);
    QCOMPARE(pixel(220, 83), yellow);

    engine->cleanAnnotation();
    QTRY_VERIFY(recorder.has("onAnnotationClean"));
    QTRY_VERIFY_WITH_TIMEOUT(pixel(220, 83) == page, kPictureTimeoutMs);
}

void TestRookSdkRender::effectsShowInAnExtraPreview_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("sides");
    QTest::newRow("blur") << 1 << QColor(128, 128, 128);
    QTest::newRow("a picture") << 2 << QColor(30, 150, 140);
}

void TestRookSdkRender::effectsShowInAnExtraPreview()
{
    QFETCH(int, mode);
    QFETCH(QColor, sides);
    const auto pixel = [this](int x, int y) {
        return window->screen()->grabWindow(window->winId()).toImage().pixelColor(x, y);
    };
    engine->openOtherLocalPreview(static_cast<unsigned>(window->winId()));
    QTRY_VERIFY_WITH_TIMEOUT(showsColourBars(window.get()), kPictureTimeoutMs);
    const QColor middle = pixel(175, 20);
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("lake.jpg"));
    QImage(16, 9, QImage::Format_RGB32).save(picture);
    const QByteArray path = QFile::encodeName(picture);
    engine->setVirtualBgImg(path.constData());
    engine->setVirtualBgMode(RookSDK::OvVirtualBgMode(mode));
    // The thirds left and right of the person change; the person in the middle stays sharp.
    QTRY_COMPARE_WITH_TIMEOUT(pixel(20, 20), sides, kPictureTimeoutMs);
    QCOMPARE(pixel(330, 20), sides);
    QCOMPARE(pixel(175, 20), middle);
    engine->setVirtualBgMode(RookSDK::OvVirtualBgMode_Off);
    QTRY_VERIFY_WITH_TIMEOUT(pixel(20, 20) != sides, kPictureTimeoutMs);
    QVERIFY(showsColourBars(window.get()));
}

TAMARO_TEST_MAIN(TestRookSdkRender)
#include "tst_rooksdkrender.moc"
