/*
 * Tests the second login step, which asks for either the password or a phone code depending on the
 * mode. Each test picks a form with setMode(), mostly hands over area code, number and first
 * password with setDualVerifyInfo(), then fills the form and clicks. What the page sends is read
 * from signal spies, and what it tells the user from its labels. Widgets of the account form have
 * names starting with "ap", those of the phone form with "cp", and several tests build names from
 * that prefix. Log lines are collected in a global list, since one outcome is visible only there.
 */
#include "accountpagetesting.h"
#include "ovlogindualverificationwidget.h"
#include "ovloginpasswordinput.h"
#include "ovloginphonecodeinput.h"

#include <imagebutton.h>
#include <logging.h>
#include <ovpushbutton.h>
#include <testenvironment.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace OvLoginDef;
using namespace AccountPageTesting;

namespace {
// Global because the sink is a plain function without an object to store into. init() empties it,
// so a test sees just the lines of its own page.
QStringList g_logLines;

void keepLogLine(const QByteArray &line)
{
    g_logLines << QString::fromUtf8(line);
}

// Area code, number and first password, in that order. The password differs from the "Second12"
// typed in the tests, so a mix-up of the two would show.
OvDualVerificationInfo demoInfo()
{
    return {QStringLiteral("+86"), QStringLiteral("13800138000"), QStringLiteral("Demo1234")};
}

// Looks in two steps, so that the button belongs to the code input and not to another input that
// may have a button of the same name.
ImageButton *sendButton(QWidget &page)
{
    return page.findChild<OvLoginPhoneCodeInput *>(QStringLiteral("cpInputCode"))
        ->findChild<ImageButton *>(QStringLiteral("sendCodeBtn"));
}

// The edit inside the input is found by type alone, so this returns the first QLineEdit below the
// named widget.
QLineEdit *innerEdit(QWidget &page, const char *name)
{
    return page.findChild<QWidget *>(QString::fromLatin1(name))->findChild<QLineEdit *>();
}
} // namespace

class TestOvLoginDualVerification : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modeSelectsTheForm_data();
    void modeSelectsTheForm();
    void accountFormSendsTheNumberWithoutAreaCode();
    void phoneFormSendsTheCodeWithTheFirstPassword();
    void codeRequestIsRefusedBeforeItIsSent_data();
    void codeRequestIsRefusedBeforeItIsSent();
    void countdownRunsFromTheRequest();
    void missingInputsAreNamed_data();
    void missingInputsAreNamed();
    void codeTakesAtMostSixDigits();
    void loginWithoutAccountIsOnlyLogged();
    void answerReenablesTheLoginButton();
    void forgetLinkLeadsToThePhoneReset();
    void formsAtTheirSize();

private:
    std::unique_ptr<OvLoginDualVerificationWidget> m_page;
};

// Registers the types so that the spies can record them, and installs the log sink before the
// first page is created, so lines from its construction are kept too.
void TestOvLoginDualVerification::initTestCase()
{
    useTemporaryHome();
    qRegisterMetaType<OvVerificationInfo>();
    qRegisterMetaType<OvLoginInfo>();
    qRegisterMetaType<OvNavigator>();
    setLogSink(&keepLogLine);
}

void TestOvLoginDualVerification::init()
{
    g_logLines.clear();
    m_page = std::make_unique<OvLoginDualVerificationWidget>(nullptr);
    QVERIFY(showPage(*m_page));
}

void TestOvLoginDualVerification::cleanup()
{
    m_page.reset();
}

void TestOvLoginDualVerification::modeSelectsTheForm_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("tips");
    QTest::newRow("account") << 1 << "accountPage"
                             << "apInputPhone"
                             << "管理员提高了密码的安全强度，输入密码后，才能登录。";
    QTest::newRow("phone") << 0 << "codePage"
                           << "cpInputPhone"
                           << "管理员提高了密码安全强度，输入手机验证码后，才能登录。";
    // Mode 1 is the only value here that selects the account form; 7 must behave like 0.
    QTest::newRow("other values are the phone form")
        << 7 << "codePage"
        << "cpInputPhone"
        << "管理员提高了密码安全强度，输入手机验证码后，才能登录。";
}

