// The older login window on the recording engine: the account road to the home window, the forced reset,
// the error texts by count, two-step verification, the countdowns, registration, the forgotten password,
// the remembered rows and the server address field; the kick-out re-login, the wake-up link's sign-in and
// what a meeting's end leaves behind.

#include "fakeloginwindow.h"
#include "legacyhomefixture.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <cloudconfigaccess.h>
#include <edition.h>
#include <kickoutdialog.h>
#include <login/loginwindow.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovcapability.h>
#include <oveventbus.h>
#include <ovhookmanager.h>
#include <ovresetcode.h>
#include <uiconfig.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
// Builds the server's answer that tests hand to onLoginResult. The defaults describe a plain
// success; mustChange asks for the forced reset, and detail carries the JSON from which the
// two-step page takes the phone number.
RookSDK::OvAccountInfo record(bool mustChange = false, const char *detail = "")
{
    RookSDK::OvAccountInfo info;
    info.displayName = "演示用户";
    info.mustChangePassword = mustChange;
    info.errorDetail = detail;
    return info;
}

// Reads the table through its own query rather than through the window, so a test sees what was
// really written. Ordering by username keeps comparisons free of insertion or update order. If the
// table does not exist, the query fails and the list stays empty.
QList<QPair<QString, QString>> rows()
{
    QList<QPair<QString, QString>> found;
    QSqlDatabase db = openLocalDatabase();
    db.open();
    {
        // The inner block ends the query's life before close(); a query still alive would keep the
        // connection in use.
        QSqlQuery query(db);
        query.exec(QStringLiteral("select username, password from login_info order by username"));
        while (query.next())
            found.append({query.value(0).toString(), query.value(1).toString()});
    }
    db.close();
    return found;
}

// Whether a window that subscribes now still gets a wake-up event: the bus posts the sticky one at once.
bool stickyWakeUpKept()
{
    // A local class cannot carry Q_OBJECT, and none is needed here: overriding event() is enough
    // to see what the bus posts.
    struct Probe : QObject
    {
        int received = 0;
        bool event(QEvent *event) override
        {
            if (int(event->type()) == OvAwakeEvent::kType)
                ++received;
            return QObject::event(event);
        }
    } probe;
    // Delivery is forced for the probe alone, so other pending events stay queued. The probe lives
    // on the stack and has to be unsubscribed before the function returns, or the bus would keep a
    // dangling pointer.
    OvEventBus::instance()->subscribe(&probe, {OvAwakeEvent::kType});
    QCoreApplication::sendPostedEvents(&probe);
    OvEventBus::instance()->unsubscribe(&probe);
    return probe.received > 0;
}

// Answers the modal run of a dialog as soon as it is shown, and notes whether it was the modal one.
class ModalAnswer : public QObject
{
public:
    // The dialog is watched, not owned. The queued call below uses this object, so it has to
    // outlive the dialog's run; kickOutOffersReLogin ensures that by waiting until the dialog is
    // hidden again.
    ModalAnswer(QDialog *dialog, int answer)
        : m_answer(answer)
    {
        dialog->installEventFilter(this);
    }
    bool answered = false;
    bool wasModal = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The flag limits the answer to the first show; a dialog shown again later would be left
        // open.
        if (event->type() == QEvent::Show && !answered) {
            auto *dialog = static_cast<QDialog *>(watched);
            answered = true;
            // QDialog::exec() shows the dialog before it enters its own event loop. Calling done()
            // straight from the show event would come before that loop starts and could not end
            // it, so the answer is queued and runs inside the loop.
            QMetaObject::invokeMethod(
                dialog,
                [dialog, this] {
                    // Read before done(), because the dialog stops being the active modal widget
                    // once it closes.
                    wasModal = QApplication::activeModalWidget() == dialog;
                    dialog->done(m_answer);
                },
                Qt::QueuedConnection);
        }
        // False lets the dialog handle its events as usual; the filter just listens.
        return false;
    }

private:
    int m_answer;
};
} // namespace

// Expectations name the pages of stackedWidget by index: 0 sign-in, 1 join without account, 2
// waiting for the answer, 3 and 4 forgotten password, 5 to 7 registration, 8 and 9 two-step
// verification, 10 personal information. Reordering the pages breaks these tests.
class TestLoginWindow : public QObject
{
    Q_OBJECT
private slots:
    // QtTest finds these three by name: initTestCase runs once before the tests, init and cleanup
    // run around every test function and, where there is a _data table, around every row of it.
    void initTestCase();
    void init();
    void cleanup();
    void signInHandsOverToHome();
    void forcedResetBeforeHome();
    void errorTextsByCount_data();
    void errorTextsByCount();
    void twoStepFromAccountTab();
    void codeTabFailures_data();
    void codeTabFailures();
    void strongRuleOpensTheForcedReset();
    void addInAsksForSignIn_data();
    void addInAsksForSignIn();
    void codeCountdown();
    void registration();
    void forgottenPassword();
    void forgottenPasswordChecksTheResetCode();
    void rememberedRows();
    void withoutSecretStoreNoPasswordIsKept();
    void rememberedPasswordRoad_data();
    void rememberedPasswordRoad();
    void lastSignedInAccountComesFirst();
    void serverAddress_data();
    void serverAddress();
    void joinWithoutAccount();
    void wakeUpCallStartsOnce_data();
    void wakeUpCallStartsOnce();
    void meetingEnd_data();
    void meetingEnd();
    void authSync_data();
    void authSync();
    void capabilityReport_data();
    void capabilityReport();
    void earlierSessionForgottenOnSuccess_data();
    void earlierSessionForgottenOnSuccess();
    void adaptorForgetsTheHostRights();
    void kickOutOffersReLogin_data();
    void kickOutOffersReLogin();
    void wrongExternalIdQuits_data();
    void wrongExternalIdQuits();
    void wakeLoginRoutesTheEnd_data();
    void wakeLoginRoutesTheEnd();
    void wakeUpEventDropped_data();
    void wakeUpEventDropped();
    void meetingEndRemovesTheDumpFolder_data();
    void meetingEndRemovesTheDumpFolder();

private:
    LoginWindow *make();
    // The next start's window: the same database and what the store kept.
    LoginWindow *reopen();
    // Account and password go in through the form's widgets, so the enabled state of the button is
    // tested along the way.
    void typeAndSignIn(const QString &account, const QString &password);

    // A QPointer because the window deletes itself when it hands over to the home window; tests
    // check isNull() for that, and cleanup can then delete a null pointer without harm.
    QPointer<LoginWindow> window;
    // These three are handed to the window's constructor and not deleted by the tests. Treat them
    // as valid no longer than the window: check peers->calls before waiting for the window to go.
    FakeLoginWindowEngine *engine = nullptr;
    RecordingLoginWindowPeers *peers = nullptr;
    FakeSecretStore *secrets = nullptr;
};

void TestLoginWindow::initTestCase()
{
    // Has to come before a test touches the database or the dump folder, since the last test
    // deletes a folder below the home directory.
    useTemporaryHome();
}

