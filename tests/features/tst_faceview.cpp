/*
 * Feeds hand-made face reports and identities to a FaceView and checks which items it keeps, where
 * they sit and what they show. A report goes through updateFacePosition, which creates, claims or
 * drops items by face id; updateFaceInfo then fills in names and decides whether a plate or card
 * is visible. The view carries state from call to call: a changed mode or size class, or a report
 * type not seen before, takes up a report without drawing it, and settle uses up these first
 * reports. Positions are in 1/10000 of the picture, expected values in pixels.
 */
#include "testenvironment.h"

#include <faceitem.h>
#include <faceview.h>
#include <titleview.h>

#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// The four sides are edges, not a width and height, and run from 0 to 10000 across the picture.
// The 16-bit type admits larger values, which the zero-size test uses.
struct Face
{
    int id;
    std::uint16_t left, top, right, bottom;
};

RookSDK::OvFace report(int type, const QVector<Face> &faces)
{
    RookSDK::OvFace face;
    face.type = type;
    face.details = RookSDK::OvArray<RookSDK::OvFaceDetailInfo>(std::size_t(faces.size()));
    for (int i = 0; i < faces.size(); ++i) {
        const Face &f = faces[i];
        face.details[std::size_t(i)].position = {f.id, f.left, f.top, f.right, f.bottom};
    }
    return face;
}

// The argument order differs from the field order: enterprise goes to text5 and detail to text4.
// An argument left out leaves its text empty.
FaceInfo identity(int id, const QString &name, const QString &enterprise = QString(),
                  const QString &detail = QString())
{
    FaceInfo info;
    info.faceId = id;
    info.text1 = name;
    info.text4 = detail;
    info.text5 = enterprise;
    return info;
}

// An overlay over a shown 640 x 360 area of a 16:9 stream, as a cell holds it.
struct Overlay
{
    Overlay()
    {
        host.resize(640, 360);
        view = new FaceView(&host);
        view->setFixedSize(640, 360);
        // The source has the proportions of the overlay, so there are no bars beside the picture
        // and positions convert directly: 2000 of 10000 is 128 pixels across and 72 down.
        view->setSourceWidth(1280);
        view->setSourceHeight(720);
        // An explicitly hidden child stays hidden when its parent is shown, so it takes a report
        // to make the view visible.
        view->hide();
        host.show();
    }
    // The first reports only settle the mode and the report type.
    void settle(int type, int sizeClass, int mode)
    {
        // A new view needs two calls: the first takes up the mode and size class, the second the
        // type. Both reports are empty, so no items come of them, and the next report with the
        // same three values draws.
        view->updateFacePosition(report(type, {}), sizeClass, mode);
        view->updateFacePosition(report(type, {}), sizeClass, mode);
    }
    QList<int> ids() const
    {
        QList<int> ids;
        for (FaceItem *item : view->items())
            ids << item->faceId();
        return ids;
    }
    // Null when the index is past the end or the item there is of another class, so one check
    // covers both presence and kind.
    template <class T> T *item(int index) const { return qobject_cast<T *>(view->items().value(index)); }

    QWidget host;
    FaceView *view;
};

const Face kAlice{1, 2000, 2000, 4000, 6000};
const Face kBob{2, 6000, 2000, 8000, 6000};

} // namespace

// Qt Test needs the metatype to carry a Face in a data column. The macro must stand at global
// scope, outside the unnamed namespace, and before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(Face)

