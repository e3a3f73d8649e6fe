// The change-password rules and dialog: both rules at their edges, the refusal texts by whole code, the
// dialog's checks before sending, one request at a time, and the older dialogs' shared slot bodies.

#include "settingsfixture.h"

#include <ovlineedit.h>
#include <ovpasswordrules.h>
#include <ovsimplepassworddialog.h>
#include <ovuseraccountadaptor.h>
#include <rooksdkadaptor.h>
#include <utils.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Tests the password rules as plain functions and then through a real dialog over the fake engine.
// fill() types into the three fields, a click on bt_ok sends the request, and answer() plays the
// engine's result back through its callbacks. init() and cleanup() start the engine and stop the
// adaptor around each data row, and the exact counts of changePassword calls rest on that. The
// last test runs the older dialogs' shared functions on bare widgets, with no dialog around them.
class TestOvSimplePasswordDialog : public QObject, public SettingsFixture
{
    Q_OBJECT
private slots:
    void init() { startEngine(); }
    void cleanup() { stopAdaptor(); }
    void rules_data();
    void rules();
    void refusalTexts_data();
    void refusalTexts();
    void confirmNeedsTheThreeFieldsOnly();
    void newPasswordIsCheckedBeforeTheRepeat_data();
    void newPasswordIsCheckedBeforeTheRepeat();
    void oneRequestAtATime();
    void successAccepts();
    void placeholdersNameTheRuleInForce_data();
    void placeholdersNameTheRuleInForce();
    void olderDialogsShareTheSlotBodies();

private:
    // Finds an OvLineEdit by its object name and hands out the QLineEdit inside it, which holds
    // the text, the placeholder and the echo mode. The result of findChild() is used unchecked, so
    // the names passed here must match those the dialog gives its fields.
    QLineEdit *field(OvSimPlePasswordDialog &dialog, const char *name)
    {
        return dialog.findChild<OvLineEdit *>(QLatin1String(name))->inputEdit();
    }
    QLabel *line(OvSimPlePasswordDialog &dialog, const char *name)
    {
        return dialog.findChild<QLabel *>(QLatin1String(name));
    }
    QPushButton *ok(OvSimPlePasswordDialog &dialog)
    {
        return dialog.findChild<QPushButton *>(QStringLiteral("bt_ok"));
    }
    // setText() emits textChanged() when the text differs, so the dialog reacts as it would to
    // typing. An empty string put into a field that is already empty emits nothing.
    void fill(OvSimPlePasswordDialog &dialog, const QString &current, const QString &fresh,
              const QString &repeat)
    {
        field(dialog, "le_cur")->setText(current);
        field(dialog, "le_new")->setText(fresh);
        field(dialog, "le_ver")->setText(repeat);
    }
    // Sends a result with this code, 0 for success, through the engine's callbacks, then calls
    // deliver() so that the dialog has handled it before the caller's next check.
    void answer(int code)
    {
        RookSDK::OvBaseResult result;
        result.code = code;
        m_engine->callbacks()->onChangePasswordResult(result);
        deliver();
    }
};

// The columns hold the verdict of the normal rule and of the strong rule with its second argument
// false and true. Read together, the rows say that the normal rule accepts a mark such as '!' but
// neither a blank nor a Chinese character, and that the strong rule with true wants a character
// beyond letters, digits and blanks.
void TestOvSimplePasswordDialog::rules_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("normal");
    QTest::addColumn<bool>("strongOutside");
    QTest::addColumn<bool>("strongInside");
    const QString base = QStringLiteral("abcdefA1");
    QTest::newRow("empty") << QString() << false << false << false;
    // Lower case, upper case and a digit are present, so the length of 7 alone refuses it; base
    // has 8 characters and passes.
    QTest::newRow("seven characters") << QStringLiteral("abcdeA1") << false << false << false;
    QTest::newRow("lower, upper, digit") << base << true << true << false;
    QTest::newRow("no upper") << QStringLiteral("abcdefg1") << false << false << false;
    QTest::newRow("with a blank") << base + QLatin1Char(' ') << false << true << false;
    QTest::newRow("with an exclamation mark") << base + QLatin1Char('!') << true << true << true;
    QTest::newRow("blank inside a passing one") << QStringLiteral("abc def!A1") << false << true << true;
    // Nine characters, and the blank is the one that is neither letter nor digit. It does not
    // count as the extra character, so the last column is false, while "abc def!A1" in the row
    // before passes through its '!'.
    QTest::newRow("blank as the only other") << QStringLiteral("abc defA1") << false << true << false;
    QTest::newRow("chinese counts as other") << base + QStringLiteral("中") << false << true << true;
    // 60 letters and the four characters of "A1!b" make 64, the longest length accepted. The next
    // row has 61 + 4 = 65 and is refused in the three columns.
    QTest::newRow("64 characters") << QString(QStringLiteral("a")).repeated(60) + QStringLiteral("A1!b")
                                   << true << true << true;
    QTest::newRow("65 characters") << QString(QStringLiteral("a")).repeated(61) + QStringLiteral("A1!b")
                                   << false << false << false;
}

