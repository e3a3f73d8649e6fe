/*
 * Exercises a page for joining a meeting by phone number and code, driving its child widgets and
 * public slots and watching the signals it emits. No server takes part: the tests play that side
 * themselves by handing results to onVerificationCodeResult() and showError(). A code request
 * leaves as a signal, its answer decides how the page goes on, and a click on Join then ends in a
 * profile update, a login or a detour to the agreement prompt. The page is rebuilt for each run,
 * so request state from one run cannot steer the next.
 */
#include "loginpagetesthelpers.h"
#include "ovjmverifyphonewidget.h"
#include "ovloginphonecodeinput.h"

#include <ovtoast.h>
#include <svgcheckbox.h>
#include <testenvironment.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace OvLoginDef;

class TestOvJMVerifyPhoneWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formOpensAtItsSizeWithItsTexts();
    void codeRequestChecksMainlandNumbers_data();
    void codeRequestChecksMainlandNumbers();
    void joinSequences_data();
    void joinSequences();
    void refusedRequestShowsItsMessage();
    void strayAnswerSendsNoRequest();
    void uncheckedAgreementAsksFirst();
    void hiddenAgreementStaysUnchecked();
    void loginLinkLeadsToTheAccountPageWithJoin();

private:
    // Looks a widget up by object name and type, and returns null when either does not match.
    // Callers dereference the result unchecked, so renaming an object in the page crashes the test
    // rather than failing a comparison.
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    void fill(const QString &area, const QString &phone, const QString &code);

    std::unique_ptr<OvJMVerifyPhoneWidget> m_page;
    // Profile updates emitted by the current page. The test object outlives the pages, so init()
    // has to empty this list.
    QList<OvProfileInfo> m_profiles;
};

void TestOvJMVerifyPhoneWidget::initTestCase()
{
    useTemporaryHome();
    // QSignalSpy stores signal arguments as QVariant and needs these types registered before it
    // can record them.
    qRegisterMetaType<OvNavigator>();
    qRegisterMetaType<OvLoginInfo>();
    qRegisterMetaType<OvVerificationInfo>();
}

