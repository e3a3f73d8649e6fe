// The forced password reset on the adaptor over a fake engine: the texts by flag, the verdicts on the
// new password, the keys, the three request forms, the outcome signal, and leaving with and without an
// initial password.

#include "adaptorfixture.h"
#include "testenvironment.h"

#include <passwordresetadaptor.h>
#include <repassworddialog.h>

#include <ovthemeconfig.h>
#include <rooksdkadaptor.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The reset values are picked so that each check fails for one reason only. The sign-in password
// has 9 characters with a digit, both cases and a symbol, so a refusal of it can only come from
// its being the old one. The good password meets the same rule with 10 characters.
const QString resetAccount = QStringLiteral("+86-13800000000");
const QString resetSignInPassword = QStringLiteral("Initial1!");
const QString resetCode = QStringLiteral("246810");
const QString resetGood = QStringLiteral("Newpass12!");
} // namespace

// QObject has to stay the first base, as moc requires. The fixture supplies m_engine and
// m_adaptor, which init() and cleanup() set up and take down around every data row.
class TestRePasswordDialog : public QObject, public AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useTemporaryHome();
        OvThemeConfig::instance();
    }
    void init() { startAdaptor(); }
    void cleanup() { stopAdaptor(); }
    void textsByFlag_data();
    void textsByFlag();
    void verdicts_data();
    void verdicts();
    void typingTheSignInPasswordWarnsAtOnce();
    void focusOnTheRepeatJudgesTheNewPassword();
    void keys();
    void requestForms_data();
    void requestForms();
    void unknownLoginModeSendsNothing();
    void outcomeCarriesThePasswordOnlyOnSuccess();
    void answersToOtherRequestsAreIgnored();
    void leaving_data();
    void leaving();
    void eyesSwitchTheEcho();

private:
    // Builds the dialog without a parent, so the returned pointer is its only owner. The defaults
    // are login mode 0 and no code. Tests that depend on inEnterprise or initialPasswordFlag store
    // them in the adaptor before calling this.
    std::unique_ptr<RePasswordDialog> make(int loginMode = 0, bool sendCode = false)
    {
        return std::make_unique<RePasswordDialog>(resetAccount, resetSignInPassword, resetCode, loginMode,
                                                  sendCode, nullptr,
                                                  new PasswordResetAdaptor(m_adaptor.get()));
    }
    template <typename T> static T *child(QWidget &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }
    static QLineEdit *fresh(QWidget &dialog) { return child<QLineEdit>(dialog, "le_newPassword"); }
    static QLineEdit *repeat(QWidget &dialog) { return child<QLineEdit>(dialog, "le_checkPassword"); }
    static QLabel *err1(QWidget &dialog) { return child<QLabel>(dialog, "lb_err1"); }
    static QLabel *err2(QWidget &dialog) { return child<QLabel>(dialog, "lb_err2"); }
    static QPushButton *ok(QWidget &dialog) { return child<QPushButton>(dialog, "bt_ok"); }
    // Picks out the password changes alone, so other calls to the engine do not disturb the
    // counts.
    QVector<FakeCall> changes() const { return m_engine->callsNamed(QStringLiteral("changePassword")); }
    // Plays the server's reply: the result goes in through the engine's callbacks and deliver()
    // runs before returning, so a test can look at the dialog straight afterwards. 0 is success;
    // the failure case uses 2001.
    void answer(int result)
    {
        RookSDK::OvBaseResult answerRecord;
        answerRecord.code = result;
        m_engine->callbacks()->onChangePasswordResult(answerRecord);
        deliver();
    }
};

void TestRePasswordDialog::textsByFlag_data()
{
    // The two flags drive different texts. The initial flag picks the heading, and the enterprise
    // flag decides whether symbols are listed among the required characters.
    QTest::addColumn<bool>("enterprise");
    QTest::addColumn<bool>("initial");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("classes");
    const QString raised = QStringLiteral("管理员提高了密码的安全强度，重置密码后，才能登录");
    const QString initial = QStringLiteral("请修改初始密码");
    QTest::newRow("enterprise policy")
        << true << false << raised << QStringLiteral("• 包含数字、大小写字母和符号");
    QTest::newRow("initial, outside") << false << true << initial << QStringLiteral("• 包含数字、大小写字母");
}

