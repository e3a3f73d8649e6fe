/*
 * Drives the login page as a user and its owning window would, and checks what it shows and what
 * it emits. Each test gets a fresh page with a country list, sets it up through its public calls
 * or typed keys, then compares child widgets found by object name and signals caught by
 * QSignalSpy. Two forms share one page: mode 0 takes an account and password, mode 1 a phone
 * number and a requested code, and the stacked widget's index equals the mode. A login leaves the
 * page as an OvLoginInfo record in sigStartLogin, and the result comes back through showError or
 * onVerificationCodeResult. Settings such as remembered accounts are given before the page is
 * shown.
 */
#include "loginpagetesthelpers.h"
#include "ovavcodeloginwidget.h"
#include "ovloginphonecodeinput.h"
#include "ovotherloginpop.h"

#include <applanguage.h>
#include <ovlineedit.h>
#include <ovlineeditdropbox.h>
#include <ovpushbutton.h>
#include <ovtoast.h>
#include <svgcheckbox.h>
#include <testenvironment.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace OvLoginDef;

namespace {

// Gives the page three area codes, which the tests depend on: +86 is the code that remains when a
// typed account names none, and +852 is the three-digit code that a typed account can begin with.
// A code such as +999 is absent on purpose of the rows that need an unlisted one.
QList<OvCountryInfo> avCodeCountries()
{
    return {{QStringLiteral("中国"), QStringLiteral("+86")},
            {QStringLiteral("中国香港"), QStringLiteral("+852")},
            {QStringLiteral("英国"), QStringLiteral("+44")}};
}

// Builds one remembered account. The other fields of the record keep their defaults, and an empty
// password stands for an account whose password was not stored.
OvLoginInfo rememberedLogin(const QString &account, const QString &password)
{
    OvLoginInfo info;
    info.account = account;
    info.password = password;
    return info;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name without the suffix, and init() and cleanup() run around
// every row, so no row sees the page of the row before it.
class TestOvAVCodeLoginWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formOpensAtItsSizeWithItsTexts();
    void privacyTextWidthFollowsTheLanguage_data();
    void privacyTextWidthFollowsTheLanguage();
    void allowedLoginTypesChooseTheMode_data();
    void allowedLoginTypesChooseTheMode();
    void cloudSwitchesShowTheLinks_data();
    void cloudSwitchesShowTheLinks();
    void codeFormTakesOverTheTypedAccount_data();
    void codeFormTakesOverTheTypedAccount();
    void windowModeChangeKeepsThePhone();
    void codeRequestChecksMainlandNumbers_data();
    void codeRequestChecksMainlandNumbers();
    void codeAnswerRestoresOrCountsDown();
    void codeLoginWaitsForARequestedCode();
    void accountLoginSendsTheRecord();
    void emptyAccountIsReportedOnReturn();
    void privacyGateAsksAndAcceptingLogsIn();
    void delayedAutoLoginCoalescesAndWaitsWhileLogging_data();
    void delayedAutoLoginCoalescesAndWaitsWhileLogging();
    void autoLoginWithNothingRememberedStartsNothing();
    void plainDelayedLoginStartsAtOnce();
    void typingAnAccountLeavesTheBoxesAlone();
    void rememberedAccountFillsItsPasswordAndTicksRemember();
    void boxesAreCoupled();
    void removingTheShownAccountTakesTheNext();
    void otherLoginMenuLeadsToBothKinds();
    void loginErrorGoesUnderTheCurrentForm();

private:
    // Looks a widget up by type and object name together. The result is null when either does not
    // match, and the callers use it unchecked, so renaming a widget in the form or changing its
    // class means changing the names here too.
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    void typeInto(QWidget *input, const QString &text);
    void showPage();

    // Owned here and replaced for every test row. Pointers that a test takes from child() end with
    // this page in cleanup().
    std::unique_ptr<OvAVCodeLoginWidget> m_page;
};

// Runs once, before a page exists. QSignalSpy keeps signal arguments as QVariant, so the record
// and enum types that the signals carry are registered with the meta-type system before a test
// attaches a spy.
void TestOvAVCodeLoginWidget::initTestCase()
{
    useTemporaryHome();
    qRegisterMetaType<OvNavigator>();
    qRegisterMetaType<OvLoginInfo>();
    qRegisterMetaType<OvLoginType>();
    qRegisterMetaType<OvVerificationInfo>();
}

// Leaves the page hidden, so that a test can hand over remembered accounts, cloud switches or the
// auto-login setting first and call showPage() afterwards. The null parent makes the page a window
// of its own.
void TestOvAVCodeLoginWidget::init()
{
    m_page = std::make_unique<OvAVCodeLoginWidget>(nullptr);
    m_page->setCountryList(avCodeCountries());
}

// Destroys the page while the application object still exists, along with its child timer and
// popup.
void TestOvAVCodeLoginWidget::cleanup()
{
    m_page.reset();
}

// Waits until the window is exposed, since isVisible() on a child is true only when its ancestors
// are shown too, and key and mouse events are meant for a window on the screen.
void TestOvAVCodeLoginWidget::showPage()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

// Types key by key into the line edit inside a compound input, so the page reacts to every
// intermediate text as it does for a user. The old text is cleared first, because keyClicks()
// would add to it. The input must contain a QLineEdit.
void TestOvAVCodeLoginWidget::typeInto(QWidget *input, const QString &text)
{
    QLineEdit *edit = input->findChild<QLineEdit *>();
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Checks the form as it opens, then after a click on the other mode's name. The expected texts are
// Chinese literals compared exactly, so a changed wording or translation has to be changed here as
// well.
void TestOvAVCodeLoginWidget::formOpensAtItsSizeWithItsTexts()
{
    // All optional links are switched on before the page is shown, so the size and geometry checks
    // below run on the fullest form.
    m_page->onCloudConfigChanged({{"allowRegisterAccount", "true"},
                                  {"allowThirdCountLogin", "true"},
                                  {"allowAnonymousConference", "true"},
                                  {"showLoginForgotPwd", "true"},
                                  {"showLicenseInfo", "true"}});
    showPage();
    QCOMPARE(m_page->size(), QSize(440, 528));
    QCOMPARE(m_page->maximumWidth(), 440);
    QCOMPARE(m_page->loginMode(), 0);
    // The page opens on the account form. The title names the current mode and the button beside
    // it the mode a click leads to, so after the click further down the phone title has moved into
    // btnCurrentLogin.
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    QCOMPARE(child<OvPushButton>("btnCurrentLogin")->text(), QStringLiteral("账号密码登录"));
    QCOMPARE(child<OvPushButton>("btnNextLogin")->text(), QStringLiteral("手机验证码登录"));
    QCOMPARE(child<OvLineEdit>("inputPassword")->inputEdit()->placeholderText(), QStringLiteral("密码"));
    QCOMPARE(child<OvLineEdit>("inputPassword")->inputEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(child<OvLineEditDropBox>("inputAccount")->findChild<QLineEdit *>()->placeholderText(),
             QStringLiteral("账号"));
    QCOMPARE(child<SvgCheckBox>("apBoxRemberPassword")->text(), QStringLiteral("记住密码"));
    QCOMPARE(child<SvgCheckBox>("apBoxAutoLogin")->text(), QStringLiteral("自动登录"));
    // The style sheet gives the pictures; each of them is built in.
    auto *autoLogin = child<SvgCheckBox>("apBoxAutoLogin");
    auto *next = child<OvPushButton>("btnNextLogin");
    // The paths come from the style sheet through the widgets' properties. Comparing the names
    // catches a rule that no longer applies, and QFile::exists() below catches a picture left out
    // of the resources, which a name alone would not show.
    const QStringList pictures{autoLogin->icon(), autoLogin->hoverIcon(), autoLogin->checkedIcon(),
                               next->icon(),      next->hoverIcon(),      next->clickIcon()};
    QCOMPARE(pictures,
             QStringList({":/res/unSelected.svg", ":/res/unSelected_hover.svg", ":/res/selected.svg",
                          ":/res/login/ic_login_indicator.svg", ":/res/login/ic_login_indicator_hover.svg",
                          ":/res/login/ic_login_indicator_click.svg"}));
    for (const QString &picture : pictures)
        QVERIFY2(QFile::exists(picture), qPrintable(picture));
    QCOMPARE(autoLogin->currentPicture(), QStringLiteral(":/res/unSelected.svg"));
    QCOMPARE(child<OvPushButton>("apForgetPwd")->text(), QStringLiteral("忘记密码？"));
    QCOMPARE(child<QPushButton>("btnRegister")->text(), QStringLiteral("注册账号"));
    QCOMPARE(child<QPushButton>("btnOtherLogin")->text(), QStringLiteral("其他账号登录"));
    QCOMPARE(child<QPushButton>("btnJoinMeeting")->text(), QStringLiteral("加入会议"));
    QCOMPARE(child<QPushButton>("btnJoinMeeting")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(child<QLabel>("labelPrivacy")->width(), 270);
    // Nothing has been typed yet, so the account form's login button must start disabled.
    QVERIFY(!child<QPushButton>("apBtnLogin")->isEnabled());
    QCOMPARE(m_page->font().hintingPreference(), QFont::PreferDefaultHinting);
    // Nothing of the form leaves the page.
    for (const char *name : {"bottomWidget", "stackedWidget", "tabWidget"})
        QVERIFY(m_page->rect().contains(child<QWidget>(name)->geometry()));
    saveLoginPageShot(*m_page, QStringLiteral("avcode-account.png"));
    // The hover state arrives through the event loop after the pointer moves, so it is polled with
    // QTRY_COMPARE before the picture is taken.
    QTest::mouseMove(next, next->rect().center());
    QTRY_COMPARE(next->stateKind(), OvPushButton::Hover);
    saveLoginPageShot(*child<QWidget>("tabWidget"), QStringLiteral("avcode-next-hover.png"));

    // From here on the page is in mode 1: the stack shows its second form and the two inputs,
    // which are of one class, must have been set to their different modes.
    child<OvPushButton>("btnNextLogin")->click();
    QCOMPARE(m_page->loginMode(), 1);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(child<OvPushButton>("btnCurrentLogin")->text(), QStringLiteral("手机验证码登录"));
    QCOMPARE(child<OvLoginPhoneCodeInput>("inputPhone")->inputMode(), OvLoginPhoneCodeInput::Mode_Phone);
    QCOMPARE(child<OvLoginPhoneCodeInput>("inputCode")->inputMode(), OvLoginPhoneCodeInput::Mode_Code);
    QCOMPARE(child<OvLoginPhoneCodeInput>("inputPhone")->findChild<QLineEdit *>()->placeholderText(),
             QStringLiteral("请输入手机号"));
    // The longer title pushes the other mode's name on.
    QTRY_VERIFY(child<QWidget>("btnCurrentLogin")->geometry().right() <
                child<QWidget>("btnNextLogin")->geometry().left());
    saveLoginPageShot(*m_page, QStringLiteral("avcode-phone.png"));
}

// The label's width depends on the language: 290 pixels for English, 270 for traditional Chinese,
// the same 270 the opening test finds.
void TestOvAVCodeLoginWidget::privacyTextWidthFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::newRow("English") << "en_US" << 290;
    QTest::newRow("traditional Chinese") << "zh_TW" << 270;
}

// Builds its own page, because m_page was already constructed under the previous language. The
// language is put back before the comparison, since a failing QCOMPARE returns at once and would
// otherwise leave the changed language to the tests that follow.
void TestOvAVCodeLoginWidget::privacyTextWidthFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    const QString before = currentAppLanguage();
    setCurrentAppLanguage(language);
    OvAVCodeLoginWidget page(nullptr);
    setCurrentAppLanguage(before);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("labelPrivacy"))->width(), width);
}

