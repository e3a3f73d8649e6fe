/*
 * Checks lookups by account in PasswordComplexityCache, a singleton holding a list of records.
 * find() gives back an empty record for an unknown account, and the newest one when an account
 * occurs more than once.
 */
#include <passwordcomplexitycache.h>

#include <QtTest>

class PasswordComplexityCacheTest : public QObject
{
    Q_OBJECT
private slots:
    void unknownAccountGivesAnEmptyRecord()
    {
        // The empty account field is how a caller can tell that nothing was found.
        const PasswordComplexityRecord record =
            PasswordComplexityCache::instance()->find(QStringLiteral("alice"));
        QVERIFY(record.account.isEmpty() && record.secondText.isEmpty());
        QVERIFY(!record.flag1 && !record.flag2 && !record.isComplex);
    }

    void lastRecordOfAnAccountWins()
    {
        // Records are put straight into the list, the newest at the end.
        auto &records = PasswordComplexityCache::instance()->m_records;
        records.push_back(std::make_unique<PasswordComplexityRecord>(
            PasswordComplexityRecord{"bob", "a", false, false, true}));
        records.push_back(std::make_unique<PasswordComplexityRecord>(
            PasswordComplexityRecord{"bob", "b", true, false, false}));
        const PasswordComplexityRecord record =
            PasswordComplexityCache::instance()->find(QStringLiteral("bob"));
        QCOMPARE(record.secondText, QStringLiteral("b"));
        QVERIFY(!record.isComplex);
        // Account names are compared with regard to case.
        QVERIFY(PasswordComplexityCache::instance()->find(QStringLiteral("Bob")).account.isEmpty());
        // The singleton outlives the test, so the records are taken out again.
        records.clear();
    }
};

TAMARO_TEST_GUILESS_MAIN(PasswordComplexityCacheTest)
#include "tst_passwordcomplexitycache.moc"
