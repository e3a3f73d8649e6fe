/*
 * Drives the register page and the profile page through their child widgets and public slots, then
 * compares the signals, texts and sizes that result. init() builds and shows a fresh pair of
 * pages, and the tests find the children by object name. Answers from the server are played in
 * with onVerificationCodeResult() and showError(). Submitted profiles arrive in m_records through
 * a connection made in init(). The two pages are not connected to each other here: handedOver()
 * supplies the record that the profile page receives.
 */
#include "accountpagetesting.h"
#include "ovloginphonecodeinput.h"
#include "ovloginprofilewidget.h"
#include "ovloginregisterwidget.h"
#include "ovlogintitleinput.h"

#include <imagebutton.h>
#include <ovpushbutton.h>
#include <svgcheckbox.h>
#include <testenvironment.h>

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

using namespace OvLoginDef;
using namespace AccountPageTesting;

namespace {
// Text that a failed outcome() carries. The result tables use the same constant for the expected
// label text, so the message sent and the message expected stay equal.
const QString kRefused = QStringLiteral("验证码错误");

// Builds a server answer: check is false for the answer to a code request and true for the answer
// to the check of a typed code. A message goes along only with a failure, so outcome(true, false)
// is a refused check carrying kRefused.
OvVerificationResult outcome(bool check, bool valid)
{
    OvVerificationResult result;
    result.operation = check;
    result.valid = valid;
    result.message = valid ? QString() : kRefused;
    return result;
}

// Error texts may hold markup, such as the <br> tags counted in registerLongErrorWraps(), so they
// are reduced to plain text before they are compared. An empty label gives an empty string.
QString plainText(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

// Record as it stands before the profile page adds name, password and e-mail. The tables use kind
// 0 for completing an account and 1 for registering. The phone has the same "+86-" form that the
// register page returns from profileInfo().
OvProfileInfo handedOver(int kind)
{
    OvProfileInfo info;
    info.profileKind = kind;
    info.phone = QStringLiteral("+86-13812345678");
    info.verifyCode = QStringLiteral("123456");
    return info;
}
} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one with the same name plus
// _data. init() and cleanup() run around each table row, so a row can't rely on what an earlier
// row left in the pages.
class TestOvLoginRegistration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registerOutcomes_data();
    void registerOutcomes();
    void registerReturningFromTheProfileEnablesNextAgain();
    void registerCheckGoesThroughThePrivacyGate();
    void registerCodeRequest_data();
    void registerCodeRequest();
    void registerAgreementRowFollowsTheCloudValue();
    void registerLongErrorWraps();

    void profileLayouts_data();
    void profileLayouts();
    void profileHeightsFollowTheErrors_data();
    void profileHeightsFollowTheErrors();
    void profileChecksAndSignals_data();
    void profileChecksAndSignals();
    void profileRecordCarriesThePhoneAndCode_data();
    void profileRecordCarriesThePhoneAndCode();
    void profileMismatchStopsTheSubmission();
    void profileErrorKinds_data();
    void profileErrorKinds();
    void profileEveryVisitStartsEmpty();

    void pagesAtTheirSize();

private:
    void fillProfile(const QString &name, const QString &password, const QString &confirmation,
                     const QString &email);
    OvLoginTitleInput *input(const char *name) const;

    // Both pages exist from init() to cleanup(); a pointer to one of their children must not be
    // kept beyond the test that looked it up.
    std::unique_ptr<OvLoginRegisterWidget> m_register;
    std::unique_ptr<OvLoginProfileWidget> m_profile;
    // Records submitted by the profile page, in order of arrival. The fixture object outlives the
    // single tests, so init() has to empty this list.
    QList<OvProfileInfo> m_records;
};

void TestOvLoginRegistration::initTestCase()
{
    useTemporaryHome();
    // QSignalSpy stores signal arguments as QVariant and needs their types known to the meta-type
    // system. The tests read these three types back with value<>().
    qRegisterMetaType<OvVerificationInfo>();
    qRegisterMetaType<OvNavigator>();
    qRegisterMetaType<OvNavigatorErrorType>();
}

