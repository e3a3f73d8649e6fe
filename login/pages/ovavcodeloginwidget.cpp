/*
 * Offers two sign-in forms, account with password and phone with code, and turns their input into
 * signals; the login and the sending of codes happen at the receivers. _navigateLoginPage chooses
 * the form, and the page change it causes runs _handleStackCurrentChanged, which clears or carries
 * over text. startLogin checks the input, sets m_logging and emits sigStartLogin; failures come
 * back through showError, which clears that flag. Code requests are paired with their answers by
 * m_codeAwaited. m_historyLoginInfos feeds the account list and fills in remembered passwords.
 */
#include "ovavcodeloginwidget.h"

#include "loginpagesresources.h"
#include "ovlogindelegates.h"
#include "ovloginphonecodeinput.h"
#include "ovotherloginpop.h"

#include <applanguage.h>
#include <logging.h>
#include <ovlineedit.h>
#include <ovpushbutton.h>
#include <ovtoast.h>
#include <svgcheckbox.h>
#include <utils.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace OvLoginDef;

namespace {
constexpr int kDelayedLoginMs = 500;

// Works on its own copy of the font and changes nothing but the hinting.
QFont withDefaultHinting(QFont font)
{
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

// Passing the widget to the layout's constructor installs the layout there, so callers only have
// to add items.
QVBoxLayout *columnLayout(QWidget *widget, const char *name, int spacing)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QHBoxLayout *rowLayout(QWidget *widget, const char *name, int spacing)
{
    auto *layout = new QHBoxLayout(widget);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QLabel *divider(QWidget *parent, const char *name)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setMaximumWidth(1);
    return line;
}

QPushButton *linkButton(const QString &text, QWidget *parent, const char *name)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumHeight(20);
    return button;
}
} // namespace

// buildForm has to come first: the setup and the final font pass work on the widgets it creates.
OvAVCodeLoginWidget::OvAVCodeLoginWidget(QWidget *parent)
    : OvLoginNavigatorWidget(parent)
{
    // The struct has to be known to Qt by its full name to travel through queued signal
    // connections.
    qRegisterMetaType<OvVerificationInfo>("OvLoginDef::OvVerificationInfo");
    buildForm();
    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_avc.qss")));
    initialize();
    setFontRecursively(this, withDefaultHinting(font()));
}