class TestFaceView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void faceBoxFitsThePicture_data();
    void faceBoxFitsThePicture();
    void firstReportsOnlySettleModeAndType();
    void itemsAreClaimedByFaceId();
    void unassignedItemsAreReusedOnlyWhenEnoughExist();
    void modeChangeKeepsTheBroadcastPlate();
    void sizeClassChangeClearsEverything();
    void clearTimerRemovesEverything();
    void namePlatesWaitForTheirIdentity();
    void scanFramesGetTitleCards();
    void titleClassFollowsFaceWidth_data();
    void titleClassFollowsFaceWidth();
    void itemsNearAnEdgeStayWhole_data();
    void itemsNearAnEdgeStayWhole();
    void plateSizeClasses_data();
    void plateSizeClasses();
    void broadcastPlateKeepsItsPlaceAndItsReports();
    void resizeHidesUntilTheNextReport();
    void zeroSizeOverlayAndEmptyReports();
};

// The picture is fitted whole into the area and centred, with fractions dropped: 400 * 900 / 1600
// = 225, and (300 - 225) / 2 = 37.5 becomes 37. Left 2500 and right 7500 then land on 100 and 300,
// hence a width of 200.
void TestFaceView::faceBoxFitsThePicture_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QRect>("position"); // left, top, right, bottom in 1/10000
    QTest::addColumn<QRect>("box");
    // 1600 x 900 in 400 x 300: 225 high, 37 from the top.
    QTest::newRow("wider picture") << QSize(400, 300) << QSize(1600, 900) << QRect(2500, 0, 7500, 10000)
                                   << QRect(100, 37, 200, 225);
    // 900 x 1600 in 400 x 300: 168 wide, 116 from the left.
    QTest::newRow("narrower picture")
        << QSize(400, 300) << QSize(900, 1600) << QRect(0, 5000, 10000, 10000) << QRect(116, 150, 168, 150);
    QTest::newRow("same proportions") << QSize(640, 360) << QSize(1280, 720)
                                      << QRect(5000, 5000, 10000, 10000) << QRect(320, 180, 320, 180);
    QTest::newRow("no source size") << QSize(400, 300) << QSize(0, 0) << QRect(1000, 1000, 2000, 2000)
                                    << QRect(40, 30, 40, 30);
    // One missing dimension counts as no source size at all: there are no proportions to keep, so
    // the picture fills the area.
    QTest::newRow("half a source size")
        << QSize(400, 300) << QSize(1280, 0) << QRect(1000, 1000, 2000, 2000) << QRect(40, 30, 40, 30);
    QTest::newRow("past the edge") << QSize(400, 300) << QSize(0, 0) << QRect(9000, 9000, 30000, 65535)
                                   << QRect(360, 270, 40, 30);
    QTest::newRow("no overlay size") << QSize(0, 0) << QSize(1280, 720) << QRect(1000, 1000, 2000, 2000)
                                     << QRect();
    QTest::newRow("no overlay height")
        << QSize(400, 0) << QSize(1280, 720) << QRect(1000, 1000, 2000, 2000) << QRect();
}

void TestFaceView::faceBoxFitsThePicture()
{
    QFETCH(QSize, area);
    QFETCH(QSize, source);
    QFETCH(QRect, position);
    QFETCH(QRect, box);
    // The rectangle's four numbers carry left, top, right and bottom as they are.
    const RookSDK::OvFacePosition at{1, std::uint16_t(position.x()), std::uint16_t(position.y()),
                                     std::uint16_t(position.width()), std::uint16_t(position.height())};
    QCOMPARE(FaceItem::faceBox(at, area, source.width(), source.height()), box);
}

// Sends the same report three times and only the third draws, as the first is spent on the mode
// and the second on the type. The overlay shows itself from the first on, but the clear timer
// starts only once something is drawn.
void TestFaceView::firstReportsOnlySettleModeAndType()
{
    Overlay overlay;
    const RookSDK::OvFace faces = report(0, {kAlice});
    overlay.view->updateFacePosition(faces, 0, 1);
    QVERIFY(overlay.view->isVisible());
    QVERIFY(overlay.view->items().isEmpty());
    overlay.view->updateFacePosition(faces, 0, 1);
    QVERIFY(overlay.view->items().isEmpty());
    QVERIFY(!overlay.view->isClearPending());
    overlay.view->updateFacePosition(faces, 0, 1);
    QCOMPARE(overlay.ids(), QList<int>{1});
    QVERIFY(overlay.view->isClearPending());
    // A report of another type is only remembered.
    overlay.view->updateFacePosition(report(1, {kAlice, kBob}), 0, 1);
    QCOMPARE(overlay.ids(), QList<int>{1});
}

