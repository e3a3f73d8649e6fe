/*
 * Drives the process-wide ExceptionManager against real folders: tests plant dump files,
 * checkAndUpload announces them through the uploadCrashDump signal, and removeDumps deletes what
 * was announced. One test crashes a child process to get a genuine dump, and the last follows an
 * announcement into a fake engine. The manager is a singleton that outlives a test, so init points
 * it at a fresh log folder with start, and cleanup calls removeDumps to drop what it still
 * remembers. Log lines arrive through a sink in a shared list that init empties.
 */
#include "exceptionmanager.h"
#include "fakerooksdk.h"
#include "logging.h"
#include "rooksdkadaptortestaccess.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kAppName = QStringLiteral("Velmora");

// Kept at file scope because the sink is a plain function with no object to hold the lines.
QStringList g_exceptionLogLines;

void collectExceptionLogLine(const QByteArray &line)
{
    g_exceptionLogLines.append(QString::fromUtf8(line));
}

// Returns false when the file cannot be opened, as when its folder is missing, or when the write
// falls short. An existing file is overwritten.
bool writeDumpFile(const QString &path, const QByteArray &content = "dump")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Sorted by name, so results can be compared with literal lists. A missing folder gives an empty
// list, just like an empty one.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Where the system keeps this user's crash dumps: beside the application's local data folder.
QString systemDumpFolder()
{
    // AppLocalDataLocation ends in the application name, which the ".." takes off again. cleanPath
    // resolves that in the text alone, so the application's own folder need not exist.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                           QStringLiteral("/../CrashDumps"));
}

} // namespace

class TestExceptionManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void crashOfAChildLeavesADumpThatIsAnnouncedForUpload();
    void severalDumpsInTheDatabaseAreAnnouncedOnce();
    void systemDumpsOfThisApplicationAreMovedIntoTheDatabase();
    void dumpsInBothPlacesAreAnnouncedTwice();
    void removeDumpsDeletesOnlyTheAnnouncedDumps();
    void removeDumpsWithoutAnnouncementDeletesNothing();
    void withoutDumpFoldersNothingIsAnnouncedOrLogged();
    void announcedDumpsAreUploadedByTheEngineAsCrashLogs();

private:
    QString reportsFolder() const { return m_logFolder->path() + QStringLiteral("/reports"); }

    // Replaced by init for the next test; the old folder is deleted from disk with its object.
    std::unique_ptr<QTemporaryDir> m_logFolder;
};

void TestExceptionManager::initTestCase()
{
    useTemporaryHome();
    // Must come before the first systemDumpFolder call, because the path Qt returns there is built
    // from the application name.
    QCoreApplication::setApplicationName(kAppName);
    setLogSink(&collectExceptionLogLine);
}

void TestExceptionManager::init()
{
    // The new folder is created before reset deletes the old one, so two successive tests cannot
    // get the same path.
    m_logFolder.reset(new QTemporaryDir);
    QVERIFY(m_logFolder->isValid());
    // The crash handler makes the database's reports folder when it starts; it starts once per process.
    QVERIFY(QDir().mkpath(reportsFolder()));
    // Called again for each test: this is what moves the singleton from the previous test's folder
    // to the new one.
    ExceptionManager::instance()->start(kAppName, m_logFolder->path());
    QVERIFY(QDir().mkpath(systemDumpFolder()));
    // Comes last, so that tests comparing the list see nothing logged during the setup.
    g_exceptionLogLines.clear();
}

void TestExceptionManager::cleanup()
{
    // QtTest runs cleanup after a failed test as well, so planted system dumps do not leak into
    // the next one.
    QDir(systemDumpFolder()).removeRecursively();
    // Forget what the test announced.
    ExceptionManager::instance()->removeDumps();
}

