/*
 * Stands between a login window and the login model: requests go down to the model, and the
 * model's signals come back up to the view that is set at that moment. A launch link enters
 * through handleAwakeEvent(), which starts a login at once, starts one after a delay, or stores
 * the event and the join details in the model and goes on through startJoinMeetingByScheme().
 * Passwords being changed and ordinary profiles are checked here before the model is asked. The
 * model holds the wake-up event between these steps, so the event has to be stored before a join
 * by link can start.
 */
#include "ovloginpresenter.h"

#include "iloginview.h"
#include "ovloginhandover.h"
#include "ovloginmodel.h"

#include <cachekeys.h>
#include <cloudconfigaccess.h>
#include <displaynamerule.h>
#include <logging.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <oveventbus.h>
#include <utils.h>

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

#include <memory>

using namespace OvLoginDef;

namespace {
constexpr int kThirdLoginDelayMs = 1000;
constexpr int kProfileKindJoinVerify = 2;

// Pages outside this set keep the plain rule even while the model reports the enhanced one, since
// checkPassword() and changePassword() both combine this answer with isEnhancePassword().
bool passwordPageUsesEnhancedRule(OvNavigator navigator)
{
    return navigator == Navigator_ForgetPasswordByPhone || navigator == Navigator_ForgetPasswordByEmail ||
           navigator == Navigator_ModifyUserPassword;
}

QString decodeEscapes(const QString &text)
{
    static const QRegularExpression escape(QStringLiteral("(\\\\u[0-9a-fA-F]{4})"));
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = escape.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += text.midRef(last, match.capturedStart() - last);
        // mid(2) skips the backslash and the u. The pattern guarantees four hex digits, which fit
        // a ushort, so the conversion needs no error check.
        result += QChar(match.capturedRef(1).mid(2).toUShort(nullptr, 16));
        last = match.capturedEnd();
    }
    // The tail after the last escape; for text without escapes this is the whole text.
    result += text.midRef(last);
    return result;
}

// One character class per ";"-separated entry of the server's list; a "-" between two characters stays a
// range, every other character with a meaning in a class is taken literally.
QString supportedCharactersPattern(const QString &list)
{
    // The list a-z;0-9 gives [a-z]|[0-9]. Empty entries are skipped because [] does not close as a
    // class and would swallow the part of the pattern after it.
    QStringList classes;
    for (const QString &entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString escaped;
        for (const QChar c : entry) {
            // Unescaped, a ] would end the class early and a leading ^ would make it match
            // everything except its characters.
            if (c == QLatin1Char('\\') || c == QLatin1Char(']') || c == QLatin1Char('[') ||
                c == QLatin1Char('^'))
                escaped += QLatin1Char('\\');
            escaped += c;
        }
        classes << QLatin1Char('[') + escaped + QLatin1Char(']');
    }
    return classes.join(QLatin1Char('|'));
}

bool hasToken(const OvAwakeEvent &event)
{
    // Both parts are needed: a path without a token, or a token without a path, counts as no
    // token.
    return !event.loginPath().isEmpty() && !event.loginToken().isEmpty();
}

OvTokenLogin tokenOf(const OvAwakeEvent &event)
{
    OvTokenLogin token;
    token.loginPath = event.loginPath().toUtf8();
    token.token = event.loginToken().toUtf8();
    token.withMcuDetect = event.withMcuDetect();
    token.loginType = event.loginType().toUtf8();
    return token;
}
} // namespace

OvLoginPresenter::OvLoginPresenter(QObject *parent)
    : OvLoginPresenter(parent, RookSdkAdaptor::getInstance())
{}

OvLoginPresenter::OvLoginPresenter(QObject *parent, RookSdkAdaptor *adaptor)
    : QObject(parent)
    , m_model(new OvLoginModel(adaptor, this))
{
    // Qt can queue a signal only when it knows the argument types, so the types are registered
    // before the connections are made.
    qRegisterMetaType<OvLoginResult>("OvLoginDef::OvLoginResult");
    qRegisterMetaType<OvVerificationResult>("OvLoginDef::OvVerificationResult");
    connect(m_model, &OvLoginModel::sigLoginResult, this, &OvLoginPresenter::_onLoginResult);
    connect(m_model, &OvLoginModel::sigVerificationCodeResult, this,
            &OvLoginPresenter::_onVerificationCodeResult);
    connect(m_model, &OvLoginModel::sigBaseError, this, &OvLoginPresenter::_onBaseError);
    connect(m_model, &OvLoginModel::sigThirdCompanyInfoChanged, this,
            &OvLoginPresenter::_onThirdCompanyInfoChanged);
    connect(m_model, &OvLoginModel::sigSSOInfoChanged, this, &OvLoginPresenter::_onSSOInfo);
    connect(m_model, &OvLoginModel::sigChangePasswordResult, this,
            &OvLoginPresenter::_onChangePasswordResult);
    connect(m_model, &OvLoginModel::sigEnhancePasswordChanged, this,
            &OvLoginPresenter::_onEnhancePasswordChanged);
}