void TestRePasswordDialog::textsByFlag()
{
    QFETCH(bool, enterprise);
    QFETCH(bool, initial);
    QFETCH(QString, heading);
    QFETCH(QString, classes);
    m_adaptor->inEnterprise.store(enterprise);
    m_adaptor->initialPasswordFlag.store(initial);
    const auto dialog = make();
    QCOMPARE(dialog->size(), QSize(410, 330));
    QCOMPARE(child<QWidget>(*dialog, "trueWidget")->size(), QSize(400, 320));
    QCOMPARE(child<QLabel>(*dialog, "label_2")->text(), heading);
    QCOMPARE(child<QLabel>(*dialog, "label_5")->text(), classes);
    QCOMPARE(child<QLabel>(*dialog, "lb_title")->text(), QStringLiteral("重置密码"));
    // The dialog is not shown in this test, so isVisible() would be false for everything;
    // isHidden() tells whether the label itself was hidden.
    QVERIFY(err1(*dialog)->isHidden());
    QVERIFY(err2(*dialog)->isHidden());
    // Both fields are still empty, which keeps the button disabled.
    QVERIFY(!ok(*dialog)->isEnabled());
}

void TestRePasswordDialog::verdicts_data()
{
    QTest::addColumn<bool>("enterprise");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("error");
    QTest::newRow("accepted inside") << true << resetGood << QString();
    QTest::newRow("letters and digits outside") << false << QStringLiteral("Newpass12") << QString();
    // The same text is accepted by the row above and refused here: it has 9 characters with digits
    // and both cases but no symbol, and symbols are only required inside the enterprise.
    QTest::newRow("letters and digits inside")
        << true << QStringLiteral("Newpass12")
        << QStringLiteral("密码必须由8-16位数字、大小写字母和字符组成");
    // Only 3 characters, though digits and both cases are present. The message for outside writes
    // the range with a tilde, the one for inside with a hyphen, so the two are not
    // interchangeable.
    QTest::newRow("too short outside")
        << false << QStringLiteral("Ab1") << QStringLiteral("密码必须由8~16位数字、大小写字母组成");
    // 3 + 62 = 65 characters, with digits and both cases present, so only the length can be the
    // reason.
    QTest::newRow("65 characters") << false << QStringLiteral("Ab1") + QString(62, QLatin1Char('x'))
                                   << QStringLiteral("密码必须由8~16位数字、大小写字母组成");
    // Meets every rule on characters and length, so the message must be the one about reusing the
    // password.
    QTest::newRow("the sign-in password")
        << true << resetSignInPassword << QStringLiteral("您修改的密码与上次相同，请重新输入修改的密码");
}

void TestRePasswordDialog::verdicts()
{
    QFETCH(bool, enterprise);
    QFETCH(QString, password);
    QFETCH(QString, error);
    m_adaptor->inEnterprise.store(enterprise);
    const auto dialog = make();
    fresh(*dialog)->setText(password);
    // Both fields get the same text, so a mismatch cannot be what stops the request.
    repeat(*dialog)->setText(password);
    // The slot returns its verdict and also shows or hides the first error label; the test holds
    // the two together.
    QCOMPARE(dialog->onNewPasswordEditingFinsh(), error.isEmpty());
    QCOMPARE(!err1(*dialog)->isHidden(), !error.isEmpty());
    if (!error.isEmpty())
        QCOMPARE(err1(*dialog)->text(), error);
    // The click must judge the password again by itself: an accepted one gives exactly one
    // request, a refused one gives none.
    ok(*dialog)->click();
    QCOMPARE(changes().size(), error.isEmpty() ? 1 : 0);
}

void TestRePasswordDialog::typingTheSignInPasswordWarnsAtOnce()
{
    const auto dialog = make();
    // setText() emits textChanged, so the warning appears without the field losing focus or the
    // button being pressed.
    fresh(*dialog)->setText(resetSignInPassword);
    QVERIFY(!err1(*dialog)->isHidden());
    QCOMPARE(err1(*dialog)->text(), QStringLiteral("您修改的密码与上次相同，请重新输入修改的密码"));
    QVERIFY(!ok(*dialog)->isEnabled());
    repeat(*dialog)->setText(QStringLiteral("x"));
    // The button depends on both fields being filled, not on the verdict: it is enabled with a
    // lone x in the repeat while the warning still stands. The refusal itself happens on the
    // click.
    QVERIFY(ok(*dialog)->isEnabled());
    // Emptying the field takes the warning away and disables the button again, even though the
    // repeat still holds text.
    fresh(*dialog)->clear();
    QVERIFY(err1(*dialog)->isHidden());
    QVERIFY(!ok(*dialog)->isEnabled());
}