void TestOvLoginDualVerification::modeSelectsTheForm()
{
    QFETCH(int, mode);
    QFETCH(QString, page);
    QFETCH(QString, phone);
    QFETCH(QString, tips);
    m_page->setMode(mode);
    m_page->setDualVerifyInfo(demoInfo());
    auto *stack = m_page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->currentWidget()->objectName(), page);
    auto *input = m_page->findChild<OvLoginPhoneCodeInput *>(phone);
    QCOMPARE(input->text(), QStringLiteral("13800138000"));
    QCOMPARE(input->areaCode(), QStringLiteral("+86"));
    // The number comes from the first login step and cannot be edited here.
    QVERIFY(!input->isEnabled());
    // The first two letters name the form: "apInputPhone" gives "ap", and so the label
    // "apPageTips".
    const QString prefix = phone.left(2);
    QCOMPARE(m_page->findChild<OvPushButton *>(prefix + QStringLiteral("PageTips"))->text(), tips);
}

void TestOvLoginDualVerification::accountFormSendsTheNumberWithoutAreaCode()
{
    QSignalSpy logins(m_page.get(), &OvLoginDualVerificationWidget::sigStartLogin);
    m_page->setMode(1);
    m_page->setDualVerifyInfo(demoInfo());
    innerEdit(*m_page, "apInputPassword")->setText(QStringLiteral("Second12"));
    auto *login = m_page->findChild<QPushButton *>(QStringLiteral("apBtnLogin"));
    QVERIFY(login->isEnabled());
    login->click();
    QCOMPARE(logins.size(), 1);
    const auto info = logins.first().first().value<OvLoginInfo>();
    QCOMPARE(info.loginType, LoginType_DualVerifyAccount);
    // The account form sends the bare number, whereas the phone form sends "+86-13800138000" for
    // the same input.
    QCOMPARE(info.account, QStringLiteral("13800138000"));
    QCOMPARE(info.password, QStringLiteral("Second12"));
    QVERIFY(info.code.isEmpty());
    // The button is locked after a login is sent, so a second click cannot send it again before an
    // answer comes.
    QVERIFY(!login->isEnabled());
}

void TestOvLoginDualVerification::phoneFormSendsTheCodeWithTheFirstPassword()
{
    QSignalSpy logins(m_page.get(), &OvLoginDualVerificationWidget::sigStartLogin);
    m_page->setMode(0);
    m_page->setDualVerifyInfo(demoInfo());
    auto *login = m_page->findChild<QPushButton *>(QStringLiteral("cpBtnLogin"));
    // Any non-empty code is sent; the validator only bounds what can be typed.
    m_page->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("cpInputCode"))->setText(QStringLiteral("123"));
    QVERIFY(login->isEnabled());
    login->click();
    QCOMPARE(logins.size(), 1);
    const auto info = logins.first().first().value<OvLoginInfo>();
    QCOMPARE(info.loginType, LoginType_DualVerifyPhone);
    QCOMPARE(info.account, QStringLiteral("+86-13800138000"));
    QCOMPARE(info.code, QStringLiteral("123"));
    // The phone form has no password field of its own, so the password from setDualVerifyInfo()
    // goes along with the code.
    QCOMPARE(info.password, QStringLiteral("Demo1234"));
    QVERIFY(!login->isEnabled());
}

void TestOvLoginDualVerification::codeRequestIsRefusedBeforeItIsSent_data()
{
    QTest::addColumn<QString>("areaCode");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    QTest::newRow("no number") << "+86"
                               << ""
                               << "手机号有误，请重新输入";
    // The length is checked for +86 only: "1380013800" has ten digits and is stopped, while the
    // seven digits under +44 are sent. An empty number gets a message of its own.
    QTest::newRow("+86 with ten digits") << "+86"
                                         << "1380013800"
                                         << "手机号输入有误，请重新输入";
    QTest::newRow("+86 with eleven digits") << "+86"
                                            << "13800138000"
                                            << "";
    QTest::newRow("other area codes are the server's to check") << "+44"
                                                                << "1380013"
                                                                << "";
}