void TestFaceView::itemsAreClaimedByFaceId()
{
    Overlay overlay;
    overlay.settle(0, 0, 1);
    overlay.view->updateFacePosition(report(0, {kAlice, kBob}), 0, 1);
    QCOMPARE(overlay.ids(), (QList<int>{1, 2}));
    auto *alice = overlay.item<FaceScanItem>(0);
    QVERIFY(alice && alice->isVisible());
    QCOMPARE(alice->geometry(), QRect(128, 72, 128, 144));

    // Alice moves: her frame moves with her; Bob is gone.
    overlay.view->updateFacePosition(report(0, {{1, 3000, 2000, 5000, 6000}}), 0, 1);
    QCOMPARE(overlay.ids(), QList<int>{1});
    // Comparing pointers shows that the item was moved and not rebuilt, which equal ids alone
    // would not.
    QCOMPARE(overlay.item<FaceScanItem>(0), alice);
    QCOMPARE(alice->geometry(), QRect(192, 72, 128, 144));
    // Bob's item leaves items() at once but may remain a child widget until the event loop deletes
    // it, hence the retry.
    QTRY_COMPARE(overlay.view->findChildren<FaceItem *>().size(), 1);
}

// An id of -1 leaves an item unassigned. Such an item can be handed to a new face when the report
// has as many positions as there are items, but not when it has more.
void TestFaceView::unassignedItemsAreReusedOnlyWhenEnoughExist()
{
    Overlay overlay;
    overlay.settle(0, 0, 1);
    overlay.view->updateFacePosition(report(0, {{-1, 1000, 1000, 2000, 2000}}), 0, 1);
    FaceItem *unassigned = overlay.item<FaceItem>(0);
    QCOMPARE(unassigned->faceId(), -1);
    // More positions than items: nothing unassigned is taken.
    overlay.view->updateFacePosition(report(0, {kAlice, kBob}), 0, 1);
    QCOMPARE(overlay.ids(), (QList<int>{1, 2}));
    QVERIFY(!overlay.view->items().contains(unassigned));

    overlay.view->updateFacePosition(report(0, {{-1, 1000, 1000, 2000, 2000}, kBob}), 0, 1);
    // Bob's item was claimed by its id and comes first, although the report lists -1 first:
    // claimed items precede new and reused ones.
    QCOMPARE(overlay.ids(), (QList<int>{2, -1}));
    FaceItem *spare = overlay.view->items().at(1);
    // As many positions as items: the unassigned one takes the new face.
    overlay.view->updateFacePosition(report(0, {{5, 1000, 1000, 2000, 2000}, kBob}), 0, 1);
    QCOMPARE(overlay.ids(), (QList<int>{2, 5}));
    QCOMPARE(overlay.view->items().at(1), spare);
}

// Mode 0 draws name plates at the faces and mode 1 scan frames, so a changed mode removes the face
// items. The plate made from type 2 reports is not tied to the mode and survives.
void TestFaceView::modeChangeKeepsTheBroadcastPlate()
{
    Overlay overlay;
    overlay.settle(2, 0, 0);
    overlay.view->updateFacePosition(report(2, {kAlice}), 0, 0);
    overlay.view->updateFacePosition(report(0, {kBob}), 0, 0); // settles the face type
    overlay.view->updateFacePosition(report(0, {kBob}), 0, 0);
    QCOMPARE(overlay.view->items().size(), 2);
    NameplateItem *plate = overlay.view->broadcastPlate();
    QVERIFY(plate && plate->isElectronic());

    overlay.view->updateFacePosition(report(0, {kBob}), 0, 1);
    QCOMPARE(overlay.view->items(), QList<FaceItem *>{plate});
    // The next report in the new mode draws scan frames.
    overlay.view->updateFacePosition(report(0, {kBob}), 0, 1);
    QCOMPARE(overlay.view->items().size(), 2);
    QVERIFY(overlay.view->findChild<FaceScanItem *>());
}

