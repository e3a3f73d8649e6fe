// The upgrade controller on the fake engine through a real adaptor, with a recording package opener and the
// data root in a temporary home: what it decides, shows, downloads, removes and hands over.

#include "adaptorfixture.h"
#include "testenvironment.h"
#include "upgradefixture.h"

#include <cachekeys.h>
#include <dialogcontext.h>
#include <edition.h>
#include <imagebutton.h>
#include <login_upgrade_manager.h>
#include <ovcache.h>
#include <packageopener.h>
#include <upgradepackage.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace {
// The digest comes back as lower-case hex, since toHex() writes a to f in lower case. The "upper
// case" row of the tip test relies on this to build a digest that differs in nothing but letter
// case.
QByteArray md5Of(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// Both the file content that writePackage() uses by default and the input of the digests that the
// offers carry. Because those digests are computed from it with md5Of(), the bytes can change
// without touching an expected value.
const QByteArray packageBytes = "!<arch>\nstand-in package bytes\n";
} // namespace

// QObject has to stay the first base, as moc requires it. Qt Test calls init() and cleanup()
// around each test function, and again for each row of a data-driven one, so a row starts with a
// new context and an empty downloads folder. A slot ending in _data supplies the rows for the slot
// of the same name.
class TestDialogContext : public QObject, public AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void checkSendsTheThreeTexts();
    void decision_data();
    void decision();
    void failedCheckSaysSo_data();
    void failedCheckSaysSo();
    void heldPromptWaitsForTheMeetingsEnd();
    void heldPromptHoldsAgainForANewMeeting();
    void progressIsForwardedClampedAndThinned();
    void downloadEnd_data();
    void downloadEnd();
    void stopLeavesTheFileToTheEnd();
    void tipNeedsAMatchingDigest_data();
    void tipNeedsAMatchingDigest();
    void twoQuickTipRunsAnswerOnce();
    void launchIsRefused_data();
    void launchIsRefused();
    void launchChecksTheDigestAgain();
    void forcedPromptDownloadsInstallsAndQuits();
    void forcedPromptWithoutPackageQuitsWithoutDownloading();
    void replayWhileDownloadingAsksNothing();
    void signOutStopsAndResets();
    void networkLossStopsARequestedDownload();
    void backgroundDownload_data();
    void backgroundDownload();
    void aboutDialogEndsWhenTheResultArrives();
    void promptSecondaryButton_data();
    void promptSecondaryButton();
    void upgradeDialogButtons();

private:
    void offer(const OfferedUpdate &update);
    void setOwnVersion(const QString &version);
    QString writePackage(const QByteArray &bytes = packageBytes);
    // Counts the recorded engine calls of that name since the engine was started or clearCalls()
    // was last used. Calls made from asynchronous work may not be there yet, which is why many
    // callers wrap this in QTRY_COMPARE.
    int calls(const char *name) const { return m_engine->callsNamed(QString::fromLatin1(name)).size(); }

    std::unique_ptr<DialogContext> m_context;
    // The context keeps a pointer to this member, so it must outlive m_context. cleanup() ensures
    // that by resetting the context first, although this member is declared after it and would be
    // destroyed before it.
    FakePackageOpener m_opener;
    // How often the context asked to quit. The counter stands in for the real quit, so a test can
    // go on after the client would have ended and check for further quits.
    int m_quits = 0;
};

void TestDialogContext::initTestCase()
{
    // The temporary home comes first, so that the paths worked out later for the downloads folder
    // lie in it and not in the user's real home. init() deletes that folder recursively.
    useTemporaryHome();
    // The resource file is found through the TAMARO_BIN_DIR environment variable. A failure here
    // ends the whole run, because Qt Test runs no test function after a failed initTestCase().
    QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                        QStringLiteral("/OvMeetingkit.rcc")));
}

void TestDialogContext::init()
{
    startAdaptor();
    // Assigning a new value clears the recorded openings and restores the default result, while
    // the object keeps its address. The context built below is given that address.
    m_opener = FakePackageOpener();
    m_quits = 0;
    // The manager is a process-wide singleton, so a forced update left pending by one test would
    // still be set in the next and change what closing a dialog does.
    login_upgrade_manager::instance()->setForcePending(false);
    QCoreApplication::setApplicationVersion(QStringLiteral("6.2.0.1"));
    // Some decision rows write this file, and its content takes precedence over the application
    // version. If it were left behind, later tests would compare against the wrong own version.
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/userDefineVersion.txt"));
    QDir(appFilesDir()).removeRecursively();
    m_context = std::make_unique<DialogContext>(m_adaptor.get(), nullptr, &m_opener);
    m_context->init();
    // Without a delay a held prompt appears as soon as the event loop runs after the meeting. The
    // one test that needs a time window sets its own value.
    m_context->setHoldDelay(0);
    // Replaces the action that ends the client by a count. A real quit would end the test process
    // or its event loop.
    m_context->setQuitAction([this] { ++m_quits; });
}

void TestDialogContext::cleanup()
{
    // The context was built on the adaptor's raw pointer, so it has to go before stopAdaptor()
    // takes the adaptor down.
    m_context.reset();
    stopAdaptor();
}

void TestDialogContext::offer(const OfferedUpdate &update)
{
    // The record is built here and captured by value, so the callback does not depend on the
    // caller's update. requestUpgradeCheck() or onUpgradeCheckClicked() must come first, as the
    // source they set decides whether the answer leads to a signal, a prompt or a message.
    const RookSDK::OvUpgradeCheckResult record = update.record();
    m_engine->play({[record](RookSDK::IRookSDKCallbacks &client) { client.onUpgradeCheckResult(record); }});
    deliver();
}