void TestOvSimplePasswordDialog::rules()
{
    QFETCH(QString, password);
    QFETCH(bool, normal);
    QFETCH(bool, strongOutside);
    QFETCH(bool, strongInside);
    QCOMPARE(isValidPassword(password), normal);
    // The last argument is true here, and the normal rule must still give the same verdict as
    // isValidPassword(): the flag must not make it stricter.
    QCOMPARE(passwordPassesRule(password, PasswordRule::Normal, true), normal);
    QCOMPARE(checkPasswordRule(password, false), strongOutside);
    QCOMPARE(checkPasswordRule(password, true), strongInside);
}

void TestOvSimplePasswordDialog::refusalTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("knowsFormatCode");
    QTest::addColumn<QString>("text");
    // The same text refusalTexts() passes as the fallback, so a row that expects it shows that its
    // code was not recognised.
    const QString other = QStringLiteral("密码输入有误，请重新输入");
    QTest::newRow("too frequent") << "1000016" << true << "您的操作过于频繁，请30分钟后再试";
    QTest::newRow("too many attempts") << "1000017" << true << "密码输入错误次数过多，请30分钟后再试";
    QTest::newRow("format") << "3080" << true << "密码格式不正确";
    // With knowsFormatCode false the code 3080 falls back to the general text.
    // olderPasswordChangeCallback() gives the same answer in the last test.
    QTest::newRow("format, older dialogs") << "3080" << false << other;
    // A longer number that holds a known code is another code.
    QTest::newRow("known code inside a longer one") << "21000017" << true << other;
    QTest::newRow("known code with a suffix") << "10000165" << true << other;
    QTest::newRow("credentials") << "2001" << true << other;
    // A code that is no number at all must end in the fallback too.
    QTest::newRow("no number") << "timeout" << true << other;
}

void TestOvSimplePasswordDialog::refusalTexts()
{
    QFETCH(QString, code);
    QFETCH(bool, knowsFormatCode);
    QFETCH(QString, text);
    QCOMPARE(passwordChangeErrorText(code, knowsFormatCode, QStringLiteral("密码输入有误，请重新输入")),
             text);
}

void TestOvSimplePasswordDialog::confirmNeedsTheThreeFieldsOnly()
{
    OvSimPlePasswordDialog dialog(false, nullptr, new OvPasswordAdaptor(m_adaptor.get()));
    QVERIFY(!ok(dialog)->isEnabled());
    // Two filled fields are not enough: the empty repeat keeps confirm disabled.
    fill(dialog, QStringLiteral("x"), QStringLiteral("y"), QString());
    QVERIFY(!ok(dialog)->isEnabled());
    // "y" is far too short and "z" does not repeat it, yet confirm is enabled, because at this
    // point it asks only that the three fields hold something.
    field(dialog, "le_ver")->setText(QStringLiteral("z"));
    // The rule is applied on confirm, not before.
    QVERIFY(ok(dialog)->isEnabled());
    for (const char *error : {"lb_cur2", "lb_new2", "lb_ver2"})
        QVERIFY(line(dialog, error)->isHidden());
}

