/*
 * Carries a sign-in from request to a single report. startLogin stores the request and callEngine
 * picks the adaptor call for its type; _onLoginResult then fills m_result. A failure is reported
 * at once, while a success waits for _onServerConfig, and a link join also for the connection, in
 * whichever order the two come. m_reportPending is the gate: startLogin sets it and report clears
 * it, and login answers outside that span are ignored. The model also holds the launch link's
 * event and applies the access server that a link names.
 */
#include "ovloginmodel.h"

#include "ovloginhandover.h"

#include <cachekeys.h>
#include <edition.h>
#include <engineconnect.h>
#include <errorcodehelper.h>
#include <logging.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovcapability.h>
#include <ovhookmanager.h>
#include <ovstatisticsmanager.h>
#include <proxydata.h>
#include <rooksdkconvert.h>
#include <uiconfig.h>

using namespace OvLoginDef;

namespace {
// These must equal the adaptor's OvLoginState values, since _onLoginResult casts the enum to int
// before comparing.
constexpr int kLoginStateLoggedIn = 0;
constexpr int kLoginStateLoggedOut = 3;
constexpr int kCapabilityServerWordsErrors = 18;

// Everything outside these ranges (and CR, LF) is refused in display names.
const QString kDefaultUnsupportedPattern =
    QStringLiteral("[^\\u0020-\\u007E\\u00A0-\\u00BE\\u2E80-\\uA4CF\\uFE30-\\uFE4F\\uFF00-\\uFFEF\\u2000-"
                   "\\u201f\\r\\n]");

// callEngine passes c_str() of the returned temporary, which lives until the end of that call
// expression; a pointer kept longer would dangle.
std::string bytes(const QString &value)
{
    return value.toStdString();
}

QString launchFailureNotice()
{
    return QStringList{OvLoginModel::tr("【启动异常，请确认以下内容】"),
                       OvLoginModel::tr("1、岚桥网络是否正常。"),
                       OvLoginModel::tr("2、岚桥和视频会议插件是否最新版本。"),
                       OvLoginModel::tr("如以上都正常，请通过汀讯联系管理员：视频会议运维1 ")}
        .join(QLatin1Char('\n'));
}
} // namespace

OvLoginModel::OvLoginModel(RookSdkAdaptor *adaptor, QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
    , m_defaultUnsupportedPattern(kDefaultUnsupportedPattern)
    , m_privacyChecked(OvCache::instance()->getBool(cacheKeyLoginPrivacyChecked(), false))
{

    connectEngine(m_adaptor, &RookSdkAdaptor::sigUDefaultServerConfigResult, this,
                  &OvLoginModel::setServerNameSupportCharacters);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigScheduleMeetingNotification, this,
                  &OvLoginModel::setScheduleMeetingInfo);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigLoginResult, this, &OvLoginModel::_onLoginResult);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigServerConfig, this, &OvLoginModel::_onServerConfig);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigConnectionChanged, this,
                  &OvLoginModel::_onWSConnectionChanged);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigVerifyCodeResult, this, &OvLoginModel::_onVerifyCodeResult);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigAuthCompositeCode, this,
                  &OvLoginModel::_onAuthCompositeResult);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigCheckVerifyCodeResult, this,
                  &OvLoginModel::_onCheckVerifyCodeResult);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigRegisterNewUserError, this,
                  &OvLoginModel::_onRegisterNewUserError);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigGetThirdCompanyInfo, this,
                  &OvLoginModel::_onThirdCompanyInfoResult);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigGetSSOInfo, this, &OvLoginModel::_onSSOInfoResult);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigPasswordChange, this,
                  &OvLoginModel::_onChangePasswordResult);
    // Asked after the connections are in place, so that a prompt answer finds its slot.
    m_adaptor->getDefaultServerConfig();
}

OvLoginModel::~OvLoginModel()
{
    if (m_awakeEvent)
        delete m_awakeEvent.data();
}

