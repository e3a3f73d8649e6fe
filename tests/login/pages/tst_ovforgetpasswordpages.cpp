/*
 * Exercises the two pages that reset a forgotten password, one by e-mail address and one by phone
 * number. Every test gets both pages freshly built and shown, fills their inputs by object name,
 * presses their buttons and reads back the emitted request or the place where a message appeared.
 * The path is the same on both: ask for a code, enter it with the new password twice, then send
 * one change request and wait with the button disabled. Answers are delivered by calling showError
 * or onVerificationCodeResult directly, so no server takes part. The pages differ in what enables
 * the button and in how their error areas are named, which is why similar tests exist for each.
 */
#include "accountpagetesting.h"
#include "ovforgetpwdbyemailwidget.h"
#include "ovforgetpwdbyphonewidget.h"
#include "ovloginphonecodeinput.h"
#include "ovlogintitleinput.h"
#include "ovresetcode.h"

#include <imagebutton.h>
#include <ovcapability.h>
#include <ovlineedit.h>
#include <ovpushbutton.h>
#include <testenvironment.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

using namespace OvLoginDef;
using namespace AccountPageTesting;

namespace {
// The tests compare these with the shown text for equality, so they have to match the pages'
// wording exactly.
const QString kMismatch = QStringLiteral("两次密码输入不一致");
const QString kWrongCode = QStringLiteral("验证码不正确，请检查后重新输入");

// Where a message shows: a label of the page, or the error line of a captioned input.
QString shownAt(QWidget &page, const QString &place)
{
    // A captioned input is tried first. Its error text is held as HTML, so it is reduced to plain
    // text before it can be compared with the message.
    if (auto *input = page.findChild<OvLoginTitleInput *>(place))
        return QTextDocumentFragment::fromHtml(input->errorText()).toPlainText();
    // The pages wrap long messages by inserting line breaks, which are removed here so that the
    // original message can be compared. The place must name a captioned input or a label, as the
    // label is used unchecked.
    return page.findChild<QLabel *>(place)->text().remove(QLatin1Char('\n'));
}

// Reads the send button inside the code input; the outer widget's own enabled state would not tell
// whether a code can be requested.
bool sendEnabled(OvLoginPhoneCodeInput *input)
{
    return input->findChild<ImageButton *>(QStringLiteral("sendCodeBtn"))->isEnabled();
}
} // namespace

// Qt Test calls the slots in the order declared and repeats a test for each row of its _data slot.
// State kept in a singleton, such as the capabilities, passes from one test to the next, whereas
// the pages do not.
class TestOvForgetPasswordPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resetCode_data();
    void resetCode();

    void emailCodeRequest_data();
    void emailCodeRequest();
    void emailNext_data();
    void emailNext();
    void emailNextEnabling_data();
    void emailNextEnabling();
    void emailErrorAreaGrowsWithItsLines();
    void emailRepeatedErrorOnlyScrolls();
    void emailOtherErrorGrowsWithItsLines();
    void emailChecksAtTheEndOfAnEdit();
    void emailEnhancedPasswordSwitchesBothHints();
    void emailSubmittingEndsWithAnAnswerOrActivation();
    void emailCodeOutcomeDrivesTheSendButton();

    void phoneCodeRequest_data();
    void phoneCodeRequest();
    void phoneNext_data();
    void phoneNext();
    void phoneNextIgnoresTheConfirmation();
    void phoneCodeErrorAreaGrowsWithItsLines();
    void phoneErrorKinds_data();
    void phoneErrorKinds();
    void phoneTypingRemovesErrors();
    void phoneEmailLinkNeedsTheCapability();

    void pagesAtTheirSize();

private:
    void fillEmailPage(const QString &email, const QString &code, const QString &password,
                       const QString &confirmation);
    void fillPhonePage(const QString &number, const QString &code, const QString &password,
                       const QString &confirmation);

    // Both pages exist in every test, including those that use only one of them.
    std::unique_ptr<OvForgetPwdByEmailWidget> m_email;
    std::unique_ptr<OvForgetPwdByPhoneWidget> m_phone;
};

// Registers the types carried by the spied signals once, so that QSignalSpy can store them and the
// tests can take them back out with value().
void TestOvForgetPasswordPages::initTestCase()
{
    useTemporaryHome();
    qRegisterMetaType<OvVerificationInfo>();
    qRegisterMetaType<OvChangePassword>();
    qRegisterMetaType<OvNavigator>();
}