// Unlike a mode change, a new size class also drops the broadcast plate and stops the clear timer.
// The type stays settled, so one more report is enough to draw the plate again, now in class 1.
void TestFaceView::sizeClassChangeClearsEverything()
{
    Overlay overlay;
    overlay.settle(2, 0, 0);
    overlay.view->updateFacePosition(report(2, {kAlice}), 0, 0);
    QVERIFY(overlay.view->broadcastPlate());
    overlay.view->updateFacePosition(report(2, {kAlice}), 1, 0);
    QVERIFY(overlay.view->items().isEmpty());
    QVERIFY(!overlay.view->isClearPending());
    overlay.view->updateFacePosition(report(2, {kAlice}), 1, 0);
    QCOMPARE(overlay.view->broadcastPlate()->sizeClass(), 1);
}

void TestFaceView::clearTimerRemovesEverything()
{
    Overlay overlay;
    overlay.settle(2, 0, 0);
    overlay.view->updateFacePosition(report(2, {kAlice}), 0, 0);
    overlay.view->updateFacePosition(report(0, {kBob}), 0, 0);
    overlay.view->updateFacePosition(report(0, {kBob}), 0, 0);
    QCOMPARE(overlay.view->items().size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(overlay.view->items().isEmpty(), FaceView::kClearMs * 3);
    QVERIFY(!overlay.view->isClearPending());
    QVERIFY(!overlay.view->broadcastPlate());
}

// The position report creates and places a plate but leaves it hidden until an identity with a
// name arrives. An enterprise alone is not enough, and a later empty name hides the plate again.
void TestFaceView::namePlatesWaitForTheirIdentity()
{
    Overlay overlay;
    overlay.settle(0, 0, 0);
    overlay.view->updateFacePosition(report(0, {kAlice, kBob}), 0, 0);
    // The plate starts at the face's left edge, 128, and is not centred under it: centring 120
    // pixels under 128 would give 132.
    auto *alice = overlay.item<NameplateItem>(0);
    QVERIFY(alice && alice->isHidden());
    // 20 pixels under the face.
    QCOMPARE(alice->pos(), QPoint(128, 216 + 20));

    overlay.view->updateFaceInfo({identity(1, QStringLiteral("<b>A</b> Z"), QStringLiteral("产品部")),
                                  identity(2, QString(), QStringLiteral("销售部"))});
    QVERIFY(alice->isVisible());
    auto *name = alice->findChild<QLabel *>(QStringLiteral("nameLabel"));
    QCOMPARE(name->text(), QStringLiteral("<b>A</b> Z"));
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(alice->findChild<QLabel *>(QStringLiteral("enterpriseLabel"))->text(), QStringLiteral("产品部"));
    QVERIFY(alice->findChild<QWidget *>(QStringLiteral("enterpriseFrame"))->isVisible());
    QCOMPARE(alice->size(), QSize(120, 46));
    // A face without a name keeps no plate.
    QVERIFY(overlay.item<NameplateItem>(1)->isHidden());
    overlay.view->updateFaceInfo({identity(1, QString())});
    QVERIFY(alice->isHidden());
    // A long name is cut to the plate.
    overlay.view->updateFaceInfo({identity(1, QString(60, QLatin1Char('W')))});
    QVERIFY(name->text().endsWith(QChar(0x2026)));
    QVERIFY(!alice->findChild<QWidget *>(QStringLiteral("enterpriseFrame"))->isVisible());

    // Identities do nothing to a hidden overlay.
    overlay.view->hide();
    overlay.view->updateFaceInfo({identity(1, QStringLiteral("Other"))});
    QVERIFY(name->text().startsWith(QLatin1String("WWW")));
}

void TestFaceView::scanFramesGetTitleCards()
{
    Overlay overlay;
    overlay.settle(0, 0, 1);
    overlay.view->updateFacePosition(report(0, {kAlice}), 0, 1);
    auto *frame = overlay.item<FaceScanItem>(0);
    QVERIFY(!frame->titleView());
    overlay.view->updateFaceInfo(
        {identity(1, QStringLiteral("Alice Zhang"), QStringLiteral("产品部"), QStringLiteral("产品经理"))});
    TitleView *card = frame->titleView();
    QVERIFY(card && card->isVisible());
    QCOMPARE(card->line(0)->text(), QStringLiteral("Alice Zhang"));
    QCOMPARE(card->line(1)->text(), QStringLiteral("产品部"));
    QCOMPARE(card->line(2)->text(), QStringLiteral("产品经理"));
    QVERIFY(card->line(2)->isVisible());
    QCOMPARE(card->line(0)->textFormat(), Qt::PlainText);
    // Centred above the face (128 wide: class 2), but kept inside the overlay: there is no room above.
    QCOMPARE(card->geometry(), QRect(128 + (128 - 248) / 2, 0, 248, 120));

    overlay.view->updateFaceInfo({identity(1, QStringLiteral("Alice Zhang"))});
    QVERIFY(!card->line(1)->isVisible());
    QVERIFY(card->line(2)->isVisible()); // keeps its state without an enterprise
    overlay.view->updateFaceInfo({identity(1, QString())});
    QVERIFY(card->isHidden());
    // The card goes with its frame.
    overlay.view->cleanUI(true);
    // The card hides within the cleanUI call itself; deletion comes later, so the empty child list
    // has to be waited for.
    QVERIFY(card->isHidden());
    QTRY_VERIFY(overlay.view->findChildren<QWidget *>().isEmpty());
}

void TestFaceView::titleClassFollowsFaceWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("sizeClass");
    QTest::addColumn<QSize>("card");
    QTest::addColumn<int>("namePixels");
    QTest::newRow("1") << 1 << 1 << QSize(182, 90) << 11;
    QTest::newRow("120") << 120 << 1 << QSize(182, 90) << 11;
    QTest::newRow("121") << 121 << 2 << QSize(248, 120) << 15;
    QTest::newRow("300") << 300 << 2 << QSize(248, 120) << 15;
    QTest::newRow("301") << 301 << 3 << QSize(334, 156) << 18;
}