void TestOvLoginDualVerification::codeRequestIsRefusedBeforeItIsSent()
{
    QFETCH(QString, areaCode);
    QFETCH(QString, number);
    QFETCH(QString, message);
    QSignalSpy requests(m_page.get(), &OvLoginDualVerificationWidget::sigStartSendVerifyCode);
    m_page->setMode(0);
    m_page->setDualVerifyInfo({areaCode, number, QStringLiteral("Demo1234")});
    sendButton(*m_page)->click();
    // Line breaks are taken out before comparing, so the check does not depend on where a message
    // is wrapped in the label.
    QCOMPARE(m_page->findChild<QLabel *>(QStringLiteral("cpError"))->text().remove(QLatin1Char('\n')),
             message);
    if (!message.isEmpty()) {
        QVERIFY(requests.isEmpty());
        // A refused request must not start the countdown, which would disable this button.
        QVERIFY(sendButton(*m_page)->isEnabled());
        return;
    }
    QCOMPARE(requests.size(), 1);
    const auto info = requests.first().first().value<OvVerificationInfo>();
    QCOMPARE(info.navigator, Navigator_DualVerificationPhone);
    // Area code and number are joined with a hyphen, as in "+86-13800138000".
    QCOMPARE(info.target, areaCode + QLatin1Char('-') + number);
    QVERIFY(info.code.isEmpty());
    QCOMPARE(info.codeType, 0);
}

// The countdown starts with the click, before any answer: the button is disabled at once and shows
// 59 seconds. A refused result must end it early, restore the normal text and show the message, so
// the user can try again without waiting.
void TestOvLoginDualVerification::countdownRunsFromTheRequest()
{
    m_page->setMode(0);
    m_page->setDualVerifyInfo(demoInfo());
    sendButton(*m_page)->click();
    QVERIFY(!sendButton(*m_page)->isEnabled());
    QVERIFY(shownButtonText(sendButton(*m_page)) == QStringLiteral("59s后重新发送"));
    OvVerificationResult refused;
    refused.message = QStringLiteral("发送过于频繁");
    m_page->onVerificationCodeResult(refused);
    QVERIFY(sendButton(*m_page)->isEnabled());
    QCOMPARE(shownButtonText(sendButton(*m_page)), QStringLiteral("发送验证码"));
    QCOMPARE(m_page->findChild<QLabel *>(QStringLiteral("cpError"))->text(), refused.message);
}

void TestOvLoginDualVerification::missingInputsAreNamed_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    QTest::newRow("password") << 1 << "13800138000"
                              << "请输入密码";
    // Number and code are both missing in this row, so it also fixes the order: the number is
    // asked for first.
    QTest::newRow("number") << 0 << ""
                            << "请输入手机号";
    QTest::newRow("code") << 0 << "13800138000"
                          << "请输入验证码";
}

void TestOvLoginDualVerification::missingInputsAreNamed()
{
    QFETCH(int, mode);
    QFETCH(QString, number);
    QFETCH(QString, message);
    QSignalSpy logins(m_page.get(), &OvLoginDualVerificationWidget::sigStartLogin);
    m_page->setMode(mode);
    m_page->setDualVerifyInfo({QStringLiteral("+86"), number, QStringLiteral("Demo1234")});
    const QString prefix = mode == 1 ? QStringLiteral("ap") : QStringLiteral("cp");
    // click() does nothing on a disabled button, so the login button has to stay enabled while an
    // input is missing, or no message would appear.
    m_page->findChild<QPushButton *>(prefix + QStringLiteral("BtnLogin"))->click();
    QVERIFY(logins.isEmpty());
    QCOMPARE(m_page->findChild<QLabel *>(prefix + QStringLiteral("Error"))->text(), message);
}