// Shows the pages at once, because the tests compare heights, scroll ranges and visibility that
// need a laid-out window. If a page does not appear, the failed QVERIFY makes Qt Test leave out
// the test function for that row.
void TestOvForgetPasswordPages::init()
{
    m_email = std::make_unique<OvForgetPwdByEmailWidget>(nullptr);
    m_phone = std::make_unique<OvForgetPwdByPhoneWidget>(nullptr);
    QVERIFY(showPage(*m_email));
    QVERIFY(showPage(*m_phone));
}

void TestOvForgetPasswordPages::cleanup()
{
    m_email.reset();
    m_phone.reset();
}

// Sets the fields as a whole with setText() and not key by key. An empty string leaves a field
// empty, which the enabling tests use. The object names are lookup keys and must stay spelled as
// the form spells them.
void TestOvForgetPasswordPages::fillEmailPage(const QString &email, const QString &code,
                                              const QString &password, const QString &confirmation)
{
    m_email->findChild<OvLineEdit *>(QStringLiteral("emailInput"))->setText(email);
    m_email->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("codeInput"))->setText(code);
    m_email->findChild<OvLoginTitleInput *>(QStringLiteral("passwordInput"))->setText(password);
    m_email->findChild<OvLoginTitleInput *>(QStringLiteral("confirmPasswrodInput"))->setText(confirmation);
}

// Takes the number without its area code; the requests expected below begin with +86, the page's
// preset area.
void TestOvForgetPasswordPages::fillPhonePage(const QString &number, const QString &code,
                                              const QString &password, const QString &confirmation)
{
    m_phone->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("phoneInput"))->setText(number);
    m_phone->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("codeInput"))->setText(code);
    m_phone->findChild<OvLoginTitleInput *>(QStringLiteral("passwordInput"))->setText(password);
    m_phone->findChild<OvLoginTitleInput *>(QStringLiteral("confirmPasswrodInput"))->setText(confirmation);
}

// A code is accepted by its length alone, either four or six characters. Five lies between the two
// and must still fail, and "ab12" shows that letters are allowed.
void TestOvForgetPasswordPages::resetCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("three") << "123" << false;
    QTest::newRow("four") << "1234" << true;
    QTest::newRow("four with letters") << "ab12" << true;
    QTest::newRow("five") << "12345" << false;
    QTest::newRow("six") << "123456" << true;
    QTest::newRow("seven") << "1234567" << false;
}

void TestOvForgetPasswordPages::resetCode()
{
    QFETCH(QString, code);
    QFETCH(bool, accepted);
    QCOMPARE(isResetCode(code), accepted);
}

// An empty message marks the row whose address is accepted. An address needs a dot in its domain
// and must not begin with one, while dots and a plus further along in the local part are fine.
void TestOvForgetPasswordPages::emailCodeRequest_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "邮箱不能为空";
    QTest::newRow("domain without a dot") << "user@example"
                                          << "邮箱格式错误，请重新输入";
    QTest::newRow("leading dot") << ".user@example.com"
                                 << "邮箱格式错误，请重新输入";
    QTest::newRow("dots and plus later") << "a.b+c@mail.example.com"
                                         << "";
}

// Presses the real send button. A refused address must leave that button enabled, so the user can
// correct the address and try again at once.
void TestOvForgetPasswordPages::emailCodeRequest()
{
    QFETCH(QString, email);
    QFETCH(QString, message);
    QSignalSpy requests(m_email.get(), &OvForgetPwdByEmailWidget::sigStartSendVerifyCode);
    fillEmailPage(email, QString(), QString(), QString());
    auto *code = m_email->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("codeInput"));
    code->findChild<ImageButton *>(QStringLiteral("sendCodeBtn"))->click();
    QCOMPARE(shownAt(*m_email, QStringLiteral("emailError")), message);
    if (!message.isEmpty()) {
        QVERIFY(requests.isEmpty());
        QVERIFY(sendEnabled(code));
        return;
    }
    // One press gives one request. It carries the address unchanged and no code, and its codeType
    // is 1 where the login page asks with 0.
    QCOMPARE(requests.size(), 1);
    const auto info = requests.first().first().value<OvVerificationInfo>();
    QCOMPARE(info.navigator, Navigator_ForgetPasswordByEmail);
    QCOMPARE(info.target, email);
    QVERIFY(info.code.isEmpty());
    QCOMPARE(info.codeType, 1);
}

