/*
 * Talks to the Outlook add-in service over real loopback sockets, with a small client playing the
 * add-in. Before each test init() starts an adaptor, plays a server configuration naming the local
 * scheduling page, and creates a service on a free port. A start request is expected back byte for
 * byte once the user is signed in; a scheduling request goes through the page and returns under
 * its own messageId, with the page's result as JSON text in "data". The sign-in state comes from
 * callbacks played on the engine, so a test calls signIn() before it sends.
 */
#include "adaptorfixture.h"
#include "jsonmessagesplitter.h"
#include "ovoutlookservice.h"
#include "testenvironment.h"

#include <jsoncodec.h>
#include <logging.h>

#include <QtTest>

#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace RookSDK;

// Services of the tests' own, each on a free port with its own adaptor.
struct OvOutLookServiceTestAccess
{
    // The constructor is called here and not inside std::make_unique, so access granted to this
    // struct is enough.
    static std::unique_ptr<OvOutLookService> create(RookSdkAdaptor *adaptor, quint16 port)
    {
        return std::unique_ptr<OvOutLookService>(new OvOutLookService(adaptor, port));
    }
};

namespace {

// Web views share the GUI's GL context; the attribute must precede the application object.
const bool outlookTestSharesGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

quint16 freeLoopbackPort()
{
    // Listening without a port number lets the system pick a free one. The probe closes on return
    // and nothing reserves the number after that, so the caller should bind it at once.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The add-in's end of the connection; collects complete replies.
class AddinClient
{
public:
    bool connectTo(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        // Success means the TCP handshake is done, which can happen before the service has taken
        // the connection from its listening queue.
        return socket.waitForConnected(5000);
    }
    void send(const QByteArray &bytes)
    {
        socket.write(bytes);
        // Hands the bytes to the system without waiting for the event loop, so two sends in a row
        // may reach the service in one read.
        socket.flush();
    }
    // Waits until count replies have arrived or the time is up.
    QList<QByteArray> replies(int count, int timeoutMs = 15000)
    {
        (void)TamaroTest::waitFor(
            [&] {
                // Runs at each poll. The splitter keeps an unfinished object until its remaining
                // bytes arrive, so a reply cut in two by the network still counts as one.
                received += splitter.append(socket.readAll());
                return received.size() >= count;
            },
            timeoutMs);
        return received;
    }

    QTcpSocket socket;
    JsonMessageSplitter splitter;
    // Grows over the client's whole life, so the count given to replies() is a total: after
    // replies(1), replies(2) waits for one more. A result still of size 1 after replies(2, 300)
    // means that nothing further came in 300 ms.
    QList<QByteArray> received;
};

// Builds one request frame. The map keeps its keys sorted, so equal arguments give equal text, and
// the caller can keep the bytes to compare with an echo.
QByteArray request(const QByteArray &subtype, const QString &data = QString(), const QByteArray &id = "m-1")
{
    return serializeJson(QVariantMap{{QStringLiteral("messageId"), QString::fromUtf8(id)},
                                     {QStringLiteral("type"), QStringLiteral("TamaroOutlookPlugin")},
                                     {QStringLiteral("subtype"), QString::fromUtf8(subtype)},
                                     {QStringLiteral("data"), data}});
}

// Connects as the unprivileged user "nobody", sends the text and tells whether anything came back.
bool replyReachesAnotherUser(quint16 port, const QByteArray &text)
{
    // The child makes plain system calls and leaves through _exit(), so it neither uses the Qt
    // objects copied from the parent nor runs the parent's exit handlers.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once setuid() has given up root, the process may no longer change
        // its group.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            _exit(4);
        if (write(fd, text.constData(), size_t(text.size())) != text.size())
            _exit(5);
        pollfd waiting{fd, POLLIN, 0};
        char byte = 0;
        // poll() also wakes when the service closes the connection, but read() then returns 0.
        // Only a byte actually read counts as an answer.
        const bool answered = poll(&waiting, 1, 1500) > 0 && read(fd, &byte, 1) == 1;
        _exit(answered ? 0 : 1);
    }
    // The child is polled with WNOHANG because the service under test lives in this process: a
    // blocking waitpid() would keep it from handling the child's connection.
    int status = 0;
    (void)TamaroTest::waitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 10000);
    // Only exit status 0 stands for a reply; silence (1) and the setup failures (3 to 5) all give
    // false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// The fixture brings the adaptor and the engine whose callbacks the tests play; the service is
// created anew for each test function and data row.
class TestOvOutLookService : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startRequestWhileSignedInIsEchoed();
    void startRequestWhileSignedOutWaitsForSignIn();
    void schedulingRequestsAreAnsweredThroughThePage_data();
    void schedulingRequestsAreAnsweredThroughThePage();
    void secondRequestUsesTheLoadedPage();
    void pageTheSchedulingPageGoesToHasNoBridge();
    void exitDropsThePendingRequest();
    void malformedAndForeignRequestsAreIgnored_data();
    void malformedAndForeignRequestsAreIgnored();
    void splitAndCoalescedRequestsAreAnswered();
    void backToBackRequestsAreAnsweredInOrder();
    void payloadWithControlCharactersIsAnswered();
    void requestAfterAMalformedFrameIsAnswered();
    void connectionsBeyondFourCloseTheOldest();
    void requestBeforeANewConnectionIsAnsweredWhereItCameFrom();
    void peerOfAnotherUserIsRefused();
    void takenPortIsReportedAsFailedListen();

private:
    // Plays a login state change and returns with the adaptor already showing it.
    void signIn(bool signedIn);

