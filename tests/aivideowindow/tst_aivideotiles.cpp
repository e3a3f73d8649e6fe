// The tile painters of the effect lists offscreen: tile sizes per presentation, blank cells, the delete
// button and its hit tests, "_tmp" companions, undecodable pictures and the disabled "clear" tile. The unit
// runs from a folder with the virtual-background bundle in "bin".
#include <ovaivideomanager.h>
#include <ovcapability.h>
#include <ovresourcemanager.h>
#include <videoeffectitem.h>
#include <virtualbackgrounditem.h>

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A colour close to none the tests expect, so a pixel that still has it was not painted.
const QColor kBackdrop(1, 2, 3);

AIItem entry(int section, int type, const QString &fileId, bool builtIn = true)
{
    AIItem item;
    item.section = section;
    item.type = type;
    item.fileId = fileId;
    item.builtIn = builtIn;
    item.title = fileId;
    return item;
}

// A model with a single cell holding one item. The index points into the model beside it, so a
// Cell has to live as long as its index is in use.
struct Cell
{
    QStandardItemModel model;
    QModelIndex index;

    explicit Cell(const AIItem &item)
    {
        auto *cell = new QStandardItem(item.fileId);
        // The painters find the item under this role. The variant holds a copy, so changing the
        // original item afterwards does not change the cell.
        cell->setData(QVariant::fromValue(item), Qt::UserRole + 1);
        model.setItem(0, 0, cell);
        index = model.index(0, 0);
    }
};

QImage paint(QAbstractItemDelegate &painterDelegate, const QModelIndex &index, const QRect &rect,
             bool hovered)
{
    // The image starts at (0, 0) and reaches past the tile, so test points are in the same
    // coordinates as the tile's rectangle. A tile of 91 by 61 at the origin gets an image of 110
    // by 80.
    QImage image(rect.right() + 20, rect.bottom() + 20, QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = QStyle::State_Enabled | (hovered ? QStyle::State_MouseOver : QStyle::State_None);
    painterDelegate.paint(&painter, option, index);
    return image;
}

// Plays a left-button release without a view. The option carries no cell rectangle, so a hit on
// the delete button can be told only from the rectangle that painting left behind.
bool release(QAbstractItemDelegate &painterDelegate, const QModelIndex &index, const QPoint &at)
{
    QMouseEvent event(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    return painterDelegate.editorEvent(&event, nullptr, QStyleOptionViewItem(), index);
}

bool writePicture(const QString &path, const QColor &colour)
{
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(colour);
    // The format is named because it cannot be read from a path ending in "_tmp".
    return picture.save(path, "JPG", 95);
}

// JPEG and smooth scaling shift colours slightly, so a channel may differ by up to 11; 30 against
// 41 passes, 30 against 42 does not.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

} // namespace

// Paints single cells directly through the two delegates and reads back pixels, the remembered
// delete button rectangle or the emitted signals.
class TestAIVideoTiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void backgroundTileSizes_data();
    void backgroundTileSizes();
    void effectTileSizes_data();
    void effectTileSizes();
    void blankCellsPaintNothing();
    void deleteButtonOnlyOnHoveredUploads_data();
    void deleteButtonOnlyOnHoveredUploads();
    void releaseHitTests_data();
    void releaseHitTests();
    void companionFileIsDrawnInstead();
    void undecodablePictureLeavesTheTileEmpty();
    void capabilityShiftsTheTiles();
    void disabledClearUsesItsGreyIcon();

private:
    // Shared by all tests of the run, so each one uses its own file name and does not meet
    // another's picture or "_tmp" companion.
    QTemporaryDir folder;
};

void TestAIVideoTiles::initTestCase()
{
    QVERIFY(OvResourceManager::registerResource(QStringLiteral("OvVirtualBackground.rcc")));
    // Finding one of its icons proves that the bundle is mounted at the path the painters need,
    // not merely that the file was registered.
    QVERIFY(QFile::exists(QStringLiteral(":/res/aiicons/clear_s_d.svg")));
    QVERIFY(folder.isValid());
}

