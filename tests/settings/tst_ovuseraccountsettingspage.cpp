// The personal-account page on the real adaptor over the fake engine: what it shows of the account, the
// rename and e-mail roads with their results, the auto-login text, the quit and the avatar editor's seam.

#include "settingsfixture.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <modalrun.h>
#include <ovappexit.h>
#include <ovavatareditor.h>
#include <ovbubblewidget.h>
#include <ovdialog.h>
#include <ovdialogwhitlineedit.h>
#include <ovlineedit.h>
#include <ovsimplepassworddialog.h>
#include <ovtoast.h>
#include <ovuseraccountadaptor.h>
#include <ovuseraccountsettingspage.h>
#include <rooksdkadaptor.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <ovimageview.h>

#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Drives the account page from both ends. signIn() sends the values of an Account through the fake
// engine's callbacks into the adaptor, makePage() builds and shows the page on that adaptor, and
// clicks are then checked by the calls the engine recorded. profileResult() returns the engine's
// answers to the page. Dialogs the page runs modally reach m_dialogs.answer, which plays the user.
// The tests sign in before they make the page, so the page starts with the account's data in
// place.
struct Account
{
    QString name = QStringLiteral("演示用户");
    QString email = QStringLiteral("demo@velmora.invalid");
    QString account = QStringLiteral("demo");
    QString secondAccount;
    QString enterprise = QStringLiteral("Velmora 演示企业");
};

// Answers each modal run with what the test asks for and remembers which dialogs ran.
struct DialogAnswers
{
    // Object names in the order the dialogs ran. Tests compare the whole list, so an extra dialog
    // fails them too.
    QStringList ran;
    // Receives the dialog itself, so a test can type and click in it. The number returned is the
    // result of the run; the default 0 dismisses the dialog.
    std::function<int(QDialog *)> answer = [](QDialog *) { return 0; };
};

// Takes the place of the avatar editor and writes down the calls it receives, so the test can see
// what the page asks of it without a real editor.
class RecordingAvatarEditor : public OvAvatarEditor
{
public:
    // Qt::Window makes the widget a window of its own instead of a part of the page. The parent
    // still owns it and deletes it.
    explicit RecordingAvatarEditor(QWidget *parent)
        : OvAvatarEditor(parent)
        , window(new QWidget(parent, Qt::Window))
    {}
    QWidget *widget() const override { return window; }
    void setAvatarPath(const QString &path) override { calls << QStringLiteral("setAvatarPath ") + path; }
    void resetZoom() override { calls << QStringLiteral("resetZoom"); }

    QWidget *window;
    QStringList calls;
};
} // namespace

// The members set up in init() surround the page: the modal runner, the exit hook and the adaptor
// have to be in place before makePage() and stay until cleanup() has destroyed the page.
class TestOvUserAccountSettingsPage : public QObject, public SettingsFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void countryCodeIsStripped_data();
    void countryCodeIsStripped();
    void headerTextsAreCut_data();
    void headerTextsAreCut();
    void pageShowsTheCachedAccount();
    void accountRowFollowsTheSecondIdentifier_data();
    void accountRowFollowsTheSecondIdentifier();
    void renameFollowsTheClientConfiguration_data();
    void renameFollowsTheClientConfiguration();
    void emailRowStates();
    void emailIsVerifiedThroughTheEngine();
    void takenEmailRedrawsTheRow();
    void emailDialogChecksTheAddress();
    void nameDialogRefusesBadNames_data();
    void nameDialogRefusesBadNames();
    void renameIsSentAsTypedAndCachedOnSuccess();
    void refusedRenames_data();
    void refusedRenames();
    void interleavedResultsGoToTheirField();
    void autoLoginIsStoredAsItsTexts();
    void quitEndsTheApplicationWithoutSigningOut_data();
    void quitEndsTheApplicationWithoutSigningOut();
    void avatarEditorComesThroughTheSeam();
    void headPhotoIsRound();
    void passwordDialogIsKeptWithTheFlagOfItsCreation();
    void hoverBubblesComeAndGo();
    void englishWidths_data();
    void englishWidths();
    void changePasswordButtonFollowsItsKey_data();
    void changePasswordButtonFollowsItsKey();

private:
    void signIn(const Account &account = Account());
    OvUserAccountSettingsPage *makePage();
    // Looks the label up by object name and returns null when there is none. Most callers use the
    // result unchecked, so renaming a widget on the page means changing these names as well.
    QLabel *label(const char *name) const { return m_page->findChild<QLabel *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const
    {
        return m_page->findChild<QPushButton *>(QLatin1String(name));
    }
    void profileResult(int code, int kind, const char *message = "");
    QString toastText() const;

    std::unique_ptr<OvUserAccountSettingsPage> m_page;
    DialogAnswers m_dialogs;
    std::unique_ptr<ScopedModalRunner> m_runner;
    // Exit codes recorded in place of ending the process.
    QList<int> m_exits;
};