    std::unique_ptr<OvOutLookService> m_service;
    quint16 m_port = 0;
};

void TestOvOutLookService::initTestCase()
{
    useTemporaryHome();
    // When this fails, QtTest runs none of the test functions, instead of letting each scheduling
    // test run into its long timeout.
    QVERIFY(QFile::exists(qEnvironmentVariable("TAMARO_BIN_DIR") + QStringLiteral("/rooksdk-schedule.html")));
}

void TestOvOutLookService::init()
{
    // Comes first, since the callbacks below are played to this adaptor and the service is handed
    // a pointer to it.
    startAdaptor();
    OvServerConfig config;
    const QByteArray page =
        QUrl::fromLocalFile(qEnvironmentVariable("TAMARO_BIN_DIR") + QStringLiteral("/rooksdk-schedule.html"))
            .toEncoded();
    // The encoded form keeps the address valid when the folder's path has spaces or other special
    // characters.
    config.meetingSchedulerUrl = OvString(page.constData(), std::size_t(page.size()));
    m_engine->play({[&config](IRookSDKCallbacks &c) { c.onServerConfigChanged(config); }});
    m_port = freeLoopbackPort();
    m_service = OvOutLookServiceTestAccess::create(m_adaptor.get(), m_port);
}

void TestOvOutLookService::cleanup()
{
    // The service goes before the adaptor it was given. Objects it left to deleteLater() are
    // destroyed in between, while the adaptor still exists.
    m_service.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopAdaptor();
}

void TestOvOutLookService::signIn(bool signedIn)
{
    const OvLoginState state = signedIn ? OvLoginState_LoggedIn : OvLoginState_LoggedOut;
    m_engine->play(
        {[state](IRookSDKCallbacks &c) { c.onLoginStateChanged(state, OvError(0), OvAccountInfo()); }});
    // Delivers what the callback queued to this thread, so the state can be compared without
    // waiting.
    QCoreApplication::sendPostedEvents();
    // A failure here returns from signIn() only: the calling test goes on, though it is marked as
    // failed.
    QCOMPARE(m_adaptor->loginState(), state);
}

void TestOvOutLookService::startRequestWhileSignedInIsEchoed()
{
    signIn(true);
    QSignalSpy started(m_service.get(), &OvOutLookService::startMeeting);
    AddinClient addin;
    QVERIFY(addin.connectTo(m_port));
    const QByteArray start = request("OL_START_MEETING", QStringLiteral("{\"n\":1}"));
    addin.send(start);
    // The whole frame is compared, so the reply must keep the data, {"n":1}, as well as the
    // messageId.
    QCOMPARE(addin.replies(1), QList<QByteArray>{start});
    QCOMPARE(started.size(), 1);
}

