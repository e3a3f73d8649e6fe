// The host-control window: the locale fix of its address, export names, saving exports through a fake
// save dialog (remote downloads and local files, cancel, same path, a failed move that keeps the old
// file, results for other addresses), the maximise words and the host number.

#include "comperewindow.h"
#include "testenvironment.h"

#include <edition.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include <ovwebenginepage.h>

namespace {
// Qt wants this attribute set before the application object exists, and an initialiser at
// namespace scope runs before main. The comma expression gives the call a value to initialise the
// constant with.
const bool compereTestSharesGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

// Takes the place of the service behind the window. It only records download requests and log
// lines, so a download ends when the test itself calls onDownloadResult.
class FakeCompereService : public OvCompereService
{
public:
    // Returned unchanged, so the addresses the tests compare are the ones they passed in.
    QString convertUrl(const QString &url) const override { return url; }
    QString serverHost() const override { return QStringLiteral("meet.example.com"); }
    void downloadFile(const QString &url, const QString &folder) override { downloads.append({url, folder}); }
    void log(const QString &line) override { lines.append(line); }

    QList<QPair<QString, QString>> downloads;
    QStringList lines;
};

// The file is closed on return, so its bytes are on disk before the window moves or copies it.
bool writeCompereFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The marker text sets a file that cannot be opened apart from one that is empty.
QByteArray compereFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Its last part is export?id=7, the name that several rows below expect when the reported name is
// of no use.
const QString exportUrl = QStringLiteral("https://meet.example.com/vote/sign/export?id=7");
} // namespace

class TestCompereWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void localeIsFixed_data();
    void localeIsFixed();
    void exportNamesArePlainFileNames_data();
    void exportNamesArePlainFileNames();
    void nameAndAddressOfNoFileGiveAPlainName();
    void remoteExportIsSavedWhereChosen();
    void cancelDeletesTheDownload();
    void samePathLeavesTheFile();
    void failedMoveKeepsTheOldFile();
    void resultForAnotherAddressIsIgnored();
    void localExportOnlyFromTheClientsFolders_data();
    void localExportOnlyFromTheClientsFolders();
    void maximiseWords();
    void hostNumberAndModuleEntry();
    void pageExportLinkStartsTheSave();

private:
    // Plays one remote export from the link to the finished download. It expects no earlier
    // download since init.
    void exportAndFinish(CompereWindow &window, const QString &localPath, const QString &name);

    // Lies outside the client's data folder: it holds the save targets and the local file that
    // must not be exported.
    QTemporaryDir dir;
    // Shared by the windows of all tests. init clears its downloads, but its log lines pile up.
    FakeCompereService service;
    // The paths the window offered to the save dialog, one for each time it asked.
    QStringList proposed;
    // What the fake save dialog returns. Empty means that the user cancelled, which is the state
    // after init.
    QString answer;
};

void TestCompereWindow::initTestCase()
{
    // Comes first, because the folders created below are derived from the home folder.
    useTemporaryHome();
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(appDataRoot()));
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)));
    // The chooser is set on the class, not on a window, so this one call serves the windows of all
    // tests. It uses the test object's members, which outlive those windows.
    CompereWindow::setSaveFileChooser([this](QWidget *, const QString &, const QString &path) {
        proposed.append(path);
        return answer;
    });
}

void TestCompereWindow::init()
{
    proposed.clear();
    answer.clear();
    service.downloads.clear();
}

void TestCompereWindow::localeIsFixed_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("fixed");
    // The old item is removed and the new one appended, so locale moves behind conferenceNo.
    QTest::newRow("other locale replaced") << "https://h.example/c?locale=zh-CN&conferenceNo=1"
                                           << "https://h.example/c?conferenceNo=1&locale=en-US";
    // A locale that is already right stays in its place; it is not moved to the end.
    QTest::newRow("same locale unchanged") << "https://h.example/c?locale=en-US&x=1"
                                           << "https://h.example/c?locale=en-US&x=1";
    QTest::newRow("no locale") << "https://h.example/c?x=1"
                               << "https://h.example/c?x=1&locale=en-US";
    // Both items go and a single one is added; replacing only the first would leave locale=b
    // behind.
    QTest::newRow("every locale item goes") << "https://h.example/c?locale=a&locale=b"
                                            << "https://h.example/c?locale=en-US";
}