void TestFaceView::titleClassFollowsFaceWidth()
{
    QFETCH(int, width);
    QFETCH(int, sizeClass);
    QFETCH(QSize, card);
    QFETCH(int, namePixels);
    QWidget host;
    // Declared after host so that it is destroyed first. A parent that dies first deletes its
    // children, which must not happen to an object on the stack.
    TitleView title(&host);
    // The face lies low enough for the tallest card, 156 + 10 = 166 above it, so no edge
    // correction disturbs the result. For width 1, 200 + (1 - 182) / 2 is 110, as integer division
    // drops the half toward zero, and 300 - 90 - 10 is 200.
    title.placeFor(QRect(200, 300, width, 100));
    QCOMPARE(TitleView::sizeClassFor(width), sizeClass);
    QCOMPARE(title.sizeClass(), sizeClass);
    QCOMPARE(title.size(), card);
    QCOMPARE(title.line(0)->font().pixelSize(), namePixels);
    QCOMPARE(title.pos(), QPoint(200 + (width - card.width()) / 2, 300 - card.height() - 10));
}

void TestFaceView::itemsNearAnEdgeStayWhole_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Face>("face");
    QTest::addColumn<QPoint>("plate");
    QTest::addColumn<QPoint>("card");
    // 640 x 360: a plate is 120 x 46; a card for a face up to 120 wide 182 x 90.
    QTest::newRow("plate under a low face")
        << 0 << Face{1, 0, 5000, 1000, 10000} << QPoint(0, 360 - 46) << QPoint();
    // Left 9500 is 608, and 608 + 120 = 728 would pass the edge at 640, so the plate moves back to
    // 520.
    QTest::newRow("plate at the right edge")
        << 0 << Face{1, 9500, 1000, 10000, 2000} << QPoint(640 - 120, 92) << QPoint();
    // Above a face at the top the card would start at -100. It is moved to 0, where it overlaps
    // the face, while x stays centred at 197.
    QTest::newRow("card over a high face")
        << 1 << Face{1, 4000, 0, 5000, 3000} << QPoint() << QPoint(256 + (64 - 182) / 2, 0);
    QTest::newRow("card at the left edge")
        << 1 << Face{1, 0, 5000, 1000, 8000} << QPoint() << QPoint(0, 180 - 90 - 10);
}

