// The older change-password dialogs on the adaptor over a fake engine: the rule's enterprise flag, the
// buttons and lines while typing, the checks before sending, the refusal texts by code, one request at a time
// and answers to other dialogs' requests ignored, fields kept between showings.

#include "adaptorfixture.h"
#include "testenvironment.h"

#include <passworddialog.h>
#include <passwordresetadaptor.h>
#include <simplepassworddialog.h>

#include <ovpasswordrules.h>
#include <ovthemeconfig.h>
#include <ovuseraccountadaptor.h>
#include <rooksdkadaptor.h>
#include <utils.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {
// The object names of one dialog's fields, lines and buttons.
struct DialogNames
{
    // The two tables below are filled by position, so a change of this order must be made in both
    // of them.
    const char *cur, *fresh, *ver, *curError, *newHint, *verError, *ok;
};
const DialogNames strongNames{"mainCurPasswordEntry",    "mainNewPasswordEntry", "mainVerifyPasswordEntry",
                              "labelCurPassword2",       "labelNewPassword2",    "labelVerifyPassword2",
                              "generalChangepwdOKButton"};
const DialogNames simpleNames{"le_cur", "le_new", "le_ver", "lb_cur2", "lb_new2", "lb_ver2", "bt_ok"};
} // namespace

// QObject has to be the first base for moc. The fixture supplies the adaptor, the fake engine and
// the delivery of its answers.
class TestPasswordDialogs : public QObject, public AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useTemporaryHome();
        OvThemeConfig::instance();
    }
    void init();
    void cleanup() { stopAdaptor(); }
    void ruleReadsTheEnterpriseFlag();
    // Tests that need nothing but the kind of dialog share the two rows of dialogs().
    void formSizesAndTexts_data() { dialogs(); }
    void formSizesAndTexts();
    void confirmFollowsTheFields_data();
    void confirmFollowsTheFields();
    void checksBeforeSending_data();
    void checksBeforeSending();
    void refusalTextsByCode_data();
    void refusalTextsByCode();
    void oneRequestAtATime_data() { dialogs(); }
    void oneRequestAtATime();
    void successClosesAndKeepsTheFields_data() { dialogs(); }
    void successClosesAndKeepsTheFields();
    void languageChangeRestoresTheTexts_data() { dialogs(); }
    void languageChangeRestoresTheTexts();

private:
    void dialogs()
    {
        QTest::addColumn<bool>("simple");
        QTest::newRow("PassWordDialog") << false;
        QTest::newRow("SimPlePasswordDialog") << true;
    }
    // Also points names at the matching table, so fill() and ok() may be used only after a dialog
    // has been made. Each dialog gets a password adaptor of its own over the one shared account
    // adaptor, which is the arrangement oneRequestAtATime() depends on.
    std::unique_ptr<BaseFramelessDialog> make(bool simple)
    {
        names = simple ? &simpleNames : &strongNames;
        auto *engine = new OvPasswordAdaptor(m_adaptor.get());
        if (simple)
            return std::make_unique<SimPlePasswordDialog>(nullptr, engine);
        return std::make_unique<PassWordDialog>(nullptr, engine);
    }
    QLineEdit *field(QWidget &dialog, const char *name)
    {
        return dialog.findChild<QLineEdit *>(QLatin1String(name));
    }
    QLabel *line(QWidget &dialog, const char *name)
    {
        return dialog.findChild<QLabel *>(QLatin1String(name));
    }
    QPushButton *ok(QWidget &dialog) { return dialog.findChild<QPushButton *>(QLatin1String(names->ok)); }
    // setText() reports changed text but not finished editing, so a hint that waits for the end of
    // editing is not triggered by this.
    void fill(QWidget &dialog, const QString &current, const QString &fresh, const QString &repeat)
    {
        field(dialog, names->cur)->setText(current);
        field(dialog, names->fresh)->setText(fresh);
        field(dialog, names->ver)->setText(repeat);
    }
    // Counts the calls that reached the fake engine from all dialogs of the test, not from a
    // single one.
    int sent() const { return m_engine->callsNamed(QStringLiteral("changePassword")).size(); }
    // Plays the server's part: a code of 0 is success, other codes are refusals. The result enters
    // through the engine's callbacks, and deliver() passes it on before this returns, so a test
    // can check the dialog straight away.
    void answer(int code)
    {
        RookSDK::OvBaseResult result;
        result.code = code;
        m_engine->callbacks()->onChangePasswordResult(result);
        deliver();
    }

    // Set by make() and null until then.
    const DialogNames *names = nullptr;
};

