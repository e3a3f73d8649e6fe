/*
 * Tests OvWatermark by rendering it into a transparent image and counting the pixels that received
 * any paint. Counting instead of comparing pictures keeps the results independent of the installed
 * fonts. Setting text, size or an excluded rectangle prepares the widget, and drawing it brings
 * its cached pixmap up to date and clears the dirty flag.
 */
#include <ovwatermark.h>

#include <QImage>
#include <QtTest>

namespace {

// The watermark's own drawing, without any background.
QImage drawn(OvWatermark &watermark)
{
    QImage image(watermark.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this the count could include leftovers from
    // memory.
    image.fill(Qt::transparent);
    watermark.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

int paintedPixels(const QImage &image, const QRect &area)
{
    int painted = 0;
    // QRect's bottom and right are the last coordinates inside it, hence the inclusive loops. The
    // area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            painted += qAlpha(image.pixel(x, y)) != 0;
    }
    return painted;
}

} // namespace

class TestOvWatermark : public QObject
{
    Q_OBJECT

private slots:
    void emptyTextNeverShows();
    void textIsTiledOverTheWidget();
    void resizeMarksThePixmapDirty();
    void excludedRectangleStaysClear();
};

void TestOvWatermark::emptyTextNeverShows()
{
    OvWatermark watermark;
    watermark.setVisible(true);
    // Showing is refused only for lack of text: the same call succeeds once a text is set.
    QVERIFY(!watermark.isVisible());
    watermark.setText(QStringLiteral("内部会议 600100"));
    watermark.setVisible(true);
    QVERIFY(watermark.isVisible());
}

void TestOvWatermark::textIsTiledOverTheWidget()
{
    OvWatermark watermark;
    watermark.resize(800, 600);
    watermark.setText(QStringLiteral("内部会议 600100"));
    const QImage image = drawn(watermark);
    // Tiles reach every quarter of the widget.
    for (const QRect &quarter :
         {QRect(0, 0, 400, 300), QRect(400, 0, 400, 300), QRect(0, 300, 400, 300), QRect(400, 300, 400, 300)})
        QVERIFY2(paintedPixels(image, quarter) > 0,
                 qPrintable(QStringLiteral("%1,%2").arg(quarter.x()).arg(quarter.y())));
    // The control case: with no text the same rendering leaves nothing, so the pixels counted
    // above come from the tiles.
    OvWatermark empty;
    empty.resize(800, 600);
    QCOMPARE(paintedPixels(drawn(empty), empty.rect()), 0);
}

void TestOvWatermark::resizeMarksThePixmapDirty()
{
    OvWatermark watermark;
    watermark.resize(300, 200);
    watermark.setText(QStringLiteral("watermark"));
    watermark.show();
    // Rendering directly updates the pixmap at once, where show alone may leave painting to a
    // later event.
    drawn(watermark);
    QVERIFY(!watermark.isDirty());
    watermark.setText(QStringLiteral("watermark"));
    QVERIFY(!watermark.isDirty());
    watermark.resize(320, 200);
    QVERIFY(watermark.isDirty());
    // Clears the flag set by the resize; otherwise the next check would pass even if the excluded
    // rectangle changed nothing.
    drawn(watermark);
    watermark.setExcludedRect(QRect(0, 0, 10, 10));
    QVERIFY(watermark.isDirty());
    QVERIFY(watermark.hasExcludedRect());
}

void TestOvWatermark::excludedRectangleStaysClear()
{
    OvWatermark watermark;
    watermark.resize(800, 600);
    watermark.setText(QStringLiteral("内部会议 600100 内部会议"));
    const QRect clear(100, 100, 500, 400);
    watermark.setExcludedRect(clear);
    const QImage image = drawn(watermark);
    QCOMPARE(paintedPixels(image, clear), 0);
    // A watermark that drew nothing at all would also pass the check above, so some paint must
    // remain outside the rectangle.
    QVERIFY(paintedPixels(image, watermark.rect()) > 0);
}

TAMARO_TEST_MAIN(TestOvWatermark)
#include "tst_ovwatermark.moc"