// The last column names the widget where the message must appear. A code of the wrong length is
// reported in the address area and a mismatch under the confirmation. Rows with an empty message
// must send the request, and "12a45" fails for its five characters, not for its letter.
void TestOvForgetPasswordPages::emailNext_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("place");
    QTest::newRow("five characters") << "12a45"
                                     << "Newpass12"
                                     << "Newpass12" << kWrongCode << "emailError";
    QTest::newRow("passwords differ") << "ab12"
                                      << "Newpass12"
                                      << "Newpass13" << kMismatch << "confirmPasswrodInput";
    QTest::newRow("four characters") << "ab12"
                                     << "Newpass12"
                                     << "Newpass12"
                                     << ""
                                     << "";
    QTest::newRow("six digits") << "123456"
                                << "Newpass12"
                                << "Newpass12"
                                << ""
                                << "";
}

// The button is enabled even for rows that will be refused: it tells only that the fields are
// filled, and the contents are checked when it is pressed.
void TestOvForgetPasswordPages::emailNext()
{
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(QString, place);
    QSignalSpy changes(m_email.get(), &OvForgetPwdByEmailWidget::sigStartChangePassword);
    fillEmailPage(QStringLiteral("zhang@velmora.invalid"), code, password, confirmation);
    auto *next = m_email->findChild<QPushButton *>(QStringLiteral("btnNext"));
    QVERIFY(next->isEnabled());
    next->click();
    // A refused press must stop before the signal, so no change request may have been emitted
    // alongside the message.
    if (!message.isEmpty()) {
        QVERIFY(changes.isEmpty());
        QCOMPARE(shownAt(*m_email, place), message);
        return;
    }
    QCOMPARE(changes.size(), 1);
    // The button is blocked as soon as the request has gone, which keeps a second press from
    // sending it twice before the answer arrives.
    QVERIFY(!next->isEnabled());
    const auto request = changes.first().first().value<OvChangePassword>();
    QCOMPARE(request.navigator, Navigator_ForgetPasswordByEmail);
    QCOMPARE(request.account, QStringLiteral("zhang@velmora.invalid"));
    QCOMPARE(request.code, code);
    // In a reset the chosen password travels in oldPassword, while newPassword stays empty and
    // resetByCode is set. The receiver of the signal must read the record that way.
    QCOMPARE(request.oldPassword, password);
    QVERIFY(request.newPassword.isEmpty());
    QVERIFY(request.resetByCode);
    QVERIFY(!request.enhancePassword);
    QVERIFY(!request.fromLogin);
}

// Each row leaves out one of the four fields, and any missing one disables the button. In the full
// row the confirmation "x" differs from the password on purpose: differing passwords do not
// disable it.
void TestOvForgetPasswordPages::emailNextEnabling_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("all") << "a@b.cn"
                         << "1234"
                         << "Newpass12"
                         << "x" << true;
    QTest::newRow("no e-mail") << ""
                               << "1234"
                               << "Newpass12"
                               << "x" << false;
    QTest::newRow("no code") << "a@b.cn"
                             << ""
                             << "Newpass12"
                             << "x" << false;
    QTest::newRow("no password") << "a@b.cn"
                                 << "1234"
                                 << ""
                                 << "x" << false;
    QTest::newRow("no confirmation") << "a@b.cn"
                                     << "1234"
                                     << "Newpass12"
                                     << "" << false;
}

void TestOvForgetPasswordPages::emailNextEnabling()
{
    QFETCH(QString, email);
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(bool, enabled);
    fillEmailPage(email, code, password, confirmation);
    auto *next = m_email->findChild<QPushButton *>(QStringLiteral("btnNext"));
    QCOMPARE(next->isEnabled(), enabled);
    if (!enabled)
        return;
    // A shown e-mail error blocks the button until the address is typed again.
    m_email->showError(QStringLiteral("邮箱未注册"), ErrorType_Email);
    QVERIFY(!next->isEnabled());
    m_email->findChild<OvLineEdit *>(QStringLiteral("emailInput"))->setText(email + QStringLiteral("m"));
    QVERIFY(shownAt(*m_email, QStringLiteral("emailError")).isEmpty());
    QVERIFY(next->isEnabled());
}