void TestDialogContext::setOwnVersion(const QString &version)
{
    QCoreApplication::setApplicationVersion(version);
}

QString TestDialogContext::writePackage(const QByteArray &bytes)
{
    // This is the name the default offer carries, so a package written here counts as the download
    // of that offer. An offer with another file name does not match it.
    const QString path = appFilesDir() + QStringLiteral("/velmora_6.3.0_amd64.deb");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The file object closes when the function returns, which flushes the bytes to disk before a
    // caller lets the context read or hash them. An existing package is truncated, so a second
    // call replaces the content. If the file can't be opened, the result is an empty path.
    file.write(bytes);
    return path;
}

void TestDialogContext::checkSendsTheThreeTexts()
{
    m_context->requestUpgradeCheck(UpgradeCheckFromStartup);
    const QVector<FakeCall> checks = m_engine->callsNamed(QStringLiteral("upgradeCheck"));
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks[0].args,
             (QVariantList{QByteArray("desktop_pc"), QByteArray("adhoc"), QByteArray("win_qt")}));
    QCOMPARE(m_context->checkType(), UpgradeCheckFromStartup);
    // The automatic check leaves the state alone; the asked ones report "checking".
    QCOMPARE(m_context->upgradeState(), int(UpgradeStateIdle));
    // The spy is created after the start-up check, so the single signal expected below belongs to
    // the manual check alone.
    QSignalSpy states(m_context.get(), &DialogContext::sigUpgradeState);
    m_context->onUpgradeCheckClicked(UpgradeCheckFromManual);
    QCOMPARE(states.size(), 1);
    QCOMPARE(m_context->upgradeState(), int(UpgradeStateChecking));
}

void TestDialogContext::decision_data()
{
    QTest::addColumn<QString>("userDefined"); // the file beside the executable; "-" for none
    QTest::addColumn<QString>("own");
    QTest::addColumn<QByteArray>("offered");
    QTest::addColumn<int>("minVersionCode");
    QTest::addColumn<UpgradeCheckFromType>("source");
    QTest::addColumn<bool>("inMeeting");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<int>("checkSignals");
    QTest::addColumn<int>("popUps");
    QTest::addColumn<bool>("needUpgrade");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("latestShown");

    const QStringList none;
    // The runner notes each modal run as the dialog's name and its type number. Here that is the
    // detail dialog as type 7, the ordinary offer; type 8 below is the forced form, which has no
    // later button.
    const QStringList prompt{"detail:7"};
    const QStringList forcedPrompt{"detail:8"};
    // A start-up check that finds an ordinary update opens nothing itself. It emits the check
    // result and the pop-up signal once each and leaves showing the prompt to the receiver,
    // whereas an asked check runs the prompt directly and emits neither.
    QTest::newRow("newer at start-up") << "-"
                                       << "6.2.0.1" << QByteArray("6.3.0") << 0 << UpgradeCheckFromStartup
                                       << false << none << 1 << 1 << true << false << false;
    QTest::newRow("newer, asked") << "-"
                                  << "6.2.0.1" << QByteArray("6.3.0") << 0 << UpgradeCheckFromManual << false
                                  << prompt << 0 << 0 << true << false << false;
    QTest::newRow("newer, from About") << "-"
                                       << "6.2.0.1" << QByteArray("6.3.0") << 0 << UpgradeCheckFromAboutDialog
                                       << false << prompt << 0 << 0 << true << false << false;
    QTest::newRow("same, asked") << "-"
                                 << "6.2.0.1" << QByteArray("6.2.0.1") << 0 << UpgradeCheckFromManual << false
                                 << none << 0 << 0 << false << false << true;
    QTest::newRow("same at start-up") << "-"
                                      << "6.2.0.1" << QByteArray("6.2.0.1") << 0 << UpgradeCheckFromStartup
                                      << false << none << 0 << 0 << false << false << false;
    QTest::newRow("greater build") << "-"
                                   << "3.9.1" << QByteArray("3.9.1.5") << 0 << UpgradeCheckFromManual << false
                                   << prompt << 0 << 0 << true << false << false;
    QTest::newRow("smaller build") << "-"
                                   << "3.9.1.5" << QByteArray("3.9.1") << 0 << UpgradeCheckFromManual << false
                                   << none << 0 << 0 << false << false << true;
    // Versions must be compared part by part. Packed as the minimum codes are, with two digits for
    // each later part, 3.100.0 would give 3 * 10000 + 100 * 100 = 40000, the same as 4.0.0, and
    // the update would be missed.
    QTest::newRow("middle part over 99") << "-"
                                         << "3.100.0" << QByteArray("4.0.0") << 0 << UpgradeCheckFromManual
                                         << false << prompt << 0 << 0 << true << false << false;
    QTest::newRow("forced") << "-"
                            << "6.2.0.1" << QByteArray("6.3.0") << 60300 << UpgradeCheckFromStartup << false
                            << forcedPrompt << 1 << 0 << true << true << false;
    // 3.9.1 gives 3 * 10000 + 9 * 100 + 1 = 30901, exactly the minimum. Being equal to the minimum
    // is enough, so nothing is forced.
    QTest::newRow("at the minimum") << "-"
                                    << "3.9.1" << QByteArray("3.9.1") << 30901 << UpgradeCheckFromManual
                                    << false << none << 0 << 0 << false << false << true;
    // A meeting holds the whole decision and not just the window: no signal, no prompt, and both
    // the need and the force flag stay false until it ends.
    QTest::newRow("forced during a meeting")
        << "-"
        << "6.2.0.1" << QByteArray("6.3.0") << 60300 << UpgradeCheckFromStartup << true << none << 0 << 0
        << false << false << false;
    // An empty or unreadable own version reads as the application's, not as 0 that every minimum forces.
    QTest::newRow("empty own version")
        << ""
        << "6.2.0.1" << QByteArray("6.2.0.1") << 60100 << UpgradeCheckFromManual << false << none << 0 << 0
        << false << false << true;
    QTest::newRow("unreadable own version")
        << "beta"
        << "6.2.0.1" << QByteArray("6.2.0.1") << 60100 << UpgradeCheckFromManual << false << none << 0 << 0
        << false << false << true;
    QTest::newRow("own version from the file")
        << "6.0.0"
        << "6.2.0.1" << QByteArray("6.2.0.1") << 60100 << UpgradeCheckFromStartup << false << forcedPrompt
        << 1 << 0 << true << true << false;
}