void TestOvUserAccountSettingsPage::init()
{
    startEngine();
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
    m_dialogs = DialogAnswers();
    // The runner reads m_dialogs.answer at the time a dialog runs, so a test may replace the
    // answer after init(), even between two clicks.
    m_runner = std::make_unique<ScopedModalRunner>([this](QDialog *dialog) {
        m_dialogs.ran << dialog->objectName();
        return m_dialogs.answer(dialog);
    });
    m_exits.clear();
    // Without this hook a confirmed quit would go to the application's real exit and could end the
    // test run.
    setAppExit([this](int code) { m_exits << code; });
    // nameDialogRefusesBadNames() stores a character list in the shared cache. Both keys are
    // cleared so that the list does not decide which names a later test may use.
    OvCache::instance()->remove(cacheKeyNameSupportCharacters());
    OvCache::instance()->remove(cacheKeyNameDefaultSupportCharacters());
}

// The page goes first, while the adaptor and the hooks it may use still exist. The avatar factory
// must be cleared because it captures local variables of the test that installed it. Objects
// waiting for deleteLater() are then freed before the adaptor stops.
void TestOvUserAccountSettingsPage::cleanup()
{
    m_page.reset();
    OvAvatarEditor::setFactory({});
    setAppExit({});
    m_runner.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopAdaptor();
}

void TestOvUserAccountSettingsPage::signIn(const Account &account)
{
    RookSDK::OvAccountInfo info;
    info.userId = settingsUserId;
    // The byte arrays are named locals so that the bytes behind constData() live until the
    // callback has been called. Pointers into temporaries would dangle at the end of their
    // statements.
    const QByteArray name = account.name.toUtf8();
    const QByteArray email = account.email.toUtf8();
    const QByteArray id = account.account.toUtf8();
    const QByteArray second = account.secondAccount.toUtf8();
    info.displayName = name.constData();
    info.textA = email.constData();
    info.textC = id.constData();
    info.textD = second.constData();
    m_engine->callbacks()->onGetUserFullInfo(info, 0);
    RookSDK::OvEnterpriseInfoResult enterprise;
    const QByteArray enterpriseName = account.enterprise.toUtf8();
    enterprise.enterpriseName = enterpriseName.constData();
    m_engine->callbacks()->onGetEnterpriseInfoResult(enterprise);
    RookSDK::OvClientConfigResult config;
    // Renaming is allowed by default, because several tests click the rename button.
    // renameFollowsTheClientConfiguration() sends a second configuration to change this.
    config.uiCustomization.enableChangeName = true;
    m_engine->callbacks()->onClientConfigResult(config);
    deliver();
    // Forgets what signing in itself caused, so the tests count only the calls made from here on.
    m_engine->clearCalls();
}

// m_page owns the page, and cleanup() destroys it. The page is shown at once because several tests
// check isVisible(), which is false for the children of a window that is not shown.
OvUserAccountSettingsPage *TestOvUserAccountSettingsPage::makePage()
{
    m_page = std::make_unique<OvUserAccountSettingsPage>(nullptr, new OvUserAccountAdaptor(m_adaptor.get()));
    m_page->show();
    return m_page.get();
}

// Answers an updateProfile request. The kind says which field the result belongs to: 0 is the
// name, 1 the e-mail address and 2 the picture. The first two are also the first argument of the
// request.
void TestOvUserAccountSettingsPage::profileResult(int code, int kind, const char *message)
{
    RookSDK::OvUpdateProfileResult result;
    result.code = code;
    result.kind = kind;
    result.message = message;
    m_engine->callbacks()->onUpdateProfileResult(result);
    deliver();
}

// Gives an empty string when no toast is up, so a missing toast fails the comparison instead of
// crashing the test.
QString TestOvUserAccountSettingsPage::toastText() const
{
    OvToastDialog *toast = OvToast::instance()->currentToast();
    return toast ? toast->label()->text() : QString();
}

// The rows fit one rule: without a plus the text stays as it is; with one, everything up to the
// plus and the digits right after it is dropped, and then the hyphens are removed.
void TestOvUserAccountSettingsPage::countryCodeIsStripped_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plus, code, hyphen, number") << "+86-13800000000"
                                                << "13800000000";
    QTest::newRow("no plus") << "86-100"
                             << "86-100";
    QTest::newRow("plain account") << "demo"
                                   << "demo";
    // With no hyphen to end the country code, the digits after the plus are all taken for it and
    // nothing is left.
    QTest::newRow("plus and digits only") << "+8613800000000"
                                          << "";
    QTest::newRow("hyphens removed after the code") << "+1-555-0100"
                                                    << "5550100";
    // "tel+44" is dropped, the blank ends the run of digits and stays, and " 20-7946" loses its
    // hyphen to become " 207946".
    QTest::newRow("text before the plus is dropped") << "tel+44 20-7946"
                                                     << " 207946";
    QTest::newRow("empty") << ""
                           << "";
}

void TestOvUserAccountSettingsPage::countryCodeIsStripped()
{
    QFETCH(QString, account);
    QFETCH(QString, shown);
    QCOMPARE(stripCountryCode(account), shown);
}

void TestOvUserAccountSettingsPage::headerTextsAreCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("18 characters whole") << QString(18, QLatin1Char('a')) << QString(18, QLatin1Char('a'));
    // One character over the limit: 18 are kept and three dots added, so the result is 21
    // characters long.
    QTest::newRow("19 characters cut")
        << QString(19, QLatin1Char('a')) << QString(18, QLatin1Char('a')) + "...";
    // The limit counts QChars and not bytes. This character takes three bytes in UTF-8, so a cut
    // at 18 bytes would leave only six of them.
    QTest::newRow("chinese cut by characters")
        << QString(20, QChar(0x6F14)) << QString(18, QChar(0x6F14)) + "...";
    QTest::newRow("short") << "演示用户"
                           << "演示用户";
}