// The area is 124 pixels high without a message. A message adds a margin of 4 and 20 for each
// line, so one line gives 148 and three lines give 188. Hiding the message must take back both the
// height and the margin, or the form would stay stretched.
void TestOvForgetPasswordPages::emailErrorAreaGrowsWithItsLines()
{
    auto *area = m_email->findChild<QWidget *>(QStringLiteral("emailWidget"));
    auto *label = m_email->findChild<QLabel *>(QStringLiteral("emailError"));
    QCOMPARE(area->height(), 124);
    QVERIFY(label->isHidden());
    m_email->showError(QStringLiteral("邮箱未注册"), ErrorType_Email);
    QCOMPARE(lineCount(label), 1);
    QCOMPARE(label->height(), 20);
    QCOMPARE(area->minimumHeight(), 124 + 4 + 20);
    QCOMPARE(area->layout()->contentsMargins().bottom(), 4);
    // A code error uses the same label as an e-mail error, so it replaces the earlier message and
    // the height is worked out again from 124, not added to 148.
    m_email->showError(threeLineMessage(), ErrorType_VerifyCode);
    QCOMPARE(lineCount(label), 3);
    QCOMPARE(label->maximumHeight(), 60);
    QCOMPARE(area->minimumHeight(), 124 + 4 + 60);
    // The minimum height is set at once, but the layout applies it later through the event loop,
    // hence the polling for the actual height.
    QTRY_COMPARE(area->height(), 124 + 4 + 60);
    m_email->showError(QString(), ErrorType_Email);
    QVERIFY(label->isHidden());
    QCOMPARE(area->minimumHeight(), 124);
    QCOMPARE(area->layout()->contentsMargins().bottom(), 0);
}

void TestOvForgetPasswordPages::emailRepeatedErrorOnlyScrolls()
{
    auto *bar = m_email->findChild<QScrollArea *>(QStringLiteral("scrollAreaEmail"))->verticalScrollBar();
    auto *label = m_email->findChild<QLabel *>(QStringLiteral("emailError"));
    m_email->showError(threeLineMessage(), ErrorType_Email);
    // The grown form no longer fits, and every answer scrolls it to the same place.
    QVERIFY(bar->maximum() > 0);
    // The target is 120 or the end of the range, whichever is smaller, because a scroll bar limits
    // its value to its maximum.
    QCOMPARE(bar->value(), qMin(120, bar->maximum()));
    const QString wrapped = label->text();
    // Scrolling back to the top first makes the next answer's scrolling visible. The repeated
    // message must leave the text as it was wrapped the first time, without breaking the wrapped
    // text again.
    bar->setValue(0);
    m_email->showError(threeLineMessage(), ErrorType_Email);
    QCOMPARE(label->text(), wrapped);
    QCOMPARE(bar->value(), qMin(120, bar->maximum()));
    bar->setValue(0);
    // Even an empty message for another field scrolls the form, although no error is shown.
    m_email->showError(QString(), ErrorType_Password);
    QCOMPARE(bar->value(), qMin(120, bar->maximum()));
}

// Errors that belong to no field of the page go to this line: Error_None and ErrorType_SSOError
// both end here. It takes 20 pixels per line, and unlike the address error it keeps the height of
// one line when empty.
void TestOvForgetPasswordPages::emailOtherErrorGrowsWithItsLines()
{
    auto *label = m_email->findChild<QLabel *>(QStringLiteral("otherError"));
    m_email->showError(QStringLiteral("网络异常"), Error_None);
    QCOMPARE(label->maximumHeight(), 20);
    QCOMPARE(label->text(), QStringLiteral("网络异常"));
    m_email->showError(threeLineMessage(), ErrorType_SSOError);
    QCOMPARE(lineCount(label), 3);
    QCOMPARE(label->maximumHeight(), 60);
    // Typing removes it and leaves one empty line.
    m_email->findChild<OvLoginTitleInput *>(QStringLiteral("passwordInput"))->setText(QStringLiteral("N"));
    QVERIFY(label->text().isEmpty());
    QCOMPARE(label->maximumHeight(), 20);
}