void TestOvSimplePasswordDialog::newPasswordIsCheckedBeforeTheRepeat_data()
{
    QTest::addColumn<bool>("strong");
    QTest::addColumn<QString>("signInPassword");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("newError");
    QTest::addColumn<bool>("repeatError");
    QTest::addColumn<bool>("sent");
    // The repeat differs from the new password as well, but only the new password's error is
    // expected. This row pins the order of the two checks.
    QTest::newRow("normal rule broken") << false << ""
                                        << "abcdefgh"
                                        << "other"
                                        << "密码由8~16位数字、大小写字母组成" << false << false;
    // "abcdefA1" satisfies the normal rule, and the repeat matches. It is refused because the test
    // sets inEnterprise, where the strong rule also wants a character that is neither letter nor
    // digit.
    QTest::newRow("strong rule broken") << true << ""
                                        << "abcdefA1"
                                        << "abcdefA1"
                                        << "密码由8-16位数字、大小写字母和字符组成" << false << false;
    // The rule and the repeat are both satisfied, so the comparison with the remembered sign-in
    // password is the one thing that stops the request.
    QTest::newRow("same as the sign-in password")
        << false << "Abcdef12"
        << "Abcdef12"
        << "Abcdef12"
        << "您修改的密码与上次相同，请重新输入修改的密码" << false << false;
    // The passwords are those of the row before, but with no sign-in password remembered there is
    // nothing to compare with, and the request goes out.
    QTest::newRow("no sign-in password to compare") << false << ""
                                                    << "Abcdef12"
                                                    << "Abcdef12"
                                                    << "" << false << true;
    QTest::newRow("repeat differs") << false << "Old12345"
                                    << "Abcdef12"
                                    << "Abcdef13"
                                    << "" << true << false;
    QTest::newRow("strong rule kept") << true << ""
                                      << "Abcdef1!"
                                      << "Abcdef1!"
                                      << "" << false << true;
}

void TestOvSimplePasswordDialog::newPasswordIsCheckedBeforeTheRepeat()
{
    QFETCH(bool, strong);
    QFETCH(QString, signInPassword);
    QFETCH(QString, fresh);
    QFETCH(QString, repeat);
    QFETCH(QString, newError);
    QFETCH(bool, repeatError);
    QFETCH(bool, sent);
    // The adaptor's state is set before the dialog is made. inEnterprise selects the stricter form
    // of the strong rule, and signInAccount is the account expected in the request's first
    // argument.
    m_adaptor->inEnterprise.store(true);
    m_adaptor->signInAccount = QStringLiteral("demo");
    m_adaptor->rememberSignInPassword(signInPassword);
    OvSimPlePasswordDialog dialog(strong, nullptr, new OvPasswordAdaptor(m_adaptor.get()));
    fill(dialog, QStringLiteral("Old12345"), fresh, repeat);
    // click() does nothing on a disabled button, so this also relies on fill() having enabled
    // confirm.
    ok(dialog)->click();
    // The dialog is not shown in this test, so isVisible() is false for its labels. isHidden()
    // reports the label's own state whatever the window does, and it is the half that decides.
    QCOMPARE(line(dialog, "lb_new2")->isVisible() || !line(dialog, "lb_new2")->isHidden(),
             !newError.isEmpty());
    if (!newError.isEmpty())
        QCOMPARE(line(dialog, "lb_new2")->text(), newError);
    QCOMPARE(!line(dialog, "lb_ver2")->isHidden(), repeatError);
    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("changePassword"));
    QCOMPARE(calls.size(), sent ? 1 : 0);
    // The request carries the account, the current password and the new one as UTF-8 bytes, and an
    // empty last argument.
    if (sent)
        QCOMPARE(calls.first().args,
                 (QVariantList{QByteArray("demo"), QByteArray("Old12345"), fresh.toUtf8(), QByteArray()}));
}

void TestOvSimplePasswordDialog::oneRequestAtATime()
{
    OvSimPlePasswordDialog dialog(false, nullptr, new OvPasswordAdaptor(m_adaptor.get()));
    fill(dialog, QStringLiteral("Old12345"), QStringLiteral("Abcdef12"), QStringLiteral("Abcdef12"));
    ok(dialog)->click();
    QVERIFY(dialog.isAnswerPending());
    QVERIFY(!ok(dialog)->isEnabled());
    // An edit while the answer is out does not offer confirm again.
    field(dialog, "le_cur")->setText(QStringLiteral("Old123456"));
    QVERIFY(!ok(dialog)->isEnabled());
    // Calls the slot directly, past the disabled button. The call count stays at 1, so the slot
    // itself must refuse while an answer is pending.
    dialog.onChangeButtonClicked();
    QCOMPARE(m_engine->callsNamed(QStringLiteral("changePassword")).size(), 1);
    // A refusal ends the wait: the text appears under the current password and confirm is offered
    // again for another try.
    answer(1000017);
    QVERIFY(!dialog.isAnswerPending());
    QVERIFY(!line(dialog, "lb_cur2")->isHidden());
    QCOMPARE(line(dialog, "lb_cur2")->text(), QStringLiteral("密码输入错误次数过多，请30分钟后再试"));
    QVERIFY(ok(dialog)->isEnabled());
    // An answer nobody here waits for changes nothing.
    line(dialog, "lb_cur2")->hide();
    // The label was hidden by hand just before, so it would reappear if the dialog still took
    // answers after its own had arrived.
    answer(2001);
    QVERIFY(line(dialog, "lb_cur2")->isHidden());
}

