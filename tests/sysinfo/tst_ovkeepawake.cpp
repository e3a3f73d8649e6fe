// The keep-awake locks against a login manager and a screen saver of the test's own, each on a bus of the
// test's own: no request reaches the machine's buses.

#include "ovkeepawake.h"
#include "ovsysteminfo.h"
#include "ovsystemsleep.h"

#include <firstwindowshown.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

// The login manager's Inhibit: hands out a pipe's writing end and keeps the reading end, which sees the
// end of the pipe once the lock is given back.
class FakeLoginManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    ~FakeLoginManager() override
    {
        // readEnd is -1 until an Inhibit has succeeded, so a fake that was not asked has nothing
        // to close.
        if (readEnd >= 0)
            ::close(readEnd);
    }
    // True once the last copy of the writing end is closed: poll then returns 1 for the hang-up
    // and read returns 0 bytes. While the lock is held the pipe is open and empty, so poll returns
    // 0 at once and read, which would block, is not reached. Without a pipe the answer is false.
    bool lockGivenBack() const
    {
        pollfd waiting{readEnd, POLLIN, 0};
        char byte = 0;
        return readEnd >= 0 && ::poll(&waiting, 1, 0) == 1 && ::read(readEnd, &byte, 1) == 0;
    }

    QStringList calls;
    int readEnd = -1;

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode)
    {
        calls << QStringList{what, who, why, mode}.join(QLatin1Char('|'));
        int ends[2];
        // O_CLOEXEC keeps both ends out of programs started later; an inherited writing end would
        // hold the pipe open after the client had let go.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return QDBusUnixFileDescriptor();
        if (readEnd >= 0)
            ::close(readEnd);
        readEnd = ends[0];
        // QDBusUnixFileDescriptor duplicates the number it is given, so this process must close
        // its own copy. Left open, it would keep the pipe from ending and lockGivenBack would stay
        // false.
        const QDBusUnixFileDescriptor handed(ends[1]);
        ::close(ends[1]);
        return handed;
    }
};

// Answers each Inhibit with the same cookie, 7, and logs the calls as text. "UnInhibit 7" in the
// list therefore shows that the client handed back the number it was given.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;

public slots:
    uint Inhibit(const QString &who, const QString &why)
    {
        calls << QStringLiteral("Inhibit ") + who;
        return 7;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }
};

class TestOvKeepAwake : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void meetingHoldsBothLocksUntilReleased();
    void lockReleasedBeforeItsAnswerIsGivenBack();
    void resetDropsEveryLock();
    void sleepAndWakeAreReported();

private:
    QString startBus(const QString &name);
    bool waitFor(const std::function<bool()> &condition);

    QTemporaryDir m_dir;
    QList<QProcess *> m_buses;
    FakeLoginManager m_login;
    FakeScreenSaver m_screenSaver;
};

// Starts a private daemon on a socket inside m_dir and returns its address, or an empty string if
// it does not start or prints nothing within ten seconds. With --nofork the daemon stays the
// process QProcess knows, so that killing it later works.
QString TestOvKeepAwake::startBus(const QString &name)
{
    auto *bus = new QProcess(this);
    const QString address = QStringLiteral("unix:path=") + m_dir.filePath(name);
    bus->start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                QStringLiteral("--address=") + address});
    m_buses << bus;
    // The daemon prints its address once it listens.
    return bus->waitForStarted() && bus->waitForReadyRead(10000) ? address : QString();
}

// Polls while running the event loop. The loop is needed because the fakes live in this process
// and get their D-Bus calls through it; a plain sleep would starve them. The condition is
// evaluated once more at the end, so it must give the same answer when repeated.
bool TestOvKeepAwake::waitFor(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(10);
    return condition();
}

void TestOvKeepAwake::initTestCase()
{
    const QString system = startBus(QStringLiteral("system"));
    const QString session = startBus(QStringLiteral("session"));
    QVERIFY(!system.isEmpty() && !session.isEmpty());
    // The client's own connections read these at their first use.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", system.toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", session.toUtf8());
    // The fakes get named connections of their own, apart from the client's, so requests travel
    // through the daemon. sleepAndWakeAreReported later picks up "fake-system" by its name.
    QDBusConnection fakeSystem = QDBusConnection::connectToBus(system, QStringLiteral("fake-system"));
    QDBusConnection fakeSession = QDBusConnection::connectToBus(session, QStringLiteral("fake-session"));
    QVERIFY(fakeSystem.isConnected() && fakeSession.isConnected());
    // The object is registered before the service name, so whoever sees the name can already call
    // it. ExportAllSlots publishes the slots but not lockGivenBack.
    QVERIFY(fakeSystem.registerObject(QStringLiteral("/org/freedesktop/login1"), &m_login,
                                      QDBusConnection::ExportAllSlots));
    QVERIFY(fakeSystem.registerService(QStringLiteral("org.freedesktop.login1")));
    QVERIFY(fakeSession.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &m_screenSaver,
                                       QDBusConnection::ExportAllSlots));
    QVERIFY(fakeSession.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
}

