/*
 * Runs the legacy sign-in window: password, verification-code and two-step sign-in, registration,
 * password recovery and joining a meeting by number. The form's signals land in slots that send
 * requests to the engine; its answers come back as signals and move stackedWidget between pages,
 * while other windows and meetings go through the peers. One verify-code signal answers several
 * flows, told apart by request flags, and the flows share _areaCode and _countdownSeconds. After
 * sign-in the server configuration decides what follows: the link's meeting, the pending join or
 * the home window, after which this window deletes itself.
 */
#include "loginwindow.h"

#include "loginwindowengine.h"
#include "loginwindowpeers.h"
#include "loginwindowrules.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <cloudconfigaccess.h>
#include <edition.h>
#include <errorcodehelper.h>
#include <kickoutdialog.h>
#include <logging.h>
#include <loginmenu.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovcapability.h>
#include <oveventbus.h>
#include <ovhookmanager.h>
#include <ovloginmodel.h>
#include <ovloginwindowcallback.h>
#include <ovresetcode.h>
#include <ovtoast.h>
#include <phoneareaselect.h>
#include <rooksdkconvert.h>
#include <secretstore.h>
#include <thirdloginwindow.h>
#include <uiconfig.h>
#include <utils.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIntValidator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#ifndef TAMARO_AGREEMENT_HOST
// A build may define the host itself. It has to be a string literal without a trailing slash,
// because onService and onPrivacy join it to their paths by literal concatenation at compile time.
#define TAMARO_AGREEMENT_HOST "https://www.tamaro.com"
#endif

namespace {
// The values are page indexes of stackedWidget and are passed straight to setCurrentIndex, so they
// must follow the order of the pages in the form. Several slots also read the current index back
// to learn which flow they are in.
enum Page {
    PageSignIn = 0,
    PageJoin = 1,
    PageWaiting = 2,
    PageForget1 = 3,
    PageForget2 = 4,
    PageRegister1 = 5,
    PageRegister2 = 6,
    PageRegister3 = 7,
    PageTwoStepPassword = 8,
    PageTwoStepCode = 9,
    PagePersonal = 10,
};
// States carried by loginResult. With no join window open, onLoginResult stores other states in
// _loginState and does nothing more with them.
constexpr int kStateSignedIn = 0;
constexpr int kStateSignedOut = 3;
// Numbers for OvCapability::hasCapability: 1 shows the email recovery link, 15 decides between
// public and private server in onCapabilityUpdated, and 18 lets the server's own error text
// replace the local one.
constexpr int kCapabilityEmailFindPassword = 1;
constexpr int kCapabilityPublicServer = 15;
constexpr int kCapabilityServerWordsErrors = 18;
const char kStyleSheet[] = ":/stylesheet/style_legacy_loginwindow.qss";
const char kEyeShow[] = ":/res/login/ic_content_show.png";
const char kEyeHide[] = ":/res/login/ic_content_hide.png";
const char kRedText[] = "color: rgb(255, 0, 0);";

QString autoLoginStatusKey()
{
    return cacheKeyLoginAutoLoginStatus();
}

// Limits a field to digits and a length. The pattern ends in a star, so an empty field is
// acceptable too. The edit is the validator's parent and so owns it.
void setNumberInput(QLineEdit *edit, int maxLength)
{
    edit->setMaxLength(maxLength);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

// Colours a resend button: pale grey while it counts down, blue once it can be pressed. styleClass
// is the selector of the rule, so it must fit the button's class: QPushButton for the registration
// button, QToolButton for the recovery one.
void setCountingStyle(QAbstractButton *button, bool counting, const char *styleClass)
{
    button->setStyleSheet(QStringLiteral("%1{color:rgba(%2)}")
                              .arg(QLatin1String(styleClass), counting ? QStringLiteral("57,57,70,0.4")
                                                                       : QStringLiteral("56,118,255,1")));
}
} // namespace

// Null arguments select the real engine, peers and secret store. release() is needed because both
// branches of the conditional have to be raw pointers.
LoginWindow::LoginWindow(LoginWindowEngine *engine, LoginWindowPeers *peers, SecretStore *secrets)
    : BaseFramelessWidget(nullptr)
    , m_engine(engine ? engine : new LoginWindowAdaptorEngine(nullptr, this))
    , m_peers(peers ? peers : new LoginWindowDefaultPeers(this))
    , m_secrets(secrets ? secrets : SecretStore::system().release())
{
    // An engine passed in without a parent becomes a child of the window and dies with it; one
    // that already has a parent stays with that owner.
    if (!m_engine->parent())
        m_engine->setParent(this);
    _form.setupUi(this);
    setTitleBar(_form.titleBar, true);
    setFramelessStyleSheet(QLatin1String(kStyleSheet));

    _autoLoginTimer = new QTimer(this);
    _autoLoginTimer->setInterval(500);
    _verifyTimer = new QTimer(this);
    _registerTimer = new QTimer(this);
    _forgetTimer = new QTimer(this);
    _twoStepTimer = new QTimer(this);
    for (QTimer *timer : {_verifyTimer, _registerTimer, _forgetTimer, _twoStepTimer})
        timer->setInterval(1000);

    _areaSelectLogin = new PhoneAreaSelect(0, this);
    _areaSelectForgetCode = new PhoneAreaSelect(0, this);
    _areaSelectPwd = new PhoneAreaSelect(0, this);
    _areaSelectCaptcha = new PhoneAreaSelect(0, this);
    for (PhoneAreaSelect *popup :
         {_areaSelectLogin, _areaSelectForgetCode, _areaSelectPwd, _areaSelectCaptcha})
        popup->hide();

    _sendCodeButton = new QPushButton(tr("发送验证码"), _form.codeRow);
    _sendCodeButton->setObjectName(QStringLiteral("sendCodeButton"));
    _form.codeRow->layout()->addWidget(_sendCodeButton);

    _form.bt_eye->setIcon(QIcon(QLatin1String(kEyeHide)));
    _kickoutDialog = new KickoutDialog(this);
    _kickoutDialog->hide();
    m_menu = new LoginMenu(this, _form.menuButton);

    // The order matters here. connectForm needs the menu, the timers and the send button made
    // above, and loadRememberedAccounts relies on the connections: setting the account text there
    // fills the password field through onAccountTextChange.
    connectForm();
    connectLoginEngine();
    loadRememberedAccounts();
    resetPersonalInfoPage();
    onPasswordSecurityDidChanged();
    adjustTabWidths();
}

LoginWindow::~LoginWindow()
{
    // This window is created without a parent, so Qt's child cleanup does not reach it. Deleting
    // null is harmless when none was opened.
    delete _otherLoginWindow;
}

// Records that the session was ended from elsewhere. Nothing shows yet: loginFailed opens the
// kick-out dialog when a signed-out result with error 0 arrives while the state is 2, and puts the
// state back to 0 once the dialog is answered.
void LoginWindow::setKickOut(bool authExpired)
{
    _kickOutState = 2;
    _kickOutReason = authExpired;
}

// Wires the form to the slots. The choice between textChanged and textEdited is deliberate for the
// name fields: textEdited fires for typing alone, so a slot may write the filtered text back with
// setText without calling itself again. Fields whose programmatic changes must also update the
// buttons use textChanged.
void LoginWindow::connectForm()
{
    LoginWindowForm &f = _form;
    connect(this, &LoginWindow::sigPasswordSecurityDidChanged, this,
            &LoginWindow::onPasswordSecurityDidChanged);
    connect(f.closeButton, &QPushButton::clicked, this, &LoginWindow::onCloseAction);
    connect(m_menu, &LoginMenu::sigSetServerActionTriggered, this, &LoginWindow::onActionServerConfig);
    connect(m_menu, &LoginMenu::sigSetProxyActionTriggered, this, &LoginWindow::onActionProxy);
    connect(m_menu, &LoginMenu::sigAboutActionTriggered, this, &LoginWindow::onActionAbout);
    connect(f.accountTab, &QPushButton::clicked, this, &LoginWindow::onAccountLoginChange);
    connect(f.codeTab, &QPushButton::clicked, this, &LoginWindow::onVerifyLoginChange);
    connect(f.accountVerifyStack, &QStackedWidget::currentChanged, this,
            &LoginWindow::onAccountVerifyStackChanged);
    connect(f.accountCombo, &QComboBox::editTextChanged, this, &LoginWindow::onAccountTextChange);
    connect(f.accountCombo->lineEdit(), &QLineEdit::textEdited, this,
            &LoginWindow::onAccountComboEditTextChanged);
    // activated fires when the user picks an entry, even the current one, and not when code
    // changes the index, so filling the list at start does not reach this slot.
    connect(f.accountCombo, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { onAccountComboCurrentIndexChanged(_form.accountCombo->itemText(index)); });
    connect(f.passwordEdit, &QLineEdit::textChanged, this, &LoginWindow::onAccountPwdChange);
    connect(f.serverEdit, &QLineEdit::textChanged, this, &LoginWindow::onAccountDomChange);
    connect(f.serverEdit, &QLineEdit::editingFinished, this, &LoginWindow::onQuickModifyHost);
    connect(f.phoneEdit, &QLineEdit::textChanged, this, &LoginWindow::onPhoneleTextChange);
    connect(f.codeEdit, &QLineEdit::textChanged, this, &LoginWindow::onverifyleTextChange);
    connect(f.loginButton, &QPushButton::clicked, this, &LoginWindow::onLoginClicked);
    // click() does nothing on a disabled button, so the return key obeys the same rules as the
    // mouse.
    connect(f.passwordEdit, &QLineEdit::returnPressed, f.loginButton, &QPushButton::click);
    connect(f.autoLogin, &QCheckBox::toggled, this, &LoginWindow::onAutoLoginChecked);
    connect(f.rememberPassword, &QCheckBox::toggled, this, &LoginWindow::onRemenberPwdChecked);
    connect(_autoLoginTimer, &QTimer::timeout, this, &LoginWindow::onAutoLogin);
    connect(_verifyTimer, &QTimer::timeout, this, &LoginWindow::onVerifyCountdown);
    connect(_twoStepTimer, &QTimer::timeout, this, &LoginWindow::onTwoStepVerifyCountdown);
    connect(_registerTimer, &QTimer::timeout, this, &LoginWindow::onTimerEvent);
    connect(_forgetTimer, &QTimer::timeout, this, &LoginWindow::onTimerEvent);
    connect(_sendCodeButton, &QPushButton::clicked, this, &LoginWindow::onVerifySendClicked);
    connect(f.bt_other_login, &QPushButton::clicked, this, &LoginWindow::on_bt_other_login_clicked);
    connect(f.forgetLink, &QPushButton::clicked, this, [this] {
        setupForgetPage(false);
        _form.stackedWidget->setCurrentIndex(PageForget1);
    });
    connect(f.emailForgetLink, &QPushButton::clicked, this, [this] {
        setupForgetPage(true);
        _form.stackedWidget->setCurrentIndex(PageForget1);
    });
    connect(f.registerLink, &QPushButton::clicked, this, &LoginWindow::on_bt_register_clicked);
    connect(f.joinLink, &QPushButton::clicked, this, &LoginWindow::onJoinMeetingChange);
    connect(f.areaButton, &QPushButton::clicked, this, &LoginWindow::countryCodebylogin);
    // The recovery and registration pages share one slot and one popup; the slot tells them apart
    // by the current page.
    connect(f.forgetAreaButton, &QPushButton::clicked, this, &LoginWindow::countryCodebyForgetCode);
    connect(f.registerAreaButton, &QPushButton::clicked, this, &LoginWindow::countryCodebyForgetCode);
    connect(f.tsvpAreaButton, &QPushButton::clicked, this, &LoginWindow::countryCodebyTwoStepVerifyPwd);
    connect(f.tsvcAreaButton, &QPushButton::clicked, this, &LoginWindow::countryCodebyTwoStepVerifyCaptcha);

    connect(f.joinBack, &QPushButton::clicked, this, &LoginWindow::onJoinPageBackClicked);
    connect(f.meetingNumber, &QLineEdit::textChanged, this, &LoginWindow::onMeetingTextChange);
    connect(f.displayName, &QLineEdit::textEdited, this, &LoginWindow::onDisplayTextChange);
    connect(f.joinButton, &QPushButton::clicked, this, &LoginWindow::onJoinMeetingClicked);

    connect(f.phoneNum, &QLineEdit::textChanged, this, &LoginWindow::on_phoneNum_textChanged);
    connect(f.bt_next, &QPushButton::clicked, this, &LoginWindow::on_bt_next_clicked);
    connect(f.bt_back_2, &QPushButton::clicked, this, &LoginWindow::on_bt_back_2_clicked);
    connect(f.lineEdit_verificationCode, &QLineEdit::textChanged, this,
            &LoginWindow::on_lineEdit_verificationCode_textChanged);
    connect(f.lineEdit_newCode, &QLineEdit::textChanged, this, &LoginWindow::on_lineEdit_newCode_textChanged);
    connect(f.bt_eye, &QPushButton::clicked, this, &LoginWindow::on_bt_eye_clicked);
    connect(f.bt_finish, &QPushButton::clicked, this, &LoginWindow::on_bt_finish_clicked);
    connect(f.bt_back_3, &QPushButton::clicked, this, &LoginWindow::on_bt_back_3_clicked);
    connect(f.bt_resend, &QToolButton::clicked, this, &LoginWindow::on_bt_resend_clicked);

    connect(f.checkBox, &QCheckBox::clicked, this, &LoginWindow::on_checkBox_clicked);
    connect(f.agreementLabel, &QLabel::linkActivated, this,
            [this](const QString &url) { QDesktopServices::openUrl(QUrl(url)); });
    connect(f.personalAgreement, &QLabel::linkActivated, this,
            [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); });
    connect(f.bt_register1_back, &QPushButton::clicked, this, &LoginWindow::on_bt_register1_back_clicked);
    connect(f.bt_register1_next, &QPushButton::clicked, this, &LoginWindow::on_bt_register1_next_clicked);
    connect(f.bt_register2_back, &QPushButton::clicked, this, &LoginWindow::on_bt_register2_back_clicked);
    connect(f.bt_register2_next, &QPushButton::clicked, this, &LoginWindow::on_bt_register2_next_clicked);
    connect(f.bt_register2_resend, &QPushButton::clicked, this, &LoginWindow::on_bt_register2_resend_clicked);
    connect(f.bt_register3_back, &QPushButton::clicked, this, &LoginWindow::on_bt_register3_back_clicked);
    connect(f.bt_register3_finish, &QPushButton::clicked, this, &LoginWindow::on_bt_register3_finish_clicked);
    connect(f.code_switch, &QCheckBox::toggled, this, &LoginWindow::on_code_switch_toggled);
    connect(f.le_register3_name, &QLineEdit::textEdited, this, &LoginWindow::on_le_register3_name_textEdited);