// The failure count survives repeated tries with one account and starts afresh when a different
// account is typed. m_loginInfo must be stored before callEngine, which may rewrite its account,
// and before an answer comes, since the result handlers choose by its login type.
void OvLoginModel::startLogin(const OvLoginInfo &request)
{
    if (request.loginType == LoginType_Account && request.account != m_loginInfo.account)
        resetFailureCounter();
    m_loginInfo = request;
    m_result = OvLoginResult();
    // A registration makes no engine call in callEngine, so no login answer is awaited.
    m_reportPending = request.loginType != LoginType_Register;
    callEngine(request);
}

void OvLoginModel::callEngine(const OvLoginInfo &request)
{
    const std::string account = bytes(request.account);
    switch (request.loginType) {
    case LoginType_Account:
        // A fresh sign-in first clears the call list and user info and updates the REST server;
        // auto-login below skips these steps.
        m_adaptor->clearCallHestoryList();
        m_adaptor->reUserInfo();
        UIConfig::instance()->updateRestServer();
        m_adaptor->login(account.c_str(), bytes(request.password).c_str());
        break;
    case LoginType_AutoLoginAccount:
        m_adaptor->autoLogin(account.c_str(), bytes(request.password).c_str());
        break;
    case LoginType_PhoneCode:
        m_adaptor->clearCallHestoryList();
        m_adaptor->reUserInfo();
        UIConfig::instance()->updateRestServer();
        m_adaptor->loginTamaroByVerifyCode(account.c_str(), bytes(request.code).c_str(), "", true);
        break;
    case LoginType_DualVerifyAccount:
        m_adaptor->login(account.c_str(), bytes(request.password).c_str());
        m_adaptor->setLoginType(2);
        break;
    case LoginType_DualVerifyPhone: {
        // The stripped number also goes into m_loginInfo, so the history entry and the failure
        // count use the form that was sent: +86-123 becomes 123.
        QString phone = request.account;
        removeDefaultAreaCode(phone);
        m_loginInfo.account = phone;
        m_adaptor->loginTamaroByVerifyCode(bytes(phone).c_str(), bytes(request.code).c_str(), "", true);
        break;
    }
    case LoginType_Register:
        break;
    case LoginType_ThirdSSO:
    case LoginType_ThirdAuthority:
    case LoginType_ThirdSchemeSSO:
        m_adaptor->SSOLogin(request.code, request.thirdType.toInt());
        break;
    case LoginType_ThirdParty:
        m_adaptor->thirdPartyLogin(request.code, request.thirdType.toInt(), request.personId);
        break;
    case LoginType_SchemeToken:
    case LoginType_SchemeTokenJoinMeeting: {
        // The engine's record points into the request's own texts, which outlive the call.
        RookSDK::OvTokenLoginParam param;
        param.loginPath = request.tokenParam.loginPath.constData();
        param.token = request.tokenParam.token.constData();
        param.withMcuDetect = request.tokenParam.withMcuDetect;
        param.loginType = request.tokenParam.loginType.constData();
        m_adaptor->login(account.c_str(), param);
        break;
    }
    case LoginType_SchemeSDKJoinMeeting:
        m_adaptor->loginWithExtId(bytes(request.externalId).c_str(), bytes(request.externalUserId).c_str(),
                                  account.c_str(), false);
        break;
    case LoginType_SchemeAnomous:
        m_adaptor->anomousLogin(account.c_str(), request.onlyCustomizedAccess);
        break;
    case LoginType_JoinMeetingVerify:
        m_adaptor->loginTamaroByVerifyCode(account.c_str(), bytes(request.code).c_str(), "", false);
        break;
    }
}

OvLoginInfo OvLoginModel::loginInfo() const
{
    return m_loginInfo;
}

// Takes ownership. Setting the same event again must do nothing, or the event just kept would be
// scheduled for deletion. The old one goes through deleteLater, so code still working on it can
// finish first.
void OvLoginModel::setAwakeEvent(OvAwakeEvent *event)
{
    if (m_awakeEvent == event)
        return;
    if (m_awakeEvent)
        m_awakeEvent->deleteLater();
    m_awakeEvent = event;
}

