/*
 * Checks how OvRenderManager keeps a fixed set of local cells and a resizable set of remote cells,
 * and how it hands their render ids to the engine. The tests build the pool on the adaptor of a
 * fresh MeetingKitEngine, whose fake engine records the calls it receives. They then compare the
 * recorded arguments with ids read back from the pool. Device configuration arrives through played
 * callbacks, which is what makes the remote set grow. Construction already produces calls of its
 * own, so tests interested in later calls clear the record first.
 */
#include "meetingkitfixture.h"

#include <ovrendermanager.h>
#include <ovvideocell.h>

#include <QGridLayout>
#include <QPointer>
#include <QtTest>

namespace {

// Keeps the cells' order and stores each id as a uint variant, so the result can be compared
// element by element with a recorded argument list.
QVariantList idsOf(const QVector<OvVideoCell *> &cells)
{
    QVariantList ids;
    for (OvVideoCell *cell : cells)
        ids.append(uint(cell->renderId()));
    return ids;
}

QVector<OvVideoCell *> localCellsOf(const OvRenderManager &pool)
{
    QVector<OvVideoCell *> cells;
    // The local count is fixed at six here, while the remote count is asked of the pool because a
    // device configuration can change it.
    for (int i = 0; i < 6; ++i)
        cells.append(pool.localCell(i));
    return cells;
}

QVector<OvVideoCell *> remoteCellsOf(const OvRenderManager &pool)
{
    QVector<OvVideoCell *> cells;
    for (int i = 0; i < pool.remoteCellCount(); ++i)
        cells.append(pool.remoteCell(i));
    return cells;
}

// Plays one callback that carries a result with only maxVideoCount set. The pool must already
// exist on this kit's adaptor to react to it.
void reportDeviceConfig(MeetingKitEngine &kit, int maxVideoCount)
{
    kit.play({[maxVideoCount](RookSDK::IRookSDKCallbacks &callbacks) {
        RookSDK::OvDeviceConfigResult result;
        result.maxVideoCount = maxVideoCount;
        callbacks.onDeviceConfigResult(result);
    }});
}

} // namespace

class TestOvRenderManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MeetingKitEngine::prepareProcess(); }

    void constructionHandsEveryIdToTheEngine();
    void remotePoolFollowsTheEngineConfiguration_data();
    void remotePoolFollowsTheEngineConfiguration();
    void sameConfigurationRebuildsNothing();
    void originsSelectLocalCells_data();
    void originsSelectLocalCells();
    void lookupsByIdSearchTheirOwnCells();
    void resetHandsLocalThenRemoteIds();
    void rebuildTakesHeldCellsOutOfTheirLayout();
};

void TestOvRenderManager::constructionHandsEveryIdToTheEngine()
{
    MeetingKitEngine kit;
    OvRenderManager pool(kit.adaptor.get());

    // Comparing the whole call list fixes the order, local before remote, and rules out any
    // further call during construction.
    QCOMPARE(kit.engine->callNames(), QStringList({"setVideoRenderConfig", "setRenderResources"}));
    const FakeCall local = kit.engine->callsNamed("setVideoRenderConfig").value(0);
    QCOMPARE(local.args.value(0).toBool(), false);
    QCOMPARE(local.args.value(1).toList(), idsOf(localCellsOf(pool)));
    QCOMPARE(local.args.value(2).toUInt(), pool.localContentCell()->renderId());
    QCOMPARE(pool.remoteCellCount(), 20);
    QCOMPARE(kit.engine->callsNamed("setRenderResources").value(0).args.value(0).toList(),
             idsOf(remoteCellsOf(pool)));

    // Every id is distinct, so the engine can tell its targets apart.
    QVariantList all = idsOf(localCellsOf(pool)) + idsOf(remoteCellsOf(pool));
    // The content cell's id travels as a separate argument and is in neither list, so it is added
    // by hand: 6 + 20 + 1 = 27 ids to compare.
    all.append(pool.localContentCell()->renderId());
    QSet<uint> distinct;
    for (const QVariant &id : qAsConst(all))
        distinct.insert(id.toUInt());
    QCOMPARE(distinct.size(), all.size());
    // Zero must stay free: getOvVideoCell takes it to mean that the origin decides, and videoCell
    // answers null for it.
    QVERIFY(!all.contains(0u));
}

