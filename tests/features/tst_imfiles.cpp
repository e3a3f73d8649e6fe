#include "imfiles.h"
#include "imtestsupport.h"

#include <edition.h>
#include <filechooser.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

class TestIMFiles : public QObject, private ChatFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void numberedNameFollowsTheHighestNumber_data();
    void numberedNameFollowsTheHighestNumber();
    void reportedNamesLoseTheirFolderParts_data();
    void reportedNamesLoseTheirFolderParts();
    void openDownloadsOnceAndOpensTheNamedCopy();
    void sameNameIsNumberedPastTen();
    void programsAndUnknownKindsAreShownInTheirFolder_data();
    void programsAndUnknownKindsAreShownInTheirFolder();
    void saveAsMovesTheDownloadOverAnExistingFile();
    void cancelledSaveDeletesTheDownload();
    void saveWithoutANameTakesTheAddressExtension();
    void saveAsOfALocalCopyReplacesTheTarget();
    void parallelDownloadsEachRunTheirOwnAction();
    void failedDownloadLeavesNoActionBehind();
    void resultsOfOtherDownloadsAreIgnored();
    void cancelRequestReachesTheEngine();

private:
    QString cacheFile(const QString &name, const QByteArray &content = "content");
    void requestOpen(const QString &url, const QString &msgId = QStringLiteral("m1"));
    void requestSave(const QString &url, const QString &msgId = QStringLiteral("m2"));

    QString dataRoot;
    QString downloads;
    std::unique_ptr<FakeFileChooser> chooser;
};

void TestIMFiles::initTestCase()
{
    useTemporaryHome();
    QVERIFY(folder.isValid());
}

void TestIMFiles::init()
{
    startChat();
    chooser = std::make_unique<FakeFileChooser>();
    dataRoot = appDataRoot();
    QDir(dataRoot).removeRecursively();
    QVERIFY(QDir().mkpath(dataRoot));
    downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QDir(downloads).removeRecursively();
}

void TestIMFiles::cleanup()
{
    chooser.reset();
    stopChat();
}

QString TestIMFiles::cacheFile(const QString &name, const QByteArray &content)
{
    const QString path = dataRoot + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

void TestIMFiles::requestOpen(const QString &url, const QString &msgId)
{
    manager->onIMFileOpen(QStringLiteral("{\"url\":\"%1\",\"msgId\":\"%2\"}").arg(url, msgId));
}

void TestIMFiles::requestSave(const QString &url, const QString &msgId)
{
    manager->onIMFileSaveAs(QStringLiteral("{\"url\":\"%1\",\"msgId\":\"%2\"}").arg(url, msgId));
}

void TestIMFiles::numberedNameFollowsTheHighestNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("numbered");
    QTest::newRow("only the first copy") << "a.txt" << QStringList{"a.txt"} << "a(1).txt";
    QTest::newRow("a numbered copy") << "a.txt" << QStringList{"a(1).txt", "a.txt"} << "a(2).txt";
    QStringList eleven{"a.txt"};
    for (int n = 1; n <= 10; ++n)
        eleven.append(QStringLiteral("a(%1).txt").arg(n));
    eleven.sort();
    QTest::newRow("past ten, sorted by name") << "a.txt" << eleven << "a(11).txt";
    QTest::newRow("a gap") << "a.txt" << QStringList{"a(1).txt", "a(7).txt", "a.txt"} << "a(8).txt";
    QTest::newRow("several dots") << "a.b.c" << QStringList{"a.b.c", "a(1).c"} << "a(2).c";
    QTest::newRow("other names do not count")
        << "a.txt" << QStringList{"a.txt", "ab(5).txt", "a(x).txt", "a(3).png"} << "a(1).txt";
}

void TestIMFiles::numberedNameFollowsTheHighestNumber()
{
    QFETCH(QString, name);
    QFETCH(QStringList, existing);
    QFETCH(QString, numbered);
    QCOMPARE(IMFiles::numberedName(name, existing), numbered);
}

void TestIMFiles::reportedNamesLoseTheirFolderParts_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("plain");
    QTest::newRow("quoted") << "\"议程.txt\""
                            << "议程.txt";
    QTest::newRow("slashes") << "../../etc/x.txt"
                             << "x.txt";
    QTest::newRow("backslashes") << "..\\..\\x.exe"
                                 << "x.exe";
    QTest::newRow("only dots") << ".."
                               << "a.txt";
}

void TestIMFiles::reportedNamesLoseTheirFolderParts()
{
    QFETCH(QString, reported);
    QFETCH(QString, plain);
    QCOMPARE(IMFiles::plainFileName(reported, QStringLiteral("https://f.example/files/a.txt")), plain);
}