// Checks run when an edited field is left, not while it is being typed in. leave() emits the
// signal that ends the edit, so the focus does not have to move in the test.
void TestOvForgetPasswordPages::emailChecksAtTheEndOfAnEdit()
{
    auto *code = m_email->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("codeInput"));
    auto *password = m_email->findChild<OvLoginTitleInput *>(QStringLiteral("passwordInput"));
    auto *confirmation = m_email->findChild<OvLoginTitleInput *>(QStringLiteral("confirmPasswrodInput"));
    code->setText(QStringLiteral("12345"));
    leave(code);
    QCOMPARE(shownAt(*m_email, QStringLiteral("emailError")), kWrongCode);
    // The edited mark went with the check: leaving again without typing checks nothing.
    m_email->showError(QString(), ErrorType_Email);
    leave(code);
    QVERIFY(shownAt(*m_email, QStringLiteral("emailError")).isEmpty());

    // The confirmation is still empty when the password is left, so no mismatch may be reported
    // yet. It appears only once the confirmation has been filled with a different text and left.
    password->setText(QStringLiteral("Newpass12"));
    leave(password);
    QVERIFY(password->errorText().isEmpty());
    QVERIFY(confirmation->errorText().isEmpty());
    confirmation->setText(QStringLiteral("Newpass13"));
    leave(confirmation);
    QCOMPARE(shownAt(*m_email, QStringLiteral("confirmPasswrodInput")), kMismatch);
    // Changing the text removes the message right away, before the field is left and checked
    // again.
    confirmation->setText(QStringLiteral("Newpass12"));
    QVERIFY(confirmation->errorText().isEmpty());
}

// This kind of error also tells the page that stronger passwords are required. The message goes to
// the password field alone, but the placeholders of both fields must then mention special
// characters.
void TestOvForgetPasswordPages::emailEnhancedPasswordSwitchesBothHints()
{
    const QString message = QStringLiteral("密码需包含特殊字符");
    m_email->showError(message, ErrorType_EnhancePassword);
    QCOMPARE(shownAt(*m_email, QStringLiteral("passwordInput")), message);
    for (const char *name : {"passwordInput", "confirmPasswrodInput"}) {
        auto *edit =
            m_email->findChild<OvLoginTitleInput *>(QString::fromLatin1(name))->findChild<QLineEdit *>();
        QVERIFY2(edit->placeholderText().contains(QStringLiteral("和字符")), name);
    }
}

// The button blocked by a sent request is released in two ways: by an answer, even one with an
// empty message, or by the page becoming active again. Becoming inactive must not release it.
void TestOvForgetPasswordPages::emailSubmittingEndsWithAnAnswerOrActivation()
{
    fillEmailPage(QStringLiteral("zhang@velmora.invalid"), QStringLiteral("1234"),
                  QStringLiteral("Newpass12"), QStringLiteral("Newpass12"));
    auto *next = m_email->findChild<QPushButton *>(QStringLiteral("btnNext"));
    next->click();
    QVERIFY(!next->isEnabled());
    m_email->showError(QString(), Error_None);
    QVERIFY(next->isEnabled());
    next->click();
    QVERIFY(!next->isEnabled());
    m_email->onActiveChanged(false);
    QVERIFY(!next->isEnabled());
    m_email->onActiveChanged(true);
    QVERIFY(next->isEnabled());
}

// Success blocks the send button, and a refusal makes it usable again and shows its reason in the
// address area. The page acts on these results without a request before them, which the login page
// does not.
void TestOvForgetPasswordPages::emailCodeOutcomeDrivesTheSendButton()
{
    auto *code = m_email->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("codeInput"));
    OvVerificationResult sent;
    sent.valid = true;
    m_email->onVerificationCodeResult(sent);
    QVERIFY(!sendEnabled(code));
    OvVerificationResult refused;
    // Leaves valid at its default, which the page treats as a refusal.
    refused.message = QStringLiteral("邮箱未注册");
    m_email->onVerificationCodeResult(refused);
    QVERIFY(sendEnabled(code));
    QCOMPARE(shownAt(*m_email, QStringLiteral("emailError")), refused.message);
}

// For the preset area +86 exactly eleven digits are accepted; ten, twelve or none are refused.
void TestOvForgetPasswordPages::phoneCodeRequest_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("sent");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("ten digits") << "1381234567" << false;
    QTest::newRow("twelve digits") << "138123456789" << false;
    QTest::newRow("eleven digits") << "13812345678" << true;
}

