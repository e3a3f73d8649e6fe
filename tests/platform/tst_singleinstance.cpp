/*
 * Tests that one program instance per key and user runs as the first, and that later ones hand it
 * their message and end. The test process is itself the first instance for one key; later
 * instances are child processes, or guards in a second thread. The first instance answers from its
 * event loop, so tests that send to this process must keep that loop running while they wait.
 * Other tests use keys of their own and let children play both parts, race each other or be
 * killed. The rest covers refused input, file permissions and bringing the window back.
 */
#include "qtsingleapplication.h"
#include "singleinstanceguard.h"

#include <testenvironment.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <vector>

#include <unistd.h>

namespace {

const QString kAppKey = QStringLiteral("Single Instance Test");

// The user part under which this process's own instance is reached; a sender that gives another
// one ends up on a separate channel.
QString currentUser()
{
    return QString::number(::getuid());
}

// The cast holds because the entry function below creates the application as this type.
QtSingleApplication *singleApp()
{
    return static_cast<QtSingleApplication *>(QCoreApplication::instance());
}

QString instanceChildPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/singleinstance_child");
}

// The caller owns the process; dropping the pointer kills a child that still runs.
std::unique_ptr<QProcess> startChild(const QStringList &arguments)
{
    auto child = std::make_unique<QProcess>();
    child->setProcessChannelMode(QProcess::SeparateChannels);
    child->start(instanceChildPath(), arguments);
    return child;
}

// Waits without blocking the event loop, so the test's own first instance can answer meanwhile.
bool waitUntilFinished(QProcess &child, int timeout = 15000)
{
    // A process that has already ended sends no further finished signal, so waiting for one would
    // run into the timeout.
    if (child.state() == QProcess::NotRunning)
        return true;
    QSignalSpy finished(&child, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
    return finished.wait(timeout);
}

// Blocks without serving this thread's event loop, so it suits children that need no answer from
// the test process. The line is consumed: a later outputLines() starts after it.
bool waitForFirstLine(QProcess &child, const QByteArray &line)
{
    // One limit for the whole loop: each wait gets just the time that is left.
    QDeadlineTimer deadline(15000);
    while (!child.canReadLine()) {
        if (deadline.hasExpired() || !child.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return child.readLine().trimmed() == line;
}

QByteArrayList outputLines(QProcess &child)
{
    QByteArrayList lines = child.readAllStandardOutput().split('\n');
    // The newline at the end leaves an empty last piece, "later\n" splits into "later" and "",
    // which would upset the comparisons.
    lines.removeAll(QByteArray());
    return lines;
}

// Sends from a separate thread while this thread keeps serving its event loop.
bool sendFromAnotherThread(const QString &key, const QString &user, const QString &message, bool *wasLater)
{
    bool later = false;
    bool delivered = false;
    // The guard is created inside the thread, so its socket belongs there and its blocking send
    // does not hold up the receiver. If it finds no first instance it sends nothing and the result
    // is false.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        SingleInstanceGuard sender(key, user);
        later = sender.isRunning();
        delivered = later && sender.sendMessage(message, 5000);
    }));
    // Made before the thread starts, so a quick end cannot slip by unseen.
    QSignalSpy finished(thread.get(), &QThread::finished);
    thread->start();
    if (!thread->isFinished())
        finished.wait(15000);
    // Joins the thread, so both flags are final and may be read without a lock.
    thread->wait();
    if (wasLater)
        *wasLater = later;
    return delivered;
}

QByteArray frame(quint32 announcedSize, const QByteArray &payload)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(announcedSize, bytes.data());
    return bytes + payload;
}

QStringList channelWarnings;
QtMessageHandler previousHandler = nullptr;

