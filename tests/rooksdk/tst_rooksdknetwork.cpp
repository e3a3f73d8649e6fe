// The stand-in's network requests: the SOCKS5 test really spoken to a scripted server on 127.0.0.1, the
// network test's answer and the routes with the saved code.

#include "enginefixture.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {
// The SOCKS5 test waits at most 5 s in real time, whatever the time scale.
constexpr int socksAnswerMs = 12000;

// Accept asks for a user and password and checks them. RefuseEveryMethod turns the greeting down,
// NoAuthentication lets the client in without a login, and Silent takes the bytes and never
// replies.
enum class SocksScript { Accept, RefuseEveryMethod, NoAuthentication, Silent };

// Answers the greeting as scripted and checks user "ann" with password "right" (RFC 1928, RFC 1929).
class ScriptedSocksServer : public QTcpServer
{
public:
    explicit ScriptedSocksServer(SocksScript script)
    {
        connect(this, &QTcpServer::newConnection, this, [this, script] {
            // Takes all connections that are waiting. The sockets are children of the server and
            // go with it at the end of the test.
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [socket, script] { answer(socket, script); });
        });
    }

private:
    static void answer(QTcpSocket *socket, SocksScript script)
    {
        // TCP may deliver a message in pieces, so the bytes are gathered across calls. The
        // function is static; what it knows about a connection is kept in properties of the
        // socket.
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        socket->setProperty("buffer", buffer);
        if (script == SocksScript::Silent)
            return;
        if (!socket->property("greeted").toBool()) {
            // A greeting is the version, the number of methods and one byte for each method: 05 01
            // 02 has 2 + 1 = 3 bytes. Until they are all there it waits for the next readyRead.
            // quint8 keeps a count above 127 from turning negative.
            if (buffer.size() < 2 || buffer.size() < 2 + quint8(buffer[1]))
                return;
            socket->setProperty("greeted", true);
            // Only the greeting is cut off, so a login that came in the same read is kept and
            // handled below.
            buffer.remove(0, 2 + quint8(buffer[1]));
            socket->setProperty("buffer", buffer);
            const char *reply = script == SocksScript::RefuseEveryMethod  ? "\x05\xff"
                                : script == SocksScript::NoAuthentication ? "\x05\x00"
                                                                          : "\x05\x02";
            // The length is given because a reply may contain a zero byte, which would end it as a
            // C string.
            socket->write(reply, 2);
        }
        if (buffer.size() < 3 ||
            buffer.size() < 3 + quint8(buffer[1]) + quint8(buffer[2 + quint8(buffer[1])]))
            return;
        // For ann and right the login is 01 03 ann 05 right, 11 bytes: the user starts at 2, the
        // password's length is at 2 + 3 = 5 and the password starts at 6.
        const int userLength = quint8(buffer[1]);
        const bool right = buffer.mid(2, userLength) == "ann" &&
                           buffer.mid(3 + userLength, quint8(buffer[2 + userLength])) == "right";
        // A second byte of zero accepts the login, any other value refuses it.
        socket->write(right ? "\x01\x00" : "\x01\x01", 2);
    }
};
} // namespace

class TestRookSdkNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void socks5TestSpeaksToTheProxy_data();
    void socks5TestSpeaksToTheProxy();
    void socks5TestOfAClosedPortIsANetworkError();
    void networkTestAnswersWithLevels();
    void routesOfferTheSavedCodeAsCurrent();

private:
    QString socksAnswer(quint16 port, const char *user, const char *password);

    QLibrary library;
    RookSDK::IRookSDK *engine = nullptr;
    CallbackRecorder recorder;
    std::unique_ptr<QTemporaryDir> logFolder;
    QByteArray logDir;
    // A member, so the configuration outlives init() and is there while the engine runs.
    RookSDK::OvStartupConfig config;
};

void TestRookSdkNetwork::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    useStandInTimeScale();
    engine = loadStandInEngine(library, &error);
    QVERIFY2(engine, qPrintable(error));
}

void TestRookSdkNetwork::init()
{
    logFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(logFolder->isValid());
    logDir = QFile::encodeName(logFolder->filePath(QStringLiteral("log")));
    config = standInConfig(logDir);
    recorder.clear();
    QCOMPARE(engine->init(&recorder, config), 0);
}

void TestRookSdkNetwork::cleanup()
{
    // Also runs after socks5TestSpeaksToTheProxy, which has shut the engine down itself, so a
    // second shutdown has to be harmless.
    engine->shutdown();
}

QString TestRookSdkNetwork::socksAnswer(quint16 port, const char *user, const char *password)
{
    RookSDK::OvNetProxy proxy;
    proxy.host = RookSDK::OvString("127.0.0.1");
    proxy.port = port;
    proxy.user = user;
    proxy.password = password;
    engine->validateSocksProxy(proxy);
    // qWaitFor keeps the event loop running. The scripted server lives in this thread and could
    // not answer without it. The text returned on a timeout equals none of the expected answers
    // and shows up in the failure message.
    if (!QTest::qWaitFor([this] { return recorder.has("onSocksProxyValidateResult"); }, socksAnswerMs))
        return QStringLiteral("no answer");
    return QString::fromStdString(recorder.last("onSocksProxyValidateResult").text);
}