void TestOvLoginRegistration::init()
{
    m_records.clear();
    m_register = std::make_unique<OvLoginRegisterWidget>(nullptr);
    m_profile = std::make_unique<OvLoginProfileWidget>(nullptr);
    // Stores a copy of the submitted record, so the tests can read it after the signal has
    // returned. The connection ends with the page, which is why it is made anew for each test.
    connect(m_profile.get(), &OvLoginProfileWidget::sigStartUpdateProfile, this,
            [this](const OvProfileInfo &info) { m_records << info; });
    // The size and height checks need pages that have been laid out on screen. If showing one
    // fails here, Qt Test does not run the test function.
    QVERIFY(showPage(*m_register));
    QVERIFY(showPage(*m_profile));
}

void TestOvLoginRegistration::cleanup()
{
    m_register.reset();
    m_profile.reset();
}

// Finds a field of the profile page by its object name. The callers use the result without a null
// check, so the names in the tests must match those set in the widget.
OvLoginTitleInput *TestOvLoginRegistration::input(const char *name) const
{
    return m_profile->findChild<OvLoginTitleInput *>(QString::fromLatin1(name));
}

// Sets the four texts directly, without key events or a change of focus. Tests that want a field's
// check on leaving must call leave() afterwards.
void TestOvLoginRegistration::fillProfile(const QString &name, const QString &password,
                                          const QString &confirmation, const QString &email)
{
    input("accountInput")->setText(name);
    input("pwdInput")->setText(password);
    input("confirmPwdInput")->setText(confirmation);
    // The object name is spelled "emialInput", and the lookup needs exactly that spelling.
    input("emialInput")->setText(email);
}

// Each row is a small script for registerOutcomes(). "code" appends a digit, "phone" shortens the
// number, "next" clicks the button, and the other words are server answers made of request or
// check plus Ok or Failed. The remaining columns give the state after the last step.
void TestOvLoginRegistration::registerOutcomes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("profileNavigations");
    // A typed code alone does not enable Next; a successful code request is needed too.
    QTest::newRow("a code without a request") << QStringList{"code"} << false << "" << 0;
    QTest::newRow("request ok, code typed") << QStringList{"requestOk", "code"} << true << "" << 0;
    // The two conditions may be met in either order: the code can be typed while the answer is
    // still on its way.
    QTest::newRow("code typed before the request's answer")
        << QStringList{"code", "requestOk"} << true << "" << 0;
    QTest::newRow("request failed") << QStringList{"requestFailed", "code"} << false << kRefused << 0;
    // Editing the code neither removes the request's error nor enables Next, unlike editing the
    // phone in the next row.
    QTest::newRow("request failed, code edited")
        << QStringList{"requestFailed", "code", "code"} << false << kRefused << 0;
    QTest::newRow("request failed, phone edited")
        << QStringList{"requestFailed", "phone"} << false << "" << 0;
    // A refused check leaves the request valid, so Next comes back on and another code can be
    // tried without asking for a new one.
    QTest::newRow("check failed") << QStringList{"requestOk", "code", "next", "checkFailed"} << true
                                  << kRefused << 0;
    // Changing the phone withdraws the earlier successful request. Next goes off although a code
    // is still typed, and the old error disappears.
    QTest::newRow("check failed, phone edited")
        << QStringList{"requestOk", "code", "next", "checkFailed", "phone"} << false << "" << 0;
    // After a passed check the page asks once for the profile page and keeps Next off; it comes
    // back when the page is activated again.
    QTest::newRow("check ok") << QStringList{"requestOk", "code", "next", "checkOk"} << false << "" << 1;
}

