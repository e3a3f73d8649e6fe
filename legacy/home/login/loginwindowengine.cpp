/*
 * Connects the sign-in window's engine interface to the SDK adaptor, in both directions. Requests
 * go down as direct calls, with text turned into UTF-8 where the adaptor takes C strings. Answers
 * come back later as adaptor signals, which the constructor forwards as the engine's own signals
 * in Qt types. Account data and session flags are stored on the adaptor, not here, so whatever
 * else uses the same adaptor shares them, and the getters at the end read them back.
 */
#include "loginwindowengine.h"

#include <cachekeys.h>
#include <engineconnect.h>
#include <ovcache.h>
#include <ovloginhandover.h>
#include <ovoutlookservice.h>
#include <ovstatisticsmanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Callers take constData() from the returned temporary, which lives until the end of the full
// statement. Storing that pointer in a variable and calling on the next line would leave it
// dangling. An "é" becomes the two bytes C3 A9, so byte length and character count differ. A null
// QString yields a pointer to an empty C string, not a null pointer.
QByteArray bytes(const QString &text)
{
    return text.toUtf8();
}
} // namespace

// A null adaptor selects the process-wide instance. The adaptor is not deleted here and has to
// stay alive as long as this object forwards calls to it.
LoginWindowAdaptorEngine::LoginWindowAdaptorEngine(RookSdkAdaptor *adaptor, QObject *parent)
    : LoginWindowEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    // Tests the parameter, not m_adaptor, which has already been replaced by the shared instance.
    // An engine built on a supplied adaptor is therefore not tied to the process-wide Outlook
    // service and does not forward its needLogin.
    if (!adaptor)
        connect(OvOutLookService::instance(), &OvOutLookService::needLogin, this,
                &LoginWindowEngine::needLogin);
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigLoginResult, this, "LoginWindowAdaptorEngine::loginResult",
                    [this](RookSDK::OvLoginState state, int error, const RookSDK::OvAccountInfo &info) {
                        // The cast keeps the SDK enum out of the engine's signal, so receivers
                        // compare plain numbers.
                        emit loginResult(int(state), error, info);
                    });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigServerConfig, this,
                    "LoginWindowAdaptorEngine::serverConfigArrived", [this] { emit serverConfigArrived(); });
    // The adaptor's second argument is dropped, so receivers learn that the connection changed but
    // not the text that came with it.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigConnectionChanged, this,
                    "LoginWindowAdaptorEngine::connectionChanged",
                    [this](bool connected, const QString &) { emit connectionChanged(connected); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigVerifyCodeResult, this,
                    "LoginWindowAdaptorEngine::verifyCodeResult",
                    [this](int result, const QString &json) { emit verifyCodeResult(result, json); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigCheckVerifyCodeResult, this,
                    "LoginWindowAdaptorEngine::checkVerifyCodeResult",
                    [this](int result) { emit checkVerifyCodeResult(result); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigRegisterNewUserError, this,
                    "LoginWindowAdaptorEngine::registerNewUserError",
                    [this](const RookSDK::OvNewRegisterResult &result) {
                        // The message is decoded from UTF-8 and its presence flag is passed on
                        // unchanged, since the decoded text alone could not show whether an empty
                        // message was really sent.
                        emit registerNewUserError(result.code, RookSdkConvert::fromUtf8(result.message),
                                                  result.messagePresent);
                    });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigAuthCompositeCode, this,
                    "LoginWindowAdaptorEngine::authCompositeCode",
                    [this](int code) { emit authCompositeCode(code); });
    // Forwards the answer without storing it. The cached inEnterprise value changes only when
    // cacheAccount or setInEnterprise is called on this engine, or when other code writes to the
    // adaptor.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigGetEnterpriseConfigResponse, this,
                    "LoginWindowAdaptorEngine::enterpriseConfig",
                    [this](bool strong) { emit enterpriseConfig(strong); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigUDefaultServerConfigResult, this,
                    "LoginWindowAdaptorEngine::defaultServerConfig",
                    [this](const QString &characters) { emit defaultServerConfig(characters); });
    connectEngineTo(
        m_adaptor, &RookSdkAdaptor::sigScheduleMeetingNotification, this,
        "LoginWindowAdaptorEngine::scheduleMeetingNotification",
        [this](const RookSDK::OvScheduleMeetingInfo &info) { emit scheduleMeetingNotification(info); });
    connectEngineTo(
        m_adaptor, &RookSdkAdaptor::sigPasswordChange, this,
        "LoginWindowAdaptorEngine::passwordChangeAnswered",
        [this](bool success, const QString &code) { emit passwordChangeAnswered(success, code); });
}

void LoginWindowAdaptorEngine::prepareSignIn()
{
    m_adaptor->clearCallHestoryList();
    m_adaptor->reUserInfo();
}

void LoginWindowAdaptorEngine::login(const QString &account, const QString &password)
{
    m_adaptor->login(bytes(account).constData(), bytes(password).constData());
}

void LoginWindowAdaptorEngine::autoLogin(const QString &account, const QString &password)
{
    m_adaptor->autoLogin(bytes(account).constData(), bytes(password).constData());
}

void LoginWindowAdaptorEngine::loginByVerifyCode(const QString &account, const QString &code)
{
    // The last two arguments are fixed here, so callers choose just the account and the code.
    m_adaptor->loginTamaroByVerifyCode(bytes(account).constData(), bytes(code).constData(), "", true);
}

void LoginWindowAdaptorEngine::setLoginType(int type)
{
    m_adaptor->setLoginType(type);
}