// Creates the widgets and their layouts, but no behaviour. Object names are set throughout so that
// style sheets can select single widgets. The order of the two stacked pages matters, because the
// rest of the class uses the PageType values as page indexes.
void OvAVCodeLoginWidget::buildForm()
{
    // A name given before is kept; licenserName later returns whichever name is set.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvAVCodeLoginWidget"));
    resize(440, 528);
    setMaximumWidth(440);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(20);
    layout->setContentsMargins(60, 40, 60, 24);

    m_tabWidget = new QWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    m_tabWidget->setMinimumHeight(28);
    auto *tabLayout = rowLayout(m_tabWidget, "horizontalLayout_3", 4);
    m_btnCurrentLogin = new OvPushButton(m_tabWidget);
    m_btnCurrentLogin->setObjectName(QStringLiteral("btnCurrentLogin"));
    m_btnCurrentLogin->setMinimumHeight(28);
    tabLayout->addWidget(m_btnCurrentLogin, 0, Qt::AlignLeft);
    m_btnNextLogin = new OvPushButton(m_tabWidget);
    m_btnNextLogin->setObjectName(QStringLiteral("btnNextLogin"));
    m_btnNextLogin->setMinimumSize(102, 20);
    // Turning the direction round puts the icon after the title instead of before it.
    m_btnNextLogin->setLayoutDirection(Qt::RightToLeft);
    m_btnNextLogin->setIconSize(QSize(14, 14));
    tabLayout->addWidget(m_btnNextLogin, 0, Qt::AlignLeft);
    tabLayout->addStretch(1);
    layout->addWidget(m_tabWidget);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));

    auto *accountPage = new QWidget();
    accountPage->setObjectName(QStringLiteral("accountPage"));
    // The form is 440 wide with margins of 60 on both sides, which leaves exactly 320 for a page.
    accountPage->setMaximumWidth(320);
    auto *accountLayout = columnLayout(accountPage, "verticalLayout_2", 12);
    auto *apInputWidget = new QWidget(accountPage);
    apInputWidget->setObjectName(QStringLiteral("apInputWidget"));
    apInputWidget->setMinimumHeight(92);
    apInputWidget->setMaximumHeight(136);
    auto *apInputLayout = columnLayout(apInputWidget, "verticalLayout_3", 4);
    m_inputAccount = new OvLoginInputDropDownBox(apInputWidget);
    m_inputAccount->setObjectName(QStringLiteral("inputAccount"));
    m_inputAccount->setMinimumSize(QSize(0, 40));
    apInputLayout->addWidget(m_inputAccount);
    apInputLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_inputPassword = new OvLineEdit(apInputWidget);
    m_inputPassword->setObjectName(QStringLiteral("inputPassword"));
    m_inputPassword->setMinimumHeight(40);
    apInputLayout->addWidget(m_inputPassword);
    m_apLoginError = new QLabel(apInputWidget);
    m_apLoginError->setObjectName(QStringLiteral("apLoginError"));
    m_apLoginError->setMinimumSize(320, 20);
    apInputLayout->addWidget(m_apLoginError);
    accountLayout->addWidget(apInputWidget);
    m_apBtnLogin = new QPushButton(tr("登录"), accountPage);
    m_apBtnLogin->setObjectName(QStringLiteral("apBtnLogin"));
    m_apBtnLogin->setMinimumHeight(40);
    accountLayout->addWidget(m_apBtnLogin);
    auto *boxes = new QWidget(accountPage);
    boxes->setObjectName(QStringLiteral("widget"));
    auto *boxesLayout = columnLayout(boxes, "verticalLayout_7", 12);
    auto *apBoxWidget = new QWidget(boxes);
    apBoxWidget->setObjectName(QStringLiteral("apBoxWidget"));
    auto *apBoxLayout = rowLayout(apBoxWidget, "horizontalLayout_2", 0);
    m_apBoxRemberPassword = new SvgCheckBox(apBoxWidget);
    m_apBoxRemberPassword->setObjectName(QStringLiteral("apBoxRemberPassword"));
    m_apBoxRemberPassword->setMinimumHeight(20);
    m_apBoxRemberPassword->setText(tr("记住密码"));
    apBoxLayout->addWidget(m_apBoxRemberPassword, 0, Qt::AlignLeft);
    m_apForgetPwd = new OvPushButton(apBoxWidget);
    m_apForgetPwd->setObjectName(QStringLiteral("apForgetPwd"));
    m_apForgetPwd->setText(tr("忘记密码？"));
    apBoxLayout->addWidget(m_apForgetPwd, 0, Qt::AlignRight);
    boxesLayout->addWidget(apBoxWidget);
    m_apBoxAutoLogin = new SvgCheckBox(boxes);
    m_apBoxAutoLogin->setObjectName(QStringLiteral("apBoxAutoLogin"));
    m_apBoxAutoLogin->setText(tr("自动登录"));
    boxesLayout->addWidget(m_apBoxAutoLogin);
    accountLayout->addWidget(boxes);
    accountLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Added first, so this page has index 0, and PageType_Account has to match it.
    m_stackedWidget->addWidget(accountPage);

    auto *codePage = new QWidget();
    codePage->setObjectName(QStringLiteral("codePage"));
    codePage->setMaximumWidth(320);
    auto *codeLayout = columnLayout(codePage, "verticalLayout_4", 12);
    auto *cpInputWidget = new QWidget(codePage);
    cpInputWidget->setObjectName(QStringLiteral("cpInputWidget"));
    cpInputWidget->setMinimumHeight(92);
    cpInputWidget->setMaximumHeight(136);
    auto *cpInputLayout = columnLayout(cpInputWidget, "verticalLayout_5", 4);
    m_inputPhone = new OvLoginPhoneCodeInput(cpInputWidget);
    m_inputPhone->setObjectName(QStringLiteral("inputPhone"));
    m_inputPhone->setMinimumHeight(40);
    cpInputLayout->addWidget(m_inputPhone);
    cpInputLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_inputCode = new OvLoginPhoneCodeInput(cpInputWidget);
    m_inputCode->setObjectName(QStringLiteral("inputCode"));
    m_inputCode->setMinimumHeight(40);
    cpInputLayout->addWidget(m_inputCode);
    m_cpLoginError = new QLabel(cpInputWidget);
    m_cpLoginError->setObjectName(QStringLiteral("cpLoginError"));
    m_cpLoginError->setMinimumSize(320, 20);
    cpInputLayout->addWidget(m_cpLoginError);
    codeLayout->addWidget(cpInputWidget);
    m_cpBtnLogin = new QPushButton(tr("登录"), codePage);
    m_cpBtnLogin->setObjectName(QStringLiteral("cpBtnLogin"));
    m_cpBtnLogin->setMinimumHeight(40);
    codeLayout->addWidget(m_cpBtnLogin);
    codeLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Added second, so this page has index 1, and PageType_PhoneCode has to match it.
    m_stackedWidget->addWidget(codePage);
    m_stackedWidget->setCurrentIndex(PageType_PhoneCode);
    layout->addWidget(m_stackedWidget);

    auto *bottomWidget = new QWidget(this);
    bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    auto *bottomLayout = columnLayout(bottomWidget, "verticalLayout_6", 12);
    bottomLayout->setContentsMargins(0, 0, 0, 6);
    auto *otherWidget = new QWidget(bottomWidget);
    otherWidget->setObjectName(QStringLiteral("otherWidget"));
    otherWidget->setMaximumWidth(262);
    auto *otherLayout = rowLayout(otherWidget, "horizontalLayout", 12);
    m_btnRegister = linkButton(tr("注册账号"), otherWidget, "btnRegister");
    otherLayout->addWidget(m_btnRegister);
    m_line1 = divider(otherWidget, "line1");
    otherLayout->addWidget(m_line1);
    m_btnOtherLogin = linkButton(tr("其他账号登录"), otherWidget, "btnOtherLogin");
    otherLayout->addWidget(m_btnOtherLogin);
    m_line2 = divider(otherWidget, "line2");
    otherLayout->addWidget(m_line2);
    m_btnJoinMeeting = linkButton(tr("加入会议"), otherWidget, "btnJoinMeeting");
    otherLayout->addWidget(m_btnJoinMeeting);
    otherLayout->setStretch(1, 1);
    bottomLayout->addWidget(otherWidget, 0, Qt::AlignHCenter);
    m_privacyWidget = new QWidget(bottomWidget);
    m_privacyWidget->setObjectName(QStringLiteral("privacyWidget"));
    auto *privacyLayout = rowLayout(m_privacyWidget, "horizontalLayout_4", 2);
    m_boxPrivacy = new SvgCheckBox(m_privacyWidget);
    m_boxPrivacy->setObjectName(QStringLiteral("boxPrivacy"));
    m_boxPrivacy->setMinimumHeight(20);
    privacyLayout->addWidget(m_boxPrivacy, 0, Qt::AlignLeft | Qt::AlignTop);
    m_labelPrivacy = new QLabel(tr("我已阅读并同意 《服务协议》和《隐私政策》"), m_privacyWidget);
    m_labelPrivacy->setObjectName(QStringLiteral("labelPrivacy"));
    m_labelPrivacy->setFixedWidth(270);
    // Qt opens the links in this text itself and does not emit linkActivated for them.
    m_labelPrivacy->setOpenExternalLinks(true);
    privacyLayout->addWidget(m_labelPrivacy, 0, Qt::AlignLeft);
    bottomLayout->addWidget(m_privacyWidget, 0, Qt::AlignHCenter);
    layout->addWidget(bottomWidget, 0, Qt::AlignHCenter);
}

