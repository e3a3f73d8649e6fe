/*
 * Verifies a phone number before a meeting is joined, by one of two routes. A code is first
 * requested for binding the number to the profile; if the answer says the number is already
 * registered, the page asks once more for a login code. m_profileBinding remembers the route and
 * decides whether joining updates the profile or logs in, while m_codeAwaited lets one answer
 * through for each request. Joining also needs the privacy box ticked, and acceptLicence() can
 * tick it and resume the join.
 */
#include "ovjmverifyphonewidget.h"

#include "loginpagesresources.h"
#include "ovloginbacktitlebar.h"
#include "ovloginphonecodeinput.h"

#include <logging.h>
#include <ovtoast.h>
#include <svgcheckbox.h>
#include <utils.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace OvLoginDef;

OvJMVerifyPhoneWidget::OvJMVerifyPhoneWidget(QWidget *parent)
    : OvLoginNavigatorWidget(parent)
{
    // A queued connection looks up argument types by the name written in the signal, so the types
    // are registered with their namespace qualifier.
    qRegisterMetaType<OvVerificationInfo>("OvLoginDef::OvVerificationInfo");
    qRegisterMetaType<OvAVCodePageInfo>("OvLoginDef::OvAVCodePageInfo");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvJMVerifyPhoneWidget"));
    resize(443, 528);
    setWindowTitle(tr("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(12);
    layout->setContentsMargins(60, 40, 60, 24);
    m_backTitleBar = new OvLoginBackTitleBar(this);
    m_backTitleBar->setObjectName(QStringLiteral("backTitleBar"));
    m_backTitleBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_backTitleBar->setMinimumHeight(28);
    layout->addWidget(m_backTitleBar);
    layout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *inputWidget = new QWidget(this);
    inputWidget->setObjectName(QStringLiteral("inputWidget"));
    auto *inputLayout = new QVBoxLayout(inputWidget);
    inputLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    inputLayout->setSpacing(4);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    m_inputPhone = new OvLoginPhoneCodeInput(inputWidget);
    m_inputPhone->setObjectName(QStringLiteral("inputPhone"));
    m_inputPhone->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_inputPhone->setMinimumHeight(40);
    inputLayout->addWidget(m_inputPhone);
    inputLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_inputCode = new OvLoginPhoneCodeInput(inputWidget);
    m_inputCode->setObjectName(QStringLiteral("inputCode"));
    m_inputCode->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_inputCode->setMinimumHeight(40);
    inputLayout->addWidget(m_inputCode);
    m_errorTips = new QLabel(inputWidget);
    m_errorTips->setObjectName(QStringLiteral("errorTips"));
    m_errorTips->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // The label is cleared but not hidden, so these 20 pixels stay reserved and a message of that
    // height does not move the button below. Longer messages get at most 40.
    m_errorTips->setMinimumHeight(20);
    m_errorTips->setMaximumHeight(40);
    inputLayout->addWidget(m_errorTips);
    layout->addWidget(inputWidget);

    m_btnJoin = new QPushButton(tr("加入会议"), this);
    m_btnJoin->setObjectName(QStringLiteral("btnJoin"));
    m_btnJoin->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_btnJoin->setMinimumHeight(40);
    layout->addWidget(m_btnJoin);

    m_privacyWidget = new QWidget(this);
    m_privacyWidget->setObjectName(QStringLiteral("privacyWidget"));
    auto *privacyLayout = new QHBoxLayout(m_privacyWidget);
    privacyLayout->setObjectName(QStringLiteral("horizontalLayout_6"));
    privacyLayout->setSpacing(4);
    privacyLayout->setContentsMargins(0, 0, 0, 0);
    m_boxPrivacy = new SvgCheckBox(m_privacyWidget);
    m_boxPrivacy->setObjectName(QStringLiteral("boxPrivacy"));
    m_boxPrivacy->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_boxPrivacy->setMinimumSize(16, 16);
    m_boxPrivacy->setIconSize(QSize(16, 16));
    privacyLayout->addWidget(m_boxPrivacy, 0, Qt::AlignLeft | Qt::AlignTop);
    m_labelPrivacy = new QLabel(tr("我已阅读并同意 《服务协议》和《隐私政策》"), m_privacyWidget);
    m_labelPrivacy->setObjectName(QStringLiteral("labelPrivacy"));
    m_labelPrivacy->setMinimumWidth(293);
    // Links in the text open in the system's handler, and linkActivated is not emitted for them.
    m_labelPrivacy->setOpenExternalLinks(true);
    privacyLayout->addWidget(m_labelPrivacy, 1, Qt::AlignVCenter);
    layout->addWidget(m_privacyWidget);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *loginRow = new QWidget(this);
    loginRow->setObjectName(QStringLiteral("widget"));
    loginRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    loginRow->setMinimumHeight(30);
    auto *loginLayout = new QHBoxLayout(loginRow);
    loginLayout->setObjectName(QStringLiteral("horizontalLayout"));
    loginLayout->setContentsMargins(0, 0, 0, 0);
    auto *loginTips = new QLabel(tr("已有账号，"), loginRow);
    loginTips->setObjectName(QStringLiteral("loginTips"));
    loginLayout->addWidget(loginTips, 1, Qt::AlignRight);
    m_btnLogin = new QPushButton(tr("登录入会"), loginRow);
    m_btnLogin->setObjectName(QStringLiteral("btnLogin"));
    loginLayout->addWidget(m_btnLogin, 1, Qt::AlignLeft);
    layout->addWidget(loginRow);

    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_join_meeting_verify.qss")));
    initialize();
}

void OvJMVerifyPhoneWidget::initUI()
{
    m_backTitleBar->setTitle(tr("验证手机号"));
    m_inputPhone->setInputMode(OvLoginPhoneCodeInput::Mode_Phone);
    m_inputCode->setInputMode(OvLoginPhoneCodeInput::Mode_Code);
    m_inputPhone->setPlaceholderText(tr("请输入手机号"));
    m_inputCode->setPlaceholderText(tr("请输入验证码"));
    m_btnLogin->setCursor(Qt::PointingHandCursor);
    // Both inputs start empty; updateJoinButton() takes over with the first text change.
    m_btnJoin->setEnabled(false);
}

void OvJMVerifyPhoneWidget::initConnections()
{
    connect(m_backTitleBar, &OvLoginBackTitleBar::sigBackClicked, this,
            &OvJMVerifyPhoneWidget::sigNavigationBack);
    connect(m_btnLogin, &QPushButton::clicked, this, &OvJMVerifyPhoneWidget::_handleLoginClicked);
    connect(m_inputPhone, &OvLoginPhoneCodeInput::sigEditTextChanged, this,
            &OvJMVerifyPhoneWidget::_handleTextChanged);
    connect(m_inputCode, &OvLoginPhoneCodeInput::sigEditTextChanged, this,
            &OvJMVerifyPhoneWidget::_handleTextChanged);
    connect(m_inputCode, &OvLoginPhoneCodeInput::sigSendCode, this,
            &OvJMVerifyPhoneWidget::_handleVerifyCodeSendClicked);
    connect(m_btnJoin, &QPushButton::clicked, this, &OvJMVerifyPhoneWidget::_handleJoinBtnClicked);
}

void OvJMVerifyPhoneWidget::cloudConfigKeys(QStringList &keys)
{
    keys << QStringLiteral("showLicenseInfo");
}

// A configuration without the key leaves the row as it is, and any value other than exactly "true"
// hides it, "True" and "1" included. Hiding the row does not waive the consent: joining still
// tests the box and asks for confirmation if it is not ticked.
void OvJMVerifyPhoneWidget::onCloudConfigChanged(QMap<QString, QString> config)
{
    if (config.contains(QStringLiteral("showLicenseInfo")))
        m_privacyWidget->setVisible(config.value(QStringLiteral("showLicenseInfo")) == QLatin1String("true"));
}

void OvJMVerifyPhoneWidget::setCountryList(const QList<OvCountryInfo> &list)
{
    m_inputPhone->setCountryList(list);
}

QString OvJMVerifyPhoneWidget::licenserName()
{
    // Follows the object name, which the constructor sets only if it is empty. Renaming the widget
    // changes this name too.
    return objectName();
}

QLabel *OvJMVerifyPhoneWidget::licenceLabel()
{
    return m_labelPrivacy;
}

void OvJMVerifyPhoneWidget::setLicenceText(const QString &text)
{
    m_labelPrivacy->setText(text);
}

QAbstractButton *OvJMVerifyPhoneWidget::licenceCheckBox()
{
    return m_boxPrivacy;
}

// Resumes a join that stopped for the missing consent. The box has to be ticked first, or the join
// would ask for the confirmation again.
void OvJMVerifyPhoneWidget::acceptLicence()
{
    m_boxPrivacy->setChecked(true);
    _handleJoinBtnClicked();
}

// Looks only for text in both fields; the number's format is checked when a code is requested.
void OvJMVerifyPhoneWidget::updateJoinButton()
{
    m_btnJoin->setEnabled(!m_inputPhone->text().isEmpty() && !m_inputCode->text().isEmpty());
}

void OvJMVerifyPhoneWidget::_handleTextChanged(const QString &)
{
    updateJoinButton();
}

void OvJMVerifyPhoneWidget::_handleVerifyCodeSendClicked()
{
    requestVerificationCode(true);
}

// Refuses a number before any request is made. It leaves m_codeAwaited alone, so the answer to an
// earlier request is still accepted.
void OvJMVerifyPhoneWidget::refusePhone()
{
    m_inputCode->setCountdownRunning(false);
    showError(tr("手机号输入有误，请重新输入"), Error_None);
}

// Sends a code for one of the two routes: true asks for a code to bind the number, false for one
// to log in. The send button uses true, and only the answer handler uses false.
void OvJMVerifyPhoneWidget::requestVerificationCode(bool bindProfile)
{
    // Stored before the number is checked, so even a refused request sets the route that a later
    // join takes.
    m_profileBinding = bindProfile;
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
    showError(QString(), Error_None);
    // Set before the signal, because a directly connected receiver may deliver the answer during
    // the emit, and that answer would otherwise be ignored.
    m_codeAwaited = true;
    emit sigStartSendVerifyCode({Navigator_JoinMeeting_Verify, number, QString(), bindProfile ? 2 : 0});
}

// For a registered number the path is: the button requests with true, the answer is
// ErrorType_AlreadyRegister, and a second request goes out with false. If that one fails as well,
// even with the same error type, m_profileBinding is already false and the message is shown.
void OvJMVerifyPhoneWidget::onVerificationCodeResult(const OvVerificationResult &result)
{
    // Only the answer to this page's own request acts, so a stray answer cannot send another request.
    if (!m_codeAwaited) {
        logMessage("[UILogin]", 2, "%s: code result without a request ignored", "OvJMVerifyPhoneWidget");
        return;
    }
    // Must be cleared before the repeated request below, which sets it again; cleared afterwards,
    // the second answer would be dropped.
    m_codeAwaited = false;
    // A number that already has an account logs that account in with its code instead; asked once, so an
    // answer to the account's own request cannot start a loop of requests.
    if (!result.valid && result.errorType == ErrorType_AlreadyRegister && m_profileBinding) {
        // Returns before the countdown and the error label are touched, so the user sees only the
        // outcome of the second request.
        requestVerificationCode(false);
        return;
    }
    // Runs the countdown only if a code was sent; a failure stops it and shows its message under
    // the inputs.
    m_inputCode->setCountdownRunning(result.valid);
    if (!result.valid)
        showError(result.message, Error_None);
    else if (!result.message.isEmpty())
        OvToast::instance()->showToast(this, result.message);
}

// Without the consent it only asks for the confirmation and leaves the inputs and the button
// unchanged, so acceptLicence() can call it again. With the consent it sends one of two signals,
// depending on the route of the last code request.
void OvJMVerifyPhoneWidget::_handleJoinBtnClicked()
{
    if (!m_boxPrivacy->isChecked()) {
        emit sigNavigation(Navigator_ConfirmPrivacy);
        return;
    }
    // Has to come before the button is disabled, since showError() enables it again whenever both
    // fields are filled. A later showError() call does the same after a failed join.
    showError(QString(), Error_None);
    m_btnJoin->setEnabled(false);
    // A code requested for binding goes out with a profile update, one requested for an existing
    // account with a login.
    if (m_profileBinding) {
        OvProfileInfo profile;
        profile.profileKind = 2;
        profile.phone = m_inputPhone->fullNumber();
        profile.verifyCode = m_inputCode->text();
        emit sigStartUpdateProfile(profile);
        return;
    }
    OvLoginInfo login;
    login.loginType = LoginType_JoinMeetingVerify;
    login.account = m_inputPhone->fullNumber();
    login.code = m_inputCode->text();
    emit sigStartLogin(login);
}

void OvJMVerifyPhoneWidget::_handleLoginClicked()
{
    // Opens the account login with the wish to join afterwards; the number and code entered here
    // are not passed on.
    OvAVCodePageInfo pageInfo;
    pageInfo.joinAfterLogin = true;
    emit sigNavigation(Navigator_AVCode_Account, QVariant::fromValue(pageInfo));
}

// Every error of this page shows under the inputs; showing one also re-enables a filled-in join.
void OvJMVerifyPhoneWidget::showError(const QString &message, OvNavigatorErrorType)
{
    updateJoinButton();
    // An empty message clears the label directly, and only a real text is wrapped to its width.
    m_errorTips->setText(message.isEmpty() ? QString() : wrapTextForWidget(m_errorTips, message, false));
}