void TestOvUserAccountSettingsPage::headerTextsAreCut()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(cutHeaderText(text), shown);
    Account account;
    account.name = text;
    account.enterprise = text;
    signIn(account);
    makePage();
    QCOMPARE(label("lb_name")->text(), shown);
    QCOMPARE(label("lb_companyname")->text(), shown);
    // The tooltip of the name row keeps the whole text, also when the header is cut.
    QCOMPARE(label("label_name_desc")->toolTip(), text);
}

void TestOvUserAccountSettingsPage::pageShowsTheCachedAccount()
{
    // Uses the default Account, so the expected texts below are the defaults of that struct.
    signIn();
    makePage();
    QCOMPARE(m_page->size(), QSize(504, 649));
    QCOMPARE(label("lb_name")->text(), QStringLiteral("演示用户"));
    QCOMPARE(label("lb_companyname")->text(), QStringLiteral("Velmora 演示企业"));
    QVERIFY(label("lb_icon")->isHidden());
    QCOMPARE(label("label_name_desc")->text(), QStringLiteral("演示用户"));
    QCOMPARE(label("label_phone_desc")->text(), QStringLiteral("demo"));
    QCOMPARE(label("label_company_desc")->text(), QStringLiteral("Velmora 演示企业"));
    QCOMPARE(label("label_email_desc")->text(), QStringLiteral("demo@velmora.invalid"));
    // Every value of the section starts in one column.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // Maps the label's left edge into the page. The labels have different parents, so their own
    // x() values could not be compared.
    const auto column = [this](const char *name) { return label(name)->mapTo(m_page.get(), QPoint()).x(); };
    QCOMPARE(column("label_email_desc"), column("label_name_desc"));
    QCOMPARE(column("label_company_desc"), column("label_name_desc"));
    QVERIFY(button("pushButton_phone_modify")->isHidden());
    QVERIFY(
        m_page->findChild<QWidget *>(QStringLiteral("widget_account_security_item_password"))->isHidden());
    QVERIFY(m_page->findChild<QCheckBox *>(QStringLiteral("checkBox_autoLogin"))->isHidden());
    QCOMPARE(button("pushButton_logout")->text(), QStringLiteral("退出应用"));
    // The enterprise rule of the change-password dialog is asked for with the account.
    const QVector<FakeCall> asked = m_engine->callsNamed(QStringLiteral("getEnterpriseConfig"));
    // signIn() cleared the recorded calls, so this one request was made when the page was built
    // and shown.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().args.first().toByteArray(), QByteArray("demo"));
    // A name change reaches the row and the header.
    m_engine->callbacks()->onUserNameChanged(settingsUserId, "Anna");
    deliver();
    QCOMPARE(label("label_name_desc")->text(), QStringLiteral("Anna"));
    QCOMPARE(label("lb_name")->text(), QStringLiteral("Anna"));
}

// The sign-in account is "demo" in these rows. The account row is left out only when there is an
// address and the second identifier equals the account; with the row, the section's maximum height
// is 180 instead of 150.
void TestOvUserAccountSettingsPage::accountRowFollowsTheSecondIdentifier_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("maximumHeight");
    QTest::newRow("address and same identifier") << "a@b.cn"
                                                 << "demo" << false << 150;
    QTest::newRow("address, other identifier") << "a@b.cn"
                                               << "other" << true << 180;
    QTest::newRow("no address, same identifier") << ""
                                                 << "demo" << true << 180;
}

void TestOvUserAccountSettingsPage::accountRowFollowsTheSecondIdentifier()
{
    QFETCH(QString, email);
    QFETCH(QString, second);
    QFETCH(bool, shown);
    QFETCH(int, maximumHeight);
    Account account;
    account.email = email;
    account.secondAccount = second;
    signIn(account);
    makePage();
    QCOMPARE(m_page->findChild<QWidget *>(QStringLiteral("widget_account_info_item_phone"))->isVisible(),
             shown);
    QCOMPARE(m_page->findChild<QWidget *>(QStringLiteral("widget_account_info"))->maximumHeight(),
             maximumHeight);
}

void TestOvUserAccountSettingsPage::renameFollowsTheClientConfiguration_data()
{
    QTest::addColumn<bool>("enableChangeName");
    QTest::addColumn<bool>("lockDisplayName");
    QTest::addColumn<bool>("shown");
    QTest::newRow("allowed") << true << false << true;
    QTest::newRow("locked by the enterprise") << true << true << false;
    QTest::newRow("not enabled") << false << false << false;
    QTest::newRow("neither") << false << true << false;
}