// Keeps the channel's own warnings for the test to read and passes everything else on to the
// handler that was there before.
void recordChannelWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && qstrcmp(context.category, "tamaro.singleinstance") == 0)
        channelWarnings << text;
    else
        previousHandler(type, context, text);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void socketNameKeepsOnlyLettersAndTheUser_data();
    void socketNameKeepsOnlyLettersAndTheUser();
    void laterInstanceDeliversItsMessageAndEndsWithZero();
    void messageArrivesUnchanged_data();
    void messageArrivesUnchanged();
    void unacknowledgedMessageEndsWithOne_data();
    void unacknowledgedMessageEndsWithOne();
    void otherKeyOrUserNeverReachesTheInstance_data();
    void otherKeyOrUserNeverReachesTheInstance();
    void simultaneousStartsElectExactlyOneFirstInstance_data();
    void simultaneousStartsElectExactlyOneFirstInstance();
    void killedFirstInstanceDoesNotBlockTheNext();
    void laterInstanceBecomesFirstOnceTheFirstHasEnded();
    void garbageOnTheSocketIsRefused_data();
    void garbageOnTheSocketIsRefused();
    void socketAndLockAreForTheUserOnly();
    void activateWindowBringsTheWindowBack_data();
    void activateWindowBringsTheWindowBack();
    void activateWindowWithoutWindowDoesNothing();
    void messageActivatesTheWindowOnlyWhenAsked_data();
    void messageActivatesTheWindowOnlyWhenAsked();
};

void TestSingleInstance::initTestCase()
{
    // QSignalSpy can record the finished signal's exit status only if its type is known to the
    // meta-object system.
    qRegisterMetaType<QProcess::ExitStatus>();
    QVERIFY(QFile::exists(instanceChildPath()));
    // The answer false also makes this process the first instance for the key; the tests that send
    // to it rely on that.
    QVERIFY(!singleApp()->isRunning());
}

void TestSingleInstance::socketNameKeepsOnlyLettersAndTheUser_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");

    QTest::newRow("spaces and digits") << "Velmora 6.2"
                                       << "Velmora-1000";
    // The hyphen of the key is dropped like other punctuation, so the one left in the name
    // separates key and user.
    QTest::newRow("punctuation") << "a-b_c.d/e"
                                 << "abcde-1000";
    QTest::newRow("letters outside a-z") << QStringLiteral("岚桥Meet") << "Meet-1000";
}

void TestSingleInstance::socketNameKeepsOnlyLettersAndTheUser()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QCOMPARE(SingleInstanceGuard::socketName(key, QStringLiteral("1000")), name);
}

void TestSingleInstance::laterInstanceDeliversItsMessageAndEndsWithZero()
{
    QSignalSpy received(singleApp(), &QtSingleApplication::messageReceived);
    auto child = startChild({QStringLiteral("--key"), kAppKey, QStringLiteral("tamaro://join?number=42")});
    // Must be the waiting that serves the event loop: the child ends with 0 after this process has
    // taken its message.
    QVERIFY(waitUntilFinished(*child));
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QCOMPARE(child->exitCode(), 0);
    QCOMPARE(outputLines(*child), QByteArrayList{"later"});
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("tamaro://join?number=42"));
}

void TestSingleInstance::messageArrivesUnchanged_data()
{
    QTest::addColumn<QString>("message");

    QTest::newRow("link") << "tamaro://join?number=42&token=a%20b";
    QTest::newRow("text outside ASCII") << QStringLiteral("tamaro://join?name=岚桥 😀");
    // An empty message still counts as one: the receiver has to report it once, with empty text.
    QTest::newRow("empty") << QString();
    QTest::newRow("wake-up text") << "Wake up OvDorsa";
}

void TestSingleInstance::messageArrivesUnchanged()
{
    QFETCH(QString, message);
    QSignalSpy received(singleApp(), &QtSingleApplication::messageReceived);
    bool later = false;
    QVERIFY(sendFromAnotherThread(kAppKey, currentUser(), message, &later));
    QVERIFY(later);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), message);
}

void TestSingleInstance::unacknowledgedMessageEndsWithOne_data()
{
    QTest::addColumn<bool>("listening");

    QTest::newRow("lock held, nobody listens") << false;
    QTest::newRow("accepts, never acknowledges") << true;
}