void TestAIVideoTiles::init()
{
    // The rectangle is static, shared by all painters. Left in place, the button of one row would
    // be hit by a release in the next.
    VirtualBackgroundItem::resetDeleteButtonRect();
    // Returns to the unshifted layout, which capabilityShiftsTheTiles() changes for everything
    // after it in this process.
    OvCapability::instance()->onReportCapabilityResult(0, {1});
}

void TestAIVideoTiles::backgroundTileSizes_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<QSize>("tile");
    // A tile is the picture plus both spacings plus 7 across and 8 down: 80 + 2 * 2 + 7 = 91 and
    // 45 + 2 * 4 + 8 = 61. Embedded, 100 + 8 + 7 = 115 and 55 + 16 + 8 = 79.
    QTest::newRow("standalone") << QSize(80, 45) << 2 << 4 << QSize(91, 61);
    QTest::newRow("embedded") << QSize(100, 55) << 4 << 8 << QSize(115, 79);
}

void TestAIVideoTiles::backgroundTileSizes()
{
    QFETCH(QSize, picture);
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(QSize, tile);
    VirtualBackgroundItem item(picture, h, v, nullptr, h == 4);
    QCOMPARE(item.sizeHint(QStyleOptionViewItem(), QModelIndex()), tile);
}

void TestAIVideoTiles::effectTileSizes_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("h");
    QTest::addColumn<QSize>("tile");
    // The width is the icon plus both spacings plus 8: 48 + 4 + 8 = 60 and 60 + 8 + 8 = 76. The
    // height has no such fixed remainder; it is 44 more than the icon here and 46 more in the
    // embedded row.
    QTest::newRow("standalone") << 48 << 2 << QSize(60, 92);
    QTest::newRow("embedded") << 60 << 4 << QSize(76, 106);
}

void TestAIVideoTiles::effectTileSizes()
{
    QFETCH(int, icon);
    QFETCH(int, h);
    QFETCH(QSize, tile);
    VideoEffectItem item(QSize(icon, icon), h, 8, true, nullptr);
    QCOMPARE(item.sizeHint(QStyleOptionViewItem(), QModelIndex()), tile);
}

void TestAIVideoTiles::blankCellsPaintNothing()
{
    AIItem cleared = entry(0, 0, QString());
    // Selected and, below, hovered: the states that would bring out a frame or highlight if the
    // painters did not stop at the empty id.
    cleared.selected = true;
    Cell cell(cleared);
    int asked = 0;
    auto path = [&asked](const AIItem &) {
        ++asked;
        return QString();
    };
    VirtualBackgroundItem background(QSize(100, 55), 4, 8, nullptr, true, path);
    VideoEffectItem effect(QSize(60, 60), 4, 8, false, nullptr, path);
    for (QAbstractItemDelegate *painterDelegate :
         {static_cast<QAbstractItemDelegate *>(&background), static_cast<QAbstractItemDelegate *>(&effect)}) {
        // 115 by 106 covers the embedded tiles of both painters, 115 by 79 and 76 by 106.
        const QImage image = paint(*painterDelegate, cell.index, QRect(0, 0, 115, 106), true);
        QImage blank(image.size(), QImage::Format_ARGB32);
        blank.fill(kBackdrop);
        QCOMPARE(image, blank);
    }
    // A blank cell must be recognised before its picture is looked up, so the path function is not
    // called at all.
    QCOMPARE(asked, 0);
}

void TestAIVideoTiles::deleteButtonOnlyOnHoveredUploads_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("drawn");
    // This row alone has both conditions, an upload and the mouse over it; each of the others
    // lacks one.
    QTest::newRow("hovered upload") << 4 << false << true << true;
    QTest::newRow("upload, not hovered") << 4 << false << false << false;
    QTest::newRow("built-in picture") << 1 << true << true << false;
    QTest::newRow("blur") << 0 << true << true << false;
    QTest::newRow("clear") << -2 << true << true << false;
    QTest::newRow("add") << -1 << true << true << false;
}