void TestOvOutLookService::startRequestWhileSignedOutWaitsForSignIn()
{
    signIn(false);
    QSignalSpy started(m_service.get(), &OvOutLookService::startMeeting);
    QSignalSpy needLogin(m_service.get(), &OvOutLookService::needLogin);
    AddinClient addin;
    QVERIFY(addin.connectTo(m_port));
    const QByteArray start = request("OL_START_MEETING");
    addin.send(start);
    QVERIFY(needLogin.wait(5000));
    // The request has been read by now, as needLogin shows, so 300 ms of silence means it is being
    // held and not merely late.
    QVERIFY(addin.replies(1, 300).isEmpty());
    QCOMPARE(started.size(), 0);

    signIn(true);
    // The test itself asks for the page after the sign-in; the held request is expected back only
    // after this call.
    m_service->loadSchedulePage();
    QCOMPARE(addin.replies(1), QList<QByteArray>{start});
    QCOMPARE(started.size(), 1);
    // A second call must find nothing pending: the total stays at one reply and one startMeeting.
    m_service->loadSchedulePage();
    QCOMPARE(addin.replies(2, 300).size(), 1);
    QCOMPARE(started.size(), 1);
}

void TestOvOutLookService::schedulingRequestsAreAnsweredThroughThePage_data()
{
    QTest::addColumn<QByteArray>("subtype");
    QTest::addColumn<QString>("payload");
    // The key that the page's result must hold for this kind of request, which shows that the
    // right operation ran.
    QTest::addColumn<QString>("flag");

    QTest::newRow("share information") << QByteArray("OL_GET_SHAREINFO") << QString() << "link";
    QTest::newRow("create") << QByteArray("OL_CREATEMEETING") << QStringLiteral("{\"subject\":\"weekly\"}")
                            << "created";
    // Quotes, a backslash, a line break and a piece of script would end a carelessly quoted script
    // string. The payload must arrive as plain data and come back unchanged.
    QTest::newRow("create, payload with quotes, backslashes and new lines")
        << QByteArray("OL_CREATEMEETING") << QStringLiteral("it's a \\ \"test\"\r\nline 2 '); alert('x")
        << "created";
    QTest::newRow("cancel") << QByteArray("OL_CANCEL_MEETING") << QStringLiteral("{\"id\":\"MTG-100200300\"}")
                            << "cancelled";
}

void TestOvOutLookService::schedulingRequestsAreAnsweredThroughThePage()
{
    QFETCH(QByteArray, subtype);
    QFETCH(QString, payload);
    QFETCH(QString, flag);
    signIn(true);
    // Asks for the page before any request exists; secondRequestUsesTheLoadedPage() leaves the
    // loading to its first request.
    m_service->loadSchedulePage();
    AddinClient addin;
    QVERIFY(addin.connectTo(m_port));
    addin.send(request(subtype, payload, "id-7"));

    const QList<QByteArray> replies = addin.replies(1, 30000);
    QCOMPARE(replies.size(), 1);
    const QVariantMap reply = parseJson(QString::fromUtf8(replies.first())).toMap();
    // QVariantMap returns its keys sorted, so the list can be compared in a fixed order. An extra
    // field fails as well as a missing one.
    QCOMPARE(reply.keys(), (QStringList{"data", "messageId", "subtype", "type"}));
    QCOMPARE(reply.value("messageId").toString(), QStringLiteral("id-7"));
    QCOMPARE(reply.value("subtype").toString(), QString::fromUtf8(subtype));
    QCOMPARE(reply.value("type").toString(), QStringLiteral("TamaroOutlookPlugin"));
    // "data" holds JSON as a string inside the JSON reply, hence the second parse.
    const QVariantMap result = parseJson(reply.value("data").toString()).toMap();
    QCOMPARE(result.value("meetingNumber").toString(), QStringLiteral("100200300"));
    QVERIFY(result.value(flag).isValid());
    // The share row sends no payload, so there is no text to compare.
    if (!payload.isEmpty())
        QCOMPARE(result.value("request").toString(), payload);
}

