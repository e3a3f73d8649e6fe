/*
 * Tests OvVideoRenderWidget, which shows video in an embedded native window and lets content be
 * zoomed and panned. A typical test gets a surface from makeSurface, gives it a stream, sets a
 * zoom mode and reads the container size, scroll range and position. The zoom mode and factor also
 * live in the OvContentZoomManager singleton, so they would carry over between tests if init did
 * not reset them. Mouse input is sent straight to the native window, as it would arrive there and
 * not at the widget.
 */
#include <ovcontentzoommanager.h>
#include <ovvideorenderwidget.h>

#include <QScrollArea>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Sets the content URI and the 0x10 flag, neither of which the camera stream in the last test has.
// A height of 0 is allowed and is used to take away the aspect ratio.
RookSDK::OvVideoStreamInfo zoomableContent(int videoWidth, int videoHeight)
{
    RookSDK::OvVideoStreamInfo stream;
    stream.callUri = "content@tamaro";
    stream.videoWidth = std::uint32_t(videoWidth);
    stream.videoHeight = std::uint32_t(videoHeight);
    stream.flags = 0x10;
    return stream;
}

// Delivers the event synchronously. The local position stays at (5, 5) and only the global one
// changes, so a drag is noticed only if it is measured in global coordinates.
void sendToNative(QWindow *window, QEvent::Type type, const QPoint &global)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(5, 5), QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

class TestOvVideoRenderWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void renderIdIsTheNativeWindowsIdAndStable();
    void zoomModesSizeAndRangeTheContent_data();
    void zoomModesSizeAndRangeTheContent();
    void fillWithoutVideoHeightChangesNothing();
    void sameModeWithoutForceChangesNothing();
    void dragStopsAtTheRangeEnds_data();
    void dragStopsAtTheRangeEnds();
    void pressOnTheVideoReachesTheTopLevelWindow();
    void onlyZoomableContentMakesTheAncestorsNative();

private:
    OvVideoRenderWidget *makeSurface(const QSize &size, bool zoomable);

    std::unique_ptr<QWidget> m_host;
};

void TestOvVideoRenderWidget::init()
{
    OvContentZoomManager::instance()->reset();
    m_host.reset(new QWidget);
}

void TestOvVideoRenderWidget::cleanup()
{
    m_host.reset();
}

// The surface belongs to m_host and is deleted with it in cleanup, so tests must not delete it.
// Whether it can zoom is settled in init, before it gets its size.
OvVideoRenderWidget *TestOvVideoRenderWidget::makeSurface(const QSize &size, bool zoomable)
{
    auto *surface = new OvVideoRenderWidget(m_host.get());
    surface->init(zoomable);
    surface->resize(size);
    return surface;
}

void TestOvVideoRenderWidget::renderIdIsTheNativeWindowsIdAndStable()
{
    OvVideoRenderWidget *first = makeSurface(QSize(320, 180), true);
    OvVideoRenderWidget *second = makeSurface(QSize(320, 180), false);
    const quint32 id = first->renderId();
    QVERIFY(id != 0);
    QCOMPARE(id, quint32(first->nativeWindow()->winId()));
    QVERIFY(second->renderId() != id);
    // The id was read before anything was shown. Showing the host must not recreate the native
    // window under another id, as the id already handed out would then point to nothing.
    m_host->show();
    QCOMPARE(first->renderId(), id);
}