void TestDialogContext::decision()
{
    QFETCH(QString, userDefined);
    QFETCH(QString, own);
    QFETCH(QByteArray, offered);
    QFETCH(int, minVersionCode);
    QFETCH(UpgradeCheckFromType, source);
    QFETCH(bool, inMeeting);
    QFETCH(QStringList, runs);
    QFETCH(int, checkSignals);
    QFETCH(int, popUps);
    QFETCH(bool, needUpgrade);
    QFETCH(bool, forced);
    QFETCH(bool, latestShown);

    // A row with "-" leaves the file absent, while an empty string creates an empty file. The two
    // cases are different inputs for the version lookup. The file closes at the end of this block,
    // so its text is on disk before the offer arrives.
    if (userDefined != QLatin1String("-")) {
        QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/userDefineVersion.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(userDefined.toUtf8());
    }
    setOwnVersion(own);
    // Written before the answer arrives, so that the decision finds a package from an earlier
    // download and either keeps it or clears it away.
    const QString stale = writePackage("old package");
    RecordingModalRunner runner;
    QSignalSpy checks(m_context.get(), &DialogContext::sigUpgradeVersionCheckResult);
    QSignalSpy popUps_(m_context.get(), &DialogContext::sigPopUpUpgradeDialog);
    // The meeting state has to be set before the offer is delivered, because it is looked at when
    // the answer comes in.
    m_context->setMeetingWindowShowState(inMeeting);
    m_context->requestUpgradeCheck(source);
    OfferedUpdate update;
    update.version = offered;
    update.minVersionCode = minVersionCode;
    offer(update);

    QCOMPARE(runner.runs, runs);
    QCOMPARE(checks.size(), checkSignals);
    QCOMPARE(popUps_.size(), popUps);
    // The second argument of the pop-up signal carries the offered version. Rows without a pop-up
    // skip this, as the spy would have no entry to index.
    if (popUps)
        QCOMPARE(popUps_[0].value(1).toString(), QString::fromLatin1(offered));
    QCOMPARE(m_context->needUpgrade(), needUpgrade);
    QCOMPARE(m_context->isForceUpgrade(), forced);
    // The force flag is kept in two places, the context and the shared manager, and they must
    // agree. The manager's copy is what the upgrade dialog's close button goes by.
    QCOMPARE(login_upgrade_manager::instance()->isForcePending(), forced);
    QCOMPARE(m_context->upgradeDialog()->isVisible(), latestShown);
    if (latestShown) {
        QCOMPARE(m_context->upgradeDialog()->upgradeType(), UpgradeDialogTypeLatest);
        QCOMPARE(m_context->upgradeDialog()->titleLabel()->text(), QStringLiteral("已经是最新版本"));
    }
    // Nothing newer: the folder's old packages go; a held offer decides nothing yet.
    QCOMPARE(QFile::exists(stale), needUpgrade || inMeeting);
    if (!runs.isEmpty())
        QCOMPARE(m_context->detailDialog()->notes()->toPlainText(),
                 QStringLiteral("First line\nSecond line\n"));
}

void TestDialogContext::failedCheckSaysSo_data()
{
    QTest::addColumn<UpgradeCheckFromType>("source");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("shown");
    // A non-zero code is a failed check. The rows with code 0 are answered checks whose version
    // can't be read as up to four numeric parts, and they must end the same way. A start-up check
    // fails silently, as the user did not ask for it.
    QTest::newRow("asked") << UpgradeCheckFromManual << 7 << QByteArray() << true;
    QTest::newRow("from About") << UpgradeCheckFromAboutDialog << 7 << QByteArray() << true;
    QTest::newRow("at start-up") << UpgradeCheckFromStartup << 7 << QByteArray() << false;
    QTest::newRow("unreadable offer, asked")
        << UpgradeCheckFromManual << 0 << QByteArray("6.3.0-beta") << true;
    QTest::newRow("five parts, at start-up")
        << UpgradeCheckFromStartup << 0 << QByteArray("6.3.0.1.2") << false;
}