void TestExceptionManager::crashOfAChildLeavesADumpThatIsAnnouncedForUpload()
{
    QTemporaryDir childLog;
    QVERIFY(childLog.isValid());
    QProcess child;
    child.start(QStringLiteral(EXCEPTIONMANAGER_CHILD), {kAppName, childLog.path()});
    QVERIFY(child.waitForFinished(60000));
    // A child that merely returned an error code would report NormalExit; the test needs a real
    // crash.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QStringList reports = filesIn(childLog.path() + QStringLiteral("/reports"));
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().endsWith(QLatin1String(".dmp")), qPrintable(reports.first()));

    ExceptionManager *manager = ExceptionManager::instance();
    // The dump was written by another process, so the manager can learn of it only by looking in
    // the folder.
    manager->start(kAppName, childLog.path());
    QSignalSpy upload(manager, &ExceptionManager::uploadCrashDump);
    manager->checkAndUpload();
    // Read straight after the call with no event loop running, so the signal has to be emitted
    // before checkAndUpload returns.
    QCOMPARE(upload.count(), 1);
    QCOMPARE(g_exceptionLogLines,
             QStringList{QStringLiteral(
                             "UI ExceptionManager::checkAndUpload cacheDir: %1/reports/, find dmp file: %2")
                             .arg(childLog.path(), reports.first())});

    manager->removeDumps();
    QVERIFY(filesIn(childLog.path() + QStringLiteral("/reports")).isEmpty());
}

void TestExceptionManager::severalDumpsInTheDatabaseAreAnnouncedOnce()
{
    QVERIFY(writeDumpFile(reportsFolder() + QStringLiteral("/1-a.dmp")));
    QVERIFY(writeDumpFile(reportsFolder() + QStringLiteral("/2-b.dmp")));
    QSignalSpy upload(ExceptionManager::instance(), &ExceptionManager::uploadCrashDump);
    ExceptionManager::instance()->checkAndUpload();
    // One announcement stands for the whole database folder, however many dumps it holds: two
    // files, one signal.
    QCOMPARE(upload.count(), 1);
}

void TestExceptionManager::systemDumpsOfThisApplicationAreMovedIntoTheDatabase()
{
    const QString system = systemDumpFolder();
    // Near misses, which must stay where they are: another program, a wrong extension, the
    // application name not at the start, and a further suffix after ".dmp".
    const QStringList others{QStringLiteral("Other.exe.12.dmp"), QStringLiteral("Velmora.log"),
                             QStringLiteral("MyVelmora.exe.7.dmp"), QStringLiteral("Velmora.exe.8.dmp.txt")};
    for (const QString &name : others)
        QVERIFY(writeDumpFile(system + QLatin1Char('/') + name));
    QVERIFY(writeDumpFile(system + QStringLiteral("/Velmora.exe.4242.dmp"), "minidump"));
    QSignalSpy upload(ExceptionManager::instance(), &ExceptionManager::uploadCrashDump);

    ExceptionManager::instance()->checkAndUpload();

    // The moved dump ends up in the database folder, yet it is not announced a second time from
    // there.
    QCOMPARE(upload.count(), 1);
    QCOMPARE(filesIn(reportsFolder()), QStringList{QStringLiteral("Velmora.exe.4242.dmp")});
    QFile moved(reportsFolder() + QStringLiteral("/Velmora.exe.4242.dmp"));
    QVERIFY(moved.open(QIODevice::ReadOnly));
    QCOMPARE(moved.readAll(), QByteArray("minidump"));
    // filesIn returns names in order, while the list above is in the order of writing.
    QStringList expectedOthers = others;
    expectedOthers.sort();
    QCOMPARE(filesIn(system), expectedOthers);
    QCOMPARE(g_exceptionLogLines.size(), 2);
    QCOMPARE(g_exceptionLogLines.last(),
             QStringLiteral("UI ExceptionManager::checkAndUpload cacheDir: %1/, find dmp bExistOurAppDump: 1")
                 .arg(reportsFolder()));
}