// The allowed types are a comma-separated list. One allowed type wins over the requested mode and
// hides the switch, so asking for 0 with code login alone gives 1. With both, the request 1
// stands. An unknown word counts as neither and falls back to mode 0 without a switch, while an
// empty value restricts nothing.
void TestOvAVCodeLoginWidget::allowedLoginTypesChooseTheMode_data()
{
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("switchShown");

    QTest::newRow("code only, account asked") << "allowVerificationLogin" << 0 << 1 << false;
    QTest::newRow("account only, code asked") << "allowAccountPasswordLogin" << 1 << 0 << false;
    QTest::newRow("both") << "allowAccountPasswordLogin,allowVerificationLogin" << 1 << 1 << true;
    QTest::newRow("neither") << "allowNothing" << 1 << 0 << false;
    QTest::newRow("empty keeps both") << "" << 1 << 1 << true;
}

// The configuration is applied before the mode is requested, because the request is what the
// configuration limits. The mode, the stack's index and the switch are compared together so that
// they cannot drift apart.
void TestOvAVCodeLoginWidget::allowedLoginTypesChooseTheMode()
{
    QFETCH(QString, allowed);
    QFETCH(int, requested);
    QFETCH(int, mode);
    QFETCH(bool, switchShown);

    showPage();
    m_page->onCloudConfigChanged({{QStringLiteral("allowLoginType"), allowed}});
    m_page->switchLoginMode(requested);
    QCOMPARE(m_page->loginMode(), mode);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), mode);
    QCOMPARE(child<OvPushButton>("btnNextLogin")->isVisible(), switchShown);
}