void TestFaceView::itemsNearAnEdgeStayWhole()
{
    QFETCH(int, mode);
    QFETCH(Face, face);
    QFETCH(QPoint, plate);
    QFETCH(QPoint, card);
    Overlay overlay;
    overlay.settle(0, 0, mode);
    overlay.view->updateFacePosition(report(0, {face}), 0, mode);
    overlay.view->updateFaceInfo({identity(1, QStringLiteral("Alice Zhang"), QStringLiteral("产品部"))});
    if (mode == 0) {
        QCOMPARE(overlay.item<NameplateItem>(0)->pos(), plate);
    } else {
        TitleView *title = overlay.item<FaceScanItem>(0)->titleView();
        QCOMPARE(title->pos(), card);
        QVERIFY(QRect(QPoint(), overlay.view->size()).contains(title->geometry()));
    }
}

// The two kinds of plate grow differently: the broadcast plate has in class 1 the size and font
// that the face plate reaches in class 2.
void TestFaceView::plateSizeClasses_data()
{
    QTest::addColumn<bool>("electronic");
    QTest::addColumn<int>("sizeClass");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("namePixels");
    QTest::newRow("face, 0") << false << 0 << QSize(120, 46) << 12;
    QTest::newRow("face, 1") << false << 1 << QSize(160, 60) << 16;
    QTest::newRow("face, 2") << false << 2 << QSize(196, 76) << 20;
    QTest::newRow("broadcast, 0") << true << 0 << QSize(120, 46) << 12;
    QTest::newRow("broadcast, 1") << true << 1 << QSize(196, 76) << 20;
    QTest::newRow("broadcast, 2") << true << 2 << QSize(320, 96) << 24;
}