// Resets state that outlives a window: the login table, the edition, the wake-up sign-in flag and
// the sticky event. The cached automatic login status and the server name in UIConfig are not
// reset here, so a test that depends on them sets them itself.
void TestLoginWindow::init()
{
    QSqlDatabase db = openLocalDatabase();
    if (db.open()) {
        // Dropping the table instead of emptying it makes the code under test create it again. The
        // temporary query is gone at the end of the statement, before close().
        QSqlQuery(db).exec(QStringLiteral("drop table if exists login_info"));
        db.close();
    }
    // Edition 2 counts as not private and edition 1 as private, as the failed rows of
    // capabilityReport show; tests of the private edition change it before they call make().
    setPrivateBuild(2);
    OvHookManager::instance()->setWakeLogin(false);
    OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
}

void TestLoginWindow::cleanup()
{
    delete window.data();
}

// Builds the window with new recording objects, so their call lists start empty. Edition and
// cached status have to be set beforehand if the constructor is to see them.
LoginWindow *TestLoginWindow::make()
{
    engine = new FakeLoginWindowEngine;
    peers = new RecordingLoginWindowPeers;
    secrets = new FakeSecretStore;
    window = new LoginWindow(engine, peers, secrets);
    return window;
}

// Needs an earlier make(), because it reads the present store. The secrets are copied before the
// old window is deleted, and that window goes before the new one is built, so the two do not exist
// side by side.
LoginWindow *TestLoginWindow::reopen()
{
    auto *kept = new FakeSecretStore;
    kept->secrets = secrets->secrets;
    delete window.data();
    engine = new FakeLoginWindowEngine;
    peers = new RecordingLoginWindowPeers;
    secrets = kept;
    window = new LoginWindow(engine, peers, secrets);
    return window;
}

// A QVERIFY that fails in this helper leaves the helper, not the calling test: the test is marked
// as failed but runs on without the click.
void TestLoginWindow::typeAndSignIn(const QString &account, const QString &password)
{
    // Account first: a change of the account text can replace the password field, as
    // rememberedRows shows with "li", so a password entered earlier could be lost.
    window->form().accountCombo->setEditText(account);
    window->form().passwordEdit->setText(password);
    QVERIFY(window->form().loginButton->isEnabled());
    window->form().loginButton->click();
}

// Two answers lead home. The login result stores the account and starts the session; the home
// window opens when the server configuration has arrived as well.
void TestLoginWindow::signInHandsOverToHome()
{
    make();
    window->form().rememberPassword->setChecked(true);
    window->form().autoLogin->setChecked(true);
    typeAndSignIn(QStringLiteral("demo"), QStringLiteral("Demo1234"));
    QVERIFY(engine->called(QStringLiteral("login demo Demo1234")));
    QCOMPARE(window->form().stackedWidget->currentIndex(), 2);

    // State 0 with error 0 is success. Elsewhere state 3 with an error is a refusal, and state 3
    // with error 0 is a sign-out.
    window->onLoginResult(0, 0, record());
    QVERIFY(engine->called(QStringLiteral("setCurrentCredentials demo")));
    QVERIFY(engine->called(QStringLiteral("beginSession 0")));
    QVERIFY(engine->called(QStringLiteral("signedIn")));
    QVERIFY(window->form().passwordEdit->text().isEmpty());
    QCOMPARE(OvCache::instance()->getString(cacheKeyLoginAutoLoginStatus()), QStringLiteral("TRUE"));
    // The table holds the name with an empty password; the password itself goes to the secret
    // store under the account name.
    QCOMPARE(rows(), (QList<QPair<QString, QString>>{{QStringLiteral("demo"), QString()}}));
    QCOMPARE(secrets->lookup(QStringLiteral("demo")), QStringLiteral("Demo1234"));

    emit engine->serverConfigArrived();
    QCOMPARE(peers->calls, QStringList{QStringLiteral("home demo -")});
    // The window is deleted a little later rather than inside the signal, so the check has to let
    // the event loop run.
    QTRY_VERIFY(window.isNull());
}

// A sign-in with the initial password takes a detour: the reset window gets the account and the
// typed password, and its result starts a second sign-in with the new one. Only the answer to that
// second sign-in, without the flag, opens the way home.
void TestLoginWindow::forcedResetBeforeHome()
{
    make();
    typeAndSignIn(QStringLiteral("newcomer"), QStringLiteral("Init1234"));
    window->onLoginResult(0, 0, record(true));
    QCOMPARE(peers->calls, QStringList{QStringLiteral("reset newcomer Init1234 0")});
    QCOMPARE(window->form().stackedWidget->currentIndex(), 0);

    // The server configuration does not lead home while the initial password stands.
    emit engine->serverConfigArrived();
    QCOMPARE(peers->calls.size(), 1);

    // Plays the reset window's success: new password "Fresh5678" for "newcomer". The window signs
    // in again with exactly these values, not with the "Init1234" still known from the first
    // attempt.
    peers->resetDone(true, QStringLiteral("Fresh5678"), QStringLiteral("newcomer"));
    QVERIFY(engine->called(QStringLiteral("autoLogin newcomer Fresh5678")));
    window->onLoginResult(0, 0, record(false));
    emit engine->serverConfigArrived();
    QCOMPARE(peers->calls.last(), QStringLiteral("home newcomer -"));
    QTRY_VERIFY(window.isNull());
}

// Each row lists the errors of successive attempts and the text expected after the last one. The
// hint about a forgotten password needs three times 2001; twice is not enough.
void TestLoginWindow::errorTextsByCount_data()
{
    QTest::addColumn<QList<int>>("errors");
    QTest::addColumn<QString>("shown");
    const QString forgot = QString::fromUtf8("如果忘记密码请点击“忘记了”找回密码");
    QTest::newRow("two wrong") << QList<int>{2001, 2001} << QStringLiteral("wrong");
    QTest::newRow("three wrong") << QList<int>{2001, 2001, 2001} << forgot;
    // The last error decides as well as the count: after three wrong passwords, error 28 shows the
    // connection text and not the hint.
    QTest::newRow("network after three")
        << QList<int>{2001, 2001, 2001, 28} << QString::fromUtf8("无法连接服务器，请稍后重试");
    QTest::newRow("expired") << QList<int>{2001, 2001, 2001, 5705}
                             << QString::fromUtf8("您的登录认证已经失效，请重新登录");
}

// Every error gets its own sign-in through the button, so the window counts them as separate
// attempts within one window's life.
void TestLoginWindow::errorTextsByCount()
{
    QFETCH(QList<int>, errors);
    QFETCH(QString, shown);
    make();
    for (const int error : errors) {
        typeAndSignIn(QStringLiteral("demo"), QStringLiteral("bad"));
        window->onLoginResult(3, error, record());
    }
    QCOMPARE(window->form().stackedWidget->currentIndex(), 0);
    QVERIFY(window->form().accountError->isVisibleTo(window));
    // The label's text may contain line breaks for layout; they are removed so that the table can
    // hold the plain sentence.
    const QString text = window->form().accountError->text().remove(QLatin1Char('\n'));
    // "wrong" is a marker, not a text: for that row it is enough that the hint is missing.
    if (shown == QLatin1String("wrong"))
        QVERIFY(!text.contains(QString::fromUtf8("忘记了")));
    else
        QCOMPARE(text, shown);
}

