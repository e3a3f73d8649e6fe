/*
 * Checks three geometry functions by table: the captured region in device pixels, the overlay area
 * over an application window, and the region inside the share frame. Screens are built by hand and
 * no window is created. The expected rectangles also pin down the rounding, which differs between
 * the functions: the captured region is rounded up, while the frame region is truncated.
 */
#include "testenvironment.h"

#include <sharegeometry.h>
#include <windowsystem.h>

#include <QtTest>

namespace {

ScreenInfo geometryScreen(const QRect &geometry, qreal ratio)
{
    ScreenInfo screen;
    screen.geometry = geometry;
    // The origin stays unscaled and the size alone is multiplied, so the second screen below has
    // the native geometry (1920, 0) 3840 x 2160.
    screen.nativeGeometry = QRect(geometry.topLeft(), geometry.size() * ratio);
    screen.devicePixelRatio = ratio;
    return screen;
}

} // namespace

class TestShareGeometry : public QObject
{
    Q_OBJECT

private slots:
    void regionIsRoundedUp_data();
    void regionIsRoundedUp();
    void appWindowArea_data();
    void appWindowArea();
    void frameRegionInsetsTheBorders_data();
    void frameRegionInsetsTheBorders();
};

void TestShareGeometry::regionIsRoundedUp_data()
{
    QTest::addColumn<QRect>("logical");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("device");
    QTest::newRow("150 %") << QRect(10, 10, 821, 461) << 1.5 << QRect(15, 15, 1232, 692);
    // 3.75 and 6.25 become 4 and 7, 126.25 and 123.75 become 127 and 124. The values ending in .25
    // tell rounding up from rounding to the nearest.
    QTest::newRow("125 %") << QRect(3, 5, 101, 99) << 1.25 << QRect(4, 7, 127, 124);
    QTest::newRow("100 %") << QRect(10, 10, 821, 461) << 1.0 << QRect(10, 10, 821, 461);
}

void TestShareGeometry::regionIsRoundedUp()
{
    QFETCH(QRect, logical);
    QFETCH(qreal, ratio);
    QFETCH(QRect, device);
    QCOMPARE(shareRegionInDevicePixels(logical, ratio), device);
}

void TestShareGeometry::appWindowArea_data()
{
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QRect>("area");
    // The second screen starts at 1920 logical pixels, 3840 device pixels wide at ratio 2.
    QTest::newRow("first screen") << QPoint(100, 200) << QSize(800, 600) << true << QRect(100, 200, 800, 600);
    // The offset within the screen is divided by the ratio and the origin added back: 1920 + (2000
    // - 1920) / 2 = 1960.
    QTest::newRow("second screen at ratio 2")
        << QPoint(2000, 100) << QSize(800, 600) << true << QRect(1960, 50, 400, 300);
    QTest::newRow("just left of a screen")
        << QPoint(-20, -20) << QSize(100, 100) << true << QRect(-20, -20, 100, 100);
    // Being found and having an area are separate results: this window is located, yet its area is
    // a null rectangle.
    QTest::newRow("far outside") << QPoint(9000, 100) << QSize(100, 100) << true << QRect();
    QTest::newRow("nowhere") << QPoint(-500, -500) << QSize(100, 100) << false << QRect();
}

void TestShareGeometry::appWindowArea()
{
    QFETCH(QPoint, origin);
    QFETCH(QSize, size);
    QFETCH(bool, found);
    QFETCH(QRect, area);
    const QList<ScreenInfo> screens = {geometryScreen(QRect(0, 0, 1920, 1080), 1.0),
                                       geometryScreen(QRect(1920, 0, 1920, 1080), 2.0)};
    bool located = false;
    QCOMPARE(appWindowOverlayArea(screens, origin.x(), origin.y(), size.width(), size.height(), &located),
             area);
    QCOMPARE(located, found);
}

void TestShareGeometry::frameRegionInsetsTheBorders_data()
{
    QTest::addColumn<QRect>("native");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("region");
    // The default frame on a 1920 x 1080 screen: the region the share starts with.
    QRect atOne;
    // setCoords() takes corners, not a size: 550 + 6, 310 + 24, 550 + 820 - 6 and 310 + 460 - 6.
    atOne.setCoords(556, 334, 1364, 764);
    QTest::newRow("100 %") << QRect(550, 310, 820, 460) << 1.0 << atOne;
    // 36 pixels at the top and 9 at the other sides.
    QRect atOneAndAHalf;
    atOneAndAHalf.setCoords(834, 501, 2046, 1146);
    QTest::newRow("150 %") << QRect(825, 465, 1230, 690) << 1.5 << atOneAndAHalf;
    QRect truncated;
    // The edges are computed with the fractional border and cut last: 6 * 1.25 = 7.5 gives 7 on
    // the left, and 1240 - 7.5 = 1232.5 gives 1232 on the right. Cutting the border to 7 first
    // would give 1233.
    truncated.setCoords(7, 30, 1232, 692);
    QTest::newRow("125 % truncates") << QRect(0, 0, 1240, 700) << 1.25 << truncated;
}

void TestShareGeometry::frameRegionInsetsTheBorders()
{
    QFETCH(QRect, native);
    QFETCH(qreal, ratio);
    QFETCH(QRect, region);
    QCOMPARE(shareFrameRegion(native, ratio), region);
}

TAMARO_TEST_APPLESS_MAIN(TestShareGeometry)
#include "tst_sharegeometry.moc"
