// The dual-verification and registration pages driving the login model on the stand-in engine library of
// the build, as the page-stack window wires them: the pages' records go to the model, its answers back.

#include "ovlogindualverificationwidget.h"
#include "ovloginmodel.h"
#include "ovloginpasswordinput.h"
#include "ovloginphonecodeinput.h"
#include "ovloginprofilewidget.h"
#include "ovloginregisterwidget.h"
#include "ovlogintitleinput.h"
#include "rooksdkadaptor.h"
#include "rooksdkmetatypes.h"
#include "standinadaptor.h"

#include <errorcodehelper.h>
#include <imagebutton.h>
#include <svgcheckbox.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace OvLoginDef;

namespace {
constexpr int kPagesAnswerTimeoutMs = 5000;

ImageButton *sendButton(QWidget &page, const char *input)
{
    return page.findChild<OvLoginPhoneCodeInput *>(QString::fromLatin1(input))
        ->findChild<ImageButton *>(QStringLiteral("sendCodeBtn"));
}
} // namespace

// The tests stand in for the window: they connect the pages' signals to the model and the model's
// answers to the pages, then type and click. A fresh engine start and a fresh model serve each
// case, so an earlier sign-in cannot carry over through the model.
class TestOvLoginStandInPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dualVerificationSignsIn_data();
    void dualVerificationSignsIn();
    void registrationEndsInTheServersRefusal();

private:
    OvLoginResult login(const OvLoginInfo &info);

    // Declared before the model that takes its pointer, so the model is destroyed first if
    // cleanup() did not run.
    StandInAdaptor m_adaptor;
    std::unique_ptr<OvLoginModel> m_model;
};

void TestOvLoginStandInPages::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so the records it has to hand back are
    // registered before the first spy is made.
    qRegisterMetaType<OvLoginResult>();
    qRegisterMetaType<OvVerificationResult>();
    qRegisterMetaType<OvBaseError>();
    qRegisterMetaType<OvNavigator>();
}

// The engine must be running before the model receives the adaptor. A failed start ends init()
// early, and Qt Test then skips the case.
void TestOvLoginStandInPages::init()
{
    QVERIFY(m_adaptor.start());
    m_model = std::make_unique<OvLoginModel>(m_adaptor.get(), nullptr);
}

void TestOvLoginStandInPages::cleanup()
{
    // The model goes first because it was built on a pointer taken from the adaptor.
    m_model.reset();
    m_adaptor.stop();
}

// Signs in and blocks until the model's answer. A timeout yields a default-made result, so the
// caller's comparisons have to detect it.
OvLoginResult TestOvLoginStandInPages::login(const OvLoginInfo &info)
{
    QSignalSpy results(m_model.get(), &OvLoginModel::sigLoginResult);
    m_model->startLogin(info);
    // wait() counts only signals that arrive while it runs, so the answer must come through the
    // event loop and not from inside startLogin().
    if (!results.wait(kPagesAnswerTimeoutMs))
        return OvLoginResult();
    return results.first().first().value<OvLoginResult>();
}

void TestOvLoginStandInPages::dualVerificationSignsIn_data()
{
    // The number goes straight to setMode(): 1 is driven through the "ap" widgets with a password,
    // 0 through the "cp" widgets with a code.
    QTest::addColumn<int>("mode");
    QTest::newRow("account form") << 1;
    QTest::newRow("phone form") << 0;
}

void TestOvLoginStandInPages::dualVerificationSignsIn()
{
    QFETCH(int, mode);
    OvLoginInfo first;
    first.account = QStringLiteral("demo-dual");
    first.password = QStringLiteral("Demo1234");
    // The right password alone is not enough for this account: the answer is error 2043 together
    // with the page to open next.
    const OvLoginResult refused = login(first);
    QCOMPARE(refused.navigator, Navigator_DualVerificationPhone);
    QCOMPARE(refused.errorCode, 2043);
    // The request held no phone, so the area code and number were filled in during the login. The
    // password is the one just sent, kept for the second step.
    const OvDualVerificationInfo dual = m_model->dualVerificationInfo();
    QCOMPARE(dual.areaCode, QStringLiteral("+86"));
    QCOMPARE(dual.phone, QStringLiteral("13800138000"));
    QCOMPARE(dual.password, QStringLiteral("Demo1234"));

    OvLoginDualVerificationWidget page(nullptr);
    connect(&page, &OvLoginDualVerificationWidget::sigStartSendVerifyCode, m_model.get(),
            &OvLoginModel::sendVerifyCode);
    connect(m_model.get(), &OvLoginModel::sigVerificationCodeResult, &page,
            &OvLoginDualVerificationWidget::onVerificationCodeResult);
    // The page's request is collected here instead of going to the model, so that login() can set
    // up its spy before the request starts.
    QList<OvLoginInfo> requests;
    connect(&page, &OvLoginDualVerificationWidget::sigStartLogin, this,
            [&requests](const OvLoginInfo &info) { requests << info; });
    page.setMode(mode);
    page.setDualVerifyInfo(dual);
    page.show();
    if (mode == 1) {
        // The input is a composite widget; the text goes into the line edit inside it.
        page.findChild<OvLoginPasswordInput *>(QStringLiteral("apInputPassword"))
            ->findChild<QLineEdit *>()
            ->setText(QStringLiteral("Demo1234"));
        page.findChild<QPushButton *>(QStringLiteral("apBtnLogin"))->click();
    } else {
        // The spy exists before the click, and the code is typed only after the engine has
        // accepted the request for it.
        QSignalSpy codes(m_model.get(), &OvLoginModel::sigVerificationCodeResult);
        sendButton(page, "cpInputCode")->click();
        QVERIFY(codes.wait(kPagesAnswerTimeoutMs));
        QVERIFY(codes.first().first().value<OvVerificationResult>().valid);
        page.findChild<OvLoginPhoneCodeInput *>(QStringLiteral("cpInputCode"))
            ->setText(QStringLiteral("123456"));
        page.findChild<QPushButton *>(QStringLiteral("cpBtnLogin"))->click();
    }
    // click() runs the page's handlers before it returns, so no wait is needed. Zero would mean
    // that the form held the request back, two that it was sent twice.
    QCOMPARE(requests.size(), 1);
    const OvLoginResult signedIn = login(requests.first());
    QCOMPARE(signedIn.navigator, Navigator_Home);
    QCOMPARE(signedIn.loginState, 0);
    QCOMPARE(m_model->accountDisplayName(), QStringLiteral("演示用户"));
}