// A refused number is reported in the line shared with the code, and the send button stays usable.
// An accepted one goes out with its area in front, for example +86-13812345678.
void TestOvForgetPasswordPages::phoneCodeRequest()
{
    QFETCH(QString, number);
    QFETCH(bool, sent);
    QSignalSpy requests(m_phone.get(), &OvForgetPwdByPhoneWidget::sigStartSendVerifyCode);
    fillPhonePage(number, QString(), QString(), QString());
    auto *code = m_phone->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("codeInput"));
    code->findChild<ImageButton *>(QStringLiteral("sendCodeBtn"))->click();
    if (!sent) {
        QVERIFY(requests.isEmpty());
        QCOMPARE(shownAt(*m_phone, QStringLiteral("codeError")),
                 QStringLiteral("手机号输入有误，请重新输入"));
        QVERIFY(sendEnabled(code));
        return;
    }
    QCOMPARE(requests.size(), 1);
    const auto info = requests.first().first().value<OvVerificationInfo>();
    QCOMPARE(info.navigator, Navigator_ForgetPasswordByPhone);
    QCOMPARE(info.target, QStringLiteral("+86-") + number);
    QCOMPARE(info.codeType, 1);
}

// The code is checked before the passwords: the rows with three or five digits use matching
// passwords, so their message can come only from the code. The confirmation differs from Newpass12
// in one row alone, which has a valid code.
void TestOvForgetPasswordPages::phoneNext_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("place");
    QTest::newRow("five digits") << "12345"
                                 << "Newpass12" << kWrongCode << "codeError";
    QTest::newRow("three digits") << "123"
                                  << "Newpass12" << kWrongCode << "codeError";
    QTest::newRow("passwords differ") << "1234"
                                      << "Newpass13" << kMismatch << "confirmPasswrodInput";
    QTest::newRow("four digits") << "1234"
                                 << "Newpass12"
                                 << ""
                                 << "";
    QTest::newRow("six digits") << "123456"
                                << "Newpass12"
                                << ""
                                << "";
}

// The password is the same in each row, so code and confirmation decide the outcome.
void TestOvForgetPasswordPages::phoneNext()
{
    QFETCH(QString, code);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(QString, place);
    QSignalSpy changes(m_phone.get(), &OvForgetPwdByPhoneWidget::sigStartChangePassword);
    fillPhonePage(QStringLiteral("13812345678"), code, QStringLiteral("Newpass12"), confirmation);
    auto *next = m_phone->findChild<QPushButton *>(QStringLiteral("btnNext"));
    next->click();
    if (!message.isEmpty()) {
        QVERIFY(changes.isEmpty());
        QCOMPARE(shownAt(*m_phone, place), message);
        // After a mismatch the button must still be enabled. For a code error its state is
        // deliberately not compared, as the condition is then already true.
        QVERIFY(place == QLatin1String("codeError") || next->isEnabled());
        return;
    }
    QCOMPARE(changes.size(), 1);
    QVERIFY(!next->isEnabled());
    const auto request = changes.first().first().value<OvChangePassword>();
    QCOMPARE(request.navigator, Navigator_ForgetPasswordByPhone);
    QCOMPARE(request.account, QStringLiteral("+86-13812345678"));
    QCOMPARE(request.code, code);
    // As on the e-mail page, the new password is carried in oldPassword and newPassword remains
    // empty.
    QCOMPARE(request.oldPassword, QStringLiteral("Newpass12"));
    QVERIFY(request.newPassword.isEmpty());
    QVERIFY(request.resetByCode);
}

// Unlike the e-mail page, this one enables its button without a confirmation; number, code and
// password are enough. The press must therefore make the missing confirmation stop the request
// itself.
void TestOvForgetPasswordPages::phoneNextIgnoresTheConfirmation()
{
    QSignalSpy changes(m_phone.get(), &OvForgetPwdByPhoneWidget::sigStartChangePassword);
    auto *next = m_phone->findChild<QPushButton *>(QStringLiteral("btnNext"));
    fillPhonePage(QStringLiteral("13812345678"), QStringLiteral("1234"), QString(), QString());
    QVERIFY(!next->isEnabled());
    fillPhonePage(QStringLiteral("13812345678"), QStringLiteral("1234"), QStringLiteral("Newpass12"),
                  QString());
    QVERIFY(next->isEnabled());
    // Pressed without a confirmation it stops at the confirmation's check, silently.
    next->click();
    QVERIFY(changes.isEmpty());
    QVERIFY(m_phone->findChild<OvLoginTitleInput *>(QStringLiteral("confirmPasswrodInput"))
                ->errorText()
                .isEmpty());
    QVERIFY(next->isEnabled());
}

