/*
 * Runs a helper program that starts crash reporting and then crashes or exits, and judges the
 * outcome from outside by its exit status and the files in the database's reports folder. The
 * crash has to happen in another process because it ends that process. The refusal test needs no
 * crash and calls the crash client directly in the test process.
 */
#include "crashhandlerclient.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

// The path is compiled in through a macro, and the set-up checks that it can be executed.
const QString crashChildPath = QStringLiteral(CRASHREPORT_CHILD);

// Hidden and system entries count as well, so a leftover temporary file would show up. A folder
// that does not exist gives an empty list.
QStringList reportsFolderEntries(const QString &database)
{
    return QDir(database + QStringLiteral("/reports"))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The text between the line "<title>:" and the next section title (or the end).
QByteArray section(const QByteArray &report, const QByteArray &title, const QByteArray &nextTitle)
{
    // The title must fill a whole line after a newline, so a title on the report's very first line
    // is not found.
    const int start = report.indexOf('\n' + title + ":\n");
    if (start < 0)
        return {};
    // The 3 covers the newline before the title, the colon and the newline after it. For
    // "x\nmodules:\na\nbacktrace:\n" the start is 1 and the body begins at 1 + 7 + 3 = 11.
    const int bodyStart = start + title.size() + 3;
    // The search starts one character early because the newline that ends the title line may also
    // be the one before the next title, as in an empty section.
    const int end = nextTitle.isEmpty() ? -1 : report.indexOf('\n' + nextTitle + ":\n", bodyStart - 1);
    // The body keeps its last newline: in the example the end is 12, so 12 + 1 - 11 = 2
    // characters, "a\n", are returned. Without a next title the rest of the report is returned.
    return report.mid(bodyStart, end < 0 ? -1 : end + 1 - bodyStart);
}

} // namespace

class CrashReportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fatalSignalLeavesOneReportAndEndsBySignal_data();
    void fatalSignalLeavesOneReportAndEndsBySignal();
    void normalExitLeavesNoReport();
    void unwritableDatabaseIsRefused_data();
    void unwritableDatabaseIsRefused();
};

void CrashReportTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(QFileInfo(crashChildPath).isExecutable(), qPrintable(crashChildPath));
}

void CrashReportTest::fatalSignalLeavesOneReportAndEndsBySignal_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QByteArray>("signalName");
    // A prefix of the address line's value: faults carry one, sent signals none.
    QTest::addColumn<QByteArray>("address");

    // The trailing newline makes this the whole value, exactly 0x0. The rows with a bare "0x"
    // accept whatever address the fault had.
    QTest::newRow("null write") << "segv" << SIGSEGV << QByteArray("SIGSEGV") << QByteArray("0x0\n");
    QTest::newRow("abort") << "abort" << SIGABRT << QByteArray("SIGABRT") << QByteArray("none\n");
    QTest::newRow("division by zero") << "fpe" << SIGFPE << QByteArray("SIGFPE") << QByteArray("0x");
    QTest::newRow("trap instruction") << "ill" << SIGILL << QByteArray("SIGILL") << QByteArray("0x");
    QTest::newRow("raised bus error") << "bus" << SIGBUS << QByteArray("SIGBUS") << QByteArray("none\n");
    QTest::newRow("stack overflow") << "stackoverflow" << SIGSEGV << QByteArray("SIGSEGV")
                                    << QByteArray("0x");
}