void TestOvUserAccountSettingsPage::renameFollowsTheClientConfiguration()
{
    QFETCH(bool, enableChangeName);
    QFETCH(bool, lockDisplayName);
    QFETCH(bool, shown);
    signIn();
    makePage();
    // signIn() allowed renaming, so the button starts out visible and any change below comes from
    // the second configuration.
    QVERIFY(button("pushButton_name_modify")->isVisible());
    RookSDK::OvClientConfigResult config;
    // The two settings come from different parts of the configuration. The button needs
    // enableChangeName on and lockDisplayName off, and the lock wins when both are on.
    config.uiCustomization.enableChangeName = enableChangeName;
    config.enterpriseConfig.lockDisplayName = lockDisplayName;
    m_engine->callbacks()->onClientConfigResult(config);
    deliver();
    QCOMPARE(button("pushButton_name_modify")->isVisible(), shown);
}

void TestOvUserAccountSettingsPage::emailRowStates()
{
    Account account;
    account.email.clear();
    signIn(account);
    makePage();
    QVERIFY(label("label_email_desc")->isHidden());
    QCOMPARE(label("label_email_icon")->text(), QStringLiteral("未设置"));
    QVERIFY(label("label_email_icon")->styleSheet().contains(QLatin1String("#ECEDEF")));
    QCOMPARE(button("pushButton_email_setting")->text(), QStringLiteral("设置"));
    // Writes the adaptor's cached address directly, without an engine callback, so the page has to
    // be told to read it again.
    m_adaptor->accountTextA = QStringLiteral("a@b.cn");
    m_page->refreshAccountInfo();
    QCOMPARE(label("label_email_icon")->text(), QStringLiteral("未验证"));
    QVERIFY(label("label_email_icon")->styleSheet().contains(QLatin1String("#FFFFF4EA")));
    QCOMPARE(button("pushButton_email_setting")->text(), QStringLiteral("验证"));
    QVERIFY(label("label_email_icon")->minimumWidth() >= 48);
    // Same address as before: the verified flag alone changes the badge, its colour and the
    // button's text.
    m_adaptor->emailVerified.store(true);
    m_page->refreshAccountInfo();
    QCOMPARE(label("label_email_icon")->text(), QStringLiteral("已验证"));
    QVERIFY(label("label_email_icon")->styleSheet().contains(QLatin1String("#293DBF69")));
    QCOMPARE(button("pushButton_email_setting")->text(), QStringLiteral("修改"));
}

void TestOvUserAccountSettingsPage::emailIsVerifiedThroughTheEngine()
{
    Account account;
    account.email = QStringLiteral("a-very-long-address-that-is-cut-in-the-row@velmora.invalid");
    signIn(account);
    makePage();
    // The row shows a shortened address; the tooltip holds the whole one.
    QVERIFY(label("label_email_desc")->text() != account.email);
    QCOMPARE(label("label_email_desc")->toolTip(), account.email);
    // An address that is set but not verified is sent at once, without a dialog.
    button("pushButton_email_setting")->click();
    QVERIFY(m_dialogs.ran.isEmpty());
    const QVector<FakeCall> sent = m_engine->callsNamed(QStringLiteral("updateProfile"));
    QCOMPARE(sent.size(), 1);
    // Kind 1 and the whole address as UTF-8 bytes, not the shortened text of the row.
    QCOMPARE(sent.first().args, (QVariantList{qlonglong(1), account.email.toUtf8()}));

    // The cached address is changed while the request is out. The success must put back the
    // address that was sent, which shows that the page remembers its request and does not just
    // keep what the cache holds.
    m_adaptor->accountTextA = QStringLiteral("other@velmora.invalid");
    QString message;
    m_dialogs.answer = [&message](QDialog *dialog) {
        message = dialog->findChild<QLabel *>(QStringLiteral("lb_subTitle_p1"))
                      ? dialog->findChild<QLabel *>(QStringLiteral("lb_subTitle_p1"))->text()
                      : QString();
        return 0;
    };
    profileResult(0, 1);
    QCOMPARE(m_dialogs.ran, QStringList{"emailSentDialog"});
    // The whole address is kept, not the row's cut text.
    QCOMPARE(m_adaptor->accountTextA.get(), account.email);
    // A successful answer means that the mail was sent. The address stays unverified until the
    // engine reports the verification through onUserHasValidateEmail().
    QVERIFY(!m_adaptor->emailVerified.load());
    QCOMPARE(button("pushButton_email_setting")->text(), QStringLiteral("验证"));

    m_engine->callbacks()->onUserHasValidateEmail();
    deliver();
    QVERIFY(m_adaptor->emailVerified.load());
    QCOMPARE(label("label_email_icon")->text(), QStringLiteral("已验证"));
    QCOMPARE(button("pushButton_email_setting")->text(), QStringLiteral("修改"));
}

void TestOvUserAccountSettingsPage::takenEmailRedrawsTheRow()
{
    signIn();
    makePage();
    m_dialogs.answer = [](QDialog *dialog) {
        auto *edit = qobject_cast<OvDialogWhitLineEdit *>(dialog);
        edit->setText(QStringLiteral("taken@velmora.invalid"));
        edit->findChild<QPushButton *>(QStringLiteral("bt_ok"))->click();
        return 0;
    };
    // With a verified address the button opens the dialog. Unverified, it would send the address
    // straight away and the answer above would not run.
    m_adaptor->emailVerified.store(true);
    m_page->refreshAccountInfo();
    button("pushButton_email_setting")->click();
    QCOMPARE(label("label_email_desc")->toolTip(), QStringLiteral("taken@velmora.invalid"));
    // The address entered is now in the row as not verified, so this second click sends it.
    button("pushButton_email_setting")->click();
    profileResult(600001, 1);
    QCOMPARE(toastText(), QStringLiteral("邮箱已存在，请重新输入"));
    // The refused address was only in the row. The row returns to the cached address, and with it
    // to the verified state.
    QCOMPARE(label("label_email_desc")->toolTip(), QStringLiteral("demo@velmora.invalid"));
    QCOMPARE(label("label_email_icon")->text(), QStringLiteral("已验证"));
    // Unlike a refused rename, a refused address leaves the name row enabled.
    QVERIFY(label("label_name_desc")->isEnabled());
}

