// The client started without a launch link: on a real display it shows its one message and ends.

#include <singleinstanceguard.h>
#include <testenvironment.h>

#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {
// The visible windows of a process, none while it shows none. A failed search counts as none and is tried
// again: Debian's xdotool ends with BadWindow when any window of the display goes away while it walks the
// window tree, as other tests' windows on the shared display and the client's start-up windows do.
QStringList visibleWindowsOf(qint64 pid)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--pid"), QString::number(pid)});
    if (!search.waitForFinished(10000) || search.exitStatus() != QProcess::NormalExit)
        return {};
    return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

class TestEntryWithoutLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString runtime = useTemporaryHome() + QStringLiteral("/run");
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
    }

    void startWithoutLinkShowsTheMessageAndEndsWithZero()
    {
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        client.setProcessEnvironment(env);
        client.start(qEnvironmentVariable("TAMARO_BIN_DIR") + QStringLiteral("/Velmora"), QStringList());
        QVERIFY(client.waitForStarted(5000));

        // The message box is the only window; answer it with the keyboard.
        // The wait asks again after it saw the answer: windows once found are kept.
        const qint64 pid = client.processId();
        QStringList windows;
        const auto messageShownOrClientEnded = [&] {
            if (windows.isEmpty())
                windows = visibleWindowsOf(pid);
            return !windows.isEmpty() || client.state() == QProcess::NotRunning;
        };
        QTRY_VERIFY_WITH_TIMEOUT(messageShownOrClientEnded(), 60000);
        QVERIFY2(client.state() != QProcess::NotRunning, "the client ended without showing its message");
        QCOMPARE(windows.size(), 1);
        // The key's release may find the window gone already: the client's end tells whether it arrived.
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"),
                                                      windows.first(), QStringLiteral("Return")});

        QVERIFY(client.waitForFinished(10000));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        // No single-instance channel was opened.
        SingleInstanceGuard probe(QStringLiteral("Velmora"));
        QVERIFY(!QFileInfo::exists(probe.socketPath()));
        QVERIFY(!QFileInfo::exists(probe.lockPath()));
    }
};

TAMARO_TEST_GUILESS_MAIN(TestEntryWithoutLink)
#include "tst_entrywithoutlink.moc"