void TestOvKeepAwake::cleanupTestCase()
{
    // The locks are released while the buses still run to carry the requests.
    OvKeepAwake::instance()->require(false, false);
    for (QProcess *bus : qAsConst(m_buses)) {
        bus->kill();
        bus->waitForFinished();
    }
}

// Runs after each test, failed ones included, so that the next starts without a sleep lock and
// with empty call lists.
void TestOvKeepAwake::cleanup()
{
    OvKeepAwake::instance()->require(false, false);
    QTRY_VERIFY(!OvKeepAwake::instance()->holdsSleepInhibitor());
    m_login.calls.clear();
    m_screenSaver.calls.clear();
}

void TestOvKeepAwake::meetingHoldsBothLocksUntilReleased()
{
    OvKeepAwake *keepAwake = OvKeepAwake::instance();
    keepAwake->require(true, true);
    QVERIFY(waitFor(
        [keepAwake] { return keepAwake->holdsSleepInhibitor() && keepAwake->holdsScreenSaverInhibition(); }));
    QCOMPARE(m_login.calls, QStringList{"sleep:idle|Velmora|A meeting is running|block"});
    QCOMPARE(m_screenSaver.calls, QStringList{"Inhibit Velmora"});
    QVERIFY(!m_login.lockGivenBack());
    // Asked again, nothing more is taken.
    keepAwake->require(true, true);
    QCOMPARE(m_login.calls.size(), 1);

    keepAwake->require(false, false);
    // Both flags must fall within require itself; the UnInhibit call reaches the fake later, when
    // the event loop runs, hence the wait that follows.
    QVERIFY(!keepAwake->holdsSleepInhibitor() && !keepAwake->holdsScreenSaverInhibition());
    QVERIFY(waitFor([this] { return m_screenSaver.calls.contains(QStringLiteral("UnInhibit 7")); }));
    QVERIFY(m_login.lockGivenBack());
}

// The test runs no event loop between the two require calls, so the fakes' answers come after the
// need has ended. The late cookie and descriptor must then be handed back, not kept as locks.
void TestOvKeepAwake::lockReleasedBeforeItsAnswerIsGivenBack()
{
    OvKeepAwake *keepAwake = OvKeepAwake::instance();
    keepAwake->require(true, true);
    keepAwake->require(false, false);
    QVERIFY(waitFor([this] { return m_screenSaver.calls.contains(QStringLiteral("UnInhibit 7")); }));
    QVERIFY(waitFor([this] { return m_login.lockGivenBack(); }));
    QVERIFY(!keepAwake->holdsSleepInhibitor() && !keepAwake->holdsScreenSaverInhibition());
}

void TestOvKeepAwake::resetDropsEveryLock()
{
    OvKeepAwake *keepAwake = OvKeepAwake::instance();
    OvSystemInfo::setSystemRequiredFlags(OvSystemInfo::SystemRequired | OvSystemInfo::DisplayRequired);
    QVERIFY(waitFor(
        [keepAwake] { return keepAwake->holdsSleepInhibitor() && keepAwake->holdsScreenSaverInhibition(); }));
    // Reset wins over DisplayRequired passed in the same call: the flags read back empty and both
    // locks go.
    OvSystemInfo::setSystemRequiredFlags(OvSystemInfo::ResetRequired | OvSystemInfo::DisplayRequired);
    QCOMPARE(OvSystemInfo::systemRequiredFlags(), OvSystemInfo::SystemRequiredFlags());
    QVERIFY(!keepAwake->holdsSleepInhibitor() && !keepAwake->holdsScreenSaverInhibition());
    QVERIFY(waitFor([this] { return m_login.lockGivenBack(); }));
}

void TestOvKeepAwake::sleepAndWakeAreReported()
{
    QSignalSpy changes(OvSystemSleep::instance(), &OvSystemSleep::sleepChanged);
    QDBusConnection fakeSystem(QStringLiteral("fake-system"));
    const auto announce = [&fakeSystem](bool sleeping) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        return fakeSystem.send(signal);
    };
    // Before the first window the bus is not watched: had it been, this report would arrive before the
    // later ones.
    QVERIFY(announce(false));
    QWindow window;
    window.show();
    bool watching = false;
    FirstWindowShown::then(&window, [&watching] { watching = true; });
    QTRY_VERIFY(watching);
    for (const bool sleeping : {true, false})
        QVERIFY(announce(sleeping));
    // D-Bus keeps the order of one sender's messages, so the first entry is the sleep and the
    // second the wake.
    QTRY_COMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
}

TAMARO_TEST_MAIN(TestOvKeepAwake)
#include "tst_ovkeepawake.moc"