void TestOvSimplePasswordDialog::successAccepts()
{
    OvSimPlePasswordDialog dialog(false, nullptr, new OvPasswordAdaptor(m_adaptor.get()));
    // Shown first, because the check that the dialog is no longer visible would otherwise pass
    // without it having closed.
    dialog.show();
    fill(dialog, QStringLiteral("Old12345"), QStringLiteral("Abcdef12"), QStringLiteral("Abcdef12"));
    ok(dialog)->click();
    answer(0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestOvSimplePasswordDialog::placeholdersNameTheRuleInForce_data()
{
    QTest::addColumn<bool>("strong");
    QTest::addColumn<QString>("hint");
    QTest::newRow("normal") << false << "密码由8~16位数字、大小写字母组成";
    QTest::newRow("strong") << true << "密码由8-16位数字、大小写字母和字符组成";
}

void TestOvSimplePasswordDialog::placeholdersNameTheRuleInForce()
{
    QFETCH(bool, strong);
    QFETCH(QString, hint);
    OvSimPlePasswordDialog dialog(strong, nullptr, new OvPasswordAdaptor(m_adaptor.get()));
    dialog.show();
    QCOMPARE(dialog.size(), QSize(448, 401));
    QCOMPARE(field(dialog, "le_new")->placeholderText(), hint);
    // The repeat field carries the same hint as the new password, so a change of the rule's text
    // has to reach both fields.
    QCOMPARE(field(dialog, "le_ver")->placeholderText(), hint);
    QCOMPARE(field(dialog, "le_cur")->placeholderText(), QStringLiteral("请输入当前密码"));
    for (const char *name : {"le_cur", "le_new", "le_ver"})
        QCOMPARE(field(dialog, name)->echoMode(), QLineEdit::Password);
}

void TestOvSimplePasswordDialog::olderDialogsShareTheSlotBodies()
{
    // host owns the widgets, while the form holds plain pointers to them. The form must therefore
    // not be used after host is gone.
    QWidget host;
    OlderPasswordForm form;
    form.current = new QLineEdit(&host);
    form.fresh = new QLineEdit(&host);
    form.repeat = new QLineEdit(&host);
    form.currentError = new QLabel(&host);
    form.newError = new QLabel(&host);
    form.repeatError = new QLabel(&host);
    form.confirm = new QPushButton(&host);
    OvPasswordAdaptor engine(m_adaptor.get());
    m_adaptor->inEnterprise.store(false);
    form.current->setText(QStringLiteral("Old12345"));
    form.fresh->setText(QStringLiteral("abcdefgh"));
    form.repeat->setText(QStringLiteral("abcdefgh"));
    // The older confirm waits for a new password that passes the rule.
    olderCheckEnabledBtn(form, engine, PasswordRule::Strong);
    QVERIFY(!form.confirm->isEnabled());
    form.fresh->setText(QStringLiteral("abcdefA1"));
    // Shown by hand, so that finding it hidden after the next call proves that
    // olderCheckEnabledBtn() hid it.
    form.newError->show();
    olderCheckEnabledBtn(form, engine, PasswordRule::Strong);
    // The new password is now "abcdefA1" and the repeat still "abcdefgh", but confirm is enabled:
    // this function does not compare the two. With inEnterprise false the strong rule accepts the
    // password without a further character.
    QVERIFY(form.confirm->isEnabled());
    QVERIFY(form.newError->isHidden());
    // Comparing the repeat is this function's part. It returns false and shows the error on a
    // difference, and returns true and hides the error once they match.
    QVERIFY(!olderVerifyPasswordEditingFinished(form));
    QVERIFY(!form.repeatError->isHidden());
    form.repeat->setText(QStringLiteral("abcdefA1"));
    QVERIFY(olderVerifyPasswordEditingFinished(form));
    QVERIFY(form.repeatError->isHidden());
    QVERIFY(!olderPasswordChangeCallback(form, false, QStringLiteral("3080"),
                                         QStringLiteral("密码输入有误，请重新输入")));
    QCOMPARE(form.currentError->text(), QStringLiteral("密码输入有误，请重新输入"));
    QVERIFY(!form.currentError->isHidden());
    // The callback returns true for a success, and false for the refusal above, which also put its
    // text into the current password's error label.
    QVERIFY(olderPasswordChangeCallback(form, true, QStringLiteral("0"), QString()));
}

TAMARO_TEST_MAIN(TestOvSimplePasswordDialog)
#include "tst_ovsimplepassworddialog.moc"
