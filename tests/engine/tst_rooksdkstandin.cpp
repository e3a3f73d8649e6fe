// The client's adaptor on the stand-in engine library of the build: loaded by name, signed in with the
// demo token, its answers reach the GUI thread as signals.

#include "rooksdkadaptor.h"
#include "rooksdkmetatypes.h"
#include "signalrecorder.h"
#include "standinadaptor.h"

#include <QtTest>

#include <optional>

using namespace RookSDK;

namespace {

constexpr int kAnswerTimeoutMs = 5000;

// Reads the value as UTF-8 up to its first zero byte, so an empty value gives an empty QString.
QString standinText(const OvString &value)
{
    return QString::fromUtf8(value.c_str());
}

} // namespace

class TestRookSdkStandIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void demoTokenSignsInWithTheAccount();
    void configurationsArriveAfterSignIn();
    void profileChangesAreAnsweredAsTheDemoServerWould();
    void demoMeetingIsJoinedAndLeft();
    void logoutIsReported();

private:
    // The first delivery of the signal after the given position in the record, waiting for it.
    std::optional<Delivery> waitFor(const QByteArray &name, int from,
                                    const std::function<bool(const Delivery &)> &test = {});

    StandInAdaptor m_adaptor;
    // Made in initTestCase and used by waitFor in every test. Its list of deliveries only serves
    // as a record while positions taken from it stay valid, so nothing here clears it between
    // tests.
    std::unique_ptr<SignalRecorder> m_signals;
};

void TestRookSdkStandIn::initTestCase()
{
    // The stand-in's scripts run ten times faster; the waits below are bounds, not timings.
    qputenv("ROOKSDK_STANDIN_TIME_SCALE", "0.1");
    // The variable is set first so that it is in place when the library is started. The recorder
    // is created from the callback with the adaptor it listens to, and it has to exist before the
    // first waitFor.
    QVERIFY(m_adaptor.start(
        [this](RookSdkAdaptor &adaptor) { m_signals = std::make_unique<SignalRecorder>(&adaptor); }));
    QCOMPARE(m_adaptor->isSdkClosed(), false);
}

void TestRookSdkStandIn::cleanupTestCase()
{
    // The adaptor stops first, so the recorder still exists for anything sent while it shuts down.
    m_adaptor.stop();
    m_signals.reset();
}

std::optional<Delivery> TestRookSdkStandIn::waitFor(const QByteArray &name, int from,
                                                    const std::function<bool(const Delivery &)> &test)
{
    // Holds a copy of the delivery, so the caller's result does not depend on the list, which may
    // grow later.
    std::optional<Delivery> found;
    const auto find = [&] {
        const Deliveries &all = m_signals->deliveries;
        // The search begins again at from on each poll, so an answer is found whether it came
        // before the wait or during it. An empty test accepts any delivery of that name.
        for (int i = from; i < all.size(); ++i) {
            if (all[i].name == name && (!test || test(all[i]))) {
                found = all[i];
                return true;
            }
        }
        return false;
    };
    if (!QTest::qWaitFor(find, kAnswerTimeoutMs))
        return std::nullopt;
    return found;
}