void TestRePasswordDialog::focusOnTheRepeatJudgesTheNewPassword()
{
    m_adaptor->inEnterprise.store(true);
    const auto dialog = make();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    fresh(*dialog)->setText(QStringLiteral("short"));
    // Sent by hand to the repeat field, so the test does not depend on the platform moving the
    // real focus. Entering the repeat is the moment the new password is judged.
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(repeat(*dialog), &focusIn);
    QVERIFY(!err1(*dialog)->isHidden());
    QCOMPARE(err1(*dialog)->text(), QStringLiteral("密码必须由8-16位数字、大小写字母和字符组成"));
}

// Return confirms (only the warnings with a bad password); every other key, Escape too, does nothing.
void TestRePasswordDialog::keys()
{
    const auto dialog = make();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // A text that breaks the rules makes any confirmation visible: a key that confirmed would
    // bring up the first error label.
    fresh(*dialog)->setText(QStringLiteral("bad"));
    repeat(*dialog)->setText(QStringLiteral("bad"));
    // Key_Enter is the one on the number pad and counts as another key here; only Key_Return
    // confirms. The keys go to the dialog itself, not to one of its fields.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A})
        QTest::keyClick(dialog.get(), key);
    QVERIFY(dialog->isVisible());
    QVERIFY(err1(*dialog)->isHidden());
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QVERIFY(!err1(*dialog)->isHidden());
    QVERIFY(changes().isEmpty());
    fresh(*dialog)->setText(resetGood);
    // The new password is good and the repeat is one character longer, so it is the second label
    // that must report the mismatch.
    repeat(*dialog)->setText(resetGood + QLatin1Char('x'));
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QVERIFY(!err2(*dialog)->isHidden());
    QVERIFY(changes().isEmpty());
    repeat(*dialog)->setText(resetGood);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QCOMPARE(changes().size(), 1);
}

void TestRePasswordDialog::requestForms_data()
{
    QTest::addColumn<int>("loginMode");
    QTest::addColumn<bool>("initial");
    QTest::addColumn<bool>("sendCode");
    // The old password and the code are what tell the request forms apart; an empty value means
    // that the form does not carry it.
    QTest::addColumn<QByteArray>("oldPassword");
    QTest::addColumn<QByteArray>("sentCode");
    const QByteArray old = resetSignInPassword.toUtf8();
    // sendCode is true and still no code goes out: in login mode 0 it counts only together with
    // the initial password flag.
    QTest::newRow("password sign-in") << 0 << false << true << old << QByteArray();
    QTest::newRow("initial password without code") << 0 << true << false << old << QByteArray();
    // The only row that carries both the old password and the code.
    QTest::newRow("initial password, two-step") << 0 << true << true << old << resetCode.toUtf8();
    // Login mode 1 sends the code although sendCode is false, and leaves the old password empty.
    QTest::newRow("code sign-in") << 1 << false << false << QByteArray() << resetCode.toUtf8();
}

void TestRePasswordDialog::requestForms()
{
    QFETCH(int, loginMode);
    QFETCH(bool, initial);
    QFETCH(bool, sendCode);
    QFETCH(QByteArray, oldPassword);
    QFETCH(QByteArray, sentCode);
    m_adaptor->initialPasswordFlag.store(initial);
    const auto dialog = make(loginMode, sendCode);
    fresh(*dialog)->setText(resetGood);
    repeat(*dialog)->setText(resetGood);
    ok(*dialog)->click();
    QCOMPARE(changes().size(), 1);
    // The arguments are the account, old password, new password and code in that order, each as
    // UTF-8 bytes.
    QCOMPARE(changes().first().args,
             (QVariantList{resetAccount.toUtf8(), oldPassword, resetGood.toUtf8(), sentCode}));
    // The button stays disabled while the answer is awaited, so a second click cannot send the
    // change twice.
    QVERIFY(!ok(*dialog)->isEnabled());
}