// The adaptor must be started before it can take the account. The account name returns as the
// first argument of the request, and the remembered password is the one a new password may not
// repeat.
void TestPasswordDialogs::init()
{
    startAdaptor();
    m_adaptor->signInAccount = QStringLiteral("demo");
    m_adaptor->rememberSignInPassword(QStringLiteral("Signin12!"));
}

// The rule itself is the current dialogs' (tst_ovsimplepassworddialog); the older dialogs read the
// signed-in account's enterprise flag for it.
void TestPasswordDialogs::ruleReadsTheEnterpriseFlag()
{
    // Eight characters with upper case, lower case and a digit are enough outside an enterprise.
    // Inside one the same text fails until the added dot gives it a symbol.
    const QString password = QStringLiteral("Abcdefg1");
    std::atomic<bool> &flag = RookSdkAdaptor::getInstance()->inEnterprise;
    flag.store(false);
    QVERIFY(checkPasswordRule(password));
    flag.store(true);
    QVERIFY(!checkPasswordRule(password));
    QVERIFY(checkPasswordRule(password + QLatin1Char('.')));
    // Put back so that the flag does not stay set on the shared adaptor.
    flag.store(false);
}

void TestPasswordDialogs::formSizesAndTexts()
{
    QFETCH(bool, simple);
    const auto dialog = make(simple);
    QCOMPARE(dialog->size(), simple ? QSize(464, 353) : QSize(464, 345));
    QCOMPARE(dialog->objectName(),
             simple ? QStringLiteral("SimPlePasswordDialog") : QStringLiteral("PassWordDialog"));
    QCOMPARE(field(*dialog, names->cur)->echoMode(), QLineEdit::Password);
    QCOMPARE(field(*dialog, names->fresh)->placeholderText(),
             simple ? QStringLiteral("密码由8~16位数字、大小写字母组成")
                    : QStringLiteral("密码由8-16位数字、大小写字母和字符组成"));
    // The dialog is never shown in this test, so isHidden() is used: it tells an explicitly hidden
    // line from one whose window is merely not open.
    for (const char *name : {names->curError, names->newHint, names->verError})
        QVERIFY(line(*dialog, name)->isHidden());
    QVERIFY(!ok(*dialog)->isEnabled());
    QVERIFY(!dialog->styleSheet().isEmpty());
}

// The first row shows that a differing repeat does not hold Confirm back, as the comparison comes
// only with the click. The simple rows show that this dialog asks for no symbol even in an
// enterprise, but refuses a blank or a Chinese character.
void TestPasswordDialogs::confirmFollowsTheFields_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("enterprise");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<bool>("enabled");
    const QString strong = QStringLiteral("Newpass12!");
    const QString plain = QStringLiteral("Newpass12");
    QTest::newRow("strong: repeat may differ") << false << true << strong << QStringLiteral("x") << true;
    QTest::newRow("strong: no symbol in an enterprise") << false << true << plain << plain << false;
    QTest::newRow("strong: letters and digits outside") << false << false << plain << plain << true;
    QTest::newRow("strong: empty repeat") << false << true << strong << QString() << false;
    QTest::newRow("simple: letters and digits") << true << true << plain << plain << true;
    QTest::newRow("simple: a blank") << true << false << plain + QLatin1Char(' ') << plain << false;
    QTest::newRow("simple: chinese") << true << false << plain + QStringLiteral("中") << plain << false;
}