OvAwakeEvent *OvLoginModel::awakeEvent() const
{
    return m_awakeEvent;
}

OvJoinMeetingInfo OvLoginModel::joinMeetingInfo() const
{
    return m_joinMeetingInfo;
}

void OvLoginModel::setJoinMeetingInfo(const OvJoinMeetingInfo &info)
{
    m_joinMeetingInfo = info;
}

RookSDK::OvScheduleMeetingInfo OvLoginModel::scheduleMeetingInfo() const
{
    return m_scheduleMeetingInfo;
}

void OvLoginModel::setAutoLogin(bool autoLogin)
{
    m_autoLogin = autoLogin;
}

void OvLoginModel::setRememberPassword(bool remember)
{
    m_rememberPassword = remember;
}

void OvLoginModel::setPrivacyChecked(bool checked)
{
    m_privacyChecked = checked;
}

bool OvLoginModel::isPrivacyChecked() const
{
    return m_privacyChecked;
}

QString OvLoginModel::supportCharacters() const
{
    return m_supportCharacters;
}

QString OvLoginModel::defaultUnsupportedPattern() const
{
    return m_defaultUnsupportedPattern;
}

RookSDK::OvAccountInfo OvLoginModel::cachedAccountInfo() const
{
    return m_adaptor->lastLoginResult().info;
}

QString OvLoginModel::accountDisplayName() const
{
    return m_adaptor->displayName.get();
}

int OvLoginModel::cachedLoginState() const
{
    return int(m_adaptor->loginState());
}

// An error text can arrive in place of the character list; it is stored as an empty list, not as
// permitted characters.
void OvLoginModel::setServerNameSupportCharacters(const QString &supportCharacters)
{
    m_supportCharacters =
        supportCharacters == QLatin1String("Timeout was reached") ? QString() : supportCharacters;
}

void OvLoginModel::setScheduleMeetingInfo(const RookSDK::OvScheduleMeetingInfo &meetingInfo)
{
    m_scheduleMeetingInfo = meetingInfo;
}

void OvLoginModel::switchToCloudServer(bool force)
{
    UIConfig *config = UIConfig::instance();
    if (force || config->isZoneServer())
        config->useCloudServer();
}

// Takes over a link's server only if it is in the cached comma-separated list or, when that list
// is empty, if it equals the server in force. A list "a, b,,c" gives a, b and c, and case does not
// matter. On false nothing has changed, ports included. On true an empty or bad port may have been
// skipped, so the result speaks for the server alone.
bool OvLoginModel::applyAccessServer(const QString &server, const QString &httpsPort, const QString &httpPort)
{
    UIConfig *config = UIConfig::instance();
    QStringList allowed;
    for (const QString &entry : OvCache::instance()
                                    ->getString(cacheKeyLoginAllowedAccessServers())
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts))
        allowed << entry.trimmed();
    if (allowed.isEmpty())
        allowed << config->serverName;
    if (!allowed.contains(server, Qt::CaseInsensitive)) {
        logMessage("[UILogin]", 2, "access server %s of the link is not allowed, kept %s",
                   server.toUtf8().constData(), config->serverName.toUtf8().constData());
        return false;
    }
    config->serverName = server;
    // A port is 1 to 65535 in digits; anything else keeps the port in force.
    const auto takePort = [](const QString &port, QString &target, const char *name) {
        if (port.isEmpty())
            return;
        if (proxyPortFromText(port) == 0) {
            logMessage("[UILogin]", 2, "%s %s of the link is no port, kept %s", name,
                       port.toUtf8().constData(), target.toUtf8().constData());
            return;
        }
        target = port;
    };
    takePort(httpsPort, config->httpsPort, "httpsPort");
    takePort(httpPort, config->httpPort, "httpPort");
    // Called last, so that the new server and ports are all in place.
    config->updateRestServer();
    return true;
}

// Written as the text TRUE or FALSE, not as a bool like the privacy flag, so a reader has to
// compare text.
void OvLoginModel::setAutoLoginStatus(bool autoLogin)
{
    OvCache::instance()->set(autoLogin ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                             cacheKeyLoginAutoLoginStatus());
}