    connect(f.tsvpLogin, &QPushButton::clicked, this, &LoginWindow::onTwoStepVerifyLoginClicked);
    connect(f.tsvcLogin, &QPushButton::clicked, this, &LoginWindow::onTwoStepVerifyLoginClicked);
    connect(f.tsvcSend, &QPushButton::clicked, this, &LoginWindow::onTwoStepVerifySendClicked);
    connect(f.bt_tsvp_back, &QPushButton::clicked, this, &LoginWindow::on_bt_tsvp_back_clicked);
    connect(f.bt_tsvc_back, &QPushButton::clicked, this, &LoginWindow::on_bt_tsvc_back_clicked);

    connect(f.button_setupPersonalInfo_back, &QPushButton::clicked, this,
            &LoginWindow::on_button_setupPersonalInfo_back_clicked);
    connect(f.checkBox_2, &QCheckBox::stateChanged, this, &LoginWindow::on_checkBox_2_stateChanged);
    connect(f.pushButton_setupPersonalInfo_ok, &QPushButton::clicked, this,
            &LoginWindow::on_pushButton_setupPersonalInfo_ok_clicked);
    connect(f.lineEdit_setupPersonalInfo_name, &QLineEdit::textEdited, this,
            &LoginWindow::on_lineEdit_setupPersonalInfo_name_textEdited);
    connect(f.codetransform, &QCheckBox::toggled, this, &LoginWindow::on_codetransform_toggled);
}

void LoginWindow::connectLoginEngine()
{
    connect(m_engine, &LoginWindowEngine::loginResult, this, &LoginWindow::onLoginResult);
    connect(m_engine, &LoginWindowEngine::serverConfigArrived, this, &LoginWindow::onServerConfig);
    connect(m_engine, &LoginWindowEngine::connectionChanged, this, &LoginWindow::onWSConnectionChanged);
    connect(m_engine, &LoginWindowEngine::verifyCodeResult, this, &LoginWindow::onVerifyCodeResult);
    connect(m_engine, &LoginWindowEngine::checkVerifyCodeResult, this, &LoginWindow::onCheckVerifyCodeResult);
    connect(m_engine, &LoginWindowEngine::registerNewUserError, this, &LoginWindow::onRegisterNewUserError);
    connect(m_engine, &LoginWindowEngine::authCompositeCode, this, &LoginWindow::onAuthCompositeResult);
    connect(m_engine, &LoginWindowEngine::authSyncResult, this, &LoginWindow::onAuthSyncResult);
    connect(m_engine, &LoginWindowEngine::needLogin, this, &LoginWindow::onNeedLogin);
    connect(m_engine, &LoginWindowEngine::defaultServerConfig, this,
            &LoginWindow::onDefaultServerConfigRecvdata);
    connect(m_engine, &LoginWindowEngine::scheduleMeetingNotification, this,
            &LoginWindow::onScheduleMeetingNotification);
    // The flag is set before the signal goes out, because onPasswordSecurityDidChanged reads
    // inEnterprise() to choose the placeholder. runPasswordReset then uses the _password that
    // loginFailed kept for errors 2040 and 3080.
    connect(m_engine, &LoginWindowEngine::enterpriseConfig, this, [this](bool strong) {
        m_engine->setInEnterprise(strong);
        emit sigPasswordSecurityDidChanged();
        runPasswordReset();
        _form.accountError->hide();
    });
    // A forgotten-password change is answered only while one is pending: its failure text on page 4, its
    // success back on the sign-in page with the account filled in.
    connect(m_engine, &LoginWindowEngine::passwordChangeAnswered, this,
            [this](bool success, const QString &code) {
                if (!_passwordChangePending)
                    return;
                _passwordChangePending = false;
                if (!success) {
                    // The code arrives as text; toInt() gives 0 for one that is not a number, and
                    // the message for 0 is shown then.
                    showLabelError(_form.resetError, loginErrorText(code.toInt()));
                    return;
                }
                _form.stackedWidget->setCurrentIndex(PageSignIn);
                selectAccountTab();
                // Setting the account text runs onAccountTextChange, which may fill in a
                // remembered password. That one is outdated after the change, so the password
                // field has to be cleared after this line and not before it.
                _form.accountCombo->setEditText(_forgetAccount);
                _form.passwordEdit->clear();
                _password.clear();
            });
    connect(OvCapability::instance(), &OvCapability::sigCapabilityUpdated, this,
            &LoginWindow::onCapabilityUpdated);
}

// ---- shared operations

void LoginWindow::showAccountError(const QString &text)
{
    _form.accountError->setText(text);
    _form.accountError->show();
}

void LoginWindow::setVerifyMessage(const QString &text)
{
    _form.verifyMessage->setText(text);
}

void LoginWindow::showLabelError(QLabel *label, const QString &text)
{
    label->setStyleSheet(QLatin1String(kRedText));
    label->setText(text);
    label->show();
}

QString LoginWindow::getAreacodeString() const
{
    return QStringLiteral("+%1-").arg(_areaCode);
}

// Fixes each tab at the width of its text plus one line height as margin. It measures with the
// tab's current font and text, so it runs again on each click that switches the tab.
void LoginWindow::adjustTabWidths()
{
    for (QPushButton *tab : {_form.accountTab, _form.codeTab}) {
        const QFontMetrics metrics(tab->font());
        tab->setFixedWidth(metrics.horizontalAdvance(tab->text()) + metrics.lineSpacing());
    }
}

// Shows the password form and sets both tab buttons by hand, so the checked tab matches the
// visible stack page even when code and not a click made the switch.
void LoginWindow::selectAccountTab()
{
    _form.accountVerifyStack->setCurrentIndex(0);
    _form.accountTab->setChecked(true);
    _form.codeTab->setChecked(false);
}

QString LoginWindow::loginErrorText(int code) const
{
    return ErrorCodeHelper::instance()->loginErrorDescription(code);
}

// Returns the server's own text for a failure, or an empty string, which tells the caller to use
// the local text. The server text needs all four: the record carries a message, capability 18 is
// present, the code is one the helper accepts for it, and the text is not empty.
QString LoginWindow::serverMessage(int code, const RookSDK::OvAccountInfo &info) const
{
    const QString message = RookSdkConvert::fromUtf8(info.errorDetail);
    if (info.messagePresent && OvCapability::instance()->hasCapability(kCapabilityServerWordsErrors) &&
        ErrorCodeHelper::instance()->isCapability18Available(code) && !message.isEmpty())
        return message;
    return QString();
}

// ---- account tab (button rules)

void LoginWindow::onAccountTextChange(const QString &text)
{
    if (text.isEmpty()) {
        _form.loginButton->setEnabled(false);
        return;
    }
    // Filling the password first lets the check below see it, so picking a remembered name enables
    // the button at once. A private build needs a server address as well.
    fillRememberedPassword(text);
    if (!_form.passwordEdit->text().isEmpty() && (!isPrivateBuild() || !_form.serverEdit->text().isEmpty()))
        _form.loginButton->setEnabled(true);
}

// The button needs a password, an account and, in a private build, a server address. Emptying the
// password also hides the last error, since that belonged to the removed entry.
void LoginWindow::onAccountPwdChange(const QString &text)
{
    if (text.isEmpty()) {
        _form.loginButton->setEnabled(false);
        _form.accountError->hide();
        return;
    }
    const bool serverReady = isPrivateBuild() ? !_form.serverEdit->text().isEmpty() : true;
    _form.loginButton->setEnabled(!_form.accountCombo->currentText().isEmpty() && serverReady);
}

void LoginWindow::onAccountLoginChange()
{
    selectAccountTab();
    const bool ready = !_form.accountCombo->currentText().isEmpty() && !_form.passwordEdit->text().isEmpty();
    _form.loginButton->setEnabled(ready);
    if (!ready)
        _form.accountError->hide();
    adjustTabWidths();
}

// Only switches the button off. Enabling is left to onverifyleTextChange, when the code is typed,
// and to onVerifyLoginChange, when the tab is opened.
void LoginWindow::onPhoneleTextChange(const QString &text)
{
    if (text.isEmpty()) {
        _form.loginButton->setEnabled(false);
        _form.accountError->hide();
    }
}

// Typing in the server field disables the button until onQuickModifyHost has accepted the address.
// A fill from code sets _serverFieldFilled beforehand; the flag is used up here, so that one
// change does not count as typing.
void LoginWindow::onAccountDomChange(const QString &)
{
    if (_serverFieldFilled) {
        _serverFieldFilled = false;
        return;
    }
    _form.loginButton->setEnabled(false);
}

// ---- sign-in

void LoginWindow::onLoginClicked()
{
    logMessage("UI", 2, "%s Enter", "LoginWindow::onLoginClicked");
    m_engine->prepareSignIn();
    UIConfig::instance()->updateRestServer();
    const bool codeTab = _form.accountVerifyStack->currentIndex() == 1;
    // On the code tab a sign-in needs an answered and successful code request, else it stops
    // before the waiting page. The qorv edition skips this check.
    if (customType() != QLatin1String("qorv") && codeTab && (_verifyCodeFailed || !_codeResultArrived)) {
        logMessage("UI", 2, "push login but verfycode is error");
        return;
    }
    // The waiting page comes before the request, and loginSucceeded later reads it as a sign that
    // the sign-in came from this form and the account should be remembered.
    _form.stackedWidget->setCurrentIndex(PageWaiting);
    if (!codeTab) {
        _account = _form.accountCombo->currentText();
        _password = _form.passwordEdit->text();
        m_engine->login(_account, _password);
    } else {
        _verifyCode = _form.codeEdit->text();
        _account = _form.phoneEdit->text();
        // The engine gets the number with its area prefix, such as +86- for area code 86, while
        // _account keeps the bare number from the field.
        m_engine->loginByVerifyCode(getAreacodeString() + _form.phoneEdit->text(), _verifyCode);
    }
    // An ordinary sign-in is not a second step, so a failure may return to the sign-in page; see
    // loginFailed.
    _twoStepLogin = false;
}

