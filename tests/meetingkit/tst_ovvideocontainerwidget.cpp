/*
 * Drives OvVideoContainerWidget through its layout modes and pages, and through the updates it
 * passes on to cells, watermark and recording. A GridFixture supplies the host widget and the cell
 * pool; a container on top of them receives streams, which it matches to pool cells by render id.
 * Many tests start from containerWith and its two remote streams, then set mode and page and read
 * the resulting state back. Modes are plain integers, so the data tables double as a record of
 * which mode leads to which. The fixture has to outlive the container, because the container gives
 * its cells back when it is destroyed.
 */
#include "gridfixture.h"

#include <audionameview.h>
#include <meetinglayout.h>
#include <ovmeetingrecords.h>
#include <ovvideocontainerwidget.h>

#include <QSignalSpy>
#include <QtTest>

namespace {

// A container on the fixture's pool with two remote streams, the second a full-screen content stream
// when asked for.
std::unique_ptr<OvVideoContainerWidget> containerWith(GridFixture &grid, bool fullScreenCell)
{
    // The container is a child of grid.host and is also owned by the returned pointer. Callers
    // must declare the fixture first, so that the container is destroyed before its parent;
    // otherwise both would delete it.
    auto container = std::make_unique<OvVideoContainerWidget>(&grid.host, grid.pool.get());
    container->resize(1280, 720);
    VideoCell *a = grid.remote(0);
    VideoCell *b = grid.remote(1);
    // The two streams share the area, left half and right half. The 0x10 flag and isContent are
    // switched by the same argument, so tests using this helper see their effects together.
    RookSDK::OvVideoStreamInfo content =
        streamFor(b, "b@SOFT", 1, QRectF(0.5, 0, 0.5, 1), fullScreenCell ? 0x10 : 0);
    content.isContent = fullScreenCell;
    container->setVideoStreamList({streamFor(a, "a@SOFT", 0, QRectF(0, 0, 0.5, 1)), content});
    return container;
}

} // namespace

class TestOvVideoContainerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MeetingKitEngine::prepareProcess(); }

    void modeAndPageSteps_data();
    void modeAndPageSteps();
    void availableModesFollowContentAndMode2_data();
    void availableModesFollowContentAndMode2();
    void activeSpeakerFrameRule_data();
    void activeSpeakerFrameRule();
    void unknownRenderIdsAreSkipped();
    void clearFlagBlanksTheWatermark_data();
    void clearFlagBlanksTheWatermark();
    void recordFullScreenVideoCell_data();
    void recordFullScreenVideoCell();
    void modeNoneEmptiesTheGrid();
    void destructionReturnsTheCellsToThePool();
    void cellAnnotationActionsReachTheContainerOnce();
    void localCellFollowsTheLocalRecordOverStaleStreams();
};