void TestOvLoginRegistration::registerOutcomes()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, nextEnabled);
    QFETCH(QString, error);
    QFETCH(int, profileNavigations);
    QSignalSpy navigation(m_register.get(), &OvLoginNavigatorWidget::sigNavigation);
    QSignalSpy checks(m_register.get(), &OvLoginRegisterWidget::sigCheckVerifyCode);
    auto *phone = m_register->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("inputPhone"));
    auto *code = m_register->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("inputCode"));
    auto *next = m_register->findChild<QPushButton *>(QStringLiteral("btnNext"));
    // Ticked in advance so that Next starts the check at once. With the box empty the click would
    // lead to the privacy confirmation instead, as registerCheckGoesThroughThePrivacyGate() shows.
    m_register->findChild<SvgCheckBox *>(QStringLiteral("boxPrivacy"))->setChecked(true);
    phone->setText(QStringLiteral("13812345678"));
    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("code")) {
            // Appending makes each step a real change of text: the first "code" gives "1", the
            // second "11". Setting the same text twice might not count as an edit.
            code->setText(code->text() + QStringLiteral("1"));
        } else if (step == QLatin1String("phone")) {
            // Drops the last digit, 13812345678 to 1381234567, so the page sees a changed number
            // that is still not empty.
            phone->setText(phone->text().left(10));
        } else if (step == QLatin1String("next")) {
            // click() does nothing on a disabled button, so the state is checked first. Afterwards
            // Next must be off, which keeps a second check from starting before the answer
            // arrives.
            QVERIFY(next->isEnabled());
            next->click();
            QVERIFY(!next->isEnabled());
            QCOMPARE(checks.size(), 1);
        } else {
            // "requestOk" becomes outcome(false, true) and "checkFailed" becomes outcome(true,
            // false). Any word not handled above ends up here, so a misspelt step in the table
            // would count as an answer to the code request.
            m_register->onVerificationCodeResult(
                outcome(step.startsWith(QLatin1String("check")), step.endsWith(QLatin1String("Ok"))));
        }
    }
    QCOMPARE(next->isEnabled(), nextEnabled);
    QCOMPARE(plainText(m_register->findChild<QLabel *>(QStringLiteral("registerError"))->text()), error);
    int profiles = 0;
    // Counts just the moves to the profile page, so a navigation to some other target does not
    // disturb the result.
    for (const QList<QVariant> &arguments : qAsConst(navigation))
        profiles += arguments.first().value<OvNavigator>() == Navigator_UpdateProfile ? 1 : 0;
    QCOMPARE(profiles, profileNavigations);
}

// A passed check leaves Next disabled. Without the reset on activation, a user who comes back from
// the profile page could not go on again.
void TestOvLoginRegistration::registerReturningFromTheProfileEnablesNextAgain()
{
    m_register->findChild<SvgCheckBox *>(QStringLiteral("boxPrivacy"))->setChecked(true);
    // Four digits are enough here, because the page does not judge the length of the number.
    m_register->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("inputPhone"))
        ->setText(QStringLiteral("1381"));
    m_register->onVerificationCodeResult(outcome(false, true));
    m_register->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("inputCode"))
        ->setText(QStringLiteral("123456"));
    auto *next = m_register->findChild<QPushButton *>(QStringLiteral("btnNext"));
    next->click();
    m_register->onVerificationCodeResult(outcome(true, true));
    QVERIFY(!next->isEnabled());
    // The register page fills in kind, prefixed phone and code. Name, password and e-mail stay
    // empty, as they belong to the profile page.
    const OvProfileInfo info = m_register->profileInfo();
    QCOMPARE(info.profileKind, 1);
    QCOMPARE(info.phone, QStringLiteral("+86-1381"));
    QCOMPARE(info.verifyCode, QStringLiteral("123456"));
    QVERIFY(info.name.isEmpty() && info.password.isEmpty() && info.email.isEmpty());
    // Stands for the return to this page. The phone and code are not entered again, yet Next must
    // be usable.
    m_register->onActiveChanged(true);
    QVERIFY(next->isEnabled());
}

// With the agreement box empty, Next has to ask for consent before any check goes out. Once
// consent is given, the page resumes the interrupted check by itself.
void TestOvLoginRegistration::registerCheckGoesThroughThePrivacyGate()
{
    QSignalSpy navigation(m_register.get(), &OvLoginNavigatorWidget::sigNavigation);
    QSignalSpy checks(m_register.get(), &OvLoginRegisterWidget::sigCheckVerifyCode);
    m_register->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("inputPhone"))
        ->setText(QStringLiteral("13812345678"));
    m_register->onVerificationCodeResult(outcome(false, true));
    m_register->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("inputCode"))
        ->setText(QStringLiteral("123456"));
    m_register->findChild<QPushButton *>(QStringLiteral("btnNext"))->click();
    QVERIFY(checks.isEmpty());
    QCOMPARE(navigation.size(), 1);
    QCOMPARE(navigation.first().first().value<OvNavigator>(), Navigator_ConfirmPrivacy);
    // The licence accessors must lead to this page's own box and label, since acceptLicence()
    // below is expected to tick that same box.
    QCOMPARE(m_register->licenceCheckBox()->objectName(), QStringLiteral("boxPrivacy"));
    QCOMPARE(m_register->licenceLabel()->objectName(), QStringLiteral("labelPrivacy"));
    QCOMPARE(m_register->licenserName(), QStringLiteral("OvLoginRegisterWidget"));
    // Ticks the box and continues the check that the click began. No second click on Next follows,
    // yet one check signal is expected.
    m_register->acceptLicence();
    QVERIFY(m_register->licenceCheckBox()->isChecked());
    QCOMPARE(checks.size(), 1);
    const auto info = checks.first().first().value<OvVerificationInfo>();
    QCOMPARE(info.navigator, Navigator_Register);
    QCOMPARE(info.target, QStringLiteral("+86-13812345678"));
    QCOMPARE(info.code, QStringLiteral("123456"));
    // The check carries the same codeType as the code request in registerCodeRequest().
    QCOMPARE(info.codeType, 2);
}

