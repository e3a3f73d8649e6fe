/*
 * Carries the requests of the pre-login windows to the SDK adaptor and its answers back as Qt
 * signals. Going out, QString texts are mostly turned into UTF-8 pointers; coming back, SDK
 * records are reduced to numbers, flags and QStrings, so receivers need no SDK types. Most
 * requests return nothing and their outcome arrives later through the three signals connected in
 * the constructor. After a successful sign-in, cacheSignedInAccount copies the last result into
 * the adaptor's own fields, which logout asks the adaptor to reset.
 */
#include "preloginadaptor.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

PreLoginAdaptor::PreLoginAdaptor(RookSdkAdaptor *adaptor, QObject *parent)
    : PreLoginEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    // Comes before the connections because a queued signal can carry these record types only once
    // Qt knows them.
    registerRookSdkMetaTypes();
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigLoginResult, this, "PreLoginAdaptor::loginResult",
                    [this](RookSDK::OvLoginState state, int error, const RookSDK::OvAccountInfo &info) {
                        // The state goes out as a bare number that receivers compare with signedIn
                        // (0) and signedOut (3), so those constants have to agree with the values
                        // of OvLoginState.
                        emit loginResult(int(state), error, RookSdkConvert::fromUtf8(info.serverMessage));
                    });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigVerifyCodeResult, this,
                    "PreLoginAdaptor::verifyCodeResult",
                    [this](int result, const QString &json) { emit verifyCodeResult(result, json); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigRegisterNewUserError, this,
                    "PreLoginAdaptor::registerNewUserError",
                    [this](const RookSDK::OvNewRegisterResult &result) {
                        // messagePresent travels separately, so a receiver can tell a missing
                        // message from an empty one.
                        emit registerNewUserError(result.code, RookSdkConvert::fromUtf8(result.message),
                                                  result.messagePresent);
                    });
}

bool PreLoginAdaptor::isMicMuted() const
{
    return m_adaptor->isMicMuted();
}

bool PreLoginAdaptor::isVideoMuted() const
{
    return m_adaptor->isVideoMuted();
}

void PreLoginAdaptor::setMicMute(bool mute)
{
    m_adaptor->setMicMute(mute, true);
}

void PreLoginAdaptor::setVideoMute(bool mute)
{
    m_adaptor->setVideoMute(mute);
}

void PreLoginAdaptor::loginWithExtId(const QString &externalId, const QString &externalUserId,
                                     const QString &displayName)
{
    // Each toUtf8() makes a temporary that lives until the end of this statement, so the pointers
    // are valid for the length of the call and no longer. The other calls that pass constData()
    // directly rely on the same rule.
    m_adaptor->loginWithExtId(externalId.toUtf8().constData(), externalUserId.toUtf8().constData(),
                              displayName.toUtf8().constData(), false);
}

void PreLoginAdaptor::loginWithToken(const QString &displayName, const QString &loginPath,
                                     const QString &token, bool withMcuDetect, const QString &loginType)
{
    // The record only points at the texts: they live until the call returns.
    const QByteArray path = loginPath.toUtf8();
    const QByteArray tokenText = token.toUtf8();
    const QByteArray type = loginType.toUtf8();
    RookSDK::OvTokenLoginParam param;
    // Assigning loginPath.toUtf8().constData() here would leave a dangling pointer after the
    // semicolon, hence the named arrays. displayName can be converted inside the call below
    // because its temporary lasts as long as the call.
    param.loginPath = path.constData();
    param.token = tokenText.constData();
    param.withMcuDetect = withMcuDetect;
    param.loginType = type.constData();
    m_adaptor->login(displayName.toUtf8().constData(), param);
}

void PreLoginAdaptor::anonymousLogin(const QString &displayName, bool onlyCustomized)
{
    m_adaptor->anomousLogin(displayName.toUtf8().constData(), onlyCustomized);
}

void PreLoginAdaptor::logout()
{
    // With the default adaptor this reaches the whole process: the sign-out, the call history and
    // the user's names are shared with the other users of that adaptor.
    m_adaptor->logout();
    m_adaptor->clearCallHestoryList();
    m_adaptor->reUserInfo();
}

void PreLoginAdaptor::getAuthSync(const QString &serverName)
{
    m_adaptor->getAuthSync(serverName);
}

void PreLoginAdaptor::sendVerifyCode(const QString &phoneAccount, int codeKind)
{
    // The number is cast without a check, so callers should pass signInCode or registrationCode,
    // and both must match the SDK's enum.
    m_adaptor->sendVerifyCode(phoneAccount.toUtf8().constData(), RookSDK::OvVerificationCodeType(codeKind),
                              "", RookSDK::OvVerificationCodeDevice_Phone);
}

void PreLoginAdaptor::registerPhone(const QString &phoneAccount, const QString &displayName,
                                    const QString &code)
{
    // The arguments go by position and several have the same type, so a swap would compile: the
    // phone account is second, the name third and the code last.
    m_adaptor->newUserRegistration("", phoneAccount.toUtf8().constData(), displayName.toUtf8().constData(),
                                   "", code.toUtf8().constData());
}

void PreLoginAdaptor::loginByVerifyCode(const QString &phoneAccount, const QString &code)
{
    m_adaptor->loginTamaroByVerifyCode(phoneAccount.toUtf8().constData(), code.toUtf8().constData(), "",
                                       false);
}

void PreLoginAdaptor::cacheSignedInAccount(const QString &account)
{
    // Working from one copy keeps the fields below from mixing two sign-in results. Call this only
    // after a sign-in has succeeded, as the record is taken without looking at its state.
    const RookSDK::OvAccountInfo info = m_adaptor->lastLoginResult().info;
    m_adaptor->displayName = RookSdkConvert::fromUtf8(info.displayName);
    m_adaptor->accountTextA = RookSdkConvert::fromUtf8(info.textA);
    m_adaptor->accountTextB = RookSdkConvert::fromUtf8(info.textB);
    m_adaptor->accountTextC = RookSdkConvert::fromUtf8(info.textC);
    m_adaptor->accountTextD = RookSdkConvert::fromUtf8(info.textD);
    m_adaptor->accountFlagE.store(info.flagE);
    m_adaptor->inEnterprise.store(info.inEnterprise);
    // The password dialogs change this account's password; a sign-in by code leaves no password to compare.
    m_adaptor->signInAccount = account;
    // Without this, a password kept from an earlier sign-in would stay beside the new account.
    m_adaptor->rememberSignInPassword(QString());
}
