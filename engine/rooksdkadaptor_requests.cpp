// Sign-in, configuration, meeting, meeting-control, diagnostics and encryption requests.

#include "rooksdkadaptor.h"

#include "jsoncodec.h"
#include "passwordcomplexitycache.h"
#include "rooksdkconvert.h"
#include "utils.h"

#include <QSize>

#include <cstring>

namespace {

// An answer to getClientConfig that has not come within this time is taken as lost.
constexpr qint64 kClientConfigAnswerTimeoutMs = 10000;
// Remembered passwords are kept in a stored form of this length, which cannot be tested.
constexpr std::size_t kStoredPasswordLength = 128;

// The SDK's login() and newUserRegistration() are given this flag as text, while autoLogin() gets
// a plain bool. Both results are string literals, so the pointer stays valid for the whole run and
// nobody has to free it.
const char *trueOrFalse(bool value)
{
    return value ? "true" : "false";
}

// Chooses between two ways of learning whether a password is complex. Only the length of
// storedFormCandidate decides: at 128 bytes the answer remembered for the account is looked up,
// while at 127 or 129 bytes, or with a null candidate, password itself is tested. A null account
// or password counts as empty text.
bool complexityOf(const char *account, const char *password, const char *storedFormCandidate)
{
    // The null test must come first, because strlen() on a null pointer is undefined behaviour.
    // strlen() counts bytes, so text with multi-byte UTF-8 characters reaches 128 with fewer
    // characters.
    if (storedFormCandidate && std::strlen(storedFormCandidate) == kStoredPasswordLength)
        return PasswordComplexityCache::instance()->find(QString::fromUtf8(account ? account : "")).isComplex;
    return isComplexPassword(QString::fromUtf8(password ? password : ""));
}

} // namespace

// --- Sign-in and account ---

void RookSdkAdaptor::login(const char *account, const char *password)
{
    // The pointer is loaded once into a local, so the null test and the later call work on the
    // same value even if another thread changes m_sdk in between. Without an SDK the method
    // returns before it touches the sign-in flags.
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // The password is passed twice, as the text to test and as the candidate for the stored form.
    // One of 128 bytes is therefore judged through the cache by account, and one of another length
    // by its own characters.
    const bool complex = complexityOf(account, password, password);
    sdk->login(account, password, trueOrFalse(complex));
    // Both values are stored as soon as the request has been handed over, without waiting for its
    // outcome. They tell which kind of sign-in was last asked for, not that it succeeded. Type 1
    // stands for this account and password route, 2 for loginTamaroByVerifyCode().
    m_anonymousLogin.store(false);
    m_loginType.store(1);
}

// Clears the anonymous flag as the password overload does, but leaves m_loginType alone.
// getLoginType() keeps returning the earlier value until setLoginType() or another sign-in stores
// a new one.
void RookSdkAdaptor::login(const char *displayName, const RookSDK::OvTokenLoginParam &param)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    sdk->login(displayName, param);
    m_anonymousLogin.store(false);
}

void RookSdkAdaptor::autoLogin(const char *first, const char *second)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    sdk->autoLogin(first, second, complexityOf(first, second, first));
    m_anonymousLogin.store(false);
}

void RookSdkAdaptor::anomousLogin(const char *displayName, bool onlyCustomized)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    sdk->anomousLogin(displayName, onlyCustomized);
    m_anonymousLogin.store(true);
}

// Sign-in by external id is treated as anonymous too: it sets the same flag as anomousLogin(), so
// isAnomousLogin() returns true afterwards even though an identity was supplied.
void RookSdkAdaptor::loginWithExtId(const char *externalId, const char *externalUserId,
                                    const char *displayName, bool flag)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    sdk->loginWithExtId(externalId, externalUserId, displayName, flag);
    m_anonymousLogin.store(true);
}

// toUtf8() returns a temporary that lives until the end of the full call expression, so the
// pointer from constData() is valid while the SDK method runs and dangles afterwards. Keep the
// conversion inside the call, or hold the QByteArray in a named variable. The other QString
// methods here follow the same pattern.
void RookSdkAdaptor::loginExtToken(const QString &token)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->loginExtToken(token.toUtf8().constData());
}

