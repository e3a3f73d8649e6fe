/*
 * Checks how the edition, version, port, customer code, data folders and local database follow
 * from files beside the test executable, the application's names, an override and cloud
 * configuration. Tests set up one of these sources and then ask the functions under test, which
 * must see the change at once. That state belongs to the whole process, so cleanup() resets files,
 * override, cloud access and names after each test or data row. Folders and the database stay on
 * disk between tests, and the database tests prepare for such leftovers themselves.
 */
#include <cloudconfigaccess.h>
#include <edition.h>
#include <logging.h>
#include <testenvironment.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {
// Gives a path in the folder of the running test binary, where the functions under test look for
// their version files. applicationDirPath() needs an existing application object, so this cannot
// be used in static initialisers.
QString besideExe(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// Replaces the whole file, and the QFile destructor flushes and closes it before the caller reads
// it back. A failing QVERIFY returns from this helper only: the test is marked failed, but the
// calling function goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Counts the calls of the second callback given to installCloudConfigAccess(), so a test can see
// that setting the override triggers it.
int g_reloads = 0;
QString g_ck;

// The log sink is a plain function without captured state, so it reaches the test's list through
// this pointer. It is null except while a test collects lines, and the sink then drops what it
// gets.
QStringList *g_editionLogLines = nullptr;
void collectEditionLogLine(const QByteArray &line)
{
    if (g_editionLogLines)
        g_editionLogLines->append(QString::fromUtf8(line));
}
} // namespace