void TestSingleInstance::unacknowledgedMessageEndsWithOne()
{
    QFETCH(bool, listening);
    const QString key = QStringLiteral("Silent Peer");
    // Asked for its paths only. It is never asked whether an instance runs, so it does not take
    // the lock that the test takes itself on the next lines.
    const SingleInstanceGuard paths(key);
    QLockFile lock(paths.lockPath());
    QVERIFY(lock.tryLock(0));
    QLocalServer silent;
    // If it listens, the child can connect and send, but nothing here reads the message or
    // acknowledges it. In both rows the held lock makes the child a later instance.
    if (listening)
        QVERIFY(silent.listen(paths.socketPath()));

    auto child = startChild({QStringLiteral("--key"), key, QStringLiteral("--timeout"), QStringLiteral("300"),
                             QStringLiteral("tamaro://join")});
    QVERIFY(child->waitForFinished(15000));
    QCOMPARE(outputLines(*child).value(0), QByteArray("later"));
    QCOMPARE(child->exitCode(), 1);
}

void TestSingleInstance::otherKeyOrUserNeverReachesTheInstance_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("user");

    QTest::newRow("other key") << "Another Program" << currentUser();
    QTest::newRow("other user") << kAppKey << "simulated-other-user";
}

void TestSingleInstance::otherKeyOrUserNeverReachesTheInstance()
{
    QFETCH(QString, key);
    QFETCH(QString, user);
    QSignalSpy received(singleApp(), &QtSingleApplication::messageReceived);
    // Starts as true, so that the false checked below must have come from the sender.
    bool later = true;
    // With another key or user the sender finds no first instance, so it counts as first itself
    // and has nobody to send to.
    QVERIFY(!sendFromAnotherThread(key, user, QStringLiteral("tamaro://join?token=secret"), &later));
    QVERIFY(!later);
    // Gives a message that had wrongly arrived the chance to be reported before the count is
    // checked.
    QCoreApplication::processEvents();
    QCOMPARE(received.count(), 0);
}

void TestSingleInstance::simultaneousStartsElectExactlyOneFirstInstance_data()
{
    QTest::addColumn<int>("instances");

    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

void TestSingleInstance::simultaneousStartsElectExactlyOneFirstInstance()
{
    QFETCH(int, instances);
    // Several rounds, to give an unguarded election the chance to fail.
    for (int round = 0; round < 10; ++round) {
        const QString key = QStringLiteral("Race Key");
        std::vector<std::unique_ptr<QProcess>> children;
        for (int i = 0; i < instances; ++i) {
            // Each child holds back until it reads "go". The one elected ends after instances - 1
            // messages, one from each of the others, so a lost message would leave it waiting.
            children.push_back(startChild({QStringLiteral("--key"), key, QStringLiteral("--wait-go"),
                                           QStringLiteral("--messages"), QString::number(instances - 1),
                                           QStringLiteral("from-%1").arg(i)}));
        }
        // All processes are up before the first "go" is written, which keeps their elections close
        // together.
        for (auto &child : children)
            QVERIFY(child->waitForStarted());
        for (auto &child : children)
            child->write("go\n");
        // write() only fills a buffer and no event loop runs here, so the bytes have to be pushed
        // out explicitly.
        for (auto &child : children)
            QVERIFY(child->waitForBytesWritten());

        int firsts = 0;
        QByteArrayList receivedByFirst;
        QByteArrayList sentByLater;
        for (int i = 0; i < instances; ++i) {
            QProcess &child = *children[size_t(i)];
            QVERIFY(child.waitForFinished(15000));
            const QByteArrayList lines = outputLines(child);
            // A later instance that printed more than its one line or did not end with 0 is
            // counted nowhere, and the size check below fails.
            if (lines.value(0) == "first") {
                ++firsts;
                receivedByFirst = lines.mid(1);
            } else if (lines == QByteArrayList{"later"} && child.exitCode() == 0) {
                sentByLater << "message:from-" + QByteArray::number(i);
            }
        }
        QCOMPARE(firsts, 1);
        QCOMPARE(sentByLater.size(), instances - 1);
        // Messages arrive in any order, while the sent list is built by rising index. If child 1
        // of three is elected, both must read from-0, from-2.
        std::sort(receivedByFirst.begin(), receivedByFirst.end());
        QCOMPARE(receivedByFirst, sentByLater);
    }
}

void TestSingleInstance::killedFirstInstanceDoesNotBlockTheNext()
{
    const QString key = QStringLiteral("Crash Key");
    const SingleInstanceGuard paths(key);
    auto crashed =
        startChild({QStringLiteral("--key"), key, QStringLiteral("--lifetime"), QStringLiteral("30000")});
    QVERIFY(waitForFirstLine(*crashed, "first"));
    crashed->kill();
    QVERIFY(crashed->waitForFinished());
    // A kill cleans nothing up. These two checks make sure that the next instance really starts
    // against a leftover lock file and socket.
    QVERIFY(QFile::exists(paths.lockPath()));
    QVERIFY(QFile::exists(paths.socketPath()));

    auto next = startChild({QStringLiteral("--key"), key, QStringLiteral("--messages"), QStringLiteral("1")});
    QVERIFY(waitForFirstLine(*next, "first"));
    auto later = startChild({QStringLiteral("--key"), key, QStringLiteral("hello")});
    QVERIFY(later->waitForFinished(15000));
    QCOMPARE(later->exitCode(), 0);
    QVERIFY(next->waitForFinished(15000));
    QCOMPARE(next->exitCode(), 0);
    // "first" was already read above, so the message is all that may remain.
    QCOMPARE(outputLines(*next), QByteArrayList{"message:hello"});
}

void TestSingleInstance::laterInstanceBecomesFirstOnceTheFirstHasEnded()
{
    const QString key = QStringLiteral("Reboot Key");
    // Ends by itself after one message, so the guard's own message below is what makes room for
    // the guard.
    auto old = startChild({QStringLiteral("--key"), key, QStringLiteral("--messages"), QStringLiteral("1")});
    QVERIFY(waitForFirstLine(*old, "first"));

    SingleInstanceGuard guard(key);
    QVERIFY(guard.isRunning());
    QVERIFY(guard.sendMessage(QStringLiteral("last one"), 5000));
    QVERIFY(old->waitForFinished(15000));
    QCOMPARE(old->exitCode(), 0);

    // The same guard is asked again: with the old instance gone it now takes over and has to
    // receive messages itself.
    QVERIFY(!guard.isRunning());
    QSignalSpy received(&guard, &SingleInstanceGuard::messageReceived);
    auto later = startChild({QStringLiteral("--key"), key, QStringLiteral("after takeover")});
    // The guard lives in this thread, so the event loop must run for it to answer the child.
    QVERIFY(waitUntilFinished(*later));
    QCOMPARE(later->exitCode(), 0);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("after takeover"));
}