// Entry for all sign-in answers. An open join window comes first and ends the handling here, so
// this window changes neither its page nor _loginState for a sign-in that the other one started.
void LoginWindow::onLoginResult(int state, int error, const RookSDK::OvAccountInfo &info)
{
    // While the join-by-number window is open, the sign-in is its own.
    if (m_peers->hasJoinWindow()) {
        if (state == kStateSignedIn && error == 0)
            m_engine->cacheAccount(info);
        // A link that signs in with an external id it got wrong cannot go on.
        if (OvHookManager::instance()->isWakeLogin() && _awakeEvent && !_awakeEvent->externalId().isEmpty() &&
            state == kStateSignedOut && error != 0)
            m_peers->showMessageAndQuit(tr("externalId参数错误，请检查参数是否正确！"));
        return;
    }
    // Stored for onNeedLogin, which does not sign in again while the state is 0 or 1.
    _loginState = state;
    if (state == kStateSignedIn && error == 0) {
        loginSucceeded(info);
    } else if (state == kStateSignedOut) {
        loginFailed(error, info);
    }
}

// Finishes a successful sign-in: caches the account, then either stops for a forced password
// change or remembers the account and hands over to the engine. The window stays open;
// onServerConfig closes it or starts the meeting.
void LoginWindow::loginSucceeded(const RookSDK::OvAccountInfo &info)
{
    // Must run before _autoLoginRunning is reset at the end, since it tells the engine whether
    // this session came from an automatic sign-in.
    m_engine->beginSession(_autoLoginRunning);
    m_peers->closeRegisterWindow();
    m_engine->cacheAccount(info);
    emit sigPasswordSecurityDidChanged();

    // Read before the forced-change branch can switch pages, because the page tells below where
    // the sign-in came from.
    const int page = _form.stackedWidget->currentIndex();
    // A forced change keeps _password, which runPasswordReset needs, and returns before the
    // account is remembered or signedIn() is called. A pending join skips the reset dialog. After
    // a successful change onChangePWResult signs in again with the new password.
    if (info.mustChangePassword) {
        _form.stackedWidget->setCurrentIndex(PageSignIn);
        m_engine->setCurrentCredentials(_account, _password);
        if (!_joinPending)
            runPasswordReset();
        return;
    }
    if (_form.accountVerifyStack->currentIndex() == 0) {
        if (page == PageWaiting || page == PageRegister3 || page == PageTwoStepCode) {
            // After registration the account and password were typed on the registration page and
            // not on the sign-in form, so they are taken from there before being remembered.
            if (page == PageRegister3) {
                _account = registrationAccount();
                _password = _form.register3Password->text();
            }
            // An empty password makes updateLoginAccountToDB drop the stored secret but keep the
            // name, which is what an unticked remember box asks for.
            updateLoginAccountToDB(_account, _form.rememberPassword->isChecked() ? _password : QString());
        }
        // The status is stored as the texts TRUE and FALSE, and loadRememberedAccounts compares
        // with exactly TRUE.
        OvCache::instance()->set(_form.autoLogin->isChecked() ? "TRUE" : "FALSE", autoLoginStatusKey());
        m_engine->setCurrentCredentials(_account, _password);
    } else {
        // A verification code cannot serve for the next start, so a sign-in on the code tab turns
        // automatic login off.
        OvCache::instance()->set("FALSE", autoLoginStatusKey());
    }
    // The typed password is needed no longer: a remembered one stays in the secret store.
    _password.clear();
    _form.passwordEdit->clear();
    m_engine->signedIn(OvCache::instance()->getBool(cacheKeyRequestUnmute(), false));
    _autoLoginRunning = false;
}

// Opens the reset dialog through the peers with the credentials of the last attempt. loginMode is
// 1 for the code tab and 0 for the account tab, and sendCode tells that the attempt was a second
// step.
void LoginWindow::runPasswordReset()
{
    LoginWindowPeers::PasswordReset request;
    request.account = _account;
    request.password = _password;
    request.code = _verifyCode;
    request.loginMode = _form.accountVerifyStack->currentIndex() != 0 ? 1 : 0;
    request.sendCode = _twoStepLogin;
    // The answer can come after this window has deleted itself; the guarded pointer is then null
    // and the answer is dropped.
    QPointer<LoginWindow> self(this);
    m_peers->runPasswordReset(request, [self](bool success, const QString &password, const QString &account) {
        if (self)
            self->onChangePWResult(success, password, account);
    });
}

// Handles a signed-out result. It counts wrong passwords, picks the page, and shows the error
// where the user typed: under the account form, on the code tab or on the two-step page. Error 0
// is a plain sign-out and shows no error text.
void LoginWindow::loginFailed(int error, const RookSDK::OvAccountInfo &info)
{
    _autoLoginRunning = false;
    // The typed password is kept only for the forced reset that a strong-password refusal opens.
    if (error != 2040 && error != 3080)
        _password.clear();
    // A failed second step stays on its own page, so the user can retry there. For other sign-ins
    // the sign-in page is back from here on, which the page checks below rely on.
    if (!_twoStepLogin)
        _form.stackedWidget->setCurrentIndex(PageSignIn);
    const QString typed = _form.accountCombo->currentText();
    // Failures are counted per account: three wrong passwords for one account give 3, and a first
    // failure with another name starts again at 1. The count goes to accountErrorText below.
    if (LoginWindowRules::countsAsWrongPassword(error)) {
        if (_lastLoginAccount != typed) {
            _lastLoginAccount = typed;
            _errorCount = 0;
        }
        ++_errorCount;
    }
    // A sign-out without an error is either wanted or a kick-out. For a kick-out the dialog opens
    // a second later, outside this handler, and any answer of 1 or more signs in again.
    if (error == 0) {
        if (_kickOutState == 2) {
            _kickoutDialog->setReason(_kickOutReason);
            QTimer::singleShot(1000, this, [this] {
                const int answer = _kickoutDialog->exec();
                _kickOutState = 0;
                if (answer >= 1)
                    onLoginClicked();
            });
        }
        return;
    }
    logMessage("UI", 2, "Login: error:%d currentIndex:%d _loginclickcount account: %s, errorCount:%d", error,
               _form.accountVerifyStack->currentIndex(), _lastLoginAccount.toUtf8().constData(), _errorCount);
    // Error 2043 asks for the second step. The account branch also takes page 8,
    // PageTwoStepPassword, because there a password was refused although the code tab is still the
    // selected one.
    if (error == 2043) {
        startTwoStep(info);
    } else if (_form.accountVerifyStack->currentIndex() == 0 || _form.stackedWidget->currentIndex() == 8) {
        LoginWindowRules::LoginFailure failure;
        failure.error = error;
        // The count belongs to _lastLoginAccount; for another typed name it would mislead, so 0 is
        // passed.
        failure.failures = _lastLoginAccount == typed ? _errorCount : 0;
        failure.privateBuild = isPrivateBuild();
        failure.serverMessage = serverMessage(error, info);
        failure.loginSource = RookSdkConvert::fromUtf8(info.loginSource);
        failure.customType = customType();
        failure.recordMessage = RookSdkConvert::fromUtf8(info.errorDetail);
        showAccountError(
            LoginWindowRules::accountErrorText(failure, [this](int code) { return loginErrorText(code); }));
        // These two codes restart the count, but after the text was built, so the message above
        // still sees the old number.
        if (error == 1030 || error == 4103) {
            _lastLoginAccount.clear();
            _errorCount = 0;
        }
        // For these two codes the password was kept above. The enterprise configuration is
        // requested for the account just used, and its arrival opens the forced reset. On the
        // two-step page the account is the phone there, not the account field.
        if (error == 2040 || error == 3080) {
            const bool onTwoStep = _form.stackedWidget->currentIndex() == PageTwoStepPassword;
            m_engine->getEnterpriseConfig(onTwoStep ? getAreacodeString() + _form.tsvpPhone->text() : typed);
        }
    } else {
        codeTabFailed(error, info);
    }
    if (RookSdkConvert::fromUtf8(info.loginSource) == QLatin1String("sso")) {
        logMessage("UI", 2, "sso: login fail & update sdk server");
        UIConfig::instance()->updateRestServer();
    }
    if (_twoStepLogin) {
        const int page = _form.stackedWidget->currentIndex();
        if (page == PageTwoStepCode)
            showLabelError(_form.tsvcError, loginErrorText(error));
        else if (page == PageTwoStepPassword)
            showLabelError(_form.tsvpError, loginErrorText(error));
    }
}

// Shows a code sign-in failure. The label is shown first, because the timer in onVerifyCodeResult
// may have hidden it. Codes not listed here read as a wrong verification code.
void LoginWindow::codeTabFailed(int error, const RookSDK::OvAccountInfo &info)
{
    _form.verifyMessage->show();
    switch (error) {
    case 1000004:
    case 2016:
    case 40000017:
    case 4103:
    case 10005000:
        setVerifyMessage(loginErrorText(error));
        break;
    // Error 2004 leads to the personal-information page instead of a message. The phone and code
    // fields stay filled, since registering from that page sends them again.
    case 2004:
        resetPersonalInfoPage();
        _form.stackedWidget->setCurrentIndex(PagePersonal);
        break;
    default:
        if (error == 3403 && customType() == QLatin1String("qorv"))
            setVerifyMessage(RookSdkConvert::fromUtf8(info.errorDetail));
        else
            setVerifyMessage(tr("验证码错误"));
        break;
    }
}

// Opens the second step that complements the first: a password sign-in continues with a code, a
// code sign-in with a password. The phone comes from JSON in the error detail, with the typed
// fields as fallback when it is missing.
void LoginWindow::startTwoStep(const RookSDK::OvAccountInfo &info)
{
    QString area;
    QString phone;
    const QJsonDocument json = QJsonDocument::fromJson(RookSdkConvert::fromUtf8(info.errorDetail).toUtf8());
    if (json.isObject() && json.object().contains(QStringLiteral("account"))) {
        // The account has the form area, dash, number: +44-7000 gives area +44 and phone 7000.
        // Without a dash the area stays empty and the whole text is the phone.
        const QStringList parts =
            json.object().value(QStringLiteral("account")).toString().split(QLatin1Char('-'));
        area = parts.size() > 1 ? parts.first() : QString();
        phone = parts.last();
    }
    // remove() changes the string in place, so a copy is stripped to get the number 44 while area
    // keeps its plus sign for the label.
    QString digits = area;
    _areaCode = digits.remove(QLatin1Char('+')).toInt();
    const QString areaText = area.isEmpty() ? QStringLiteral("+86") : area;
    if (_form.accountVerifyStack->currentIndex() == 0) {
        _form.tsvcAreaCode->setText(areaText);
        _form.tsvcAreaCode->setEnabled(false);
        if (phone.isEmpty()) {
            phone = _form.accountCombo->currentText();
            phone.remove(QString::number(_areaCode)).remove(QLatin1Char('+')).remove(QLatin1Char('-'));
        }
        _form.tsvcPhone->setText(phone);
        _form.stackedWidget->setCurrentIndex(PageTwoStepCode);
    } else {
        _form.tsvpAreaCode->setText(areaText);
        _form.tsvpAreaCode->setEnabled(false);
        _form.tsvpPhone->setText(phone.isEmpty() ? _form.phoneEdit->text() : phone);
        _form.stackedWidget->setCurrentIndex(PageTwoStepPassword);
    }
    _form.tsvpError->hide();
    _form.tsvcError->hide();
}

// Takes ownership of the event and schedules the one held before for deletion, so the caller
// passes a new event or null. The link's display name is copied, as _makeAnnoymouseCall needs it
// when the engine has no name. Null leaves the copied name as it is.
void LoginWindow::setAwakeEvent(OvAwakeEvent *event)
{
    if (_awakeEvent)
        _awakeEvent->deleteLater();
    _awakeEvent = event;
    if (event) {
        event->setParent(this);
        _anonymousName = event->displayName();
    }
}