class TestEdition : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporaryHome(); }

    // Qt Test calls this after each test function and each data row, including failed ones.
    void cleanup()
    {
        QFile::remove(besideExe(QStringLiteral("buildnumber.txt")));
        QFile::remove(besideExe(QStringLiteral("userDefineVersion.txt")));
        // Zero withdraws the override. Without it, the private edition set at the end of one data
        // root row would still hold in the next, whose expected ending has no private suffix.
        setPrivateBuild(0);
        installCloudConfigAccess({});
        QCoreApplication::setApplicationVersion(QString());
        QCoreApplication::setOrganizationName(QString());
        QCoreApplication::setApplicationName(QStringLiteral("tst_edition"));
    }

    // The expected codes follow first * 10000 + second * 100 + third: 3.10.2.1234 gives 30000 +
    // 1000 + 2 = 31002, and the fourth part stays out. A first part above 100 means the private
    // edition with port 8000, anything else the public one with port 9000.
    void buildNumberDecidesEditionAndVersion_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("privateBuild");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("lastPart");
        QTest::newRow("private") << QByteArray("101.0.0.1") << true << "8000"
                                 << "1010000"
                                 << "1";
        QTest::newRow("public") << QByteArray("6.0.0.1") << false << "9000"
                                << "60000"
                                << "1";
        QTest::newRow("version code") << QByteArray("3.10.2.1234") << false << "9000"
                                      << "31002"
                                      << "1234";
        // The boundary row: 100 is still public, while 101 in the first row is private. With three
        // parts, the final 1 serves both as third part of the code and as last part.
        QTest::newRow("exactly 100") << QByteArray("100.1.1") << false << "9000"
                                     << "1000101"
                                     << "1";
        // The final newline does not count as an empty last line. If the first line were read, 200
        // would make this a private build.
        QTest::newRow("last line counts") << QByteArray("200.0.0.1\n7.2.3.4\n") << false << "9000"
                                          << "70203"
                                          << "4";
        // Fewer than three parts give the code 0 instead of a partial one, yet the last part is
        // still found.
        QTest::newRow("two parts") << QByteArray("5.1") << false << "9000"
                                   << "0"
                                   << "1";
        // An empty part counts as zero and keeps its place: 0 * 10000 + 1 * 100 + 2 = 102.
        QTest::newRow("empty first part") << QByteArray(".1.2.3") << false << "9000"
                                          << "102"
                                          << "3";
        // The last part is returned as text without a number check, so z comes back although the
        // code falls to 0.
        QTest::newRow("not numbers") << QByteArray("x.y.z") << false << "9000"
                                     << "0"
                                     << "z";
        QTest::newRow("empty file") << QByteArray() << false << "9000"
                                    << "0"
                                    << "";
    }

    void buildNumberDecidesEditionAndVersion()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, privateBuild);
        QFETCH(QString, port);
        writeFile(besideExe(QStringLiteral("buildnumber.txt")), file);
        // No override is set here, so the file alone decides. The file differs from row to row
        // within one process, which also fails any implementation that keeps the first number it
        // read.
        QCOMPARE(isPrivateBuild(), privateBuild);
        QCOMPARE(webEngineDebugPort(), port);
        QTEST(versionCode(), "code");
        QTEST(buildNumberLastPart(), "lastPart");
    }

    void overrideWinsUnlessForced()
    {
        writeFile(besideExe(QStringLiteral("buildnumber.txt")), "6.0.0.1");
        // The first callback, which would answer configuration keys, is left null. Only the second
        // is needed here, and the counter is zeroed after installing so that it measures
        // setPrivateBuild() alone.
        installCloudConfigAccess({nullptr, [] { ++g_reloads; }});
        g_reloads = 0;
        setPrivateBuild(1);
        QCOMPARE(g_reloads, 1);
        QVERIFY(isPrivateBuild(false));
        // Passing true skips the override and goes by the build number file, which says public.
        QVERIFY(!isPrivateBuild(true));
        // The port follows the build number and not the override: it stays at 9000 although the
        // override says private.
        QCOMPARE(webEngineDebugPort(), QStringLiteral("9000"));
        // A value other than 0 and 1 forces the public edition. The check right below would pass
        // by the file alone; the proof comes once the file says 101 and the unforced answer is
        // still public.
        setPrivateBuild(5);
        QVERIFY(!isPrivateBuild(false));
        writeFile(besideExe(QStringLiteral("buildnumber.txt")), "101.0.0.1");
        QVERIFY(!isPrivateBuild(false));
        QVERIFY(isPrivateBuild(true));
    }

    void missingFilesFallBackToTheExecutableVersion()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7.6"));
        QCOMPARE(buildNumber(), QStringLiteral("9.8.7.6"));
        QCOMPARE(userDefineVersion(), QStringLiteral("9.8.7.6"));
        // Neither line of this file is taken as a version: the executable's own version comes
        // back. The next file, holding just 7.1.0, is used.
        writeFile(besideExe(QStringLiteral("userDefineVersion.txt")), "1.0\n999999\n");
        QCOMPARE(userDefineVersion(), QStringLiteral("9.8.7.6"));
        writeFile(besideExe(QStringLiteral("userDefineVersion.txt")), "7.1.0");
        QCOMPARE(userDefineVersion(), QStringLiteral("7.1.0"));
    }

    void customerCodeComesFromCloudConfiguration()
    {
        QCOMPARE(customerCode(), QStringLiteral("tarn"));
        // The callback reads g_ck at each call, so changing the variable changes the answer
        // without a new installation. An empty answer counts as no customer code and brings back
        // the default.
        installCloudConfigAccess(
            {[](const QString &key) { return key == cloudKeyCk() ? g_ck : QString(); }, nullptr});
        g_ck = QStringLiteral("acme");
        QCOMPARE(customerCode(), QStringLiteral("acme"));
        g_ck.clear();
        QCOMPARE(customerCode(), QStringLiteral("tarn"));
    }

    void dataRootRenamesOnlyItsLastFolder_data()
    {
        QTest::addColumn<QString>("organization");
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("ending");
        QTest::newRow("renamed") << QString() << "Tamaro"
                                 << "/OvDorsa";
        // The parent folder has the same name as the application folder, so a plain text
        // replacement over the whole path would fail this row.
        QTest::newRow("parent keeps its name") << "Tamaro"
                                               << "Tamaro"
                                               << "/Tamaro/OvDorsa";
        QTest::newRow("other name unchanged") << QString() << "Velmora"
                                              << "/Velmora";
        QTest::newRow("case matters") << QString() << "tamaro"
                                      << "/tamaro";
    }

    void dataRootRenamesOnlyItsLastFolder()
    {
        QFETCH(QString, organization);
        QFETCH(QString, application);
        QFETCH(QString, ending);
        QCoreApplication::setOrganizationName(organization);
        QCoreApplication::setApplicationName(application);
        QVERIFY2(appDataRoot().endsWith(ending), qPrintable(appDataRoot()));
        // The override is set after the root was already asked for once, so the path must be
        // worked out anew on each call. The private ending is checked only for the renamed
        // application.
        setPrivateBuild(1);
        if (application == QLatin1String("Tamaro"))
            QVERIFY(appDataRoot().endsWith(QStringLiteral("OvDorsaPri")));
    }

    void folderFunctionsCreateTheirFolders()
    {
        // cleanPath() drops a trailing slash and doubled separators, so that joining with one
        // slash gives exactly the form the folder functions return.
        const QString root = QDir::cleanPath(appDataRoot());
        // Each function is called while the list is built, and that call has to create the folder.
        // The loop afterwards only looks.
        const QList<QPair<QString, QString>> folders{
            {dumpDir(), "AEDumper"}, {appFilesDir(), "app"},         {imagesDir(), "Images"},
            {dynUpsDir(), "DynUps"}, {profileDir(), "ovprofile"},    {localRecordDir(), "LocalRecord"},
            {logDir(), "log"},       {virtualBackgroundDir(), "vbg"}};
        for (const auto &folder : folders) {
            QCOMPARE(folder.first, root + QLatin1Char('/') + folder.second);
            QVERIFY(QFileInfo(folder.first).isDir());
        }
        // Unlike the folders above, this path ends in a slash and is built on the root as
        // returned, so it is compared apart from them.
        QCOMPARE(cacheDir(), appDataRoot() + QStringLiteral("/Cache/"));
        QVERIFY(QFileInfo(cacheDir()).isDir());
        QCOMPARE(localDatabasePath(), root + QStringLiteral("/Dorsa.db"));
    }

    void filePathsCreateNothingAtTheFile()
    {
        QVERIFY(!QFileInfo::exists(dumpZipPath()));
        QVERIFY(dumpZipPath().endsWith(QStringLiteral("/AEDumper.zip")));
        const QStringList models = digitalHumanModelPath();
        QCOMPARE(models.size(), 2);
        QVERIFY(models.at(0).endsWith(QStringLiteral("3DModel/tamaro_male.fbx")));
        QVERIFY(models.at(1).endsWith(QStringLiteral("3DModel/tamaro_female.fbx")));
        QVERIFY(!QFileInfo::exists(models.at(0)));
        // Asking for a model path creates the folder that will hold it but not the model file.
        QVERIFY(QFileInfo(QFileInfo(models.at(0)).path()).isDir());
        QVERIFY(virtualBackgroundFilePath(QStringLiteral("bg.png")).endsWith(QStringLiteral("/vbg/bg.png")));
        // cleanup() does not touch folders, so the test takes down the ones it caused to be
        // created.
        QDir(QFileInfo(models.at(0)).path()).removeRecursively();
        QDir(resourceDir()).removeRecursively();
    }

    void unreplacedPlaceholdersReadAsOn()
    {
        QCOMPARE(customType(), QStringLiteral("@custom_type@"));
        // The settings are handed out by reference, and the last check compares addresses: each
        // call must return the same object, not a new one. Text fields keep their raw placeholder,
        // while the flags checked here read as true.
        const OvCustomConfig &config = customConfig();
        QVERIFY(config.loginPage->showPrivacy && config.loginPage->showForgetPassword);
        QVERIFY(config.app->showRepassword);
        QCOMPARE(config.app->exeName, QStringLiteral("@exeName@"));
        QCOMPARE(config.errorText->errorCode3011, QStringLiteral("@content_error_code_3011@"));
        QCOMPARE(&customConfig(), &config);
    }

    void webViewDebuggingIsOffUntilEnabled()
    {
        // This holds only while nothing earlier in the process has switched debugging on.
        // cleanup() does not switch it off, so a test that needs it off must run before this one.
        QVERIFY(!isWebViewDebuggingEnabled());
        enableWebViewDebugging();
        QVERIFY(isWebViewDebuggingEnabled());
    }

    void localDatabaseIsEncrypted()
    {
        {
            // The inner block destroys the query and the handle before the file is read from disk.
            // Together with close(), this makes sure the written rows are in the file and no
            // statement holds it.
            QSqlDatabase db = openLocalDatabase();
            QCOMPARE(db.driverName(), QStringLiteral("SQLITECIPHER"));
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS login_info(username text primary key, password text)")));
            QVERIFY(query.exec(QStringLiteral("INSERT OR REPLACE INTO login_info VALUES('alice', 'x')")));
            db.close();
        }
        QFile file(localDatabasePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A plain SQLite file starts with this text, and a stored name would appear in it
        // readable. Both must be absent from the raw bytes.
        QVERIFY(!bytes.startsWith("SQLite format 3"));
        QVERIFY(!bytes.contains("alice"));
        file.close();

        QSqlDatabase again = openLocalDatabase();
        QVERIFY(again.open());
        QSqlQuery rows(QStringLiteral("SELECT username FROM login_info"), again);
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toString(), QStringLiteral("alice"));
        again.close();

        // A password takes effect at the next open, which is why the connection is closed first.
        // The wrong key must fail with an error text instead of opening an empty database.
        again.setPassword(QStringLiteral("wrong-key"));
        QVERIFY(!again.open());
        QVERIFY(!again.lastError().text().isEmpty());
    }

    void unreadableLocalDatabaseIsKeptAsideAndCreatedAnew_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a database") << QByteArray(8192, 'x');
        // The length 16 is given so that the zero byte ending the header is kept; without it the
        // array would stop at 15 characters. With the zeros, the content is 116 bytes.
        QTest::newRow("a bare header") << QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\0');
    }

    void unreadableLocalDatabaseIsKeptAsideAndCreatedAnew()
    {
        QFETCH(QByteArray, content);
        QSqlDatabase::database().close();
        const QString path = localDatabasePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // The pattern also matches the side files and the .damaged copy from an earlier row, so
        // the copy checked below can only come from this run. entryList() returns bare names,
        // hence the folder is put in front again.
        for (const QString &old : QDir(QFileInfo(path).path()).entryList({QStringLiteral("Dorsa.db*")}))
            QFile::remove(QFileInfo(path).path() + QLatin1Char('/') + old);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QStringList lines;
        // The list is a local variable, so the pointer is set before the sink is installed and
        // cleared after the sink is removed. Only lines logged by this one call are collected.
        g_editionLogLines = &lines;
        setLogSink(&collectEditionLogLine);
        QSqlDatabase db = openLocalDatabase();
        setLogSink(nullptr);
        g_editionLogLines = nullptr;

        // After a recovery the connection must come back already open; the test does not call
        // open() itself.
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        // Without IF NOT EXISTS this statement fails if the table is already there, so its success
        // shows that the database is new.
        QVERIFY(
            query.exec(QStringLiteral("CREATE TABLE login_info(username text primary key, password text)")));
        QFile aside(path + QStringLiteral(".damaged"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // The unreadable file must survive byte for byte under the new name, and exactly one log
        // line must tell of it.
        QCOMPARE(aside.readAll(), content);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("kept as")), qPrintable(lines.first()));
        db.close();
    }
};

TAMARO_TEST_GUILESS_MAIN(TestEdition)
#include "tst_edition.moc"