void TestDialogContext::failedCheckSaysSo()
{
    QFETCH(UpgradeCheckFromType, source);
    QFETCH(int, code);
    QFETCH(QByteArray, version);
    QFETCH(bool, shown);
    const QString kept = writePackage("old package");
    RecordingModalRunner runner;
    m_context->onUpgradeCheckClicked(source);
    OfferedUpdate failed;
    failed.code = code;
    failed.version = version;
    offer(failed);
    // An asked check shows the upgrade dialog as type 0, with the failure title. The state must
    // return to idle in both cases, or the client would go on reporting "checking".
    QCOMPARE(runner.runs, shown ? QStringList{"upgrade:0"} : QStringList());
    if (shown)
        QCOMPARE(m_context->upgradeDialog()->titleLabel()->text(), QStringLiteral("检查更新失败"));
    QCOMPARE(m_context->upgradeState(), int(UpgradeStateIdle));
    QVERIFY(!m_context->needUpgrade());
    // The folder of downloads stays as it was.
    QVERIFY(QFile::exists(kept));
}

void TestDialogContext::heldPromptWaitsForTheMeetingsEnd()
{
    RecordingModalRunner runner;
    m_context->setMeetingWindowShowState(true);
    OfferedUpdate update;
    update.minVersionCode = 60300;
    m_context->requestUpgradeCheck(UpgradeCheckFromStartup);
    offer(update);
    QVERIFY(runner.runs.isEmpty());
    // The end of the meeting releases the held offer through a timer, so the prompt does not
    // appear inside this call and the test has to wait for it.
    m_context->setMeetingWindowShowState(false);
    // A second end schedules nothing more.
    m_context->setMeetingWindowShowState(false);
    QTRY_COMPARE(runner.runs, QStringList{"detail:8"});
    // Gives a wrongly scheduled second timer time to fire, so that a duplicate prompt would show
    // up in the next comparison.
    QTest::qWait(50);
    QCOMPARE(runner.runs, QStringList{"detail:8"});
    QVERIFY(m_context->isForceUpgrade());
}

void TestDialogContext::heldPromptHoldsAgainForANewMeeting()
{
    RecordingModalRunner runner;
    // A delay above zero leaves a gap between the end of the first meeting and the prompt, in
    // which the next meeting can start.
    m_context->setHoldDelay(30);
    m_context->setMeetingWindowShowState(true);
    OfferedUpdate update;
    update.minVersionCode = 60300;
    m_context->requestUpgradeCheck(UpgradeCheckFromStartup);
    offer(update);
    m_context->setMeetingWindowShowState(false);
    m_context->setMeetingWindowShowState(true);
    // The wait is well beyond the 30 ms delay, so the timer has had its chance to fire during the
    // new meeting. The offer must survive this and appear once that meeting ends.
    QTest::qWait(100);
    QVERIFY(runner.runs.isEmpty());
    m_context->setMeetingWindowShowState(false);
    QTRY_COMPARE(runner.runs, QStringList{"detail:8"});
}

void TestDialogContext::progressIsForwardedClampedAndThinned()
{
    QSignalSpy percents(m_context.get(), &DialogContext::sigDownloadPercent);
    // The values are cut to whole numbers, so 4.9 becomes 4, and limited to 0 to 100, so 150
    // becomes 100 and -3 becomes 0. All seven reach the signal.
    for (double p : {1.0, 4.9, 6.0, 10.9, 11.1, 150.0, -3.0})
        m_engine->play(
            {[p](RookSDK::IRookSDKCallbacks &client) { client.onUpgradeDownloadProgressChanged(p); }});
    deliver();
    QList<int> forwarded;
    for (const QList<QVariant> &report : percents)
        forwarded << report.value(0).toInt();
    QCOMPARE(forwarded, (QList<int>{1, 4, 6, 10, 11, 100, 0}));
    QVERIFY(m_context->isDownloading());
    const QStringList logged =
        m_engine->logLines().filter(QStringLiteral("DialogContext::onDownloadPercent"));
    // The log is thinned while the signal is not. A value is logged once it lies about five from
    // the last logged one: 1 and 4.9 are too near the start, 6.0 is logged, 10.9 is 4.9 further
    // and skipped, 11.1 is 5.1 further and logged. The distance counts in both directions, hence
    // the 0 after 100.
    QCOMPARE(logged.size(), 4); // 6.0, 11.1, 100 and 0
}

void TestDialogContext::downloadEnd_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("inMeeting");
    QTest::addColumn<bool>("failureShown");
    QTest::addColumn<bool>("fileKept");
    QTest::addColumn<int>("downloadedReports");
    // Success keeps the file and reports the download once. A failure removes the file and shows
    // the failure dialog, but not during a meeting. A stop, code 42, removes the file as well and
    // shows nothing, since it was wanted.
    QTest::newRow("success") << 0 << false << false << true << 1;
    QTest::newRow("failure") << 7 << false << true << false << 0;
    QTest::newRow("failure in a meeting") << 7 << true << false << false << 0;
    QTest::newRow("stopped") << 42 << false << false << false << 0;
}

