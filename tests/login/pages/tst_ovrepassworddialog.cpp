/*
 * Drives the change-password dialog inside a visible parent window and checks what it shows and
 * which requests it sends. Before each test a fresh dialog gets a record holding the account and
 * the old password, is shown, and has its two inputs and OK button looked up by object name. The
 * tests fill the inputs through a helper that can also play the user leaving a field, which is
 * when a field is checked. They then read error texts, button state and dialog height, or count
 * signals with QSignalSpy.
 */
#include "ovlogintitleinput.h"
#include "ovrepassworddialog.h"

#include <ovpushbutton.h>
#include <testenvironment.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace OvLoginDef;

class TestOvRePasswordDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void okNeedsBothFields_data();
    void okNeedsBothFields();
    void oldPasswordIsRefusedOnLeavingAndOnOk();
    void mismatchIsShownUnderTheConfirmation();
    void heightFollowsTheErrorLines();
    void acceptedRequestCarriesTheNewPassword();
    void recordGivenWhileHiddenAppliesAtTheNextShow();
    void closingEmptiesTheFields();

private:
    void type(OvLoginTitleInput *input, const QString &text, bool leave = true);

    QWidget *m_window = nullptr;
    OvRePasswordDialog *m_dialog = nullptr;
    OvLoginTitleInput *m_new = nullptr;
    OvLoginTitleInput *m_confirm = nullptr;
    QPushButton *m_ok = nullptr;
};

void TestOvRePasswordDialog::initTestCase()
{
    useTemporaryHome();
    // QSignalSpy keeps signal arguments as QVariant, so the record type must be registered before
    // the request signal is spied on and unpacked.
    qRegisterMetaType<OvChangePassword>();
}

void TestOvRePasswordDialog::init()
{
    m_window = new QWidget;
    m_window->resize(800, 600);
    m_window->show();
    m_dialog = new OvRePasswordDialog(m_window);
    OvChangePassword record;
    record.account = QStringLiteral("zhang");
    record.oldPassword = QStringLiteral("Oldpass12");
    record.fromLogin = true;
    // This old password is what the new one is compared with in the tests below, so changing it
    // here changes which inputs are refused.
    m_dialog->setChangePassword(record);
    m_dialog->show();
    // A renamed child makes findChild return null, and the tests would then crash on these
    // pointers instead of failing a check.
    m_new = m_dialog->findChild<OvLoginTitleInput *>(QStringLiteral("inputPassword"));
    m_confirm = m_dialog->findChild<OvLoginTitleInput *>(QStringLiteral("confirmPassword"));
    m_ok = m_dialog->findChild<QPushButton *>(QStringLiteral("btnOk"));
}

void TestOvRePasswordDialog::cleanup()
{
    // The dialog has this window as its parent and is deleted with it, so it needs no delete of
    // its own.
    delete m_window;
}

// Emitting sigEditStateChanged(false) by hand plays the loss of focus without depending on real
// focus changes. With leave set to false the text changes but the field is not checked, which
// suits tests that look at the OK button or at a click alone.
void TestOvRePasswordDialog::type(OvLoginTitleInput *input, const QString &text, bool leave)
{
    input->setText(text);
    if (leave)
        emit input->sigEditStateChanged(false);
}

void TestOvRePasswordDialog::okNeedsBothFields_data()
{
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("both empty") << ""
                                << "" << false;
    QTest::newRow("confirmation empty") << "Newpass12"
                                        << "" << false;
    QTest::newRow("new empty") << ""
                               << "Newpass12" << false;
    // The two texts differ and OK is still enabled: the button asks only that both fields are
    // filled, and the comparison comes later.
    QTest::newRow("both") << "Newpass12"
                          << "Other123" << true;
}

void TestOvRePasswordDialog::okNeedsBothFields()
{
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(bool, enabled);
    type(m_new, newPassword, false);
    type(m_confirm, confirmation, false);
    QCOMPARE(m_ok->isEnabled(), enabled);
}

void TestOvRePasswordDialog::oldPasswordIsRefusedOnLeavingAndOnOk()
{
    QSignalSpy requests(m_dialog, &OvRePasswordDialog::sigRePassword);
    type(m_new, QStringLiteral("Oldpass12"));
    QVERIFY(m_new->errorText().contains(QStringLiteral("新密码不能与旧密码相同")));
    // This text differs from the new password, so a match check would leave an error here. It is
    // not left, because the click stops at the refused old password.
    type(m_confirm, QStringLiteral("Different1"), false);
    QVERIFY(m_ok->isEnabled());
    m_ok->click();
    QVERIFY(requests.isEmpty());
    // The match check did not run after the failed one.
    QVERIFY(m_confirm->errorText().isEmpty());
    // A refused click leaves OK usable for another try, unlike an accepted one, which disables it.
    QVERIFY(m_ok->isEnabled());
}