void RookSdkAdaptor::loginExtToken(const QString &token, const QString &second)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->loginExtToken(token.toUtf8().constData(), second.toUtf8().constData());
}

void RookSdkAdaptor::loginExtUserId(const QString &a, const QString &b, const QString &c, const QString &d)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->loginExtUserId(a.toUtf8().constData(), b.toUtf8().constData(), c.toUtf8().constData(),
                            d.toUtf8().constData());
}

void RookSdkAdaptor::loginOvAccount(const QString &a, const QString &b, const QString &c, const QString &d)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->loginOvAccount(a.toUtf8().constData(), b.toUtf8().constData(), c.toUtf8().constData(),
                            d.toUtf8().constData());
}

void RookSdkAdaptor::loginTamaroByVerifyCode(const char *phone, const char *code, const char *extra,
                                             bool flag)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    sdk->loginTamaroByVerifyCode(phone, code, extra, flag);
    m_anonymousLogin.store(false);
    m_loginType.store(2);
}

void RookSdkAdaptor::oauthCodeLogin(const QString &a, const QString &b, const QString &c, const QString &d)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->oauthCodeLogin(a.toUtf8().constData(), b.toUtf8().constData(), c.toUtf8().constData(),
                            d.toUtf8().constData());
}

void RookSdkAdaptor::SSOLogin(const QString &code, int type)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // The log line carries only the method name; the sign-in code and the type are left out of it.
    writeEngineLog("SSOLogin");
    sdk->SSOLogin(code.toUtf8().constData(), type);
}

void RookSdkAdaptor::thirdPartyLogin(const QString &code, int type, const QString &personId)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->thirdPartyLogin(code.toUtf8().constData(), type, personId.toUtf8().constData());
}

void RookSdkAdaptor::logout()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    sdk->logout();
    {
        // The inner braces limit the lock to replacing the enterprise data with a
        // default-constructed value. The mutex is free again before resetClientConfig() is called,
        // and getEnterpriseInfo() returns the empty value from here on, without waiting for the
        // server to confirm the logout.
        QMutexLocker locker(&m_stateMutex);
        m_enterpriseInfo = RookSDK::OvEnterpriseInfoResult();
    }
    resetClientConfig();
}

// A new password is tested directly instead of through complexityOf(), so its length never leads
// to a cache lookup. The null guard applies only to this test; the SDK still receives the pointers
// exactly as the caller gave them.
void RookSdkAdaptor::newUserRegistration(const char *email, const char *phone, const char *name,
                                         const char *password, const char *code)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->newUserRegistration(email, phone, name, password, code,
                                 trueOrFalse(isComplexPassword(QString::fromUtf8(password ? password : ""))));
}

void RookSdkAdaptor::sendVerifyCode(const char *target, RookSDK::OvVerificationCodeType type,
                                    const char *extra, RookSDK::OvVerificationCodeDevice device)
{
    // The SDK takes extra before type, unlike this method's own parameter order, so the arguments
    // are swapped on purpose in this call.
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->sendVerifyCode(target, extra, type, device);
}

void RookSdkAdaptor::checkVerifyCode(const char *account, const char *code)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->checkVerifyCode(account, code);
}

void RookSdkAdaptor::forgetCodeChangeCode(const char *account, const char *newPassword, const char *code,
                                          RookSDK::OvVerificationCodeDevice device)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->forgetCodeChangeCode(account, newPassword, code, device);
}

void RookSdkAdaptor::changePassword(const char *account, const char *oldPassword, const char *newPassword,
                                    const char *code)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->changePassword(account, oldPassword, newPassword, code);
}

// Every type except the picture goes straight through with the caller's value. A picture is first
// reduced by saveProfileImage(), which runs within this call, so the calling thread waits until
// the image work is done before the request goes out.
void RookSdkAdaptor::updateProfile(RookSDK::OvUserProfileType type, const char *value)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    if (type != RookSDK::OvUserProfileType_Picture) {
        sdk->updateProfile(type, value);
        return;
    }
    log(QStringLiteral("%1 compress image start").arg(QStringLiteral("RookSdkAdaptor::updateProfile")));
    const ProfileImage image =
        saveProfileImage(QString::fromUtf8(value ? value : ""), QSize(270, 270), 5242880);
    log(QStringLiteral("%1 compress image end").arg(QStringLiteral("RookSdkAdaptor::updateProfile")));
    const QByteArray shrunk = image.path.toUtf8();
    {
        // The path is stored under the mutex before the request is sent, so code that handles the
        // answer on another thread can already find it. The lock ends before the SDK call.
        QMutexLocker locker(&m_stateMutex);
        m_pendingProfilePicture = shrunk;
    }
    // When no reduced copy could be saved, the caller's original value is sent instead. The local
    // shrunk owns the bytes behind the pointer and outlives the call.
    sdk->updateProfile(type, image.saved ? shrunk.constData() : value);
}

