// The version rules of an update: part by part, the build last, the lowest supported code by its parts.

#include <upgradeversion.h>

#include <QtTest>

// Checks the version functions with tables of text and expected answers; no engine or dialog takes
// part. Text is parsed first, and a failed parse yields no value, so each comparison test makes
// sure of a value before using it. The last test covers the choice between two sources for the
// client's own version.
class TestUpgradeVersion : public QObject
{
    Q_OBJECT
private slots:
    void newerOrNot_data();
    void newerOrNot();
    void belowTheMinimum_data();
    void belowTheMinimum();
    void unreadableVersionsHaveNone_data();
    void unreadableVersionsHaveNone();
    void ownVersionFallsBackToTheApplications();
};

void TestUpgradeVersion::newerOrNot_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("own");
    QTest::addColumn<bool>("newer");
    QTest::newRow("greater patch") << "6.2.1"
                                   << "6.2.0" << true;
    QTest::newRow("same") << "6.2.0"
                          << "6.2.0" << false;
    QTest::newRow("same, greater build") << "3.9.1.5"
                                         << "3.9.1" << true;
    QTest::newRow("same, smaller build") << "3.9.1"
                                         << "3.9.1.5" << false;
    // Parts compare as numbers; as text "10" would sort before "9".
    QTest::newRow("ten after nine") << "3.10.0"
                                    << "3.9.9" << true;
    // As one code, 3.100.0 and 4.0.0 were both 40000.
    QTest::newRow("middle part over 99") << "4.0.0"
                                         << "3.100.0" << true;
    QTest::newRow("middle part over 99, older") << "3.100.0"
                                                << "4.0.0" << false;
    QTest::newRow("older major") << "5.9.9"
                                 << "6.0.0" << false;
    // A single part is a readable version, and here the major part alone decides: 7 against 6.
    QTest::newRow("fewer parts") << "7"
                                 << "6.9.9" << true;
}

void TestUpgradeVersion::newerOrNot()
{
    QFETCH(QString, offered);
    QFETCH(QString, own);
    QFETCH(bool, newer);
    const auto offeredVersion = parseUpgradeVersion(offered);
    const auto ownVersion = parseUpgradeVersion(own);
    // Both must hold a value before the next line dereferences them.
    QVERIFY(offeredVersion && ownVersion);
    QCOMPARE(isNewerVersion(*offeredVersion, *ownVersion), newer);
}

void TestUpgradeVersion::belowTheMinimum_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<int>("minVersionCode");
    QTest::addColumn<bool>("below");
    // The code packs three parts as major * 10000 + minor * 100 + patch, so 30901 is 3.9.1 and
    // 3.9.0 lies one patch below.
    QTest::newRow("one patch below") << "3.9.0" << 30901 << true;
    // The minimum itself is still supported; only smaller versions are below it.
    QTest::newRow("at the minimum") << "3.9.1" << 30901 << false;
    // Even build 99 does not lift 3.9.0 up to 3.9.1.
    QTest::newRow("build plays no part") << "3.9.0.99" << 30901 << true;
    QTest::newRow("above") << "6.2.0" << 60100 << false;
    QTest::newRow("forced 6.2.0") << "6.2.0.1" << 60300 << true;
    // Zero or a negative code means no minimum is set, so nothing is below it.
    QTest::newRow("no minimum") << "1.0.0" << 0 << false;
    QTest::newRow("negative minimum") << "1.0.0" << -5 << false;
    // Packed into one code, 3.100.0 would give 30000 + 10000 = 40000, equal to the minimum. By
    // parts, major 3 is less than 4, so it is below.
    QTest::newRow("middle part over 99 is not below 4.0.0") << "3.100.0" << 40000 << true;
}

void TestUpgradeVersion::belowTheMinimum()
{
    QFETCH(QString, own);
    QFETCH(int, minVersionCode);
    QFETCH(bool, below);
    const auto version = parseUpgradeVersion(own);
    QVERIFY(version);
    QCOMPARE(isBelowMinimumVersion(*version, minVersionCode), below);
}

void TestUpgradeVersion::unreadableVersionsHaveNone_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "beta";
    // An empty part makes the whole text unreadable; it is not taken as 0.
    QTest::newRow("empty part") << "6..0";
    QTest::newRow("trailing dot") << "6.2.";
    QTest::newRow("letters in a part") << "6.2a.0";
    // Four parts are the most a version may have, the build being the fourth.
    QTest::newRow("five parts") << "1.2.3.4.5";
    // A plain integer conversion would accept the sign, so the parser has to refuse it itself.
    QTest::newRow("sign") << "-6.2.0";
}

void TestUpgradeVersion::unreadableVersionsHaveNone()
{
    QFETCH(QString, text);
    QVERIFY(!parseUpgradeVersion(text));
}

void TestUpgradeVersion::ownVersionFallsBackToTheApplications()
{
    const auto fromFile = ownUpgradeVersion(QStringLiteral("6.1.0"), QStringLiteral("6.2.0.1"));
    QVERIFY(fromFile);
    // Minor 1 can only come from the first text; the fallback would give 2.
    QCOMPARE(fromFile->minor, 1);
    // An empty or unreadable own version would count 0 and force every offer.
    for (const QString &bad : {QString(), QStringLiteral("abc")}) {
        const auto fallback = ownUpgradeVersion(bad, QStringLiteral("6.2.0.1"));
        QVERIFY(fallback);
        QCOMPARE(fallback->minor, 2);
        // The fallback keeps its fourth part too.
        QCOMPARE(fallback->build, 1);
        // 60100 is 6.1.0, which 6.2.0 passes; a version counted as 0 would be below it.
        QVERIFY(!isBelowMinimumVersion(*fallback, 60100));
    }
    // With neither text readable there is no version at all, so callers must test the result
    // before using it.
    QVERIFY(!ownUpgradeVersion(QString(), QString()));
}

TAMARO_TEST_GUILESS_MAIN(TestUpgradeVersion)
#include "tst_upgradeversion.moc"