void TestOvLoginRegistration::registerCodeRequest_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("sent");
    QTest::newRow("empty") << "" << false;
    // The model checks the format.
    QTest::newRow("ten digits") << "1381234567" << true;
}

// Clicks the send button with the number from the table. An empty number is stopped on the page
// with an error, while any other is sent on with the prefix added.
void TestOvLoginRegistration::registerCodeRequest()
{
    QFETCH(QString, number);
    QFETCH(bool, sent);
    QSignalSpy requests(m_register.get(), &OvLoginRegisterWidget::sigStartSendVerifyCode);
    m_register->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("inputPhone"))->setText(number);
    // The send button is a child of the code field, so the field is found first and the button
    // inside it.
    auto *send = m_register->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("inputCode"))
                     ->findChild<ImageButton *>(QStringLiteral("sendCodeBtn"));
    send->click();
    QCOMPARE(requests.size(), sent ? 1 : 0);
    // Sending turns the button off until the answer arrives. A request refused for an empty number
    // never left the page, so the button stays on.
    QCOMPARE(send->isEnabled(), !sent);
    const QString error = plainText(m_register->findChild<QLabel *>(QStringLiteral("registerError"))->text());
    QCOMPARE(error, sent ? QString() : QStringLiteral("手机号不能为空"));
    if (!sent)
        return;
    const auto info = requests.first().first().value<OvVerificationInfo>();
    QCOMPARE(info.navigator, Navigator_Register);
    QCOMPARE(info.target, QStringLiteral("+86-") + number);
    // A request asks for a code to be sent, so the code field of the record is empty; the check
    // made by Next fills it.
    QVERIFY(info.code.isEmpty());
    QCOMPARE(info.codeType, 2);
    // A failed request must turn the button back on, or the user could not ask for another code.
    m_register->onVerificationCodeResult(outcome(false, false));
    QVERIFY(send->isEnabled());
}

void TestOvLoginRegistration::registerAgreementRowFollowsTheCloudValue()
{
    auto *row = m_register->findChild<QWidget *>(QStringLiteral("privacyWidget"));
    m_register->onCloudConfigChanged({{QStringLiteral("showLicenseInfo"), QStringLiteral("false")}});
    QVERIFY(row->isHidden());
    // A change that does not mention showLicenseInfo leaves the row as it was. The row is hidden
    // beforehand, because otherwise a page that wrongly showed it by default would go unnoticed.
    m_register->onCloudConfigChanged({{QStringLiteral("other"), QStringLiteral("true")}});
    QVERIFY(row->isHidden());
    m_register->onCloudConfigChanged({{QStringLiteral("showLicenseInfo"), QStringLiteral("true")}});
    QVERIFY(!row->isHidden());
}

void TestOvLoginRegistration::registerLongErrorWraps()
{
    m_register->showError(threeLineMessage(), ErrorType_Phone);
    const QString html = m_register->findChild<QLabel *>(QStringLiteral("registerError"))->text();
    // Two breaks make three lines. The page puts the breaks into the label text itself, which is
    // why other tests compare through plainText().
    QCOMPARE(html.count(QStringLiteral("<br>")), 2);
}