// The view is not owned and is called after no more than a null check, so it has to clear itself
// here before it goes. OvLoginWindow does that in its destructor and in showHome().
void OvLoginPresenter::setView(ILoginView *view)
{
    m_view = view;
}

// An answer that arrives while no view is set is dropped, not kept for the next view. The same
// holds for the slots below.
void OvLoginPresenter::_onLoginResult(const OvLoginResult &loginResult)
{
    if (m_view)
        m_view->onLoginResult(loginResult);
}

void OvLoginPresenter::_onVerificationCodeResult(const OvVerificationResult &verificationResult)
{
    if (m_view)
        m_view->onVerificationCodeResult(verificationResult);
}

void OvLoginPresenter::_onBaseError(const OvBaseError &error)
{
    if (m_view)
        m_view->onBaseError(error);
}

void OvLoginPresenter::_onThirdCompanyInfoChanged()
{
    if (m_view)
        m_view->onThirdCompanyInfoChanged();
}

void OvLoginPresenter::_onSSOInfo(const RookSDK::OvSSOInfo &ssoInfo)
{
    if (m_view)
        m_view->onSSOInfo(ssoInfo);
}

void OvLoginPresenter::_onChangePasswordResult(const OvChangePasswordResult &result)
{
    if (m_view)
        m_view->onChangePasswordResult(result);
}

void OvLoginPresenter::_onEnhancePasswordChanged(bool enhance)
{
    if (m_view)
        m_view->onEnhancePasswordChanged(enhance);
}

// Errors found by the presenter reach the view through onBaseError(), the same way as the model's
// own, so the view needs one handler for both.
void OvLoginPresenter::reportError(OvNavigator navigator, OvNavigatorErrorType type, const QString &message)
{
    if (!m_view)
        return;
    OvBaseError error;
    error.navigator = navigator;
    error.errorType = type;
    error.message = message;
    m_view->onBaseError(error);
}