void TestOvUserAccountSettingsPage::emailDialogChecksTheAddress()
{
    Account account;
    account.email.clear();
    signIn(account);
    makePage();
    QPointer<OvDialogWhitLineEdit> seen;
    QString error;
    int height = 0;
    // One run tries both cases: the bad address leaves the dialog open with its error, and the
    // good one, entered in the same dialog, is accepted.
    m_dialogs.answer = [&](QDialog *dialog) {
        seen = qobject_cast<OvDialogWhitLineEdit *>(dialog);
        height = seen->height();
        seen->setText(QStringLiteral("not an address"));
        seen->findChild<QPushButton *>(QStringLiteral("bt_ok"))->click();
        error = seen->findChild<QLabel *>(QStringLiteral("label_error"))->text();
        seen->setText(QStringLiteral("new@velmora.invalid"));
        seen->findChild<QPushButton *>(QStringLiteral("bt_ok"))->click();
        return 0;
    };
    button("pushButton_email_setting")->click();
    // 210 is the height without a current address. The dialog opened further down has one to show
    // and is 265 high.
    QCOMPARE(height, 210);
    QCOMPARE(error, QStringLiteral("邮箱格式有误"));
    // The dialog is freed through deleteLater(). Sending the deferred deletes here lets the
    // QPointer check that nothing keeps it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!seen);
    // Shown as not verified; nothing is sent until "验证".
    QVERIFY(m_engine->callsNamed(QStringLiteral("updateProfile")).isEmpty());
    QCOMPARE(label("label_email_desc")->toolTip(), QStringLiteral("new@velmora.invalid"));
    QCOMPARE(label("label_email_icon")->text(), QStringLiteral("未验证"));
    QCOMPARE(button("pushButton_email_setting")->text(), QStringLiteral("验证"));

    // With an address, "修改" opens both sections with the current address.
    m_adaptor->accountTextA = QStringLiteral("old@velmora.invalid");
    m_adaptor->emailVerified.store(true);
    m_page->refreshAccountInfo();
    QString current;
    // No address is entered this time, so the test closes and frees the dialog itself.
    m_dialogs.answer = [&](QDialog *dialog) {
        height = dialog->height();
        current = dialog->findChild<QLabel *>(QStringLiteral("lb_msg_p1"))->text();
        dialog->close();
        dialog->deleteLater();
        return 0;
    };
    button("pushButton_email_setting")->click();
    QCOMPARE(height, 265);
    QCOMPARE(current, QStringLiteral("当前邮箱old@velmora.invalid"));
}

void TestOvUserAccountSettingsPage::nameDialogRefusesBadNames_data()
{
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    // The allowed characters as ranges separated by semicolons: Chinese characters, letters and
    // digits. A blank is not among them.
    const QString list = QStringLiteral("\\u4e00-\\u9fa5;a-zA-Z;0-9");
    QTest::newRow("too short") << list << "D"
                               << "名称太短，请重新输入";
    // The same text could pass without the list: renameIsSentAsTypedAndCachedOnSuccess() sends a
    // name with a blank when no list is cached.
    QTest::newRow("blank with the list") << list << "Demo User"
                                         << "不支持输入表情和特殊符号";
    // An empty list does not let everything through: the emoji is still refused.
    QTest::newRow("emoji without a list") << ""
                                          << "Demo\U0001F600"
                                          << "不支持输入表情和特殊符号";
}

void TestOvUserAccountSettingsPage::nameDialogRefusesBadNames()
{
    QFETCH(QString, characters);
    QFETCH(QString, name);
    QFETCH(QString, error);
    // Cached before the page is made and the dialog opened, so the list is there whenever the page
    // reads it.
    OvCache::instance()->set(characters, cacheKeyNameSupportCharacters());
    signIn();
    makePage();
    QString shown;
    QPointer<OvDialogWhitLineEdit> seen;
    m_dialogs.answer = [&](QDialog *dialog) {
        seen = qobject_cast<OvDialogWhitLineEdit *>(dialog);
        seen->setText(name);
        // A one-character name leaves confirm disabled; the page's own test still guards it.
        emit seen->clickedOk();
        shown = seen->findChild<QLabel *>(QStringLiteral("label_error"))->text();
        return 0;
    };
    button("pushButton_name_modify")->click();
    QCOMPARE(shown, error);
    // A refused name leaves the dialog alive, so that the user can correct it. That is why the
    // test deletes it at the end.
    QVERIFY(seen);
    QVERIFY(m_engine->callsNamed(QStringLiteral("updateProfile")).isEmpty());
    delete seen.data();
}