void TestOvOutLookService::pageTheSchedulingPageGoesToHasNoBridge()
{
    // The configured page sends the view to another page that would answer the add-in as it pleases.
    QTemporaryDir own;
    QTemporaryDir foreign;
    // A copy of the real scheduling page, so it would be able to answer if it still had the
    // bridge. That gives the missing reply below its meaning.
    const QString forged = foreign.filePath(QStringLiteral("forged.html"));
    QVERIFY(QFile::copy(qEnvironmentVariable("TAMARO_BIN_DIR") + QStringLiteral("/rooksdk-schedule.html"),
                        forged));
    QFile leaving(own.filePath(QStringLiteral("schedule.html")));
    QVERIFY(leaving.open(QIODevice::WriteOnly));
    leaving.write("<html><script>location.href = \"" + QUrl::fromLocalFile(forged).toEncoded() +
                  "\";</script></html>");
    leaving.close();
    OvServerConfig config;
    const QByteArray page = QUrl::fromLocalFile(leaving.fileName()).toEncoded();
    config.meetingSchedulerUrl = OvString(page.constData(), std::size_t(page.size()));
    // Replaces the page set in init(); the posted events are then sent so that the new address is
    // in place before the request.
    m_engine->play({[&config](IRookSDKCallbacks &c) { c.onServerConfigChanged(config); }});
    QCoreApplication::sendPostedEvents();

    // Static so that the sink lambda can reach it without a capture. It outlives the test, hence
    // the clear().
    static QStringList lines;
    lines.clear();
    setLogSink([](const QByteArray &line) { lines.append(QString::fromUtf8(line)); });
    signIn(true);
    AddinClient addin;
    QVERIFY(addin.connectTo(m_port));
    addin.send(request("OL_GET_SHAREINFO", QString(), "forge"));
    // Matches the service's log text, so rewording that message means changing this test too.
    const bool left = TamaroTest::waitFor(
        [] { return !lines.filter(QStringLiteral("OutLook => bridge taken away")).isEmpty(); }, 20000);
    // The forged page has loaded and had its time to answer.
    const QList<QByteArray> replies = addin.replies(1, 3000);
    // Taken off before the checks, because a failing QVERIFY returns at once and would leave the
    // sink in place for later tests.
    setLogSink(nullptr);
    QVERIFY2(left, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(replies.isEmpty());
}

void TestOvOutLookService::secondRequestUsesTheLoadedPage()
{
    signIn(true);
    AddinClient addin;
    QVERIFY(addin.connectTo(m_port));
    addin.send(request("OL_GET_SHAREINFO", QString(), "first"));
    QCOMPARE(addin.replies(1, 30000).size(), 1);
    addin.send(request("OL_CANCEL_MEETING", QStringLiteral("x"), "second"));
    // The total is two, because the reply to "first" stays in the client's list.
    const QList<QByteArray> replies = addin.replies(2, 15000);
    QCOMPARE(replies.size(), 2);
    QCOMPARE(parseJson(QString::fromUtf8(replies.last())).toMap().value("messageId").toString(),
             QStringLiteral("second"));
}

void TestOvOutLookService::exitDropsThePendingRequest()
{
    signIn(false);
    AddinClient addin;
    QVERIFY(addin.connectTo(m_port));
    QSignalSpy needLogin(m_service.get(), &OvOutLookService::needLogin);
    addin.send(request("OL_CREATEMEETING", QStringLiteral("x")));
    QVERIFY(needLogin.wait(5000));
    addin.send("{\"type\":\"exit\"}");
    // Lets the service read the exit message while the user is still signed out; otherwise the
    // sign-in could come first and the request be carried out.
    QTest::qWait(200);
    signIn(true);
    m_service->loadSchedulePage();
    // The test plays the page's part: it reports the loading as complete, then delivers a result.
    // With the request dropped, neither may produce a reply.
    m_service->ScheduleMeetingResult(QStringLiteral("H5LoadCompleted"));
    m_service->ScheduleMeetingResult(QStringLiteral("{\"late\":true}"));
    QVERIFY(addin.replies(1, 500).isEmpty());
}

void TestOvOutLookService::malformedAndForeignRequestsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("not json") << QByteArray("hello {");
    QTest::newRow("foreign type") << QByteArray(
        "{\"type\":\"Other\",\"subtype\":\"OL_START_MEETING\",\"messageId\":\"1\"}");
    QTest::newRow("no type") << QByteArray("{\"subtype\":\"OL_START_MEETING\",\"messageId\":\"1\"}");
    QTest::newRow("type as object") << QByteArray(
        "{\"type\":{\"a\":\"TamaroOutlookPlugin\"},\"subtype\":\"OL_START_MEETING\"}");
    // Has both expected words but no keys, so merely searching the text for them would wrongly
    // accept it.
    QTest::newRow("array") << QByteArray("[\"TamaroOutlookPlugin\",\"OL_START_MEETING\"]");
}

void TestOvOutLookService::malformedAndForeignRequestsAreIgnored()
{
    QFETCH(QByteArray, text);
    signIn(true);
    QSignalSpy started(m_service.get(), &OvOutLookService::startMeeting);
    AddinClient addin;
    QVERIFY(addin.connectTo(m_port));
    addin.send(text);
    // The user is signed in, so a start request that was accepted would be echoed within this
    // time.
    QVERIFY(addin.replies(1, 400).isEmpty());
    QCOMPARE(started.size(), 0);
}

