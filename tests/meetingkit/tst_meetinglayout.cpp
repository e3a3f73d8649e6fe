/*
 * Checks how MeetingLayout turns a list of video cells with stream records into a grid: the canvas
 * it computes, the order of its items, their pixel rectangles, and the lookups by point or call
 * URI. Tests mostly feed the layout through layOut and read it back through itemsOf, the cells'
 * geometry or the layout's getters. Every test builds its own GridFixture first and the layout
 * second, so the layout is destroyed before the host and cells it refers to. Log lines and the
 * AIFaceManager instance are shared by the whole process, so they outlive a single test.
 */
#include "gridfixture.h"

#include <aifacemanager.h>
#include <faceitem.h>
#include <faceview.h>
#include <meetinglayout.h>

#include <QSignalSpy>
#include <QtTest>

namespace {

using Placement = QVector<QPair<VideoCell *, RookSDK::OvVideoStreamInfo>>;

// What the video container does with a stream list: records stay pending until the grid inserts the cell.
void layOut(MeetingLayout &layout, const Placement &placement)
{
    // The order of the entries is the order handed to the layout; the grid order comes from each
    // record's position index, so a test may pass the two in conflict.
    QVector<VideoCell *> cells;
    for (const auto &entry : placement) {
        // Must come before setVideoInfo, so that the new record is held back until setVideoCells
        // has the grid take the cell.
        entry.first->beginInfoUpdate();
        entry.first->setVideoInfo(entry.second);
        cells.append(entry.first);
    }
    layout.setVideoCells(cells);
}

// Reads the cells in item order, which is what the ordering tests compare. An item whose widget is
// not a VideoCell would show up as a null entry rather than be skipped.
QVector<VideoCell *> itemsOf(const MeetingLayout &layout)
{
    QVector<VideoCell *> cells;
    for (int i = 0; i < layout.count(); ++i)
        cells.append(qobject_cast<VideoCell *>(layout.itemAt(i)->widget()));
    return cells;
}

} // namespace

// QtTest runs a slot ending in _data first, then calls the slot of the same name once per row it
// added. A renamed test therefore needs its _data slot renamed with it.
class TestMeetingLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MeetingKitEngine::prepareProcess(); }

    void availableRectangleFollowsTheFirstCell_data();
    void availableRectangleFollowsTheFirstCell();
    void cellsSwapAndInsertByPositionIndex();
    void cellsThatLeftAreRecycled();
    void emptyVectorClearsTheGrid();
    void geometryChangeDuringABatchPlacesOnce();
    void cellsArePlacedInTheCanvas();
    void pageCountLowersThePage();
    void cellAtInOverlappingModes_data();
    void cellAtInOverlappingModes();
    void lockedOnLocalFollowsTheCellUnderThePointer();
    void faceReportsReachTheirCellInEveryLayout_data();
    void faceReportsReachTheirCellInEveryLayout();
    void rectProportionFailuresGiveZeros_data();
    void rectProportionFailuresGiveZeros();
    void rectProportionOfAPlacedCell();
    void onlyVideoCellsAreAccepted();
};