void TestCompereWindow::localeIsFixed()
{
    QFETCH(QString, url);
    QFETCH(QString, fixed);
    QCOMPARE(CompereWindow::_fixUrlLocale(QUrl(url), QStringLiteral("en-US")).toString(), fixed);
}

void TestCompereWindow::exportNamesArePlainFileNames_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("name");
    // The name arrives with the quotes of a download header, which are no part of the file name.
    QTest::newRow("quoted") << "\"votes.xlsx\""
                            << "votes.xlsx";
    QTest::newRow("none: the address's last part") << ""
                                                   << "export?id=7";
    // Only the part after the last separator counts, so a reported path cannot choose the folder.
    QTest::newRow("climbing out") << "../../.bashrc"
                                  << ".bashrc";
    QTest::newRow("absolute") << "/etc/passwd"
                              << "passwd";
    // Backslashes separate folders here as well, although Linux allows them in file names.
    QTest::newRow("backslashes") << "..\\..\\evil.xls"
                                 << "evil.xls";
    // Without its quotes this is "..", a folder and no file name, so the address has to supply the
    // name.
    QTest::newRow("parent folder: the address's last part") << "\"..\""
                                                            << "export?id=7";
    // Nothing follows the last slash, so the reported name is empty after the cut.
    QTest::newRow("folder path: the address's last part") << "a/b/"
                                                          << "export?id=7";
    QTest::newRow("current folder") << "."
                                    << "export?id=7";
}

void TestCompereWindow::exportNamesArePlainFileNames()
{
    QFETCH(QString, reported);
    QFETCH(QString, name);
    QCOMPARE(CompereWindow::exportFileName(reported, exportUrl), name);
}

void TestCompereWindow::nameAndAddressOfNoFileGiveAPlainName()
{
    // Neither source yields a file name: first both end in "..", then both are empty. The fixed
    // word export remains as the last resort.
    QCOMPARE(
        CompereWindow::exportFileName(QStringLiteral(".."), QStringLiteral("https://meet.example.com/..")),
        QStringLiteral("export"));
    QCOMPARE(CompereWindow::exportFileName(QString(), QStringLiteral("https://meet.example.com/")),
             QStringLiteral("export"));
}

void TestCompereWindow::exportAndFinish(CompereWindow &window, const QString &localPath, const QString &name)
{
    // The link's address and the word found in it start a download into the data folder.
    window.onWebRequestService(QUrl(exportUrl), QStringLiteral("/vote/sign/export"));
    // Exactly one, as init emptied the list. A failed check leaves this helper, so no result is
    // reported then.
    QCOMPARE(service.downloads.size(), 1);
    QCOMPARE(service.downloads.at(0).first, exportUrl);
    QCOMPARE(service.downloads.at(0).second, appDataRoot());
    // With 2 as its first argument the save goes on; resultForAnotherAddressIsIgnored passes 5 and
    // no dialog opens. The address ties the result to the request above.
    window.onDownloadResult(2, localPath, name, exportUrl);
}

void TestCompereWindow::remoteExportIsSavedWhereChosen()
{
    CompereWindow window(nullptr, &service);
    // The data folder is shared by all tests, so each uses a file name of its own.
    const QString downloaded = QDir(appDataRoot()).filePath(QStringLiteral("dl-1"));
    QVERIFY(writeCompereFile(downloaded, "new"));
    answer = dir.filePath(QStringLiteral("saved.xlsx"));
    exportAndFinish(window, downloaded, QStringLiteral("\"votes.xlsx\""));
    QCOMPARE(proposed.size(), 1);
    // The dialog is offered the reported name without its quotes.
    QVERIFY(proposed.at(0).endsWith(QLatin1String("/votes.xlsx")));
    QCOMPARE(compereFileBytes(answer), QByteArray("new"));
    // The download was moved, not copied: nothing stays behind in the data folder.
    QVERIFY(!QFile::exists(downloaded));
}