// Each row changes one switch and names the widgets that must follow it, separators included. Only
// the exact lower-case value counts as on: "True" hides the register link just as "false" would.
// line2 appears in two rows, shown when the other-account link comes on and hidden when the join
// link goes off.
void TestOvAVCodeLoginWidget::cloudSwitchesShowTheLinks_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<bool>("shown");

    QTest::newRow("register on") << "allowRegisterAccount"
                                 << "true" << QStringList{"btnRegister", "line1"} << true;
    QTest::newRow("register True") << "allowRegisterAccount"
                                   << "True" << QStringList{"btnRegister", "line1"} << false;
    QTest::newRow("forgot off") << "showLoginForgotPwd"
                                << "false" << QStringList{"apForgetPwd"} << false;
    QTest::newRow("other on") << "allowThirdCountLogin"
                              << "true" << QStringList{"btnOtherLogin", "line2"} << true;
    QTest::newRow("join off") << "allowAnonymousConference"
                              << "false" << QStringList{"btnJoinMeeting", "line2"} << false;
    QTest::newRow("licence off") << "showLicenseInfo"
                                 << "false" << QStringList{"privacyWidget"} << false;
}

void TestOvAVCodeLoginWidget::cloudSwitchesShowTheLinks()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QStringList, controls);
    QFETCH(bool, shown);

    showPage();
    // Sends the opposite value first, so the row proves a change and cannot pass on the state the
    // page opened with. For the "register True" row this is "true", which shows the link that
    // "True" must then hide.
    m_page->onCloudConfigChanged({{key, shown ? QStringLiteral("false") : QStringLiteral("true")}});
    m_page->onCloudConfigChanged({{key, value}});
    for (const QString &name : controls)
        QCOMPARE(m_page->findChild<QWidget *>(name)->isVisible(), shown);
}