void RookSdkAdaptor::synchronousLoginCacheInfo()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->synchronousLoginCacheInfo();
}

void RookSdkAdaptor::clearCacheLoginInfo()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // The cached client configuration is reset before the SDK is asked to clear its login data.
    // Without an SDK neither step happens, because the method has already returned.
    resetClientConfig();
    sdk->clearCacheLoginInfo();
}

void RookSdkAdaptor::getSSOInfoWithEmail(const char *email)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getSSOInfoWithEmail(email);
}

void RookSdkAdaptor::getThirdLoginCompanyInfo()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getThirdLoginCompanyInfo();
}

void RookSdkAdaptor::getAuthSync(const QString &serverName)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getAuthSync(serverName.toUtf8().constData());
}

// Only a C string pointer is handed over, with no length, so text after an embedded zero byte
// would not be seen by a reader of that string. The method returns nothing itself.
void RookSdkAdaptor::RSA_encrypt(const std::string &text)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->RSA_encrypt(text.c_str());
}

// Reports the flag left by the last sign-in method that stores it. It says how sign-in was
// requested; whether it worked is tracked separately in m_loginState and m_lastLogin.
bool RookSdkAdaptor::isAnomousLogin() const
{
    return m_anonymousLogin.load();
}

int RookSdkAdaptor::getLoginType() const
{
    return m_loginType.load();
}

// Lets callers record a type for sign-in routes that do not store one themselves. The value is not
// checked, and a later account or verification code sign-in overwrites it.
void RookSdkAdaptor::setLoginType(int type)
{
    m_loginType.store(type);
}

// --- Server and enterprise configuration ---

void RookSdkAdaptor::getClientConfig(const char *name, bool force)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // The lock covers the cache test, the pending test and the pending update as one step.
    // Otherwise two threads could both find nothing pending and both send a request.
    QMutexLocker locker(&m_stateMutex);
    // A stored code of 0 marks a usable configuration, which answers the request without the
    // server. force skips only this shortcut; a request that is still pending holds back a forced
    // call as well.
    if (!force && m_clientConfig.code == 0) {
        const RookSDK::OvClientConfigResult cached = m_clientConfig;
        // Slots on a direct connection run inside emit. One that calls clientConfigResult() or
        // another getter on the same mutex would lock it a second time, so the result is copied
        // and the lock released first.
        locker.unlock();
        emit sigClientConfigResult(cached);
        return;
    }
    // An answer that never came must not block every later request.
    if (m_clientConfigPending && now() - m_clientConfigPendingSince < kClientConfigAnswerTimeoutMs)
        return;
    // Marks a request as under way and restarts its clock. For example, after a request at 1000
    // ms, a call at 6000 ms is dropped because 5000 is below 10000, while one at 11000 ms is sent
    // because the difference has reached the limit.
    m_clientConfigPending = true;
    m_clientConfigPendingSince = now();
    // The SDK is called without the mutex, so an answer delivered during the call can take it to
    // store its result. The pending flag is already set by then.
    locker.unlock();
    sdk->getClientConfig(name ? name : "");
}

void RookSdkAdaptor::getServerConfig()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getServerConfig();
}

void RookSdkAdaptor::getUserServerConfig()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getUserServerConfig();
}

void RookSdkAdaptor::getDefaultServerConfig()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getDefaultServerConfig();
}

void RookSdkAdaptor::getEnterpriseConfig(const char *account)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getEnterpriseConfig(account);
}

void RookSdkAdaptor::getCloudConfig(const QString &enterpriseId, bool force)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getCloudConfig(enterpriseId.toUtf8().constData(), force);
}