void TestRePasswordDialog::unknownLoginModeSendsNothing()
{
    // Mode 2 matches neither request form. Nothing is sent, so no answer will come, and the button
    // has to remain enabled.
    const auto dialog = make(2);
    fresh(*dialog)->setText(resetGood);
    repeat(*dialog)->setText(resetGood);
    ok(*dialog)->click();
    QVERIFY(changes().isEmpty());
    QVERIFY(ok(*dialog)->isEnabled());
}

void TestRePasswordDialog::outcomeCarriesThePasswordOnlyOnSuccess()
{
    const auto dialog = make();
    QSignalSpy outcome(dialog.get(), &RePasswordDialog::sgPasswordChange);
    dialog->show();
    fresh(*dialog)->setText(resetGood);
    repeat(*dialog)->setText(resetGood);
    ok(*dialog)->click();
    // A failure reports false with an empty password but still names the account. The dialog stays
    // open with its text and an enabled button, ready for another try.
    answer(2001);
    QCOMPARE(outcome.size(), 1);
    QCOMPARE(outcome.at(0), (QVariantList{false, QString(), resetAccount}));
    QVERIFY(dialog->isVisible());
    QVERIFY(ok(*dialog)->isEnabled());
    QCOMPARE(fresh(*dialog)->text(), resetGood);
    ok(*dialog)->click();
    // What the user types while the answer is on its way is not what the server accepted.
    fresh(*dialog)->setText(resetGood + QLatin1Char('x'));
    repeat(*dialog)->setText(resetGood + QLatin1Char('x'));
    answer(0);
    QCOMPARE(outcome.size(), 2);
    // The signal must carry the password that was sent, not the longer text now standing in the
    // field; otherwise the receiver would go on with a password the server does not know.
    QCOMPARE(outcome.at(1), (QVariantList{true, resetGood, resetAccount}));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TestRePasswordDialog::answersToOtherRequestsAreIgnored()
{
    const auto dialog = make();
    QSignalSpy outcome(dialog.get(), &RePasswordDialog::sgPasswordChange);
    dialog->show();
    // A success arrives although this dialog has asked for nothing. It must neither close nor
    // report an outcome, since the result may belong to a change requested elsewhere.
    answer(0);
    QVERIFY(outcome.isEmpty());
    QVERIFY(dialog->isVisible());
}

void TestRePasswordDialog::leaving_data()
{
    QTest::addColumn<bool>("initial");
    QTest::addColumn<QString>("button");
    // Signing out depends on the initial password flag alone; cancel and close behave alike.
    QTest::addColumn<bool>("signedOut");
    QTest::newRow("cancel, initial password") << true << QStringLiteral("bt_cancel") << true;
    QTest::newRow("close, initial password") << true << QStringLiteral("bt_close") << true;
    QTest::newRow("cancel, raised policy") << false << QStringLiteral("bt_cancel") << false;
    QTest::newRow("close, raised policy") << false << QStringLiteral("bt_close") << false;
}

void TestRePasswordDialog::leaving()
{
    QFETCH(bool, initial);
    QFETCH(QString, button);
    QFETCH(bool, signedOut);
    m_adaptor->initialPasswordFlag.store(initial);
    const auto dialog = make();
    dialog->show();
    dialog->findChild<QPushButton *>(button)->click();
    QVERIFY(!dialog->isVisible());
    // Compares the whole list of engine calls, so the order counts, logout before
    // clearCacheLoginInfo, and with the flag off leaving must not call the engine at all.
    QCOMPARE(m_engine->callNames(),
             signedOut ? (QStringList{QStringLiteral("logout"), QStringLiteral("clearCacheLoginInfo")})
                       : QStringList());
}

void TestRePasswordDialog::eyesSwitchTheEcho()
{
    const auto dialog = make();
    // Each switch governs its own field, so showing the new password must leave the repeat masked.
    child<QCheckBox>(*dialog, "cb_newSwitch")->setChecked(true);
    QCOMPARE(fresh(*dialog)->echoMode(), QLineEdit::Normal);
    QCOMPARE(repeat(*dialog)->echoMode(), QLineEdit::Password);
    child<QCheckBox>(*dialog, "cb_checkSwitch")->setChecked(true);
    QCOMPARE(repeat(*dialog)->echoMode(), QLineEdit::Normal);
    child<QCheckBox>(*dialog, "cb_newSwitch")->setChecked(false);
    QCOMPARE(fresh(*dialog)->echoMode(), QLineEdit::Password);
}

TAMARO_TEST_MAIN(TestRePasswordDialog)
#include "tst_repassworddialog.moc"