void TestOvUserAccountSettingsPage::renameIsSentAsTypedAndCachedOnSuccess()
{
    signIn();
    makePage();
    QString prefilled;
    int maximumLength = 0;
    m_dialogs.answer = [&](QDialog *dialog) {
        auto *edit = dialog->findChild<OvLineEdit *>(QStringLiteral("lineEdit_p2"));
        prefilled = edit->text();
        maximumLength = edit->inputEdit()->maxLength();
        // The leading blank is deliberate: the name must reach the engine and the cache untrimmed.
        edit->setText(QStringLiteral(" DemoUser2"));
        dialog->findChild<QPushButton *>(QStringLiteral("bt_ok"))->click();
        return 0;
    };
    button("pushButton_name_modify")->click();
    // The dialog starts with the current name.
    QCOMPARE(prefilled, QStringLiteral("演示用户"));
    QCOMPARE(maximumLength, 40);
    const QVector<FakeCall> sent = m_engine->callsNamed(QStringLiteral("updateProfile"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().args, (QVariantList{qlonglong(0), QByteArray(" DemoUser2")}));
    // The label waits for the engine's name change; the cache takes the requested name at once.
    profileResult(0, 0);
    QCOMPARE(m_adaptor->displayName.get(), QStringLiteral(" DemoUser2"));
    QCOMPARE(label("label_name_desc")->text(), QStringLiteral("演示用户"));
}

void TestOvUserAccountSettingsPage::refusedRenames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("toast");
    // For 3069 without a message the page supplies its own text. When the engine sends a message,
    // that message is shown, whatever the code.
    QTest::newRow("3069 without message") << 3069 << ""
                                          << "无法使用该名称，请重新输入";
    QTest::newRow("3069 with message") << 3069 << "名称含敏感词"
                                       << "名称含敏感词";
    QTest::newRow("other code") << 5000 << "服务器忙"
                                << "服务器忙";
}

void TestOvUserAccountSettingsPage::refusedRenames()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, toast);
    signIn();
    makePage();
    const QByteArray text = message.toUtf8();
    // Answers a rename that was not sent in this test: the page goes by the kind in the result.
    profileResult(code, 0, text.constData());
    QCOMPARE(toastText(), toast);
    QCOMPARE(m_adaptor->displayName.get(), QStringLiteral("演示用户"));
    // A refused rename disables the name label and leaves the cached name alone.
    QVERIFY(!label("label_name_desc")->isEnabled());
    // The next showing enables the row again.
    m_page->hide();
    m_page->show();
    QVERIFY(label("label_name_desc")->isEnabled());
}

void TestOvUserAccountSettingsPage::interleavedResultsGoToTheirField()
{
    signIn();
    makePage();
    m_dialogs.answer = [](QDialog *dialog) {
        // The same answer also receives the e-mail confirmation dialog. That one has no line to
        // edit, so the cast gives null and the dialog is just dismissed.
        if (auto *edit = qobject_cast<OvDialogWhitLineEdit *>(dialog)) {
            edit->setText(QStringLiteral("Anna"));
            edit->findChild<QPushButton *>(QStringLiteral("bt_ok"))->click();
        }
        return 0;
    };
    button("pushButton_email_setting")->click(); // "验证": the e-mail request goes first
    button("pushButton_name_modify")->click();   // then a rename
    QCOMPARE(m_engine->callsNamed(QStringLiteral("updateProfile")).size(), 2);
    // Drops the name dialog from the record, so the next comparison sees only what the results
    // cause.
    m_dialogs.ran.clear();
    // The e-mail answer arrives after the rename was sent: it is still the e-mail's.
    profileResult(0, 1);
    QCOMPARE(m_dialogs.ran, QStringList{"emailSentDialog"});
    // Matching the answer to the latest request would have stored "Anna" here. The name changes
    // only with the result of kind 0 below.
    QCOMPARE(m_adaptor->displayName.get(), QStringLiteral("演示用户"));
    QCOMPARE(m_adaptor->accountTextA.get(), QStringLiteral("demo@velmora.invalid"));
    profileResult(0, 0);
    QCOMPARE(m_adaptor->displayName.get(), QStringLiteral("Anna"));
    QCOMPARE(m_dialogs.ran, QStringList{"emailSentDialog"});
    // A picture result is the avatar editor's.
    profileResult(7003, 2);
    // The failed picture result must not be taken for a refused rename, which would disable this
    // label.
    QVERIFY(label("label_name_desc")->isEnabled());
}

void TestOvUserAccountSettingsPage::autoLoginIsStoredAsItsTexts()
{
    signIn();
    // Stored before the page is made, so the ticked box shows that the page reads the key on its
    // own.
    OvCache::instance()->set(QStringLiteral("TRUE"), cacheKeyLoginAutoLoginStatus());
    makePage();
    auto *box = m_page->findChild<QCheckBox *>(QStringLiteral("checkBox_autoLogin"));
    QVERIFY(box->isChecked());
    box->setChecked(false);
    m_page->updateAutoLoginToDB();
    QCOMPARE(OvCache::instance()->getString(cacheKeyLoginAutoLoginStatus()), QStringLiteral("FLASE"));
    box->setChecked(true);
    m_page->updateAutoLoginToDB();
    QCOMPARE(OvCache::instance()->getString(cacheKeyLoginAutoLoginStatus()), QStringLiteral("TRUE"));
    // Only "TRUE" reads as on.
    for (const char *stored : {"true", "FALSE", "FLASE"}) {
        OvCache::instance()->set(QLatin1String(stored), cacheKeyLoginAutoLoginStatus());
        m_page->_loadAutoLoginFromDB();
        QVERIFY2(!box->isChecked(), stored);
    }
}