// Follows the same arithmetic as the e-mail page: 124, then 148 for one line and 188 for three.
// Phone and code errors share the label, and an empty phone message also removes what a code error
// had put there.
void TestOvForgetPasswordPages::phoneCodeErrorAreaGrowsWithItsLines()
{
    auto *area = m_phone->findChild<QWidget *>(QStringLiteral("phoneCode"));
    auto *label = m_phone->findChild<QLabel *>(QStringLiteral("codeError"));
    QCOMPARE(area->height(), 124);
    m_phone->showError(QStringLiteral("验证码错误"), ErrorType_VerifyCode);
    QCOMPARE(lineCount(label), 1);
    QCOMPARE(area->minimumHeight(), 124 + 4 + 20);
    m_phone->showError(threeLineMessage(), ErrorType_Phone);
    QCOMPARE(lineCount(label), 3);
    QCOMPARE(label->maximumHeight(), 60);
    QCOMPARE(area->minimumHeight(), 124 + 4 + 60);
    auto *bar = m_phone->findChild<QScrollArea *>(QStringLiteral("scrollAreaPhone"))->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // The grown form no longer fits, so the page scrolls to 120 or to the end of its range if that
    // comes first.
    QCOMPARE(bar->value(), qMin(120, bar->maximum()));
    m_phone->showError(QString(), ErrorType_Phone);
    QVERIFY(label->isHidden());
    QVERIFY(label->text().isEmpty());
    QCOMPARE(area->minimumHeight(), 124);
}

// Maps each kind of error to the one place that shows it. The phone page has no address field, so
// an e-mail error falls into the general line together with Error_None. The kinds are stored as
// int and cast back when used.
void TestOvForgetPasswordPages::phoneErrorKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("place");
    QTest::newRow("phone") << int(ErrorType_Phone) << "codeError";
    QTest::newRow("code") << int(ErrorType_VerifyCode) << "codeError";
    QTest::newRow("password") << int(ErrorType_Password) << "passwordInput";
    QTest::newRow("enhanced password") << int(ErrorType_EnhancePassword) << "passwordInput";
    QTest::newRow("confirmation") << int(ErrorType_ConfirmPassword) << "confirmPasswrodInput";
    QTest::newRow("e-mail") << int(ErrorType_Email) << "otherError";
    QTest::newRow("none") << int(Error_None) << "otherError";
}

void TestOvForgetPasswordPages::phoneErrorKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, place);
    const QString message = QStringLiteral("服务器拒绝了请求");
    m_phone->showError(message, OvNavigatorErrorType(kind));
    QCOMPARE(shownAt(*m_phone, place), message);
    // A message must show in its own place and nowhere else, so the remaining three places are
    // checked for being empty.
    for (const char *other : {"codeError", "passwordInput", "confirmPasswrodInput", "otherError"}) {
        if (place != QLatin1String(other))
            QVERIFY2(shownAt(*m_phone, QString::fromLatin1(other)).isEmpty(), other);
    }
    // Only the enhanced kind changes the placeholders; an ordinary password error must leave both
    // hints as they were.
    const bool strong = kind == ErrorType_EnhancePassword;
    for (const char *name : {"passwordInput", "confirmPasswrodInput"}) {
        auto *edit =
            m_phone->findChild<OvLoginTitleInput *>(QString::fromLatin1(name))->findChild<QLineEdit *>();
        QCOMPARE(edit->placeholderText().contains(QStringLiteral("和字符")), strong);
    }
}

// Typing a number clears the code line. Typing a password clears two messages at once, its own and
// the general one, since both may be out of date after a change.
void TestOvForgetPasswordPages::phoneTypingRemovesErrors()
{
    auto *password = m_phone->findChild<OvLoginTitleInput *>(QStringLiteral("passwordInput"));
    m_phone->showError(QStringLiteral("验证码错误"), ErrorType_Phone);
    m_phone->findChild<OvLoginPhoneCodeInput *>(QStringLiteral("phoneInput"))->setText(QStringLiteral("1"));
    QVERIFY(shownAt(*m_phone, QStringLiteral("codeError")).isEmpty());
    m_phone->showError(QStringLiteral("密码太简单"), ErrorType_Password);
    m_phone->showError(QStringLiteral("网络异常"), Error_None);
    password->setText(QStringLiteral("N"));
    QVERIFY(password->errorText().isEmpty());
    QVERIFY(shownAt(*m_phone, QStringLiteral("otherError")).isEmpty());
}