// Kind 0 has no e-mail field, and its content and scroll area are both 88 lower than for the
// others: 348 - 260 and 324 - 236. In all rows the content is 24 higher than the scroll area. Kind
// 2 shows that the page singles out kind 0 and does not test for 1.
void TestOvLoginRegistration::profileLayouts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("email");
    QTest::addColumn<int>("scrollMinimum");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("bottomSpacer");
    QTest::newRow("completing an account") << 0 << false << 236 << 260 << 60;
    QTest::newRow("registering") << 1 << true << 324 << 348 << 32;
    QTest::newRow("other kinds look like registering") << 2 << true << 324 << 348 << 32;
}

void TestOvLoginRegistration::profileLayouts()
{
    QFETCH(int, kind);
    QFETCH(bool, email);
    QFETCH(int, scrollMinimum);
    QFETCH(int, content);
    QFETCH(int, bottomSpacer);
    // The record brings the kind that the layout depends on, so it is set before the visit starts.
    m_profile->setProfileInfo(handedOver(kind));
    m_profile->onActiveChanged(true);
    QCOMPARE(m_profile->size(), QSize(440, 560));
    // One column drives three expectations: where the e-mail field is shown, the tips button is
    // hidden and the three other fields show their marks.
    QCOMPARE(!input("emialInput")->isHidden(), email);
    QCOMPARE(m_profile->findChild<OvPushButton *>(QStringLiteral("btnPageTips"))->isHidden(), email);
    for (const char *name : {"accountInput", "pwdInput", "confirmPwdInput"}) {
        auto *mark = input(name)->findChild<QLabel *>(QStringLiteral("flagLabel"));
        QCOMPARE(!mark->isHidden(), email);
    }
    // The e-mail field has no visible mark in either layout, in line with the record test, where
    // registering without an e-mail succeeds.
    QCOMPARE(input("emialInput")->findChild<QLabel *>(QStringLiteral("flagLabel"))->isHidden(), true);
    auto *scroll = m_profile->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    // Heights settle when the event loop runs the layout, so they are polled with QTRY_COMPARE; a
    // plain comparison could still read the old value.
    QTRY_COMPARE(m_profile->findChild<QWidget *>(QStringLiteral("content"))->height(), content);
    QTRY_COMPARE(scroll->height(), scrollMinimum);
    // The spacer is found by its position in the page's layout. Adding or removing an item before
    // it shifts the index, and spacerItem() returns null for an item that is no spacer.
    QCOMPARE(m_profile->layout()->itemAt(3)->spacerItem()->sizeHint().height(), bottomSpacer);
}

void TestOvLoginRegistration::profileHeightsFollowTheErrors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("errorKind");
    QTest::addColumn<bool>("threeLines");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("content");
    QTest::newRow("completing, one general line") << 0 << int(Error_None) << false << 236 << 260;
    // Compared with the single line above, the content grows by 36, from 260 to 296, while the
    // scroll area gives up 4, from 236 to 232. More of the form then has to be scrolled.
    QTest::newRow("completing, three general lines") << 0 << int(Error_None) << true << 232 << 296;
    // Without an error this layout has 324 and 348, so three lines cost the scroll area 8 and add
    // 32 to the content.
    QTest::newRow("registering, three general lines") << 1 << int(Error_None) << true << 316 << 380;
    // A field's error line makes the list taller; the scroll area grows up to its maximum.
    QTest::newRow("registering, one name line") << 1 << int(ErrorType_Name) << false << 344 << 368;
    // Compared with one line, both heights rise by 12, from 344 to 356 and from 368 to 380, so the
    // difference of 24 stays.
    QTest::newRow("registering, three name lines") << 1 << int(ErrorType_Name) << true << 356 << 380;
}

void TestOvLoginRegistration::profileHeightsFollowTheErrors()
{
    QFETCH(int, kind);
    QFETCH(int, errorKind);
    QFETCH(bool, threeLines);
    QFETCH(int, scroll);
    QFETCH(int, content);
    m_profile->setProfileInfo(handedOver(kind));
    m_profile->onActiveChanged(true);
    m_profile->showError(threeLines ? threeLineMessage() : QStringLiteral("名称不可用"),
                         OvNavigatorErrorType(errorKind));
    // A general error goes to the otherError label. Its line count is checked first, so that a
    // failure in wrapping is told apart from a wrong height.
    if (errorKind == Error_None)
        QCOMPARE(lineCount(m_profile->findChild<QLabel *>(QStringLiteral("otherError"))), threeLines ? 3 : 1);
    QTRY_COMPARE(m_profile->findChild<QWidget *>(QStringLiteral("content"))->height(), content);
    QTRY_COMPARE(m_profile->findChild<QScrollArea *>(QStringLiteral("scrollArea"))->height(), scroll);
}