// Error 2043 on the account tab carries the number in its detail. "+852-61234567" is split at the
// dash into area code and phone, which take the place of the typed 13800138000; for the sign-in by
// code both parts are joined again.
void TestLoginWindow::twoStepFromAccountTab()
{
    make();
    typeAndSignIn(QStringLiteral("13800138000"), QStringLiteral("Demo1234"));
    window->onLoginResult(3, 2043, record(false, "{\"account\":\"+852-61234567\"}"));
    QCOMPARE(window->form().stackedWidget->currentIndex(), 9);
    QCOMPARE(window->form().tsvcAreaCode->text(), QStringLiteral("+852"));
    QCOMPARE(window->form().tsvcPhone->text(), QStringLiteral("61234567"));
    QCOMPARE(window->getAreacodeString(), QStringLiteral("+852-"));

    // An empty code is answered on the page itself with a request to enter one.
    window->form().tsvcLogin->click();
    QVERIFY(window->form().tsvcError->text().contains(QString::fromUtf8("请输入验证码")));
    window->form().tsvcCode->setText(QStringLiteral("123456"));
    window->form().tsvcLogin->click();
    QVERIFY(engine->called(QStringLiteral("loginByVerifyCode +852-61234567 123456")));
}

// The same refusal leads to different pages by its error: 2004 to page 10, 2043 to page 8, the
// others back to page 0. The resting column marks the error without a text of its own, which shows
// the general "wrong code" message.
void TestLoginWindow::codeTabFailures_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("resting");
    QTest::newRow("no account: personal information") << 2004 << 10 << false;
    QTest::newRow("wrong code: its text") << 2016 << 0 << false;
    QTest::newRow("other: resting text") << 9999 << 0 << true;
    QTest::newRow("second factor") << 2043 << 8 << false;
}

// Follows the user's order: ask for the code, have the sending confirmed, enter the code, sign in.
// The area code +86 is put before the number in the engine's call.
void TestLoginWindow::codeTabFailures()
{
    QFETCH(int, error);
    QFETCH(int, page);
    QFETCH(bool, resting);
    make();
    window->form().codeTab->click();
    window->form().phoneEdit->setText(QStringLiteral("13800138000"));
    window->sendCodeButton()->click();
    emit engine->verifyCodeResult(0, QString());
    window->form().codeEdit->setText(QStringLiteral("123456"));
    window->form().loginButton->click();
    QVERIFY(engine->called(QStringLiteral("loginByVerifyCode +86-13800138000 123456")));
    window->onLoginResult(3, error, record());
    QCOMPARE(window->form().stackedWidget->currentIndex(), page);
    if (resting)
        QCOMPARE(window->form().verifyMessage->text(), QString::fromUtf8("验证码错误"));
    // Without a detail in the record the second factor opens page 8 with the number typed on the
    // code tab, without its area code; twoStepFromAccountTab shows page 9 for a detail with a
    // number.
    if (page == 8)
        QCOMPARE(window->form().tsvpPhone->text(), QStringLiteral("13800138000"));
}

// Error 2040 is not shown as an error. The window first asks for the enterprise configuration of
// the account and opens the reset window when that answer comes, with the credentials typed
// before.
void TestLoginWindow::strongRuleOpensTheForcedReset()
{
    make();
    typeAndSignIn(QStringLiteral("demo"), QStringLiteral("Demo1234"));
    window->onLoginResult(3, 2040, record());
    QVERIFY(engine->called(QStringLiteral("getEnterpriseConfig demo")));
    // Between the refusal and the configuration nothing may open, because the password rule is not
    // known yet.
    QVERIFY(peers->calls.isEmpty());
    emit engine->enterpriseConfig(true);
    QVERIFY(engine->strong);
    QCOMPARE(peers->calls, QStringList{QStringLiteral("reset demo Demo1234 0")});
    QVERIFY(!window->form().accountError->isVisibleTo(window));
}

// The add-in's request starts a sign-in when automatic login is off and nobody is signed in; each
// of the other two rows changes one of these conditions.
void TestLoginWindow::addInAsksForSignIn_data()
{
    QTest::addColumn<bool>("autoLogin");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("asked");
    QTest::newRow("signed out") << false << false << true;
    QTest::newRow("automatic login on") << true << false << false;
    QTest::newRow("signed in") << false << true << false;
}

// Uses the credentials already in the form: the signal itself carries none.
void TestLoginWindow::addInAsksForSignIn()
{
    QFETCH(bool, autoLogin);
    QFETCH(bool, signedIn);
    QFETCH(bool, asked);
    make();
    // Starting on the code tab makes the last check meaningful: the request has to bring the
    // window back to the account side, index 0.
    window->form().codeTab->click();
    window->form().accountCombo->setEditText(QStringLiteral("demo"));
    window->form().passwordEdit->setText(QStringLiteral("Demo1234"));
    window->form().autoLogin->setChecked(autoLogin);
    // The record with the reset flag leaves the window signed in but still open, since the
    // recorded reset window gives no answer here.
    if (signedIn)
        window->onLoginResult(0, 0, record(true));
    // Drops what the set-up recorded, so that only the reaction to the signal counts.
    engine->calls.clear();
    emit engine->needLogin();
    QCOMPARE(engine->called(QStringLiteral("login demo Demo1234")), asked);
    if (asked)
        QCOMPARE(window->form().accountVerifyStack->currentIndex(), 0);
}

// Calls the tick handler directly instead of waiting a minute. No event loop runs between the
// calls, so a real timer cannot add ticks.
void TestLoginWindow::codeCountdown()
{
    make();
    window->form().codeTab->click();
    QCOMPARE(window->form().accountVerifyStack->currentIndex(), 1);
    // Seven digits are refused in the window: the text appears and no request reaches the engine.
    window->form().phoneEdit->setText(QStringLiteral("1380013"));
    window->sendCodeButton()->click();
    QVERIFY(window->form().verifyMessage->text().contains(QString::fromUtf8("手机号输入有误")));
    QVERIFY(engine->calls.filter(QStringLiteral("sendVerifyCode")).isEmpty());

    window->form().phoneEdit->setText(QStringLiteral("13800138000"));
    window->sendCodeButton()->click();
    // The first number after the phone tells the purposes apart: 0 here for signing in, 1 in
    // forgottenPassword and 2 in registration.
    QVERIFY(engine->called(QStringLiteral("sendVerifyCode +86-13800138000 0 0")));
    QVERIFY(!window->sendCodeButton()->isEnabled());
    QCOMPARE(window->sendCodeButton()->text(), QString::fromUtf8("60秒后可重新发送"));
    // The count starts at 60 with the click, so 59 ticks leave 1 and the button still locked; the
    // 60th tick unlocks it and restores its first text.
    for (int i = 0; i < 59; ++i)
        window->onVerifyCountdown();
    QCOMPARE(window->sendCodeButton()->text(), QString::fromUtf8("1秒后可重新发送"));
    QVERIFY(!window->sendCodeButton()->isEnabled());
    window->onVerifyCountdown();
    QVERIFY(window->sendCodeButton()->isEnabled());
    QCOMPARE(window->sendCodeButton()->text(), QString::fromUtf8("发送验证码"));
}