void TestOvRePasswordDialog::mismatchIsShownUnderTheConfirmation()
{
    type(m_new, QStringLiteral("Newpass12"));
    type(m_confirm, QStringLiteral("Newpass13"));
    QVERIFY(m_confirm->errorText().contains(QStringLiteral("两次密码输入不一致")));
    // Typing again leaves the error until the field is checked again.
    type(m_confirm, QStringLiteral("Newpass12"), false);
    QVERIFY(!m_confirm->errorText().isEmpty());
    // The text already matches; only this second leaving runs the check again and clears the
    // error.
    emit m_confirm->sigEditStateChanged(false);
    QVERIFY(m_confirm->errorText().isEmpty());
}

void TestOvRePasswordDialog::heightFollowsTheErrorLines()
{
    type(m_new, QStringLiteral("Newpass12"));
    // Measured once the first field has been left with an acceptable password, so the difference
    // below comes from the confirmation's error line alone.
    const int plain = m_dialog->height();
    type(m_confirm, QStringLiteral("Newpass13"));
    const int withError = m_dialog->height();
    // The error must add at least 20 pixels; on failure the message gives both heights.
    QVERIFY2(withError >= plain + 20, qPrintable(QStringLiteral("%1 -> %2").arg(plain).arg(withError)));
    type(m_confirm, QStringLiteral("Newpass12"));
    // The height has to return to exactly the earlier value, so repeated errors cannot make the
    // dialog creep larger.
    QCOMPARE(m_dialog->height(), plain);
}

void TestOvRePasswordDialog::acceptedRequestCarriesTheNewPassword()
{
    QSignalSpy requests(m_dialog, &OvRePasswordDialog::sigRePassword);
    type(m_new, QStringLiteral("Newpass12"));
    type(m_confirm, QStringLiteral("Newpass12"));
    m_ok->click();
    QCOMPARE(requests.size(), 1);
    // The outer first() picks the emission and the inner one its only unpacked argument, the
    // record.
    const auto request = requests.first().first().value<OvChangePassword>();
    QCOMPARE(request.navigator, Navigator_ModifyUserPassword);
    QCOMPARE(request.newPassword, QStringLiteral("Newpass12"));
    // Account and old password come from the record given in init, so the dialog must carry them
    // through and add the new password to them.
    QCOMPARE(request.account, QStringLiteral("zhang"));
    QCOMPARE(request.oldPassword, QStringLiteral("Oldpass12"));
    QVERIFY(!m_ok->isEnabled());
}

void TestOvRePasswordDialog::recordGivenWhileHiddenAppliesAtTheNextShow()
{
    auto *tips = m_dialog->findChild<QLabel *>(QStringLiteral("passwordTips"));
    auto *title = m_dialog->findChild<OvPushButton *>(QStringLiteral("titleBtn"));
    QCOMPARE(title->text(), QStringLiteral("请修改初始密码"));
    m_dialog->hide();
    OvChangePassword record;
    record.enhancePassword = true;
    m_dialog->setChangePassword(record);
    // A hidden dialog only keeps the record; its title stays as it was until the next show.
    QCOMPARE(title->text(), QStringLiteral("请修改初始密码"));
    m_dialog->show();
    QCOMPARE(title->text(), QStringLiteral("管理员提高了密码的安全强度，重置密码后，才能登录"));
    QVERIFY(tips->text().contains(QStringLiteral("和字符")));
    // While shown a record changes the texts at once.
    record.fromLogin = true;
    // enhancePassword is still true in this record, so the title also proves that fromLogin wins
    // when both are set.
    m_dialog->setChangePassword(record);
    QCOMPARE(title->text(), QStringLiteral("请修改初始密码"));
}

void TestOvRePasswordDialog::closingEmptiesTheFields()
{
    QSignalSpy cancels(m_dialog, &OvRePasswordDialog::sigCancelRePassword);
    // The old password followed by a mismatching confirmation puts error text in place, so there
    // is something besides the input to clear.
    type(m_new, QStringLiteral("Oldpass12"));
    type(m_confirm, QStringLiteral("x"));
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(cancels.size(), 1);
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_new->text().isEmpty());
    QVERIFY(m_new->errorText().isEmpty());
    QVERIFY(m_confirm->text().isEmpty());
}

TAMARO_TEST_MAIN(TestOvRePasswordDialog)
#include "tst_ovrepassworddialog.moc"
