// The application store across starts of the client: each start is a real process of this executable.

#include <edition.h>
#include <logging.h>
#include <ovcache_p.h>
#include <testenvironment.h>

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace {
// The parent passes these as the mode argument, and the entry function at the end compares against
// them.
const char writeMode[] = "--write-app-setting";
const char readMode[] = "--read-app-setting";
const QString kSetting = QStringLiteral("tamaro://qt.app.service/setting/enterSound");

// Log lines share standard output with the "read" line, so the parent gets both in one capture;
// the prefix keeps them apart.
void printLogLine(const QByteArray &line)
{
    std::printf("log %s\n", line.constData());
}

// One start in the given home: writes the setting, or prints what it reads.
int runStart(int argc, char **argv, bool write)
{
    // The home and XDG variables are set before the application object and the first use of the
    // cache, so that paths are worked out from the given home.
    const QByteArray home = argv[2];
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    QCoreApplication app(argc, argv);
    setLogSink(&printLogLine);
    if (write)
        OvCache::instance()->set(QString::fromUtf8(argv[3]), kSetting);
    else
        std::printf("read %s\n", OvCache::instance()->getString(kSetting).toUtf8().constData());
    setLogSink(nullptr);
    return 0;
}
} // namespace

class TestOvCacheAppStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_home = useTemporaryHome(); }

    // The test puts a folder where the application store belongs. One process then writes the
    // setting and a second one reads it, so the value can have travelled by disk only.
    void folderInPlaceOfTheStoreKeepsSettingsAcrossStarts()
    {
        const QString storePath = cacheDir() + OvCachePrivate::appStoreIdFor();
        QVERIFY(QDir().mkpath(storePath));

        const QByteArray firstStart =
            start({QString::fromLatin1(writeMode), m_home, QStringLiteral("chime")});
        // A child that failed gives "start failed", which lacks "store:" and so fails here as
        // well.
        QVERIFY2(firstStart.contains("store:"), firstStart.constData());
        QVERIFY2(start({QString::fromLatin1(readMode), m_home}).contains("read chime\n"),
                 storePath.toUtf8().constData());
        // The obstacle must still be there: the cache works around it and does not delete it.
        QVERIFY(QFileInfo(storePath).isDir());
    }

private:
    // Runs this executable again and returns its standard output. A timeout or a non-zero exit
    // code becomes a text that the callers' checks do not match.
    QByteArray start(const QStringList &arguments)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The class name goes first to name the test to enter. The entry function expects the mode
        // in argv[1], so it relies on that name having been taken off.
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{QString::fromLatin1(staticMetaObject.className())} + arguments);
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            return QByteArray("start failed");
        return child.readAllStandardOutput();
    }

    QString m_home;
};

// Child starts are recognised by argument count and mode: program, mode, home and value make 4,
// and reading needs no value, so 3. Anything else is a normal test run.
int TAMARO_TEST_ENTRY(TestOvCacheAppStore)(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], writeMode) == 0)
        return runStart(argc, argv, true);
    if (argc == 3 && std::strcmp(argv[1], readMode) == 0)
        return runStart(argc, argv, false);
    QCoreApplication app(argc, argv);
    TestOvCacheAppStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ovcacheappstore.moc"