void TestDialogContext::downloadEnd()
{
    QFETCH(int, code);
    QFETCH(bool, inMeeting);
    QFETCH(bool, failureShown);
    QFETCH(bool, fileKept);
    QFETCH(int, downloadedReports);
    RecordingModalRunner runner;
    OfferedUpdate update;
    update.md5 = md5Of(packageBytes);
    m_context->requestUpgradeCheck(UpgradeCheckFromManual);
    offer(update);
    // The manual check brought up the prompt. It is hidden so that the failure has to show in the
    // separate upgrade dialog, which is the one examined below.
    m_context->detailDialog()->hide();
    m_context->setMeetingWindowShowState(inMeeting);
    const QString path = writePackage();
    QSignalSpy downloaded(m_context.get(), &DialogContext::sigDownloadState);
    m_engine->play({[code](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvBaseResult result;
        result.code = code;
        client.onUpgradeDownloadResult(result);
    }});
    deliver();
    QCOMPARE(m_context->upgradeDialog()->isVisible(), failureShown);
    if (failureShown)
        QCOMPARE(m_context->upgradeDialog()->upgradeType(), UpgradeDialogTypeDownLoadFailed);
    QCOMPARE(QFile::exists(path), fileKept);
    QCOMPARE(downloaded.size(), downloadedReports);
    QCOMPARE(m_context->upgradeState(), int(code == 0 ? UpgradeStateDownloaded : UpgradeStateIdle));
    QVERIFY(!m_context->isDownloading());
    // The path is taken from the folder and the offer's file name, not from the engine's report,
    // which carries just a code here.
    if (code == 0)
        QCOMPARE(m_context->upgradeInfo().downloadedPath, path);
}

void TestDialogContext::stopLeavesTheFileToTheEnd()
{
    RecordingModalRunner runner;
    OfferedUpdate update;
    m_context->requestUpgradeCheck(UpgradeCheckFromManual);
    offer(update);
    const QString path = writePackage("partial");
    // The progress report is what makes the context count as downloading, although this test never
    // asked for a download.
    m_engine->play({[](RookSDK::IRookSDKCallbacks &client) { client.onUpgradeDownloadProgressChanged(30); }});
    deliver();
    m_context->detailDialog()->setUpgradeType(UpgradeDialogTypeDownLoading, QStringLiteral("6.3.0"),
                                              QString());
    // In the downloading state the prompt's main button means stop, so this click reaches the
    // engine as a stop request.
    m_context->onDetailUpgradeOKClicked(UpgradeDialogTypeDownLoading);
    QCOMPARE(calls("upgradeStopDownload"), 1);
    // The engine may still be writing: the file goes with its end report.
    QVERIFY(QFile::exists(path));
    m_engine->play({[](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvBaseResult result;
        result.code = 42;
        client.onUpgradeDownloadResult(result);
    }});
    deliver();
    QVERIFY(!QFile::exists(path));
}

void TestDialogContext::tipNeedsAMatchingDigest_data()
{
    QTest::addColumn<QByteArray>("md5");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("visible");
    QTest::newRow("lower case") << md5Of(packageBytes) << true << true;
    // The comparison is exact, so the right digest in upper case is no match. An empty digest does
    // not match either and does not mean that the check is left out.
    QTest::newRow("upper case") << md5Of(packageBytes).toUpper() << true << false;
    QTest::newRow("empty") << QByteArray() << true << false;
    QTest::newRow("unreadable") << md5Of(packageBytes) << false << false;
    // An unreadable file is not the empty file that this digest describes.
    QTest::newRow("unreadable, empty input's digest") << md5Of(QByteArray()) << false << false;
}

void TestDialogContext::tipNeedsAMatchingDigest()
{
    QFETCH(QByteArray, md5);
    QFETCH(bool, readable);
    QFETCH(bool, visible);
    OfferedUpdate update;
    update.md5 = md5;
    m_context->requestUpgradeCheck(UpgradeCheckFromStartup);
    offer(update);
    const QString path = writePackage();
    // A folder in the package's place: it exists, but reads as no file (whoever runs the test).
    if (!readable)
        QVERIFY(QFile::remove(path) && QDir().mkpath(path));
    // The direct question and the asynchronous one must give the same answer, so both are checked
    // against the same row. The second hashes in the background and answers by signal, which is
    // why it is waited for.
    QCOMPARE(m_context->needUpdateAppTipsVisible(), visible);
    QSignalSpy tips(m_context.get(), &DialogContext::sigNeedTipsVisible);
    m_context->checkNeedTipsVisibleAsync();
    QTRY_COMPARE(tips.size(), 1);
    QCOMPARE(tips[0].value(0).toBool(), visible);
}

void TestDialogContext::twoQuickTipRunsAnswerOnce()
{
    OfferedUpdate update;
    update.md5 = md5Of(packageBytes);
    m_context->requestUpgradeCheck(UpgradeCheckFromStartup);
    offer(update);
    writePackage();
    QSignalSpy tips(m_context.get(), &DialogContext::sigNeedTipsVisible);
    m_context->checkNeedTipsVisibleAsync();
    m_context->checkNeedTipsVisibleAsync();
    QTRY_COMPARE(tips.size(), 1);
    // Time for the answer of the dropped request to arrive, in case it is sent after all.
    QTest::qWait(50);
    // The latest request is answered, never lost, and the dropped one says nothing.
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips[0].value(0).toBool(), true);
}

void TestDialogContext::launchIsRefused_data()
{
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QByteArray>("packageUrl");
    QTest::newRow("separator") << QByteArray("../velmora_6.3.0_amd64.deb") << QByteArray("https://x/p");
    QTest::newRow("parent") << QByteArray("..") << QByteArray("https://x/p");
    QTest::newRow("backslash") << QByteArray("a\\velmora_6.3.0_amd64.deb") << QByteArray("https://x/p");
    QTest::newRow("absolute") << QByteArray("/etc/passwd") << QByteArray("https://x/p");
    QTest::newRow("no package address") << QByteArray("velmora_6.3.0_amd64.deb") << QByteArray();
}