// The first column names the field that is left, the next four hold the texts typed. An empty
// nameSignal or passwordSignal means that signal must not be sent, and an empty errorAt means that
// no field shows an error.
void TestOvLoginRegistration::profileChecksAndSignals_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("nameSignal");
    QTest::addColumn<QString>("passwordSignal");
    QTest::addColumn<QString>("errorAt");
    QTest::addColumn<QString>("error");
    QTest::newRow("name") << "accountInput"
                          << "张三"
                          << ""
                          << ""
                          << ""
                          << "张三"
                          << ""
                          << ""
                          << "";
    // An empty name is passed over in silence: no signal and no error.
    QTest::newRow("empty name") << "accountInput"
                                << ""
                                << ""
                                << ""
                                << ""
                                << ""
                                << ""
                                << ""
                                << "";
    // An empty confirmation does not count as a mismatch yet, so the password is reported even
    // though the second field is still to be filled.
    QTest::newRow("password, no confirmation") << "pwdInput"
                                               << ""
                                               << "Newpass12"
                                               << ""
                                               << ""
                                               << ""
                                               << "Newpass12"
                                               << ""
                                               << "";
    // A mismatch holds the password signal back. The error appears under the confirmation, even
    // though the password field is the one that was left.
    QTest::newRow("password differs") << "pwdInput"
                                      << ""
                                      << "Newpass12"
                                      << "Newpass13"
                                      << ""
                                      << ""
                                      << ""
                                      << "confirmPwdInput"
                                      << "两次密码输入不一致";
    // Leaving the confirmation reports the password as well, once both texts agree.
    QTest::newRow("confirmation equal") << "confirmPwdInput"
                                        << ""
                                        << "Newpass12"
                                        << "Newpass12"
                                        << ""
                                        << ""
                                        << "Newpass12"
                                        << ""
                                        << "";
    QTest::newRow("confirmation differs") << "confirmPwdInput"
                                          << ""
                                          << "Newpass12"
                                          << "Newpass1"
                                          << ""
                                          << ""
                                          << ""
                                          << "confirmPwdInput"
                                          << "两次密码输入不一致";
    // Differs from the good address below just by the missing ".com", so an address whose domain
    // has no dot is refused.
    QTest::newRow("bad e-mail") << "emialInput"
                                << ""
                                << ""
                                << ""
                                << "li@example"
                                << ""
                                << ""
                                << "emialInput"
                                << "邮箱格式错误";
    QTest::newRow("good e-mail") << "emialInput"
                                 << ""
                                 << ""
                                 << ""
                                 << "li@example.com"
                                 << ""
                                 << ""
                                 << ""
                                 << "";
}

void TestOvLoginRegistration::profileChecksAndSignals()
{
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, email);
    QFETCH(QString, nameSignal);
    QFETCH(QString, passwordSignal);
    QFETCH(QString, errorAt);
    QFETCH(QString, error);
    m_profile->setProfileInfo(handedOver(1));
    m_profile->onActiveChanged(true);
    // The spies start after the activation, so whatever the page emits while preparing the visit
    // is not counted.
    QSignalSpy names(m_profile.get(), &OvLoginProfileWidget::sigNameTextChanged);
    QSignalSpy passwords(m_profile.get(), &OvLoginProfileWidget::sigPasswordTextChanged);
    fillProfile(name, password, confirmation, email);
    // The temporary byte array lives until the end of the whole statement, so the pointer stays
    // valid while input() searches.
    leave(input(field.toLatin1().constData()));
    QCOMPARE(names.size(), nameSignal.isEmpty() ? 0 : 1);
    if (!nameSignal.isEmpty()) {
        QCOMPARE(names.first().at(0).toString(), nameSignal);
        QCOMPARE(names.first().at(1).value<OvNavigatorErrorType>(), ErrorType_Name);
    }
    QCOMPARE(passwords.size(), passwordSignal.isEmpty() ? 0 : 1);
    if (!passwordSignal.isEmpty()) {
        QCOMPARE(passwords.first().at(0).toString(), passwordSignal);
        QCOMPARE(passwords.first().at(1).value<OvNavigatorErrorType>(), ErrorType_Password);
    }
    // Looks at all four fields, so an error under the wrong one, or a second error, fails the row
    // too.
    for (const char *other : {"accountInput", "pwdInput", "confirmPwdInput", "emialInput"}) {
        const QString shown = plainText(input(other)->errorText());
        QCOMPARE(shown, errorAt == QLatin1String(other) ? error : QString());
    }
}