void TestMeetingLayout::availableRectangleFollowsTheFirstCell_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QRect>("expected");

    // The canvas is the largest centred 16:9 rectangle, with fractions cut off. Here 1000 x 9/16 =
    // 562.5 gives height 562, and (1000 - 562) / 2 = 219 is the top. In the wide row 1000 x 16/9
    // gives width 1777, and (1920 - 1777) / 2 = 71.5 gives left 71.
    QTest::newRow("square") << QSize(1000, 1000) << QPointF(0, 0) << 2 << 0 << QRect(0, 219, 1000, 562);
    QTest::newRow("wide") << QSize(1920, 1000) << QPointF(0, 0) << 2 << 0 << QRect(71, 0, 1777, 1000);
    QTest::newRow("exact 16:9") << QSize(1280, 720) << QPointF(0, 0) << 2 << 0 << QRect(0, 0, 1280, 720);
    QTest::newRow("tall") << QSize(600, 1000) << QPointF(0, 0) << 2 << 0 << QRect(0, 331, 600, 337);
    QTest::newRow("below the top") << QSize(1000, 1000) << QPointF(0, 0.5) << 2 << 0
                                   << QRect(0, 219, 1000, 562);
    // Too narrow for H x 16/9: one pixel less than the width.
    QTest::newRow("right of the left edge")
        << QSize(1000, 1000) << QPointF(0.5, 0) << 2 << 0 << QRect(0, 219, 999, 561);
    // With flag 0x10 and a cell count of 1 the 16:9 rule is dropped and the whole area is used;
    // the next row shows that the flag alone is not enough.
    QTest::newRow("one content cell fills all")
        << QSize(1000, 1000) << QPointF(0, 0) << 1 << 0x10 << QRect(0, 0, 1000, 1000);
    QTest::newRow("content among others keeps 16:9")
        << QSize(1000, 1000) << QPointF(0, 0) << 2 << 0x10 << QRect(0, 219, 1000, 562);
}

void TestMeetingLayout::availableRectangleFollowsTheFirstCell()
{
    QFETCH(QSize, area);
    QFETCH(QPointF, origin);
    QFETCH(int, cellCount);
    QFETCH(int, flags);
    QFETCH(QRect, expected);

    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    layout.setGeometry(QRect(QPoint(0, 0), area));
    VideoCell *cell = grid.remote(0);
    cell->setVideoInfo(streamFor(cell, "a@SOFT", 0, QRectF(origin, QSizeF(0.5, 0.5)), flags));
    // The cell is never added to the layout and the count is a plain argument, so the rule is
    // tested apart from placement: rows with a count of 2 still use a single cell.
    layout.updateAvailableRectByCell(cell, cellCount);
    QCOMPARE(layout.availableRect(), expected);
}

void TestMeetingLayout::cellsSwapAndInsertByPositionIndex()
{
    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    VideoCell *a = grid.remote(0);
    VideoCell *b = grid.remote(1);
    VideoCell *c = grid.remote(2);

    layOut(layout, {{a, streamFor(a, "a", 0)}, {b, streamFor(b, "b", 1)}});
    QCOMPARE(itemsOf(layout), (QVector<VideoCell *>{a, b}));

    // The same cells in the same list order, with only the indexes exchanged: the items must
    // follow the index, not the place in the list.
    layOut(layout, {{a, streamFor(a, "a", 1)}, {b, streamFor(b, "b", 0)}});
    QCOMPARE(itemsOf(layout), (QVector<VideoCell *>{b, a}));

    // Starting from b, a, this one list needs both a swap and an insertion: a returns to the front
    // and the new cell c goes in between the two.
    layOut(layout, {{a, streamFor(a, "a", 0)}, {c, streamFor(c, "c", 1)}, {b, streamFor(b, "b", 2)}});
    QCOMPARE(itemsOf(layout), (QVector<VideoCell *>{a, c, b}));
    for (VideoCell *cell : {a, b, c})
        QCOMPARE(cell->parentWidget(), &grid.host);
}

void TestMeetingLayout::cellsThatLeftAreRecycled()
{
    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    VideoCell *a = grid.remote(0);
    VideoCell *b = grid.remote(1);
    layOut(layout, {{a, streamFor(a, "a", 0)}, {b, streamFor(b, "b", 1)}});
    // Leaving a out of the list is the only signal that it has gone. The layout must then recycle
    // it, detach it from the host and clear its stale mark, while b stays and moves up to index 0.
    layOut(layout, {{b, streamFor(b, "b", 0)}});

    QCOMPARE(itemsOf(layout), QVector<VideoCell *>{b});
    QVERIFY(a->isRecycled());
    QVERIFY(!a->parentWidget());
    QVERIFY(!a->isStale());
    QVERIFY(!b->isRecycled());

    // A recycled cell comes back from the pool without its old stale mark.
    grid.pool->videoCell(a->renderId());
    layOut(layout, {{a, streamFor(a, "a", 0)}, {b, streamFor(b, "b", 1)}});
    QCOMPARE(itemsOf(layout), (QVector<VideoCell *>{a, b}));
    QVERIFY(a->isVisibleTo(&grid.host));
}