void OvAVCodeLoginWidget::initUI()
{
    m_inputPhone->setInputMode(OvLoginPhoneCodeInput::Mode_Phone);
    m_inputCode->setInputMode(OvLoginPhoneCodeInput::Mode_Code);
    // The titles swap with the mode; they keep the size they were laid out with.
    for (OvPushButton *button : {m_btnCurrentLogin, m_btnNextLogin, m_apForgetPwd})
        button->setFixedSizeMode(true);
    // The English wording gets 20 pixels more than the others.
    m_labelPrivacy->setFixedWidth(currentAppLanguage() == QLatin1String("en_US") ? 290 : 270);
    // Entered once with the mode already held, so that titles, shown page and button states agree
    // from the start.
    _navigateLoginPage(static_cast<OvPageType>(m_loginMode));
    m_btnNextLogin->setContentsMargins(0, 0, 0, 0);
    m_btnNextLogin->setSpacing(4);
    m_inputAccount->setPlaceholderText(tr("账号"));
    m_inputPassword->setInputType(OvLineEdit::Password);
    m_inputPassword->setPlaceholderText(tr("密码"));
    m_inputPhone->setPlaceholderText(tr("请输入手机号"));
    m_inputCode->setPlaceholderText(tr("请输入验证码"));
    // The buttons have different classes, and a braced list needs one common type, hence the
    // casts.
    for (QWidget *link : {static_cast<QWidget *>(m_apForgetPwd), static_cast<QWidget *>(m_btnJoinMeeting),
                          static_cast<QWidget *>(m_btnRegister), static_cast<QWidget *>(m_btnOtherLogin)})
        link->setCursor(Qt::PointingHandCursor);
}