void TestOvLoginRegistration::profileRecordCarriesThePhoneAndCode_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("sent");
    QTest::newRow("registering without e-mail") << 1 << "" << true;
    QTest::newRow("registering with e-mail") << 1 << "li@example.com" << true;
    QTest::newRow("registering with a bad e-mail") << 1 << "li@example" << false;
    // Kind 2 shows the e-mail field like kind 1, but a bad address does not stop its submission.
    QTest::newRow("only registering checks the e-mail") << 2 << "li@example" << true;
    QTest::newRow("completing an account") << 0 << "" << true;
}

// Submits a filled form and checks that the fields typed here are joined with the phone and code
// from the handed-over record.
void TestOvLoginRegistration::profileRecordCarriesThePhoneAndCode()
{
    QFETCH(int, kind);
    QFETCH(QString, email);
    QFETCH(bool, sent);
    m_profile->setProfileInfo(handedOver(kind));
    m_profile->onActiveChanged(true);
    fillProfile(QStringLiteral("张三"), QStringLiteral("Newpass12"), QStringLiteral("Newpass12"), email);
    auto *finish = m_profile->findChild<QPushButton *>(QStringLiteral("btnFinish"));
    QVERIFY(finish->isEnabled());
    finish->click();
    QCOMPARE(m_records.size(), sent ? 1 : 0);
    // After a submission Finish stays off, which prevents sending the record twice. When the page
    // itself refuses the form, the button stays on so that the entry can be corrected.
    QCOMPARE(finish->isEnabled(), !sent);
    if (!sent) {
        QCOMPARE(plainText(input("emialInput")->errorText()), QStringLiteral("邮箱格式错误"));
        return;
    }
    const OvProfileInfo &record = m_records.first();
    QCOMPARE(record.profileKind, kind);
    QCOMPARE(record.name, QStringLiteral("张三"));
    QCOMPARE(record.password, QStringLiteral("Newpass12"));
    QCOMPARE(record.email, email);
    QCOMPARE(record.phone, QStringLiteral("+86-13812345678"));
    QCOMPARE(record.verifyCode, QStringLiteral("123456"));
}

// No field is left here before the click, so Finish has to compare the passwords itself and can't
// rely on the checks made on leaving a field.
void TestOvLoginRegistration::profileMismatchStopsTheSubmission()
{
    m_profile->setProfileInfo(handedOver(1));
    m_profile->onActiveChanged(true);
    fillProfile(QStringLiteral("张三"), QStringLiteral("Newpass12"), QStringLiteral("Newpass13"), QString());
    auto *finish = m_profile->findChild<QPushButton *>(QStringLiteral("btnFinish"));
    finish->click();
    QVERIFY(m_records.isEmpty());
    QCOMPARE(plainText(input("confirmPwdInput")->errorText()), QStringLiteral("两次密码输入不一致"));
    QVERIFY(finish->isEnabled());
}

// Four kinds have a field of their own for the message. The last two have none and go to the
// general label.
void TestOvLoginRegistration::profileErrorKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("place");
    QTest::newRow("name") << int(ErrorType_Name) << "accountInput";
    QTest::newRow("password") << int(ErrorType_Password) << "pwdInput";
    QTest::newRow("confirmation") << int(ErrorType_ConfirmPassword) << "confirmPwdInput";
    QTest::newRow("e-mail") << int(ErrorType_Email) << "emialInput";
    QTest::newRow("enhanced password") << int(ErrorType_EnhancePassword) << "otherError";
    QTest::newRow("already registered") << int(ErrorType_AlreadyRegister) << "otherError";
}

