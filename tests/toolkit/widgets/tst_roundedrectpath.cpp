// The rounded-rectangle path: its elements for square, one and all rounded corners.

#include <roundedrectpath.h>

#include <QtTest>

// Builds paths with makeRoundedRectPath from a rectangle, a radius and a corner mask, and checks
// their elements, bounds and contained points. The tests share no state and can run in any order.
class TestRoundedRectPath : public QObject
{
    Q_OBJECT
private slots:
    void squareCornersGiveTheOutline();
    void oneCornerStartsOnItsArc();
    void allCornersKeepTheArcsInside();
};

void TestRoundedRectPath::squareCornersGiveTheOutline()
{
    const QPainterPath path = makeRoundedRectPath(QRect(10, 20, 100, 50), 8, 0);
    QCOMPARE(path.elementCount(), 4);
    // Counter-clockwise from the top left. The far edges are x + width = 110 and y + height = 70,
    // not QRect::right() and bottom(), which would give 109 and 69.
    const QPointF expected[] = {{10, 20}, {10, 70}, {110, 70}, {110, 20}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(QPointF(path.elementAt(i)), expected[i]);
    QVERIFY(path.elementAt(0).isMoveTo());
    // Open: the last point is not the first.
    QVERIFY(QPointF(path.elementAt(3)) != QPointF(path.elementAt(0)));
}

void TestRoundedRectPath::oneCornerStartsOnItsArc()
{
    const QPainterPath path = makeRoundedRectPath(QRect(0, 0, 100, 50), 10, 1);
    // Mask 1 rounds the top-left corner alone, so the path starts one radius along the top edge.
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(10, 0));
    QVERIFY(path.elementAt(0).isMoveTo());
    // The arc ends on the left edge, ten below the top.
    QCOMPARE(path.currentPosition(), QPointF(100, 0));
    const QRectF bounds = path.boundingRect();
    QCOMPARE(bounds, QRectF(0, 0, 100, 50));
    // The point is about 12.7 from the arc's centre (10, 10), beyond the radius of 10.
    QVERIFY(!path.contains(QPointF(1, 1)));
    QVERIFY(path.contains(QPointF(99, 1)));
}

void TestRoundedRectPath::allCornersKeepTheArcsInside()
{
    const QPainterPath path = makeRoundedRectPath(QRect(0, 0, 60, 40), 15, 15);
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(15, 0));
    QCOMPARE(path.boundingRect(), QRectF(0, 0, 60, 40));
    for (const QPointF corner : {QPointF(1, 1), QPointF(59, 1), QPointF(59, 39), QPointF(1, 39)})
        QVERIFY(!path.contains(corner));
    QVERIFY(path.contains(QPointF(30, 20)));
    QVERIFY(path.contains(QPointF(30, 1)));
}

TAMARO_TEST_GUILESS_MAIN(TestRoundedRectPath)
#include "tst_roundedrectpath.moc"
