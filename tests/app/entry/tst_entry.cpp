// Starts the client itself, as the host application does, and checks how instances hand over links.

#include <singleinstanceguard.h>
#include <testenvironment.h>

#include <QDir>
#include <QDirIterator>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
const QString kLoginLink =
    QStringLiteral("tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login");

// Without TAMARO_BIN_DIR this becomes "/Velmora"; initTestCase checks that the file exists before
// any test starts it.
QString clientPath()
{
    return qEnvironmentVariable("TAMARO_BIN_DIR") + QStringLiteral("/Velmora");
}
} // namespace

class TestEntry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Everything below has to be in place before the first start(), which copies this
        // process's environment for the client. Guards created in the test and the clients thus
        // share one runtime directory, apart from that of the user's session.
        const QString home = useTemporaryHome();
        m_runtime = home + QStringLiteral("/run");
        QVERIFY(QDir().mkpath(m_runtime));
        // The XDG specification asks for a runtime directory that only its owner can enter, and Qt
        // checks this.
        QFile::setPermissions(m_runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
        QVERIFY2(QFileInfo::exists(clientPath()), qPrintable(clientPath()));
    }

    // Runs after every test function and every data row, also after a failed one. Waiting for each
    // killed client keeps it from still holding the instance lock when the next row starts.
    void cleanup()
    {
        for (const auto &process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        m_processes.clear();
    }

    void laterInstanceHandsItsLinkOverAndEnds()
    {
        QProcess *first = start({kLoginLink});
        QVERIFY(waitUntilFirstInstance(first));
        QProcess *second = start({QStringLiteral("tamaro://joinmeeting?number=100200300")});
        QVERIFY(second->waitForFinished(30000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
    }

    void laterInstanceHandsOverWhatItWasStartedWith_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("link") << QStringList{kLoginLink} << kLoginLink;
        // These arguments carry no link, so the later instance sends the fixed wake-up text
        // instead.
        QTest::newRow("platform options only")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
            << QStringLiteral("Wake up OvDorsa");
    }

    void laterInstanceHandsOverWhatItWasStartedWith()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        expectHandOver(arguments, message);
    }

    // A restart gives up waiting for an old instance that does not end and hands it the link instead.
    void restartWhileTheOldInstanceStaysHandsItsLinkOver()
    {
        expectHandOver({QStringLiteral("reboot"), kLoginLink}, kLoginLink);
    }

    // The running instance owns the settings store, the renderer and the graphics driver; a later one
    // touches none of them before it hands over. The first instance asks for quick scenes and OpenGL only
    // once a web page needs them: nothing of either comes before its start-up window.
    void laterInstanceTouchesNothingBeforeHandingOver()
    {
        QTemporaryDir probes;
        const QString firstProbe = probes.filePath(QStringLiteral("first"));
        const QString laterProbe = probes.filePath(QStringLiteral("later"));
        QProcess *first = start({kLoginLink}, probedEnvironment(firstProbe));
        QVERIFY(waitUntilFirstInstance(first));
        QVERIFY(QTest::qWaitFor([&] { return readAll(firstProbe).contains("widget shown"); }, 30000));
        // The probe appends one line per event, so the first line names the earliest one. A quick
        // window or context made before the start-up window would stand here instead.
        const QByteArray beforeWindow = readAll(firstProbe).split('\n').first();
        QCOMPARE(beforeWindow, QByteArray("widget shown"));

        QTemporaryDir laterHome;
        QProcessEnvironment env = probedEnvironment(laterProbe);
        // All four point to one empty directory, so a settings, data or cache file written by the
        // later instance turns up in the search below. XDG_RUNTIME_DIR stays as it is, since the
        // later instance has to find the first one through it.
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            env.insert(QString::fromLatin1(name), laterHome.path());
        QProcess *later = start({QStringLiteral("tamaro://joinmeeting?number=100200300")}, env);
        QVERIFY(later->waitForFinished(30000));
        QCOMPARE(later->exitCode(), 0);
        // The probe creates its file with its first note, and readAll gives an empty array for a
        // missing file, so this holds only if nothing was noted.
        QCOMPARE(readAll(laterProbe), QByteArray());
        QDirIterator written(laterHome.path(), QDir::Files | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
        QVERIFY2(!written.hasNext(), qPrintable(written.hasNext() ? written.next() : QString()));
    }

    void refusedLinkKeepsTheRunningSession_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("foreign scheme") << "https://joinmeeting?number=1";
        QTest::newRow("garbage") << "%%%://[[[";
        QTest::newRow("plain wake-up") << "tamaro://wakeup";
        // About 100,000 characters still fit into one argument on Linux, whose limit is 128 KiB,
        // so the client does start and has to deal with the link itself.
        QTest::newRow("overlong") << QStringLiteral("tamaro://joinmeeting?number=") +
                                         QString(100000, QLatin1Char('1'));
    }

    void refusedLinkKeepsTheRunningSession()
    {
        QFETCH(QString, link);
        QProcess *first = start({kLoginLink});
        QVERIFY(waitUntilFirstInstance(first));
        QProcess *second = start({link});
        QVERIFY(second->waitForFinished(30000));
        QCOMPARE(second->exitCode(), 0);
        // Leaves the running instance time to react to whatever reached it before its state is
        // checked.
        QTest::qWait(300);
        QCOMPARE(first->state(), QProcess::Running);
        // A living process might still have stopped listening. Exit code 0 here shows that the
        // first instance still accepts a hand-over; an unanswered one ends with 1.
        QProcess *third = start({kLoginLink});
        QVERIFY(third->waitForFinished(30000));
        QCOMPARE(third->exitCode(), 0);
    }

    void rebootTakesOverOnceTheOldInstanceHasEnded()
    {
        QProcess *old = start({kLoginLink});
        QVERIFY(waitUntilFirstInstance(old));
        QProcess *next = start({QStringLiteral("reboot"), kLoginLink});
        QTest::qWait(300);
        QCOMPARE(next->state(), QProcess::Running); // still waiting for the old one
        // kill() gives the old instance no chance to tidy up, so its lock file and socket may
        // remain and the waiting one has to take over in spite of them.
        old->kill();
        QVERIFY(old->waitForFinished(5000));
        QVERIFY(waitUntilFirstInstance(next));
    }

    void unansweredHandOverEndsWithOne()
    {
        // Someone holds the instance lock but never answers.
        SingleInstanceGuard probe(QStringLiteral("Velmora"));
        // Only the lock is taken, under the path the client uses, and it is held until the
        // function returns. The later instance therefore sees an owner but gets no reply.
        QLockFile lock(probe.lockPath());
        QVERIFY(lock.tryLock());
        QProcess *later = start({kLoginLink});
        QVERIFY(later->waitForFinished(15000));
        QCOMPARE(later->exitCode(), 1);
    }

private:
    // A later process started with these arguments hands the message to the instance this test holds, and
    // ends.
    void expectHandOver(const QStringList &arguments, const QString &message)
    {
        // The guard has to exist before the client starts; otherwise the client would become the
        // first instance itself.
        SingleInstanceGuard first(QStringLiteral("Velmora"));
        QVERIFY(!first.isRunning());
        QSignalSpy received(&first, &SingleInstanceGuard::messageReceived);
        QProcess *later = start(arguments);
        // This wait runs the event loop in which the guard receives the message, so it has to come
        // before waitForFinished, which blocks without running one. The long limit covers a
        // restart, which first waits for the old instance to end.
        QVERIFY(received.wait(60000));
        QCOMPARE(received.at(0).at(0).toString(), message);
        QVERIFY(later->waitForFinished(30000));
        QCOMPARE(later->exitCode(), 0);
    }

    // `env` is a copy, so the caller's environment stays unchanged, and its default is read anew
    // at each call, after initTestCase has set the variables. m_processes owns the process; the
    // returned pointer stays valid until cleanup(), even when the vector grows.
    QProcess *start(const QStringList &arguments,
                    QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
    {
        auto process = std::make_unique<QProcess>();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(clientPath(), arguments);
        process->waitForStarted(5000);
        m_processes.push_back(std::move(process));
        return m_processes.back().get();
    }

    static QProcessEnvironment probedEnvironment(const QString &probeFile)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The loader places a preloaded library ahead of Qt's own, so the client's calls reach the
        // probe's functions first.
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(STARTUP_PROBE_LIBRARY));
        env.insert(QStringLiteral("TAMARO_STARTUP_PROBE"), probeFile);
        return env;
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The first instance holds the instance lock; a killed one may have left its socket file behind.
    bool waitUntilFirstInstance(const QProcess *first)
    {
        SingleInstanceGuard probe(QStringLiteral("Velmora"));
        return QTest::qWaitFor(
            [&] {
                // getLockInfo only reads who holds the lock and does not take it. Comparing the
                // process id rules out a lock file left by a killed instance, and the socket has
                // to exist as well before a later client can hand anything over.
                QLockFile lock(probe.lockPath());
                qint64 pid = 0;
                QString host, application;
                return lock.getLockInfo(&pid, &host, &application) && pid == first->processId() &&
                       QFileInfo::exists(probe.socketPath());
            },
            30000);
    }

    QString m_runtime;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

TAMARO_TEST_GUILESS_MAIN(TestEntry)
#include "tst_entry.moc"