// A typed account is split into area and number in two ways. With a plus, a listed code is cut
// off: +85212345678 becomes +852 and 12345678, while +99912345 matches no listed code and leaves
// the number empty. With a hyphen the part before it is the area, so 852-12345678 gives the same
// result. A missing area or number falls back to +86, and letters give no number.
void TestOvAVCodeLoginWidget::codeFormTakesOverTheTypedAccount_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("number");

    QTest::newRow("digits") << "13812345678"
                            << "+86"
                            << "13812345678";
    QTest::newRow("plus and listed code") << "+8613812345678"
                                          << "+86"
                                          << "13812345678";
    QTest::newRow("plus and the longer listed code") << "+85212345678"
                                                     << "+852"
                                                     << "12345678";
    QTest::newRow("plus and unlisted code") << "+99912345"
                                            << "+86"
                                            << "";
    QTest::newRow("area and number") << "852-12345678"
                                     << "+852"
                                     << "12345678";
    QTest::newRow("leading hyphen") << "-12345678"
                                    << "+86"
                                    << "12345678";
    QTest::newRow("empty number after hyphen") << "852-"
                                               << "+86"
                                               << "";
    QTest::newRow("letters") << "abc"
                             << "+86"
                             << "";
}

void TestOvAVCodeLoginWidget::codeFormTakesOverTheTypedAccount()
{
    QFETCH(QString, account);
    QFETCH(QString, area);
    QFETCH(QString, number);

    showPage();
    auto *phone = child<OvLoginPhoneCodeInput>("inputPhone");
    // A number left in the phone field beforehand makes the empty rows meaningful: for "abc" the
    // 999 must be gone, not merely never filled in.
    phone->setText(QStringLiteral("999"));
    typeInto(child<QWidget>("inputAccount"), account);
    // The user's click on the other mode carries the account over. The letters row compares the
    // number alone, so its area column is not checked.
    child<OvPushButton>("btnNextLogin")->click();
    QCOMPARE(phone->text(), number);
    if (account != QLatin1String("abc"))
        QCOMPARE(phone->areaCode(), area);
}

// The window's own mode change does not overwrite what the phone field holds.
void TestOvAVCodeLoginWidget::windowModeChangeKeepsThePhone()
{
    showPage();
    typeInto(child<QWidget>("inputAccount"), QStringLiteral("13812345678"));
    // Two different numbers in the two forms show which one survives. switchLoginMode(1) keeps
    // 13900001111, and after going back, the click on the switch replaces it with the 13812345678
    // still standing in the account field.
    child<OvLoginPhoneCodeInput>("inputPhone")->setText(QStringLiteral("13900001111"));
    m_page->switchLoginMode(1);
    QCOMPARE(child<OvLoginPhoneCodeInput>("inputPhone")->text(), QStringLiteral("13900001111"));
    m_page->switchLoginMode(0);
    child<OvPushButton>("btnNextLogin")->click();
    QCOMPARE(child<OvLoginPhoneCodeInput>("inputPhone")->text(), QStringLiteral("13812345678"));
}

// The length check applies to +86 alone: eleven digits pass, ten are refused and so is an empty
// number. For +44 even "12" is sent, leaving the decision to the receiver of the request.
void TestOvAVCodeLoginWidget::codeRequestChecksMainlandNumbers_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("sent");

    QTest::newRow("mainland") << "+86"
                              << "13812345678" << true;
    QTest::newRow("mainland too short") << "+86"
                                        << "1381234567" << false;
    QTest::newRow("empty") << "+86"
                           << "" << false;
    QTest::newRow("other area unchecked") << "+44"
                                          << "12" << true;
}

// A refused number must produce both no request and a message under the code form; an accepted one
// produces exactly one request and an empty error line.
void TestOvAVCodeLoginWidget::codeRequestChecksMainlandNumbers()
{
    QFETCH(QString, area);
    QFETCH(QString, number);
    QFETCH(bool, sent);

    showPage();
    m_page->switchLoginMode(1);
    auto *phone = child<OvLoginPhoneCodeInput>("inputPhone");
    phone->setAreaCode(area);
    phone->setText(number);
    QSignalSpy requests(m_page.get(), &OvAVCodeLoginWidget::sigStartSendVerifyCode);
    // Emitting the input's signal stands in for a press on its send button, so the check that runs
    // is the page's own and not the button's state.
    emit child<OvLoginPhoneCodeInput>("inputCode")->sigSendCode();
    QCOMPARE(requests.count(), sent ? 1 : 0);
    auto *error = child<QLabel>("cpLoginError");
    if (!sent) {
        QVERIFY(error->text().contains(QStringLiteral("手机号输入有误，请重新输入")));
        return;
    }
    QVERIFY(error->text().isEmpty());
    const auto request = requests.first().first().value<OvVerificationInfo>();
    QCOMPARE(request.navigator, Navigator_AVCode_Phone);
    // Area and number are joined by a hyphen, for example +86-13812345678. The same form is
    // expected later as the account of a code login.
    QCOMPARE(request.target, area + QLatin1Char('-') + number);
    QCOMPARE(request.codeType, 0);
    QVERIFY(request.code.isEmpty());
}