void TestIMFiles::openDownloadsOnceAndOpensTheNamedCopy()
{
    const QString url = QStringLiteral("https://f.example/chat/files/agenda.txt");
    requestOpen(url);
    const QVector<FakeCall> downloads = m_engine->callsNamed(QStringLiteral("downloadFile"));
    QCOMPARE(downloads.size(), 1);
    QCOMPARE(downloads.first().args.value(0).toByteArray(), url.toUtf8());
    QCOMPARE(QString::fromLocal8Bit(downloads.first().args.value(1).toByteArray()), dataRoot);
    QCOMPARE(manager->downloadRecord(url).status, 1);
    // A second request while the first runs starts another download.
    QVERIFY(manager->needDownload(url));

    sendDownload(2, cacheFile(QStringLiteral("5f1d")), QStringLiteral("\"议程.txt\""), url);
    const QString named = dataRoot + QStringLiteral("/议程.txt");
    QVERIFY(QFileInfo::exists(named));
    QVERIFY(!QFileInfo::exists(dataRoot + QStringLiteral("/5f1d")));
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(named)});
    QCOMPARE(manager->downloadRecord(url).localPath, named);
    QVERIFY(!manager->needDownload(url));

    requestOpen(url);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("downloadFile")).size(), 1);
    QCOMPARE(opened.size(), 2);
    QFile::remove(named);
    QVERIFY(manager->needDownload(url));
    requestOpen(url);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("downloadFile")).size(), 2);
}

void TestIMFiles::sameNameIsNumberedPastTen()
{
    cacheFile(QStringLiteral("a.txt"));
    for (int n = 1; n <= 10; ++n)
        cacheFile(QStringLiteral("a(%1).txt").arg(n));
    const QString url = QStringLiteral("https://f.example/a.txt");
    requestOpen(url);
    sendDownload(2, cacheFile(QStringLiteral("c0ffee")), QStringLiteral("a.txt"), url);
    const QString numbered = dataRoot + QStringLiteral("/a(11).txt");
    QVERIFY(QFileInfo::exists(numbered));
    QCOMPARE(manager->downloadRecord(url).localPath, numbered);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(numbered)});
}

void TestIMFiles::programsAndUnknownKindsAreShownInTheirFolder_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<bool>("openedItself");
    QTest::newRow("a text") << "notes.txt" << true;
    QTest::newRow("a picture") << "photo.PNG" << true;
    QTest::newRow("a program") << "setup.exe" << false;
    QTest::newRow("a script") << "run.sh" << false;
    QTest::newRow("a desktop entry") << "x.desktop" << false;
    QTest::newRow("no kind") << "README" << false;
    QTest::newRow("a program with folder parts") << "..\\..\\tool.exe" << false;
}

void TestIMFiles::programsAndUnknownKindsAreShownInTheirFolder()
{
    QFETCH(QString, reported);
    QFETCH(bool, openedItself);
    const QString url = QStringLiteral("https://f.example/file");
    requestOpen(url);
    sendDownload(2, cacheFile(QStringLiteral("beef")), reported, url);
    const QString local = manager->downloadRecord(url).localPath;
    QCOMPARE(QFileInfo(local).absolutePath(), dataRoot);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(openedItself ? local : dataRoot)});
}