void TestOvOutLookService::splitAndCoalescedRequestsAreAnswered()
{
    signIn(true);
    AddinClient addin;
    QVERIFY(addin.connectTo(m_port));
    const QByteArray first = request("OL_START_MEETING", QString(), "split");
    addin.send(first.left(10));
    // The pause makes the first ten bytes arrive in a read of their own, with the object still
    // open.
    QTest::qWait(150);
    addin.send(first.mid(10));
    QCOMPARE(addin.replies(1), QList<QByteArray>{first});

    const QByteArray second = request("OL_START_MEETING", QString(), "two");
    const QByteArray third = request("OL_START_MEETING", QString(), "three");
    // Two objects in one write, parted by a line break that belongs to neither. The total of three
    // below includes the first reply.
    addin.send(second + "\n" + third);
    QCOMPARE(addin.replies(3), (QList<QByteArray>{first, second, third}));
}

void TestOvOutLookService::backToBackRequestsAreAnsweredInOrder()
{
    signIn(true);
    AddinClient addin;
    QVERIFY(addin.connectTo(m_port));
    // A create and a cancel in one read, then a start and a share request while they run.
    addin.send(request("OL_CREATEMEETING", QStringLiteral("{\"subject\":\"a\"}"), "create") +
               request("OL_CANCEL_MEETING", QStringLiteral("{\"id\":\"b\"}"), "cancel"));
    // Needs no work by the page, so it could easily overtake the two requests before it; the order
    // of ids below rules that out.
    const QByteArray start = request("OL_START_MEETING", QString(), "start");
    addin.send(start);
    addin.send(request("OL_GET_SHAREINFO", QString(), "share"));

    const QList<QByteArray> replies = addin.replies(4, 30000);
    QCOMPARE(replies.size(), 4);
    QStringList ids;
    for (const QByteArray &reply : replies)
        ids << parseJson(QString::fromUtf8(reply)).toMap().value("messageId").toString();
    QCOMPARE(ids, (QStringList{"create", "cancel", "start", "share"}));
    // Parses the reply at the given position, then the JSON text in its "data".
    const auto resultOf = [&replies](int i) {
        return parseJson(parseJson(QString::fromUtf8(replies.at(i))).toMap().value("data").toString())
            .toMap();
    };
    QVERIFY(resultOf(0).value("created").isValid());
    QCOMPARE(resultOf(0).value("request").toString(), QStringLiteral("{\"subject\":\"a\"}"));
    QVERIFY(resultOf(1).value("cancelled").isValid());
    QCOMPARE(replies.at(2), start);
}

void TestOvOutLookService::payloadWithControlCharactersIsAnswered()
{
    signIn(true);
    AddinClient addin;
    QVERIFY(addin.connectTo(m_port));
    // NUL would cut the text short wherever it is handled as a C string. U+2028 is legal inside a
    // JSON string but counted as a line end in older JavaScript string literals.
    const QString payload =
        QStringLiteral("a") + QChar(0) + QStringLiteral("b\x01c") + QChar(0x2028) + QStringLiteral("d\te");
    addin.send(request("OL_CREATEMEETING", payload, "nul"));
    const QList<QByteArray> replies = addin.replies(1, 30000);
    QCOMPARE(replies.size(), 1);
    const QVariantMap reply = parseJson(QString::fromUtf8(replies.first())).toMap();
    QCOMPARE(reply.value("messageId").toString(), QStringLiteral("nul"));
    QCOMPARE(parseJson(reply.value("data").toString()).toMap().value("request").toString(), payload);
}

void TestOvOutLookService::requestAfterAMalformedFrameIsAnswered()
{
    signIn(true);
    AddinClient addin;
    QVERIFY(addin.connectTo(m_port));
    // The quote after "data": is never closed, so the final brace belongs to the string and the
    // object has no end.
    addin.send("{\"type\":\"TamaroOutlookPlugin\",\"data\":\"unterminated}");
    // Separates the broken text from the next request, which must not be swallowed as a
    // continuation of the open string.
    QTest::qWait(150);
    const QByteArray start = request("OL_START_MEETING", QString(), "after");
    addin.send(start);
    QCOMPARE(addin.replies(1), QList<QByteArray>{start});
}