void TestAIVideoTiles::deleteButtonOnlyOnHoveredUploads()
{
    QFETCH(int, type);
    QFETCH(bool, builtIn);
    QFETCH(bool, hovered);
    QFETCH(bool, drawn);
    const QString picture = folder.filePath(QStringLiteral("vbc_delete.jpg"));
    QVERIFY(writePicture(picture, QColor(30, 150, 140)));
    Cell cell(entry(0, type, QStringLiteral("vbc_delete"), builtIn));
    VirtualBackgroundItem item(QSize(100, 55), 4, 8, nullptr, true, [&](const AIItem &) { return picture; });
    // The image is ignored: what counts is the rectangle painting records for later hit tests.
    // init() reset it, so it stays null when no button is drawn.
    paint(item, cell.index, QRect(20, 20, 115, 79), hovered);
    // Picture rectangle: (20 + 4 + 2, 20 + 8 + 2) to x 128; the button sits over its top-right corner.
    QCOMPARE(VirtualBackgroundItem::deleteButtonRect(), drawn ? QRect(120, 24, 14, 14) : QRect());
}

void TestAIVideoTiles::releaseHitTests_data()
{
    QTest::addColumn<bool>("buttonDrawn");
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("deletes");
    // The button covers x 120 to 133 and y 24 to 37, so (125, 30) is on it and (60, 60) is not.
    QTest::newRow("upload, on the button") << true << false << QPoint(125, 30) << true;
    QTest::newRow("upload, beside it") << true << false << QPoint(60, 60) << false;
    QTest::newRow("built-in, where an upload's button was") << true << true << QPoint(125, 30) << false;
    QTest::newRow("upload, before any button was drawn") << false << false << QPoint(125, 30) << false;
}

void TestAIVideoTiles::releaseHitTests()
{
    QFETCH(bool, buttonDrawn);
    QFETCH(bool, builtIn);
    QFETCH(QPoint, at);
    QFETCH(bool, deletes);
    const QString picture = folder.filePath(QStringLiteral("vbc_hit.jpg"));
    QVERIFY(writePicture(picture, QColor(30, 150, 140)));
    VirtualBackgroundItem item(QSize(100, 55), 4, 8, nullptr, true, [&](const AIItem &) { return picture; });
    // Painting a hovered upload leaves its button rectangle behind. The release then goes to a
    // separate cell, so a built-in tile can be tried at a spot where the rectangle still says
    // "button".
    if (buttonDrawn) {
        Cell upload(entry(0, 4, QStringLiteral("vbc_hit"), false));
        paint(item, upload.index, QRect(20, 20, 115, 79), true);
    }
    Cell cell(entry(0, builtIn ? 1 : 4, QStringLiteral("vbc_hit"), builtIn));
    QSignalSpy clicks(&item, &VirtualBackgroundItem::onDidClick);
    QSignalSpy deletions(&item, &VirtualBackgroundItem::onDidClickCloseBtn);
    // The release is taken in either case and gives exactly one of the two signals, so a deletion
    // never counts as a choice as well.
    QVERIFY(release(item, cell.index, at));
    QCOMPARE(deletions.count(), deletes ? 1 : 0);
    QCOMPARE(clicks.count(), deletes ? 0 : 1);
}