void TestIMFiles::saveAsMovesTheDownloadOverAnExistingFile()
{
    const QString target = folder.filePath(QStringLiteral("saved.txt"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    chooser->saveFile = target;
    const QString url = QStringLiteral("https://f.example/chat/files/agenda.txt");
    requestSave(url);
    const QString cache = cacheFile(QStringLiteral("a1"), "new");
    sendDownload(2, cache, QStringLiteral("\"议程.txt\""), url);
    QCOMPARE(chooser->requests.size(), 1);
    QCOMPARE(chooser->requests.first().title, QStringLiteral("保存文件"));
    QCOMPARE(chooser->requests.first().path, downloads + QStringLiteral("/议程.txt"));
    QVERIFY(QFileInfo(downloads).isDir());
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("new"));
    QVERIFY(!QFileInfo::exists(cache));
    QCOMPARE(manager->downloadRecord(url).localPath, target);
    QVERIFY(opened.isEmpty());
}

void TestIMFiles::cancelledSaveDeletesTheDownload()
{
    const QString url = QStringLiteral("https://f.example/a.txt");
    requestSave(url);
    const QString cache = cacheFile(QStringLiteral("a2"));
    sendDownload(2, cache, QStringLiteral("a.txt"), url);
    QCOMPARE(chooser->requests.size(), 1);
    QVERIFY(!QFileInfo::exists(cache));
}

void TestIMFiles::saveWithoutANameTakesTheAddressExtension()
{
    const QString url = QStringLiteral("https://f.example/files/report.pdf?sig=1.2");
    requestSave(url);
    sendDownload(2, cacheFile(QStringLiteral("d41d")), QString(), url);
    QCOMPARE(chooser->requests.size(), 1);
    QCOMPARE(chooser->requests.first().path, downloads + QStringLiteral("/d41d.pdf"));
}

void TestIMFiles::saveAsOfALocalCopyReplacesTheTarget()
{
    const QString url = QStringLiteral("https://f.example/a.txt");
    requestOpen(url);
    sendDownload(2, cacheFile(QStringLiteral("a3"), "fresh"), QStringLiteral("a.txt"), url);
    const QString local = manager->downloadRecord(url).localPath;
    const QString target = folder.filePath(QStringLiteral("copy.txt"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("stale");
    old.close();
    chooser->saveFile = target;
    requestSave(url);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("downloadFile")).size(), 1);
    QCOMPARE(chooser->requests.first().path, downloads + QStringLiteral("/a.txt"));
    QFile copy(target);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("fresh"));
    QVERIFY(QFileInfo::exists(local));
    // Cancelling for a local copy changes nothing.
    chooser->saveFile.clear();
    requestSave(url);
    QVERIFY(QFileInfo::exists(local));
}

void TestIMFiles::parallelDownloadsEachRunTheirOwnAction()
{
    const QString openUrl = QStringLiteral("https://f.example/open.txt");
    const QString saveUrl = QStringLiteral("https://f.example/save.txt");
    chooser->saveFile = folder.filePath(QStringLiteral("saved-b.txt"));
    requestOpen(openUrl, QStringLiteral("mA"));
    requestSave(saveUrl, QStringLiteral("mB"));
    sendDownload(2, cacheFile(QStringLiteral("bA")), QStringLiteral("open.txt"), openUrl);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(dataRoot + QStringLiteral("/open.txt"))});
    QVERIFY(chooser->requests.isEmpty());
    sendDownload(2, cacheFile(QStringLiteral("bB")), QStringLiteral("save.txt"), saveUrl);
    QCOMPARE(chooser->requests.size(), 1);
    QVERIFY(QFileInfo::exists(chooser->saveFile));
    QCOMPARE(opened.size(), 1);
}

void TestIMFiles::failedDownloadLeavesNoActionBehind()
{
    const QString url = QStringLiteral("https://f.example/a.txt");
    requestOpen(url);
    sendDownload(3, QString(), QString(), url);
    QCOMPARE(manager->downloadRecord(url).status, 3);
    QVERIFY(manager->needDownload(url));
    // A later report for the same address runs nothing the user did not ask for again.
    sendDownload(2, cacheFile(QStringLiteral("late")), QStringLiteral("a.txt"), url);
    QVERIFY(opened.isEmpty());
    QVERIFY(chooser->requests.isEmpty());
}

void TestIMFiles::resultsOfOtherDownloadsAreIgnored()
{
    const QString cache = cacheFile(QStringLiteral("other"));
    sendDownload(2, cache, QStringLiteral("x.txt"), QStringLiteral("https://f.example/other.txt"));
    sendDownload(7, cache, QStringLiteral("x.txt"), QStringLiteral("https://f.example/other.txt"));
    QVERIFY(opened.isEmpty());
    QVERIFY(chooser->requests.isEmpty());
    QVERIFY(QFileInfo::exists(cache));
    QVERIFY(manager->needDownload(QStringLiteral("https://f.example/other.txt")));
}

void TestIMFiles::cancelRequestReachesTheEngine()
{
    requestOpen(QStringLiteral("https://f.example/a.txt"));
    manager->onIMFileCancelDownload(QStringLiteral("{\"url\":\"https://f.example/a.txt\",\"msgId\":\"m1\"}"));
    const QVector<FakeCall> cancels = m_engine->callsNamed(QStringLiteral("cancelDownload"));
    QCOMPARE(cancels.size(), 1);
    QCOMPARE(cancels.first().args.value(0).toByteArray(), QByteArray("https://f.example/a.txt"));
    manager->onIMFileCancelDownload(QStringLiteral("not json"));
    QCOMPARE(m_engine->callsNamed(QStringLiteral("cancelDownload")).size(), 1);
}

TAMARO_TEST_MAIN(TestIMFiles)
#include "tst_imfiles.moc"
