// The upgrade marks on a recording host: the upgrade controller's reports turn the marks on and off.

#include <cachekeys.h>
#include <dialogcontext.h>
#include <ovcache.h>
#include <ovhomeupgrademarks.h>

#include <QtTest>

namespace {
// Keeps a log of the calls the upgrade marks make on their host, so the test can check how often
// and in what order they came, not just the last state. The host reports no running meeting
// throughout.
class RecordingMarksHost : public OvHomeUpgradeMarksHost
{
public:
    void setUpgradeMarks(bool on) override { marks << on; }
    void coverHome() override { ++covers; }
    bool isMeetingRunning() const override { return false; }

    QList<bool> marks;
    int covers = 0;
};
} // namespace

class TestOvHomeUpgradeMarks : public QObject
{
    Q_OBJECT
private slots:
    void marksFollowTheReports_data();
    void marksFollowTheReports();
};

void TestOvHomeUpgradeMarks::marksFollowTheReports_data()
{
    // A report is one word and one argument parted by a space. The test turns the entries into
    // controller calls in list order.
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QList<bool>>("marks");
    QTest::addColumn<bool>("needUpgrade");
    // An empty list means the host isn't called at all, not even with false.
    QTest::newRow("nothing new") << QStringList{"check 0"} << QList<bool>{} << false;
    QTest::newRow("offered") << QStringList{"check 1"} << QList<bool>{true} << true;
    QTest::newRow("offered, then withdrawn")
        << QStringList{"check 1", "load 0"} << QList<bool>{true, false} << false;
    // "load 1" confirms an offer already shown, so it must not add a second true.
    QTest::newRow("offered, closed") << QStringList{"check 1", "load 1"} << QList<bool>{true} << true;
    // 7.0 equals the edition the test stores as ignored, so the popup takes the offer back: true,
    // then false.
    QTest::newRow("the skipped edition")
        << QStringList{"check 1", "popup 7.0"} << QList<bool>{true, false} << false;
    // A popup for 7.1 sets needUpgrade() without touching the marks.
    QTest::newRow("another edition") << QStringList{"popup 7.1"} << QList<bool>{} << true;
    QTest::newRow("downloaded without tips")
        << QStringList{"check 1", "download 2"} << QList<bool>{true} << true;
}

void TestOvHomeUpgradeMarks::marksFollowTheReports()
{
    QFETCH(QStringList, reports);
    QFETCH(QList<bool>, marks);
    QFETCH(bool, needUpgrade);
    // The skipped edition is the signed-in user's choice.
    OvCache::instance()->setUser(600100);
    OvCache::instance()->set(QStringLiteral("7.0"), cacheKeyIgnoreThisEdition());
    RecordingMarksHost host;
    // The host is declared first so that it outlives the object holding its pointer.
    OvHomeUpgradeMarks upgrade(DialogContext::instance(), &host);
    for (const QString &report : reports) {
        const QStringList words = report.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("check"))
            upgrade.onUpgradeVersionCheckResult(words[1] == QLatin1String("1"));
        else if (words[0] == QLatin1String("load"))
            upgrade.onLoadUpgradeState(words[1] == QLatin1String("1"));
        else if (words[0] == QLatin1String("popup"))
            upgrade.onPopUpUpgradeDialog(true, words[1]);
        else if (words[0] == QLatin1String("download"))
            upgrade.onDownloadState(words[1].toInt());
    }
    QCOMPARE(host.marks, marks);
    QCOMPARE(upgrade.needUpgrade(), needUpgrade);
    // This edition's controller never forces an upgrade.
    QCOMPARE(host.covers, 0);
    OvCache::instance()->remove(cacheKeyIgnoreThisEdition());
}

TAMARO_TEST_MAIN(TestOvHomeUpgradeMarks)
#include "tst_ovhomeupgrademarks.moc"