// Each row starts in a mode and page, runs the named steps and lists the state afterwards. The
// results string has one character per step, so "-0" means that the first step answers nothing and
// the second answers 0.
void TestOvVideoContainerWidget::modeAndPageSteps_data()
{
    QTest::addColumn<int>("startMode");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<bool>("content");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("paged");
    QTest::addColumn<QString>("results");  // the steps' answers, "-" where a step answers nothing
    QTest::addColumn<QString>("unlocked"); // the sigUnlockedCell arguments, in order

    // Speaker counts as page 1 and the gallery reached from it opens on page 2. That is why
    // stepping back from gallery page 2 ends in mode 0 on page 1.
    QTest::newRow("auto: speaker to gallery page 2, paged")
        << 0 << 1 << false << QStringList{"auto"} << 1 << 2 << true << "1"
        << "";
    QTest::newRow("auto: gallery back to speaker")
        << 1 << 3 << false << QStringList{"auto"} << 0 << 1 << false << "1"
        << "";
    QTest::newRow("auto: variant to gallery, unpaged")
        << 2 << 1 << false << QStringList{"auto"} << 1 << 2 << false << "1"
        << "";
    // With content, each step moves on through 0, 3, 4, 5 and 6, so four steps from 0 end at 6.
    // The next row covers the wrap back to 0.
    QTest::newRow("auto with content: 0 3 4 5 6 0")
        << 0 << 1 << true << QStringList{"auto", "auto", "auto", "auto"} << 6 << 1 << false << "1111"
        << "";
    QTest::newRow("auto with content: 6 back to 0")
        << 6 << 1 << true << QStringList{"auto"} << 0 << 1 << false << "1"
        << "";
    QTest::newRow("next from speaker") << 0 << 1 << false << QStringList{"next"} << 1 << 2 << true << "1"
                                       << "";
    // Paging forward goes to the gallery even from a content mode and does not walk through the
    // content modes as the automatic step does.
    QTest::newRow("next from content only") << 5 << 1 << true << QStringList{"next"} << 1 << 2 << true << "1"
                                            << "";
    QTest::newRow("prev from gallery page 2")
        << 1 << 2 << false << QStringList{"prev"} << 0 << 1 << true << "1"
        << "";
    QTest::newRow("prev from gallery page 3")
        << 1 << 3 << false << QStringList{"prev"} << 1 << 2 << true << "1"
        << "";
    // Gallery page 1 is the lower end: the step answers false and leaves mode, page and paged flag
    // alone.
    QTest::newRow("prev from gallery page 1 does nothing")
        << 1 << 1 << false << QStringList{"prev"} << 1 << 1 << false << "0"
        << "";
    // Mode 12 is never reported back. It is stored as mode 1 with the paged flag set, and the page
    // is kept.
    QTest::newRow("mode 12 is the paged gallery")
        << 1 << 3 << false << QStringList{"mode12"} << 1 << 3 << true << "-"
        << "";
    // Locking is mode 8. Leaving it brings back the mode and page held before and emits
    // sigUnlockedCell(true), yet the step itself answers 0.
    QTest::newRow("lock and restore")
        << 4 << 1 << true << QStringList{"lock", "restore"} << 4 << 1 << false << "-0"
        << "true";
    QTest::newRow("lock keeps the gallery page")
        << 1 << 3 << false << QStringList{"lock", "restore"} << 1 << 3 << false << "-0"
        << "true";
    // While locked, the automatic step works from the mode held before the lock: 0 leads to
    // gallery page 2 and 1 leads back to speaker. Unlike the same step from an unlocked speaker
    // view, it answers false and leaves the paged flag off.
    QTest::newRow("auto while locked on speaker")
        << 0 << 1 << false << QStringList{"lock", "auto"} << 1 << 2 << false << "-0"
        << "true";
    QTest::newRow("auto while locked on gallery")
        << 1 << 2 << false << QStringList{"lock", "auto"} << 0 << 1 << false << "-0"
        << "true";
    QTest::newRow("home from the gallery") << 1 << 3 << false << QStringList{"home"} << 0 << 1 << true << "-"
                                           << "";
    // Going home also ends a lock, but announces it with false where the restore and automatic
    // steps announce true.
    QTest::newRow("home while locked")
        << 1 << 3 << false << QStringList{"lock", "home"} << 0 << 1 << true << "--"
        << "false";
}

void TestOvVideoContainerWidget::modeAndPageSteps()
{
    QFETCH(int, startMode);
    QFETCH(int, startPage);
    QFETCH(bool, content);
    QFETCH(QStringList, steps);
    QFETCH(int, mode);
    QFETCH(int, page);
    QFETCH(bool, paged);
    QFETCH(QString, results);
    QFETCH(QString, unlocked);

    GridFixture grid;
    auto container = containerWith(grid, content);
    container->setLayoutMode(startMode, false);
    container->setPage(startPage);
    // Created after the starting mode and page are set, so signals from that preparation cannot
    // end up in the expected list.
    QSignalSpy unlocks(container.get(), &OvVideoContainerWidget::sigUnlockedCell);

    QString answers;
    // A step name that matches no branch adds no character, so a misspelt step shows up as an
    // answer string that is too short.
    for (const QString &step : steps) {
        if (step == QLatin1String("auto")) {
            answers += container->autoLayoutMode() ? '1' : '0';
        } else if (step == QLatin1String("next")) {
            answers += container->nextPage() ? '1' : '0';
        } else if (step == QLatin1String("prev")) {
            answers += container->prevPage() ? '1' : '0';
        } else if (step == QLatin1String("mode12")) {
            container->setLayoutMode(12, false);
            answers += '-';
        } else if (step == QLatin1String("lock")) {
            container->setLayoutMode(8, false);
            answers += '-';
        } else if (step == QLatin1String("restore")) {
            // The value goes in as a number, so the 0 in the table is what restoreLayout itself
            // answered. The 16 passed here is the mode that empties the grid in another test, yet
            // the rows expect the mode from before the lock.
            answers += QString::number(container->restoreLayout(16, true));
        } else if (step == QLatin1String("home")) {
            container->pageToHome();
            answers += '-';
        }
    }
    // The arguments are joined in order, so the comparison checks the number of signals as well as
    // their values; no signal gives an empty string.
    QStringList unlockArguments;
    for (const QList<QVariant> &arguments : unlocks)
        unlockArguments << (arguments.value(0).toBool() ? "true" : "false");

    QCOMPARE(container->layoutMode(), mode);
    QCOMPARE(container->layoutPageNum(), page);
    QCOMPARE(container->isPaged(), paged);
    QCOMPARE(answers, results);
    QCOMPARE(unlockArguments.join(','), unlocked);
}