void TestAIVideoTiles::companionFileIsDrawnInstead()
{
    const QString picture = folder.filePath(QStringLiteral("vbc_companion.jpg"));
    QVERIFY(writePicture(picture, QColor(200, 30, 30)));
    Cell cell(entry(0, 4, QStringLiteral("vbc_companion"), false));
    VirtualBackgroundItem item(QSize(80, 45), 2, 4, nullptr, false, [&](const AIItem &) { return picture; });
    QVERIFY(
        near(paint(item, cell.index, QRect(0, 0, 91, 61), false).pixelColor(45, 30), QColor(200, 30, 30)));
    // The companion's name is the full file name with the suffix added, "vbc_companion.jpg_tmp".
    // The same painter has already drawn the red picture and must still turn to the green one at
    // its next paint.
    QVERIFY(writePicture(picture + QStringLiteral("_tmp"), QColor(30, 200, 30)));
    QVERIFY(
        near(paint(item, cell.index, QRect(0, 0, 91, 61), false).pixelColor(45, 30), QColor(30, 200, 30)));
}

void TestAIVideoTiles::undecodablePictureLeavesTheTileEmpty()
{
    const QString picture = folder.filePath(QStringLiteral("vbc_broken.jpg"));
    QFile broken(picture);
    // The file exists but holds no image, so a check for its existence would not be enough.
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    Cell cell(entry(0, 4, QStringLiteral("vbc_broken"), false));
    VirtualBackgroundItem item(QSize(80, 45), 2, 4, nullptr, false, [&](const AIItem &) { return picture; });
    // The middle of the tile must be exactly the backdrop, with no tolerance, because nothing may
    // be painted there even when hovered.
    QCOMPARE(paint(item, cell.index, QRect(0, 0, 91, 61), true).pixelColor(45, 30), kBackdrop);
}

void TestAIVideoTiles::capabilityShiftsTheTiles()
{
    const QString picture = folder.filePath(QStringLiteral("vbc_shift.jpg"));
    QVERIFY(writePicture(picture, QColor(30, 150, 140)));
    Cell cell(entry(0, 4, QStringLiteral("vbc_shift"), false));
    VirtualBackgroundItem item(QSize(80, 45), 2, 4, nullptr, false, [&](const AIItem &) { return picture; });
    // The picture spans y 6 to 54 unshifted, 14 to 62 shifted.
    QVERIFY(
        near(paint(item, cell.index, QRect(0, 0, 91, 61), false).pixelColor(45, 8), QColor(30, 150, 140)));
    // Reported while the painter already exists, so the layout has to be read at paint time and
    // not kept from construction.
    OvCapability::instance()->onReportCapabilityResult(0, {15});
    // The shift is 8 pixels. Row 8 lies in the unshifted picture alone and row 56 in the shifted
    // one alone, so the two checks together show a move and not a stretched picture. The shifted
    // picture passes the tile's 61 rows, and the image's margin leaves room for it.
    const QImage shifted = paint(item, cell.index, QRect(0, 0, 91, 61), false);
    QCOMPARE(shifted.pixelColor(45, 8), kBackdrop);
    QVERIFY(near(shifted.pixelColor(45, 56), QColor(30, 150, 140)));
}

void TestAIVideoTiles::disabledClearUsesItsGreyIcon()
{
    AIItem clear = entry(1, 0, QStringLiteral("clear"));
    clear.enabled = false;
    Cell cell(clear);
    // The path function returns nothing, so the icon has to come from the painter's own choice for
    // "clear".
    VideoEffectItem item(QSize(60, 60), 4, 8, true, nullptr, [](const AIItem &) { return QString(); });
    // Inner box (6, 10) of 64: the icon's diagonal stroke crosses its centre at (37, 42).
    QVERIFY(near(paint(item, cell.index, QRect(0, 0, 76, 106), false).pixelColor(37, 42),
                 QColor(0xa9, 0xb7, 0xd8)));
    // The first cell holds its own copy of the item, so the enabled state needs a second cell. The
    // same pixel is read again, and the changed colour shows that another icon was drawn.
    clear.enabled = true;
    Cell enabled(clear);
    QVERIFY(near(paint(item, enabled.index, QRect(0, 0, 76, 106), false).pixelColor(37, 42),
                 QColor(0x39, 0x39, 0x46)));
}

TAMARO_TEST_MAIN(TestAIVideoTiles)
#include "tst_aivideotiles.moc"