void TestOvLoginRegistration::profileErrorKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, place);
    m_profile->setProfileInfo(handedOver(1));
    const QString message = QStringLiteral("服务器拒绝了请求");
    m_profile->showError(message, OvNavigatorErrorType(kind));
    for (const char *name : {"accountInput", "pwdInput", "confirmPwdInput", "emialInput"})
        QCOMPARE(plainText(input(name)->errorText()), place == QLatin1String(name) ? message : QString());
    // The general label holds this short message unchanged, so its text is compared directly,
    // without plainText().
    QCOMPARE(m_profile->findChild<QLabel *>(QStringLiteral("otherError"))->text(),
             place == QLatin1String("otherError") ? message : QString());
    // Typing removes it.
    input("pwdInput")->setText(QStringLiteral("N"));
    // Typing in the password field is expected to clear that field's error and the general one.
    // Messages under the other fields are not looked at in this step.
    if (place == QLatin1String("pwdInput") || place == QLatin1String("otherError"))
        QVERIFY(plainText(input("pwdInput")->errorText()).isEmpty() &&
                m_profile->findChild<QLabel *>(QStringLiteral("otherError"))->text().isEmpty());
}

void TestOvLoginRegistration::profileEveryVisitStartsEmpty()
{
    m_profile->setProfileInfo(handedOver(1));
    m_profile->onActiveChanged(true);
    fillProfile(QStringLiteral("张三"), QStringLiteral("Newpass12"), QStringLiteral("Newpass12"), QString());
    m_profile->showError(QStringLiteral("名称不可用"), ErrorType_Name);
    // Leaving and coming back makes a new visit. Texts and errors from the last one must be gone,
    // the passwords included.
    m_profile->onActiveChanged(false);
    m_profile->onActiveChanged(true);
    for (const char *name : {"accountInput", "pwdInput", "confirmPwdInput", "emialInput"}) {
        QVERIFY2(input(name)->text().isEmpty(), name);
        // The raw text has to be empty here, so leftover markup without visible words would fail
        // as well.
        QVERIFY2(input(name)->errorText().isEmpty(), name);
    }
    QVERIFY(!m_profile->findChild<QPushButton *>(QStringLiteral("btnFinish"))->isEnabled());
    // Leaving forgot the handed-over record.
    fillProfile(QStringLiteral("张三"), QStringLiteral("Newpass12"), QStringLiteral("Newpass12"), QString());
    // The second form is filled without a new setProfileInfo(). It is still submitted, but with no
    // phone or code, so a caller must hand over the record again before each visit.
    m_profile->findChild<QPushButton *>(QStringLiteral("btnFinish"))->click();
    QCOMPARE(m_records.size(), 1);
    QVERIFY(m_records.first().phone.isEmpty());
    QVERIFY(m_records.first().verifyCode.isEmpty());
}

// Checks the outer sizes and saves pictures of both pages in their normal and error states. The
// pictures are not compared with anything here.
void TestOvLoginRegistration::pagesAtTheirSize()
{
    QCOMPARE(m_register->size(), QSize(440, 528));
    savePicture(*m_register, QStringLiteral("register"));
    m_register->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("inputPhone"))
        ->setText(QStringLiteral("1381234"));
    m_register->onVerificationCodeResult(outcome(false, false));
    savePicture(*m_register, QStringLiteral("register-error"));

    m_profile->setProfileInfo(handedOver(0));
    m_profile->onActiveChanged(true);
    QCOMPARE(m_profile->size(), QSize(440, 560));
    savePicture(*m_profile, QStringLiteral("profile-complete"));
    // Switches the open page from completing to registering. The record is set and the page
    // activated again, without a deactivation in between.
    m_profile->setProfileInfo(handedOver(1));
    m_profile->onActiveChanged(true);
    savePicture(*m_profile, QStringLiteral("profile-register"));
    fillProfile(QStringLiteral("张三"), QStringLiteral("Newpass12"), QStringLiteral("Newpass13"),
                QStringLiteral("li@x"));
    // Leaving the two fields runs their checks, and showError() adds a general message. The
    // picture then shows field errors and the general error together.
    leave(input("confirmPwdInput"));
    leave(input("emialInput"));
    m_profile->showError(QStringLiteral("该手机号已注册"), ErrorType_AlreadyRegister);
    savePicture(*m_profile, QStringLiteral("profile-register-errors"));
}

TAMARO_TEST_MAIN(TestOvLoginRegistration)
#include "tst_ovloginregistration.moc"