// Both login buttons and the Return key in the password box share one handler; startLogin tells
// the forms apart by m_loginMode. Return does not go through the button, so it works even while
// that is disabled, and validateLogin must check for empty input itself.
void OvAVCodeLoginWidget::initConnections()
{
    connect(m_btnNextLogin, &QPushButton::clicked, this, &OvAVCodeLoginWidget::_handleNextLoginClicked);
    connect(m_btnOtherLogin, &QPushButton::clicked, this, &OvAVCodeLoginWidget::_handleOtherLoginClicked);
    connect(m_btnRegister, &QPushButton::clicked, this, &OvAVCodeLoginWidget::_handleRegisterClicked);
    connect(m_btnJoinMeeting, &QPushButton::clicked, this, &OvAVCodeLoginWidget::_handleJoinMeetingClicked);
    connect(m_apBtnLogin, &QPushButton::clicked, this, &OvAVCodeLoginWidget::_handleLoginClicked);
    connect(m_cpBtnLogin, &QPushButton::clicked, this, &OvAVCodeLoginWidget::_handleLoginClicked);
    // toggled also fires when code changes a box, which keeps the two boxes in step in that case
    // as well; clicked would miss it.
    connect(m_apBoxAutoLogin, &QCheckBox::toggled, this, &OvAVCodeLoginWidget::_handleAutoLoginClicked);
    connect(m_apBoxRemberPassword, &QCheckBox::toggled, this,
            &OvAVCodeLoginWidget::_handleRememberPasswordClicked);
    connect(m_stackedWidget, &QStackedWidget::currentChanged, this,
            &OvAVCodeLoginWidget::_handleStackCurrentChanged);
    connect(m_inputPassword, &OvLineEdit::sigReturnPressed, this, &OvAVCodeLoginWidget::_handleLoginClicked);
    connect(m_apForgetPwd, &QPushButton::clicked, this, &OvAVCodeLoginWidget::_handleForgetPasswordClicked);
    connect(m_inputPassword, &OvLineEdit::sigTextChanged, this,
            &OvAVCodeLoginWidget::_handleInputPasswordTextChanged);
    connect(m_inputAccount, &OvLoginInputDropDownBox::sigItemRemove, this,
            &OvAVCodeLoginWidget::_handleAccountRemove);
    connect(m_inputAccount, &OvLoginInputDropDownBox::sigEditTextChanged, this,
            &OvAVCodeLoginWidget::_handleInputAccountTextChanged);
    connect(m_inputCode, &OvLoginPhoneCodeInput::sigSendCode, this,
            &OvAVCodeLoginWidget::_handleLoginVerifyCodeSendClicked);
    for (OvLoginPhoneCodeInput *input : {m_inputCode, m_inputPhone})
        connect(input, &OvLoginPhoneCodeInput::sigEditTextChanged, this,
                &OvAVCodeLoginWidget::_handlePhoneOrCodeEditTextChanged);
}

void OvAVCodeLoginWidget::cloudConfigKeys(QStringList &keys)
{
    // onCloudConfigChanged handles these same six keys; a new switch has to be added in both
    // places.
    keys << QStringLiteral("showLoginForgotPwd") << QStringLiteral("allowRegisterAccount")
         << QStringLiteral("allowThirdCountLogin") << QStringLiteral("allowAnonymousConference")
         << QStringLiteral("showLicenseInfo") << QStringLiteral("allowLoginType");
}

// Visited in key order: with both "allowAnonymousConference" and "allowThirdCountLogin", the latter
// decides the second divider.
void OvAVCodeLoginWidget::onCloudConfigChanged(QMap<QString, QString> config)
{
    // A key missing from the map leaves its widgets as they are.
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        const QString &key = it.key();
        // Only the exact text "true" switches something on; "TRUE" or "1" hides it.
        const bool on = it.value() == QLatin1String("true");
        if (key == QLatin1String("allowRegisterAccount")) {
            m_btnRegister->setVisible(on);
            m_line1->setVisible(on);
        } else if (key == QLatin1String("showLoginForgotPwd")) {
            m_apForgetPwd->setVisible(on);
        } else if (key == QLatin1String("allowThirdCountLogin")) {
            m_btnOtherLogin->setVisible(on);
            m_line2->setVisible(on);
        } else if (key == QLatin1String("allowAnonymousConference")) {
            m_btnJoinMeeting->setVisible(on);
            m_line2->setVisible(on);
        } else if (key == QLatin1String("showLicenseInfo")) {
            m_privacyWidget->setVisible(on);
        } else if (key == QLatin1String("allowLoginType") && !it.value().isEmpty()) {
            // The value is searched for the two names, so one text holding both allows both forms.
            // An empty value is skipped and changes nothing, while a text with neither name ends
            // on the account form.
            m_accountLoginAllowed = it.value().contains(QLatin1String("allowAccountPasswordLogin"));
            m_codeLoginAllowed = it.value().contains(QLatin1String("allowVerificationLogin"));
            _navigateLoginPage(static_cast<OvPageType>(m_loginMode));
        }
    }
}