// The answer is the quit dialog's result: 1 confirms, 0 cancels and -1 means it was closed. Only 1
// leads to an exit, with code 0, and the other two must leave the list of exits empty.
void TestOvUserAccountSettingsPage::quitEndsTheApplicationWithoutSigningOut_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("exits");
    QTest::newRow("退出应用") << 1 << QList<int>{0};
    QTest::newRow("取消") << 0 << QList<int>{};
    QTest::newRow("closed") << -1 << QList<int>{};
}

void TestOvUserAccountSettingsPage::quitEndsTheApplicationWithoutSigningOut()
{
    QFETCH(int, answer);
    QFETCH(QList<int>, exits);
    signIn();
    makePage();
    QSignalSpy logout(m_page.get(), &OvUserAccountSettingsPage::sigLogout);
    QStringList buttons;
    m_dialogs.answer = [&](QDialog *dialog) {
        // Collects the button texts while the dialog is open. The comparison below also fixes
        // their order, cancel first.
        for (auto *b : dialog->findChildren<OvDialogButton *>())
            buttons << b->text();
        return answer;
    };
    button("pushButton_logout")->click();
    QCOMPARE(m_dialogs.ran, QStringList{"quitDialog"});
    QCOMPARE(buttons, (QStringList{"取消", "退出应用"}));
    QCOMPARE(m_exits, exits);
    // Quitting must not sign the user out, neither by a call to the engine nor by the page's own
    // signal.
    QVERIFY(m_engine->callsNamed(QStringLiteral("logout")).isEmpty());
    QCOMPARE(logout.size(), 0);
}

// The account's picture shows round, as the home window shows it.
void TestOvUserAccountSettingsPage::headPhotoIsRound()
{
    signIn();
    makePage();
    auto *photo = m_page->findChild<OvImageView *>(QStringLiteral("profile_widget"));
    QVERIFY(photo);
    // Filled in one colour, so the mask alone decides what a pixel looks like: the centre stays
    // red, while points near two opposite corners must not.
    QPixmap square(44, 44);
    square.fill(Qt::red);
    // Hands the picture straight to the view, so no download is needed.
    photo->setSucceedPixmap(square);
    const QImage shown = photo->grab().toImage();
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
    QVERIFY(shown.pixelColor(1, 1) != QColor(Qt::red));
    QVERIFY(shown.pixelColor(shown.width() - 2, shown.height() - 2) != QColor(Qt::red));
}

void TestOvUserAccountSettingsPage::avatarEditorComesThroughTheSeam()
{
    signIn();
    makePage();
    auto *photo = m_page->findChild<QPushButton *>(QStringLiteral("btn_info_head"));
    QVERIFY(photo);
    QCOMPARE(photo->size(), QSize(44, 44));
    // Without an editor installed the photo opens nothing.
    photo->click();
    QVERIFY(!m_page->avatarEditor());

    RecordingAvatarEditor *editor = nullptr;
    QWidget *parentSeen = nullptr;
    // The factory stores the parent it was given and the editor it made in locals of this test,
    // for the checks below.
    OvAvatarEditor::setFactory([&](QWidget *parent) {
        parentSeen = parent;
        return editor = new RecordingAvatarEditor(parent);
    });
    QSignalSpy changed(m_adaptor.get(), &RookSdkAdaptor::sigUserProfileChanged);
    QSignalSpy photoError(m_page.get(), &OvUserAccountSettingsPage::sigEditedUserPhotoError);
    photo->click();
    QVERIFY(editor);
    // The editor belongs to the top-level window, which need not be the page itself when the page
    // sits inside another window.
    QCOMPARE(parentSeen, m_page->window());
    QCOMPARE(editor->calls, QStringList{"resetZoom"});
    QVERIFY(editor->window->isVisible());
    photo->click();
    QCOMPARE(m_page->avatarEditor(), editor);
    // Two entries prove that the editor was reused: a second one would have started a list of its
    // own with a single entry. They also show that the zoom is reset at each opening.
    QCOMPARE(editor->calls.size(), 2);
    // The editor's signals are emitted by hand to check where the page passes them: the upload to
    // the adaptor's profile signal, the error to a signal of the page.
    emit editor->sig_upload_user_photo_clicked();
    QCOMPARE(changed.size(), 1);
    emit editor->onEditedUserPhotoError();
    QCOMPARE(photoError.size(), 1);
}