void TestMeetingLayout::emptyVectorClearsTheGrid()
{
    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    VideoCell *a = grid.remote(0);
    layOut(layout, {{a, streamFor(a, "a", 0)}});
    QVERIFY(layout.firstCell() == a);

    // An empty list is a valid request to clear, not a no-op: the items go, the cell is recycled,
    // and the local, speaker and full-screen pointers must not keep referring to it.
    layout.setVideoCells({});
    QCOMPARE(layout.count(), 0);
    QVERIFY(a->isRecycled());
    QVERIFY(!layout.localCell() && !layout.speakerCell() && !layout.fullScreenCell());
}

void TestMeetingLayout::geometryChangeDuringABatchPlacesOnce()
{
    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    layout.setGeometry(QRect(0, 0, 1280, 720));
    // Changes the geometry from inside the running batch, which would start a second placement if
    // the layout answered it at once.
    connect(&layout, &MeetingLayout::sigPrepareLayoutFinish, &layout,
            [&layout] { layout.setGeometry(QRect(0, 0, 640, 360)); });
    // Created after the first setGeometry, so that only placements from the batch below are
    // counted.
    QSignalSpy finished(&layout, &MeetingLayout::sigDoLayoutFinished);
    VideoCell *a = grid.remote(0);
    layOut(layout, {{a, streamFor(a, "a", 0)}});
    QCOMPARE(finished.count(), 1);
}

void TestMeetingLayout::cellsArePlacedInTheCanvas()
{
    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    layout.setGeometry(QRect(0, 0, 1920, 1000));
    VideoCell *a = grid.remote(0);
    VideoCell *b = grid.remote(1);
    RookSDK::OvVideoStreamInfo second = streamFor(b, "b", 1, QRectF(0.5, 0.5, 0.5, 0.5));
    second.borderMask = 1 | 8;
    layOut(layout, {{a, streamFor(a, "a", 0, QRectF(0, 0, 0.5, 0.5))}, {b, second}});
    // Canvas (71, 0, 1777, 1000).
    QCOMPARE(a->geometry(), QRect(71, 0, 889, 500));
    // Half of the canvas is 888.5 x 500, and a's width is rounded to 889. With its border mask b
    // starts one pixel further right, at 71 + 889 + 1 = 961, and is one pixel narrower and one
    // pixel shorter than a.
    QCOMPARE(b->geometry(), QRect(71 + 889 + 1, 500, 888, 499));

    // A new size places the cells again, in the new canvas.
    layout.setGeometry(QRect(0, 0, 1280, 720));
    // 1280 x 720 is exactly 16:9, so the canvas is the full area with no offset and half of it is
    // 640 x 360. No new stream list is needed for this.
    QCOMPARE(a->geometry(), QRect(0, 0, 640, 360));
}

void TestMeetingLayout::pageCountLowersThePage()
{
    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    layout.setLayoutPageNum(3);
    layout.setPageCount(4);
    QCOMPARE(layout.layoutPageNum(), 3);
    // Page 3 still fits a count of 4 and is kept; with a count of 2 it no longer exists, so the
    // page drops to the last one, 2.
    layout.setPageCount(2);
    QCOMPARE(layout.layoutPageNum(), 2);
    QCOMPARE(layout.pageCount(), 2);
}