void TestFaceView::plateSizeClasses()
{
    QFETCH(bool, electronic);
    QFETCH(int, sizeClass);
    QFETCH(QSize, size);
    QFETCH(int, namePixels);
    QWidget host;
    host.resize(1000, 500);
    NameplateItem plate(&host, electronic);
    plate.updateFacePosition({3, 1000, 1000, 2000, 2000}, sizeClass);
    QCOMPARE(plate.size(), size);
    auto *nameFrame = plate.findChild<QWidget *>(QStringLiteral("nameFrame"));
    auto *enterpriseFrame = plate.findChild<QWidget *>(QStringLiteral("enterpriseFrame"));
    QCOMPARE(nameFrame->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(nameFrame->width(), size.width());
    QCOMPARE(enterpriseFrame->geometry(),
             QRect(0, nameFrame->height(), size.width(), size.height() - nameFrame->height()));
    QCOMPARE(plate.findChild<QLabel *>(QStringLiteral("nameLabel"))->font().pixelSize(), namePixels);
    // A broadcast plate ignores the face position. It starts a fifth of the way in, 200 of 1000,
    // and its bottom edge lies at 88% of the height: y is 440 - 46 = 394 for class 0 and 440 - 96
    // = 344 for class 2.
    if (electronic)
        QCOMPARE(plate.pos(), QPoint(200, int(0.88 * 500 - size.height())));
    else
        QCOMPARE(plate.pos(), QPoint(100, 100 + 20));
}

// Only type 2 is settled at the start, so type 0 is taken up in the first turn and draws from the
// second. If the view remembered a single type, every turn would replace it and type 0 would not
// get to draw.
void TestFaceView::broadcastPlateKeepsItsPlaceAndItsReports()
{
    Overlay overlay;
    overlay.settle(2, 0, 0);
    // Both features report in turns: neither drops the other's reports.
    for (int turn = 0; turn < 3; ++turn) {
        overlay.view->updateFacePosition(report(2, {kAlice}), 0, 0);
        overlay.view->updateFacePosition(report(0, {kBob}), 0, 0);
    }
    NameplateItem *plate = overlay.view->broadcastPlate();
    QVERIFY(plate);
    QCOMPARE(overlay.view->findChildren<NameplateItem *>(QStringLiteral("nameplate")).size(), 1);
    QCOMPARE(overlay.view->items().size(), 2);
    QCOMPARE(plate->pos(), QPoint(128, int(0.88 * 360) - 46));
    overlay.view->updateFaceInfo({identity(1, QStringLiteral("Alice Zhang"), QStringLiteral("产品部"))});
    QVERIFY(plate->isVisible());

    // A face report without faces takes the faces, not the plate.
    overlay.view->updateFacePosition(report(0, {}), 0, 0);
    QCOMPARE(overlay.view->items(), QList<FaceItem *>{plate});
    // A bigger overlay moves the plate with it.
    overlay.view->setFixedSize(1000, 500);
    // No report follows the resize: the resize itself moves the plate.
    QCOMPARE(plate->pos(), QPoint(200, int(0.88 * 500) - 46));
}

// After a resize the item positions belong to the old size, so the view hides until a report
// brings new ones. One report is enough, as mode and type stay settled. Halving the overlay halves
// the frame: 2000 of 320 is 64, and 2000 of 180 is 36.
void TestFaceView::resizeHidesUntilTheNextReport()
{
    Overlay overlay;
    overlay.settle(0, 0, 1);
    overlay.view->updateFacePosition(report(0, {kAlice}), 0, 1);
    overlay.view->setFixedSize(320, 180);
    QVERIFY(overlay.view->isHidden());
    overlay.view->updateFacePosition(report(0, {kAlice}), 0, 1);
    QVERIFY(overlay.view->isVisible());
    QCOMPARE(overlay.item<FaceScanItem>(0)->geometry(), QRect(64, 36, 64, 72));
}

// Covers input with nothing to divide by or to index: no area, sides that are out of range and
// reversed, and reports without faces. Items are still created, one per position, with an empty
// box.
void TestFaceView::zeroSizeOverlayAndEmptyReports()
{
    QWidget host;
    FaceView view(&host);
    view.setFixedSize(0, 0);
    host.show();
    for (int i = 0; i < 3; ++i)
        view.updateFacePosition(report(0, {kAlice, {9, 65535, 65535, 0, 0}}), 0, 1);
    QCOMPARE(view.items().size(), 2);
    QCOMPARE(qobject_cast<FaceScanItem *>(view.items().at(0))->box(), QRect());
    // The first of these takes up type 2; the second is acted on with no details in it, so no
    // plate is made.
    view.updateFacePosition(report(2, {}), 0, 1);
    view.updateFacePosition(report(2, {}), 0, 1);
    QVERIFY(!view.broadcastPlate());
    view.updateFaceInfo({identity(9, QString()), identity(1, QStringLiteral("A"))});
}

TAMARO_TEST_MAIN(TestFaceView)
#include "tst_faceview.moc"