// Walks through pages 5, 6 and 7. A page is left when the engine confirms its step, not on the
// click: verifyCodeResult opens page 6 and checkVerifyCodeResult opens page 7.
void TestLoginWindow::registration()
{
    make();
    window->form().registerLink->click();
    QCOMPARE(window->form().stackedWidget->currentIndex(), 5);
    QVERIFY(!window->form().bt_register1_next->isEnabled());
    window->form().checkBox->click();
    window->form().registerPhone->setText(QStringLiteral("13800138000"));
    window->form().bt_register1_next->click();
    QVERIFY(engine->called(QStringLiteral("sendVerifyCode +86-13800138000 2 0")));
    emit engine->verifyCodeResult(0, QString());
    QCOMPARE(window->form().stackedWidget->currentIndex(), 6);
    QCOMPARE(window->form().register2Message->text(), QString::fromUtf8("已向+86-13800138000发送验证码信息"));
    // Sixty ticks bring the text back to "resend"; the enabled state is looked at after one more
    // tick, unlike the sign-in's countdown, where the 60th tick does both.
    for (int i = 0; i < 60; ++i)
        window->onTimerEvent();
    QCOMPARE(window->form().bt_register2_resend->text(), QString::fromUtf8("重新发送"));
    window->onTimerEvent();
    QVERIFY(window->form().bt_register2_resend->isEnabled());

    window->form().register2Code->setText(QStringLiteral("123456"));
    window->form().bt_register2_next->click();
    QVERIFY(engine->called(QStringLiteral("checkVerifyCode +86-13800138000 123456")));
    emit engine->checkVerifyCodeResult(0);
    QCOMPARE(window->form().stackedWidget->currentIndex(), 7);
    window->form().le_register3_name->setText(QStringLiteral("Li"));
    // "short" has 5 characters and fails the rule of 8 to 16; "Abcdefg1" has exactly 8, with a
    // digit and both cases, and passes. Only then does the mail address get its turn.
    window->form().register3Password->setText(QStringLiteral("short"));
    window->form().bt_register3_finish->click();
    QCOMPARE(window->form().register3Error->text(), QString::fromUtf8("密码由8-16位数字、大小写字母组成"));
    window->form().register3Password->setText(QStringLiteral("Abcdefg1"));
    window->form().register3Email->setText(QStringLiteral("not-mail"));
    window->form().bt_register3_finish->click();
    QCOMPARE(window->form().register3Error->text(), QString::fromUtf8("邮件格式错误"));
    // An empty mail address is accepted, a malformed one is not.
    window->form().register3Email->clear();
    window->form().bt_register3_finish->click();
    QVERIFY(engine->called(QStringLiteral("newUserRegistration |+86-13800138000|Li|Abcdefg1|123456")));
    // The button stays locked while the answer is out, which keeps a second click from registering
    // twice; an error unlocks it for another try.
    QVERIFY(!window->form().bt_register3_finish->isEnabled());
    emit engine->registerNewUserError(2001, QString(), false);
    QVERIFY(window->form().bt_register3_finish->isEnabled());
}

// Page 3 takes the phone number, page 4 the code and the new password. Success returns to the
// sign-in page with the account filled in, so the user only has to type the new password.
void TestLoginWindow::forgottenPassword()
{
    make();
    window->form().forgetLink->click();
    QCOMPARE(window->form().stackedWidget->currentIndex(), 3);
    window->form().bt_next->click();
    QCOMPARE(window->form().forgetError->text(), QString::fromUtf8("手机号输入有误，请检查后重新输入"));
    window->form().phoneNum->setText(QStringLiteral("13800138000"));
    window->form().bt_next->click();
    QVERIFY(engine->called(QStringLiteral("sendVerifyCode +86-13800138000 1 0")));
    emit engine->verifyCodeResult(0, QString());
    QCOMPARE(window->form().stackedWidget->currentIndex(), 4);
    QCOMPARE(window->form().resetMessage->text(), QString::fromUtf8("已向 +86-13800138000 发送验证码信息"));

    // Back and forward within the countdown sends nothing new.
    window->form().bt_back_3->click();
    // Counted after going back and compared after going forward again: the number of requests must
    // stay the same while the page still changes to 4.
    const int sent = engine->calls.filter(QStringLiteral("sendVerifyCode")).size();
    window->form().bt_next->click();
    QCOMPARE(engine->calls.filter(QStringLiteral("sendVerifyCode")).size(), sent);
    QCOMPARE(window->form().stackedWidget->currentIndex(), 4);

    // An answer nobody waits for changes nothing.
    emit engine->passwordChangeAnswered(false, QStringLiteral("2001"));
    QVERIFY(window->form().resetError->text().isEmpty());

    window->form().lineEdit_verificationCode->setText(QStringLiteral("123456"));
    window->form().lineEdit_newCode->setText(QStringLiteral("Fresh5678"));
    window->form().bt_finish->click();
    QVERIFY(engine->called(QStringLiteral("forgetCodeChangeCode +86-13800138000 Fresh5678 123456 0")));
    // A refusal keeps the user on page 4 with a text, and the finish button can be used again with
    // the same input, as the next click shows.
    emit engine->passwordChangeAnswered(false, QStringLiteral("2016"));
    QCOMPARE(window->form().stackedWidget->currentIndex(), 4);
    QVERIFY(!window->form().resetError->text().isEmpty());

    window->form().bt_finish->click();
    emit engine->passwordChangeAnswered(true, QStringLiteral("0"));
    QCOMPARE(window->form().stackedWidget->currentIndex(), 0);
    // The account appears in the form with area code and dash, the same form in which the engine
    // was asked to change the password.
    QCOMPARE(window->form().accountCombo->currentText(), QStringLiteral("+86-13800138000"));
}

// The new password is one that forgottenPassword gets accepted, so the five-digit code is what
// stops the request.
void TestLoginWindow::forgottenPasswordChecksTheResetCode()
{
    // The code's rule is the login's reset pages' (isResetCode); the page sends only what it accepts.
    const QString code = QStringLiteral("12345");
    // Checks the premise first: if the rule ever accepts five digits, the test fails here and not
    // with a misleading result at the end.
    QVERIFY(!isResetCode(code));
    make();
    window->form().forgetLink->click();
    window->form().phoneNum->setText(QStringLiteral("13800138000"));
    window->form().bt_next->click();
    emit engine->verifyCodeResult(0, QString());
    window->form().lineEdit_verificationCode->setText(code);
    window->form().lineEdit_newCode->setText(QStringLiteral("Fresh5678"));
    window->form().bt_finish->click();
    QVERIFY(engine->calls.filter(QStringLiteral("forgetCodeChangeCode")).isEmpty());
}

// Four updates leave two rows: the second "demo" replaces the first, "li" without a password still
// gets a row, and the empty account is ignored.
void TestLoginWindow::rememberedRows()
{
    make();
    window->updateLoginAccountToDB(QStringLiteral("demo"), QStringLiteral("one"));
    window->updateLoginAccountToDB(QStringLiteral("li"), QString());
    window->updateLoginAccountToDB(QStringLiteral("demo"), QStringLiteral("two"));
    window->updateLoginAccountToDB(QString(), QStringLiteral("x"));
    QCOMPARE(rows(), (QList<QPair<QString, QString>>{{QStringLiteral("demo"), QString()},
                                                     {QStringLiteral("li"), QString()}}));
    QCOMPARE(secrets->lookup(QStringLiteral("demo")), QStringLiteral("two"));
    // Looks at the container rather than at lookup(), whose empty result would not tell a missing
    // entry from an empty password.
    QVERIFY(!secrets->secrets.contains(QStringLiteral("li")));

    // A new window offers the names, the stored password and, with the status "TRUE", signs in by itself.
    OvCache::instance()->set("TRUE", cacheKeyLoginAutoLoginStatus());
    reopen();
    QCOMPARE(window->form().accountCombo->count(), 2);
    QTRY_VERIFY(engine->called(QStringLiteral("autoLogin demo two")));
    // No password is stored for "li", so choosing it has to clear the one shown for "demo";
    // otherwise one account's password would be sent with another's name.
    window->form().accountCombo->setEditText(QStringLiteral("li"));
    QVERIFY(window->form().passwordEdit->text().isEmpty());
}