void TestOvLoginDualVerification::codeTakesAtMostSixDigits()
{
    // Each showing of the phone form installs the validator again.
    m_page->setMode(0);
    m_page->setMode(1);
    m_page->setMode(0);
    QLineEdit *edit = innerEdit(*m_page, "cpInputCode");
    edit->setFocus();
    // The "a" is refused and the "7" would be a seventh digit, which leaves "123456".
    QTest::keyClicks(edit, QStringLiteral("12a34567"));
    QCOMPARE(edit->text(), QStringLiteral("123456"));
}

// setDualVerifyInfo() is left out on purpose, while a password is typed so that the message for a
// missing password does not come first. The user sees no request go out, and the log line is the
// sign that the click was handled.
void TestOvLoginDualVerification::loginWithoutAccountIsOnlyLogged()
{
    QSignalSpy logins(m_page.get(), &OvLoginDualVerificationWidget::sigStartLogin);
    m_page->setMode(1);
    innerEdit(*m_page, "apInputPassword")->setText(QStringLiteral("Second12"));
    m_page->findChild<QPushButton *>(QStringLiteral("apBtnLogin"))->click();
    QVERIFY(logins.isEmpty());
    // Compared as a whole line, so the wording in the page and here must stay the same.
    QVERIFY(g_logLines.contains(QStringLiteral("[UILogin] login click error, login info is invalid.")));
}

void TestOvLoginDualVerification::answerReenablesTheLoginButton()
{
    m_page->setMode(1);
    m_page->setDualVerifyInfo(demoInfo());
    innerEdit(*m_page, "apInputPassword")->setText(QStringLiteral("Second12"));
    auto *login = m_page->findChild<QPushButton *>(QStringLiteral("apBtnLogin"));
    login->click();
    QVERIFY(!login->isEnabled());
    auto *error = m_page->findChild<QLabel *>(QStringLiteral("apError"));
    // Any answer with an error must unlock the button that the click above disabled. The
    // three-line message checks that the label keeps all its lines.
    m_page->showError(threeLineMessage(), ErrorType_Password);
    QVERIFY(login->isEnabled());
    QCOMPARE(lineCount(error), 3);
    // Typing clears the line.
    innerEdit(*m_page, "apInputPassword")->setText(QStringLiteral("Second123"));
    QVERIFY(error->text().isEmpty());
}

// Works without setDualVerifyInfo(), since the link needs no account data.
void TestOvLoginDualVerification::forgetLinkLeadsToThePhoneReset()
{
    m_page->setMode(1);
    QSignalSpy navigation(m_page.get(), &OvLoginNavigatorWidget::sigNavigation);
    m_page->findChild<OvPushButton *>(QStringLiteral("forgetButton"))->click();
    QCOMPARE(navigation.size(), 1);
    QCOMPARE(navigation.first().first().value<OvNavigator>(), Navigator_ForgetPasswordByPhone);
}

void TestOvLoginDualVerification::formsAtTheirSize()
{
    QCOMPARE(m_page->size(), QSize(440, 528));
    m_page->setMode(1);
    m_page->setDualVerifyInfo(demoInfo());
    savePicture(*m_page, QStringLiteral("dual-account"));
    // No password has been entered, so this click brings up the error line that the next picture
    // is meant to show.
    m_page->findChild<QPushButton *>(QStringLiteral("apBtnLogin"))->click();
    savePicture(*m_page, QStringLiteral("dual-account-error"));
    m_page->setMode(0);
    m_page->setDualVerifyInfo(demoInfo());
    // Both forms share one window size, so switching the mode must not resize the page.
    QCOMPARE(m_page->size(), QSize(440, 528));
    savePicture(*m_page, QStringLiteral("dual-phone"));
    // Starts the countdown first, so the last picture shows it together with a typed code and an
    // error.
    sendButton(*m_page)->click();
    m_page->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("cpInputCode"))
        ->setText(QStringLiteral("1234"));
    m_page->showError(QStringLiteral("验证码错误，请重新输入"), Error_None);
    savePicture(*m_page, QStringLiteral("dual-phone-error"));
}

TAMARO_TEST_MAIN(TestOvLoginDualVerification)
#include "tst_ovlogindualverification.moc"