// Confirm is enabled for three filled fields whose new password passes the rule.
void TestPasswordDialogs::confirmFollowsTheFields()
{
    QFETCH(bool, simple);
    QFETCH(bool, enterprise);
    QFETCH(QString, fresh);
    QFETCH(QString, repeat);
    QFETCH(bool, enabled);
    // Set before the fields are filled, because the rule reads the flag while the text changes.
    m_adaptor->inEnterprise.store(enterprise);
    const auto dialog = make(simple);
    fill(*dialog, QStringLiteral("Old12345"), fresh, repeat);
    QCOMPARE(ok(*dialog)->isEnabled(), enabled);
}

void TestPasswordDialogs::checksBeforeSending_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("newHint");
    QTest::addColumn<bool>("mismatch");
    const QString good = QStringLiteral("Newpass12!");
    for (const bool simple : {false, true}) {
        // Becomes part of the row name, so the same case can be told apart for the two dialogs.
        const char *prefix = simple ? "simple: " : "strong: ";
        QTest::addRow("%ssent", prefix) << simple << good << good << QString() << false;
        QTest::addRow("%smismatching repeat", prefix)
            << simple << good << QStringLiteral("Other12!") << QString() << true;
        // The repeat matches here, so the only thing left to object to is the reuse of the current
        // password.
        QTest::addRow("%ssign-in password", prefix)
            << simple << QStringLiteral("Signin12!") << QStringLiteral("Signin12!")
            << QStringLiteral("您修改的密码与上次相同，请重新输入修改的密码") << false;
    }
}

// The new password is checked first, the repeat only when it passes; only a passing pair is sent.
void TestPasswordDialogs::checksBeforeSending()
{
    QFETCH(bool, simple);
    QFETCH(QString, fresh);
    QFETCH(QString, repeat);
    QFETCH(QString, newHint);
    QFETCH(bool, mismatch);
    // The stricter setting applies, and all passwords of the rows contain a symbol. They get past
    // the rule and reach the checks made on the click.
    m_adaptor->inEnterprise.store(true);
    const auto dialog = make(simple);
    fill(*dialog, QStringLiteral("Old12345"), fresh, repeat);
    QVERIFY(ok(*dialog)->isEnabled());
    ok(*dialog)->click();
    QCOMPARE(!line(*dialog, names->newHint)->isHidden(), !newHint.isEmpty());
    if (!newHint.isEmpty())
        QCOMPARE(line(*dialog, names->newHint)->text(), newHint);
    QCOMPARE(!line(*dialog, names->verError)->isHidden(), mismatch);
    // Either message stops the request. The count must then be exactly 0, and otherwise exactly 1.
    const bool expectSent = newHint.isEmpty() && !mismatch;
    QCOMPARE(sent(), expectSent ? 1 : 0);
    if (expectSent)
        QCOMPARE(m_engine->callsNamed(QStringLiteral("changePassword")).first().args,
                 (QVariantList{QByteArray("demo"), QByteArray("Old12345"), fresh.toUtf8(), QByteArray()}));
}

// Two codes have a text of their own, both naming a wait of 30 minutes. The others, an unknown
// code among them, fall back to the text for a wrong password.
void TestPasswordDialogs::refusalTextsByCode_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const QString wrong = QStringLiteral("密码输入有误，请重新输入");
    for (const bool simple : {false, true}) {
        const char *prefix = simple ? "simple: " : "strong: ";
        QTest::addRow("%s1000017", prefix)
            << simple << 1000017 << QStringLiteral("密码输入错误次数过多，请30分钟后再试");
        QTest::addRow("%s1000016", prefix)
            << simple << 1000016 << QStringLiteral("您的操作过于频繁，请30分钟后再试");
        QTest::addRow("%s2013", prefix) << simple << 2013 << wrong;
        QTest::addRow("%sstand-in's 2001", prefix) << simple << 2001 << wrong;
        QTest::addRow("%sformat code 3080", prefix) << simple << 3080 << wrong;
        QTest::addRow("%sunknown", prefix) << simple << 987654 << wrong;
    }
}