// The link's sticky event goes too, so that no later window joins its meeting again.
void LoginWindow::dropAwakeEvent()
{
    OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
    if (_awakeEvent)
        _awakeEvent->deleteLater();
    _awakeEvent = nullptr;
}

// True while a link with a meeting number waits. A link without a number does not steer the window
// into a meeting.
bool LoginWindow::awakeMeetingPending() const
{
    return _awakeEvent && !_awakeEvent->number().isEmpty();
}

// The call of a wake-up link starts once both the server configuration and the connection arrived.
void LoginWindow::_makeAnnoymouseCall()
{
    if (_anonymousCallStarted || !_awakeEvent)
        return;
    // Configuration and connection signals can come again during a call; the flag keeps them from
    // starting a second one until onMeetingEnd clears it.
    _anonymousCallStarted = true;
    logMessage("UI", 2, "line: %d, func: %s", __LINE__, "LoginWindow::_makeAnnoymouseCall");
    LoginWindowPeers::MeetingCall call;
    call.number = _awakeEvent->number();
    const QString cached = m_engine->displayName();
    // The engine's name goes before the one from the link.
    call.displayName = cached.isEmpty() ? _anonymousName : cached;
    call.password = _awakeEvent->pwd();
    // A mute value the link does not name is the user's stored choice, else the cloud's.
    const auto joinDefault = [](const QString &key, const char *cloudKey) {
        OvCache *cache = OvCache::instance();
        return cache->contains(key) ? cache->getBool(key, false)
                                    : cloudConfigValue(QLatin1String(cloudKey)) == QLatin1String("true");
    };
    call.videoMute =
        _awakeEvent->joinsVideoMuted(joinDefault(cacheKeyCameraMuteDefault(), "videoMuteDefault"));
    call.audioMute = _awakeEvent->joinsAudioMuted(joinDefault(cacheKeyMicMuteDefault(), "audioMuteDefault"));
    call.fromLink = true;
    call.contentOnly = _awakeEvent->contentOnlyMode();
    call.topic = _awakeEvent->topic();
    call.quitWhenCallFinish = _awakeEvent->quitWhenCallFinish();
    QPointer<LoginWindow> self(this);
    // The meeting can outlive this window, so the end callback goes through a guarded pointer.
    m_peers->startMeeting(call, [self](const QString &reason) {
        if (self)
            self->onMeetingEnd(reason);
    });
    hide();
}

// The turning point after sign-in. In this order it starts the link's meeting, starts the join the
// user asked for, stays open for an initial password, or goes to the home window. The first match
// wins.
void LoginWindow::onServerConfig()
{
    _serverConfigArrived = true;
    m_engine->requestCallHistory();
    OvHookManager *hooks = OvHookManager::instance();
    // The hook's wake flag is cleared just below, so it is kept in _wakeLogin first; onMeetingEnd
    // uses it to decide whether to go home.
    if (hooks->isWakeLogin())
        _wakeLogin = true;
    hooks->restoreMoveWindow();
    hooks->setWakeLogin(false);
    if (awakeMeetingPending()) {
        logMessage("UI", 2, "Scheme: %s 01", "LoginWindow::onServerConfig");
        m_engine->requestClientConfig();
        // Both signals may come first. If the connection is still missing, onWSConnectionChanged
        // starts the call later, and it relies on _serverConfigArrived set above.
        if (_wsConnected)
            _makeAnnoymouseCall();
        return;
    }
    if (_joinPending) {
        logMessage("UI", 2, "Scheme: %s 01", "LoginWindow::onServerConfig");
        LoginWindowPeers::MeetingCall call;
        call.number = _form.meetingNumber->text();
        call.displayName = _form.displayName->text();
        call.videoMute = _form.cameraOff->isChecked();
        call.audioMute = _form.microphoneOff->isChecked();
        // Written here and in onMeetingStart, where the call carries mute choices the user made by
        // hand. The link call works from the stored defaults and leaves this key alone.
        OvCache::instance()->set(false, cacheKeyUseMicCameraMuteDefault());
        QPointer<LoginWindow> self(this);
        m_peers->startMeeting(call, [self](const QString &reason) {
            if (self)
                self->onMeetingEnd(reason);
        });
        // Cleared once the meeting is started, so the next server configuration does not join the
        // same number again.
        _joinPending = false;
        hide();
        return;
    }
    if (m_engine->initialPassword())
        return;
    goHome();
}

// Hands over to the home window and ends this one. _homeShown keeps a second call from opening
// another home window before the deletion takes place.
void LoginWindow::goHome()
{
    if (!_homeShown) {
        _homeShown = true;
        // A notice counts as kept when both its title and its id have more than one character;
        // otherwise null is passed and the home window opens without one.
        const bool keptNotice = RookSdkConvert::fromUtf8(_scheduleInfo.title).size() > 1 &&
                                RookSdkConvert::fromUtf8(_scheduleInfo.scheduleId).size() > 1;
        m_peers->showHomeWindow(_account, keptNotice ? &_scheduleInfo : nullptr);
    }
    if (_loginWindowCallBack)
        _loginWindowCallBack->loginWindowHandedOver(this);
    // The window may be inside one of its own slots here, so deletion waits for the event loop.
    close();
    deleteLater();
}

// Keeps the latest notice until goHome passes it on. A newer one replaces it, and one that arrives
// after the home window is shown has no further effect here.
void LoginWindow::onScheduleMeetingNotification(const RookSDK::OvScheduleMeetingInfo &model)
{
    _scheduleInfo = model;
}

// The answer is kept as the character rule that filterName gets for the join, registration and
// personal-information names.
void LoginWindow::onDefaultServerConfigRecvdata(const QString &response)
{
    _nameCharRule = response;
}

void LoginWindow::onSendVerifyCodeCallback(const QString &) {}

void LoginWindow::onGetEnterprise(bool) {}

// ---- remembered accounts and automatic login

namespace {
// The data root may not exist yet before the first sign-in.
QSqlDatabase openAccountsDatabase()
{
    // SQLite creates a missing file but not a missing folder. The result of open() is not checked
    // here; callers ask isOpen() and close the connection themselves.
    QDir().mkpath(QFileInfo(localDatabasePath()).absolutePath());
    QSqlDatabase db = openLocalDatabase();
    db.open();
    return db;
}
} // namespace

// Fills _accountList as a flat list of pairs, names at even and passwords at odd indexes, and
// offers the latest account. Names come from the database and passwords from the secret store. It
// ends by starting the automatic login when that is on and a password was found.
void LoginWindow::loadRememberedAccounts()
{
    QSqlDatabase db = openAccountsDatabase();
    if (!db.isOpen()) {
        logMessage("UI", 0, "%s open db error: %s", "LoginWindow::loadRememberedAccounts",
                   db.lastError().text().toUtf8().constData());
        return;
    }
    {
        QSqlQuery query(db);
        // The latest sign-in first: each write deletes its row and inserts it anew. Without the order the
        // primary key's index would list the names alphabetically.
        if (query.exec(QStringLiteral("select username from login_info order by rowid desc"))) {
            while (query.next()) {
                const QString name = query.value(0).toString().trimmed();
                if (name.isEmpty())
                    continue;
                _accountList << name << m_secrets->lookup(name);
            }
        }
    }
    db.close();
    for (int i = 0; i + 1 < _accountList.size(); i += 2)
        _form.accountCombo->addItem(_accountList.at(i));
    // Adding the first item selects it; -1 takes the selection away, so the edit text is set by
    // the next lines alone.
    _form.accountCombo->setCurrentIndex(-1);
    if (_accountList.size() >= 2) {
        _form.accountCombo->setEditText(_accountList.at(0));
        _account = _accountList.at(0);
        _password = _accountList.at(1);
        // A missing password unticks this box, which in turn unticks automatic login through
        // onRemenberPwdChecked. The box therefore has to be set before autoLogin.
        _form.rememberPassword->setChecked(!_password.isEmpty());
        const bool autoOn = OvCache::instance()->getString(autoLoginStatusKey()) == QLatin1String("TRUE");
        _form.autoLogin->setChecked(autoOn && !_password.isEmpty());
        // The delay of half a second lets the window finish opening first. onAutoLogin stops the
        // timer, so it fires once.
        if (autoOn && !_password.isEmpty() && !_alreadyLoggedIn)
            _autoLoginTimer->start();
    }
}

// Fills in the password stored for a name and leaves the field alone when there is none. The index
// must be even: an odd hit means the text equals some stored password and not a name.
void LoginWindow::fillRememberedPassword(const QString &name)
{
    const int index = _accountList.indexOf(name);
    if (index >= 0 && index % 2 == 0 && index + 1 < _accountList.size())
        _form.passwordEdit->setText(_accountList.at(index + 1));
}

// Picking another entry starts a fresh wrong-password count and removes the old error. A text that
// is not in the list is ignored.
void LoginWindow::onAccountComboCurrentIndexChanged(const QString &text)
{
    const int index = _accountList.indexOf(text);
    if (index < 0)
        return;
    fillRememberedPassword(text);
    _lastLoginAccount.clear();
    _errorCount = 0;
    _form.accountError->hide();
    if (!_form.passwordEdit->text().isEmpty())
        _form.rememberPassword->setChecked(true);
}

// Typing looks the name up again after each change. Unlike fillRememberedPassword it clears the
// field for an unknown name, so the password of one account does not stay behind under another.
void LoginWindow::onAccountComboEditTextChanged()
{
    const QString text = _form.accountCombo->currentText();
    const int index = _accountList.indexOf(text);
    if (!text.isEmpty() && index >= 0 && index % 2 == 0 && index + 1 < _accountList.size())
        _form.passwordEdit->setText(_accountList.at(index + 1));
    else
        _form.passwordEdit->clear();
    // With no account remembered yet, typing a first name ticks both boxes as the default.
    if (_accountList.isEmpty()) {
        _form.rememberPassword->setChecked(true);
        _form.autoLogin->setChecked(true);
    }
}

// Works as a pair with onAutoLoginChecked: automatic login needs a remembered password, so
// unticking this box unticks the other, and ticking the other ticks this one.
void LoginWindow::onRemenberPwdChecked(bool checked)
{
    if (!checked)
        _form.autoLogin->setChecked(false);
}

void LoginWindow::onAutoLoginChecked(bool checked)
{
    if (checked)
        _form.rememberPassword->setChecked(true);
}

// Signs in with _account and _password and not with the fields. It is reached from the start timer
// and, after a password change, directly from onChangePWResult. The waiting page set here makes
// loginSucceeded remember the account.
void LoginWindow::onAutoLogin()
{
    logMessage("UI", 2, "%s Enter", "LoginWindow::onAutoLogin");
    _autoLoginTimer->stop();
    if (_alreadyLoggedIn)
        return;
    _form.loginButton->setEnabled(true);
    _form.stackedWidget->setCurrentIndex(PageWaiting);
    updateLoginAccountToDB(_account, _password);
    _twoStepLogin = false;
    m_engine->autoLogin(_account, _password);
    _autoLoginRunning = true;
}

// Takes over the credentials from the reset dialog and signs in with them at once. A cancelled or
// failed change leaves the window as it is.
void LoginWindow::onChangePWResult(bool isSuccess, const QString &curPWD, const QString &curAccount)
{
    if (!isSuccess)
        return;
    updateLoginAccountToDB(curAccount, curPWD);
    _form.accountError->hide();
    _account = curAccount;
    _password = curPWD;
    onAutoLogin();
}