void TestCompereWindow::cancelDeletesTheDownload()
{
    CompereWindow window(nullptr, &service);
    const QString downloaded = QDir(appDataRoot()).filePath(QStringLiteral("dl-2"));
    QVERIFY(writeCompereFile(downloaded, "new"));
    // answer is still empty from init, so the dialog counts as cancelled. It was asked once, and
    // the download goes away.
    exportAndFinish(window, downloaded, QString());
    QCOMPARE(proposed.size(), 1);
    QVERIFY(!QFile::exists(downloaded));
}

void TestCompereWindow::samePathLeavesTheFile()
{
    CompereWindow window(nullptr, &service);
    const QString downloaded = QDir(appDataRoot()).filePath(QStringLiteral("dl-3"));
    QVERIFY(writeCompereFile(downloaded, "new"));
    // Source and target are the same file. Clearing the target before the move would destroy the
    // only copy.
    answer = downloaded;
    exportAndFinish(window, downloaded, QString());
    QCOMPARE(compereFileBytes(downloaded), QByteArray("new"));
}

void TestCompereWindow::failedMoveKeepsTheOldFile()
{
    CompereWindow window(nullptr, &service);
    // The spy must exist before the save runs, since it counts only the signals sent after its
    // creation.
    QSignalSpy failed(&window, &CompereWindow::sigSaveFailed);
    answer = dir.filePath(QStringLiteral("kept.xlsx"));
    QVERIFY(writeCompereFile(answer, "old"));
    // The engine reported a file that is not there: nothing can be moved.
    exportAndFinish(window, QDir(appDataRoot()).filePath(QStringLiteral("vanished")), QString());
    // One signal reports the failure, and the old file is intact, so it must not be removed before
    // the new one is there to take its place.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(compereFileBytes(answer), QByteArray("old"));
}

void TestCompereWindow::resultForAnotherAddressIsIgnored()
{
    CompereWindow window(nullptr, &service);
    const QString downloaded = QDir(appDataRoot()).filePath(QStringLiteral("dl-4"));
    QVERIFY(writeCompereFile(downloaded, "x"));
    // Opens a save that waits for exportUrl; without it the results below would have nothing to be
    // compared with.
    window.onWebRequestService(QUrl(exportUrl), QStringLiteral("/vote/sign/export"));
    // A finished download of another address neither opens the dialog nor deletes the file.
    window.onDownloadResult(2, downloaded, QString(), QStringLiteral("https://meet.example.com/other.xlsx"));
    QVERIFY(proposed.isEmpty());
    QVERIFY(QFile::exists(downloaded));
    // Now the address fits, but the first argument is 5 instead of 2, so there is still nothing to
    // save.
    window.onDownloadResult(5, downloaded, QString(), exportUrl);
    QVERIFY(proposed.isEmpty());
}

void TestCompereWindow::localExportOnlyFromTheClientsFolders_data()
{
    QTest::addColumn<bool>("inDataRoot");
    QTest::newRow("data root") << true;
    QTest::newRow("elsewhere") << false;
}

void TestCompereWindow::localExportOnlyFromTheClientsFolders()
{
    QFETCH(bool, inDataRoot);
    CompereWindow window(nullptr, &service);
    // Both rows name an existing file of the same type; only the folder differs.
    const QString source = inDataRoot ? QDir(appDataRoot()).filePath(QStringLiteral("local.xls"))
                                      : dir.filePath(QStringLiteral("secret.xls"));
    QVERIFY(writeCompereFile(source, "local"));
    answer = dir.filePath(QStringLiteral("copy.xls"));
    // Both rows save to copy.xls. The copy made by the first would otherwise make the second look
    // as if it had exported.
    QFile::remove(answer);
    window.onWebRequestService(QUrl::fromLocalFile(source), QStringLiteral(".xls"));
    // A local address never goes through the download service, whether it is accepted or not.
    QVERIFY(service.downloads.isEmpty());
    // The file outside the data folder is refused before the dialog, so the user is not even
    // asked.
    QCOMPARE(proposed.size(), inDataRoot ? 1 : 0);
    QCOMPARE(QFile::exists(answer), inDataRoot);
    // A local export is a copy: unlike a downloaded file, the source stays.
    QVERIFY(QFile::exists(source));
}