// With a store that keeps nothing, the name still survives in the table, but there is no password
// to offer and hence no automatic login.
void TestLoginWindow::withoutSecretStoreNoPasswordIsKept()
{
    // The status is "TRUE" on purpose, so that the missing password alone is what prevents the
    // automatic login.
    OvCache::instance()->set("TRUE", cacheKeyLoginAutoLoginStatus());
    engine = new FakeLoginWindowEngine;
    // The members peers and secrets are not set on this road; do not use them or reopen() in this
    // test.
    window = new LoginWindow(engine, new RecordingLoginWindowPeers, new NullSecretStore);
    window->updateLoginAccountToDB(QStringLiteral("demo"), QStringLiteral("Demo1234"));
    QCOMPARE(rows(), (QList<QPair<QString, QString>>{{QStringLiteral("demo"), QString()}}));
    delete window.data();

    engine = new FakeLoginWindowEngine;
    window = new LoginWindow(engine, new RecordingLoginWindowPeers, new NullSecretStore);
    QCOMPARE(window->form().accountCombo->currentText(), QStringLiteral("demo"));
    QVERIFY(window->form().passwordEdit->text().isEmpty());
    QVERIFY(!window->form().autoLogin->isChecked());
    // Without a password the automatic login's timer is never started.
    const QList<QTimer *> timers = window->findChildren<QTimer *>();
    // Asking the timers gives the answer at once, where waiting for a login that must not come
    // would cost time. The check covers every timer below the window, so any other timer started
    // by the constructor would fail it too.
    QVERIFY(std::none_of(timers.cbegin(), timers.cend(), [](QTimer *t) { return t->isActive(); }));
}

void TestLoginWindow::rememberedPasswordRoad_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addColumn<bool>("automatic");
    QTest::newRow("remembered, automatic login") << true << true;
    QTest::newRow("remembered, no automatic login") << true << false;
    QTest::newRow("not remembered") << false << false;
}

// A sign-in's check boxes decide what the next window offers: the password from the store and, with the
// status "TRUE", an automatic login.
void TestLoginWindow::rememberedPasswordRoad()
{
    QFETCH(bool, remember);
    QFETCH(bool, automatic);
    make();
    // An older password lies in the store, put there after the window was built. "Remember" has to
    // overwrite it with "Demo1234", and "not remembered" has to remove it rather than leave it.
    secrets->secrets.insert(QStringLiteral("demo"), QStringLiteral("Old12345"));
    window->form().accountCombo->setEditText(QStringLiteral("demo"));
    window->form().passwordEdit->setText(QStringLiteral("Demo1234"));
    window->form().autoLogin->setChecked(automatic);
    window->form().rememberPassword->setChecked(remember);
    window->form().loginButton->click();
    window->onLoginResult(0, 0, record());
    QCOMPARE(rows(), (QList<QPair<QString, QString>>{{QStringLiteral("demo"), QString()}}));
    QCOMPARE(secrets->lookup(QStringLiteral("demo")), remember ? QStringLiteral("Demo1234") : QString());
    QCOMPARE(OvCache::instance()->getString(cacheKeyLoginAutoLoginStatus()),
             automatic ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));

    reopen();
    QCOMPARE(window->form().accountCombo->currentText(), QStringLiteral("demo"));
    QCOMPARE(window->form().passwordEdit->text(), remember ? QStringLiteral("Demo1234") : QString());
    QCOMPARE(window->form().rememberPassword->isChecked(), remember);
    QCOMPARE(window->form().autoLogin->isChecked(), automatic);
    if (automatic) {
        QTRY_VERIFY(engine->called(QStringLiteral("autoLogin demo Demo1234")));
        // The automatic login shows the same waiting page as one started by the button.
        QCOMPARE(window->form().stackedWidget->currentIndex(), 2);
    } else {
        const QList<QTimer *> timers = window->findChildren<QTimer *>();
        QVERIFY(std::none_of(timers.cbegin(), timers.cend(), [](QTimer *t) { return t->isActive(); }));
    }
}

// The name offered first, and signed in automatically, is the one of the latest sign-in, not the first in
// alphabetical order.
void TestLoginWindow::lastSignedInAccountComesFirst()
{
    make();
    window->updateLoginAccountToDB(QStringLiteral("zoe"), QStringLiteral("Zoe12345"));
    window->updateLoginAccountToDB(QStringLiteral("adam"), QStringLiteral("Adam1234"));
    window->updateLoginAccountToDB(QStringLiteral("zoe"), QStringLiteral("Zoe56789"));
    OvCache::instance()->set("TRUE", cacheKeyLoginAutoLoginStatus());
    reopen();
    QCOMPARE(window->form().accountCombo->currentText(), QStringLiteral("zoe"));
    QCOMPARE(window->form().accountCombo->itemText(0), QStringLiteral("zoe"));
    QCOMPARE(window->form().accountCombo->itemText(1), QStringLiteral("adam"));
    QTRY_VERIFY(engine->called(QStringLiteral("autoLogin zoe Zoe56789")));
}

// An accepted text is split at the colon into host and port. "ab" is too short for an address, and
// 99999 lies above 65535, the highest port number.
void TestLoginWindow::serverAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::newRow("host and port") << "meet.example.com:8443" << true << "meet.example.com"
                                   << "8443";
    QTest::newRow("two characters") << "ab" << false << ""
                                    << "";
    QTest::newRow("bad port") << "meet.example.com:99999" << false << ""
                              << "";
}

void TestLoginWindow::serverAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, host);
    QFETCH(QString, port);
    make();
    // Known values from before make it visible that a refused text leaves the server name as it
    // was.
    UIConfig::instance()->serverName = QStringLiteral("before.example.com");
    UIConfig::instance()->httpsPort = QStringLiteral("443");
    window->form().serverEdit->setText(text);
    window->onQuickModifyHost();
    if (accepted) {
        QCOMPARE(UIConfig::instance()->serverName, host);
        QCOMPARE(UIConfig::instance()->httpsPort, port);
        QVERIFY(!window->form().accountError->isVisibleTo(window));
    } else {
        QCOMPARE(UIConfig::instance()->serverName, QStringLiteral("before.example.com"));
        QCOMPARE(window->form().accountError->text().remove(QLatin1Char('\n')),
                 QString::fromUtf8("服务器地址输入非法，请输入有效的地址或IP"));
    }
}

// The join page first registers with the typed name. The meeting starts once the login result and
// the server configuration have both come, just as the home window does after a normal sign-in.
void TestLoginWindow::joinWithoutAccount()
{
    make();
    window->form().joinLink->click();
    QCOMPARE(window->form().stackedWidget->currentIndex(), 1);
    window->form().meetingNumber->setText(QStringLiteral("950100"));
    // Typed key by key: QLineEdit then emits textEdited, which setText() would not do.
    QTest::keyClicks(window->form().displayName, QStringLiteral("Li"));
    QVERIFY(window->form().joinButton->isEnabled());
    window->form().joinButton->click();
    QCOMPARE(peers->calls, QStringList{QStringLiteral("register Li")});
    window->onLoginResult(0, 0, record());
    emit engine->serverConfigArrived();
    QCOMPARE(peers->calls.last(), QStringLiteral("meeting 950100 Li 0 0"));
    // The engine is not marked as anonymous here, so the end leads home. The account in that call
    // is empty, hence the two spaces in "home  -".
    peers->meetingFinished(QStringLiteral("STATE:200"));
    QCOMPARE(peers->calls.last(), QStringLiteral("home  -"));
    QTRY_VERIFY(window.isNull());
}

