/*
 * Drives the frame drawn around what is being shared and checks what it tells the window system
 * and its listeners. init() puts a fake window system with one screen in place; a test then builds
 * a frame, which finds that fake without being handed it, and reads back the input region, the
 * mask, the signals or the drawn pixels. The two flags after the parent choose the kind of frame:
 * the first makes it adjustable, as for a region share, and the second marks a window share.
 */
#include "testenvironment.h"

#include <annotationdelegate.h>
#include <fakewindowsystem.h>
#include <ovthemeconfig.h>
#include <shareitemfocuswidget.h>

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The share frame on a 1920 x 1080 X screen, with the window system's answers scripted.
class TestShareItemFocusWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init();
    void cleanup();
    void theRegionFrameStartsInTheScreensCentre();
    void theRegionFrameKeepsAMinimumSize();
    void onlyTheBorderBandsTakeThePointer_data();
    void onlyTheBorderBandsTakeThePointer();
    void theRegionIsReportedInDevicePixels_data();
    void theRegionIsReportedInDevicePixels();
    void releasingTheFrameMovesTheAnnotationArea();
    void draggingAnAdjustableFrameMovesIt_data();
    void draggingAnAdjustableFrameMovesIt();
    void aPausedShareIsFramedInOrange_data();
    void aPausedShareIsFramedInOrange();
    void theHintElidesTheName();
    void theFrameShowsOnlyItsBorderAndHint_data();
    void theFrameShowsOnlyItsBorderAndHint();
    void aWindowSharesFrameShowsNoHint();

private:
    // Declared before m_windows, so implicit destruction would take the fake away first. cleanup()
    // resets both by hand to let the frame go before the window system it was using.
    std::unique_ptr<ShareItemFocusWidget> m_frame;
    std::unique_ptr<FakeWindowSystem> m_windows;
};

namespace {

// Replaces the fake's screens with a single one. Its logical size stays 1920 x 1080 whatever the
// ratio, so 1.5 gives a native size of 2880 x 1620 while logical positions keep their numbers.
void useScreen(FakeWindowSystem &windows, qreal ratio)
{
    ScreenInfo screen;
    screen.name = QStringLiteral("screen-0");
    screen.geometry = QRect(0, 0, 1920, 1080);
    screen.availableGeometry = screen.geometry;
    screen.nativeGeometry = QRect(0, 0, int(1920 * ratio), int(1080 * ratio));
    screen.devicePixelRatio = ratio;
    screen.primary = true;
    windows.setScreens({screen});
}

// Samples the middle of the top edge, 4 pixels down. That is inside the border of both kinds of
// frame, which is 24 pixels high there on a region share and 6 on a screen share.
QColor topBandColour(ShareItemFocusWidget &frame)
{
    const QImage picture = frame.grab().toImage();
    return picture.pixelColor(picture.width() / 2, 4);
}

} // namespace

void TestShareItemFocusWidget::init()
{
    m_windows = std::make_unique<FakeWindowSystem>();
    useScreen(*m_windows, 1.0);
}

void TestShareItemFocusWidget::cleanup()
{
    m_frame.reset();
    m_windows.reset();
}