void TestDialogContext::launchIsRefused()
{
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, packageUrl);
    RecordingModalRunner runner;
    // The package in the folder is complete and its digest matches the offer, so a refusal can
    // come from nothing but the file name or the missing package address.
    const QString kept = writePackage();
    OfferedUpdate update;
    update.fileName = fileName;
    update.packageUrl = packageUrl;
    update.md5 = md5Of(packageBytes);
    m_context->requestUpgradeCheck(UpgradeCheckFromManual);
    offer(update);
    // The manual check has already recorded its prompt. The list is cleared so that it holds just
    // the refusal hint.
    runner.runs.clear();
    m_context->upgradeDialog()->setUpgradeType(UpgradeDialogTypeDownLoaded, QString());
    m_context->onUpgradeClicked(UpgradeDialogTypeDownLoaded);
    QTRY_COMPARE(runner.runs, QStringList{"hint:升级安装失败"});
    QVERIFY(m_opener.opened.isEmpty());
    // Nothing is downloaded for it either, and nothing outside the folder is removed.
    m_context->onUpgradeDownloadAction();
    // A download would be started from asynchronous work, so an immediate count of 0 would prove
    // nothing.
    QTest::qWait(20);
    QCOMPARE(calls("upgradeDownload"), 0);
    QVERIFY(QFile::exists(kept));
    // For an accepted offer a failed download deletes the package, as downloadEnd() shows. With a
    // refused name or address the context has no path of its own to remove, so the file in the
    // folder must stay.
    m_engine->play({[](RookSDK::IRookSDKCallbacks &client) {
        RookSDK::OvBaseResult result;
        result.code = 7;
        client.onUpgradeDownloadResult(result);
    }});
    deliver();
    QVERIFY(QFile::exists(kept));
    QCOMPARE(m_quits, 0);
}

void TestDialogContext::launchChecksTheDigestAgain()
{
    RecordingModalRunner runner;
    OfferedUpdate update;
    update.md5 = md5Of(packageBytes);
    m_context->requestUpgradeCheck(UpgradeCheckFromManual);
    offer(update);
    const QString path = writePackage();
    m_context->onUpgradeClicked(UpgradeDialogTypeDownLoaded);
    // The digest is worked out away from this call, so the opener is reached some time after the
    // click.
    QTRY_COMPARE(m_opener.opened, QStringList{path});
    // Changed after the download: refused at the next launch.
    writePackage("tampered");
    runner.runs.clear();
    m_context->onUpgradeClicked(UpgradeDialogTypeDownLoaded);
    QTRY_COMPARE(runner.runs, QStringList{"hint:升级安装失败"});
    QCOMPARE(m_opener.opened.size(), 1);
    // A desktop that does not open it is a failure too, which says where the checked package lies.
    writePackage();
    // From here the opener reports failure although the digest matches again. The hint then adds
    // the path, so the user can install the package by hand; after a digest mismatch it gives no
    // path.
    m_opener.result = false;
    runner.runs.clear();
    m_context->onUpgradeClicked(UpgradeDialogTypeDownLoaded);
    QTRY_COMPARE(runner.runs, QStringList{"hint:升级安装失败\n安装包已下载至：" + path});
    // The update is an ordinary one, so even the successful launch above must leave the client
    // running. A forced update quits after the hand-over.
    QCOMPARE(m_quits, 0);
}

void TestDialogContext::forcedPromptDownloadsInstallsAndQuits()
{
    RecordingModalRunner runner;
    OfferedUpdate update;
    update.minVersionCode = 60300;
    update.md5 = md5Of(packageBytes);
    m_context->requestUpgradeCheck(UpgradeCheckFromStartup);
    offer(update);
    upgrade_detail_dialog *prompt = m_context->detailDialog();
    QCOMPARE(runner.runs, QStringList{"detail:8"});
    QCOMPARE(prompt->okButton()->text(), QStringLiteral("立即更新"));
    QVERIFY(prompt->laterButton()->isHidden());

    // One click carries the whole chain: download, progress in the same prompt, digest check,
    // opening and quit. The prompt stays open throughout and changes its type at each stage.
    prompt->okButton()->click();
    QTRY_COMPARE(calls("upgradeDownload"), 1);
    QCOMPARE(prompt->upgradeType(), UpgradeDialogTypeDownLoading);
    QCOMPARE(m_context->upgradeState(), int(UpgradeStateDownloading));
    QCOMPARE(m_quits, 0);
    m_engine->play({[](RookSDK::IRookSDKCallbacks &client) { client.onUpgradeDownloadProgressChanged(60); }});
    deliver();
    QCOMPARE(prompt->progressBar()->value(), 60);

    // The fake engine writes no file, so the package has to be put in place before the success
    // report. The installation that follows at once would otherwise find nothing to check.
    const QString path = writePackage();
    // A default result has code 0, which is success.
    m_engine->play({[](RookSDK::IRookSDKCallbacks &client) { client.onUpgradeDownloadResult({}); }});
    deliver();
    // The download's end says so and installs at once: "立即更新" asked for both.
    QCOMPARE(prompt->upgradeType(), UpgradeDialogTypeDownLoaded);
    QVERIFY(prompt->isVisible());
    QCOMPARE(prompt->titleLabel()->text(), QStringLiteral("下载完成"));
    QVERIFY(!prompt->notes()->toPlainText().isEmpty());
    QVERIFY(prompt->laterButton()->isHidden());
    // A press while it is being handed over, or once it was and the client is ending, opens nothing twice.
    prompt->okButton()->click();
    QTRY_COMPARE(m_opener.opened, QStringList{path});
    prompt->okButton()->click();
    // Whatever check the press started has ended and reported.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(m_opener.opened, QStringList{path});
    QCOMPARE(m_quits, 1);
}