void TestOvVideoRenderWidget::zoomModesSizeAndRangeTheContent_data()
{
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<QSize>("video");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("container");
    // The expected and the actual rectangle are both built from corner points, so QRect's
    // inclusive width and height have no influence on the comparison.
    QTest::addColumn<QRect>("range"); // minX, minY, maxX, maxY as a rectangle's corners
    QTest::addColumn<QPoint>("position");

    // The fitted picture is 1000 by 562.5, so filling the height takes a factor of 1.778 and a
    // container of 1778. The picture is then 1000 high with bars of (1778 - 1000) / 2 = 389.
    // Scrolling stops at the bars, which leaves y only 389, while x runs from 0 to 778.
    QTest::newRow("fill, bars top and bottom narrow y")
        << QSize(1000, 1000) << QSize(1920, 1080) << 1 << QSize(1778, 1778)
        << QRect(QPoint(0, 389), QPoint(778, 389)) << QPoint(389, 389);
    QTest::newRow("one and a half, same aspect")
        << QSize(640, 360) << QSize(1920, 1080) << 2 << QSize(960, 540)
        << QRect(QPoint(0, 0), QPoint(320, 180)) << QPoint(160, 90);
    // Doubled, the picture is 711 wide inside 800, leaving bars of 44 on each side. The x range of
    // 0 to 400 shrinks to 44 to 356, and the position starts in its middle, at 200.
    QTest::newRow("double, bars left and right narrow x")
        << QSize(400, 200) << QSize(1280, 720) << 3 << QSize(800, 400)
        << QRect(QPoint(44, 0), QPoint(356, 200)) << QPoint(200, 100);
    // Here the picture is only 356 wide, less than the surface's 400. Bars of 222 would push the
    // minimum above the maximum of 178, so x is fixed at the centre, 200.
    QTest::newRow("double, picture narrower than the surface centres x")
        << QSize(400, 100) << QSize(1280, 720) << 3 << QSize(800, 200)
        << QRect(QPoint(200, 0), QPoint(200, 100)) << QPoint(200, 50);
    QTest::newRow("back to one") << QSize(640, 360) << QSize(1920, 1080) << 0 << QSize(640, 360)
                                 << QRect(QPoint(0, 0), QPoint(0, 0)) << QPoint(0, 0);
}

void TestOvVideoRenderWidget::zoomModesSizeAndRangeTheContent()
{
    QFETCH(QSize, surface);
    QFETCH(QSize, video);
    QFETCH(int, mode);
    QFETCH(QSize, container);
    QFETCH(QRect, range);
    QFETCH(QPoint, position);

    OvVideoRenderWidget *widget = makeSurface(surface, true);
    widget->setStreamInfo(zoomableContent(video.width(), video.height()));
    // The third argument forces the change. The last row needs that, because it asks for mode 0,
    // which the manager already holds after the reset.
    widget->setContentZoomMode(mode, true, true);

    QCOMPARE(widget->nativeContainer()->size(), container);
    const OvVideoRenderWidget::ScrollRange r = widget->scrollRange();
    QCOMPARE(QRect(QPoint(r.minX, r.minY), QPoint(r.maxX, r.maxY)), range);
    QCOMPARE(widget->scrollPosition(), position);
    QCOMPARE(OvContentZoomManager::instance()->mode, mode);
}

void TestOvVideoRenderWidget::fillWithoutVideoHeightChangesNothing()
{
    OvVideoRenderWidget *widget = makeSurface(QSize(640, 360), true);
    widget->setStreamInfo(zoomableContent(1920, 0));
    const QSize before = widget->nativeContainer()->size();
    // Filling compares the video's aspect ratio with the surface's, and a height of 0 leaves none
    // to compare. Even a forced call must then keep both the size and the stored mode.
    widget->setContentZoomMode(1, true, true);
    QCOMPARE(widget->nativeContainer()->size(), before);
    QCOMPARE(OvContentZoomManager::instance()->mode, 0);
}

void TestOvVideoRenderWidget::sameModeWithoutForceChangesNothing()
{
    OvVideoRenderWidget *widget = makeSurface(QSize(640, 360), true);
    widget->setStreamInfo(zoomableContent(1920, 1080));
    widget->setContentZoomMode(2, true, false);
    QCOMPARE(widget->nativeContainer()->size(), QSize(960, 540));
    // Changed behind the widget's back, so that a second call using the shared factor again would
    // show: 640 times 3 is 1920, not 960.
    OvContentZoomManager::instance()->factor = 3.0f;
    widget->setContentZoomMode(2, true, false);
    QCOMPARE(widget->nativeContainer()->size(), QSize(960, 540));
}