void TestExceptionManager::dumpsInBothPlacesAreAnnouncedTwice()
{
    QVERIFY(writeDumpFile(reportsFolder() + QStringLiteral("/1-a.dmp")));
    QVERIFY(writeDumpFile(systemDumpFolder() + QStringLiteral("/Velmora.exe.1.dmp")));
    QSignalSpy upload(ExceptionManager::instance(), &ExceptionManager::uploadCrashDump);
    ExceptionManager::instance()->checkAndUpload();
    // One signal for the database and one for the system folder.
    QCOMPARE(upload.count(), 2);
}

void TestExceptionManager::removeDumpsDeletesOnlyTheAnnouncedDumps()
{
    QVERIFY(writeDumpFile(reportsFolder() + QStringLiteral("/1-a.dmp")));
    QVERIFY(writeDumpFile(systemDumpFolder() + QStringLiteral("/Velmora.exe.1.dmp")));
    QVERIFY(writeDumpFile(reportsFolder() + QStringLiteral("/notes.txt")));
    ExceptionManager *manager = ExceptionManager::instance();
    manager->checkAndUpload();
    // Written while the upload runs.
    QVERIFY(writeDumpFile(reportsFolder() + QStringLiteral("/2-b.dmp")));

    manager->removeDumps();

    // The dump moved from the system folder is gone too. The set to delete is fixed by
    // checkAndUpload, so 2-b.dmp, written afterwards, survives.
    QCOMPARE(filesIn(reportsFolder()), (QStringList{QStringLiteral("2-b.dmp"), QStringLiteral("notes.txt")}));

    // The dump left over is announced, and then removed, with the next upload.
    QSignalSpy upload(manager, &ExceptionManager::uploadCrashDump);
    manager->checkAndUpload();
    QCOMPARE(upload.count(), 1);
    manager->removeDumps();
    QCOMPARE(filesIn(reportsFolder()), QStringList{QStringLiteral("notes.txt")});
}

void TestExceptionManager::removeDumpsWithoutAnnouncementDeletesNothing()
{
    QVERIFY(writeDumpFile(reportsFolder() + QStringLiteral("/1-a.dmp")));
    // The file is on disk but was not announced, so removal must work from what the manager
    // remembers and not from a folder scan.
    ExceptionManager::instance()->removeDumps();
    QCOMPARE(filesIn(reportsFolder()), QStringList{QStringLiteral("1-a.dmp")});
}

void TestExceptionManager::withoutDumpFoldersNothingIsAnnouncedOrLogged()
{
    QVERIFY(QDir(reportsFolder()).removeRecursively());
    QVERIFY(QDir(systemDumpFolder()).removeRecursively());
    QSignalSpy upload(ExceptionManager::instance(), &ExceptionManager::uploadCrashDump);
    ExceptionManager::instance()->checkAndUpload();
    QCOMPARE(upload.count(), 0);
    QVERIFY(g_exceptionLogLines.isEmpty());
}

void TestExceptionManager::announcedDumpsAreUploadedByTheEngineAsCrashLogs()
{
    // Declared outside the inner block so that it outlives the adaptor, which holds a pointer to
    // it.
    FakeRookSdk engine;
    {
        const std::unique_ptr<RookSdkAdaptor> adaptor = RookSdkAdaptorTestAccess::create();
        adaptor->initWithEngine(&engine, OvMeetingKitConfigs());
        // Drops the calls recorded during initialisation, leaving those caused by the
        // announcement.
        engine.clearCalls();
        QVERIFY(writeDumpFile(reportsFolder() + QStringLiteral("/1-a.dmp")));

        ExceptionManager::instance()->checkAndUpload();

        const QVector<FakeCall> uploads = engine.callsNamed(QStringLiteral("logUpload"));
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads.first().args, (QVariantList{1, QByteArray("")}));
    }
    // Set once the adaptor is destroyed, so that lines go to the list again whatever its lifetime
    // did to the process-wide sink.
    setLogSink(&collectExceptionLogLine);
}

TAMARO_TEST_GUILESS_MAIN(TestExceptionManager)
#include "tst_exceptionmanager.moc"
