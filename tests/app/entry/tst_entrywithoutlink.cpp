// The client started without a launch link: on a real display it shows its one message and ends.

#include <singleinstanceguard.h>
#include <testenvironment.h>

#include <QDir>
#include <QProcess>
#include <QtTest>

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
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(client.processId())});
        QVERIFY(search.waitForFinished(15000));
        const QStringList windows =
            QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(windows.size(), 1);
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