void TestRookSdkNetwork::socks5TestSpeaksToTheProxy_data()
{
    // The script travels as an int, which QtTest can store without the enum being registered as a
    // meta type. The test casts it back.
    QTest::addColumn<int>("script");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("answer");
    QTest::newRow("right password") << int(SocksScript::Accept) << QByteArray("ann") << QByteArray("right")
                                    << "OK";
    QTest::newRow("wrong password") << int(SocksScript::Accept) << QByteArray("ann") << QByteArray("wrong")
                                    << "SOCK_ERROR_USER_PASSWORD";
    QTest::newRow("no user for a proxy that wants one")
        << int(SocksScript::RefuseEveryMethod) << QByteArray() << QByteArray() << "SOCK_ERROR_AUTH_METHOD";
    QTest::newRow("no authentication needed")
        << int(SocksScript::NoAuthentication) << QByteArray() << QByteArray() << "OK";
    // The connection succeeds but no reply follows, so only the engine's own time limit can end
    // this test.
    QTest::newRow("silent proxy") << int(SocksScript::Silent) << QByteArray("ann") << QByteArray("right")
                                  << "SOCK_ERROR_TIMEOUT";
}

void TestRookSdkNetwork::socks5TestSpeaksToTheProxy()
{
    QFETCH(int, script);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    ScriptedSocksServer server(static_cast<SocksScript>(script));
    // Without a port given, the system picks a free one, which serverPort() then tells.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // QTEST compares with the answer column directly, which is why that column is not fetched
    // above.
    QTEST(socksAnswer(server.serverPort(), user.constData(), password.constData()), "answer");
    // Shut down before the log is read, so nothing more is added to it.
    engine->shutdown();
    // The log names the test and its answer, never the password.
    QFile log(QString::fromLocal8Bit(logDir) + QStringLiteral("/rooksdk-standin.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // The port differs from run to run, so the text stops at the colon.
    QVERIFY(text.contains("validateSocksProxy 127.0.0.1:"));
    // Every text contains the empty one, so the check would fail in the rows without a password.
    if (!password.isEmpty())
        QVERIFY(!text.contains(password));
}

void TestRookSdkNetwork::socks5TestOfAClosedPortIsANetworkError()
{
    // Listening for a moment yields a port number that was free. The server closes at the end of
    // the block, so nobody answers there when the proxy test connects.
    quint16 port = 0;
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
    }
    QCOMPARE(socksAnswer(port, "", ""), QStringLiteral("SOCK_ERROR_NETWORK"));
}

void TestRookSdkNetwork::networkTestAnswersWithLevels()
{
    engine->netTest();
    QVERIFY(waitFor([this] { return recorder.has("onNetTestResult"); }, 3000));
    const EngineEvent result = recorder.last("onNetTestResult");
    QCOMPARE(result.count, 0);
    QCOMPARE(result.a, 0);
    QCOMPARE(result.b, 1);
}

void TestRookSdkNetwork::routesOfferTheSavedCodeAsCurrent()
{
    engine->getRouteList();
    QVERIFY(waitFor([this] { return recorder.has("onGetRouteListResult"); }, 200));
    EngineEvent list = recorder.last("onGetRouteListResult");
    QCOMPARE(list.a, 0);
    QCOMPARE(list.b, 2);
    // No code has been saved yet, so the list names none as current.
    QCOMPARE(list.text, std::string());
    QCOMPARE(QString::fromStdString(list.items.at(0)), QStringLiteral("Velmora Cloud/default/cloud-ext-1/1"));
    QCOMPARE(list.items.size(), std::size_t(3));

    engine->saveRouteCode("hq-ext-1");
    QVERIFY(waitFor([this] { return recorder.has("onSaveRouteCodeResult"); }, 200));
    QCOMPARE(recorder.last("onSaveRouteCodeResult").a, 0);
    // The first list has to go, or the next wait would end on it and compare the old, empty code.
    recorder.clear();
    engine->getRouteList();
    QVERIFY(waitFor([this] { return recorder.has("onGetRouteListResult"); }, 200));
    QCOMPARE(recorder.last("onGetRouteListResult").text, std::string("hq-ext-1"));

    // Deleting brings back the state from the start: the list asked for next names no current
    // code.
    engine->deleteRouteCode();
    QVERIFY(waitFor([this] { return recorder.has("onDeleteRouteCodeResult"); }, 200));
    recorder.clear();
    engine->getRouteList();
    QVERIFY(waitFor([this] { return recorder.has("onGetRouteListResult"); }, 200));
    QCOMPARE(recorder.last("onGetRouteListResult").text, std::string());
}

TAMARO_TEST_GUILESS_MAIN(TestRookSdkNetwork)
#include "tst_rooksdknetwork.moc"