// The longer prefix is tested first: +86-123 becomes 123, whereas testing +86 first would leave
// -123. Numbers with another area code stay as they are.
void OvLoginModel::removeDefaultAreaCode(QString &phone)
{
    if (phone.startsWith(QLatin1String("+86-")))
        phone.remove(0, 4);
    else if (phone.startsWith(QLatin1String("+86")))
        phone.remove(0, 3);
}

void OvLoginModel::resetFailureCounter()
{
    m_failedAccount.clear();
    m_failureCount = 0;
}

void OvLoginModel::_onLoginResult(RookSDK::OvLoginState state, int error, const RookSDK::OvAccountInfo &info)
{
    const int loginState = int(state);
    // Any other state is no final answer and leaves the login pending.
    if (loginState != kLoginStateLoggedIn && loginState != kLoginStateLoggedOut)
        return;
    if (!m_reportPending) {
        // A sign-out or repeated answer after this login was reported belongs to whoever holds the session.
        logMessage("[UILogin]", 2, "login result state:%d error:%d after the report, ignored", loginState,
                   error);
        return;
    }
    m_result = OvLoginResult();
    if (loginState == kLoginStateLoggedIn && error == 0) {
        // Not reported yet: m_result waits for _onServerConfig.
        applySuccess(info);
        return;
    }
    // Signed in with an error is no sign-in either: it is reported like a refusal.
    applyFailure(error, info);
    report();
}

// Prepares m_result and the stored sign-in data but does not report. Meeting joins leave at the
// first switch and a required password change right after it, so neither touches the history, the
// auto-login flag or the remembered password. The remaining sign-ins lead home, or to a meeting if
// joinAfterLogin is set.
void OvLoginModel::applySuccess(const RookSDK::OvAccountInfo &info)
{
    m_result.loginState = kLoginStateLoggedIn;
    m_result.errorCode = 0;

    m_adaptor->getClientConfig("all", false);
    OvCache::instance()->set(m_privacyChecked, cacheKeyLoginPrivacyChecked());
    m_adaptor->displayName.set(RookSdkConvert::fromUtf8(info.displayName));
    m_adaptor->profilePicture.set(RookSdkConvert::fromUtf8(info.profilePicture));
    if (OvLoginHandOver *handOver = OvLoginHandOver::installed())
        handOver->clearDownloadActed();
    OvCache::instance()->set(QString(), cacheKeyLogoUrl());
    if (m_loginInfo.loginType != LoginType_AutoLoginAccount)
        m_adaptor->clearDynUpsCache();

    switch (m_loginInfo.loginType) {
    case LoginType_JoinMeetingVerify:
        OvCache::instance()->set(false, cacheKeyUseMicCameraMuteDefault());
        m_result.navigator = Navigator_MeetingByJoin;
        return;
    case LoginType_SchemeTokenJoinMeeting:
    case LoginType_SchemeSDKJoinMeeting:
    case LoginType_SchemeAnomous:
        m_result.navigator = Navigator_MeetingByScheme;
        return;
    default:
        break;
    }
    // A token sign-in from a link is exempt and carries on without the password change.
    if (info.mustChangePassword && m_loginInfo.loginType != LoginType_SchemeToken) {
        m_result.navigator = Navigator_ModifyUserPassword;
        return;
    }
    switch (m_loginInfo.loginType) {
    case LoginType_Account:
    case LoginType_AutoLoginAccount:
    case LoginType_DualVerifyAccount:
    case LoginType_DualVerifyPhone:
    case LoginType_Register:
        updateHistoryAccountInfo(m_loginInfo);
        setAutoLoginStatus(m_autoLogin);
        m_adaptor->signInAccount = m_loginInfo.account;
        m_adaptor->rememberSignInPassword(m_loginInfo.password);
        break;
    // A token link turns auto-login on whatever m_autoLogin says, and the types left to default
    // turn it off; both drop the remembered password.
    case LoginType_SchemeToken:
        setAutoLoginStatus(true);
        forgetSignInPassword();
        break;
    default:
        setAutoLoginStatus(false);
        forgetSignInPassword();
        break;
    }
    m_result.navigator = m_loginInfo.joinAfterLogin ? Navigator_MeetingByJoin : Navigator_Home;
    m_adaptor->updateEnableUnmuteQuerySettings(OvCache::instance()->getBool(cacheKeyRequestUnmute(), false));
    OvStatisticsManager::instance()->reportEvent(1, QStringLiteral("mmsCapabilities"),
                                                 {{QStringLiteral("languageSelection"), true}});
    m_adaptor->getMeetingRoomConfig();
}