// Walks through the answers to a code request in order: one that nobody asked for, a refusal, then
// a success. The order matters, because the page acts on an answer only while a request of its own
// is open.
void TestOvAVCodeLoginWidget::codeAnswerRestoresOrCountsDown()
{
    showPage();
    m_page->switchLoginMode(1);
    // The valid member keeps its default here, and the page takes the result as a refusal and
    // shows its message.
    OvVerificationResult refused;
    refused.message = QStringLiteral("发送过于频繁");
    // An answer to no request of this page changes nothing.
    m_page->onVerificationCodeResult(refused);
    QVERIFY(child<QLabel>("cpLoginError")->text().isEmpty());

    child<OvLoginPhoneCodeInput>("inputPhone")->setText(QStringLiteral("13812345678"));
    emit child<OvLoginPhoneCodeInput>("inputCode")->sigSendCode();
    m_page->onVerificationCodeResult(refused);
    QVERIFY(child<QLabel>("cpLoginError")->text().contains(refused.message));
    // A new request removes the old refusal from the error line, and it also opens the wait again
    // so that the success below is accepted as its answer.
    emit child<OvLoginPhoneCodeInput>("inputCode")->sigSendCode();
    QVERIFY(child<QLabel>("cpLoginError")->text().isEmpty());
    OvVerificationResult sent;
    sent.valid = true;
    sent.message = QStringLiteral("验证码已发送");
    m_page->onVerificationCodeResult(sent);
    // Success is reported by a toast and not in the error line.
    QVERIFY(OvToast::instance()->currentToast());
}

// Phone and code alone are not enough: the login button stays disabled until a code has been
// requested from this page. This keeps digits typed without a request from starting a login.
void TestOvAVCodeLoginWidget::codeLoginWaitsForARequestedCode()
{
    showPage();
    m_page->setPrivacyChecked(true);
    m_page->switchLoginMode(1);
    auto *button = child<QPushButton>("cpBtnLogin");
    typeInto(child<QWidget>("inputPhone"), QStringLiteral("13812345678"));
    typeInto(child<QWidget>("inputCode"), QStringLiteral("123456"));
    QVERIFY(!button->isEnabled());
    emit child<OvLoginPhoneCodeInput>("inputCode")->sigSendCode();
    // The code is typed again after the request and the button is compared only then, so the test
    // leaves open whether the digits entered earlier would have counted.
    typeInto(child<QWidget>("inputCode"), QStringLiteral("123456"));
    QVERIFY(button->isEnabled());

    QSignalSpy logins(m_page.get(), &OvAVCodeLoginWidget::sigStartLogin);
    // The flag is set by the owner and must come out in the record. The account login test, which
    // does not set it, expects false.
    m_page->setJoinAfterLogin(true);
    button->click();
    QCOMPARE(logins.count(), 1);
    const auto info = logins.first().first().value<OvLoginInfo>();
    QCOMPARE(info.loginType, LoginType_PhoneCode);
    QCOMPARE(info.account, QStringLiteral("+86-13812345678"));
    QCOMPARE(info.code, QStringLiteral("123456"));
    QVERIFY(info.password.isEmpty());
    QVERIFY(info.joinAfterLogin);

    // The profile is read from the same fields as the login record, so phone and code must agree
    // with it.
    const OvProfileInfo profile = m_page->profileInfo();
    QCOMPARE(profile.profileKind, 0);
    QCOMPARE(profile.phone, QStringLiteral("+86-13812345678"));
    QCOMPARE(profile.verifyCode, QStringLiteral("123456"));
}

// The button becomes enabled only when both account and password are filled. The login is started
// with Return in the password field, which must lead to the same single record as the button.
void TestOvAVCodeLoginWidget::accountLoginSendsTheRecord()
{
    showPage();
    m_page->setPrivacyChecked(true);
    typeInto(child<QWidget>("inputAccount"), QStringLiteral("demo"));
    QVERIFY(!child<QPushButton>("apBtnLogin")->isEnabled());
    typeInto(child<QWidget>("inputPassword"), QStringLiteral("Demo1234"));
    QVERIFY(child<QPushButton>("apBtnLogin")->isEnabled());
    QSignalSpy logins(m_page.get(), &OvAVCodeLoginWidget::sigStartLogin);
    QTest::keyClick(child<QWidget>("inputPassword")->findChild<QLineEdit *>(), Qt::Key_Return);
    QCOMPARE(logins.count(), 1);
    const auto info = logins.first().first().value<OvLoginInfo>();
    QCOMPARE(info.loginType, LoginType_Account);
    QCOMPARE(info.account, QStringLiteral("demo"));
    QCOMPARE(info.password, QStringLiteral("Demo1234"));
    QVERIFY(!info.joinAfterLogin);
}

// Return is handled even while the login button cannot be used, so the check for an empty account
// has to sit behind the key as well. It reports the ordinary wrong-login message and emits
// nothing.
void TestOvAVCodeLoginWidget::emptyAccountIsReportedOnReturn()
{
    showPage();
    m_page->setPrivacyChecked(true);
    typeInto(child<QWidget>("inputPassword"), QStringLiteral("Demo1234"));
    QSignalSpy logins(m_page.get(), &OvAVCodeLoginWidget::sigStartLogin);
    QTest::keyClick(child<QWidget>("inputPassword")->findChild<QLineEdit *>(), Qt::Key_Return);
    QCOMPARE(logins.count(), 0);
    QVERIFY(child<QLabel>("apLoginError")->text().contains(QStringLiteral("用户名或密码不正确")));
}