void RookSdkAdaptor::getLiveDomainUrl()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getLiveDomainUrl();
}

void RookSdkAdaptor::getMeetingRoomConfig()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getMeetingRoomConfig();
}

void RookSdkAdaptor::getMeetingInvitedPermission()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getMeetingInvitedPermission();
}

void RookSdkAdaptor::getUnreadNotificationMsgsCount()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getUnreadNotificationMsgsCount();
}

void RookSdkAdaptor::getSensitiveWords()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getSensitiveWords();
}

void RookSdkAdaptor::getRouteList()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getRouteList();
}

void RookSdkAdaptor::saveRouteCode(const char *code)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->saveRouteCode(code);
}

void RookSdkAdaptor::deleteRouteCode()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->deleteRouteCode();
}

void RookSdkAdaptor::reportCapability(const QVector<int> &capabilities)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load()) {
        // The SDK receives the address of this local array, so the pointer is valid only for the
        // duration of the call.
        const RookSDK::OvArray<int> array = RookSdkConvert::toOvArray(capabilities);
        sdk->reportCapability(&array);
    }
}

void RookSdkAdaptor::reportAppInfo(quint64 wsTimeStamp)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->reportAppInfo(wsTimeStamp);
}

void RookSdkAdaptor::updateNetworkAddress(const QString &ip, const QString &mac)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->updateNetworkAddress(ip.toUtf8().constData(), mac.toUtf8().constData());
}

// Remembers the locale under the mutex and then passes it on. Without an SDK neither happens, so
// m_currentLocale does not change for a request that could not be sent.
void RookSdkAdaptor::updateLocale(const QString &locale)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("set current language:%1").arg(locale));
    {
        QMutexLocker locker(&m_stateMutex);
        m_currentLocale = locale;
    }
    sdk->updateLocale(locale.toUtf8().constData());
}

void RookSdkAdaptor::setResourceRootPath(const QString &folder)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setResourceRootPath(folder.toUtf8().constData());
}

// Asks for an immediate reconnect only while m_connected is false, so a working connection is left
// undisturbed and repeated calls after a successful reconnect do nothing.
void RookSdkAdaptor::reConnectWsRightNow()
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (sdk && !m_connected.load())
        sdk->reConnectWsRightNow();
}

// Returns a copy made under the mutex. It stays consistent while the caller reads it, but does not
// follow later updates, so ask again after sigClientConfigResult.
RookSDK::OvClientConfigResult RookSdkAdaptor::clientConfigResult() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_clientConfig;
}

RookSDK::OvDeviceConfigResult RookSdkAdaptor::getDeviceConfig() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_deviceConfig;
}

RookSDK::OvEnterpriseInfoResult RookSdkAdaptor::getEnterpriseInfo() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_enterpriseInfo;
}

bool RookSdkAdaptor::isConnected() const
{
    return m_connected.load();
}

// --- Meetings and scheduling ---

void RookSdkAdaptor::makeCall(const std::string &number, const std::string &password,
                              RookSDK::OvCallMode callMode, const std::string &name,
                              const std::string &liveId, const std::string &scheduleId, bool videoMute,
                              bool audioMute)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // The number is logged, while the meeting password passed in the same request is not.
    log(QStringLiteral("makeCall : %1").arg(QString::fromStdString(number)));
    sdk->makeCall(number.c_str(), password.c_str(), callMode, name.c_str(), liveId.c_str(),
                  scheduleId.c_str(), videoMute, audioMute);
    // The peak meter is switched on after each makeCall() request, whether or not the call is
    // later connected.
    sdk->setAudioPeakMeterEnabled(true);
}

void RookSdkAdaptor::acceptCall(bool videoMute, bool audioMute)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // hostByPassword is one of the three flags isMeetingHost() combines. It is cleared before the
    // call is accepted, so host rights gained by password in an earlier meeting do not carry over
    // into this one.
    hostByPassword.store(false);
    sdk->acceptCall(videoMute, audioMute);
}

void RookSdkAdaptor::rejectCall()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->rejectCall();
}

void RookSdkAdaptor::dropCall()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->dropCall();
}

void RookSdkAdaptor::endMeeting(const char *confNumber, const char *meetingId)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->endMeeting(confNumber, meetingId);
}