void TestCompereWindow::maximiseWords()
{
    CompereWindow window(nullptr, &service);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.onWebRequestService(QUrl(QStringLiteral("switch2fullscreen:")),
                               QStringLiteral("switch2fullscreen"));
    QTRY_VERIFY(window.isMaximized());
    // Sent a second time to show that the word sets a state and does not toggle it.
    window.onWebRequestService(QUrl(QStringLiteral("switch2fullscreen:")),
                               QStringLiteral("switch2fullscreen"));
    QTRY_VERIFY(window.isMaximized());
    window.onWebRequestService(QUrl(QStringLiteral("switch2normalscreen:")),
                               QStringLiteral("switch2normalscreen"));
    QTRY_VERIFY(!window.isMaximized());
    window.closeAction();
    // Checked without waiting: closeAction hides the window before it returns.
    QVERIFY(!window.isVisible());
}

void TestCompereWindow::hostNumberAndModuleEntry()
{
    CompereWindow window(nullptr, &service);
    QCOMPARE(window.getHostNumber(), QString());
    window.loadCompere(QStringLiteral("主持"), QStringLiteral("http://127.0.0.1:9/members?conferenceNo=123"),
                       true);
    // The number comes from conferenceNo in the address. It is there right after the call, so the
    // page need not have loaded.
    QCOMPARE(window.getHostNumber(), QStringLiteral("123"));
    QCOMPARE(window.moduleType(), RookSDK::OvDynUpsModuleType(4));
    QCOMPARE(window.extraQuery(), QStringLiteral("&host=meet.example.com"));
    const QVariantMap entries{{"members", "m.html"}, {"desktop", "d.html"}, {"special", "s.html"}};
    // Without a redirectPageName the members page is chosen here. Once that item is present, its
    // value is the key to look up: special leads to s.html.
    QCOMPARE(window.entry(entries), QStringLiteral("m.html"));
    QVariantMap redirected = entries;
    redirected.insert(QStringLiteral("redirectPageName"), QStringLiteral("special"));
    QCOMPARE(window.entry(redirected), QStringLiteral("s.html"));
    // loadCompere got true as its last argument and left the window hidden.
    QVERIFY(!window.isVisible());
}

void TestCompereWindow::pageExportLinkStartsTheSave()
{
    CompereWindow window(nullptr, &service);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The page follows the link by script once loaded, so no click has to be simulated.
    const QString page = QStringLiteral("<!DOCTYPE html><html><body><script>"
                                        "window.onload = function () { location.href = '%1'; };"
                                        "</script>votes</body></html>")
                             .arg(exportUrl);
    // A word in the query is no export link: the navigation goes on (and fails, the host is unknown).
    const QString queryOnly = QStringLiteral("http://127.0.0.1:9/other?next=/vote/sign/export");
    // replace works on a copy, because the page with the real export link is loaded afterwards.
    // The address given here serves as the page's own.
    window.webView()->page()->setHtml(QString(page).replace(exportUrl, queryOnly),
                                      QUrl(QStringLiteral("file:///tmp/tamaro-test/compere.html")));
    // The view showing this address proves that the navigation was let through. The long limit
    // leaves time for the web engine to start.
    QTRY_VERIFY_WITH_TIMEOUT(window.webView()->url().toString() == queryOnly, 20000);
    QVERIFY(service.downloads.isEmpty());
    window.webView()->page()->setHtml(page, QUrl(QStringLiteral("file:///tmp/tamaro-test/compere.html")));
    // The link word keeps the page where it is and hands the address to the save.
    QTRY_COMPARE_WITH_TIMEOUT(service.downloads.size(), 1, 20000);
    QCOMPARE(service.downloads.at(0).first, exportUrl);
    // The fake service only recorded the request, so the test writes the downloaded file itself
    // and then reports it as finished.
    const QString downloaded = QDir(appDataRoot()).filePath(QStringLiteral("dl-page"));
    QVERIFY(writeCompereFile(downloaded, "page export"));
    answer = dir.filePath(QStringLiteral("page.xlsx"));
    window.onDownloadResult(2, downloaded, QStringLiteral("\"votes.xlsx\""), exportUrl);
    QCOMPARE(compereFileBytes(answer), QByteArray("page export"));
}

TAMARO_TEST_MAIN(TestCompereWindow)
#include "tst_comperewindow.moc"