void LoginWindowAdaptorEngine::sendVerifyCode(const QString &account, int type, int device)
{
    // Both int parameters become SDK enums without a range check, so callers must pass numbers
    // that are valid enumerators.
    m_adaptor->sendVerifyCode(bytes(account).constData(), RookSDK::OvVerificationCodeType(type), "",
                              RookSDK::OvVerificationCodeDevice(device));
}

void LoginWindowAdaptorEngine::checkVerifyCode(const QString &account, const QString &code)
{
    m_adaptor->checkVerifyCode(bytes(account).constData(), bytes(code).constData());
}

void LoginWindowAdaptorEngine::newUserRegistration(const QString &email, const QString &account,
                                                   const QString &name, const QString &password,
                                                   const QString &code)
{
    // Five C strings in a row are told apart by position alone: email, account, name, password,
    // code. All five temporaries live until the call returns.
    m_adaptor->newUserRegistration(bytes(email).constData(), bytes(account).constData(),
                                   bytes(name).constData(), bytes(password).constData(),
                                   bytes(code).constData());
}

void LoginWindowAdaptorEngine::forgetCodeChangeCode(const QString &account, const QString &newPassword,
                                                    const QString &code, int device)
{
    // The new password goes before the verification code. Swapping them would still compile, as
    // both are strings.
    m_adaptor->forgetCodeChangeCode(bytes(account).constData(), bytes(newPassword).constData(),
                                    bytes(code).constData(), RookSDK::OvVerificationCodeDevice(device));
}

void LoginWindowAdaptorEngine::getEnterpriseConfig(const QString &account)
{
    m_adaptor->getEnterpriseConfig(bytes(account).constData());
}

void LoginWindowAdaptorEngine::getAuthSync(const QString &serverName)
{
    // Passed as QString because this adaptor call takes one, so no UTF-8 conversion is needed.
    m_adaptor->getAuthSync(serverName);
}

void LoginWindowAdaptorEngine::logout()
{
    m_adaptor->logout();
}

// Clears what an earlier session may have left on the shared adaptor and in the cache, so that the
// next account does not inherit its host or co-chair flags or its logo.
void LoginWindowAdaptorEngine::beginSession(bool keepModuleCache)
{
    // A handover object need not be installed. Without one there is no download mark to clear and
    // the rest of the reset still runs.
    if (OvLoginHandOver *handOver = OvLoginHandOver::installed())
        handOver->clearDownloadActed();
    m_adaptor->hostByPassword.store(false);
    m_adaptor->coChair.store(false);
    // The value comes first and the key second, so this stores an empty string under the logo key.
    OvCache::instance()->set(QString(), cacheKeyLogoUrl());
    // With keepModuleCache true this one cache survives, while the resets above happen either way.
    if (!keepModuleCache)
        m_adaptor->clearDynUpsCache();
}

void LoginWindowAdaptorEngine::cacheAccount(const RookSDK::OvAccountInfo &info)
{
    // Text fields arrive as UTF-8 and are decoded, while numbers and flags are stored as they are.
    m_adaptor->displayName.set(RookSdkConvert::fromUtf8(info.displayName));
    m_adaptor->profilePicture.set(RookSdkConvert::fromUtf8(info.profilePicture));
    m_adaptor->accountTextA.set(RookSdkConvert::fromUtf8(info.textA));
    m_adaptor->accountTextB.set(RookSdkConvert::fromUtf8(info.textB));
    m_adaptor->accountTextC.set(RookSdkConvert::fromUtf8(info.textC));
    m_adaptor->accountTextD.set(RookSdkConvert::fromUtf8(info.textD));
    m_adaptor->accountFlagE.store(info.flagE);
    m_adaptor->userId.store(info.userId);
    m_adaptor->userProfileId.store(info.profileId);
    // Two fields change name on the way: mustChangePassword is read back through
    // initialPassword(), and strongPassword through inEnterprise(). An account with strongPassword
    // true makes inEnterprise() return true until something overwrites it.
    m_adaptor->initialPasswordFlag.store(info.mustChangePassword);
    m_adaptor->inEnterprise.store(info.strongPassword);
}

void LoginWindowAdaptorEngine::setCurrentCredentials(const QString &account, const QString &password)
{
    m_adaptor->signInAccount = account;
    // The password goes through a method of the adaptor rather than a plain assignment like the
    // account, so keep using that method when changing this.
    m_adaptor->rememberSignInPassword(password);
}

void LoginWindowAdaptorEngine::signedIn(bool requestUnmute)
{
    // The caller's unmute choice is applied first, then the capability event is reported, and the
    // meeting room configuration is requested last.
    m_adaptor->updateEnableUnmuteQuerySettings(requestUnmute);
    OvStatisticsManager::instance()->reportEvent(1, QStringLiteral("mmsCapabilities"),
                                                 {{QStringLiteral("languageSelection"), true}});
    m_adaptor->getMeetingRoomConfig();
}

void LoginWindowAdaptorEngine::requestCallHistory()
{
    m_adaptor->callHistory();
}

void LoginWindowAdaptorEngine::requestClientConfig()
{
    m_adaptor->getClientConfig("all", false);
}

bool LoginWindowAdaptorEngine::inEnterprise() const
{
    return m_adaptor->inEnterprise.load();
}

void LoginWindowAdaptorEngine::setInEnterprise(bool strong)
{
    // Overwrites the same flag that cacheAccount fills, so the later of the two calls decides what
    // inEnterprise() returns.
    m_adaptor->inEnterprise.store(strong);
}

bool LoginWindowAdaptorEngine::initialPassword() const
{
    return m_adaptor->initialPasswordFlag.load();
}

QString LoginWindowAdaptorEngine::displayName() const
{
    return m_adaptor->displayName.get();
}

bool LoginWindowAdaptorEngine::isAnonymousLogin() const
{
    return m_adaptor->isAnomousLogin();
}