void RookSdkAdaptor::changeCallMode(int callIndex, RookSDK::OvCallMode mode, bool a, bool b)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->changeCallMode(callIndex, mode, a, b);
}

void RookSdkAdaptor::dialDtmf(int callIndex, const char *callUri, const char *key)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->dialDtmf(callIndex, callUri, key);
}

void RookSdkAdaptor::queryParticipantInfo(const char *uriOrNumber)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->queryParticipantInfo(uriOrNumber);
}

void RookSdkAdaptor::requestingTheLatestMeetingInterFace()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->requestingTheLatestMeetingInterFace();
}

void RookSdkAdaptor::requestingAllMeetingInterFace()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->requestingAllMeetingInterFace();
}

void RookSdkAdaptor::queryMeetingConlictInfo()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->queryMeetingConlictInfo();
}

void RookSdkAdaptor::endConlictMeeting(const char *meetingId)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->endConlictMeeting(meetingId);
}

// These texts go out in GBK, unlike the UTF-8 used by the neighbouring methods. Plain digits have
// the same bytes in both encodings, but Chinese characters differ, so switching to toUtf8() would
// change what the SDK reads.
void RookSdkAdaptor::getMeetingRoomInfoForInstant(const QString &number, const QString &meetingId,
                                                  const QString &scheduleId, bool flag)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getMeetingRoomInfoForInstant(RookSdkConvert::toGbk(number).constData(),
                                          RookSdkConvert::toGbk(meetingId).constData(),
                                          RookSdkConvert::toGbk(scheduleId).constData(), flag);
}

void RookSdkAdaptor::getConfigForChargeMeeting(const QString &number)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getConfigForChargeMeeting(number.toUtf8().constData());
}

void RookSdkAdaptor::updateConfigForChargeMeeting(const QString &configJson, const QString &number)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->updateConfigForChargeMeeting(configJson.toUtf8().constData(), number.toUtf8().constData());
}

void RookSdkAdaptor::updateConfConfig(const QString &configJson, const QString &roomId)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    // If the parsed text is not a map, toMap() gives an empty one. The request then repeats the
    // cached room values and carries an empty configs entry.
    QVariantMap configs = parseJson(configJson).toMap();
    // One copy of the cached room supplies all fallback values, so they belong together even if
    // the cache changes meanwhile. It is not compared with roomId, so the caller must pass the id
    // of the room that is cached.
    const RookSDK::OvCloudMeetingRoomResult room = meetingRoomConfig.get();
    // Uses the caller's value if the key is present, even when it is empty, and the cached one
    // otherwise. take() also removes the key from configs, which keeps it from being sent a second
    // time in the nested map.
    const auto takeText = [&configs](const QString &key, const RookSDK::OvString &cached) {
        if (!configs.contains(key))
            return RookSdkConvert::fromUtf8(cached);
        return configs.take(key).toString();
    };
    QVariantMap request;
    request.insert(QStringLiteral("id"), roomId);
    request.insert(QStringLiteral("meetingNumber"), RookSdkConvert::fromUtf8(room.meetingNumber));
    request.insert(QStringLiteral("displayName"), takeText(QStringLiteral("displayName"), room.displayName));
    request.insert(QStringLiteral("password"), takeText(QStringLiteral("password"), room.password));
    request.insert(QStringLiteral("meetingControlPassword"),
                   takeText(QStringLiteral("meetingControlPassword"), room.controlPassword));
    const QString autoMuteKey = QStringLiteral("autoMute");
    // Follows the same rule as takeText, but as a number: a given autoMute is converted and
    // removed, a missing one comes from the cached room. An explicit 0 counts as given.
    request.insert(autoMuteKey,
                   configs.contains(autoMuteKey) ? configs.take(autoMuteKey).toInt() : room.autoMute);
    // This must come after every take(), since only the leftover settings belong here. With
    // password "12", autoMute 1 and lobby true as input, the first two become top-level fields,
    // displayName comes from the cached room, and configs holds only lobby.
    request.insert(QStringLiteral("configs"), configs);
    sdk->updateConfConfig(serializeJson(request).constData(), roomId.toUtf8().constData());
}