// Remembers an account: the password goes to the secret store, the name to login_info, and the
// pair in _accountList follows. An empty password, or one the store refuses, removes the stored
// secret. An empty name is skipped.
void LoginWindow::updateLoginAccountToDB(const QString &name, const QString &password)
{
    const char *operation = "LoginWindow::updateLoginAccountToDB";
    if (name.isEmpty()) {
        logMessage("UI", 2, "%s name is empty", operation);
        return;
    }
    // The database key is built in, so the password goes to the secret store and the row keeps the name.
    if (password.isEmpty() || !m_secrets->store(name, password))
        m_secrets->remove(name);
    QSqlDatabase db = openAccountsDatabase();
    if (!db.isOpen()) {
        logMessage("UI", 0, "%s open db error: %s", operation, db.lastError().text().toUtf8().constData());
        return;
    }
    QString failure;
    {
        QSqlQuery create(db);
        create.exec(
            QStringLiteral("create table if not exists login_info(username text primary key,password text)"));
        // Delete and insert give the row a new highest rowid. With A at 1 and B at 2, signing in
        // as A leaves B at 2 and A at 3, so the next start lists A first. An update would keep the
        // old place.
        QSqlQuery remove(db);
        remove.prepare(QStringLiteral("delete from login_info where username = ?"));
        remove.addBindValue(name);
        if (!remove.exec()) {
            failure = QStringLiteral("%1 sql: %2 .error: %3")
                          .arg(QLatin1String(operation), remove.lastQuery(), remove.lastError().text());
        } else {
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("insert into login_info(username, password)values(?, ?)"));
            insert.addBindValue(name);
            insert.addBindValue(QString());
            if (!insert.exec())
                failure = QStringLiteral("%1 sql: insert into login_info .error: %2")
                              .arg(QLatin1String(operation), insert.lastError().text());
        }
    }
    db.close();
    if (!failure.isEmpty()) {
        logMessage("UI", 0, failure);
        return;
    }
    logMessage("UI", 2, "%s insert into login_info (username: %s), success.", operation,
               name.toUtf8().constData());
    // The password is read back from the store and not taken from the argument, so the list holds
    // what was really stored. A known name keeps its place and a new one goes to the end.
    const int index = _accountList.indexOf(name);
    if (index >= 0 && index % 2 == 0 && index + 1 < _accountList.size())
        _accountList[index + 1] = m_secrets->lookup(name);
    else
        _accountList << name << m_secrets->lookup(name);
}

// ---- code tab and two-step verification

void LoginWindow::onVerifyLoginChange()
{
    _form.verifyMessage->clear();
    // Switching the page runs onAccountVerifyStackChanged, which may fill or clear the phone
    // field. The button state is therefore worked out afterwards.
    _form.accountVerifyStack->setCurrentIndex(1);
    _form.codeTab->setChecked(true);
    _form.accountTab->setChecked(false);
    _form.loginButton->setEnabled(!_form.phoneEdit->text().isEmpty() && !_form.codeEdit->text().isEmpty());
    adjustTabWidths();
}

// On opening the code tab, carries a phone number from the account field over to the phone field.
// An account that does not split into area and number, such as an email address, clears the phone
// field; an empty account leaves it alone.
void LoginWindow::onAccountVerifyStackChanged(int index)
{
    const QString text = _form.accountCombo->currentText();
    if (index != 1 || text.isEmpty())
        return;
    const LoginWindowRules::PhoneSplit split = LoginWindowRules::splitPhoneAccount(
        text, [this](const QString &digits) { return _areaSelectLogin->matchAreaCode(digits); });
    if (!split.ok) {
        _form.phoneEdit->clear();
        return;
    }
    // The label keeps the plus sign while _areaCode holds the bare number: +86 gives 86.
    QString digits = split.area;
    _areaCode = digits.remove(QLatin1Char('+')).toInt();
    _form.areaCodeText->setText(split.area);
    _form.phoneEdit->setText(split.phone);
}

// Requests a sign-in code and locks the button for 60 seconds. Numbers under +86 are checked for
// their form; for other areas the number just must not be empty.
void LoginWindow::onVerifySendClicked()
{
    const QString phone = _form.phoneEdit->text();
    const QString account = getAreacodeString() + phone;
    if (phone.isEmpty() ||
        (getAreacodeString().contains(QLatin1String("+86")) && !isValidPhoneNumber(account))) {
        _form.verifyMessage->show();
        setVerifyMessage(tr("手机号输入有误，请重新输入"));
        return;
    }
    _form.verifyMessage->hide();
    setVerifyMessage(tr("验证码错误"));
    // In this class the second argument is 0 for sign-in and the second step, 1 for password
    // recovery and 2 for registration. The third is 1 for an email account and 0 for a phone.
    m_engine->sendVerifyCode(account, 0, 0);
    // Until the answer sets this again, onLoginClicked and onverifyleTextChange treat the code as
    // not yet requested.
    _codeResultArrived = false;
    _sendCodeButton->setStyleSheet(QStringLiteral("QPushButton{color: rgba(155, 155, 155);border: none;}"));
    _sendCodeButton->setEnabled(false);
    _verifySeconds = 60;
    _sendCodeButton->setText(QString::number(_verifySeconds) + tr("秒后可重新发送"));
    _verifyTimer->start();
    _form.verifyMessage->show();
    setVerifyMessage(tr("验证码已发送"));
}

// Counts 60 down to 0 and then frees the button. The test is for 0 or less because
// on_button_setupPersonalInfo_back_clicked sets the counter to 0, so the next tick makes it -1 and
// ends the wait early.
void LoginWindow::onVerifyCountdown()
{
    --_verifySeconds;
    if (_verifySeconds <= 0) {
        _sendCodeButton->setEnabled(true);
        _sendCodeButton->setStyleSheet(QStringLiteral("QPushButton{color: rgba(0, 76, 255);border: none;}"));
        _sendCodeButton->setText(tr("发送验证码"));
        _verifyTimer->stop();
        return;
    }
    _sendCodeButton->setText(QString::number(_verifySeconds) + tr("秒后可重新发送"));
}

// The button needs a code, an answered code request and a phone number. With the first two present
// but no phone, its state stays as it was.
void LoginWindow::onverifyleTextChange(const QString &text)
{
    if (text.isEmpty() || !_codeResultArrived)
        _form.loginButton->setEnabled(false);
    else if (!_form.phoneEdit->text().isEmpty())
        _form.loginButton->setEnabled(true);
}

// One signal answers the code requests of all flows. The request flags are tested in turn and
// cleared on use: recovery, registration, second step. With none set, the answer belongs to the
// sign-in tab. A new flow needs its own flag, tested before that last part.
void LoginWindow::onVerifyCodeResult(int result, const QString &jsonStr)
{
    _codeResultArrived = true;
    if (_forgetCodeRequested) {
        _forgetCodeRequested = false;
        _form.forgetError->setStyleSheet(QLatin1String(kRedText));
        if (result != 0) {
            _form.forgetError->setText(loginErrorText(result));
            _form.forgetError->show();
            return;
        }
        _form.forgetError->clear();
        _form.forgetError->hide();
        const bool email = _forgetMode == 1;
        _form.resetTitle->setText(email ? tr("邮箱号找回密码") : tr("手机号找回密码"));
        if (!email)
            setNumberInput(_form.lineEdit_verificationCode, 6);
        m_engine->getEnterpriseConfig(_form.phoneNum->text());
        _form.resetMessage->setText(
            LoginWindowRules::forgetCodeSentMessage(_forgetAccount, email, currentAppLanguage()));
        _form.bt_eye->setIcon(QIcon(QLatin1String(kEyeHide)));
        // The eye icon, this flag and the echo mode describe one state and are reset together, so
        // the page always opens with the password hidden.
        _newPasswordVisible = false;
        _form.lineEdit_newCode->setEchoMode(QLineEdit::Password);
        _form.lineEdit_verificationCode->clear();
        _form.lineEdit_newCode->clear();
        _form.resetError->clear();
        _form.stackedWidget->setCurrentIndex(PageForget2);
        if (!_forgetTimer->isActive())
            _forgetTimer->start();
        // _countdownSeconds serves both the recovery and the registration page; onTimerEvent
        // chooses the button to update by the current page.
        _countdownSeconds = 60;
        onPasswordSecurityDidChanged();
        return;
    }
    if (_registerCodeRequested) {
        _registerCodeRequested = false;
        if (result != 0) {
            showLabelError(_form.register1Error, loginErrorText(result));
            return;
        }
        _form.register1Error->clear();
        _form.register2Error->clear();
        _form.register2Code->setPlaceholderText(tr("请输入验证码"));
        setNumberInput(_form.register2Code, 6);
        _form.register2Message->setText(tr("已向") + _registerAccount + tr("发送验证码信息"));
        _form.stackedWidget->setCurrentIndex(PageRegister2);
        // Stopping and starting again gives the first second its full length, even when the timer
        // was still running from an earlier request.
        _registerTimer->stop();
        _registerTimer->start();
        _countdownSeconds = 60;
        return;
    }
    if (_twoStepCodeRequested) {
        _twoStepCodeRequested = false;
        if (result != 0)
            showLabelError(_form.tsvcError, loginErrorText(result));
        return;
    }
    if (result == 0) {
        _verifyCodeFailed = false;
        // The notice that the code was sent stays for two seconds. Then the label is hidden and
        // gets the wrong-code text back as its default.
        QTimer::singleShot(2000, this, [this] {
            _form.verifyMessage->hide();
            setVerifyMessage(tr("验证码错误"));
        });
        return;
    }
    // The failure is shown if the code tab is still in view. The button is freed at once, without
    // waiting for the countdown, so the user can ask again.
    if (_form.stackedWidget->currentIndex() == PageSignIn && _form.accountVerifyStack->currentIndex() == 1) {
        _verifyCodeFailed = true;
        _form.verifyMessage->show();
        setVerifyMessage(customType() == QLatin1String("qorv") ? jsonStr : loginErrorText(result));
        _sendCodeButton->setEnabled(true);
        _sendCodeButton->setStyleSheet(QStringLiteral("QPushButton{color: rgba(0, 76, 255);border: none;}"));
        _sendCodeButton->setText(tr("发送验证码"));
        _verifyTimer->stop();
    }
}

// Requests the code for the second step. It has its own counter and timer, apart from the sign-in
// tab, and _twoStepCodeRequested steers the answer to this page's error label.
void LoginWindow::onTwoStepVerifySendClicked()
{
    if (_form.tsvcPhone->text().isEmpty())
        return;
    m_engine->sendVerifyCode(getAreacodeString() + _form.tsvcPhone->text(), 0, 0);
    _codeResultArrived = false;
    _form.tsvcSend->setEnabled(false);
    _twoStepSeconds = 60;
    _form.tsvcSend->setText(QString::number(_twoStepSeconds) + tr("秒后可重新发送"));
    _twoStepTimer->start();
    _twoStepCodeRequested = true;
}

// Tests before it counts, so the button is freed on the tick that finds 1. Starting at 60, the
// label shows 59 down to 1 and the sixtieth tick ends the wait, and 0 is not displayed.
void LoginWindow::onTwoStepVerifyCountdown()
{
    if (_twoStepSeconds <= 1) {
        _twoStepSeconds = 0;
        _form.tsvcSend->setEnabled(true);
        _form.tsvcSend->setText(tr("发送验证码"));
        _twoStepTimer->stop();
        return;
    }
    --_twoStepSeconds;
    _form.tsvcSend->setText(QString::number(_twoStepSeconds) + tr("秒后可重新发送"));
}

// Sends the second step from whichever of the two pages is open: a password with the phone as
// account, or a code. Empty fields are reported on the page and nothing is sent.
void LoginWindow::onTwoStepVerifyLoginClicked()
{
    const int page = _form.stackedWidget->currentIndex();
    if (page == PageTwoStepPassword) {
        if (_form.tsvpPassword->text().isEmpty()) {
            showLabelError(_form.tsvpError, tr("请输入密码"));
            return;
        }
        _account = getAreacodeString() + _form.tsvpPhone->text();
        _password = _form.tsvpPassword->text();
        m_engine->login(_account, _password);
        m_engine->setLoginType(2);
        // Keeps the page open if this attempt fails, and tells a later password reset that the
        // attempt was a second step.
        _twoStepLogin = true;
    } else if (page == PageTwoStepCode) {
        if (_form.tsvcPhone->text().isEmpty()) {
            showLabelError(_form.tsvcError, tr("请输入手机号"));
            return;
        }
        if (_form.tsvcCode->text().isEmpty()) {
            showLabelError(_form.tsvcError, tr("请输入验证码"));
            return;
        }
        _verifyCode = _form.tsvcCode->text();
        m_engine->loginByVerifyCode(getAreacodeString() + _form.tsvcPhone->text(), _verifyCode);
        _twoStepLogin = true;
    }
}