void TestRookSdkStandIn::demoTokenSignsInWithTheAccount()
{
    OvTokenLoginParam param;
    param.token = "demo-token";
    m_adaptor->login("", param);

    // Sign-in may report other states before it is done, so the wait skips every sigLoginResult
    // whose first argument is not LoggedIn.
    const std::optional<Delivery> result = waitFor("sigLoginResult", 0, [](const Delivery &delivery) {
        return qvariant_cast<OvLoginState>(delivery.args.value(0)) == OvLoginState_LoggedIn;
    });
    // QVERIFY leaves the test when it fails, so the lines below dereference the result only when
    // there is one.
    QVERIFY(result);
    // The delivery must have run on the receiver's own thread, not on a thread of the engine.
    QVERIFY(result->onReceiverThread);
    QCOMPARE(result->args.value(1).toInt(), 0);
    const OvAccountInfo account = qvariant_cast<OvAccountInfo>(result->args.value(2));
    QVERIFY(!standinText(account.displayName).isEmpty());
    QVERIFY(account.userId != 0);

    // What the adaptor keeps must agree with what the signal brought: a receiver may read either
    // of them once it has been told.
    QCOMPARE(m_adaptor->loginState(), OvLoginState_LoggedIn);
    QCOMPARE(m_adaptor->userId.load(), account.userId);
    QCOMPARE(m_adaptor->displayName.get(), standinText(account.displayName));
    QCOMPARE(m_adaptor->getLocalCalluri(), standinText(account.callUri));
    QVERIFY(!m_adaptor->getSecurityKey().isEmpty());
    QVERIFY(waitFor("sigServerConfig", 0));
    QVERIFY(waitFor("sigDeviceConfig", 0));
    // The flag is tested too, so a report of a lost connection would not count.
    QVERIFY(waitFor("sigConnectionChanged", 0, [](const Delivery &d) { return d.args.value(0).toBool(); }));
    QCOMPARE(m_adaptor->isConnected(), true);
    QVERIFY(!m_adaptor->serverConfig().serverHost.empty());
    // The scheduling page is the stand-in's own file beside the library.
    const QUrl schedulePage(standinText(m_adaptor->serverConfig().meetingSchedulerUrl));
    // A file URL is required first, because toLocalFile gives a usable path only for such a URL.
    QVERIFY(schedulePage.isLocalFile());
    QVERIFY(QFile::exists(schedulePage.toLocalFile()));
}

void TestRookSdkStandIn::configurationsArriveAfterSignIn()
{
    // One position serves all three requests, so their answers may arrive in any order.
    const int from = m_signals->deliveries.size();
    m_adaptor->getClientConfig("all", true);
    m_adaptor->getCloudConfig(QString(), false);
    m_adaptor->getMeetingRoomConfig();

    const std::optional<Delivery> client = waitFor("sigClientConfigResult", from);
    QVERIFY(client);
    QCOMPARE(qvariant_cast<OvClientConfigResult>(client->args.value(0)).code, 0);
    // The adaptor keeps the last client configuration: code 0 here, and -1 again after logout.
    QCOMPARE(m_adaptor->clientConfigResult().code, 0);
    const std::optional<Delivery> cloud = waitFor("sigCloudConfigResult", from);
    QVERIFY(cloud);
    QVERIFY(!standinText(qvariant_cast<OvCloudConfigResult>(cloud->args.value(0)).json).isEmpty());
    QVERIFY(waitFor("sigMeetingRoomConfig", from));
    QVERIFY(!m_adaptor->meetingRoomNumber.get().isEmpty());
    // The call history follows the client configuration.
    const std::optional<Delivery> history = waitFor("sigCallHistory", from);
    QVERIFY(history);
    QVERIFY(!qvariant_cast<QList<OvCallRecord>>(history->args.value(0)).isEmpty());
}