// Up to 20 videos the pool keeps its initial 20 cells; above that the rows expect four spare ones,
// 21 + 4 = 25 and 32 + 4 = 36. The row for exactly 20 pins the edge, where adding four would give
// 24.
void TestOvRenderManager::remotePoolFollowsTheEngineConfiguration_data()
{
    QTest::addColumn<int>("maxVideoCount");
    QTest::addColumn<int>("cells");
    QTest::newRow("none") << 0 << 20;
    QTest::newRow("sixteen") << 16 << 20;
    QTest::newRow("twenty") << 20 << 20;
    QTest::newRow("twenty-one") << 21 << 25;
    QTest::newRow("thirty-two") << 32 << 36;
}

void TestOvRenderManager::remotePoolFollowsTheEngineConfiguration()
{
    QFETCH(int, maxVideoCount);
    QFETCH(int, cells);
    MeetingKitEngine kit;
    OvRenderManager pool(kit.adaptor.get());
    // The constructor has already sent setRenderResources once; without this the count below would
    // be one too high.
    kit.engine->clearCalls();

    reportDeviceConfig(kit, maxVideoCount);
    QCOMPARE(pool.remoteCellCount(), cells);
    const int rebuilds = kit.engine->callsNamed("setRenderResources").size();
    // A result of 20 cells means the pool was left alone, so no ids may be sent again; any other
    // size must send the new list exactly once.
    QCOMPARE(rebuilds, cells == 20 ? 0 : 1);
    if (rebuilds)
        QCOMPARE(kit.engine->callsNamed("setRenderResources").value(0).args.value(0).toList(),
                 idsOf(remoteCellsOf(pool)));
}

void TestOvRenderManager::sameConfigurationRebuildsNothing()
{
    MeetingKitEngine kit;
    OvRenderManager pool(kit.adaptor.get());
    reportDeviceConfig(kit, 21);
    // Taken after the first report has rebuilt the pool to 25 cells, so the pointer shows whether
    // the second report replaced them.
    OvVideoCell *first = pool.remoteCell(0);
    kit.engine->clearCalls();
    reportDeviceConfig(kit, 21);
    QCOMPARE(pool.remoteCell(0), first);
    QVERIFY(kit.engine->calls().isEmpty());
}