void TestOvLoginStandInPages::registrationEndsInTheServersRefusal()
{
    OvLoginRegisterWidget registration(nullptr);
    OvLoginProfileWidget profile(nullptr);
    connect(&registration, &OvLoginRegisterWidget::sigStartSendVerifyCode, m_model.get(),
            &OvLoginModel::sendVerifyCode);
    connect(&registration, &OvLoginRegisterWidget::sigCheckVerifyCode, m_model.get(),
            &OvLoginModel::checkVerifyCode);
    connect(m_model.get(), &OvLoginModel::sigVerificationCodeResult, &registration,
            &OvLoginRegisterWidget::onVerificationCodeResult);
    // Does the window's part of the page change: the phone data collected by registration moves to
    // the profile page before that page is activated. Other navigators are ignored.
    connect(&registration, &OvLoginNavigatorWidget::sigNavigation, this, [&](OvNavigator navigator) {
        if (navigator != Navigator_UpdateProfile)
            return;
        profile.setProfileInfo(registration.profileInfo());
        profile.onActiveChanged(true);
    });
    connect(&profile, &OvLoginProfileWidget::sigStartUpdateProfile, m_model.get(),
            &OvLoginModel::startUpdateProfile);
    // The profile page is the context object, so the connection ends with it.
    connect(m_model.get(), &OvLoginModel::sigBaseError, &profile,
            [&profile](const OvBaseError &error) { profile.showError(error.message, error.errorType); });
    registration.show();
    registration.findChild<SvgCheckBox *>(QStringLiteral("boxPrivacy"))->setChecked(true);
    registration.findChild<OvLoginPhoneCodeInput *>(QStringLiteral("inputPhone"))
        ->setText(QStringLiteral("13812345678"));
    auto *next = registration.findChild<QPushButton *>(QStringLiteral("btnNext"));
    QSignalSpy codes(m_model.get(), &OvLoginModel::sigVerificationCodeResult);
    sendButton(registration, "inputCode")->click();
    QVERIFY(codes.wait(kPagesAnswerTimeoutMs));
    QVERIFY(codes.first().first().value<OvVerificationResult>().valid);
    registration.findChild<OvLoginPhoneCodeInput *>(QStringLiteral("inputCode"))
        ->setText(QStringLiteral("123456"));
    // Privacy is ticked and both inputs are filled by now. The check matters because click() on a
    // disabled button does nothing, which would only show up as a timeout below.
    QVERIFY(next->isEnabled());
    QSignalSpy navigation(&registration, &OvLoginNavigatorWidget::sigNavigation);
    next->click();
    // Navigation follows the engine's answer to the code check, so it arrives after click() has
    // returned.
    QVERIFY(navigation.wait(kPagesAnswerTimeoutMs));
    QCOMPARE(navigation.first().first().value<OvNavigator>(), Navigator_UpdateProfile);

    profile.show();
    profile.findChild<OvLoginTitleInput *>(QStringLiteral("accountInput"))->setText(QStringLiteral("张三"));
    profile.findChild<OvLoginTitleInput *>(QStringLiteral("pwdInput"))->setText(QStringLiteral("Newpass12"));
    profile.findChild<OvLoginTitleInput *>(QStringLiteral("confirmPwdInput"))
        ->setText(QStringLiteral("Newpass12"));
    profile.findChild<QPushButton *>(QStringLiteral("btnFinish"))->click();
    auto *general = profile.findChild<QLabel *>(QStringLiteral("otherError"));
    // The refusal travels from the model through showError() to this label, so the label itself is
    // polled.
    QTRY_VERIFY_WITH_TIMEOUT(!general->text().isEmpty(), kPagesAnswerTimeoutMs);
    // Line breaks are taken out of a copy of the label's text, so the comparison does not depend
    // on how the message is wrapped.
    QCOMPARE(general->text().remove(QLatin1Char('\n')),
             ErrorCodeHelper::instance()->loginErrorDescription(10010));
    // After the refusal the user can try again.
    QVERIFY(profile.findChild<QPushButton *>(QStringLiteral("btnFinish"))->isEnabled());
}

TAMARO_TEST_MAIN(TestOvLoginStandInPages)
#include "tst_ovloginstandinpages.moc"
