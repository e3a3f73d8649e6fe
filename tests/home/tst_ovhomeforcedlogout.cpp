// The forced logouts on a recording host: what each releases and asks of the engine, in order, the notice it
// shows and the quit after it.

#include "homefixture.h"

#include <kickoutdialog.h>
#include <ovhomeforcedlogout.h>

#include <QtTest>

namespace {
// The home screen and the engine as the forced logouts see them, in one list to keep their order.
class RecordingLogoutHost : public OvHomeForcedLogoutHost, public OvHomeLogoutEngine
{
public:
    bool isMeetingRunning() const override { return meeting; }
    void endMeetingForLogout() override { calls << QStringLiteral("end meeting"); }
    void releaseHome() override { calls << QStringLiteral("release"); }
    void engineLogout() override { calls << QStringLiteral("logout"); }
    void clearCallHistory() override { calls << QStringLiteral("clear history"); }
    void resetUserInfo() override { calls << QStringLiteral("reset user"); }

    bool meeting = false;
    QStringList calls;
};

// Answers the next kick-out notice, keeping its text.
void answerKickout(QString *text)
{
    answerNextModal([text](QDialog *dialog) {
        *text = qobject_cast<KickoutDialog *>(dialog)->text();
        dialog->accept();
    });
}
} // namespace

class TestOvHomeForcedLogout : public QObject
{
    Q_OBJECT
private slots:
    void keepAliveTimeOutWaitsForTheMeeting();
    void kickOut_data();
    void kickOut();
};

void TestOvHomeForcedLogout::keepAliveTimeOutWaitsForTheMeeting()
{
    RecordingAppControl control;
    RecordingLogoutHost host;
    host.meeting = true;
    OvHomeForcedLogout logout(&host, &host);
    logout.onKeepAliveTimeOut();
    logout.onKeepAliveTimeOut();
    QVERIFY(host.calls.isEmpty());
    host.meeting = false;
    QString text;
    answerKickout(&text);
    QVERIFY(logout.checkPendingLogout());
    QCOMPARE(host.calls, (QStringList{"end meeting", "release", "logout", "clear history", "reset user"}));
    QCOMPARE(text, QStringLiteral("您的登录认证已经失效，请重新登录"));
    QCOMPARE(control.calls, QStringList{"quit"});
    // Two time-outs, one logout.
    QVERIFY(!logout.checkPendingLogout());
}

void TestOvHomeForcedLogout::kickOut_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("network") << 4000 << "网络异常，请稍后重试";
    QTest::newRow("unknown") << 17 << "您的登录认证已经失效，请重新登录";
}

void TestOvHomeForcedLogout::kickOut()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    RecordingAppControl control;
    RecordingLogoutHost host;
    host.meeting = true;
    OvHomeForcedLogout logout(&host, &host);
    QString shown;
    answerKickout(&shown);
    logout.onkicKout(code);
    QVERIFY(host.calls.isEmpty());
    QTRY_COMPARE(control.calls, QStringList{"quit"});
    QCOMPARE(host.calls, (QStringList{"reset user", "logout", "end meeting", "release"}));
    QCOMPARE(shown, text);
}

TAMARO_TEST_MAIN(TestOvHomeForcedLogout)
#include "tst_ovhomeforcedlogout.moc"