void TestRookSdkStandIn::profileChangesAreAnsweredAsTheDemoServerWould()
{
    const auto result = [](const Delivery &delivery) {
        return qvariant_cast<OvUpdateProfileResult>(delivery.args.value(0));
    };
    // Moved forward before every request in this test, since several answers share one signal name
    // and an earlier one would otherwise be taken for the new one.
    int from = m_signals->deliveries.size();
    m_adaptor->getUserServerConfig();
    const std::optional<Delivery> characters = waitFor("sigUserServerConfigResult", from);
    QVERIFY(characters);
    // The doubled backslashes stand for single ones: the text holds a backslash followed by u4e00,
    // not the character itself, so whoever uses it has to interpret the escape.
    QCOMPARE(characters->args.value(0).toString(), QStringLiteral("\\u4e00-\\u9fa5;a-zA-Z;0-9"));

    from = m_signals->deliveries.size();
    m_adaptor->updateProfile(OvUserProfileType_DisplayName, "admin");
    std::optional<Delivery> answer = waitFor("sigUpdateProfileResult", from);
    QVERIFY(answer);
    // The name is refused with code 3069 and an empty message, so the code is all the caller has
    // to tell the reason by.
    QCOMPARE(result(*answer).code, 3069);
    QVERIFY(standinText(result(*answer).message).isEmpty());

    from = m_signals->deliveries.size();
    m_adaptor->updateProfile(OvUserProfileType_DisplayName, "DemoUser2");
    answer = waitFor("sigUpdateProfileResult", from);
    QVERIFY(answer);
    QCOMPARE(result(*answer).code, 0);
    // kind tells which field the answer is about; code 0 alone would not separate a name from an
    // address.
    QCOMPARE(result(*answer).kind, int(OvUserProfileType_DisplayName));
    // Searched from the same position as the answer, so it does not matter which of the two
    // signals comes first.
    QVERIFY(waitFor("sigUserNameChanged", from));
    QCOMPARE(m_adaptor->displayName.get(), QStringLiteral("DemoUser2"));

    from = m_signals->deliveries.size();
    m_adaptor->updateProfile(OvUserProfileType_Email, "taken@velmora.invalid");
    answer = waitFor("sigUpdateProfileResult", from);
    QVERIFY(answer);
    QCOMPARE(result(*answer).code, 600001);

    from = m_signals->deliveries.size();
    m_adaptor->updateProfile(OvUserProfileType_Email, "demo@velmora.invalid");
    answer = waitFor("sigUpdateProfileResult", from);
    QVERIFY(answer);
    QCOMPARE(result(*answer).code, 0);
    QCOMPARE(result(*answer).kind, int(OvUserProfileType_Email));
    // The address is verified 5 s (scaled) after the request, as if its mail were opened.
    const auto verified = [this, from] {
        for (int i = from; i < m_signals->deliveries.size(); ++i)
            if (m_signals->deliveries[i].name == "sigValidateMailSuccess")
                return true;
        return false;
    };
    // The scale of 0.1 turns 5 s into 0.5 s, so 10000 ms leaves twenty times the expected delay.
    QVERIFY(QTest::qWaitFor(verified, 10000));
}

void TestRookSdkStandIn::demoMeetingIsJoinedAndLeft()
{
    const int from = m_signals->deliveries.size();
    m_adaptor->makeCall("100200300", "1234", OvCallMode_Normal, "", "", "", true, true);

    // callState 0 marks the meeting as joined; other states reported on the way are skipped.
    const std::optional<Delivery> joined = waitFor("sigConfStateChanged", from, [](const Delivery &d) {
        return qvariant_cast<OvCallStateInfo>(d.args.value(0)).callState == 0;
    });
    QVERIFY(joined);
    QString number;
    QString meetingId;
    // Both strings are filled by the adaptor; only the number is known beforehand and compared.
    m_adaptor->getMeetingNumAndMeetingId(number, meetingId);
    QCOMPARE(number, QStringLiteral("100200300"));
    QVERIFY(waitFor("sigRosterChanged", from));
    QVERIFY(waitFor("sigStreamChanged", from));

    // Taken after the join, so the search for callState 1, the end of the call, looks only at what
    // follows dropCall.
    const int inMeeting = m_signals->deliveries.size();
    m_adaptor->dropCall();
    QVERIFY(waitFor("sigConfStateChanged", inMeeting, [](const Delivery &d) {
        return qvariant_cast<OvCallStateInfo>(d.args.value(0)).callState == 1;
    }));
}

void TestRookSdkStandIn::logoutIsReported()
{
    const int from = m_signals->deliveries.size();
    m_adaptor->logout();
    QVERIFY(waitFor("sigLoginResult", from, [](const Delivery &d) {
        return qvariant_cast<OvLoginState>(d.args.value(0)) == OvLoginState_LoggedOut;
    }));
    QCOMPARE(m_adaptor->loginState(), OvLoginState_LoggedOut);
    // Logout also drops the stored client configuration: its code goes from 0 back to -1.
    QCOMPARE(m_adaptor->clientConfigResult().code, -1);
}

TAMARO_TEST_MAIN(TestRookSdkStandIn)
#include "tst_rooksdkstandin.moc"