void TestDialogContext::forcedPromptWithoutPackageQuitsWithoutDownloading()
{
    RecordingModalRunner runner;
    OfferedUpdate update;
    update.minVersionCode = 60300;
    // Without a package address there is nothing to fetch, and a client below the minimum may not
    // go on, so the main button ends it at once.
    update.packageUrl.clear();
    m_context->requestUpgradeCheck(UpgradeCheckFromStartup);
    offer(update);
    m_context->detailDialog()->okButton()->click();
    QCOMPARE(m_quits, 1);
    QTest::qWait(20);
    QCOMPARE(calls("upgradeDownload"), 0);
    QVERIFY(m_opener.opened.isEmpty());
    // Closing the forced prompt ends the client as well, once it said why.
    m_context->detailDialog()->closeButton()->click();
    QCOMPARE(runner.runs.last(), QStringLiteral("hint:您当前版本过低，请安装新版本"));
    // The count is 2 because the quit action does not end the test. The main button and the close
    // button each ask for it once.
    QCOMPARE(m_quits, 2);
}

void TestDialogContext::replayWhileDownloadingAsksNothing()
{
    RecordingModalRunner runner;
    OfferedUpdate update;
    m_context->requestUpgradeCheck(UpgradeCheckFromStartup);
    offer(update);
    // Drops the start-up check from the record, so that the count of 0 below speaks for the click
    // alone.
    m_engine->clearCalls();
    m_engine->play({[](RookSDK::IRookSDKCallbacks &client) { client.onUpgradeDownloadProgressChanged(10); }});
    deliver();
    m_context->onUpgradeCheckClicked(UpgradeCheckFromAboutDialog);
    QCOMPARE(calls("upgradeCheck"), 0);
    // A click during a download is answered from the offer already held, and its source becomes
    // the manual one even though it came from the About dialog. That is what makes the prompt run
    // directly.
    QCOMPARE(m_context->checkType(), UpgradeCheckFromManual);
    QCOMPARE(runner.runs, QStringList{"detail:7"});
}

void TestDialogContext::signOutStopsAndResets()
{
    RecordingModalRunner runner;
    OfferedUpdate update;
    update.minVersionCode = 60300;
    m_context->requestUpgradeCheck(UpgradeCheckFromStartup);
    offer(update);
    m_context->setHideUpdateDialog(true);
    m_context->setDownloadActed(true);
    UpgradeDialog *before = m_context->upgradeDialog();
    QSignalSpy progress(m_context.get(), &DialogContext::sigDownloadPercent);
    m_context->onLogout();
    // The stop is sent without any download having been reported, so sign-out does not depend on
    // the progress state.
    QCOMPARE(calls("upgradeStopDownload"), 1);
    QVERIFY(!m_context->needUpgrade());
    QVERIFY(!m_context->hideUpdateDialog());
    QVERIFY(!m_context->isDownloadActed());
    // The force flag belongs to the installed version and not to the account, so it outlives the
    // sign-out while the need flag, the put-off flag and the download flag are cleared.
    QVERIFY(m_context->isForceUpgrade());
    QVERIFY(!m_context->detailDialog()->isVisible());
    QVERIFY(m_context->upgradeDialog() && m_context->upgradeDialog() != before);
    // The new dialog is wired as the old one was.
    m_context->upgradeDialog()->show();
    m_context->onDownloadPercent(40);
    QCOMPARE(m_context->upgradeDialog()->progressBar()->value(), 40);
}

void TestDialogContext::networkLossStopsARequestedDownload()
{
    m_context->onNetWorkStateChanged(false);
    // A lost connection with no download under way must not send a stop. The later checks show the
    // same for a connection that comes back, and one stop for a loss during a requested download.
    QCOMPARE(calls("upgradeStopDownload"), 0);
    OfferedUpdate update;
    m_context->requestUpgradeCheck(UpgradeCheckFromStartup);
    offer(update);
    m_context->onUpgradeDownloadAction();
    QTRY_COMPARE(m_context->upgradeState(), int(UpgradeStateDownloading));
    m_context->onNetWorkStateChanged(true);
    QCOMPARE(calls("upgradeStopDownload"), 0);
    m_context->onNetWorkStateChanged(false);
    QCOMPARE(calls("upgradeStopDownload"), 1);
}

void TestDialogContext::backgroundDownload_data()
{
    QTest::addColumn<int>("minVersionCode");
    QTest::addColumn<bool>("packageThere");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("downloads");
    QTest::newRow("nothing there") << 0 << false << false << true;
    // The package there is accepted because its digest matches the offer's, so nothing has to be
    // fetched. Without that match the row would be the same as the first one.
    QTest::newRow("a checked package there") << 0 << true << false << false;
    // A put-off update is fetched anew, as the tip would not show the one there.
    QTest::newRow("there, but put off") << 0 << true << true << true;
    // A forced update is not fetched quietly. Its download starts from the prompt's main button.
    QTest::newRow("forced") << 60300 << false << false << false;
}