void TestPasswordDialogs::refusalTextsByCode()
{
    QFETCH(bool, simple);
    QFETCH(int, code);
    QFETCH(QString, text);
    const auto dialog = make(simple);
    const QString good = QStringLiteral("Newpass12!");
    fill(*dialog, QStringLiteral("Old12345"), good, good);
    dialog->show();
    ok(*dialog)->click();
    answer(code);
    // A refusal leaves the dialog open with the typed password in place and Confirm enabled again,
    // so the user can correct it and retry.
    QVERIFY(dialog->isVisible());
    QCOMPARE(line(*dialog, names->curError)->text(), text);
    QVERIFY(!line(*dialog, names->curError)->isHidden());
    QCOMPARE(field(*dialog, names->cur)->text(), QStringLiteral("Old12345"));
    QVERIFY(ok(*dialog)->isEnabled());
}

// Confirm waits for the answer; an answer nobody asked for, or another dialog's, changes nothing.
void TestPasswordDialogs::oneRequestAtATime()
{
    QFETCH(bool, simple);
    const auto dialog = make(simple);
    // Of the same kind as the first, so the names set by make() fit both.
    const auto other = make(simple);
    const QString good = QStringLiteral("Newpass12!");
    fill(*dialog, QStringLiteral("Old12345"), good, good);
    dialog->show();
    other->show();
    // No request is out yet, so this refusal must not put an error on the dialog.
    answer(2013);
    QVERIFY(line(*dialog, names->curError)->isHidden());
    ok(*dialog)->click();
    QVERIFY(!ok(*dialog)->isEnabled());
    // Calls the slot directly, past the disabled button. The slot itself has to refuse a second
    // request.
    QMetaObject::invokeMethod(dialog.get(), "onChangeButtonClicked");
    // Typing normally decides again whether Confirm is enabled. Here the fields end up valid once
    // more, yet the button must stay disabled until the answer has come.
    field(*dialog, names->ver)->setText(good + QLatin1Char('x'));
    field(*dialog, names->ver)->setText(good);
    QVERIFY(!ok(*dialog)->isEnabled());
    QCOMPARE(sent(), 1);
    // The answer reaches both adaptors, but only the dialog that asked may close. The other one
    // stays open and shows no error.
    answer(0);
    QVERIFY(!dialog->isVisible());
    QVERIFY(other->isVisible());
    QVERIFY(line(*other, names->curError)->isHidden());
}

void TestPasswordDialogs::successClosesAndKeepsTheFields()
{
    QFETCH(bool, simple);
    const auto dialog = make(simple);
    const QString good = QStringLiteral("Newpass12!");
    fill(*dialog, QStringLiteral("Old12345"), good, good);
    dialog->show();
    ok(*dialog)->click();
    answer(0);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The same object is shown a second time, and the fields still hold what was typed before the
    // success.
    dialog->show();
    QCOMPARE(field(*dialog, names->cur)->text(), QStringLiteral("Old12345"));
    QCOMPARE(field(*dialog, names->fresh)->text(), good);
    // A plain QDialog is rejected by Escape, so staying visible means that the key is held back by
    // the dialog.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
}

void TestPasswordDialogs::languageChangeRestoresTheTexts()
{
    QFETCH(bool, simple);
    const auto dialog = make(simple);
    fill(*dialog, QStringLiteral("Old12345"), QStringLiteral("short"), QStringLiteral("short"));
    // fill() does not finish editing, so the slot is called by name to bring up the hint for the
    // five-character password. The two dialogs name this slot differently, and a renamed slot
    // would only fail at run time.
    QMetaObject::invokeMethod(dialog.get(), simple ? "onLeNewEditingFinsh" : "onNewPasswordEditingFinsh");
    QCOMPARE(line(*dialog, names->newHint)->text(), QStringLiteral("密码由8-16位数字、大小写字母组成"));
    // Sent directly, so it has been handled when the call returns. The hint goes back to the
    // form's own text, which differs between the two dialogs, while the typed password is kept.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(dialog.get(), &change);
    QCOMPARE(line(*dialog, names->newHint)->text(),
             simple ? QStringLiteral("8-16位数字、大小写字母和字符组成")
                    : QStringLiteral("密码由8-16位数字、大小写字母和字符组成"));
    QCOMPARE(field(*dialog, names->fresh)->text(), QStringLiteral("short"));
}

TAMARO_TEST_MAIN(TestPasswordDialogs)
#include "tst_passworddialogs.moc"