// The requested type counts only while both forms are allowed. With one allowed, that one is taken
// whatever was asked, and with none the account form is shown. It may be called for the page
// already on show, and then refreshes titles, errors and buttons without a page change signal.
void OvAVCodeLoginWidget::_navigateLoginPage(OvPageType type)
{
    const bool bothAllowed = m_accountLoginAllowed && m_codeLoginAllowed;
    m_btnNextLogin->setVisible(bothAllowed);
    // The mode must be settled before setCurrentIndex, because that call runs
    // _handleStackCurrentChanged at once and the handler reads m_loginMode.
    if (bothAllowed)
        m_loginMode = type;
    else
        m_loginMode = m_codeLoginAllowed && !m_accountLoginAllowed ? PageType_PhoneCode : PageType_Account;
    if (m_loginMode == PageType_PhoneCode) {
        m_stackedWidget->setCurrentIndex(PageType_PhoneCode);
        m_btnCurrentLogin->setText(tr("手机验证码登录"));
        m_btnNextLogin->setText(tr("账号密码登录"));
        m_cpLoginError->clear();
        m_inputCode->resetCountdown();
    } else {
        m_stackedWidget->setCurrentIndex(PageType_Account);
        m_btnCurrentLogin->setText(tr("账号密码登录"));
        m_btnNextLogin->setText(tr("手机验证码登录"));
        m_apLoginError->clear();
    }
    // Only the button of the current form is kept up to date, so the newly chosen form needs this
    // after the mode changes.
    updateLoginButtons();
    // The titles fitted themselves to their new texts; the row lays them out again by those sizes.
    m_btnCurrentLogin->updateGeometry();
    m_btnNextLogin->updateGeometry();
    m_tabWidget->layout()->invalidate();
}

void OvAVCodeLoginWidget::_handleNextLoginClicked()
{
    // Goes by the page on show and asks for the other one.
    _navigateLoginPage(m_stackedWidget->currentIndex() == PageType_Account ? PageType_PhoneCode
                                                                           : PageType_Account);
}

// Runs inside setCurrentIndex, and only when the page really changes. The code box is emptied each
// time the phone form comes up, so no old code stays there.
void OvAVCodeLoginWidget::_handleStackCurrentChanged(int)
{
    if (m_loginMode == PageType_PhoneCode)
        m_inputCode->setText(QString());
    // A change made through switchLoginMode does not take the account over as a phone number. The
    // flag serves for one change only.
    if (m_modeSetByWindow) {
        m_modeSetByWindow = false;
        return;
    }
    if (m_loginMode == PageType_PhoneCode)
        fillPhoneFromAccount();
}

// The phone form takes over a number the user typed as the account.
void OvAVCodeLoginWidget::fillPhoneFromAccount()
{
    // With no account typed, the phone box keeps what it holds.
    const QString account = m_inputAccount->text();
    if (account.isEmpty())
        return;
    // Plus and hyphen are taken out only for this test; the cases below read the original text. An
    // account such as "user@host" is no number and empties the phone box.
    QString digits = account;
    digits.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    if (!isDigitsOnly(digits)) {
        m_inputPhone->setText(QString());
        return;
    }
    // The default when the account names no area: "555" becomes +86 and 555.
    QString area = QStringLiteral("+86");
    QString number;
    const bool hasPlus = account.contains(QLatin1Char('+'));
    const bool hasHyphen = account.contains(QLatin1Char('-'));
    if (!hasPlus && !hasHyphen) {
        number = account;
    } else if (!hasHyphen) {
        if (account.startsWith(QLatin1Char('+'))) {
            // Without a hyphen the area has to be found by its prefix. If "+86555" yields the
            // prefix "+86", the rest after three characters is "555". With no known prefix the
            // number stays empty and the area stays +86.
            const QString prefix = m_inputPhone->areaCodePrefixOf(QLatin1Char('+') + digits);
            if (!prefix.isEmpty()) {
                area = prefix;
                number = (QLatin1Char('+') + digits).mid(prefix.size());
            }
        }
    } else if (account.startsWith(QLatin1Char('-'))) {
        // A leading hyphen names no area: "-555" gives 555 with the default area.
        number = account.mid(1);
    } else {
        // "86-555" splits into area "86" and number "555". An empty second part, as in "86-",
        // leaves the number empty and the default area in place.
        const QStringList parts = account.split(QLatin1Char('-'));
        if (parts.size() >= 2 && !parts.at(1).isEmpty()) {
            area = parts.at(0);
            number = parts.at(1);
        }
    }
    // Gives the area its plus sign when the account was typed without one, so "86" becomes "+86".
    if (!area.isEmpty() && !area.startsWith(QLatin1Char('+')))
        area.prepend(QLatin1Char('+'));
    m_inputPhone->setText(number);
    m_inputPhone->setAreaCode(area);
}

void OvAVCodeLoginWidget::_handleLoginClicked()
{
    startLogin(false);
}