void TestOvForgetPasswordPages::phoneEmailLinkNeedsTheCapability()
{
    auto *link = m_phone->findChild<OvPushButton *>(QStringLiteral("btnEmail"));
    QVERIFY(!link->isVisible());
    // The capability is reported before a new page is built, and the link is checked on that page.
    // m_phone was built by init() before the report and serves only to show that the link is
    // hidden without it.
    OvCapability::instance()->onReportCapabilityResult(0, {1});
    OvForgetPwdByPhoneWidget page(nullptr);
    QVERIFY(showPage(page));
    link = page.findChild<OvPushButton *>(QStringLiteral("btnEmail"));
    QVERIFY(link->isVisible());
    // The reversed layout direction puts the button's picture on the right of its text.
    QCOMPARE(link->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(link->text(), QStringLiteral("邮箱找回密码"));
    QSignalSpy navigation(&page, &OvLoginNavigatorWidget::sigNavigation);
    link->click();
    QCOMPARE(navigation.size(), 1);
    QCOMPARE(navigation.first().first().value<OvNavigator>(), Navigator_ForgetPasswordByEmail);
    // The capability object is shared by the whole process, so another list is reported at the end
    // to replace the one this test needed.
    OvCapability::instance()->onReportCapabilityResult(0, {2});
}

// Checks that both pages open at 440 by 528, the same size as the login page, and keeps pictures
// of them empty and with errors. Without the screenshot folder savePicture() returns at once, and
// the size checks are what remains.
void TestOvForgetPasswordPages::pagesAtTheirSize()
{
    QCOMPARE(m_email->size(), QSize(440, 528));
    QCOMPARE(m_phone->size(), QSize(440, 528));
    savePicture(*m_email, QStringLiteral("forget-email"));
    fillEmailPage(QStringLiteral("zhang@example"), QStringLiteral("12ab5"), QStringLiteral("Newpass12"),
                  QStringLiteral("Newpass13"));
    m_email->findChild<QPushButton *>(QStringLiteral("btnNext"))->click();
    // The messages are set directly after the press, so the picture shows the address,
    // confirmation and general errors together. A press alone would stop at the first failing
    // check.
    m_email->showError(QStringLiteral("邮箱格式错误，请重新输入"), ErrorType_Email);
    m_email->showError(QStringLiteral("两次密码输入不一致"), ErrorType_ConfirmPassword);
    m_email->showError(QStringLiteral("网络异常，请稍后重试"), Error_None);
    savePicture(*m_email, QStringLiteral("forget-email-errors"));

    OvCapability::instance()->onReportCapabilityResult(0, {1});
    // A page of its own is needed, built after the capability report, so that the picture is taken
    // with that capability in force.
    OvForgetPwdByPhoneWidget phone(nullptr);
    QVERIFY(showPage(phone));
    QCOMPARE(phone.size(), QSize(440, 528));
    savePicture(phone, QStringLiteral("forget-phone"));
    phone.findChild<OvLoginPhoneCodeInput *>(QStringLiteral("phoneInput"))
        ->setText(QStringLiteral("13812345678"));
    phone.findChild<OvLoginPhoneCodeInput *>(QStringLiteral("codeInput"))->setText(QStringLiteral("12345"));
    phone.findChild<OvLoginTitleInput *>(QStringLiteral("passwordInput"))
        ->setText(QStringLiteral("Newpass12"));
    phone.showError(kWrongCode, ErrorType_Phone);
    phone.showError(QStringLiteral("密码由8~16位数字、大小写字母组成"), ErrorType_Password);
    savePicture(phone, QStringLiteral("forget-phone-errors"));
    OvCapability::instance()->onReportCapabilityResult(0, {2});
}

// The moc output is included after the class because Q_OBJECT is used in this source file and not
// in a header.
TAMARO_TEST_MAIN(TestOvForgetPasswordPages)
#include "tst_ovforgetpasswordpages.moc"