void TestSingleInstance::garbageOnTheSocketIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("senderLeaves");
    QTest::addColumn<QString>("reason");

    // Refused on the length alone: 9 bytes follow, and the sender stays connected, so the receiver
    // cannot wait for the rest.
    QTest::newRow("huge length") << frame(0xffffffffu, "tamaro://") << false << "length is too large";
    // The length is right here, the content is not: 0xC3 begins a two-byte character, but 0x28
    // cannot continue one.
    QTest::newRow("not UTF-8") << frame(3, "\xc3\x28\xff") << false << "not UTF-8";
    QTest::newRow("cut short") << frame(100, "tamaro://") << true << "left before a whole message";
    // One byte is not even a whole length. An incomplete message may still be completed, so these
    // two rows need the sender to leave.
    QTest::newRow("no frame at all") << QByteArray("\x01") << true << "left before a whole message";
}

void TestSingleInstance::garbageOnTheSocketIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, senderLeaves);
    QFETCH(QString, reason);
    QSignalSpy received(singleApp(), &QtSingleApplication::messageReceived);

    channelWarnings.clear();
    previousHandler = qInstallMessageHandler(recordChannelWarnings);
    // A plain socket writes the bytes directly, as a guard would frame them properly.
    QLocalSocket raw;
    raw.connectToServer(SingleInstanceGuard(kAppKey).socketPath());
    QVERIFY(raw.waitForConnected());
    raw.write(bytes);
    raw.flush();
    // Where the sender stays, the receiver has to hang up by itself. The waiting macro keeps the
    // event loop going, which the receiver in this same thread needs.
    if (senderLeaves)
        raw.disconnectFromServer();
    else
        QTRY_COMPARE(raw.state(), QLocalSocket::UnconnectedState);
    QTRY_COMPARE(channelWarnings.size(), 1);
    qInstallMessageHandler(previousHandler);
    QVERIFY2(channelWarnings.at(0).contains(reason), qPrintable(channelWarnings.at(0)));
    // Nothing came back, so the refused bytes were not acknowledged.
    QCOMPARE(raw.bytesAvailable(), 0);
    QCOMPARE(received.count(), 0);

    // After a refusal the instance must go on serving proper senders.
    QVERIFY(sendFromAnotherThread(kAppKey, currentUser(), QStringLiteral("still served"), nullptr));
    QCOMPARE(received.count(), 1);
}