// Does nothing at all when validation fails, so a refused attempt leaves the flags as they were.
// The autoLogin argument matters only for the account form; a phone code login has a single type.
void OvAVCodeLoginWidget::startLogin(bool autoLogin)
{
    if (!validateLogin())
        return;
    // Set before the signal goes out: a receiver may answer at once through showError, which
    // clears the flag, and setting it afterwards would leave it stuck.
    m_logging = true;
    // The automatic login is used up by this attempt, so a later delayed start goes out as an
    // ordinary one unless setAutoLogin is called again.
    m_autoLogin = false;
    OvLoginInfo info;
    if (m_loginMode == PageType_PhoneCode) {
        info.loginType = LoginType_PhoneCode;
        info.account = m_inputPhone->fullNumber();
        info.code = m_inputCode->text();
    } else {
        info.loginType = autoLogin ? LoginType_AutoLoginAccount : LoginType_Account;
        info.account = m_inputAccount->text();
        info.password = m_inputPassword->text();
    }
    info.joinAfterLogin = m_joinAfterLogin;
    emit sigStartLogin(info);
}

// Input is checked before consent, so nobody is asked about the privacy terms for an empty form.
// Missing phone input is refused silently, missing account input with a message.
bool OvAVCodeLoginWidget::validateLogin()
{
    if (m_loginMode == PageType_PhoneCode) {
        if (m_inputPhone->text().isEmpty() || m_inputCode->text().isEmpty())
            return false;
    } else if (m_inputAccount->text().isEmpty() || m_inputPassword->text().isEmpty()) {
        showError(tr("用户名或密码不正确"), Error_None);
        return false;
    }
    if (!m_boxPrivacy->isChecked()) {
        // The login stops here while consent is asked for; acceptLicence ticks the box and starts
        // it again.
        emit sigNavigation(Navigator_ConfirmPrivacy);
        return false;
    }
    return true;
}

// Ignored while a login is under way. Without autoLogin the login starts at once; with it, the
// login starts 500 ms later, through a timer created on first use.
void OvAVCodeLoginWidget::startLoginDelayed(bool autoLogin)
{
    if (m_logging)
        return;
    if (!autoLogin) {
        startLogin(false);
        return;
    }
    if (!m_delayLoginTimer) {
        m_delayLoginTimer = new QTimer(this);
        m_delayLoginTimer->setInterval(kDelayedLoginMs);
        connect(m_delayLoginTimer, &QTimer::timeout, this, &OvAVCodeLoginWidget::_handleDelayStartLogin);
    }
    // A repeated call during the wait does not push the start back.
    if (!m_delayLoginTimer->isActive())
        m_delayLoginTimer->start();
}

// An auto login only while the auto-login setting is on: the user's choice, not the caller's wish.
void OvAVCodeLoginWidget::_handleDelayStartLogin()
{
    // The timer is a repeating one, so it has to be stopped by hand or it would fire again every
    // 500 ms.
    m_delayLoginTimer->stop();
    // The user may have pressed the login button during the wait; that login takes precedence.
    if (m_logging)
        return;
    // It tries what was remembered: with nothing remembered the user signs in by hand, told of no error.
    if (m_loginMode != PageType_PhoneCode &&
        (m_inputAccount->text().isEmpty() || m_inputPassword->text().isEmpty())) {
        logMessage("[UILogin]", 2, "OvAVCodeLoginWidget: nothing remembered, no automatic login");
        return;
    }
    startLogin(m_autoLogin);
}

void OvAVCodeLoginWidget::refusePhone()
{
    // No code was asked for, so the code box is told that no countdown runs.
    m_inputCode->setCountdownRunning(false);
    showError(tr("手机号输入有误，请重新输入"), Error_None);
}

// Checks the number and then asks for a code by signal; the answer is expected in
// onVerificationCodeResult. An empty number or a malformed +86 number is refused before anything
// is sent.
void OvAVCodeLoginWidget::_handleLoginVerifyCodeSendClicked()
{
    if (m_inputPhone->text().isEmpty()) {
        refusePhone();
        return;
    }
    const QString number = m_inputPhone->fullNumber();
    // Only mainland numbers are checked here; the server checks the others.
    if (number.contains(QLatin1String("+86")) && !isValidPhoneNumber(number)) {
        refusePhone();
        return;
    }
    clearErrors();
    // This one is never taken back: after a first request the login button may be enabled, even if
    // sending failed. The button itself changes at the next updateLoginButtons, for example when
    // the code is typed.
    m_codeRequested = true;
    // Set before the signal is emitted, so that an answer given directly from a receiver is not
    // ignored.
    m_codeAwaited = true;
    emit sigStartSendVerifyCode({Navigator_AVCode_Phone, number, QString(), 0});
}

void OvAVCodeLoginWidget::onVerificationCodeResult(const OvVerificationResult &result)
{
    if (!m_codeAwaited) {
        logMessage("[UILogin]", 2, "%s: code result without a request ignored", "OvAVCodeLoginWidget");
        return;
    }
    // Each request takes one answer; a second one is logged and dropped above.
    m_codeAwaited = false;
    // The countdown runs only for a code that was really sent. A failure goes to the error line,
    // while a success shows a toast only if it brings a text.
    m_inputCode->setCountdownRunning(result.valid);
    if (!result.valid)
        showError(result.message, Error_None);
    else if (!result.message.isEmpty())
        OvToast::instance()->showToast(this, result.message);
}