void TestShareItemFocusWidget::theRegionFrameStartsInTheScreensCentre()
{
    // The frame is centred: (1920 - 820) / 2 = 550 and (1080 - 460) / 2 = 310. The region inside
    // leaves 24 pixels at the top and 6 at the other sides, hence 820 - 12 = 808 by 460 - 30 =
    // 430.
    QCOMPARE(ShareItemFocusWidget::defaultPosition(), QRect(550, 310, 820, 460));
    QCOMPARE(ShareItemFocusWidget::defauleRegion(), QRect(556, 334, 808, 430));
    m_frame = std::make_unique<ShareItemFocusWidget>(nullptr, true, false);
    QCOMPARE(m_frame->geometry(), QRect(550, 310, 820, 460));
    QVERIFY(m_frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(m_frame->windowFlags().testFlag(Qt::BypassWindowManagerHint));
}

void TestShareItemFocusWidget::theRegionFrameKeepsAMinimumSize()
{
    m_frame = std::make_unique<ShareItemFocusWidget>(nullptr, true, false);
    m_frame->resize(100, 100);
    // At this smallest size the region inside the borders is still 388 x 218.
    QCOMPARE(m_frame->size(), QSize(400, 248));
}

void TestShareItemFocusWidget::onlyTheBorderBandsTakeThePointer_data()
{
    QTest::addColumn<bool>("adjustable");
    QTest::addColumn<QRegion>("region");
    const QRect whole(0, 0, 820, 460);
    QTest::newRow("region share: the bands") << true << (QRegion(whole) - QRegion(6, 24, 808, 430));
    QTest::newRow("screen share: nowhere") << false << QRegion();
}

void TestShareItemFocusWidget::onlyTheBorderBandsTakeThePointer()
{
    QFETCH(bool, adjustable);
    QFETCH(QRegion, region);
    m_frame = std::make_unique<ShareItemFocusWidget>(nullptr, adjustable, false);
    m_frame->resize(820, 460);
    m_frame->show();
    // An empty input region and none at all are different things. Without this check the screen
    // share row could pass although the frame had set nothing.
    QVERIFY(m_windows->hasInputRegion(m_frame->winId()));
    QCOMPARE(m_windows->inputRegion(m_frame->winId()), region);
}

void TestShareItemFocusWidget::theRegionIsReportedInDevicePixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("native");
    QTest::addColumn<QRect>("region");
    QRect atOne;
    atOne.setCoords(556, 334, 1364, 764);
    QTest::newRow("100 %") << 1.0 << QRect(550, 310, 820, 460) << atOne;
    QRect atOneAndAHalf;
    atOneAndAHalf.setCoords(834, 501, 2046, 1146);
    // The same centred frame in device pixels, 550 * 1.5 = 825 and 820 * 1.5 = 1230, with the
    // borders grown to 9 and 36.
    QTest::newRow("150 %") << 1.5 << QRect(825, 465, 1230, 690) << atOneAndAHalf;
}

void TestShareItemFocusWidget::theRegionIsReportedInDevicePixels()
{
    QFETCH(qreal, ratio);
    QFETCH(QRect, native);
    QFETCH(QRect, region);
    // The order matters here: the ratio is set before the frame is built, and the native window
    // and the spy are ready before show(), which brings the first report.
    useScreen(*m_windows, ratio);
    m_frame = std::make_unique<ShareItemFocusWidget>(nullptr, true, false);
    FakeWindowSystem::NativeWindow window;
    // The reported region is worked out from the native rectangle that the window system gives for
    // this handle, so the fake has to know the window.
    window.info.handle = m_frame->winId();
    window.rect = native;
    m_windows->addWindow(window);
    QSignalSpy reports(m_frame.get(), &ShareItemFocusWidget::focusWidgetRectDidChanged);
    m_frame->show();
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.first().at(0).toString(), m_frame->screen()->name());
    QCOMPARE(reports.first().at(1).toRect(), region);
}