void TestSingleInstance::socketAndLockAreForTheUserOnly()
{
    const SingleInstanceGuard paths(kAppKey);
    const QFile::Permissions othersOrGroup = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                             QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QVERIFY(paths.socketPath().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/')));
    // Masks out the owner's bits: whatever the owner may do, group and others must have no
    // permission left.
    QCOMPARE(QFileInfo(paths.socketPath()).permissions() & othersOrGroup, QFile::Permissions());
    QCOMPARE(QFileInfo(paths.lockPath()).permissions() & othersOrGroup, QFile::Permissions());
}

void TestSingleInstance::activateWindowBringsTheWindowBack_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<Qt::WindowStates>("before");
    QTest::addColumn<Qt::WindowStates>("after");

    // A hidden window comes back in its normal state, even if it was set to maximised before.
    QTest::newRow("hidden") << false << Qt::WindowStates(Qt::WindowMaximized)
                            << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("minimised") << true << Qt::WindowStates(Qt::WindowMinimized)
                               << Qt::WindowStates(Qt::WindowNoState);
    // Only the minimised bit is taken away; the maximised one beside it has to survive.
    QTest::newRow("minimised from maximised")
        << true << (Qt::WindowMinimized | Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowMaximized);
    QTest::newRow("full screen") << true << Qt::WindowStates(Qt::WindowFullScreen)
                                 << Qt::WindowStates(Qt::WindowFullScreen);
}

void TestSingleInstance::activateWindowBringsTheWindowBack()
{
    QFETCH(bool, shown);
    QFETCH(Qt::WindowStates, before);
    QFETCH(Qt::WindowStates, after);
    QWidget window;
    window.setWindowState(before);
    if (shown)
        window.show();
    singleApp()->setActivationWindow(&window, false);
    QCOMPARE(singleApp()->activationWindow(), &window);

    singleApp()->activateWindow();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowState(), after);
}

void TestSingleInstance::activateWindowWithoutWindowDoesNothing()
{
    auto window = std::make_unique<QWidget>();
    singleApp()->setActivationWindow(window.get());
    // The window is destroyed while still registered. The application must notice and answer null
    // rather than keep the old pointer.
    window.reset();
    QCOMPARE(singleApp()->activationWindow(), nullptr);
    singleApp()->activateWindow();
    // Activating must not bring up a window of its own. This relies on the other tests' windows
    // being gone when they return.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestSingleInstance::messageActivatesTheWindowOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("activateOnMessage");

    QTest::newRow("activate on message") << true;
    QTest::newRow("leave the window alone") << false;
}

void TestSingleInstance::messageActivatesTheWindowOnlyWhenAsked()
{
    QFETCH(bool, activateOnMessage);
    QWidget window;
    // Set twice, as windows do on every show: one message must still activate once.
    singleApp()->setActivationWindow(&window, activateOnMessage);
    singleApp()->setActivationWindow(&window, activateOnMessage);
    QVERIFY(sendFromAnotherThread(kAppKey, currentUser(), QStringLiteral("Wake up OvDorsa"), nullptr));
    QCoreApplication::processEvents();
    // The window was never shown here, so being visible can only come from the message.
    QCOMPARE(window.isVisible(), activateOnMessage);
}

int TAMARO_TEST_ENTRY(TestSingleInstance)(int argc, char **argv)
{
    useTemporaryHome();
    QTemporaryDir runtime;
    // Set before the application is created, because the socket lies in this directory. Children
    // inherit it, so they look for the first instance in the same place. The directory is declared
    // ahead of the application and is removed after it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QtSingleApplication app(kAppKey, argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