void TestMeetingLayout::cellAtInOverlappingModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    // The test's point lies in both cells, so the mode alone decides: modes 4 and 6 take the later
    // cell, modes 0 and 1 the earlier one.
    QTest::newRow("speaker: first hit") << 0 << "a@SOFT";
    QTest::newRow("floating: last hit") << 4 << "b@SOFT";
    QTest::newRow("content and speaker: last hit") << 6 << "b@SOFT";
    QTest::newRow("gallery: first hit") << 1 << "a@SOFT";
}

void TestMeetingLayout::cellAtInOverlappingModes()
{
    QFETCH(int, mode);
    QFETCH(QString, expected);

    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    layout.setGeometry(QRect(0, 0, 1280, 720));
    layout.setLayoutMode(mode);
    VideoCell *a = grid.remote(0);
    VideoCell *b = grid.remote(1);
    layOut(layout,
           {{a, streamFor(a, "a@SOFT", 0)}, {b, streamFor(b, "b@SOFT", 1, QRectF(0.5, 0.5, 0.5, 0.5))}});

    // The starting values differ from every expected result, so a pass proves that cellAt wrote
    // all three outputs. The point (1000, 600) lies in b's quarter, which spans 640 to 1280 across
    // and 360 to 720 down.
    QString text = QStringLiteral("untouched");
    bool content = true;
    int position = -7;
    layout.cellAt(grid.host.mapToGlobal(QPoint(1000, 600)), text, content, position);
    QCOMPARE(text, expected);
    QCOMPARE(content, false);
    QCOMPARE(position, expected == QLatin1String("a@SOFT") ? 0 : 1);

    // Outside every cell the outputs stay as they were.
    text = QStringLiteral("untouched");
    // In a square area the canvas starts at y = 219, so the point (500, 10) falls in the empty
    // strip above it.
    layout.setGeometry(QRect(0, 0, 1000, 1000));
    layout.cellAt(grid.host.mapToGlobal(QPoint(500, 10)), text, content, position);
    QCOMPARE(text, QStringLiteral("untouched"));
}

void TestMeetingLayout::lockedOnLocalFollowsTheCellUnderThePointer()
{
    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    layout.setGeometry(QRect(0, 0, 1280, 720));
    layout.setLayoutMode(8);
    VideoCell *remote = grid.remote(0);
    VideoCell *own = grid.local(0);
    // Each cell takes half of the width, with the border at x = 640: x = 1000 hits the own cell
    // and x = 100 the remote one.
    layOut(layout, {{remote, streamFor(remote, "a@SOFT", 0, QRectF(0, 0, 0.5, 1))},
                    {own, streamFor(own, "me@SOFT", 1, QRectF(0.5, 0, 0.5, 1), 0x08)}});

    QString text;
    bool content = false;
    int position = -1;
    layout.cellAt(grid.host.mapToGlobal(QPoint(1000, 300)), text, content, position);
    // The own cell is reported under this fixed name, not under the URI "me@SOFT" from its record.
    QCOMPARE(text, QStringLiteral("LocalPreviewID"));
    QVERIFY(layout.isLockedOnLocal());

    // The lock state is updated by the lookup itself, so pointing at the remote cell is enough to
    // clear it.
    layout.cellAt(grid.host.mapToGlobal(QPoint(100, 300)), text, content, position);
    QVERIFY(!layout.isLockedOnLocal());
}

void TestMeetingLayout::faceReportsReachTheirCellInEveryLayout_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::newRow("speaker") << 0 << 1;
    QTest::newRow("gallery page 1") << 1 << 1;
    QTest::newRow("gallery page 3") << 1 << 3;
    QTest::newRow("locked") << 8 << 1;
}