void LoginWindow::on_bt_tsvp_back_clicked()
{
    _form.stackedWidget->setCurrentIndex(PageSignIn);
    _form.tsvpError->clear();
    _form.tsvcError->clear();
}

void LoginWindow::on_bt_tsvc_back_clicked()
{
    _form.stackedWidget->setCurrentIndex(PageSignIn);
}

void LoginWindow::initPasswordDblVerifyTips()
{
    _form.tsvpTip->setText(tr("管理员提高了密码的安全强度，输入密码后，才能登录"));
    _form.tsvcTip->setText(tr("管理员提高了密码的安全强度，输入手机验证，才能登录"));
}

// Opens the popup under its anchor, or closes it if it is open. A null anchor keeps the last place
// and size, and a height of 0 keeps the popup's own height.
void LoginWindow::toggleAreaSelect(PhoneAreaSelect *popup, QWidget *anchor, int height,
                                   const std::function<void(int, const QString &)> &picked)
{
    if (popup->isVisible()) {
        popup->hide();
        return;
    }
    if (anchor) {
        // The popup is a child of the window, so the anchor's corner is mapped to window
        // coordinates. An anchor at 100,200 of 120 by 30 puts the popup at 98,233 with a width of
        // 124, two pixels wider on both sides.
        const QPoint at = anchor->mapTo(this, QPoint(0, 0));
        popup->move(at.x() - 2, at.y() + anchor->height() + 3);
        popup->setFixedSize(anchor->width() + 4, height > 0 ? height : popup->height());
    }
    // The callback is set anew at each opening and holds its own copy of picked, because the
    // caller's function object is gone by the time the user chooses.
    popup->areaSelected = [popup, picked](int code, QString country) {
        picked(code, country);
        popup->hide();
    };
    popup->show();
    popup->raise();
}

void LoginWindow::countryCodebylogin()
{
    toggleAreaSelect(_areaSelectLogin, _form.areaButton->parentWidget(), 0,
                     [this](int code, const QString &) {
                         _areaCode = code;
                         _form.areaCodeText->setText(QStringLiteral("+%1").arg(code));
                     });
}

// Serves the recovery and the registration page with one popup. The page is read again when an
// area is picked, so the labels of the page then in view are the ones updated. _areaCode changes
// in both cases.
void LoginWindow::countryCodebyForgetCode()
{
    const int page = _form.stackedWidget->currentIndex();
    QWidget *anchor = page == PageForget1     ? _form.forgetAreaButton
                      : page == PageRegister1 ? _form.registerAreaButton
                                              : nullptr;
    toggleAreaSelect(_areaSelectForgetCode, anchor, 195, [this](int code, const QString &country) {
        _areaCode = code;
        const int current = _form.stackedWidget->currentIndex();
        if (current == PageForget1) {
            _form.forgetAreaCode->setText(QStringLiteral("+%1").arg(code));
            _form.forgetCountry->setText(country);
        } else if (current == PageRegister1) {
            _form.registerAreaCode->setText(QStringLiteral("+%1").arg(code));
            _form.registerCountry->setText(country);
        }
    });
}

void LoginWindow::countryCodebyTwoStepVerifyPwd()
{
    toggleAreaSelect(_areaSelectPwd, _form.tsvpAreaButton->parentWidget(), 0,
                     [this](int code, const QString &) {
                         _areaCode = code;
                         _form.tsvpAreaCode->setText(QStringLiteral("+%1").arg(code));
                     });
}

void LoginWindow::countryCodebyTwoStepVerifyCaptcha()
{
    toggleAreaSelect(_areaSelectCaptcha, _form.tsvcAreaButton->parentWidget(), 0,
                     [this](int code, const QString &) {
                         _areaCode = code;
                         _form.tsvcAreaCode->setText(QStringLiteral("+%1").arg(code));
                     });
}

// ---- registration and personal information

QString LoginWindow::registrationAccount() const
{
    return QStringLiteral("+%1-").arg(_areaCode) + _form.registerPhone->text();
}

void LoginWindow::on_bt_register_clicked()
{
    // Origin 1 means registration by these pages, with its own phone and code fields. With origin
    // 0 the last page uses the phone and code from the sign-in tab.
    _registerOrigin = 1;
    _form.bt_register1_next->setEnabled(false);
    _form.registerAreaCode->setText(QStringLiteral("+86"));
    _form.registerCountry->setText(tr("中国"));
    _form.registerPhone->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), _form.registerPhone));
    _form.registerPhone->setPlaceholderText(tr("请输入您的手机号"));
    initRegisterTips();
    _form.stackedWidget->setCurrentIndex(PageRegister1);
}

// Connected to clicked, which setChecked does not fire, so only the user's own consent enables the
// button from here.
void LoginWindow::on_checkBox_clicked(bool checked)
{
    _form.bt_register1_next->setEnabled(checked);
}

void LoginWindow::on_bt_register1_back_clicked()
{
    _form.stackedWidget->setCurrentIndex(PageSignIn);
    _form.registerPhone->clear();
    _form.register1Error->hide();
    _form.checkBox->setChecked(false);
    _form.verifyMessage->clear();
}

// Asks for a registration code and stays on the page. onVerifyCodeResult opens the next page on
// success, or shows the error here.
void LoginWindow::on_bt_register1_next_clicked()
{
    _registerCodeRequested = true;
    _registerAccount = registrationAccount();
    m_engine->sendVerifyCode(_registerAccount, 2, 0);
    _codeResultArrived = false;
    _form.register2Code->clear();
}

// Advances the countdown by one tick and shows it. The two tests follow each other on purpose: at
// 2 the button shows 1 and stays locked; at 1 the counter drops to 0 and the second test frees the
// button in the same tick. At 0 it just stays free.
void LoginWindow::refreshResendButton(QAbstractButton *button, const char *styleClass)
{
    if (_countdownSeconds != 0) {
        --_countdownSeconds;
        button->setText(QString::number(_countdownSeconds) + tr("s后重新发送"));
        button->setEnabled(false);
        setCountingStyle(button, true, styleClass);
    }
    if (_countdownSeconds == 0) {
        button->setText(tr("重新发送"));
        button->setEnabled(true);
        setCountingStyle(button, false, styleClass);
    }
}

// Shared by the registration and recovery timers. Away from both pages the counter still runs down
// without touching a button, which lets on_bt_next_clicked tell whether the last recovery code is
// still recent.
void LoginWindow::onTimerEvent()
{
    const int page = _form.stackedWidget->currentIndex();
    if (page == PageRegister2)
        refreshResendButton(_form.bt_register2_resend, "QPushButton");
    else if (page == PageForget2)
        refreshResendButton(_form.bt_resend, "QToolButton");
    else if (_countdownSeconds != 0)
        --_countdownSeconds;
}

void LoginWindow::on_bt_register2_resend_clicked()
{
    _registerAccount = registrationAccount();
    m_engine->sendVerifyCode(_registerAccount, 2, 0);
    _codeResultArrived = false;
    _countdownSeconds = 60;
    _form.register2Error->clear();
}

// Going back ends the wait, so the counter is set to 0 and the timer is stopped.
void LoginWindow::on_bt_register2_back_clicked()
{
    if (_registerTimer->isActive()) {
        _countdownSeconds = 0;
        _registerTimer->stop();
        _form.bt_register2_resend->setText(tr("发送"));
    }
    _form.stackedWidget->setCurrentIndex(PageRegister1);
}

// Has the server check the code. onCheckVerifyCodeResult opens the last page on success; the code
// itself is sent again with the registration.
void LoginWindow::on_bt_register2_next_clicked()
{
    _registerAccount = registrationAccount();
    m_engine->checkVerifyCode(_registerAccount, _form.register2Code->text());
}

// Opens the last registration page with empty fields and a hidden password, so nothing from an
// earlier attempt stays. A failed check leaves the user on the code page.
void LoginWindow::onCheckVerifyCodeResult(int result)
{
    if (result != 0) {
        showLabelError(_form.register2Error, loginErrorText(result));
        return;
    }
    _form.le_register3_name->setPlaceholderText(tr("请输入您的名称"));
    _form.register3Password->setPlaceholderText(tr("密码由8-16位数字、大小写字母组成"));
    _form.register3Email->setPlaceholderText(tr("请输入您的企业邮箱"));
    _form.le_register3_name->clear();
    _form.register3Password->clear();
    _form.register3Email->clear();
    _form.register3Password->setEchoMode(QLineEdit::Password);
    _form.code_switch->setChecked(false);
    _form.register3Error->clear();
    _form.stackedWidget->setCurrentIndex(PageRegister3);
}