// Qt Test calls this before each test function and before each data row, so every row starts with
// a new page, empty inputs and no pending request.
void TestOvJMVerifyPhoneWidget::init()
{
    m_profiles.clear();
    m_page = std::make_unique<OvJMVerifyPhoneWidget>(nullptr);
    m_page->setCountryList(
        {{QStringLiteral("中国"), QStringLiteral("+86")}, {QStringLiteral("英国"), QStringLiteral("+44")}});
    connect(m_page.get(), &OvJMVerifyPhoneWidget::sigStartUpdateProfile, this,
            [this](const OvProfileInfo &profile) { m_profiles << profile; });
    // Child widgets report isVisible() only once their window is shown, and the checks on the
    // agreement row depend on that.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestOvJMVerifyPhoneWidget::cleanup()
{
    m_page.reset();
}

// Replaces the whole form content. The fields are cleared first because key clicks add to existing
// text; the digits go in as key events, so the line edits handle them like real typing. An empty
// string leaves its field empty.
void TestOvJMVerifyPhoneWidget::fill(const QString &area, const QString &phone, const QString &code)
{
    child<OvLoginPhoneCodeInput>("inputPhone")->setAreaCode(area);
    QLineEdit *phoneEdit = child<QWidget>("inputPhone")->findChild<QLineEdit *>();
    phoneEdit->clear();
    QTest::keyClicks(phoneEdit, phone);
    QLineEdit *codeEdit = child<QWidget>("inputCode")->findChild<QLineEdit *>();
    codeEdit->clear();
    QTest::keyClicks(codeEdit, code);
}

void TestOvJMVerifyPhoneWidget::formOpensAtItsSizeWithItsTexts()
{
    // The setting arrives as text, "true" or "false", not as a boolean.
    m_page->onCloudConfigChanged({{"showLicenseInfo", "true"}});
    QCOMPARE(m_page->size(), QSize(443, 528));
    QCOMPARE(child<OvLoginPhoneCodeInput>("inputPhone")->inputMode(), OvLoginPhoneCodeInput::Mode_Phone);
    QCOMPARE(child<OvLoginPhoneCodeInput>("inputCode")->inputMode(), OvLoginPhoneCodeInput::Mode_Code);
    QCOMPARE(child<QWidget>("inputCode")->findChild<QLineEdit *>()->placeholderText(),
             QStringLiteral("请输入验证码"));
    QCOMPARE(child<QPushButton>("btnJoin")->text(), QStringLiteral("加入会议"));
    // Join is disabled while the fields are empty. Filling them is enough to enable it further
    // down; the agreement is only asked for at the click.
    QVERIFY(!child<QPushButton>("btnJoin")->isEnabled());
    QCOMPARE(child<QLabel>("loginTips")->text(), QStringLiteral("已有账号，"));
    QCOMPARE(child<QPushButton>("btnLogin")->text(), QStringLiteral("登录入会"));
    QCOMPARE(child<QPushButton>("btnLogin")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(child<QLabel>("labelPrivacy")->text(),
             QStringLiteral("我已阅读并同意 《服务协议》和《隐私政策》"));
    QVERIFY(child<QWidget>("privacyWidget")->isVisible());
    QCOMPARE(m_page->licenserName(), QStringLiteral("OvJMVerifyPhoneWidget"));
    QCOMPARE(m_page->licenceCheckBox(), child<QAbstractButton>("boxPrivacy"));
    QVERIFY(m_page->rect().contains(child<QWidget>("widget")->geometry()));
    fill(QStringLiteral("+86"), QStringLiteral("13800138000"), QStringLiteral("123456"));
    QVERIFY(child<QPushButton>("btnJoin")->isEnabled());
    saveLoginPageShot(*m_page, QStringLiteral("join-verify.png"));
}

void TestOvJMVerifyPhoneWidget::codeRequestChecksMainlandNumbers_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("sent");
    QTest::newRow("mainland") << "+86"
                              << "13800138000" << true;
    // One digit short of the eleven in the row above, so the page must refuse it. The "+44" row
    // sends a single digit, which shows that the length rule belongs to "+86" alone.
    QTest::newRow("mainland, ten digits") << "+86"
                                          << "1380013800" << false;
    QTest::newRow("empty") << "+86"
                           << "" << false;
    QTest::newRow("other area, any digits") << "+44"
                                            << "7" << true;
}

void TestOvJMVerifyPhoneWidget::codeRequestChecksMainlandNumbers()
{
    QFETCH(QString, area);
    QFETCH(QString, number);
    QFETCH(bool, sent);
    fill(area, number, QString());
    QSignalSpy requests(m_page.get(), &OvJMVerifyPhoneWidget::sigStartSendVerifyCode);
    // Emitting the input's signal directly stands in for a press on its send control.
    emit child<OvLoginPhoneCodeInput>("inputCode")->sigSendCode();
    QCOMPARE(requests.count(), sent ? 1 : 0);
    auto *tips = child<QLabel>("errorTips");
    if (!sent) {
        QCOMPARE(tips->text(), QStringLiteral("手机号输入有误，请重新输入"));
        // Nothing was recorded for a refused number, so reading the first request below would be
        // out of range.
        return;
    }
    QVERIFY(tips->text().isEmpty());
    const auto request = requests.first().first().value<OvVerificationInfo>();
    QCOMPARE(request.navigator, Navigator_JoinMeeting_Verify);
    // Area code and number are joined by a dash, for example "+86-13800138000" or "+44-7".
    QCOMPARE(request.target, area + QLatin1Char('-') + number);
    QCOMPARE(request.codeType, 2);
}

// codeTypes lists the expected requests in order. In the second row the page asks with type 2,
// hears that the number is registered and asks again by itself with type 0, giving {2, 0}; Join
// then logs in. Only the first row, where type 2 is accepted, leads to a profile update.
void TestOvJMVerifyPhoneWidget::joinSequences_data()
{
    QTest::addColumn<bool>("requested");
    QTest::addColumn<bool>("alreadyRegistered");
    QTest::addColumn<QList<int>>("codeTypes");
    QTest::addColumn<bool>("binds");

    QTest::newRow("new number binds") << true << false << QList<int>{2} << true;
    QTest::newRow("registered number logs in") << true << true << QList<int>{2, 0} << false;
    QTest::newRow("no request logs in") << false << false << QList<int>{} << false;
}

void TestOvJMVerifyPhoneWidget::joinSequences()
{
    QFETCH(bool, requested);
    QFETCH(bool, alreadyRegistered);
    QFETCH(QList<int>, codeTypes);
    QFETCH(bool, binds);

    QSignalSpy requests(m_page.get(), &OvJMVerifyPhoneWidget::sigStartSendVerifyCode);
    QSignalSpy logins(m_page.get(), &OvJMVerifyPhoneWidget::sigStartLogin);
    fill(QStringLiteral("+86"), QStringLiteral("13800138000"), QString());
    if (requested) {
        emit child<OvLoginPhoneCodeInput>("inputCode")->sigSendCode();
        if (alreadyRegistered) {
            OvVerificationResult refused;
            refused.errorType = ErrorType_AlreadyRegister;
            refused.message = QStringLiteral("该手机号已注册");
            m_page->onVerificationCodeResult(refused);
            // This refusal is not shown to the user, because the page answers it with its own
            // second request.
            QVERIFY(child<QLabel>("errorTips")->text().isEmpty());
        }
        OvVerificationResult sent;
        sent.valid = true;
        m_page->onVerificationCodeResult(sent);
    }
    QList<int> sentTypes;
    for (const QList<QVariant> &request : qAsConst(requests))
        sentTypes << request.first().value<OvVerificationInfo>().codeType;
    QCOMPARE(sentTypes, codeTypes);

    QLineEdit *codeEdit = child<QWidget>("inputCode")->findChild<QLineEdit *>();
    // The code is typed after the answers, as a user would do it; fill() left the field empty.
    QTest::keyClicks(codeEdit, QStringLiteral("123456"));
    child<SvgCheckBox>("boxPrivacy")->setChecked(true);
    child<QPushButton>("btnJoin")->click();
    // The click disables Join straight away, so a second click cannot start another join while the
    // first is unanswered.
    QVERIFY(!child<QPushButton>("btnJoin")->isEnabled());
    // Exactly one of the two signals may go out: one profile and no login, or no profile and one
    // login.
    QCOMPARE(m_profiles.size(), binds ? 1 : 0);
    QCOMPARE(logins.count(), binds ? 0 : 1);
    if (binds) {
        QCOMPARE(m_profiles.first().profileKind, 2);
        QCOMPARE(m_profiles.first().phone, QStringLiteral("+86-13800138000"));
        QCOMPARE(m_profiles.first().verifyCode, QStringLiteral("123456"));
        QVERIFY(m_profiles.first().name.isEmpty());
    } else {
        const auto login = logins.first().first().value<OvLoginInfo>();
        QCOMPARE(login.loginType, LoginType_JoinMeetingVerify);
        QCOMPARE(login.account, QStringLiteral("+86-13800138000"));
        QCOMPARE(login.code, QStringLiteral("123456"));
        QVERIFY(login.password.isEmpty());
    }
    // The window's refusal shows under the inputs and gives the join back.
    m_page->showError(QStringLiteral("验证码错误"), ErrorType_VerifyCode);
    QCOMPARE(child<QLabel>("errorTips")->text(), QStringLiteral("验证码错误"));
    QVERIFY(child<QPushButton>("btnJoin")->isEnabled());
}

void TestOvJMVerifyPhoneWidget::refusedRequestShowsItsMessage()
{
    fill(QStringLiteral("+86"), QStringLiteral("13800138000"), QString());
    OvVerificationResult refused;
    // The error type is left at its default, so this is a plain refusal whose text reaches the
    // user, unlike the "already registered" one.
    refused.message = QStringLiteral("发送过于频繁");
    emit child<OvLoginPhoneCodeInput>("inputCode")->sigSendCode();
    m_page->onVerificationCodeResult(refused);
    QCOMPARE(child<QLabel>("errorTips")->text(), refused.message);
    // A refusal does not block the page: the user can ask again, and the message of the accepted
    // request appears as a toast.
    emit child<OvLoginPhoneCodeInput>("inputCode")->sigSendCode();
    OvVerificationResult sent;
    sent.valid = true;
    sent.message = QStringLiteral("验证码已发送");
    m_page->onVerificationCodeResult(sent);
    QVERIFY(OvToast::instance()->currentToast());
}

// An "already registered" answer to no request of this page sends nothing, and the account's own request
// is asked once: the same answer to it is shown.
void TestOvJMVerifyPhoneWidget::strayAnswerSendsNoRequest()
{
    fill(QStringLiteral("+86"), QStringLiteral("13800138000"), QString());
    QSignalSpy requests(m_page.get(), &OvJMVerifyPhoneWidget::sigStartSendVerifyCode);
    OvVerificationResult refused;
    refused.errorType = ErrorType_AlreadyRegister;
    refused.message = QStringLiteral("该手机号已注册");
    m_page->onVerificationCodeResult(refused);
    QCOMPARE(requests.count(), 0);
    emit child<OvLoginPhoneCodeInput>("inputCode")->sigSendCode();
    m_page->onVerificationCodeResult(refused);
    // Two requests: the one emitted above and the page's own follow-up to the refusal.
    QCOMPARE(requests.count(), 2);
    m_page->onVerificationCodeResult(refused);
    // The repeated refusal must not trigger a third request, otherwise page and server could go
    // round without end.
    QCOMPARE(requests.count(), 2);
    QCOMPARE(child<QLabel>("errorTips")->text(), refused.message);
}

void TestOvJMVerifyPhoneWidget::uncheckedAgreementAsksFirst()
{
    fill(QStringLiteral("+86"), QStringLiteral("13800138000"), QStringLiteral("123456"));
    QSignalSpy navigations(m_page.get(), &OvLoginNavigatorWidget::sigNavigation);
    QSignalSpy logins(m_page.get(), &OvJMVerifyPhoneWidget::sigStartLogin);
    child<QPushButton>("btnJoin")->click();
    QCOMPARE(logins.count(), 0);
    QCOMPARE(navigations.count(), 1);
    QCOMPARE(navigations.first().first().value<OvNavigator>(), Navigator_ConfirmPrivacy);
    // Accepting ticks the box and resumes the interrupted join without a second click, taking the
    // login count from 0 to 1. It is a login because no code was requested on this page.
    m_page->acceptLicence();
    QVERIFY(child<SvgCheckBox>("boxPrivacy")->isChecked());
    QCOMPARE(logins.count(), 1);
}

// Hiding the agreement row does not count as consent: Join still leads to the confirmation prompt.
void TestOvJMVerifyPhoneWidget::hiddenAgreementStaysUnchecked()
{
    m_page->onCloudConfigChanged({{"showLicenseInfo", "false"}});
    QVERIFY(!child<QWidget>("privacyWidget")->isVisible());
    fill(QStringLiteral("+86"), QStringLiteral("13800138000"), QStringLiteral("123456"));
    QSignalSpy navigations(m_page.get(), &OvLoginNavigatorWidget::sigNavigation);
    child<QPushButton>("btnJoin")->click();
    QCOMPARE(navigations.count(), 1);
    QCOMPARE(navigations.first().first().value<OvNavigator>(), Navigator_ConfirmPrivacy);
}

void TestOvJMVerifyPhoneWidget::loginLinkLeadsToTheAccountPageWithJoin()
{
    QSignalSpy navigations(m_page.get(), &OvLoginNavigatorWidget::sigNavigation);
    child<QPushButton>("btnLogin")->click();
    QCOMPARE(navigations.count(), 1);
    QCOMPARE(navigations.first().first().value<OvNavigator>(), Navigator_AVCode_Account);
    const QVariant params = navigations.first().at(1).value<QVariant>();
    // The type is checked first because value() returns a default-built object on a mismatch, and
    // its flags could then pass or fail by accident.
    QCOMPARE(params.typeName(), "OvLoginDef::OvAVCodePageInfo");
    const auto pageInfo = params.value<OvAVCodePageInfo>();
    QVERIFY(!pageInfo.autoLogin);
    QVERIFY(pageInfo.joinAfterLogin);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the definition.
TAMARO_TEST_MAIN(TestOvJMVerifyPhoneWidget)
#include "tst_ovjmverifyphonewidget.moc"