void TestLoginWindow::wakeUpCallStartsOnce_data()
{
    QTest::addColumn<bool>("configFirst");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("call");
    // Signed out there is no stored choice: a value the link does not name is the cloud's.
    const int cloudVideo = cloudConfigValue(QStringLiteral("videoMuteDefault")) == QLatin1String("true");
    const int cloudAudio = cloudConfigValue(QStringLiteral("audioMuteDefault")) == QLatin1String("true");
    // The last two numbers of the call are the mute choices, video before audio. This link names
    // the video as false, which gives 0, and leaves the audio to the cloud: with "true" there the
    // call is "meeting 950100 Li 0 1".
    QTest::newRow("configuration first") << true << "tamaro://joinmeeting?number=950100&autoVideoMute=false"
                                         << QStringLiteral("meeting 950100 Li 0 %1").arg(cloudAudio);
    QTest::newRow("connection first") << false << "tamaro://joinmeeting?number=950100&autoAudioMute=false"
                                      << QStringLiteral("meeting 950100 Li %1 0").arg(cloudVideo);
}

// The meeting needs both the configuration and the connection, in either order. The first signal
// alone starts nothing, and repeating both afterwards must not start a second meeting.
void TestLoginWindow::wakeUpCallStartsOnce()
{
    QFETCH(bool, configFirst);
    QFETCH(QString, link);
    QFETCH(QString, call);
    make();
    auto *event = new OvAwakeEvent(link, 1002);
    event->setNumber(QStringLiteral("950100"));
    event->setDisplayName(QStringLiteral("Li"));
    window->setAwakeEvent(event);
    if (configFirst) {
        emit engine->serverConfigArrived();
        QVERIFY(peers->calls.isEmpty());
        emit engine->connectionChanged(true);
    } else {
        emit engine->connectionChanged(true);
        QVERIFY(peers->calls.isEmpty());
        emit engine->serverConfigArrived();
    }
    QVERIFY(engine->called(QStringLiteral("clientConfig")));
    emit engine->connectionChanged(true);
    emit engine->serverConfigArrived();
    // Compares the whole list, so a second start would show as an extra entry.
    QCOMPARE(peers->calls, QStringList{call});
    QVERIFY(window->isHidden());
}

// Who was signed in decides the road: an account goes home, an anonymous guest goes back to the
// join window. The reason, the edition and a registration already open then decide what the guest
// sees there.
void TestLoginWindow::meetingEnd_data()
{
    QTest::addColumn<bool>("anonymous");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("hadRegistration");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("loginShown");
    QTest::newRow("signed in") << false << "STATE:200" << 2 << false
                               << QStringList{QStringLiteral("closeMeeting"), QStringLiteral("home  -")}
                               << false;
    QTest::newRow("anonymous, normal end")
        << true << "STATE:200" << 2 << false
        << QStringList{QStringLiteral("closeMeeting"), QStringLiteral("join"), QStringLiteral("closeJoin")}
        << true;
    // CHARGE:628 offers the guest a registration in edition 2. The next row has the same reason in
    // edition 1, where the join window is closed and the login window returns instead.
    QTest::newRow("anonymous refused") << true << "CHARGE:628" << 2 << false
                                       << QStringList{QStringLiteral("closeMeeting"), QStringLiteral("join"),
                                                      QStringLiteral("joinRegistration")}
                                       << false;
    QTest::newRow("anonymous refused, private")
        << true << "CHARGE:628" << 1 << false
        << QStringList{QStringLiteral("closeMeeting"), QStringLiteral("join"), QStringLiteral("closeJoin")}
        << true;
    // With a registration already open in the join window, it is brought up again rather than
    // started anew.
    QTest::newRow("anonymous, registration open")
        << true << "CHARGE:627" << 2 << true
        << QStringList{QStringLiteral("closeMeeting"), QStringLiteral("join"),
                       QStringLiteral("joinRegisterShown")}
        << false;
}

// Starts a meeting directly, without a sign-in, and then plays its end through the callback that
// the window gave to its peers.
void TestLoginWindow::meetingEnd()
{
    QFETCH(bool, anonymous);
    QFETCH(QString, reason);
    QFETCH(int, edition);
    QFETCH(bool, hadRegistration);
    QFETCH(QStringList, calls);
    QFETCH(bool, loginShown);
    setPrivateBuild(edition);
    make();
    engine->anonymous = anonymous;
    peers->joinHasRegistration = hadRegistration;
    window->onMeetingStart(QStringLiteral("950100"), QString(), false, true, false);
    // The empty name leaves two spaces. The fourth argument of onMeetingStart arrives as the 1 and
    // the fifth as the 0.
    QCOMPARE(peers->calls, QStringList{QStringLiteral("meeting 950100  1 0")});
    QVERIFY(window->isHidden());
    // From here on the list holds just what the end of the meeting causes, which is what the table
    // describes.
    peers->calls.clear();
    peers->meetingFinished(reason);
    QCOMPARE(peers->calls, calls);
    // A signed-in user's window goes away, so the test has to return before it touches the engine
    // or the window again.
    if (!anonymous) {
        QTRY_VERIFY(window.isNull());
        return;
    }
    QVERIFY(engine->called(QStringLiteral("logout")));
    QCOMPARE(window->isVisible(), loginShown);
}

// Type 1 leaves the account tab, 2 the code tab and 0 both. The private edition shows only the
// account tab, even for type 0. With an error the type is ignored: the last two rows pass 2, yet
// the account tab stays.
void TestLoginWindow::authSync_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("authType");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("accountTab");
    QTest::addColumn<bool>("codeTab");
    QTest::addColumn<int>("side");
    QTest::newRow("account only") << 0 << 1 << 2 << true << false << 0;
    QTest::newRow("code only") << 0 << 2 << 2 << false << true << 1;
    QTest::newRow("both") << 0 << 0 << 2 << true << true << 0;
    QTest::newRow("both, private") << 0 << 0 << 1 << true << false << 0;
    QTest::newRow("error, private") << 5 << 2 << 1 << true << false << 0;
    QTest::newRow("error, public") << 5 << 2 << 2 << true << true << 0;
}

void TestLoginWindow::authSync()
{
    QFETCH(int, error);
    QFETCH(int, authType);
    QFETCH(int, edition);
    QFETCH(bool, accountTab);
    QFETCH(bool, codeTab);
    QFETCH(int, side);
    setPrivateBuild(edition);
    make();
    // Begins on the code side, so that the rows expecting side 0 prove that the window switches
    // back by itself.
    window->form().codeTab->click();
    emit engine->authSyncResult(error, authType, QString());
    QCOMPARE(window->form().accountTab->isVisibleTo(window), accountTab);
    QCOMPARE(window->form().codeTab->isVisibleTo(window), codeTab);
    QCOMPARE(window->form().accountVerifyStack->currentIndex(), side);
}

