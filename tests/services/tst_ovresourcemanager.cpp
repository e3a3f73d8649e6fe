/*
 * Registers and unregisters resource bundles through the manager's static calls and checks that
 * their files appear and vanish under ":/" paths. Registrations hold for the whole process, so a
 * slot that registers a bundle also takes it away, and the next one starts without it. A log sink
 * collects lines in a global list that is emptied before each test function, which lets the tests
 * check for silence as well as for a message.
 */
#include "logging.h"
#include "ovresourcemanager.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The build lays the bundles out around this test: OvMeetingkit, OvPlayer and OvVirtualBackground in the
// "bin" folder beside it, OvFECC beside it only.

namespace {

// Global because the sink is a plain function with no object to write to.
QStringList g_logLines;

void collectLogLine(const QByteArray &line)
{
    g_logLines.append(QString::fromUtf8(line));
}

} // namespace

class TestOvResourceManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void bundleMakesItsFilesReachable_data();
    void bundleMakesItsFilesReachable();
    void secondRegistrationIsRefused();
    void meetingKitBundleCarriesItsVersion();
    void missingBundleIsTriedOnceAndLogged();
    void emptyNameIsRefused();
    void unregisteringAnUnknownNameIsRefused();
    void unregisteredBundleCanBeRegisteredAgain();
};

void TestOvResourceManager::initTestCase()
{
    // Points Qt's standard paths at test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    setLogSink(&collectLogLine);
}

void TestOvResourceManager::init()
{
    // Runs before each data row too, so one row's log lines cannot fail the next.
    g_logLines.clear();
}

void TestOvResourceManager::bundleMakesItsFilesReachable_data()
{
    QTest::addColumn<QString>("bundle");
    QTest::addColumn<QString>("file");

    QTest::newRow("meeting kit, bin folder") << "OvMeetingkit.rcc"
                                             << ":/raw/meetingkit.version";
    QTest::newRow("player, bin folder") << "OvPlayer.rcc"
                                        << ":/icons/play_normal.png";
    QTest::newRow("virtual backgrounds, bin folder") << "OvVirtualBackground.rcc"
                                                     << ":/raw/vbs.json";
    // The bin folder has no such bundle, so this row passes only if the search goes on to the
    // executable's own folder.
    QTest::newRow("camera control, beside the executable only") << "OvFECC.rcc"
                                                                << ":/qss/OvFECCDialog.qss";
}

void TestOvResourceManager::bundleMakesItsFilesReachable()
{
    QFETCH(QString, bundle);
    QFETCH(QString, file);

    // Absent beforehand, so its later presence is due to this bundle.
    QVERIFY(!QFile::exists(file));
    QVERIFY(OvResourceManager::registerResource(bundle));
    QVERIFY(QFile::exists(file));
    QVERIFY(OvResourceManager::unregisterResource(bundle));
    QVERIFY(!QFile::exists(file));
    // A bundle found in the second place searched must not log the miss in the first.
    QVERIFY(g_logLines.isEmpty());
}

void TestOvResourceManager::secondRegistrationIsRefused()
{
    QVERIFY(OvResourceManager::registerResource(QStringLiteral("OvPlayer.rcc")));
    QVERIFY(!OvResourceManager::registerResource(QStringLiteral("OvPlayer.rcc")));
    // One registration was made, so one unregistration takes the files away.
    QVERIFY(OvResourceManager::unregisterResource(QStringLiteral("OvPlayer.rcc")));
    QVERIFY(!QFile::exists(QStringLiteral(":/icons/play_normal.png")));
}

void TestOvResourceManager::meetingKitBundleCarriesItsVersion()
{
    QVERIFY(OvResourceManager::registerResource(QStringLiteral("OvMeetingkit.rcc")));
    {
        // Released before unregistering: a file in use keeps its bundle's registration referenced.
        QFile version(QStringLiteral(":/raw/meetingkit.version"));
        QVERIFY(version.open(QIODevice::ReadOnly));
        // Text that is not valid JSON gives an empty object, so the check below fails for it as
        // well.
        const QJsonObject object = QJsonDocument::fromJson(version.readAll()).object();
        QVERIFY(!object.value(QLatin1String("meetingkit version")).toString().isEmpty());
    }
    QVERIFY(OvResourceManager::unregisterResource(QStringLiteral("OvMeetingkit.rcc")));
}

void TestOvResourceManager::missingBundleIsTriedOnceAndLogged()
{
    QVERIFY(!OvResourceManager::registerResource(QStringLiteral("OvMissing.rcc")));
    QCOMPARE(g_logLines.size(), 1);
    QVERIFY2(g_logLines.first().contains(QLatin1String("OvMissing.rcc")), qPrintable(g_logLines.first()));
    // The failure is remembered: the second try is refused without another log line. No other slot
    // may use this name earlier, or the first count would be 0.
    QVERIFY(!OvResourceManager::registerResource(QStringLiteral("OvMissing.rcc")));
    QCOMPARE(g_logLines.size(), 1);
}

void TestOvResourceManager::emptyNameIsRefused()
{
    QVERIFY(!OvResourceManager::registerResource(QString()));
    QVERIFY(!OvResourceManager::unregisterResource(QString()));
}

void TestOvResourceManager::unregisteringAnUnknownNameIsRefused()
{
    // Relies on the earlier slots having taken this bundle away again.
    QVERIFY(!OvResourceManager::unregisterResource(QStringLiteral("OvPlayer.rcc")));
}

void TestOvResourceManager::unregisteredBundleCanBeRegisteredAgain()
{
    QVERIFY(OvResourceManager::registerResource(QStringLiteral("OvPlayer.rcc")));
    QVERIFY(OvResourceManager::unregisterResource(QStringLiteral("OvPlayer.rcc")));
    // Already gone, so this is refused like a name that was never registered.
    QVERIFY(!OvResourceManager::unregisterResource(QStringLiteral("OvPlayer.rcc")));
    // Unlike a missing bundle, one that was unregistered may be tried again.
    QVERIFY(OvResourceManager::registerResource(QStringLiteral("OvPlayer.rcc")));
    QVERIFY(QFile::exists(QStringLiteral(":/icons/play_normal.png")));
    QVERIFY(OvResourceManager::unregisterResource(QStringLiteral("OvPlayer.rcc")));
}

TAMARO_TEST_GUILESS_MAIN(TestOvResourceManager)
#include "tst_ovresourcemanager.moc"