void TestDialogContext::backgroundDownload()
{
    QFETCH(int, minVersionCode);
    QFETCH(bool, packageThere);
    QFETCH(bool, hidden);
    QFETCH(bool, downloads);
    RecordingModalRunner runner;
    OfferedUpdate update;
    update.minVersionCode = minVersionCode;
    update.md5 = md5Of(packageBytes);
    m_context->requestUpgradeCheck(UpgradeCheckFromStartup);
    offer(update);
    if (packageThere)
        writePackage();
    m_context->setHideUpdateDialog(hidden);
    m_context->beginDownloadAction(true, true);
    m_context->beginDownloadAction(true, true);
    // The rows that expect no download would pass at once if the count were read too early.
    // Waiting for both requests to appear in the log makes sure they were handled before the calls
    // are counted.
    QTRY_VERIFY(m_engine->logLines().filter(QStringLiteral("DialogContext::beginDownloadAction")).size() >=
                2);
    QTRY_COMPARE(calls("upgradeDownload"), downloads ? 1 : 0);
    QTest::qWait(20);
    // Two requests start one download; a background download leaves the state alone.
    QCOMPARE(calls("upgradeDownload"), downloads ? 1 : 0);
    QCOMPARE(m_context->upgradeState(), int(UpgradeStateIdle));
}

void TestDialogContext::aboutDialogEndsWhenTheResultArrives()
{
    RecordingModalRunner runner;
    m_context->aboutDialog()->show();
    m_context->onAboutUpgradeCheck();
    QCOMPARE(m_context->checkType(), UpgradeCheckFromAboutDialog);
    offer(OfferedUpdate());
    // The arriving result closes the visible About dialog with code 6 and is kept. The prompt must
    // not open on top of it, so no modal run is recorded yet.
    QVERIFY(m_context->aboutDialog()->isHidden());
    QCOMPARE(m_context->aboutDialog()->result(), 6);
    QVERIFY(runner.runs.isEmpty());
    // The About run ends with 6 and acts on the held result.
    runner.result = 6;
    m_context->onAboutExec();
    QCOMPARE(runner.runs, (QStringList{"about", "detail:7"}));
}

void TestDialogContext::promptSecondaryButton_data()
{
    QTest::addColumn<UpgradeDialogType>("type");
    QTest::addColumn<bool>("stillShown");
    QTest::addColumn<int>("downloads");
    // The number in front of a row's name is that of the dialog type. The same button puts the
    // update off for types 1, 4 and 7 and closes the prompt, but for the two failure types it
    // starts the download again and keeps the prompt open.
    QTest::newRow("1 later") << UpgradeDialogTypeNewVersion << false << 0;
    QTest::newRow("4 later") << UpgradeDialogTypeDownLoaded << false << 0;
    QTest::newRow("5 retry") << UpgradeDialogTypeDownLoadFailed << true << 1;
    QTest::newRow("6 retry") << UpgradeDialogTypeInstallFailed << true << 1;
    QTest::newRow("7 ignore") << UpgradeDialogTypeDetail << false << 0;
}

void TestDialogContext::promptSecondaryButton()
{
    QFETCH(UpgradeDialogType, type);
    QFETCH(bool, stillShown);
    QFETCH(int, downloads);
    RecordingModalRunner runner;
    m_context->requestUpgradeCheck(UpgradeCheckFromManual);
    offer(OfferedUpdate());
    upgrade_detail_dialog *prompt = m_context->detailDialog();
    // Sets the stage directly instead of playing a download through to it. The button's meaning
    // follows from the type the prompt has when it is clicked.
    prompt->setUpgradeType(type, QStringLiteral("6.3.0"), QString());
    QSignalSpy loads(m_context.get(), &DialogContext::sigLoadUpgradeState);
    prompt->laterButton()->click();
    // The signal is sent with false for retry as well as for later, so a receiver can't tell the
    // two apart by it.
    QCOMPARE(loads.size(), 1);
    QCOMPARE(loads[0].value(0).toBool(), false);
    QCOMPARE(prompt->isVisible(), stillShown);
    QTRY_COMPARE(calls("upgradeDownload"), downloads);
    if (downloads)
        QCOMPARE(prompt->upgradeType(), UpgradeDialogTypeDownLoading);
}

void TestDialogContext::upgradeDialogButtons()
{
    RecordingModalRunner runner;
    m_context->requestUpgradeCheck(UpgradeCheckFromManual);
    offer(OfferedUpdate());
    UpgradeDialog *dialog = m_context->upgradeDialog();
    dialog->show();
    dialog->setUpgradeType(UpgradeDialogTypeNewVersion, QString());
    dialog->okButton()->click();
    QCOMPARE(dialog->upgradeType(), UpgradeDialogTypeDownLoading);
    // The dialog switches to the downloading type at once, while the engine is called a little
    // later. Waiting for the call also makes sure that a download exists before the close button
    // is tried.
    QTRY_COMPARE(calls("upgradeDownload"), 1);
    // Closing while it downloads stops the download; the end report tidies up.
    dialog->closeButton()->click();
    QVERIFY(dialog->isHidden());
    QCOMPARE(calls("upgradeStopDownload"), 1);
    QCOMPARE(m_quits, 0);
    // With a forced update pending, closing ends the client.
    login_upgrade_manager::instance()->setForcePending(true);
    dialog->show();
    dialog->closeButton()->click();
    QCOMPARE(m_quits, 1);
}

// Supplies the main function that runs the class. As the class with Q_OBJECT is declared in a
// source file and not in a header, the moc output has to be included after it.
TAMARO_TEST_MAIN(TestDialogContext)
#include "tst_dialogcontext.moc"