// The gallery closes the list, and content puts modes 3 to 6 in front of it. The first entry is 0
// unless the container is in mode 2, which then takes its place.
void TestOvVideoContainerWidget::availableModesFollowContentAndMode2_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("content");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("speaker, no content") << 0 << false << QList<int>{0, 1};
    QTest::newRow("variant, no content") << 2 << false << QList<int>{2, 1};
    QTest::newRow("gallery with content") << 1 << true << QList<int>{0, 3, 4, 5, 6, 1};
}

void TestOvVideoContainerWidget::availableModesFollowContentAndMode2()
{
    QFETCH(int, mode);
    QFETCH(bool, content);
    QFETCH(QList<int>, expected);
    GridFixture grid;
    OvVideoContainerWidget container(&grid.host, grid.pool.get());
    container.setLayoutMode(mode, false);
    // The 42 is there to prove that the list is replaced; if the method only appended, it would
    // still be at the front.
    QList<int> modes{42};
    container.availableLayoutModes(modes, content);
    QCOMPARE(modes, expected);
}

// In the gallery the page decides: 1 and 2 allow the frame, 3 does not. In modes 0 and 2 it
// depends on a full-screen stream being present, while the rows for 3, 4 and 8 refuse it, with 3
// and 4 doing so despite such a stream.
void TestOvVideoContainerWidget::activeSpeakerFrameRule_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("variant with content") << 2 << 5 << true << true;
    QTest::newRow("variant without content") << 2 << 1 << false << false;
    QTest::newRow("gallery page 1") << 1 << 1 << false << true;
    QTest::newRow("gallery page 2") << 1 << 2 << false << true;
    QTest::newRow("gallery page 3") << 1 << 3 << false << false;
    QTest::newRow("speaker page 1 without content") << 0 << 1 << false << false;
    QTest::newRow("speaker page 1 with content") << 0 << 1 << true << true;
    QTest::newRow("thumbnails with content") << 3 << 1 << true << false;
    QTest::newRow("floating") << 4 << 2 << true << false;
    QTest::newRow("locked") << 8 << 2 << false << false;
}

void TestOvVideoContainerWidget::activeSpeakerFrameRule()
{
    QFETCH(int, mode);
    QFETCH(int, page);
    QFETCH(bool, fullScreen);
    QFETCH(bool, allowed);
    QCOMPARE(OvVideoContainerWidget::activeSpeakerFrameAllowed(mode, page, fullScreen), allowed);
}

void TestOvVideoContainerWidget::unknownRenderIdsAreSkipped()
{
    GridFixture grid;
    OvVideoContainerWidget container(&grid.host, grid.pool.get());
    VideoCell *a = grid.remote(0);
    VideoCell *b = grid.remote(1);
    // Built from a real cell and then given an id that no pool cell is expected to have. It sits
    // between two valid streams, so the test also shows that skipping it leaves no gap and does
    // not stop the stream after it.
    RookSDK::OvVideoStreamInfo stray = streamFor(a, "x@SOFT", 1);
    stray.renderId = 0x7fffffff;
    container.setVideoStreamList({streamFor(a, "a@SOFT", 0), stray, streamFor(b, "b@SOFT", 1)});
    QCOMPARE(container.cellCount(), 2);
    QCOMPARE(container.videoCells(), (QVector<VideoCell *>{a, b}));
}

void TestOvVideoContainerWidget::clearFlagBlanksTheWatermark_data()
{
    QTest::addColumn<int>("clearFlag");
    QTest::addColumn<QString>("expected");
    QTest::newRow("kept") << 0 << QStringLiteral("内部会议 600100");
    QTest::newRow("cleared") << 1 << QString();
}

void TestOvVideoContainerWidget::clearFlagBlanksTheWatermark()
{
    QFETCH(int, clearFlag);
    QFETCH(QString, expected);
    GridFixture grid;
    auto container = containerWith(grid, true);
    RookSDK::OvWatermarkInfo info;
    info.code = 1;
    info.watermarkText = "内部会议 600100";
    // The text is sent in both rows; a clear flag of 1 must win over it and leave the watermark
    // empty.
    info.clearFlag = clearFlag;
    container->setWatermarkInfo(info);
    QCOMPARE(container->watermarkText(), expected);
}

// In modes 8 and 14 the first laid-out cell is the answer, even though the second one carries the
// full-screen content stream. The other modes listed answer null.
void TestOvVideoContainerWidget::recordFullScreenVideoCell_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("firstCell");
    QTest::newRow("locked") << 8 << true;
    QTest::newRow("mode 14") << 14 << true;
    QTest::newRow("gallery") << 1 << false;
    QTest::newRow("content only") << 5 << false;
}