// The origin is not an index into the local cells: 2 and 3 are swapped, 6 leads to the content
// cell, and 7 therefore leads to cell 5. Values without a cell of their own, such as 4, 9 and -1,
// fall back to cell 0.
void TestOvRenderManager::originsSelectLocalCells_data()
{
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("cell"); // -1 the local content cell
    QTest::newRow("meeting") << 0 << 0;
    QTest::newRow("share float") << 1 << 1;
    QTest::newRow("video settings crosses to 3") << 2 << 3;
    QTest::newRow("dual screen crosses to 2") << 3 << 2;
    QTest::newRow("unclaimed") << 4 << 0;
    QTest::newRow("video effects") << 5 << 4;
    QTest::newRow("local content") << 6 << -1;
    QTest::newRow("join preview") << 7 << 5;
    QTest::newRow("out of range") << 9 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TestOvRenderManager::originsSelectLocalCells()
{
    QFETCH(int, origin);
    QFETCH(int, cell);
    MeetingKitEngine kit;
    OvRenderManager pool(kit.adaptor.get());
    OvVideoCell *expected = cell < 0 ? pool.localContentCell() : pool.localCell(cell);
    // Marked recycled beforehand to tell the two lookups apart: localRenderId only reads and
    // leaves the mark, while getOvVideoCell hands the cell out and clears it.
    expected->setRecycle(true);

    QCOMPARE(pool.localRenderId(OvRenderGetOrigin(origin)), expected->renderId());
    QVERIFY(expected->isRecycled());
    QCOMPARE(pool.getOvVideoCell(0, OvRenderGetOrigin(origin)), expected);
    QVERIFY(!expected->isRecycled());
}

void TestOvRenderManager::lookupsByIdSearchTheirOwnCells()
{
    MeetingKitEngine kit;
    OvRenderManager pool(kit.adaptor.get());
    OvVideoCell *remote = pool.remoteCell(7);
    remote->setRecycle(true);
    // With a nonzero id the origin plays no part: a remote cell is found even under an origin that
    // otherwise selects a local one.
    QCOMPARE(pool.getOvVideoCell(remote->renderId(), RenderOriginDualScreen), remote);
    QVERIFY(!remote->isRecycled());

    const quint32 localId = pool.localCell(3)->renderId();
    // getOvVideoCell matches a nonzero id against remote cells only, so a local id yields null.
    // videoCell searches local, content and remote cells alike.
    QCOMPARE(pool.getOvVideoCell(localId, RenderOriginMeeting), static_cast<OvVideoCell *>(nullptr));
    QCOMPARE(pool.videoCell(localId), pool.localCell(3));
    QCOMPARE(pool.videoCell(pool.localContentCell()->renderId()), pool.localContentCell());
    QCOMPARE(pool.videoCell(remote->renderId()), remote);
    QCOMPARE(pool.videoCell(0), static_cast<OvVideoCell *>(nullptr));
    QCOMPARE(pool.getOvVideoCell(0xfffffff0u, RenderOriginMeeting), static_cast<OvVideoCell *>(nullptr));
}

void TestOvRenderManager::resetHandsLocalThenRemoteIds()
{
    MeetingKitEngine kit;
    OvRenderManager pool(kit.adaptor.get());
    kit.engine->clearCalls();
    pool.resetVideoRenderResources();

    QCOMPARE(kit.engine->callNames(), QStringList({"setVideoRenderConfig", "setRenderResources"}));
    const FakeCall local = kit.engine->callsNamed("setVideoRenderConfig").value(0);
    QCOMPARE(local.args.value(1).toList(), idsOf(localCellsOf(pool)));
    QCOMPARE(local.args.value(2).toUInt(), pool.localContentCell()->renderId());
    QCOMPARE(kit.engine->callsNamed("setRenderResources").value(0).args.value(0).toList(),
             idsOf(remoteCellsOf(pool)));
    QVERIFY(MeetingKitEngine::logLines().filter("OvRenderManager::resetVideoRenderResources").size() == 1);
}

void TestOvRenderManager::rebuildTakesHeldCellsOutOfTheirLayout()
{
    MeetingKitEngine kit;
    OvRenderManager pool(kit.adaptor.get());
    QWidget grid;
    auto *layout = new QGridLayout(&grid);
    // A QPointer turns null when its object is deleted, which lets the test separate being taken
    // out of the layout from being destroyed.
    QPointer<OvVideoCell> held = pool.getOvVideoCell(pool.remoteCell(0)->renderId(), RenderOriginMeeting);
    layout->addWidget(held, 0, 0);
    layout->addWidget(pool.getOvVideoCell(pool.remoteCell(1)->renderId(), RenderOriginMeeting), 0, 1);
    grid.show();

    // Growing from 20 to 36 cells replaces the old ones while two of them still sit in a layout.
    // They must leave it, lose their parent and be marked recycled at once, but stay alive until
    // control returns to the event loop.
    reportDeviceConfig(kit, 32);
    QCOMPARE(layout->count(), 0);
    QVERIFY(held);
    QVERIFY(held->isRecycled());
    QVERIFY(!held->parentWidget());
    // Deferred deletions are not carried out by the test function itself, so they are flushed here
    // by naming their event type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!held);
    QCOMPARE(pool.remoteCellCount(), 36);
}

TAMARO_TEST_MAIN(TestOvRenderManager)
#include "tst_ovrendermanager.moc"