void TestOvUserAccountSettingsPage::passwordDialogIsKeptWithTheFlagOfItsCreation()
{
    signIn();
    // Set before the dialog exists, because the page reads the flag when it creates the dialog.
    m_adaptor->inEnterprise.store(true);
    makePage();
    m_page->onPasswordClicked();
    OvSimPlePasswordDialog *dialog = m_page->passwordDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isStrongPassword());
    QVERIFY(dialog->isVisible());
    // Closing does not delete the dialog, so the page can show it again.
    dialog->close();
    m_adaptor->inEnterprise.store(false);
    m_page->onPasswordClicked();
    // The same dialog comes back although inEnterprise is now false, and it keeps the strong rule
    // it was made with.
    QCOMPARE(m_page->passwordDialog(), dialog);
    QVERIFY(dialog->isStrongPassword());
    delete dialog;
}

void TestOvUserAccountSettingsPage::hoverBubblesComeAndGo()
{
    Account account;
    // 20 characters, two over the header's limit of 18, so the name is cut and has something to
    // show in a bubble.
    account.enterprise = QString(20, QChar(0x4F01));
    signIn(account);
    makePage();
    auto *tip = m_page->findChild<QWidget *>(QStringLiteral("pushButton_email_info"));
    QEvent enter(QEvent::Enter);
    // sendEvent() does not take ownership, so the same event on the stack can be sent again to the
    // enterprise label further down.
    QCoreApplication::sendEvent(tip, &enter);
    OvBubbleWidget *bubble = m_page->_getEmailTipsView();
    QVERIFY(bubble->isVisible());
    QCOMPARE(bubble->bubbleType(), 2);
    QCOMPARE(bubble->textLabel()->text(), QStringLiteral("邮箱修改后，需要打开验证邮件进行激活"));
    // The bubble is destroyed after the pointer leaves, not merely hidden, and the plain pointer
    // must not be used from then on.
    QPointer<OvBubbleWidget> shown = bubble;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tip, &leave);
    QTRY_VERIFY(!shown);

    // The cut enterprise name shows whole in its bubble.
    auto *company = label("lb_companyname");
    QCoreApplication::sendEvent(company, &enter);
    OvBubbleWidget *companyBubble = nullptr;
    // The enterprise bubble is found among the page's children by its type 3, which tells it from
    // the e-mail bubble of type 2.
    for (auto *candidate : m_page->findChildren<OvBubbleWidget *>())
        if (candidate->isVisible() && candidate->bubbleType() == 3)
            companyBubble = candidate;
    QVERIFY(companyBubble);
    QCOMPARE(companyBubble->textLabel()->text(), account.enterprise);
    shown = companyBubble;
    QCoreApplication::sendEvent(company, &leave);
    QTRY_VERIFY(!shown);
}

void TestOvUserAccountSettingsPage::englishWidths_data()
{
    QTest::addColumn<bool>("verified");
    QTest::addColumn<int>("badgeWidth");
    QTest::newRow("not verified") << false << 78;
    QTest::newRow("verified") << true << 52;
}

void TestOvUserAccountSettingsPage::englishWidths()
{
    QFETCH(bool, verified);
    QFETCH(int, badgeWidth);
    signIn();
    m_adaptor->emailVerified.store(verified);
    // The language is English only while the page is built, which is when the widths are chosen.
    // It is set back before the checks, because a failing QCOMPARE leaves the function at once.
    setCurrentAppLanguage(QStringLiteral("en_US"));
    makePage();
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
    QCOMPARE(label("label_email_icon")->minimumWidth(), badgeWidth);
    QCOMPARE(m_page->findChild<QWidget *>(QStringLiteral("widget"))->width(), 56);
    QCOMPARE(label("label_email")->width(), 36);
    // The e-mail value keeps to the name value's column, before and after a language change.
    const auto column = [this](const char *name) { return label(name)->mapTo(m_page.get(), QPoint()).x(); };
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QCOMPARE(column("label_email_desc"), column("label_name_desc"));
    setCurrentAppLanguage(QStringLiteral("en_US"));
    // No translator is installed here that would send this event, so the test sends it by hand
    // while the language is English.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_page.get(), &change);
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
    // Waits, because a layout may settle only after the event has been handled.
    QTRY_COMPARE(column("label_email_desc"), column("label_name_desc"));
}

// Only the text "true" shows the button; the row with "1" is there to show that other values hide
// it.
void TestOvUserAccountSettingsPage::changePasswordButtonFollowsItsKey_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("true") << "true" << false;
    QTest::newRow("false") << "false" << true;
    QTest::newRow("other") << "1" << true;
}

void TestOvUserAccountSettingsPage::changePasswordButtonFollowsItsKey()
{
    QFETCH(QString, value);
    QFETCH(bool, hidden);
    signIn();
    makePage();
    m_page->onCloudConfigChanged({{QStringLiteral("showChangePassword"), value}});
    // isHidden() is the button's own state. The row around the button is hidden, so isVisible()
    // would be false for "true" as well and could not tell the cases apart.
    QCOMPARE(button("pushButton_password_modify")->isHidden(), hidden);
    // Other keys change nothing; the row itself stays hidden.
    m_page->onCloudConfigChanged({{QStringLiteral("appNameCn"), QStringLiteral("false")}});
    QCOMPARE(button("pushButton_password_modify")->isHidden(), hidden);
    QVERIFY(
        m_page->findChild<QWidget *>(QStringLiteral("widget_account_security_item_password"))->isHidden());
}

TAMARO_TEST_MAIN(TestOvUserAccountSettingsPage)
#include "tst_ovuseraccountsettingspage.moc"