// A successful report decides by whether 15 is in the list: {15, 1} turns edition 1 into a public
// one, {1} turns edition 2 into a private one. A failed report keeps the edition from before.
void TestLoginWindow::capabilityReport_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<int>>("capabilities");
    QTest::addColumn<int>("editionBefore");
    QTest::addColumn<bool>("privateAfter");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("public server") << 0 << QVector<int>{15, 1} << 1 << false
                                   << QString::fromUtf8("手机号/邮箱");
    QTest::newRow("no public server") << 0 << QVector<int>{1} << 2 << true << QString::fromUtf8("账号/邮箱");
    QTest::newRow("failed, not private")
        << 7 << QVector<int>{} << 2 << false << QString::fromUtf8("手机号/邮箱");
    QTest::newRow("failed, private") << 7 << QVector<int>{} << 1 << true << QString::fromUtf8("账号/邮箱");
}

// The report goes through the shared OvCapability object and not through the window, so the test
// also covers the connection between the two.
void TestLoginWindow::capabilityReport()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, capabilities);
    QFETCH(int, editionBefore);
    QFETCH(bool, privateAfter);
    QFETCH(QString, placeholder);
    setPrivateBuild(editionBefore);
    make();
    // Set after the window is built and before the report: the private edition asks for the
    // sign-in types of this server and shows its name in the address field.
    UIConfig::instance()->serverName = QStringLiteral("meet.example.com");
    OvCapability::instance()->onReportCapabilityResult(code, capabilities);
    QCOMPARE(isPrivateBuild(), privateAfter);
    QCOMPARE(engine->called(QStringLiteral("getAuthSync meet.example.com")), privateAfter);
    QCOMPARE(window->form().accountCombo->lineEdit()->placeholderText(), placeholder);
    QCOMPARE(window->form().serverRow->isVisibleTo(window), privateAfter);
    if (privateAfter)
        QCOMPARE(window->form().serverEdit->text(), QStringLiteral("meet.example.com"));
}

void TestLoginWindow::earlierSessionForgottenOnSuccess_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("mustChange");
    QTest::addColumn<bool>("joinWindow");
    QTest::addColumn<bool>("cleared");
    // The forced reset comes after: the old session is gone before the user is asked for a new password.
    QTest::newRow("signed in") << 0 << 0 << false << false << true;
    QTest::newRow("initial password") << 0 << 0 << true << false << true;
    QTest::newRow("refused") << 3 << 2001 << false << false << false;
    QTest::newRow("the join window's sign-in") << 0 << 0 << false << true << false;
}

// Looks at the order of the engine's calls. "beginSession 0" must be there for a success of this
// window's own, and must be missing after a refusal or when the join window owns the sign-in.
void TestLoginWindow::earlierSessionForgottenOnSuccess()
{
    QFETCH(int, state);
    QFETCH(int, error);
    QFETCH(bool, mustChange);
    QFETCH(bool, joinWindow);
    QFETCH(bool, cleared);
    make();
    peers->joinOpen = joinWindow;
    typeAndSignIn(QStringLiteral("demo"), QStringLiteral("Demo1234"));
    window->onLoginResult(state, error, record(mustChange));
    // indexOf() gives -1 when the call was not recorded, which the next line turns into false.
    const int at = engine->calls.indexOf(QStringLiteral("beginSession 0"));
    QCOMPARE(at >= 0, cleared);
    // Before the new record is cached.
    if (cleared)
        QVERIFY(at < engine->calls.indexOf(QStringLiteral("cacheAccount")));
}

// Uses the real engine class over the fixture's adaptor instead of the recording one, to see that
// a new sign-in clears host rights left from an earlier meeting. The member engine is not set
// here.
void TestLoginWindow::adaptorForgetsTheHostRights()
{
    RookSdkAdaptor &adaptor = LegacyHomeFixture::adaptor();
    adaptor.hostByPassword.store(true);
    adaptor.coChair.store(true);
    // Makes sure the rights are really there first; otherwise their absence at the end would prove
    // nothing.
    QVERIFY(adaptor.isMeetingHost());
    window = new LoginWindow(new LoginWindowAdaptorEngine(&adaptor), new RecordingLoginWindowPeers,
                             new FakeSecretStore);
    RookSDK::OvAccountInfo info = record();
    // The callback takes info by reference, so the record has to live until the engine has played
    // it; it stays in scope to the end of the test.
    LegacyHomeFixture::engine().play({[&info](RookSDK::IRookSDKCallbacks &c) {
        c.onLoginStateChanged(RookSDK::OvLoginState(0), RookSDK::OvError(0), info);
    }});
    QTRY_VERIFY(!adaptor.isChairHost());
    QVERIFY(!adaptor.hostByPassword.load());
    QCOMPARE(adaptor.displayName.get(), QString::fromUtf8("演示用户"));
}

// The answers are QDialog's results: 1 is Accepted, 0 is Rejected. The flag picks the text,
// expired sign-in or sign-in at another place.
void TestLoginWindow::kickOutOffersReLogin_data()
{
    QTest::addColumn<bool>("authExpired");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("reason");
    QTest::newRow("expired, accepted") << true << 1 << QString::fromUtf8("您的登录认证已经失效，请重新登录");
    QTest::newRow("elsewhere, rejected")
        << false << 0
        << QString::fromUtf8("您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的密码很可能"
                             "已经泄露，建议您修改密码。");
}

void TestLoginWindow::kickOutOffersReLogin()
{
    QFETCH(bool, authExpired);
    QFETCH(int, answer);
    QFETCH(QString, reason);
    make();
    // The re-login takes its credentials from the form, so both fields are filled before the
    // kick-out.
    window->form().accountCombo->setEditText(QStringLiteral("demo"));
    window->form().passwordEdit->setText(QStringLiteral("Demo1234"));
    auto *notice = window->findChild<KickoutDialog *>();
    QVERIFY(notice);
    ModalAnswer answerer(notice, answer);
    // Has to come before the login result: the result with state 3 and error 0 prepares the
    // notice, and this flag chooses its text.
    window->setKickOut(authExpired);
    window->onLoginResult(3, 0, record());
    QCOMPARE(notice->text(), reason);
    // The notice waits a second before it runs.
    QVERIFY(!notice->isVisible());
    QVERIFY(engine->calls.isEmpty());
    QTRY_VERIFY(answerer.answered);
    // The answerer sets answered when the dialog is shown but wasModal only in the queued call
    // afterwards. Waiting until the notice is hidden makes sure that wasModal has been written.
    QTRY_VERIFY(!notice->isVisible());
    QVERIFY(answerer.wasModal);
    QCOMPARE(engine->called(QStringLiteral("login demo Demo1234")), answer >= 1);
    QCOMPARE(engine->called(QStringLiteral("prepareSignIn")), answer >= 1);

    // The offer is over: with automatic login on, the calendar add-in's request starts nothing.
    window->form().autoLogin->setChecked(true);
    // In the accepted row the same login call is already in the list; without clearing it the last
    // check would fail.
    engine->calls.clear();
    emit engine->needLogin();
    QVERIFY(!engine->called(QStringLiteral("login demo Demo1234")));
}

// The program quits when three things meet: the link signed in by itself, it carried an external
// id, and the sign-in was refused with an error. The other rows show that it stays when one of
// them is missing; a sign-out has state 3 too, but no error.
void TestLoginWindow::wrongExternalIdQuits_data()
{
    QTest::addColumn<bool>("wakeLogin");
    QTest::addColumn<QString>("externalId");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("quits");
    QTest::newRow("refused") << true << "ENT-1" << 3 << 2001 << true;
    QTest::newRow("not a wake-up sign-in") << false << "ENT-1" << 3 << 2001 << false;
    QTest::newRow("no external id") << true << "" << 3 << 2001 << false;
    QTest::newRow("signed out") << true << "ENT-1" << 3 << 0 << false;
    QTest::newRow("signed in") << true << "ENT-1" << 0 << 0 << false;
}