// Replaces the whole history. These entries also hold the passwords that
// _handleInputAccountTextChanged fills in.
void OvAVCodeLoginWidget::setHistoryLoginInfos(const QList<OvLoginInfo> &infos)
{
    m_historyLoginInfos = infos;
    refreshAccountList();
}

void OvAVCodeLoginWidget::refreshAccountList()
{
    QVariantList accounts;
    // The list keeps the order of the history, which _handleAccountRemove relies on when it
    // removes by index.
    for (const OvLoginInfo &info : qAsConst(m_historyLoginInfos))
        accounts << info.account;
    m_inputAccount->setDropListData(accounts);
    // Only an empty box gets the first account; text already there is left alone.
    if (m_inputAccount->text().isEmpty() && !accounts.isEmpty())
        m_inputAccount->setText(accounts.first().toString());
}

// A remembered password is filled in with its account. The boxes change only where the user's earlier
// choice is known: an account whose password was remembered ticks "remember password".
void OvAVCodeLoginWidget::_handleInputAccountTextChanged(const QString &text)
{
    QString password;
    if (text.isEmpty()) {
        m_inputAccount->setText(QString());
    } else {
        for (const OvLoginInfo &info : qAsConst(m_historyLoginInfos)) {
            // The match is exact, including case, and the first entry wins if an account occurs
            // twice.
            if (info.account == text) {
                password = info.password;
                break;
            }
        }
    }
    // Set even when nothing was found: an unknown account empties the box, so one account's
    // password never stays beside another account.
    m_inputPassword->setText(password);
    if (!m_apBoxRemberPassword->isChecked() && !password.isEmpty())
        m_apBoxRemberPassword->setChecked(true);
    updateLoginButtons();
    clearErrors();
}

// The index is checked against the history before it is used. With accounts A and B and A in the
// box, removing A leaves B in the history, empties the box, and refreshAccountList then puts B
// into it.
void OvAVCodeLoginWidget::_handleAccountRemove(const QString &data, int index)
{
    if (index >= 0 && index < m_historyLoginInfos.size())
        m_historyLoginInfos.removeAt(index);
    // Has to happen before the refresh, which fills the box only when it is empty.
    if (data == m_inputAccount->text())
        m_inputAccount->setText(QString());
    refreshAccountList();
    emit sigRemoveHistoryInfo(data);
}

// Auto login never stays on without remember password.
void OvAVCodeLoginWidget::_handleAutoLoginClicked(bool checked)
{
    // Ticking the other box runs its handler at once, so sigRememberPasswordChecked goes out
    // before sigAutoLoginChecked if that box was off.
    if (checked)
        m_apBoxRemberPassword->setChecked(true);
    emit sigAutoLoginChecked(checked);
}

// The counterpart of _handleAutoLoginClicked: switching this box off takes auto login with it. The
// two cannot loop, because toggled fires only on a real change and each handler pushes the other
// box in one direction only.
void OvAVCodeLoginWidget::_handleRememberPasswordClicked(bool checked)
{
    if (!checked)
        m_apBoxAutoLogin->setChecked(false);
    emit sigRememberPasswordChecked(checked);
}

// Sets the button of the current form alone. The phone form also needs a code to have been
// requested once. The privacy box is no condition here, since an unticked one leads to the consent
// question in validateLogin instead.
void OvAVCodeLoginWidget::updateLoginButtons()
{
    if (m_loginMode == PageType_PhoneCode)
        m_cpBtnLogin->setEnabled(!m_inputCode->text().isEmpty() && !m_inputPhone->text().isEmpty() &&
                                 m_codeRequested);
    else
        m_apBtnLogin->setEnabled(!m_inputAccount->text().isEmpty() && !m_inputPassword->text().isEmpty());
}

// Clears the lines of both forms, so no old message is waiting when the user switches back.
void OvAVCodeLoginWidget::clearErrors()
{
    m_apLoginError->clear();
    m_cpLoginError->clear();
}

// A message speaks about the input as it was, so any edit removes it.
void OvAVCodeLoginWidget::_handleInputPasswordTextChanged(const QString &)
{
    clearErrors();
    updateLoginButtons();
}

void OvAVCodeLoginWidget::_handlePhoneOrCodeEditTextChanged(const QString &)
{
    clearErrors();
    updateLoginButtons();
}

void OvAVCodeLoginWidget::_handleRegisterClicked()
{
    emit sigNavigation(Navigator_Register);
}