void RookSdkAdaptor::getMeetingCapacity(const QString &number)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    // An empty number is dropped without a request or a signal, so a caller should not wait for an
    // answer in that case.
    if (sdk && !number.isEmpty())
        sdk->getMeetingCapacity(number.toUtf8().constData());
}

void RookSdkAdaptor::getHostMeetingUrl(const QString &number)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getHostMeetingUrl(number.toUtf8().constData());
}

void RookSdkAdaptor::callHistory()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->callHistory();
}

// Updates the cached device configuration first and then tells the SDK, so getDeviceConfig() shows
// the new setting at once, without waiting for confirmation. The lock is released before the SDK
// call. The two do-not-disturb setters below work the same way.
void RookSdkAdaptor::setEnableCallRecovery(bool enable)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    {
        QMutexLocker locker(&m_stateMutex);
        m_deviceConfig.callRecovery = enable;
    }
    sdk->setEnableCallRecovery(enable);
}

void RookSdkAdaptor::setNoDisturbInCall(bool enable)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    {
        QMutexLocker locker(&m_stateMutex);
        m_deviceConfig.noDisturbInCall = enable;
    }
    sdk->setNoDisturbInCall(enable);
}

void RookSdkAdaptor::setNoDisturbInHosting(bool enable)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    {
        QMutexLocker locker(&m_stateMutex);
        m_deviceConfig.noDisturbInHosting = enable;
    }
    sdk->setNoDisturbInHosting(enable);
}

void RookSdkAdaptor::getWatermarkInformation(const std::string &number)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getWatermarkInformation(number.c_str());
}

// --- Meeting control ---

void RookSdkAdaptor::setUserNameInMeeting(const QString &meetingId, const QString &number,
                                          const QString &callUri, const QString &name, const QString &extra)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setUserNameInMeeting(meetingId.toUtf8().constData(), number.toUtf8().constData(),
                                  callUri.toUtf8().constData(), name.toUtf8().constData(),
                                  extra.toUtf8().constData());
}

void RookSdkAdaptor::meetingControlMuteRequest(const QString &meetingId, const QString &confUri,
                                               const QString &uri, const QString &encryption)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->meetingControlMuteRequest(meetingId.toUtf8().constData(), confUri.toUtf8().constData(),
                                       uri.toUtf8().constData(), encryption.toUtf8().constData());
}

void RookSdkAdaptor::replyMeetingControlMuteAction(bool accept, const QString &reason)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->replyMeetingControlMuteAction(accept, reason.toUtf8().constData());
}

// Both strings are only read, although they are non-const references, so no result comes back
// through them and a caller cannot pass a temporary.
void RookSdkAdaptor::getMeetingControlConfig(QString &number, QString &scheduleId)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->getMeetingControlConfig(number.toUtf8().constData(), scheduleId.toUtf8().constData());
}

void RookSdkAdaptor::updateEnableUnmuteQuerySettings(bool enable)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->updateEnableUnmuteQuerySettings(enable);
}

void RookSdkAdaptor::sendSpeakingRequest()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->sendSpeakingRequest(true);
}

// Withdraws a request through the same SDK method that sendSpeakingRequest() uses, with false in
// place of true. sendSpeakingEnd() is a separate SDK call.
void RookSdkAdaptor::cancelSpeakingRequest()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->sendSpeakingRequest(false);
}

void RookSdkAdaptor::sendSpeakingEnd()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->sendSpeakingEnd();
}

void RookSdkAdaptor::applySpeaking(const RookSDK::OvApplySpeaking &apply)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->applySpeaking(apply);
}

void RookSdkAdaptor::endGroup(const QString &idA, const QString &idB)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->endGroup(idA.toUtf8().constData(), idB.toUtf8().constData());
}

void RookSdkAdaptor::farEndHardwareControlForUri(const char *callUri, RookSDK::OvFECCCommand command,
                                                 int value)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->farEndHardwareControlForUri(callUri, command, value);
}

void RookSdkAdaptor::nearExpireVodNoticeRequest(bool acknowledged, bool notThisWeek, bool viewDetails)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->nearExpireVodNoticeRequest(acknowledged, notThisWeek, viewDetails);
}

void RookSdkAdaptor::startCloudRecord(bool flag)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->startCloudRecord(flag);
}