// With the privacy box unticked a login turns into a navigation to the confirmation page.
// acceptLicence() then ticks the box and continues the interrupted login by itself, without a
// second click.
void TestOvAVCodeLoginWidget::privacyGateAsksAndAcceptingLogsIn()
{
    showPage();
    typeInto(child<QWidget>("inputAccount"), QStringLiteral("demo"));
    typeInto(child<QWidget>("inputPassword"), QStringLiteral("Demo1234"));
    QSignalSpy navigations(m_page.get(), &OvLoginNavigatorWidget::sigNavigation);
    QSignalSpy logins(m_page.get(), &OvAVCodeLoginWidget::sigStartLogin);
    child<QPushButton>("apBtnLogin")->click();
    QCOMPARE(logins.count(), 0);
    QCOMPARE(navigations.count(), 1);
    QCOMPARE(navigations.first().first().value<OvNavigator>(), Navigator_ConfirmPrivacy);
    // These accessors give the confirming side what it needs: a name to tell the page by, and the
    // very box and label of this form, compared here as pointers.
    QCOMPARE(m_page->licenserName(), QStringLiteral("OvAVCodeLoginWidget"));
    QCOMPARE(m_page->licenceCheckBox(), child<QAbstractButton>("boxPrivacy"));
    QCOMPARE(m_page->licenceLabel(), child<QLabel>("labelPrivacy"));
    m_page->acceptLicence();
    QVERIFY(child<SvgCheckBox>("boxPrivacy")->isChecked());
    QCOMPARE(logins.count(), 1);
    QCOMPARE(logins.first().first().value<OvLoginInfo>().loginType, LoginType_Account);
}

// The setting decides the kind of the delayed login: LoginType_AutoLoginAccount when on, plain
// LoginType_Account when off. The login itself starts in both rows.
void TestOvAVCodeLoginWidget::delayedAutoLoginCoalescesAndWaitsWhileLogging_data()
{
    QTest::addColumn<bool>("autoLoginSetting");
    QTest::addColumn<OvLoginType>("kind");
    QTest::newRow("auto login on") << true << LoginType_AutoLoginAccount;
    QTest::newRow("auto login off") << false << LoginType_Account;
}

// The window asks for the delayed login when the page opens; only the auto-login setting makes it one.
void TestOvAVCodeLoginWidget::delayedAutoLoginCoalescesAndWaitsWhileLogging()
{
    QFETCH(bool, autoLoginSetting);
    QFETCH(OvLoginType, kind);
    // A remembered account with its password, the setting and the accepted privacy terms are all
    // in place before the page is shown; the delayed login has nothing else to work with.
    m_page->setHistoryLoginInfos({rememberedLogin(QStringLiteral("demo"), QStringLiteral("Demo1234"))});
    m_page->setAutoLogin(autoLoginSetting);
    m_page->setPrivacyChecked(true);
    showPage();
    // With the setting on, the login button is already blocked before a delayed login is asked
    // for; with it off, the button is ready because the remembered account fills both fields.
    QCOMPARE(child<QPushButton>("apBtnLogin")->isEnabled(), !autoLoginSetting);
    QCOMPARE(child<SvgCheckBox>("apBoxAutoLogin")->isChecked(), autoLoginSetting);
    QSignalSpy logins(m_page.get(), &OvAVCodeLoginWidget::sigStartLogin);
    // Two requests in a row must end in one login. The count is still 0 right after them because a
    // timer starts the login later, and QTRY_COMPARE runs the event loop until it does.
    m_page->startLoginDelayed(true);
    m_page->startLoginDelayed(true);
    QCOMPARE(logins.count(), 0);
    QTRY_COMPARE(logins.count(), 1);
    auto *timer = m_page->findChild<QTimer *>();
    // The timer must not stay active after it has fired, or it would ask for a second login.
    QVERIFY(timer && !timer->isActive());
    QCOMPARE(logins.first().first().value<OvLoginInfo>().loginType, kind);
    QCOMPARE(logins.first().first().value<OvLoginInfo>().password, QStringLiteral("Demo1234"));

    // While the login runs nothing more starts; its refusal ends the wait.
    m_page->startLoginDelayed(true);
    m_page->startLoginDelayed(false);
    QVERIFY(!timer->isActive());
    QCOMPARE(logins.count(), 1);
    // The error is the answer that ends the running login. After it startLoginDelayed(false) emits
    // within the call, bringing the count to 2, and this login is of the plain account kind in
    // both rows.
    m_page->showError(QStringLiteral("登录失败"), Error_None);
    m_page->startLoginDelayed(false);
    QCOMPARE(logins.count(), 2);
    QCOMPARE(logins.last().first().value<OvLoginInfo>().loginType, LoginType_Account);
}