// The view moves against the pointer. From (160, 90) a drag by (-20, 10) gives (180, 80), and
// larger drags stop at the ends of the range, (320, 180) and (0, 0).
void TestOvVideoRenderWidget::dragStopsAtTheRangeEnds_data()
{
    QTest::addColumn<QPoint>("moveBy");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("within") << QPoint(-20, 10) << QPoint(180, 80);
    QTest::newRow("beyond the far ends") << QPoint(-5000, -5000) << QPoint(320, 180);
    QTest::newRow("beyond the near ends") << QPoint(5000, 5000) << QPoint(0, 0);
}

void TestOvVideoRenderWidget::dragStopsAtTheRangeEnds()
{
    QFETCH(QPoint, moveBy);
    QFETCH(QPoint, expected);

    OvVideoRenderWidget *widget = makeSurface(QSize(640, 360), true);
    // Needed for dragging only; the sizing tests above work without it.
    widget->setZoomEnabled(true);
    widget->setStreamInfo(zoomableContent(1920, 1080));
    widget->setContentZoomMode(2, true, false);
    QCOMPARE(widget->scrollPosition(), QPoint(160, 90));

    const QPoint start(500, 500);
    sendToNative(widget->nativeWindow(), QEvent::MouseButtonPress, start);
    sendToNative(widget->nativeWindow(), QEvent::MouseMove, start + moveBy);
    sendToNative(widget->nativeWindow(), QEvent::MouseButtonRelease, start + moveBy);
    QCOMPARE(widget->scrollPosition(), expected);

    // A move after release pans nothing.
    sendToNative(widget->nativeWindow(), QEvent::MouseMove, start);
    QCOMPARE(widget->scrollPosition(), expected);
}

void TestOvVideoRenderWidget::pressOnTheVideoReachesTheTopLevelWindow()
{
    class PressCounter : public QObject
    {
    public:
        int presses = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Counts the press and returns false, so the host still handles the event as usual. An
            // event sent to a QWindow does not climb the widget tree by itself, so a count of 1
            // means the surface passed it on exactly once.
            presses += event->type() == QEvent::MouseButtonPress;
            return false;
        }
    } counter;
    OvVideoRenderWidget *widget = makeSurface(QSize(320, 180), false);
    m_host->installEventFilter(&counter);
    sendToNative(widget->nativeWindow(), QEvent::MouseButtonPress, QPoint(10, 10));
    QCOMPARE(counter.presses, 1);
}

void TestOvVideoRenderWidget::onlyZoomableContentMakesTheAncestorsNative()
{
    OvVideoRenderWidget *surface = makeSurface(QSize(320, 180), true);
    m_host->show();
    RookSDK::OvVideoStreamInfo camera;
    camera.callUri = "alice@SOFT";
    camera.videoWidth = 1280;
    camera.videoHeight = 720;
    surface->setStreamInfo(camera);
    auto *scrollArea = surface->findChild<QScrollArea *>();
    QVERIFY(scrollArea);
    QVERIFY(scrollArea->isHidden());
    QVERIFY(!scrollArea->widget());
    // internalWinId only reports an existing native window, whereas winId would create one and
    // spoil the check. Qt gives a window container inside a scroll area native ancestors, so the
    // container stays out of it until content arrives.
    QVERIFY(!surface->internalWinId());
    // Guards the loop below, which would pass without checking anything if the host had no child
    // widgets.
    QVERIFY(!m_host->findChildren<QWidget *>().isEmpty());
    for (QWidget *widget : m_host->findChildren<QWidget *>())
        QVERIFY2(!widget->internalWinId(), widget->metaObject()->className());
    // The native window is resized once with its container.
    surface->resize(400, 300);
    QCOMPARE(surface->nativeWindow()->size(), QSize(400, 300));

    surface->setStreamInfo(zoomableContent(1920, 1080));
    QVERIFY(scrollArea->widget());
    QVERIFY(scrollArea->isVisible());
}

TAMARO_TEST_MAIN(TestOvVideoRenderWidget)
#include "tst_ovvideorenderwidget.moc"