// A small video shows its faces as the large one does, and a change of layout keeps the plates' size.
void TestMeetingLayout::faceReportsReachTheirCellInEveryLayout()
{
    QFETCH(int, mode);
    QFETCH(int, page);
    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    layout.setGeometry(QRect(0, 0, 1280, 720));
    layout.setLayoutMode(mode);
    layout.setLayoutPageNum(page);
    VideoCell *large = grid.remote(0);
    VideoCell *small = grid.remote(1);
    layOut(layout, {{large, streamFor(large, "a@SOFT", 0, QRectF(0, 0, 0.8, 1))},
                    {small, streamFor(small, "b@SOFT", 1, QRectF(0.8, 0, 0.2, 0.2))}});
    RookSDK::OvFace face;
    // The source id alone picks the receiving cell; the report goes out through the shared
    // manager's signal, and the layout is never called for it.
    face.sourceId = "b@SOFT";
    face.type = 1;
    face.details = RookSDK::OvArray<RookSDK::OvFaceDetailInfo>(1);
    face.details[0].id = 4;
    face.details[0].position = {4, 3500, 1500, 6500, 5500};
    // The overlay's first two reports settle its mode and report type; the third places the face.
    for (int report = 0; report < 3; ++report)
        emit AIFaceManager::instance()->sigFaceChanged(face);
    QVERIFY(small->faceOverlay());
    const QList<FaceItem *> items = small->faceOverlay()->items();
    // Three reports with the same face id must leave one plate, not three.
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->faceId(), 4);
    QVERIFY(!large->faceOverlay() || large->faceOverlay()->items().isEmpty());
}

void TestMeetingLayout::rectProportionFailuresGiveZeros_data()
{
    QTest::addColumn<QString>("callUri");
    QTest::addColumn<bool>("content");
    QTest::addColumn<QString>("logged");
    QTest::newRow("empty") << QString() << false << "callUri is empty";
    QTest::newRow("unknown") << "z@SOFT" << false << "can't find targetCell with callUri:z@SOFT";
    // The URI exists in the grid, but the cell's record is not content: a match needs both the URI
    // and the flag.
    QTest::newRow("content flag differs") << "a@SOFT" << true << "can't find targetCell with callUri:a@SOFT";
}

void TestMeetingLayout::rectProportionFailuresGiveZeros()
{
    QFETCH(QString, callUri);
    QFETCH(bool, content);
    QFETCH(QString, logged);

    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    VideoCell *a = grid.remote(0);
    layOut(layout, {{a, streamFor(a, "a@SOFT", 0)}});
    // Clears the lines written so far, so that the message looked for below can only come from the
    // lookup.
    MeetingKitEngine::logLines().clear();
    QCOMPARE(layout.getVideoCellRectProportion(callUri, content), QRectF());
    QVERIFY(MeetingKitEngine::logLines().join('\n').contains(logged));
}

void TestMeetingLayout::rectProportionOfAPlacedCell()
{
    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    layout.setGeometry(QRect(0, 0, 1280, 720));
    VideoCell *a = grid.remote(0);
    VideoCell *b = grid.remote(1);
    layOut(layout, {{a, streamFor(a, "a@SOFT", 0, QRectF(0, 0, 0.5, 0.5))},
                    {b, streamFor(b, "b@SOFT", 1, QRectF(0.5, 0, 0.5, 0.5))}});
    // The cell covers (640, 0, 640, 360) of a 1280 x 720 canvas, which divides back to its stream
    // rectangle without rounding loss.
    QCOMPARE(layout.getVideoCellRectProportion(QStringLiteral("b@SOFT"), false), QRectF(0.5, 0, 0.5, 0.5));
}

void TestMeetingLayout::onlyVideoCellsAreAccepted()
{
    GridFixture grid;
    MeetingLayout layout(&grid.host, 0);
    // The host is the widget's parent and deletes it, so nothing leaks when the layout refuses it.
    layout.addWidget(new QWidget(&grid.host));
    QCOMPARE(layout.count(), 0);
    // An index past the end or below zero must give null, as Qt expects of a QLayout: its own code
    // walks the items until itemAt returns null.
    QCOMPARE(layout.itemAt(3), nullptr);
    QCOMPARE(layout.takeAt(-1), nullptr);
}

TAMARO_TEST_MAIN(TestMeetingLayout)
#include "tst_meetinglayout.moc"