void TestOvOutLookService::connectionsBeyondFourCloseTheOldest()
{
    signIn(true);
    // Held by pointer because a client contains a QTcpSocket, which can be neither copied nor
    // moved.
    std::vector<std::unique_ptr<AddinClient>> addins;
    for (int i = 0; i < 5; ++i) {
        addins.push_back(std::make_unique<AddinClient>());
        QVERIFY(addins.back()->connectTo(m_port));
    }
    // The fifth connection pushes out number 0 and no other: the newest is answered below, and
    // number 1 is still connected.
    QVERIFY(TamaroTest::waitFor(
        [&addins] { return addins.front()->socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
    const QByteArray start = request("OL_START_MEETING");
    addins.back()->send(start);
    QCOMPARE(addins.back()->replies(1), QList<QByteArray>{start});
    QCOMPARE(addins.at(1)->socket.state(), QAbstractSocket::ConnectedState);
}

void TestOvOutLookService::requestBeforeANewConnectionIsAnsweredWhereItCameFrom()
{
    signIn(true);
    AddinClient first;
    QVERIFY(first.connectTo(m_port));
    // Goes through the page and so takes a while, which lets the second client connect and send
    // before the answer is ready.
    first.send(request("OL_GET_SHAREINFO", QString(), "from-first"));
    AddinClient second;
    QVERIFY(second.connectTo(m_port));
    const QByteArray start = request("OL_START_MEETING", QString(), "from-second");
    second.send(start);

    const QList<QByteArray> answered = first.replies(1, 30000);
    QCOMPARE(answered.size(), 1);
    QCOMPARE(parseJson(QString::fromUtf8(answered.first())).toMap().value("messageId").toString(),
             QStringLiteral("from-first"));
    QCOMPARE(second.replies(1), QList<QByteArray>{start});
    // The first client must not also receive the echo meant for the second.
    QVERIFY(first.replies(2, 300).size() == 1);
}

void TestOvOutLookService::peerOfAnotherUserIsRefused()
{
    // Only root may switch to another user's id, so elsewhere the test is skipped.
    if (geteuid() != 0)
        QSKIP("needs root to act as another user");
    signIn(true);
    AddinClient own;
    QVERIFY(own.connectTo(m_port));
    // Time for the service to take this connection before the foreign one arrives.
    QTest::qWait(100);
    QSignalSpy started(m_service.get(), &OvOutLookService::startMeeting);
    // With the user signed in, a start request is echoed without the page, so an accepted peer
    // would have its answer well within the child's 1.5 seconds.
    QVERIFY(!replyReachesAnotherUser(m_port, request("OL_START_MEETING")));
    QCOMPARE(started.size(), 0);
    // The refused peer did not displace the add-in of this user.
    QCOMPARE(own.socket.state(), QAbstractSocket::ConnectedState);
    const QByteArray start = request("OL_START_MEETING", QString(), "own");
    own.send(start);
    QCOMPARE(own.replies(1), QList<QByteArray>{start});
}

void TestOvOutLookService::takenPortIsReportedAsFailedListen()
{
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::LocalHost));
    OvTcpHelper helper;
    QSignalSpy states(&helper, &OvTcpHelper::stateChanged);
    helper.start(holder.serverPort());
    // Checked with no event loop in between: start() must report the failure before it returns.
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.first().at(0).value<OvTcpHelper::EpType>(), OvTcpHelper::Server);
    QCOMPARE(states.first().at(1).value<OvTcpHelper::State>(), OvTcpHelper::ListenFailed);
    // Once the other program lets go, the port is had.
    const quint16 port = holder.serverPort();
    // The number had to be read first, as a closed server reports port 0.
    holder.close();
    // start() is not called again, so the helper has to retry by itself.
    QVERIFY(states.wait(5000));
    QCOMPARE(states.last().at(1).value<OvTcpHelper::State>(), OvTcpHelper::Listening);
    AddinClient addin;
    QVERIFY(addin.connectTo(port));

    OvTcpHelper free;
    QSignalSpy freeStates(&free, &OvTcpHelper::stateChanged);
    free.start(freeLoopbackPort());
    // Success on a free port is likewise reported within start().
    QCOMPARE(freeStates.first().at(1).value<OvTcpHelper::State>(), OvTcpHelper::Listening);
}

// The scheduling page runs in a web view, which needs a GUI application object.
TAMARO_TEST_MAIN(TestOvOutLookService)
#include "tst_ovoutlookservice.moc"