void RookSdkAdaptor::stopCloudRecord()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->stopCloudRecord();
}

void RookSdkAdaptor::submitSignatureInfos(const char *url, const char *body)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    const QString name = QStringLiteral("RookSdkAdaptor::submitSignatureInfos");
    QString address = RookSdkConvert::fromUtf8(url);
    // Both log lines pass the address through redactedUrl(), while the SDK gets the address
    // itself. Keep that difference when adding log output here.
    log(QStringLiteral("%1 before url: %2").arg(name, RookSdkConvert::redactedUrl(address)));
    // remove() deletes every case-sensitive occurrence, not just the first, and leaves an address
    // without this part unchanged. For example, "x/ov_cloud/sign" becomes "x/sign".
    address.remove(QStringLiteral("ov_cloud/"));
    log(QStringLiteral("%1 after url: %2").arg(name, RookSdkConvert::redactedUrl(address)));
    sdk->submitSignatureInfos(address.toUtf8().constData(), body);
}

void RookSdkAdaptor::eventReport(const QString &category, const QString &name, const QString &payload)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->eventReport(category.toUtf8().constData(), name.toUtf8().constData(),
                         payload.toUtf8().constData());
}

// --- Diagnostics and statistics ---

const RookSDK::OvStatistics &RookSdkAdaptor::getStatistics()
{
    // The method returns a reference, so the fallback for a missing SDK must outlive the call. A
    // static object does; an ordinary local would leave the caller with a dangling reference.
    // getDetailStatistics() relies on the same rule.
    static const RookSDK::OvStatistics empty;
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? sdk->getStatistics() : empty;
}

const RookSDK::OvDetailStatistics &RookSdkAdaptor::getDetailStatistics()
{
    static const RookSDK::OvDetailStatistics empty;
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? sdk->getDetailStatistics() : empty;
}

// Returns 0 when there is no SDK, so a caller cannot tell that case from a real flag value of 0.
unsigned int RookSdkAdaptor::getDumpFlagValue(RookSDK::OvDumpType type)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk ? sdk->getDumpFlagValue(type) : 0;
}

void RookSdkAdaptor::setMediaDumpMask(unsigned int mask)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->setMediaDumpMask(mask);
}

void RookSdkAdaptor::saveDump(RookSDK::OvDumpType type)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->saveDump(type);
}

void RookSdkAdaptor::saveAudioDump()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->saveAudioDump();
}

void RookSdkAdaptor::enableAudioDump()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->enableAudioDump();
}

void RookSdkAdaptor::enableAEDumper(const char *folder, unsigned int mask)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->enableAEDumper(folder, mask);
}

void RookSdkAdaptor::disableAEDumper()
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->disableAEDumper();
}

void RookSdkAdaptor::markAEDumper(const QString &mark)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->markAEDumper(mark.toUtf8().constData());
}

// --- Encryption ---

void RookSdkAdaptor::cryptoInit(const char *a, const char *b)
{
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->cryptoInit(a, b);
}

void RookSdkAdaptor::setEncryptor(quint64 encryptor)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    if (!sdk)
        return;
    log(QStringLiteral("%1, encryptor:%2")
            .arg(QStringLiteral("RookSdkAdaptor::setEncryptor"))
            .arg(encryptor));
    sdk->setEncryptor(encryptor);
}

// Returns false without an SDK, and then output and outputLength are left untouched because &&
// skips the call. Use them only after a true result. AESCTR_decrypt() behaves the same way.
bool RookSdkAdaptor::AESCTR_encrypt(unsigned char *key, int keyLength, const unsigned char *input,
                                    int inputLength, unsigned char *output, int &outputLength)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk && sdk->AESCTR_encrypt(key, keyLength, input, inputLength, output, outputLength);
}

bool RookSdkAdaptor::AESCTR_decrypt(unsigned char *key, int keyLength, const unsigned char *input,
                                    int inputLength, unsigned char *output, int &outputLength)
{
    RookSDK::IRookSDK *sdk = m_sdk.load();
    return sdk && sdk->AESCTR_decrypt(key, keyLength, input, inputLength, output, outputLength);
}

// --- Web pages ---

QString RookSdkAdaptor::convertUrlToCustomWithCK(const QString &url, bool) const
{
    return url;
}