// The join window is marked as open, so the check also holds while the window itself does not
// handle the result on its own pages.
void TestLoginWindow::wrongExternalIdQuits()
{
    QFETCH(bool, wakeLogin);
    QFETCH(QString, externalId);
    QFETCH(int, state);
    QFETCH(int, error);
    QFETCH(bool, quits);
    make();
    peers->joinOpen = true;
    auto *event = new OvAwakeEvent(QStringLiteral("tamaro://joinmeeting?number=950100"), 1002);
    event->setExternalId(externalId);
    window->setAwakeEvent(event);
    OvHookManager::instance()->setWakeLogin(wakeLogin);
    window->onLoginResult(state, error, record());
    const QStringList expected =
        quits ? QStringList{QString::fromUtf8("quit externalId参数错误，请检查参数是否正确！")}
              : QStringList{};
    QCOMPARE(peers->calls, expected);
    // The join window owns the sign-in: this window's page stays.
    QCOMPARE(window->form().stackedWidget->currentIndex(), 0);
}

// A link that brought its own sign-in ends like an anonymous meeting, at the login window,
// although the engine does not report an anonymous user.
void TestLoginWindow::wakeLoginRoutesTheEnd_data()
{
    QTest::addColumn<bool>("wakeLogin");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("plain link") << false
                                << QStringList{QStringLiteral("closeMeeting"), QStringLiteral("home  -")};
    QTest::newRow("link that signed in")
        << true
        << QStringList{QStringLiteral("closeMeeting"), QStringLiteral("join"), QStringLiteral("closeJoin")};
}

// The flag in OvHookManager is consumed when the meeting starts and the window remembers it for
// the end. That is why the flag already reads false here while the end still takes the other road.
void TestLoginWindow::wakeLoginRoutesTheEnd()
{
    QFETCH(bool, wakeLogin);
    QFETCH(QStringList, calls);
    make();
    auto *event = new OvAwakeEvent(QStringLiteral("tamaro://joinmeeting?number=950100"), 1002);
    event->setNumber(QStringLiteral("950100"));
    window->setAwakeEvent(event);
    OvHookManager *hooks = OvHookManager::instance();
    hooks->setWakeLogin(wakeLogin);
    emit engine->connectionChanged(true);
    emit engine->serverConfigArrived();
    QVERIFY(!hooks->isWakeLogin());
    // Exactly one call, the start of the meeting; it is cleared so that the comparison covers the
    // end alone.
    QCOMPARE(peers->calls.size(), 1);
    peers->calls.clear();
    peers->meetingFinished(QStringLiteral("STATE:200"));
    QCOMPARE(peers->calls, calls);
    if (!wakeLogin) {
        QTRY_VERIFY(window.isNull());
        return;
    }
    QVERIFY(engine->called(QStringLiteral("logout")));
    QVERIFY(window->isVisible());
    // Taken once: the next signed-in meeting ends at home.
    window->onMeetingStart(QStringLiteral("950100"), QString(), false, false, false);
    peers->calls.clear();
    peers->meetingFinished(QStringLiteral("STATE:200"));
    QCOMPARE(peers->calls, (QStringList{QStringLiteral("closeMeeting"), QStringLiteral("home  -")}));
    QTRY_VERIFY(window.isNull());
}

// A link's event is kept when it is still needed: the closing window joins it next, or a refused
// guest may register and try again. In all other rows it is dropped, also for CHARGE:628 with a
// signed-in user.
void TestLoginWindow::wakeUpEventDropped_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("autoJoin");
    QTest::addColumn<bool>("anonymous");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("kept");
    QTest::newRow("registration closed") << "register" << false << false << "" << false;
    QTest::newRow("registration joins the link") << "register" << true << false << "" << true;
    QTest::newRow("join window closed") << "join" << false << false << "" << false;
    QTest::newRow("join window joins the link") << "join" << true << false << "" << true;
    QTest::newRow("signed-in meeting ended") << "meeting" << false << false << "CHARGE:628" << false;
    QTest::newRow("anonymous meeting ended") << "meeting" << false << true << "STATE:200" << false;
    QTest::newRow("anonymous meeting refused") << "meeting" << false << true << "CHARGE:628" << true;
}

// Two events for the same link are in play, the sticky one in the bus and the one given to the
// window. Both have to share the same fate.
void TestLoginWindow::wakeUpEventDropped()
{
    QFETCH(QString, road);
    QFETCH(bool, autoJoin);
    QFETCH(bool, anonymous);
    QFETCH(QString, reason);
    QFETCH(bool, kept);
    make();
    engine->anonymous = anonymous;
    std::unique_ptr<OvAwakeEvent> sticky(
        OvAwakeEvent::fromUrl(QStringLiteral("tamaro://joinmeeting?number=42")));
    OvEventBus::instance()->postSticky(sticky.get());
    // The QPointer turns null when the window deletes its event, so the test can ask for its fate
    // without owning it.
    QPointer<OvAwakeEvent> held = new OvAwakeEvent(QStringLiteral("tamaro://joinmeeting?number=42"), 1002);
    window->setAwakeEvent(held);
    if (road == QLatin1String("register")) {
        window->registerWindowClose(true, QPoint(10, 20), autoJoin);
    } else if (road == QLatin1String("join")) {
        window->joinMeetingClose(QPoint(10, 20), autoJoin);
    } else {
        window->onMeetingStart(QStringLiteral("950100"), QString(), false, false, false);
        peers->meetingFinished(reason);
    }
    QCOMPARE(stickyWakeUpKept(), kept);
    // Objects released with deleteLater() go when their deferred delete event is delivered.
    // Sending these events by hand, for all receivers, does that without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!held.isNull(), kept);
}

void TestLoginWindow::meetingEndRemovesTheDumpFolder_data()
{
    QTest::addColumn<bool>("anonymous");
    QTest::newRow("signed in: the window goes") << false;
    QTest::newRow("anonymous: the window stays") << true;
}

// The folder has to go in both cases, also when the window that ordered the removal is itself
// deleted in the meantime, as happens for the signed-in user.
void TestLoginWindow::meetingEndRemovesTheDumpFolder()
{
    QFETCH(bool, anonymous);
    const QString dump = dumpDir();
    // A guard before anything is written or removed: the folder has to lie below the home
    // directory that initTestCase replaced.
    QVERIFY(dump.startsWith(QDir::homePath()));
    // A file inside makes the folder non-empty, so removing just an empty directory would not
    // pass.
    QFile file(dump + QStringLiteral("/mic.pcm"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    make();
    engine->anonymous = anonymous;
    window->onMeetingStart(QStringLiteral("950100"), QString(), false, false, false);
    peers->meetingFinished(QStringLiteral("STATE:200"));
    // A second later, not at once.
    QVERIFY(QFile::exists(file.fileName()));
    QTRY_VERIFY(!QFileInfo::exists(dump));
    QCOMPARE(window.isNull(), !anonymous);
}

// The test class is declared in this source file, so the moc output has to be included below for
// its slots to be found.
TAMARO_TEST_MAIN(TestLoginWindow)
#include "tst_loginwindow.moc"