// After a sign-out the page opens empty with the auto-login setting on: the user did not try a sign-in.
void TestOvAVCodeLoginWidget::autoLoginWithNothingRememberedStartsNothing()
{
    m_page->setAutoLogin(true);
    m_page->setPrivacyChecked(true);
    showPage();
    QSignalSpy logins(m_page.get(), &OvAVCodeLoginWidget::sigStartLogin);
    m_page->startLoginDelayed(true);
    auto *timer = m_page->findChild<QTimer *>();
    QVERIFY(timer);
    // Only after the timer has run out does a count of 0 mean that no login was started. The empty
    // error line shows that the missing account was not reported either, unlike after a press of
    // Return.
    QTRY_VERIFY(!timer->isActive());
    QCOMPARE(logins.count(), 0);
    QVERIFY(child<QLabel>("apLoginError")->text().isEmpty());
}

// Without the delay the login is emitted inside the call: the count is compared directly, with no
// event loop in between.
void TestOvAVCodeLoginWidget::plainDelayedLoginStartsAtOnce()
{
    showPage();
    m_page->setPrivacyChecked(true);
    typeInto(child<QWidget>("inputAccount"), QStringLiteral("demo"));
    typeInto(child<QWidget>("inputPassword"), QStringLiteral("Demo1234"));
    QSignalSpy logins(m_page.get(), &OvAVCodeLoginWidget::sigStartLogin);
    m_page->startLoginDelayed(false);
    QCOMPARE(logins.count(), 1);
    QCOMPARE(logins.first().first().value<OvLoginInfo>().loginType, LoginType_Account);
}

// With no remembered accounts, typing an account ticks neither box: storing the password and signing in
// automatically stay the user's choice.
void TestOvAVCodeLoginWidget::typingAnAccountLeavesTheBoxesAlone()
{
    showPage();
    QSignalSpy remember(m_page.get(), &OvAVCodeLoginWidget::sigRememberPasswordChecked);
    QSignalSpy autoLogin(m_page.get(), &OvAVCodeLoginWidget::sigAutoLoginChecked);
    typeInto(child<QWidget>("inputAccount"), QStringLiteral("someone"));
    QVERIFY(!child<SvgCheckBox>("apBoxRemberPassword")->isChecked());
    QVERIFY(!child<SvgCheckBox>("apBoxAutoLogin")->isChecked());
    QCOMPARE(remember.count(), 0);
    QCOMPARE(autoLogin.count(), 0);
}

// The first remembered account, alice, is shown with its password and ticks the box. Typing bob,
// whose stored password is empty, must clear the password field so that the password of alice is
// never paired with another account.
void TestOvAVCodeLoginWidget::rememberedAccountFillsItsPasswordAndTicksRemember()
{
    m_page->setHistoryLoginInfos({rememberedLogin(QStringLiteral("alice"), QStringLiteral("Alice123")),
                                  rememberedLogin(QStringLiteral("bob"), QString())});
    showPage();
    QCOMPARE(child<OvLineEditDropBox>("inputAccount")->text(), QStringLiteral("alice"));
    QCOMPARE(child<OvLineEdit>("inputPassword")->text(), QStringLiteral("Alice123"));
    QVERIFY(child<SvgCheckBox>("apBoxRemberPassword")->isChecked());
    // Unticked by hand first, so the last check shows that choosing an account without a password
    // does not tick the box again.
    child<SvgCheckBox>("apBoxRemberPassword")->setChecked(false);
    typeInto(child<QWidget>("inputAccount"), QStringLiteral("bob"));
    QVERIFY(child<OvLineEdit>("inputPassword")->text().isEmpty());
    QVERIFY(!child<SvgCheckBox>("apBoxRemberPassword")->isChecked());
}

// Automatic login needs a stored password, so ticking it ticks the other box, and unticking the
// stored password unticks automatic login. Each click must also report both changes through the
// page's signals, since the owner keeps the settings.
void TestOvAVCodeLoginWidget::boxesAreCoupled()
{
    showPage();
    auto *remember = child<SvgCheckBox>("apBoxRemberPassword");
    auto *autoLogin = child<SvgCheckBox>("apBoxAutoLogin");
    QSignalSpy autoSignals(m_page.get(), &OvAVCodeLoginWidget::sigAutoLoginChecked);
    QSignalSpy rememberSignals(m_page.get(), &OvAVCodeLoginWidget::sigRememberPasswordChecked);
    QTest::mouseClick(autoLogin, Qt::LeftButton, {}, QPoint(8, autoLogin->height() / 2));
    QVERIFY(autoLogin->isChecked());
    QVERIFY(remember->isChecked());
    QCOMPARE(autoSignals.count(), 1);
    QCOMPARE(rememberSignals.count(), 1);
    QTest::mouseClick(remember, Qt::LeftButton, {}, QPoint(8, remember->height() / 2));
    QVERIFY(!remember->isChecked());
    QVERIFY(!autoLogin->isChecked());
    QCOMPARE(autoSignals.last().first().toBool(), false);
    QCOMPARE(rememberSignals.last().first().toBool(), false);
}