void OvAVCodeLoginWidget::_handleJoinMeetingClicked()
{
    emit sigNavigation(Navigator_JoinMeeting);
}

void OvAVCodeLoginWidget::_handleForgetPasswordClicked()
{
    emit sigNavigation(Navigator_ForgetPasswordByPhone);
}

void OvAVCodeLoginWidget::_handleOtherLoginClicked()
{
    // Created at the first click and kept for later ones. The connections sit in the same block,
    // because making them at each click would emit the navigation several times.
    if (!m_otherLoginPop) {
        m_otherLoginPop = new OvOtherLoginPop(this);
        connect(m_otherLoginPop, &OvOtherLoginPop::sigSSOLogin, this,
                [this] { emit sigNavigation(Navigator_OtherLogin_SSO); });
        connect(m_otherLoginPop, &OvOtherLoginPop::sigAuthorityLogin, this,
                [this] { emit sigNavigation(Navigator_OtherLogin_Authority); });
    }
    m_otherLoginPop->popup(m_btnOtherLogin, OvPopWidget::PopDirection_Bottom, 0);
}

// Besides showing the text on the current form, this marks the login as over: m_logging is
// cleared, so startLoginDelayed works again, and the button gets its state back after setAutoLogin
// disabled it. The error type plays no part.
void OvAVCodeLoginWidget::showError(const QString &message, OvNavigatorErrorType)
{
    wrapTextToLabelHtml(m_loginMode == PageType_PhoneCode ? m_cpLoginError : m_apLoginError, message);
    m_logging = false;
    updateLoginButtons();
}

QString OvAVCodeLoginWidget::licenserName()
{
    return objectName();
}

QLabel *OvAVCodeLoginWidget::licenceLabel()
{
    return m_labelPrivacy;
}

void OvAVCodeLoginWidget::setLicenceText(const QString &text)
{
    m_labelPrivacy->setText(text);
}

QAbstractButton *OvAVCodeLoginWidget::licenceCheckBox()
{
    return m_boxPrivacy;
}

// Resumes what validateLogin stopped for lack of consent. It always starts an ordinary login, even
// if the stopped one was automatic.
void OvAVCodeLoginWidget::acceptLicence()
{
    m_boxPrivacy->setChecked(true);
    startLogin(false);
}

void OvAVCodeLoginWidget::setCountryList(const QList<OvCountryInfo> &list)
{
    m_inputPhone->setCountryList(list);
}

// Only prepares an automatic login; startLoginDelayed starts it. Switching it off changes just the
// box and the flag and leaves consent and "remember password" alone.
void OvAVCodeLoginWidget::setAutoLogin(bool autoLogin)
{
    m_apBoxAutoLogin->setChecked(autoLogin);
    m_autoLogin = autoLogin;
    if (!autoLogin)
        return;
    // Keeps the user from pressing it before the automatic login starts. An edit of the input or
    // showError sets the button by its usual rule again.
    m_apBtnLogin->setEnabled(false);
    // Without this tick validateLogin would stop the automatic login and ask for consent.
    m_boxPrivacy->setChecked(true);
    m_apBoxRemberPassword->setChecked(true);
}

void OvAVCodeLoginWidget::switchLoginMode(int mode)
{
    // Marked only when the mode will differ: setting the same page sends no change signal, and the
    // flag would then swallow the user's next own switch.
    m_modeSetByWindow = mode != m_loginMode;
    // Any value other than PageType_PhoneCode means the account form.
    _navigateLoginPage(mode == PageType_PhoneCode ? PageType_PhoneCode : PageType_Account);
}

void OvAVCodeLoginWidget::setJoinAfterLogin(bool joinAfterLogin)
{
    // Copied into the login data by startLogin, so it has to be set before the login starts.
    m_joinAfterLogin = joinAfterLogin;
}

void OvAVCodeLoginWidget::setPrivacyChecked(bool checked)
{
    m_boxPrivacy->setChecked(checked);
}

// Reads the phone form as it stands, without checking it; an empty code is returned as it is.
OvProfileInfo OvAVCodeLoginWidget::profileInfo() const
{
    OvProfileInfo profile;
    profile.verifyCode = m_inputCode->text();
    profile.phone = m_inputPhone->fullNumber();
    return profile;
}

void OvAVCodeLoginWidget::showEvent(QShowEvent *event)
{
    // The pointers have different classes, so the list type is written out. The hinting is applied
    // again at each show.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_apBoxAutoLogin, m_btnOtherLogin, m_btnNextLogin,
                                                            m_btnCurrentLogin, m_apBtnLogin, m_cpBtnLogin})
        widget->setFont(withDefaultHinting(widget->font()));
    OvLoginNavigatorWidget::showEvent(event);
    // New fonts can change the size of the titles, so the row must measure them again.
    m_tabWidget->layout()->invalidate();
}