void LoginWindow::on_code_switch_toggled(bool checked)
{
    _form.register3Password->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void LoginWindow::on_codetransform_toggled(bool checked)
{
    _form.personalPassword->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

// Removes characters that the server's rule does not allow. The comparison uses simplified(),
// which trims the ends and folds inner white space to single blanks. Writing the text back with
// setText does not fire textEdited, so the slot is not entered again.
void LoginWindow::on_le_register3_name_textEdited(const QString &name)
{
    const QString filtered = LoginWindowRules::filterName(name, _nameCharRule);
    if (filtered != name.simplified()) {
        showLabelError(_form.register3Error, tr("不支持输入表情和特殊符号"));
        _form.le_register3_name->setText(filtered);
    }
}

void LoginWindow::on_lineEdit_setupPersonalInfo_name_textEdited(const QString &name)
{
    const QString filtered = LoginWindowRules::filterName(name, _nameCharRule);
    if (filtered != name.simplified()) {
        showLabelError(_form.personalError, tr("不支持输入表情和特殊符号"));
        _form.lineEdit_setupPersonalInfo_name->setText(filtered);
        return;
    }
    _form.personalError->clear();
    _form.lineEdit_setupPersonalInfo_name->setText(filtered);
}

void LoginWindow::on_bt_register3_back_clicked()
{
    if (_registerOrigin == 1) {
        _form.stackedWidget->setCurrentIndex(PageRegister2);
        return;
    }
    _form.stackedWidget->setCurrentIndex(PageSignIn);
    _form.verifyMessage->hide();
}

// Checks the entries and sends the registration. The email may be empty, but a given one must be
// well formed. If the code field of the registration pages is empty and the origin is 0, the code
// from the sign-in tab is used.
void LoginWindow::on_bt_register3_finish_clicked()
{
    const QString name = _form.le_register3_name->text();
    const QString password = _form.register3Password->text();
    const QString email = _form.register3Email->text();
    QString code = _form.register2Code->text();
    if (code.isEmpty() && _registerOrigin == 0)
        code = _form.codeEdit->text();
    _newPassword = password;
    if (!OvLoginModel::isValidLoginPassword(_newPassword, false)) {
        showLabelError(_form.register3Error, tr("密码由8-16位数字、大小写字母组成"));
        return;
    }
    if (!email.isEmpty() && !isValidEmail(email)) {
        showLabelError(_form.register3Error, tr("邮件格式错误"));
        return;
    }
    // Locked while the request runs, so a second click cannot register twice;
    // onRegisterNewUserError unlocks it.
    _form.bt_register3_finish->setEnabled(false);
    const QString account =
        _registerOrigin == 0 ? getAreacodeString() + _form.phoneEdit->text() : registrationAccount();
    m_engine->newUserRegistration(email, account, name, password, code);
}

// Reports a refused registration as a toast. The server's text is used if capability 18 is present
// and the answer carries one, else the local text for the code.
void LoginWindow::onRegisterNewUserError(int code, const QString &message, bool messagePresent)
{
    _form.bt_register3_finish->setEnabled(true);
    logMessage("UI", 2, "onAuthCompositeResult str = %s code = %d", message.toUtf8().constData(), code);
    const bool serverWords =
        OvCapability::instance()->hasCapability(kCapabilityServerWordsErrors) && messagePresent;
    OvToast::instance()->showToast(this, serverWords ? message : loginErrorText(code));
}

// Prepares the personal-information page, at construction and whenever a code sign-in ends with
// error 2004. Fields are emptied, the password is hidden and consent is withdrawn.
void LoginWindow::resetPersonalInfoPage()
{
    _form.lineEdit_setupPersonalInfo_name->setPlaceholderText(tr("请输入用户名"));
    _form.personalPassword->setPlaceholderText(tr("密码由8～16位数字、大小写字母组成"));
    _form.lineEdit_setupPersonalInfo_name->clear();
    _form.personalPassword->clear();
    _form.personalError->clear();
    _form.codetransform->setChecked(false);
    _form.personalPassword->setEchoMode(QLineEdit::Password);
    _form.checkBox_2->setChecked(false);
    // Disabled explicitly, because an already unticked box emits no stateChanged and its slot
    // would then not run.
    _form.pushButton_setupPersonalInfo_ok->setEnabled(false);
    // Builds the agreement text on the registration page's label; the two lines after it copy the
    // result, so they have to follow.
    initRegisterTips();
    _form.personalAgreement->setText(_form.agreementLabel->text());
    _form.personalAgreement->setStyleSheet(_form.agreementLabel->styleSheet());
}

void LoginWindow::on_checkBox_2_stateChanged(int state)
{
    _form.pushButton_setupPersonalInfo_ok->setEnabled(state != Qt::Unchecked);
}

// Registers with the phone and the code already typed on the sign-in tab and sends no email. The
// password must pass the normal rule first.
void LoginWindow::on_pushButton_setupPersonalInfo_ok_clicked()
{
    _newPassword = _form.personalPassword->text();
    if (!OvLoginModel::isValidLoginPassword(_newPassword, false)) {
        showLabelError(_form.personalError, tr("密码由8-16位数字、大小写字母组成"));
        return;
    }
    m_engine->newUserRegistration(QString(), getAreacodeString() + _form.phoneEdit->text(),
                                  _form.lineEdit_setupPersonalInfo_name->text(), _newPassword,
                                  _form.codeEdit->text());
}

void LoginWindow::on_button_setupPersonalInfo_back_clicked()
{
    _form.stackedWidget->setCurrentIndex(PageSignIn);
    onVerifyLoginChange();
    // Makes the next tick of _verifyTimer, if it runs, free the send button, so another number can
    // request a code without the full wait.
    _verifySeconds = 0;
    _form.phoneEdit->clear();
    _form.codeEdit->clear();
    _form.verifyMessage->clear();
}

// Builds the consent line with its two links, taken from the cloud configuration in the English or
// the general variant. It estimates how many characters fit a line, so that agreementText can
// break the text.
void LoginWindow::initRegisterTips()
{
    _form.register1Error->hide();
    const QStringList parts{tr("我已阅读并同意"), tr("《服务协议》"), tr("和"), tr("《隐私政策》")};
    const QFontMetrics metrics(_form.agreementLabel->font());
    const QString joined = parts.join(QLatin1Char('#'));
    // Before the page was ever laid out the label has no width of its own: the page's room beside the box.
    const int width = qMax(_form.agreementLabel->width(), this->width() - 110);
    // 0 means the text fits on one line. Otherwise the average character width is used: 30
    // characters over 360 pixels make 12 each, so a window 350 wide leaves 240 and 20 characters
    // per line. The inner qMax avoids a division by zero, the outer one a line of no characters.
    int charsPerLine = 0;
    if (metrics.horizontalAdvance(joined) > width && !joined.isEmpty())
        charsPerLine = qMax(1, width / qMax(1, metrics.horizontalAdvance(joined) / joined.size()));
    const bool english = currentAppLanguage() == QLatin1String("en_US");
    const QString service = cloudConfigValue(english ? QStringLiteral("serviceLicenseEnUrl")
                                                     : QStringLiteral("serviceLicenseUrl"));
    const QString privacy = cloudConfigValue(english ? QStringLiteral("privacyLicenseEnUrl")
                                                     : QStringLiteral("privacyLicenseUrl"));
    _form.agreementLabel->setText(LoginWindowRules::agreementText(parts, service, privacy, charsPerLine));
    _form.agreementLabel->setStyleSheet(
        QStringLiteral(" font: 12px;spacing:5px;color: rgba(57, 57, 70, 0.8); "));
}

void LoginWindow::onService()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(TAMARO_AGREEMENT_HOST "/agreement/tamaro-agreement.html")));
}

void LoginWindow::onPrivacy()
{
    QDesktopServices::openUrl(
        QUrl(QStringLiteral(TAMARO_AGREEMENT_HOST "/agreement/privacy-agreement.html")));
}

// ---- forgotten password

void LoginWindow::setupForgetPage(bool email)
{
    // Set before the fields are cleared, because clearing phoneNum runs on_phoneNum_textChanged,
    // which picks its placeholder by this mode.
    _forgetMode = email ? 1 : 0;
    _form.forgetError->clear();
    _form.phoneNum->clear();
    if (!email) {
        setNumberInput(_form.lineEdit_verificationCode, 6);
        _form.forgetTitle->setText(tr("手机号找回密码"));
        _form.forgetAreaRow->show();
        // Also set here, since clearing a field that is already empty emits no signal and would
        // leave the placeholder of the other mode.
        _form.phoneNum->setPlaceholderText(tr("请输入您的手机号"));
        _form.phoneNum->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), _form.phoneNum));
    } else {
        _form.forgetTitle->setText(tr("邮箱号找回密码"));
        _form.forgetAreaRow->hide();
        _form.phoneNum->setPlaceholderText(tr("请输入您的邮箱号"));
        // An email address is not numeric, so the digit validator has to go. The code field is
        // opened too; 32767 is the normal maximum length of a QLineEdit.
        _form.phoneNum->setValidator(nullptr);
        _form.lineEdit_verificationCode->setValidator(nullptr);
        _form.lineEdit_verificationCode->setMaxLength(32767);
    }
}

void LoginWindow::on_phoneNum_textChanged(const QString &text)
{
    if (!text.isEmpty())
        _form.phoneNum->setPlaceholderText(QString());
    else
        _form.phoneNum->setPlaceholderText(_forgetMode == 1 ? tr("请输入您的邮箱号")
                                                            : tr("请输入您的手机号"));
}

// Goes back one level: from email recovery to phone recovery on the same page, and from there to
// sign-in.
void LoginWindow::on_bt_back_2_clicked()
{
    if (_forgetMode == 1)
        setupForgetPage(false);
    else
        _form.stackedWidget->setCurrentIndex(PageSignIn);
}

// Checks the entry and requests a recovery code; onVerifyCodeResult opens the reset page. Phone
// accounts get the area prefix, email addresses go as typed.
void LoginWindow::on_bt_next_clicked()
{
    const QString text = _form.phoneNum->text();
    QString account;
    if (_forgetMode == 1) {
        if (!isValidEmail(text)) {
            showLabelError(_form.forgetError, text.isEmpty() ? tr("请输入邮箱") : tr("邮箱格式错误"));
            return;
        }
        account = text;
    } else {
        if (text.isEmpty()) {
            showLabelError(_form.forgetError, tr("手机号输入有误，请检查后重新输入"));
            return;
        }
        account = QStringLiteral("+%1-").arg(_areaCode) + text;
    }
    // If the account is the same and the countdown still runs, the code already sent will do, so
    // the reset page reopens without a new request.
    if (account == _forgetAccount && _countdownSeconds != 0) {
        _form.stackedWidget->setCurrentIndex(PageForget2);
        return;
    }
    _forgetAccount = account;
    _forgetCodeRequested = true;
    m_engine->sendVerifyCode(account, 1, _forgetMode);
    _codeResultArrived = false;
}

// Uses the account stored by on_bt_next_clicked and not the field, so the code goes to the account
// being reset.
void LoginWindow::on_bt_resend_clicked()
{
    m_engine->sendVerifyCode(_forgetAccount, 1, _forgetMode);
    _codeResultArrived = false;
    _countdownSeconds = 60;
}

void LoginWindow::on_lineEdit_verificationCode_textChanged(const QString &text)
{
    _form.lineEdit_verificationCode->setPlaceholderText(text.isEmpty() ? tr("请输入验证码") : QString());
}

void LoginWindow::on_lineEdit_newCode_textChanged(const QString &) {}

void LoginWindow::on_bt_back_3_clicked()
{
    _form.stackedWidget->setCurrentIndex(PageForget1);
}

void LoginWindow::on_bt_eye_clicked()
{
    _newPasswordVisible = !_newPasswordVisible;
    _form.bt_eye->setIcon(QIcon(QLatin1String(_newPasswordVisible ? kEyeShow : kEyeHide)));
    _form.lineEdit_newCode->setEchoMode(_newPasswordVisible ? QLineEdit::Normal : QLineEdit::Password);
}

// Matches the placeholder to the rule that on_bt_finish_clicked applies: enterprise accounts also
// need a special character. It runs at construction, after sign-in, when the enterprise
// configuration arrives and when the reset page opens.
void LoginWindow::onPasswordSecurityDidChanged()
{
    _form.lineEdit_newCode->setPlaceholderText(m_engine->inEnterprise()
                                                   ? tr("密码由8-16位数字、大小写字母和字符组成")
                                                   : tr("密码由8~16位数字、大小写字母组成"));
}

// Checks the new password and the form of the code, then sends the change. The window stays on the
// page until passwordChangeAnswered arrives.
void LoginWindow::on_bt_finish_clicked()
{
    _newPassword = _form.lineEdit_newCode->text();
    _forgetCode = _form.lineEdit_verificationCode->text();
    const bool strong = m_engine->inEnterprise();
    if (!OvLoginModel::isValidLoginPassword(_newPassword, strong)) {
        showLabelError(_form.resetError, strong ? tr("8-16位数字、大小写字母和字符组成")
                                                : tr("密码由8~16位数字、大小写字母组成"));
        return;
    }
    if (!isResetCode(_forgetCode)) {
        OvToast::instance()->showToast(this, tr("验证码不正确，请检查后重新输入"));
        return;
    }
    _lastLoginAccount = _forgetAccount;
    // Set before the request, so that an answer given at once is not dropped by the handler's
    // check.
    _passwordChangePending = true;
    m_engine->forgetCodeChangeCode(_forgetAccount, _newPassword, _forgetCode, _forgetMode);
    // The engine has received the password; the window needs it no longer.
    _newPassword.clear();
}

// ---- meetings from the window

void LoginWindow::onJoinMeetingChange()
{
    _form.stackedWidget->setCurrentIndex(PageJoin);
    _form.verifyMessage->clear();
    _form.joinButton->setEnabled(!_form.displayName->text().isEmpty() &&
                                 !_form.meetingNumber->text().isEmpty());
}

void LoginWindow::onJoinPageBackClicked()
{
    _form.stackedWidget->setCurrentIndex(PageSignIn);
}

void LoginWindow::onMeetingTextChange(const QString &text)
{
    _form.joinButton->setEnabled(!text.isEmpty() && !_form.displayName->text().isEmpty());
}

// Both name and number are needed for the button. The name is filtered as it is typed, and the
// hint is cleared again as soon as the text is acceptable.
void LoginWindow::onDisplayTextChange(const QString &text)
{
    if (text.isEmpty()) {
        _form.joinButton->setEnabled(false);
        return;
    }
    _form.joinButton->setEnabled(!_form.meetingNumber->text().isEmpty());
    const QString filtered = LoginWindowRules::filterName(text, _nameCharRule);
    if (filtered != text.simplified()) {
        showLabelError(_form.joinHint, tr("不支持输入表情和特殊符号"));
        _form.displayName->setText(filtered);
    } else {
        _form.joinHint->clear();
    }
}

// Starts a join by number: the register window takes this one's place, and _joinPending remembers
// the wish. The meeting itself starts later in onServerConfig, once the server configuration has
// arrived.
void LoginWindow::onJoinMeetingClicked()
{
    _joinPending = true;
    QPointer<LoginWindow> self(this);
    hide();
    m_peers->openRegisterWindow(frameGeometry().topLeft(), _form.displayName->text(),
                                [self](bool gotoLogin, QPoint pos, bool autoJoin) {
                                    if (self)
                                        self->registerWindowClose(gotoLogin, pos, autoJoin);
                                });
}

// Called when the register window closes. Choosing to sign in keeps _joinPending, so the join goes
// on after that sign-in; closing otherwise gives it up. The link's event stays only if its meeting
// is to be joined automatically.
void LoginWindow::registerWindowClose(bool gotoLogin, QPoint pos, bool autoSchemeJoinMeeting)
{
    m_peers->closeRegisterWindow();
    move(pos);
    show();
    if (!autoSchemeJoinMeeting)
        dropAwakeEvent();
    if (gotoLogin)
        _form.stackedWidget->setCurrentIndex(PageSignIn);
    else
        _joinPending = false;
}