// Removing alice at index 0 leaves one entry, and the page moves on to bob together with his
// password. The account field must not keep a name that was just removed.
void TestOvAVCodeLoginWidget::removingTheShownAccountTakesTheNext()
{
    m_page->setHistoryLoginInfos({rememberedLogin(QStringLiteral("alice"), QStringLiteral("Alice123")),
                                  rememberedLogin(QStringLiteral("bob"), QStringLiteral("Bob12345"))});
    showPage();
    auto *box = child<OvLineEditDropBox>("inputAccount");
    QSignalSpy removals(m_page.get(), &OvAVCodeLoginWidget::sigRemoveHistoryInfo);
    // The removal is emitted on the drop-down's base class, as if its delete button had been
    // pressed; the page is expected to update the list and pass the account on.
    emit static_cast<OvLoginInputDropDownBox *>(box)->sigItemRemove(QStringLiteral("alice"), 0);
    QCOMPARE(removals.count(), 1);
    QCOMPARE(removals.first().first().toString(), QStringLiteral("alice"));
    QCOMPARE(box->dropListData().size(), 1);
    QCOMPARE(box->text(), QStringLiteral("bob"));
    QCOMPARE(child<OvLineEdit>("inputPassword")->text(), QStringLiteral("Bob12345"));

    // An index outside the list removes nothing from it, yet the owner still forgets the account.
    emit static_cast<OvLoginInputDropDownBox *>(box)->sigItemRemove(QStringLiteral("carol"), 5);
    QCOMPARE(box->dropListData().size(), 1);
    QCOMPARE(removals.count(), 2);
}

void TestOvAVCodeLoginWidget::otherLoginMenuLeadsToBothKinds()
{
    m_page->onCloudConfigChanged({{"allowThirdCountLogin", "true"}});
    showPage();
    QSignalSpy navigations(m_page.get(), &OvLoginNavigatorWidget::sigNavigation);
    child<QPushButton>("btnOtherLogin")->click();
    auto *pop = m_page->findChild<OvOtherLoginPop *>();
    QVERIFY(pop);
    QTRY_VERIFY(pop->isVisible());
    saveLoginPageShot(*pop, QStringLiteral("other-login-pop.png"));
    QCOMPARE(pop->findChild<QPushButton *>(QStringLiteral("btnSSOLogin"))->text(),
             QStringLiteral("使用SSO登录"));
    // Starts as true, so the check below fails both when the signal never comes and when it comes
    // while the popup is still open. The popup must be hidden before navigation begins.
    bool shownAtSignal = true;
    connect(pop, &OvOtherLoginPop::sigSSOLogin, this, [&] { shownAtSignal = pop->isVisible(); });
    pop->findChild<QPushButton *>(QStringLiteral("btnSSOLogin"))->click();
    QVERIFY(!shownAtSignal);
    child<QPushButton>("btnOtherLogin")->click();
    // The popup is created once and reused; a second click on the link must not add another one to
    // the page.
    QCOMPARE(m_page->findChildren<OvOtherLoginPop *>().size(), 1);
    pop->findChild<QPushButton *>(QStringLiteral("btnAuthorityLogin"))->click();
    QCOMPARE(navigations.count(), 2);
    QCOMPARE(navigations.at(0).first().value<OvNavigator>(), Navigator_OtherLogin_SSO);
    QCOMPARE(navigations.at(1).first().value<OvNavigator>(), Navigator_OtherLogin_Authority);

    // click() works on an enabled button whether or not it is shown, so these links need no cloud
    // switches here. The three clicks add navigations 2 to 4, after the two from the popup, and
    // the indexes below rely on that order.
    child<QPushButton>("btnRegister")->click();
    child<QPushButton>("btnJoinMeeting")->click();
    child<OvPushButton>("apForgetPwd")->click();
    QCOMPARE(navigations.at(2).first().value<OvNavigator>(), Navigator_Register);
    QCOMPARE(navigations.at(3).first().value<OvNavigator>(), Navigator_JoinMeeting);
    QCOMPARE(navigations.at(4).first().value<OvNavigator>(), Navigator_ForgetPasswordByPhone);
}

// The current mode chooses the error line, not the error kind: a phone error in mode 0 still
// appears in the account form. An empty message clears the line, and on return to the account form
// its earlier message is gone too.
void TestOvAVCodeLoginWidget::loginErrorGoesUnderTheCurrentForm()
{
    showPage();
    m_page->showError(QStringLiteral("账号已被锁定"), ErrorType_Phone);
    QVERIFY(child<QLabel>("apLoginError")->text().contains(QStringLiteral("账号已被锁定")));
    m_page->switchLoginMode(1);
    m_page->showError(QStringLiteral("验证码错误"), Error_None);
    QVERIFY(child<QLabel>("cpLoginError")->text().contains(QStringLiteral("验证码错误")));
    m_page->showError(QString(), Error_None);
    QVERIFY(child<QLabel>("cpLoginError")->text().isEmpty());
    m_page->switchLoginMode(0);
    QVERIFY(child<QLabel>("apLoginError")->text().isEmpty());
}

// The class is declared with Q_OBJECT in a source file, so the moc output included below must
// follow the class definition.
TAMARO_TEST_MAIN(TestOvAVCodeLoginWidget)
#include "tst_ovavcodeloginwidget.moc"