void TestOvVideoContainerWidget::recordFullScreenVideoCell()
{
    QFETCH(int, mode);
    QFETCH(bool, firstCell);
    GridFixture grid;
    auto container = containerWith(grid, true);
    container->setLayoutMode(mode, false);
    // Clears messages left from building the container and changing its mode, since the check
    // below searches the whole log.
    MeetingKitEngine::logLines().clear();
    const IOvMeetingRecordLayout *record = container.get();
    QCOMPARE(record->recordFullScreenVideoCell(), firstCell ? grid.remote(0) : nullptr);
    // The message must appear exactly when null is returned, so a successful lookup has to stay
    // silent.
    QCOMPARE(MeetingKitEngine::logLines().join('\n').contains(
                 QStringLiteral("currentLayoutMode is %1, don't have fullscreen videoCell").arg(mode)),
             !firstCell);
}

void TestOvVideoContainerWidget::modeNoneEmptiesTheGrid()
{
    GridFixture grid;
    auto container = containerWith(grid, false);
    container->setLayoutMode(1, false);
    container->setPage(3);
    // Mode 16 gives up the cells and returns from page 3 to page 1, but the mode in use before it
    // stays readable through lastLayoutMode.
    container->setLayoutMode(16, false);
    QCOMPARE(container->cellCount(), 0);
    QCOMPARE(container->layoutPageNum(), 1);
    QCOMPARE(container->lastLayoutMode(), 1);
    QVERIFY(grid.remote(0)->isRecycled());
}

void TestOvVideoContainerWidget::destructionReturnsTheCellsToThePool()
{
    GridFixture grid;
    auto container = containerWith(grid, false);
    // The fixture is still alive here, so the cells can be inspected after the container is gone.
    // They must have been detached from it first, because Qt deletes a widget's remaining children
    // along with it.
    container.reset();
    QVERIFY(grid.remote(0)->isRecycled());
    QVERIFY(!grid.remote(0)->parentWidget());
}

void TestOvVideoContainerWidget::cellAnnotationActionsReachTheContainerOnce()
{
    GridFixture grid;
    auto container = containerWith(grid, false);
    // The same cell laid out again is connected once.
    container->setVideoStreamList({streamFor(grid.remote(0), "a@SOFT", 0)});
    // Cell 0 has now been laid out twice, by containerWith and by the call above. A second
    // connection would deliver the single emit below twice and make the count 2.
    QSignalSpy actions(container.get(), &OvVideoContainerWidget::sigAnnotationCellAction);
    emit grid.remote(0)->sigAnnotationCellAction(AnnotationAction(0), true);
    QCOMPARE(actions.count(), 1);
    QCOMPARE(actions.value(0).value(1).toBool(), true);
}

TAMARO_TEST_MAIN(TestOvVideoContainerWidget)
// The local record changes without a new stream report (a host's order, a rename): the own tile follows
// it, also after a stream report drew the tile from an older record.
void TestOvVideoContainerWidget::localCellFollowsTheLocalRecordOverStaleStreams()
{
    GridFixture grid;
    OvVideoContainerWidget container(&grid.host, grid.pool.get());
    container.resize(1280, 720);
    VideoCell *own = grid.remote(0);
    RookSDK::OvVideoStreamInfo stream = streamFor(own, "600100@SOFT", 0, QRectF(0, 0, 1, 1), 0x08);
    stream.displayName = "演示用户";
    container.setVideoStreamList({stream});
    QVERIFY(!own->nameStrip()->isAudioMuted());

    OvLocalVideoInfo local;
    // Assigning through the base reference copies only the stream part, so the members that
    // OvLocalVideoInfo adds keep their initial values.
    static_cast<RookSDK::OvVideoStreamInfo &>(local) = stream;
    local.audioMuted = true;
    container.updateLocalCell(local);
    QVERIFY(own->nameStrip()->isAudioMuted());

    // A report from before the order, then the same record again: the strip shows the record.
    container.setVideoStreamList({stream});
    QVERIFY(!own->nameStrip()->isAudioMuted());
    // This record equals the one applied before the stream report. If the container skipped it as
    // unchanged, the strip would keep showing the unmuted state from the older report.
    container.updateLocalCell(local);
    QVERIFY(own->nameStrip()->isAudioMuted());

    // Only the name differs from the record just applied, so this checks that a rename alone
    // reaches the strip.
    local.displayName = "DemoUser2";
    container.updateLocalCell(local);
    QCOMPARE(own->nameStrip()->name(), QStringLiteral("DemoUser2"));
}

#include "tst_ovvideocontainerwidget.moc"