// Types 2 and 3 join a meeting when the event has a number and otherwise may log in with a token;
// type 4 logs in through an outside platform. Any other type returns false, though an access
// server named in the event has been applied by then.
bool OvLoginPresenter::handleAwakeEvent(OvAwakeEvent *event)
{
    if (!event) {
        logMessage("[UILogin]", 2, "clear awake event..");
        // The bus's sticky event and the model's held event are dropped together; clearing just
        // one would leave the old link in the other.
        OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
        m_model->setAwakeEvent(nullptr);
        return false;
    }
    // From here on every return frees the event, except in the join branch, which passes it to the
    // model with release().
    std::unique_ptr<OvAwakeEvent> owned(event);
    logMessage("[UILogin]", 2, "%s type:%d number:%s name:%s", "OvLoginPresenter::handleAwakeEvent",
               event->awakeType(), event->number().toUtf8().constData(),
               event->displayName().toUtf8().constData());
    // Done before the switch so that the server is in place when one of the branches starts a
    // login.
    if (!event->accessServer().isEmpty())
        OvLoginModel::applyAccessServer(event->accessServer(), event->httpsPort(), event->httpPort());

    switch (event->awakeType()) {
    case 4: {
        OvLoginInfo info;
        // The literal text "null" counts as no person id, so such an event logs in as
        // LoginType_ThirdSchemeSSO and leaves info.personId unset.
        const bool withPerson = !event->personId().isEmpty() && event->personId() != QLatin1String("null");
        info.loginType = withPerson ? LoginType_ThirdParty : LoginType_ThirdSchemeSSO;
        info.code = event->code();
        info.thirdType = event->type();
        if (withPerson)
            info.personId = event->personId();
        OvLoginModel::switchToCloudServer(true);
        // Set now and not just in startLogin() a second later, so hasStartedLogin() is already
        // true during the wait.
        m_loginStarted = true;
        // The lambda carries its own copy of info because the event is freed on return. With this
        // as context object, the timer does nothing once the presenter is destroyed.
        QTimer::singleShot(kThirdLoginDelayMs, this, [this, info] { startLogin(info); });
        return true;
    }
    case 2:
    case 3:
        if (!event->number().isEmpty()) {
            OvJoinMeetingInfo join;
            join.number = event->number();
            join.displayName = event->displayName();
            join.password = event->pwd();
            join.cameraOff = event->autoVideoMute();
            join.microphoneOff = event->autoAudioMute();
            join.contentOnly = event->contentOnlyMode();
            // Worked out before release(), while the event still belongs to this method.
            const bool named = !event->displayName().isEmpty() || hasToken(*event);
            // The event and the join details must be in the model before the navigation: the
            // window's join page reads joinMeetingInfo() while it is prepared, and
            // startJoinMeetingByScheme() reads the event.
            m_model->setAwakeEvent(owned.release());
            m_model->setJoinMeetingInfo(join);
            if (m_view)
                m_view->navigation(Navigator_JoinMeeting_Scheme, QVariant());
            // With neither a name nor a token the join page is shown but no login starts. The
            // event stays in the model, so startJoinMeetingByScheme() can still be called later.
            if (!named)
                return false;
            // A token join takes the account's name for the call, so it needs no name of its own.
            logMessage("[UILogin]", 2, "handleAwakeEvent: startJoinMeetingByScheme, loginState=%d",
                       int(m_model->cachedLoginState()));
            return startJoinMeetingByScheme();
        }
        if (event->isLoginRequest()) {
            OvLoginInfo info;
            info.loginType = LoginType_SchemeToken;
            info.account = event->userName();
            info.tokenParam = tokenOf(*event);
            startLogin(info);
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Chooses the login by what the held event contains: external ids first, then a token, and an
// anonymous join when it has neither. False means that nothing was started.
bool OvLoginPresenter::startJoinMeetingByScheme()
{
    const OvAwakeEvent *event = m_model->awakeEvent();
    logMessage("[UILogin]", 2, "start join meeting by scheme, awake is null:%d", int(event == nullptr));
    if (!event)
        return false;
    OvLoginInfo info;
    // Both ids are needed for this route. Once it is taken, a missing display name or number ends
    // the attempt; it does not fall back to the token or anonymous route.
    if (!event->externalId().isEmpty() && !event->externalUserId().isEmpty()) {
        if (event->displayName().isEmpty() || event->number().isEmpty())
            return false;
        info.loginType = LoginType_SchemeSDKJoinMeeting;
        info.externalId = event->externalId();
        info.externalUserId = event->externalUserId();
        info.account = event->displayName();
        startLogin(info);
        return true;
    }
    info.account = event->userName().isEmpty() ? homeDirName() : event->userName();
    if (hasToken(*event)) {
        info.loginType = LoginType_SchemeTokenJoinMeeting;
        info.tokenParam = tokenOf(*event);
    } else {
        // A link that names its own server had it applied in handleAwakeEvent(), so the switch is
        // made just for links without one.
        if (event->accessServer().isEmpty())
            OvLoginModel::switchToCloudServer(false);
        info.loginType = LoginType_SchemeAnomous;
        info.onlyCustomizedAccess =
            cloudConfigValue(QStringLiteral("onlyCustomizedCanaccessed")) == QLatin1String("true");
    }
    startLogin(info);
    return true;
}

void OvLoginPresenter::onMeetingFinished(const QString &reason)
{
    // Any other ending, such as a token join that stops with a different reason, leaves the event
    // held in the model.
    if (reason == QLatin1String("STATE:200") || m_model->loginInfo().loginType == LoginType_SchemeAnomous) {
        OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
        m_model->setAwakeEvent(nullptr);
    }
    // The home built now follows the meeting's end (a removal's notice, its prompts).
    if (m_view)
        m_view->navigation(Navigator_Home, reason);
}

QString OvLoginPresenter::startThirdLogin(OvLoginType loginType, const QString &link)
{
    if (!link.contains(QLatin1String("tamaro://thridauth?")))
        return tr("无法识别的登录链接");
    const QUrlQuery query(QUrl(link, QUrl::TolerantMode));
    OvLoginInfo info;
    info.loginType = loginType;
    // FullyDecoded resolves percent escapes, so code=a%2Fb gives a/b. An item missing from the
    // link yields an empty string, which is passed on as it is.
    info.code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    info.thirdType = query.queryItemValue(QStringLiteral("type"), QUrl::FullyDecoded);
    startLogin(info);
    return QString();
}

bool OvLoginPresenter::checkDisplayName(QString &name) const
{
    const QString simplified = name.simplified();
    // A blank name has nothing to clean and passes; callers that need a name must test for that
    // themselves.
    if (simplified.isEmpty())
        return true;
    // Whatever the list, a lone surrogate is no character.
    QString cleaned = withoutLoneSurrogates(simplified);
    // Without a list from the model, the characters matching the default pattern are removed. With
    // a list it works the other way round: what the list does not name is dropped.
    const QString list = m_model->supportCharacters();
    if (list.isEmpty()) {
        const QRegularExpression unsupported(decodeEscapes(m_model->defaultUnsupportedPattern()));
        cleaned.remove(unsupported);
    } else {
        QString entries = decodeEscapes(list);
        if (entries.endsWith(QLatin1Char(';')))
            entries.chop(1);
        const QRegularExpression supported(supportedCharactersPattern(entries));
        if (supported.isValid()) {
            // With the list a-z;0-9 the name ab#1 becomes ab1. Spaces inside a name are dropped as
            // well unless the list contains one.
            QString kept;
            QRegularExpressionMatchIterator it = supported.globalMatch(cleaned);
            while (it.hasNext())
                kept += it.next().captured(0);
            cleaned = kept;
        } else {
            logMessage("[UILogin]", 2, "checkDisplayName: unusable character list, name kept");
        }
    }
    // The comparison is with the simplified text, so surplus spaces alone do not fail a name, and
    // the caller's string then stays as typed.
    if (cleaned == simplified)
        return true;
    name = cleaned;
    return false;
}

// An unsupported name does not make the result invalid: valid stays true and params carries the
// cleaned name. Unset params mean that the name needs no change.
OvNavigatorResult OvLoginPresenter::checkJoinMeetingInfo(const OvJoinMeetingInfo &info) const
{
    OvNavigatorResult result;
    result.valid = true;
    QString name = info.displayName;
    if (!checkDisplayName(name))
        result.params = name;
    return result;
}

// The out record is overwritten even when the answer is false, so callers must go by the return
// value.
bool OvLoginPresenter::scheduleMeetingInfo(RookSDK::OvScheduleMeetingInfo &out) const
{
    out = m_model->scheduleMeetingInfo();
    return out.title.size() >= 2 && out.scheduleId.size() >= 2;
}

bool OvLoginPresenter::passScheduleMeetingInfo(OvNewHomeWidget &home) const
{
    RookSDK::OvScheduleMeetingInfo info;
    if (!scheduleMeetingInfo(info))
        return false;
    home.setPendingScheduleMeeting(info);
    return true;
}

// Both are needed: setAutoLogin(true) on this presenter, whose own flag starts as false, and the
// status stored in the cache.
bool OvLoginPresenter::canAutoLogin() const
{
    return m_autoLogin && isAutoLogin();
}

bool OvLoginPresenter::hasStartedLogin() const
{
    return m_loginStarted;
}

void OvLoginPresenter::startLogin(const OvLoginInfo &info)
{
    // Nothing sets this flag back, so it also stays true after a login that failed.
    m_loginStarted = true;
    m_model->startLogin(info);
}

void OvLoginPresenter::sendVerifyCode(const OvVerificationInfo &info)
{
    m_model->sendVerifyCode(info);
}

void OvLoginPresenter::checkVerifyCode(const OvVerificationInfo &info)
{
    m_model->checkVerifyCode(info);
}

bool OvLoginPresenter::checkPassword(const QString &password, OvNavigator navigator) const
{
    const bool special = passwordPageUsesEnhancedRule(navigator) && m_model->isEnhancePassword();
    return OvLoginModel::isValidLoginPassword(password, special);
}

void OvLoginPresenter::changePassword(const OvChangePassword &request)
{
    const QString password = request.resetByCode ? request.oldPassword : request.newPassword;
    const bool enhanced = m_model->isEnhancePassword();
    const bool special = passwordPageUsesEnhancedRule(request.navigator) && enhanced;
    if (OvLoginModel::isValidLoginPassword(password, special)) {
        if (request.resetByCode)
            m_model->resetPassword(request);
        else
            m_model->changePassword(request);
        return;
    }
    if (enhanced)
        reportError(request.navigator, ErrorType_EnhancePassword, tr("8-16位数字、大小写字母和字符组成"));
    else
        reportError(request.navigator, ErrorType_Password, tr("密码由8-16位数字、大小写字母组成"));
}

// Without a view nothing is sent, as a refusal could not be shown. The join-verify kind goes to
// the model unchecked; for other kinds the name is checked before the password, and the first
// failure is the one reported.
void OvLoginPresenter::startUpdateProfile(const OvProfileInfo &profile)
{
    if (!m_view)
        return;
    if (profile.profileKind == kProfileKindJoinVerify) {
        m_model->startUpdateProfile(profile);
        return;
    }
    // A working copy: the cleaned name is thrown away, because here a bad name refuses the
    // profile, whereas checkJoinMeetingInfo() returns the correction.
    QString name = profile.name;
    if (!checkDisplayName(name)) {
        reportError(Navigator_UpdateProfile, ErrorType_Name, tr("不支持输入表情和特殊符号"));
        return;
    }
    if (!OvLoginModel::isValidLoginPassword(profile.password, false)) {
        reportError(Navigator_UpdateProfile, ErrorType_Password, tr("密码由8-16位数字、大小写字母组成"));
        return;
    }
    m_model->startUpdateProfile(profile);
}

// The text has to look like an e-mail address exactly when isEmail is set. With isEmail false, any
// text that is not an address is passed on, and both kinds go to the same model call.
bool OvLoginPresenter::findSSOInfo(const QString &text, bool isEmail)
{
    static const QRegularExpression email(
        QStringLiteral("^[a-zA-Z0-9_-][+.a-zA-Z0-9_-]*@[a-zA-Z0-9_-]+(\\.[a-zA-Z0-9_-]+)+$"));
    if (email.match(text).hasMatch() != isEmail)
        return false;
    m_model->findSSOInfoWithEmail(text);
    return true;
}

void OvLoginPresenter::cancelChangePassword()
{
    m_model->cancelChangePassword();
}

OvChangePassword OvLoginPresenter::changePasswordInfo() const
{
    return m_model->changePasswordInfo();
}

void OvLoginPresenter::countryList(QList<OvCountryInfo> &list) const
{
    m_model->countryList(list);
}

OvDualVerificationInfo OvLoginPresenter::dualVerificationInfo() const
{
    return m_model->dualVerificationInfo();
}

QList<RookSDK::OvThirdPlatformInfo> OvLoginPresenter::thirdCompanyList() const
{
    return m_model->thirdCompanyList();
}

QString OvLoginPresenter::privacyAgreementText(int width, const QFontMetrics &metrics) const
{
    QString text;
    m_model->privacyAgreementText(width, metrics, text);
    return text;
}

QString OvLoginPresenter::readAgreementText(QWidget *widget) const
{
    QString text;
    if (widget)
        m_model->readAgreementText(widget->width(), widget->fontMetrics(), text);
    return text;
}

OvLoginInfo OvLoginPresenter::loginInfo() const
{
    return m_model->loginInfo();
}

OvJoinMeetingInfo OvLoginPresenter::joinMeetingInfo() const
{
    return m_model->joinMeetingInfo();
}

void OvLoginPresenter::setJoinMeetingInfo(const OvJoinMeetingInfo &info)
{
    m_model->setJoinMeetingInfo(info);
}

void OvLoginPresenter::historyAccounts(QList<OvLoginInfo> &accounts) const
{
    OvLoginModel::historyAccountInfoByCache(accounts);
}

void OvLoginPresenter::removeHistoryAccount(const QString &account)
{
    OvLoginModel::removeHistoryAccountInfo(account);
}

void OvLoginPresenter::setAutoLogin(bool autoLogin)
{
    // Kept here as well as in the model because canAutoLogin() reads this copy.
    m_autoLogin = autoLogin;
    m_model->setAutoLogin(autoLogin);
}

void OvLoginPresenter::setRememberPassword(bool remember)
{
    m_model->setRememberPassword(remember);
}

void OvLoginPresenter::setPrivacyChecked(bool checked)
{
    m_model->setPrivacyChecked(checked);
}

bool OvLoginPresenter::isPrivacyChecked() const
{
    return m_model->isPrivacyChecked();
}

bool OvLoginPresenter::isAutoLogin() const
{
    // Any stored text other than exactly TRUE reads as off.
    return OvCache::instance()->getString(cacheKeyLoginAutoLoginStatus()) == QLatin1String("TRUE");
}

bool OvLoginPresenter::isSsoDomainRemembered() const
{
    return OvCache::instance()->getBool(cacheKeyLoginSsoRememberDomain(), false);
}

QString OvLoginPresenter::rememberedSsoDomain() const
{
    return OvCache::instance()->getString(cacheKeyLoginSsoDomain());
}

void OvLoginPresenter::rememberSsoDomain(bool remember, const QString &domain)
{
    OvCache::instance()->set(remember, cacheKeyLoginSsoRememberDomain());
    // Turning the option off overwrites the stored domain with an empty string, so
    // rememberedSsoDomain() does not bring the old one back.
    OvCache::instance()->set(remember ? domain : QString(), cacheKeyLoginSsoDomain());
}

QString OvLoginPresenter::accountDisplayName() const
{
    return m_model->accountDisplayName();
}