// Empties both values, so the password of an earlier account sign-in does not outlive a sign-in of
// another kind.
void OvLoginModel::forgetSignInPassword()
{
    m_adaptor->signInAccount = QString();
    m_adaptor->rememberSignInPassword(QString());
}

// Fills m_result for a refusal. The text depends on the login type, and the rule functions called
// here may also set a navigator or error type in m_result. Signed out is stored even if the engine
// said signed in with an error.
void OvLoginModel::applyFailure(int error, const RookSDK::OvAccountInfo &info)
{
    m_result.errorCode = error;
    m_result.loginState = kLoginStateLoggedOut;
    // Only these two codes count, and per account: two failures for a and then one for b leave the
    // count at 1.
    if (error == 2001 || error == 2004) {
        if (m_failedAccount != m_loginInfo.account) {
            m_failedAccount = m_loginInfo.account;
            m_failureCount = 0;
        }
        ++m_failureCount;
    }
    // A signed-out answer without an error gets no text here but is still reported by the caller.
    if (error == 0)
        return;
    const QString detail = RookSdkConvert::fromUtf8(info.errorDetail);
    switch (m_loginInfo.loginType) {
    case LoginType_Account:
    case LoginType_AutoLoginAccount:
    case LoginType_DualVerifyAccount:
    case LoginType_DualVerifyPhone:
        m_result.message = accountRuleText(error, detail, info);
        break;
    case LoginType_SchemeToken:
    case LoginType_SchemeTokenJoinMeeting:
    case LoginType_SchemeSDKJoinMeeting:
    case LoginType_SchemeAnomous:
    case LoginType_JoinMeetingVerify:
        m_result.message = linkRuleText(error, detail);
        break;
    default:
        m_result.message = otherRuleText(error, detail);
        break;
    }
    if (RookSdkConvert::fromUtf8(info.loginSource) == QLatin1String("sso")) {
        logMessage("UI", 2, "sso: login fail & update sdk server");
        UIConfig::instance()->updateRestServer();
    }
}

// The server's wording is used only if the caller allows it, the capability is present and the
// detail holds something; "{}", an empty JSON object, counts as nothing. Otherwise ErrorCodeHelper
// supplies the text by code.
QString OvLoginModel::loginErrorText(int code, const QString &detail, bool useDetail) const
{
    if (useDetail && OvCapability::instance()->hasCapability(kCapabilityServerWordsErrors) &&
        !detail.isEmpty() && detail != QLatin1String("{}"))
        return detail;
    return ErrorCodeHelper::instance()->loginErrorDescription(code);
}

