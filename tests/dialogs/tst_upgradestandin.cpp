// The upgrade controller on the stand-in engine library: its offers, and a forced offer's package that is
// downloaded, checked and handed to the opener.

#include "standinadaptor.h"
#include "testenvironment.h"
#include "upgradefixture.h"

#include <dialogcontext.h>
#include <edition.h>
#include <login_upgrade_manager.h>
#include <packageopener.h>
#include <rooksdkqtrecords.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// Runs the real upgrade controller against an engine whose offer is set through environment
// variables. Each test sets them before it asks for a check, then plays the user, because the
// recording runner notes a modal run and returns at once. Engine answers arrive through the event
// loop, so the tests poll for the outcome. init() and cleanup() give each test a new context, an
// empty download directory and no leftover offer.
class TestUpgradeStandIn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutAnOfferTheClientIsUpToDate();
    void forcedOfferIsDownloadedCheckedAndHandedOver();
    void stoppedDownloadLeavesNoFile();

private:
    StandInAdaptor m_adaptor;
    std::unique_ptr<DialogContext> m_context;
    // Reset by assignment in init(), never replaced, since the context is given its address.
    FakePackageOpener m_opener;
    int m_quits = 0;
};

void TestUpgradeStandIn::initTestCase()
{
    useTemporaryHome();
    QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                        QStringLiteral("/OvMeetingkit.rcc")));
}

void TestUpgradeStandIn::init()
{
    // The manager is process-wide, so a forced offer in one test could otherwise carry over to the
    // next.
    login_upgrade_manager::instance()->setForcePending(false);
    // A package left by an earlier test or run could otherwise pass for a new download.
    QDir(appFilesDir()).removeRecursively();
    QVERIFY(m_adaptor.start());
    m_opener = FakePackageOpener();
    m_quits = 0;
    m_context = std::make_unique<DialogContext>(m_adaptor.get(), nullptr, &m_opener);
    m_context->init();
    // Counts the request instead of ending the test process.
    m_context->setQuitAction([this] { ++m_quits; });
}

void TestUpgradeStandIn::cleanup()
{
    // The context was built on the adaptor's pointer, so it goes before the adaptor stops.
    m_context.reset();
    m_adaptor.stop();
    qunsetenv("ROOKSDK_STANDIN_UPGRADE");
    qunsetenv("ROOKSDK_STANDIN_UPGRADE_MIN");
}

void TestUpgradeStandIn::withoutAnOfferTheClientIsUpToDate()
{
    RecordingModalRunner runner;
    m_context->onUpgradeCheckClicked(UpgradeCheckFromManual);
    QTRY_COMPARE(m_context->upgradeState(), int(UpgradeStateIdle));
    QTRY_VERIFY(m_context->upgradeDialog()->isVisible());
    QCOMPARE(m_context->upgradeDialog()->upgradeType(), UpgradeDialogTypeLatest);
    // The dialog is visible yet no run was recorded, so it was shown without a modal run.
    QVERIFY(runner.runs.isEmpty());
    QVERIFY(!m_context->needUpgrade());
}

void TestUpgradeStandIn::forcedOfferIsDownloadedCheckedAndHandedOver()
{
    qputenv("ROOKSDK_STANDIN_UPGRADE", "6.3.0");
    // Read by parts, 60300 is 6.3.0, the offered version itself, so an older client falls below
    // the minimum and the offer is forced.
    qputenv("ROOKSDK_STANDIN_UPGRADE_MIN", "60300");
    RecordingModalRunner runner;
    m_context->requestUpgradeCheck(UpgradeCheckFromStartup);
    QTRY_COMPARE(runner.runs, QStringList{"detail:8"});
    upgrade_detail_dialog *prompt = m_context->detailDialog();
    QCOMPARE(prompt->versionText(), QStringLiteral("6.3.0"));
    QCOMPARE(prompt->notes()->toPlainText(),
             QStringLiteral("Meetings start faster.\nThe co-host notice can be dragged.\n"));
    prompt->okButton()->click();
    QTRY_COMPARE(prompt->upgradeType(), UpgradeDialogTypeDownLoading);
    // Copying the package may outlast the default five seconds of the polling macros.
    QTRY_COMPARE_WITH_TIMEOUT(prompt->upgradeType(), UpgradeDialogTypeDownLoaded, 10000);
    QCOMPARE(prompt->progressBar()->value(), 100);

    const QString path = appFilesDir() + QStringLiteral("/velmora_6.3.0_amd64.deb");
    QFile package(path);
    QVERIFY(package.open(QIODevice::ReadOnly));
    QFile shipped(qEnvironmentVariable("TAMARO_BIN_DIR") + QStringLiteral("/rooksdk-upgrade.deb"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray bytes = package.readAll();
    QCOMPARE(bytes, shipped.readAll());
    // toHex() gives lower-case digits, so the offer's checksum must be lower case as well.
    QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex(),
             m_context->upgradeInfo().md5.toLatin1());
    // A Debian package is an ar archive whose first member is debian-binary. This rules out two
    // equal files that are both empty or something else.
    QVERIFY(bytes.startsWith("!<arch>\ndebian-binary"));

    // The hand-over follows the download without a second press.
    QTRY_COMPARE(m_opener.opened, QStringList{path});
    // Compared without waiting: the quit must have been asked for by the time the opened path is
    // seen, and only once.
    QCOMPARE(m_quits, 1);
}

void TestUpgradeStandIn::stoppedDownloadLeavesNoFile()
{
    qputenv("ROOKSDK_STANDIN_UPGRADE", "6.3.0");
    RecordingModalRunner runner;
    m_context->requestUpgradeCheck(UpgradeCheckFromManual);
    // The same version without a minimum gives type 7, the offer that is not forced, instead of 8.
    QTRY_COMPARE(runner.runs, QStringList{"detail:7"});
    m_context->onUpgradeDownloadAction();
    const QString path = appFilesDir() + QStringLiteral("/velmora_6.3.0_amd64.deb");
    // The first progress report comes once the engine has begun the file.
    QSignalSpy progress(m_context.get(), &DialogContext::sigDownloadPercent);
    QTRY_VERIFY(!progress.isEmpty());
    QVERIFY(QFile::exists(path));
    // Confirming while the type is still downloading stops the download.
    m_context->onDetailUpgradeOKClicked(UpgradeDialogTypeDownLoading);
    // The stop takes effect later, so the file may be looked for only after this wait.
    QTRY_VERIFY(!m_context->isDownloading());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(m_context->upgradeState(), int(UpgradeStateIdle));
}

TAMARO_TEST_MAIN(TestUpgradeStandIn)
#include "tst_upgradestandin.moc"