// Returns from the join window to this one at the same place. Unless the link's meeting should be
// joined, its event is dropped first, so a later sign-in does not enter it.
void LoginWindow::joinMeetingClose(QPoint pos, bool autoSchemeJoinMeeting)
{
    if (!autoSchemeJoinMeeting)
        dropAwakeEvent();
    m_peers->closeJoinWindow();
    show();
    move(pos);
}

// Starts a meeting with the number and mute choices from the join window. The engine's display
// name goes before the one typed on the join page.
void LoginWindow::onMeetingStart(const QString &number, const QString &password, bool audioMute,
                                 bool cameraMute, bool)
{
    LoginWindowPeers::MeetingCall call;
    call.number = number;
    const QString cached = m_engine->displayName();
    call.displayName = cached.isEmpty() ? _form.displayName->text() : cached;
    call.password = password;
    call.videoMute = cameraMute;
    call.audioMute = audioMute;
    OvCache::instance()->set(false, cacheKeyUseMicCameraMuteDefault());
    QPointer<LoginWindow> self(this);
    m_peers->startMeeting(call, [self](const QString &reason) {
        if (self)
            self->onMeetingEnd(reason);
    });
    hide();
}

void LoginWindow::onLogout()
{
    m_peers->closeJoinWindow();
    show();
}

// Notes the first connection and does not take it back on a loss. Together with onServerConfig it
// forms a pair: whichever signal comes second starts the link's call.
void LoginWindow::onWSConnectionChanged(bool connected)
{
    if (!connected)
        return;
    _wsConnected = true;
    if (!awakeMeetingPending())
        return;
    logMessage("UI", 2, "Scheme: %s 001", "LoginWindow::onWSConnectionChanged");
    if (_serverConfigArrived)
        _makeAnnoymouseCall();
}

// Tidies up after a meeting. A signed-in user who did not come through a link goes home; others
// are logged out and return to the join window, a registration offer or this window.
void LoginWindow::onMeetingEnd(const QString &reason)
{
    _anonymousCallStarted = false;
    m_peers->closeMeeting();
    // The link's event survives only when an anonymous meeting ends for a reason other than
    // STATE:200. For signed-in users it is dropped whatever the reason.
    if (!m_engine->isAnonymousLogin() || reason == QLatin1String("STATE:200"))
        dropAwakeEvent();
    // The window may be gone by then: the folder goes all the same.
    QTimer::singleShot(1000, QCoreApplication::instance(), [] {
        QDir dump(dumpDir());
        if (dump.exists())
            dump.removeRecursively();
    });
    if (!m_engine->isAnonymousLogin() && !_wakeLogin) {
        goHome();
        return;
    }
    logMessage("UI", 2, "end meeting anomoislogin");
    m_engine->logout();
    _wakeLogin = false;
    // The join window is created only if none is open. Its callbacks hold guarded pointers, since
    // this window may be gone when they fire.
    if (!m_peers->hasJoinWindow()) {
        QPointer<LoginWindow> self(this);
        LoginWindowPeers::JoinWindowHandlers handlers;
        handlers.ended = [self](QPoint pos, bool autoJoin) {
            if (self)
                self->joinMeetingClose(pos, autoJoin);
        };
        handlers.meetingStart = [self](const QString &number, const QString &password, bool audioMute,
                                       bool cameraMute, bool verify) {
            if (self)
                self->onMeetingStart(number, password, audioMute, cameraMute, verify);
        };
        handlers.logout = [self] {
            if (self)
                self->onLogout();
        };
        m_peers->openJoinWindow(handlers);
    }
    const bool refused = reason == QLatin1String("CHARGE:628") || reason == QLatin1String("CHARGE:627");
    // A meeting that refuses anonymous or outside callers offers registration, but in a private build.
    if (!m_peers->showJoinRegisterWindow()) {
        // If showJoinRegisterWindow returned true, nothing more is shown. Otherwise a refusal
        // opens registration, while other reasons, and all reasons in a private build, bring this
        // window back.
        if (refused && !isPrivateBuild()) {
            m_peers->openJoinRegistration();
        } else {
            m_peers->closeJoinWindow();
            show();
        }
    }
    _anonymousName.clear();
}

// ---- server field, capability and menu

void LoginWindow::onQuickModifyHost()
{
    const QString text = _form.serverEdit->text();
    // An empty address hides the row, and the spacer takes 20 by 40 pixels in its place to hold
    // the layout.
    if (text.isEmpty()) {
        _form.loginButton->setEnabled(false);
        _form.serverRow->hide();
        _form.serverSpacer->changeSize(20, 40, QSizePolicy::Minimum, QSizePolicy::Minimum);
        return;
    }
    const LoginWindowRules::ServerAddress address = LoginWindowRules::parseServerAddress(text);
    if (!address.ok) {
        showAccountError(tr("服务器地址输入非法，请输入有效的地址或IP"));
        return;
    }
    _form.accountError->hide();
    UIConfig::instance()->serverName = address.host;
    // A port is replaced only if the address names one: a parsed 8443 is stored as text, while 0
    // keeps the port in use. updateRestServer comes after both values are set, so it works with
    // the new address.
    if (address.port > 0)
        UIConfig::instance()->httpsPort = QString::number(address.port);
    UIConfig::instance()->updateRestServer();
    // onAccountDomChange disabled the button while the address was being typed; an accepted
    // address gives it back if an account is present.
    if (!_form.accountCombo->currentText().isEmpty())
        _form.loginButton->setEnabled(true);
}

// Signs in again when the engine asks for it. It does nothing in states 0 and 1, nor with
// automatic login ticked, unless a kick-out is still open.
void LoginWindow::onNeedLogin()
{
    if (_loginState == 0 || _loginState == 1)
        return;
    if (_form.autoLogin->isChecked() && _kickOutState == 0)
        return;
    // The repeated sign-in runs with account and password, so the code tab is left first.
    if (_form.accountVerifyStack->currentIndex() == 1)
        onAccountLoginChange();
    // A running meeting is not covered by this window; without one the window comes to the front.
    if (!isActiveWindow() && !m_peers->hasMeeting()) {
        showNormal();
        activateWindow();
    }
    onLoginClicked();
}

// Sets the build mode from the server's abilities and adapts the form. Capability 15 on a
// successful report means public. A successful report without it, or a failed one in an already
// private build, means private and asks for the sign-in types. Otherwise it is public.
void LoginWindow::onCapabilityUpdated()
{
    OvCapability *capability = OvCapability::instance();
    const bool succeeded = capability->isReportSucceeded();
    logMessage("UI", 2,
               "%s isValid = %d, OvAbilityPublicServer = %d, OvAbilityPrivateServerV6 = %d, "
               "OvAbilitySingleEmailFindPwd = %d, OvAbilityIMSendDocument = %d, OvAbilityIMSendImage = %d, "
               "OvAbilityChangeSitePath = %d, OvAbilityAPIGateway = %d, OvAbilityDynamicErrorCode = %d, "
               "OvAbilityMeetingControlVideo = %d",
               "LoginWindow::onCapabilityUpdated", succeeded, capability->hasCapability(15),
               capability->hasCapability(16), capability->hasCapability(1), capability->hasCapability(6),
               capability->hasCapability(13), capability->hasCapability(7), capability->hasCapability(2),
               capability->hasCapability(18), capability->hasCapability(21));
    if (succeeded && capability->hasCapability(kCapabilityPublicServer)) {
        setPrivateBuild(2);
    } else if (succeeded || isPrivateBuild()) {
        setPrivateBuild(1);
        m_engine->getAuthSync(UIConfig::instance()->serverName);
    } else {
        setPrivateBuild(2);
    }
    _form.emailForgetLink->setVisible(capability->hasCapability(kCapabilityEmailFindPassword));
    // Read after the mode was set above, so the placeholder and the server row follow the new
    // mode.
    const bool privateBuild = isPrivateBuild();
    _form.accountCombo->lineEdit()->setPlaceholderText(privateBuild ? tr("账号/邮箱") : tr("手机号/邮箱"));
    if (privateBuild) {
        // Set before setText, because the change signal runs onAccountDomChange at once and it
        // must not take this fill for typing.
        _serverFieldFilled = true;
        _form.serverEdit->setText(UIConfig::instance()->serverName);
        _form.serverRow->show();
    }
}

// Shows the tabs the server supports: type 1 drops the code tab, type 2 leaves the code tab alone,
// and others offer both, without the code tab in a private build. On an error the build mode
// decides in the same way.
void LoginWindow::onAuthSyncResult(int error, int authType, const QString &authThirdUrl)
{
    logMessage("UI", 2, "(TCC) onAuthSyncResult error = %d, authType = %d, authThirdUrl = %s", error,
               authType, authThirdUrl.toUtf8().constData());
    if (error != 0) {
        if (isPrivateBuild()) {
            _form.codeTab->hide();
        } else {
            _form.accountTab->show();
            _form.codeTab->show();
        }
        selectAccountTab();
        return;
    }
    if (authType == 1) {
        _form.codeTab->hide();
    } else if (authType == 2) {
        _form.accountTab->hide();
        _form.codeTab->show();
        _form.accountVerifyStack->setCurrentIndex(1);
        _form.codeTab->setChecked(true);
        _form.accountTab->setChecked(false);
        // Returns here because selectAccountTab at the end would switch back to the tab just
        // hidden.
        return;
    } else {
        _form.codeTab->setVisible(!isPrivateBuild());
        _form.accountTab->show();
    }
    selectAccountTab();
}

void LoginWindow::onAuthCompositeResult(int code)
{
    OvToast::instance()->showToast(this, loginErrorText(code));
}

// After the server changed, its address is put in the field and the wrong-password count starts
// again, since the failures belonged to the former server.
void LoginWindow::onActionServerConfig()
{
    m_peers->runServerConfig([this] {
        if (isPrivateBuild()) {
            _serverFieldFilled = true;
            _form.serverEdit->setText(UIConfig::instance()->serverName);
        }
        _lastLoginAccount.clear();
        _errorCount = 0;
        _form.accountError->hide();
    });
}

void LoginWindow::onActionProxy()
{
    m_peers->runProxy();
}

void LoginWindow::onActionAbout()
{
    m_peers->runAbout();
}

// Opens the third-party sign-in in this window's place. It gets no parent, so hiding this window
// does not hide it, and an earlier instance is deleted first.
void LoginWindow::on_bt_other_login_clicked()
{
    delete _otherLoginWindow;
    _otherLoginWindow = new ThirdLoginWindow(nullptr, frameGeometry().topLeft());
    connect(_otherLoginWindow, &ThirdLoginWindow::sigThirdLoginWindowClose, this,
            [this](bool isLogin, QPoint pos) {
                _otherLoginWindow->hide();
                move(pos);
                show();
                // The handler runs inside a signal of that window, so its deletion waits for the
                // event loop. The pointer is cleared, so neither the destructor nor a new opening
                // deletes it a second time.
                _otherLoginWindow->deleteLater();
                _otherLoginWindow = nullptr;
                // After a successful third-party sign-in the waiting page stays until the engine's
                // loginResult moves on.
                if (isLogin)
                    _form.stackedWidget->setCurrentIndex(PageWaiting);
            });
    _otherLoginWindow->show();
    hide();
    _form.verifyMessage->clear();
}

// ---- events

void LoginWindow::hideEvent(QHideEvent *event)
{
    BaseFramelessWidget::hideEvent(event);
}

void LoginWindow::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    initPasswordDblVerifyTips();
}

// A press that reaches the window itself closes any open area list, as the popups are plain child
// widgets that do not close by themselves on a click elsewhere.
void LoginWindow::mousePressEvent(QMouseEvent *event)
{
    for (PhoneAreaSelect *popup :
         {_areaSelectLogin, _areaSelectForgetCode, _areaSelectPwd, _areaSelectCaptcha})
        popup->hide();
    BaseFramelessWidget::mousePressEvent(event);
}

bool LoginWindow::eventFilter(QObject *watched, QEvent *event)
{
    return BaseFramelessWidget::eventFilter(watched, event);
}