void CrashReportTest::fatalSignalLeavesOneReportAndEndsBySignal()
{
    QFETCH(QString, how);
    QFETCH(int, signalNumber);
    QFETCH(QByteArray, signalName);
    QFETCH(QByteArray, address);

    QTemporaryDir database;
    QVERIFY(database.isValid());
    QProcess child;
    // Anything the child drops into its working directory, such as a core file, is removed with
    // the temporary folder.
    child.setWorkingDirectory(database.path());
    child.start(crashChildPath, {database.path(), how});
    QVERIFY(child.waitForStarted());
    // Read while the child is known to have started, since QProcess gives 0 once the process has
    // ended.
    const qint64 childPid = child.processId();
    QVERIFY(child.waitForFinished(60000));
    // A child that caught the signal and then exited by itself would count as a normal exit and
    // fail here.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // For a child ended by a signal, QProcess reports the signal number as the exit code.
    QCOMPARE(child.exitCode(), signalNumber);

    const QStringList entries = reportsFolderEntries(database.path());
    // Exactly one entry: neither a second report nor a partly written file may remain.
    QCOMPARE(entries.size(), 1);
    QVERIFY(entries.first().endsWith(QLatin1String(".dmp")));
    QFile file(database.path() + QStringLiteral("/reports/") + entries.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray report = file.readAll();

    // The signal must be the report's first line, for example "signal: 11 SIGSEGV" on Linux.
    QVERIFY(report.startsWith("signal: " + QByteArray::number(signalNumber) + ' ' + signalName + '\n'));
    QVERIFY(report.contains("\naddress: " + address));
    QVERIFY(report.contains("\npid: " + QByteArray::number(childPid) + '\n'));
    QVERIFY(report.contains("\ndatabase: " + QFile::encodeName(database.path()) + '\n'));
    QVERIFY(report.contains("\nurl: http://127.0.0.1:8000\n"));
    QVERIFY(report.contains("\nannotation: buildNumber=6.2.0.1234\n"));
    QVERIFY(report.contains("\nargument: --no-rate-limit\n"));

    // Symbolic links are resolved first, because the module list is expected to hold the file's
    // real path.
    const QByteArray childFile = QFile::encodeName(QFileInfo(crashChildPath).canonicalFilePath());
    const QByteArray modules = section(report, "modules", "backtrace");
    QVERIFY2(modules.contains(childFile), modules.constData());
    // Linux gives this name to the main thread's stack in a process's memory map.
    QVERIFY(modules.contains("[stack]"));

    const QByteArray backtrace = section(report, "backtrace", {});
    QVERIFY2(backtrace.contains("[0x"), report.constData());
    QVERIFY2(backtrace.contains(QFileInfo(crashChildPath).fileName().toUtf8()), backtrace.constData());
}

void CrashReportTest::normalExitLeavesNoReport()
{
    QTemporaryDir database;
    QVERIFY(database.isValid());
    QProcess child;
    child.start(crashChildPath, {database.path(), QStringLiteral("exit")});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // The helper returns 3 or 4 when reporting did not start, so 0 also proves that the empty
    // folder is not due to a handler that never ran.
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(reportsFolderEntries(database.path()).isEmpty());
}

// Covers a database that cannot be created and one whose reports folder exists but cannot be
// written. Only the plain-file row holds for the super-user too, since nobody can make a folder
// below a file.
void CrashReportTest::unwritableDatabaseIsRefused_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("database");
    QTest::addColumn<bool>("needsPermissions");

    // The blocker is made first: a plain file, or a folder without write permission.
    QTest::newRow("below a plain file") << QStringLiteral("file") << QStringLiteral("file/crash") << false;
    QTest::newRow("below a read-only folder")
        << QStringLiteral("folder") << QStringLiteral("folder/crash") << true;
    QTest::newRow("read-only reports folder")
        << QStringLiteral("crash/reports") << QStringLiteral("crash") << true;
}

void CrashReportTest::unwritableDatabaseIsRefused()
{
    QFETCH(QString, blocker);
    QFETCH(QString, database);
    QFETCH(bool, needsPermissions);
    if (needsPermissions && geteuid() == 0)
        QSKIP("permissions do not bind the super-user");

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString blockerPath = root.filePath(blocker);
    if (needsPermissions) {
        QVERIFY(QDir().mkpath(blockerPath));
        // The execute right stays so that the folder can still be entered; only writing is taken
        // away.
        QVERIFY(QFile::setPermissions(blockerPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
        QFile file(blockerPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Qt Test fails the function if this warning never comes, so the refusal must also be logged.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^CrashHandlerClient: cannot write")));
    QVERIFY(!CrashHandlerClient::startHandler(root.filePath(database), root.filePath(database),
                                              QUrl(QStringLiteral("http://127.0.0.1:8000")), {},
                                              {QStringLiteral("--no-rate-limit")}));
    QVERIFY(!CrashHandlerClient::waitForHandlerStart());
    // Write permission is given back so that the temporary folder can be removed.
    QFile::setPermissions(blockerPath,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TAMARO_TEST_GUILESS_MAIN(CrashReportTest)
#include "tst_crashreport.moc"