void TestShareItemFocusWidget::releasingTheFrameMovesTheAnnotationArea()
{
    m_frame = std::make_unique<ShareItemFocusWidget>(nullptr, true, false);
    m_frame->show();
    m_frame->setGeometry(100, 200, 600, 400);
    // Created after setGeometry(), so that the one report counted comes from the release. The
    // overlay is the new geometry less the borders: 100 + 6, 200 + 24, 600 - 12 and 400 - 30.
    QSignalSpy reports(m_frame.get(), &ShareItemFocusWidget::focusWidgetRectDidChanged);
    QTest::mouseRelease(m_frame.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(m_frame->annotationDelegate()->overlayRect(), QRect(106, 224, 588, 370));
}

void TestShareItemFocusWidget::draggingAnAdjustableFrameMovesIt_data()
{
    QTest::addColumn<bool>("adjustable");
    QTest::addColumn<int>("announced");
    QTest::newRow("region share") << true << 1;
    QTest::newRow("screen share") << false << 0;
}

void TestShareItemFocusWidget::draggingAnAdjustableFrameMovesIt()
{
    QFETCH(bool, adjustable);
    QFETCH(int, announced);
    m_frame = std::make_unique<ShareItemFocusWidget>(nullptr, adjustable, false);
    m_frame->show();
    QSignalSpy moves(m_frame.get(), &ShareItemFocusWidget::focusWidgetWillMove);
    // Both events are built by hand so that the move carries the left button as held. The pointer
    // goes from (300, 10) to (320, 12), hence the shift by (20, 2) expected below.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 10), m_frame->mapToGlobal(QPoint(300, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_frame.get(), &press);
    const QPoint start = m_frame->pos();
    QMouseEvent drag(QEvent::MouseMove, QPointF(320, 12), m_frame->mapToGlobal(QPoint(320, 12)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_frame.get(), &drag);
    QCOMPARE(moves.size(), announced);
    // The frame follows the pointer itself: no window manager moves it.
    QCOMPARE(m_frame->pos(), adjustable ? start + QPoint(20, 2) : start);
}

void TestShareItemFocusWidget::aPausedShareIsFramedInOrange_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("captured") << 0 << QColor(OvThemeConfig::instance()->colorName(QStringLiteral("B1")));
    QTest::newRow("paused") << 1 << QColor(QStringLiteral("#ECA330"));
}

void TestShareItemFocusWidget::aPausedShareIsFramedInOrange()
{
    QFETCH(int, state);
    QFETCH(QColor, colour);
    m_frame = std::make_unique<ShareItemFocusWidget>(nullptr, true, false);
    // Passing through the opposite state first makes the next call a real change: the captured
    // colour is tested on the way back from paused, and the paused one on the way from captured.
    m_frame->setShareState(1 - state);
    m_frame->setShareState(state);
    QCOMPARE(m_frame->shareState(), state);
    // Comparing the 8-bit rgb() values avoids a mismatch that comes merely from how the two QColor
    // objects store the same colour.
    QCOMPARE(topBandColour(*m_frame).rgb(), colour.rgb());
}

void TestShareItemFocusWidget::theHintElidesTheName()
{
    m_frame = std::make_unique<ShareItemFocusWidget>(nullptr, false, false);
    m_frame->setFixedSize(1920, 1080);
    m_frame->show();
    const QString name = QString(60, QChar(0x9648));
    const QString suffix = QStringLiteral("的共享正在被广播");
    m_frame->showHint(name, suffix);
    QLabel *hint = m_frame->hintLabel();
    QVERIFY(hint && hint->isVisible());
    // The name alone is cut, to 200 pixels in the label's own font, and the suffix stays whole.
    // The size check that follows makes sure that 60 characters really were too wide; otherwise
    // the comparison would say nothing about eliding.
    const QString elided = QFontMetrics(hint->font()).elidedText(name, Qt::ElideRight, 200);
    QVERIFY(elided.size() < name.size());
    QCOMPARE(hint->text(), elided + suffix);
    // Polled, because the label may reach its place after showHint() has returned.
    QTRY_COMPARE(hint->pos(), QPoint(10, 30));
    m_frame->hideHint();
    QVERIFY(!hint->isVisible());
}

void TestShareItemFocusWidget::theFrameShowsOnlyItsBorderAndHint_data()
{
    QTest::addColumn<bool>("adjustable");
    QTest::addColumn<QRegion>("border");
    const QRect whole(0, 0, 820, 460);
    QTest::newRow("region share") << true << (QRegion(whole) - QRegion(6, 24, 808, 430));
    // Here the border is 6 pixels on all four sides, 460 - 12 = 448. It stays visible although
    // this kind of frame takes no pointer input.
    QTest::newRow("screen share") << false << (QRegion(whole) - QRegion(6, 6, 808, 448));
}

// Without a compositing manager the clear inside would paint black over what is shared.
void TestShareItemFocusWidget::theFrameShowsOnlyItsBorderAndHint()
{
    QFETCH(bool, adjustable);
    QFETCH(QRegion, border);
    m_frame = std::make_unique<ShareItemFocusWidget>(nullptr, adjustable, false);
    m_frame->resize(820, 460);
    m_frame->show();
    QCOMPARE(m_frame->mask(), border);
    m_frame->showHint(QStringLiteral("你"), QStringLiteral("的共享正在被远端查看"));
    QLabel *hint = m_frame->hintLabel();
    // The macro reads the hint's geometry again at each try, so a label that is still being placed
    // does not fail the test.
    QTRY_COMPARE(m_frame->mask(), border + hint->geometry());
    m_frame->hideHint();
    QCOMPARE(m_frame->mask(), border);
}

void TestShareItemFocusWidget::aWindowSharesFrameShowsNoHint()
{
    m_frame = std::make_unique<ShareItemFocusWidget>(nullptr, false, true);
    // The third constructor argument marks a window share, for which showHint() must neither
    // create the label nor bring up the frame.
    m_frame->showHint(QStringLiteral("你"), QStringLiteral("的共享正在被远端查看"));
    QVERIFY(!m_frame->hintLabel());
    QVERIFY(!m_frame->isVisible());
}

TAMARO_TEST_MAIN(TestShareItemFocusWidget)
#include "tst_shareitemfocuswidget.moc"