QString OvLoginModel::accountRuleText(int error, const QString &detail, const RookSDK::OvAccountInfo &info)
{
    const QString wrongPassword =
        isPrivateBuild() ? tr("用户名或密码不正确") : tr("如果忘记密码，请点击“忘记密码”找回密码");
    const QString timeout = tr("登录超时，请检查您的网络或者本机防火墙配置");
    QString message = loginErrorText(error, detail, true);
    switch (error) {
    case 5:
        return timeout;
    case 6:
    case 7:
    case 28:
        return tr("无法连接服务器，请稍后重试");
    case 1001:
        return RookSdkConvert::fromUtf8(info.loginSource) == QLatin1String("sso") ? timeout : message;
    case 1030:
    case 4103:
        // Both codes show the text of 4103 and clear the count, so the next counted failure starts
        // again at 1.
        resetFailureCounter();
        return loginErrorText(4103, detail, true);
    case 2040:
    case 3080:
        requestEnterpriseConfig(m_loginInfo.account, true);
        return loginErrorText(3080, detail, true);
    case 2043:
        // A second verification follows: by phone after an account or auto-login sign-in, by
        // account after one of the dual-verification types. The empty text leaves the outcome to
        // the navigator.
        m_result.navigator =
            m_loginInfo.loginType == LoginType_Account || m_loginInfo.loginType == LoginType_AutoLoginAccount
                ? Navigator_DualVerificationPhone
                : Navigator_DualVerificationAccount;
        storeDualVerificationInfo(detail);
        return QString();
    case 3403:
        return customType() == QLatin1String("rude") ? detail : message;
    case 4104:
        return wrongPassword;
    case 5705:
        return tr("您的登录认证已经失效，请重新登录");
    default:
        // When 2001 comes three times in a row for one account, the first two show message and the
        // third this hint. Other codes that reach default show it too while the count is 3 or
        // more.
        if (m_failedAccount == m_loginInfo.account && m_failureCount >= 3)
            return wrongPassword;
        return message;
    }
}

// While activation is blocked, a failed link with an external id gets the launch notice instead of
// the error text, and ErrorType_ExternalId marks the result. Other link failures just return the
// text.
QString OvLoginModel::linkRuleText(int error, const QString &detail)
{
    const QString message = loginErrorText(error, detail, true);
    if (OvHookManager::instance()->isActivationBlocked() && !m_loginInfo.externalId.isEmpty() && error != 0) {
        m_result.navigator = Navigator_None;
        m_result.loginState = kLoginStateLoggedOut;
        m_result.errorType = ErrorType_ExternalId;
        return launchFailureNotice();
    }
    return message;
}

// Passes false to loginErrorText, so the server's wording shows only for 3403 with the "rude"
// custom type. 2004 and 2043 give no error text: the navigator leads on to the profile update or
// the second verification.
QString OvLoginModel::otherRuleText(int error, const QString &detail)
{
    switch (error) {
    case 2004:
        m_result.navigator = Navigator_UpdateProfile;
        return QString();
    case 2043:
        m_result.navigator = Navigator_DualVerificationAccount;
        storeDualVerificationInfo(detail);
        return QString();
    case 3403:
        if (customType() == QLatin1String("rude"))
            return detail;
        break;
    default:
        break;
    }
    return loginErrorText(error, detail, false);
}

void OvLoginModel::_onServerConfig(const RookSDK::OvServerConfig &)
{
    // Recorded even when no login waits, because _onWSConnectionChanged checks whether the
    // configuration has come.
    m_serverConfigReceived = true;
    if (!m_reportPending || m_result.loginState != kLoginStateLoggedIn)
        return;
    m_adaptor->callHistory();
    OvHookManager *guard = OvHookManager::instance();
    // Read before the flag is cleared below, or the result would lose its launch-link mark.
    if (guard->isActivationBlocked())
        m_result.fromLaunchLink = true;
    guard->restoreMoveWindow();
    guard->setActivationBlocked(false);
    // A link join needs the connection as well. If that is not up yet, nothing is reported here
    // and _onWSConnectionChanged does it once connected; if the connection came first, this call
    // reports.
    if (m_result.navigator != Navigator_MeetingByScheme || m_connected)
        report();
}

// Counterpart of the wait in _onServerConfig. m_reportPending stops a later reconnect from
// reporting the same login again.
void OvLoginModel::_onWSConnectionChanged(bool connected, const QString &)
{
    m_connected = connected;
    if (connected && m_serverConfigReceived && m_reportPending &&
        m_result.loginState == kLoginStateLoggedIn && m_result.navigator == Navigator_MeetingByScheme)
        report();
}

void OvLoginModel::report()
{
    // Cleared before the emit, so that a receiver which starts the next login from its slot does
    // not have the new pending mark wiped.
    m_reportPending = false;
    emit sigLoginResult(m_result);
}
