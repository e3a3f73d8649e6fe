/*
 * Checks how OvCapability turns the ids in a server report into single answers and into two bit
 * masks. The tests feed reports straight into onReportCapabilityResult, where result 0 means
 * success. The singleton keeps the last list from one test to the next, so the test of the initial
 * state has to run first; Qt Test runs the slots in the order they are declared.
 */
#include "ovcapability.h"

#include <QSignalSpy>
#include <QtTest>

class TestOvCapability : public QObject
{
    Q_OBJECT

private slots:
    // Must stay the first slot, because any report made earlier would change what it sees.
    void beforeAnyReportNoCapabilityIsAvailable();
    void clientDeclaresEighteenIdsWithTwentyNineTwice();
    void reportedIdsBecomeTwoMasks_data();
    void reportedIdsBecomeTwoMasks();
    void failedReportWithoutIdsKeepsTheServerList();
    void reportWithIdsReplacesTheServerList();
};

void TestOvCapability::beforeAnyReportNoCapabilityIsAvailable()
{
    OvCapability *capability = OvCapability::instance();
    QVERIFY(!capability->hasCapability(15));
    // No report yet counts as success, not as failure.
    QVERIFY(capability->isReportSucceeded());
    QVector<qint64> masks;
    capability->capabilityMasks(masks);
    QCOMPARE(masks, (QVector<qint64>{0, 0}));
}

// Pins order and repetition: 18 entries but 17 different ids, as 29 comes twice.
void TestOvCapability::clientDeclaresEighteenIdsWithTwentyNineTwice()
{
    const QVector<int> ids = OvCapability::instance()->capabilityList();
    QCOMPARE(ids, (QVector<int>{2, 18, 21, 10, 6, 13, 1, 7, 15, 16, 27, 29, 30, 31, 32, 29, 24, 25}));
}

// Ids 0 to 30 set bit id of the first mask, and 31 to 61 set bit id - 31 of the second. So 15
// gives 32768 in the first, and 31 gives 1 in the second.
void TestOvCapability::reportedIdsBecomeTwoMasks_data()
{
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");

    QTest::newRow("15 and 31") << QVector<int>{15, 31} << qint64(32768) << qint64(1);
    QTest::newRow("edges of both masks")
        << QVector<int>{0, 30, 61} << ((qint64(1) << 30) | 1) << (qint64(1) << 30);
    // Of these, 2 alone has a bit, giving 4; the others are skipped without spilling into a
    // neighbouring bit.
    QTest::newRow("ids outside 0 to 61 have no bit")
        << QVector<int>{-1, 62, 100, 2} << qint64(4) << qint64(0);
    // Bits are combined, not added: adding 1 << 29 twice would set bit 30.
    QTest::newRow("an id twice") << QVector<int>{29, 29} << (qint64(1) << 29) << qint64(0);
}

void TestOvCapability::reportedIdsBecomeTwoMasks()
{
    QFETCH(QVector<int>, ids);
    QFETCH(qint64, first);
    QFETCH(qint64, second);

    OvCapability::instance()->onReportCapabilityResult(0, ids);
    // The 7 is there beforehand to show that capabilityMasks appends to the vector and does not
    // clear it.
    QVector<qint64> masks{7};
    OvCapability::instance()->capabilityMasks(masks);
    QCOMPARE(masks, (QVector<qint64>{7, first, second}));
}

// A failed report with no ids changes the success flag but not the list, and it still sends the
// update signal, hence a count of 2.
void TestOvCapability::failedReportWithoutIdsKeepsTheServerList()
{
    OvCapability *capability = OvCapability::instance();
    QSignalSpy updated(capability, &OvCapability::sigCapabilityUpdated);
    capability->onReportCapabilityResult(0, {15, 18});
    capability->onReportCapabilityResult(5, {});

    QCOMPARE(updated.count(), 2);
    QVERIFY(!capability->isReportSucceeded());
    QVERIFY(capability->hasCapability(15));
    QVERIFY(capability->hasCapability(18));
}

// The second list takes the place of the first and is not merged with it.
void TestOvCapability::reportWithIdsReplacesTheServerList()
{
    OvCapability *capability = OvCapability::instance();
    capability->onReportCapabilityResult(0, {15});
    capability->onReportCapabilityResult(0, {29});

    QVERIFY(capability->isReportSucceeded());
    QVERIFY(!capability->hasCapability(15));
    QVERIFY(capability->hasCapability(29));
}

TAMARO_TEST_GUILESS_MAIN(TestOvCapability)
#include "tst_ovcapability.moc"
