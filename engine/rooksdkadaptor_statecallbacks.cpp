// Engine callbacks that also keep the cached state current, write settings, call back into the engine or
// build the client's own records. They run on the engine's threads.

#include "rooksdkadaptor.h"

#include "cachekeys.h"
#include "devicerules.h"
#include "edition.h"
#include "ovcache.h"
#include "quickapplication.h"
#include "rooksdkconvert.h"
#include "rooksdkmetatypes.h"
#include "uiconfig.h"
#include "utils.h"

#include <QDateTime>
#include <QFile>

#include <cstring>

using namespace RookSdkConvert;

namespace {

// Frames above this size are dropped rather than copied.
constexpr int kMaxVideoFrameBytes = 3317760;
constexpr int kUserInfoUnavailable = 10002000;

// The switches of the UI customisation that a display change may name.
bool *displaySwitch(RookSDK::OvUICustomizationInfo &ui, const RookSDK::OvString &key)
{
    const char *name = key.c_str();
    const auto is = [name](const char *candidate) { return std::strcmp(name, candidate) == 0; };
    if (is("showRecording"))
        return &ui.showRecording;
    if (is("showAttendee"))
        return &ui.showAttendee;
    if (is("enableChangeName"))
        return &ui.enableChangeName;
    if (is("showInviteMeeting"))
        return &ui.showInviteMeeting;
    if (is("showHostMeeting"))
        return &ui.showHostMeeting;
    if (is("enableCreateMeeting"))
        return &ui.enableCreateMeeting;
    if (is("enableCreateLive"))
        return &ui.enableCreateLive;
    return nullptr;
}

} // namespace

// --- Sign-in and account ---

void RookSdkAdaptor::onLoginStateChanged(RookSDK::OvLoginState state, RookSDK::OvError error,
                                         const RookSDK::OvAccountInfo &account)
{
    {
        OvLoginStateSnapshot last;
        last.state = state;
        last.error = error;
        last.info = account;
        QMutexLocker locker(&m_stateMutex);
        std::swap(m_lastLogin, last);
    }

    const QString callUri = fromLatin1(account.callUri);
    const QString securityKey = fromLatin1(account.securityKey);
    {
        QMutexLocker locker(&m_stateMutex);
        m_localCallUri = callUri;
        m_securityKey = securityKey;
    }
    m_loginState.store(state);
    displayName = fromUtf8(account.displayName);
    userProfileId.store(account.profileId);

    if (state == RookSDK::OvLoginState_LoggedIn)
        afterSignIn(account);
    else if (state == RookSDK::OvLoginState_LoggedOut)
        afterSignOut();
    // Last: a receiver reads the state, names and user store this result set.
    emit sigLoginResult(state, error, account);
}

void RookSdkAdaptor::afterSignIn(const RookSDK::OvAccountInfo &account)
{
    userId.store(account.userId);
    OvCache::instance()->setUser(account.userId);
    reportSystemInfo();
}

void RookSdkAdaptor::afterSignOut()
{
    OvCache::instance()->closeUser();
    resetClientConfig();
    // The pending mark belongs to the server settings, which live on their own thread: it is read and
    // cleared there, just before the update runs.
    UIConfig *ui = UIConfig::instance();
    QMetaObject::invokeMethod(
        ui,
        [ui] {
            if (!ui->pendingServerUpdate)
                return;
            ui->setPendingServerUpdate(false);
            QMetaObject::invokeMethod(ui, "updateRestServer", Qt::AutoConnection);
        },
        Qt::AutoConnection);
}

void RookSdkAdaptor::onGetUserFullInfo(const RookSDK::OvAccountInfo &account, int code)
{
    userId.store(account.userId);
    if (displayName.exchange(fromUtf8(account.displayName)))
        emit sigUserNameChanged();
    accountTextB = fromUtf8(account.textB);
    if (profilePicture.exchange(fromUtf8(account.profilePicture)))
        emit sigUserProfileChanged();
    accountTextD = fromUtf8(account.textD);
    accountTextC = fromUtf8(account.textC);
    const QString textA = fromUtf8(account.textA);
    if (!textA.isEmpty())
        accountTextA = textA;
    accountFlagE.store(account.flagE);
    if (code == kUserInfoUnavailable)
        emit sigGetUserFullInfoError();
}

void RookSdkAdaptor::onKickOut(RookSDK::OvKickOutReason reason)
{
    OvCache::instance()->closeUser();
    log(QStringLiteral("onKickOut : %1").arg(int(reason)));
    emit sigKickOut(reason);
}

void RookSdkAdaptor::onNetworkStateChanged(bool connected, const char *localIp)
{
    // The first disconnection the engine reports is its state before it ever connected.
    if (!connected && m_ignoreFirstDisconnect.exchange(false))
        return;
    const QString ip = fromUtf8(localIp);
    m_connected.store(connected);
    {
        QMutexLocker locker(&m_stateMutex);
        m_localIp = ip;
    }
    log(QStringLiteral("onNetworkStateChanged1 : %1").arg(flagText(connected)));
    emit sigConnectionChanged(connected, ip);
    updateNetworkAddress(ip, macAddressForIp(ip));
    if (!connected)
        return;
    const QString stamp =
        OvCache::instance()->getString(cacheKeyWsTimeStamp() + QString::number(userId.load()));
    reportAppInfo(stamp.toULongLong());
}

void RookSdkAdaptor::onUpdateProfileResult(const RookSDK::OvUpdateProfileResult &result)
{
    if (result.kind == RookSDK::OvUserProfileType_Picture) {
        QByteArray picture;
        {
            QMutexLocker locker(&m_stateMutex);
            std::swap(picture, m_pendingProfilePicture);
        }
        const QString path = QString::fromUtf8(picture);
        if (!path.isEmpty() && !QFile::remove(path))
            log(QStringLiteral("%1 remove avatar temp file failed! fileName = %2")
                    .arg(QStringLiteral("RookSdkAdaptor::onUpdateProfileResult"), path));
    }
    emit sigUpdateProfileResult(result);
}

void RookSdkAdaptor::onGetExclusiveNameCharactersResult(
    const RookSDK::OvExclusiveNameCharactersResult &result)
{
    if (result.code == 0) {
        const QString characters = fromUtf8(result.characters);
        OvCache::instance()->set(characters, cacheKeyNameSupportCharacters());
        emit sigUserServerConfigResult(characters);
    }
    // One of the answers that follow a sign-in: the moment to offer crash dumps for upload.
    m_checkCrashDumps();
}

void RookSdkAdaptor::onGetDefaultNameCharactersResult(const RookSDK::OvDefaultNameCharactersResult &result)
{
    if (result.code != 0)
        return;
    const QString characters = fromUtf8(result.characters);
    OvCache::instance()->set(characters, cacheKeyNameDefaultSupportCharacters());
    emit sigUDefaultServerConfigResult(characters);
}

void RookSdkAdaptor::onMeetingRoomConfigResult(const RookSDK::OvCloudMeetingRoomResult &result)
{
    if (result.code != 0) {
        log(QStringLiteral("%1 error = %2")
                .arg(QStringLiteral("RookSdkAdaptor::onMeetingRoomConfigResult"))
                .arg(result.code));
        return;
    }
    meetingRoomNumber = fromUtf8(result.meetingNumber);
    meetingRoomPassword = fromUtf8(result.password);
    meetingRoomDisplayName = fromUtf8(result.displayName);
    meetingRoomControlPassword = fromUtf8(result.controlPassword);
    meetingRoomConfig = result;
    emit sigMeetingRoomConfig(result);
}

// --- Client configuration ---

void RookSdkAdaptor::onClientConfigResult(const RookSDK::OvClientConfigResult &result)
{
    {
        QMutexLocker locker(&m_stateMutex);
        m_clientConfigPending = false;
        m_clientConfig = result;
    }
    if (result.code == 0) {
        storeUiConfigFlags(result);
        const DeviceFacts facts = DeviceFacts::ofThisMachine();
        runTranslucenceDecision(facts, result.uiCustomization.translucenceRules);
        runLowPerformanceDecision(facts, result.uiCustomization.lowPerfRules);
        m_translucenceDecided.store(true);
        emit sigClientConfigResult(result);
        QuickApplication::publishEvent(QByteArrayLiteral("sigClientConfigResult"), 0, result);
    }
    // The call history follows every client configuration, also a failed one.
    if (RookSDK::IRookSDK *sdk = m_sdk.load())
        sdk->callHistory();
}

void RookSdkAdaptor::storeUiConfigFlags(const RookSDK::OvClientConfigResult &result)
{
    OvCache *cache = OvCache::instance();
    const bool *flags = result.uiConfigFlags;
    cache->set(flags[0], cacheKeyUiConfig188());
    cache->set(flags[1], cacheKeyUiConfigProfileGuidance());
    cache->set(flags[4], cacheKeyUiConfigProfileEnterprise());
    cache->set(flags[2], cacheKeyUiConfigFeedbackService());
    cache->set(flags[3], cacheKeyUiConfigFeedback288());
    cache->set(flags[5], cacheKeyUiConfigStartMeetingInvite());
    cache->set(flags[6], cacheKeyUiConfigMeetingInvite());
    if (flags[5]) {
        const QStringList channels = toStringList(result.wxChannels);
        cache->set(!channels.contains(QStringLiteral("wx")), cacheKeyUiConfigStartMeetingWx());
    }
}

void RookSdkAdaptor::onUIDisplayChanged(const RookSDK::OvArray<RookSDK::OvUIDisplayChanged> &changes)
{
    if (listCut(changes.size(), "onUIDisplayChanged")) {
        onUIDisplayChanged(firstItems(changes));
        return;
    }
    RookSDK::OvClientConfigResult display;
    RookSDK::OvClientConfigResult cached;
    {
        QMutexLocker locker(&m_stateMutex);
        for (const RookSDK::OvUIDisplayChanged &change : changes) {
            if (bool *target = displaySwitch(m_clientConfig.uiCustomization, change.key))
                *target = change.value;
        }
        display.uiCustomization = m_clientConfig.uiCustomization;
        cached = m_clientConfig;
    }
    QuickApplication::publishEvent(QByteArrayLiteral("sigClientConfigResult"), 0, display);
    emit sigClientConfigResult(cached);
}

// --- Calls and call history ---

void RookSdkAdaptor::onCallStateChanged(const RookSDK::OvCallStateInfo &info)
{
    const QString number = fromUtf8(info.number);
    log(QStringLiteral("onCallState, callState : %1, number : %2").arg(info.callState).arg(number));
    if (info.callState == 1) {
        aiFaceStarted.store(false);
        QMutexLocker locker(&m_stateMutex);
        m_modifyNameMeetingId.clear();
        m_modifyNameAllowed = false;
    } else if (info.callState == 0) {
        const QString meetingId = fromUtf8(info.meetingId);
        QMutexLocker locker(&m_stateMutex);
        m_meetingNumber = number;
        m_meetingId = meetingId;
    }
    emit sigConfStateChanged(info);
    QuickApplication::publishEvent(QByteArrayLiteral("sigConfStateChanged"), 0, info);
}

QStringList RookSdkAdaptor::hiddenServiceNumbers() const
{
    if (isPrivateBuild())
        return {defaultServiceCallNumber(), defaultServiceVideoNumber()};
    if (!OvCache::instance()->getBool(cacheKeyUiConfig188(), true))
        return {defaultServiceCallNumber()};
    return {};
}

void RookSdkAdaptor::onGetCallHistoryResult(const RookSDK::OvCallHistoryResult &result)
{
    if (result.code != 0)
        return;
    if (listCut(result.entries.size(), "onGetCallHistoryResult")) {
        RookSDK::OvCallHistoryResult cut = result;
        cut.entries = firstItems(result.entries);
        onGetCallHistoryResult(cut);
        return;
    }
    CallHistoryContext context;
    context.ownRoomNumber = meetingRoomNumber.get();
    context.ownRoomName = meetingRoomDisplayName.get();
    if (context.ownRoomName.isEmpty())
        context.ownRoomName = displayName.get();
    {
        QMutexLocker locker(&m_stateMutex);
        context.locale = m_currentLocale;
    }
    context.now = QDateTime::currentDateTime();
    context.hiddenNumbers = hiddenServiceNumbers();
    const QList<OvCallRecord> rows = toCallRecords(result, context);
    {
        QMutexLocker locker(&m_stateMutex);
        m_callHistory = rows;
    }
    emit sigCallHistory(rows);
}

// --- Media and content ---

void RookSdkAdaptor::onVideoFrameReady(const char *dataSourceId, const RookSDK::OvVideoFrame &frame)
{
    if (frame.length > kMaxVideoFrameBytes)
        return;
    SDKVideoFrameWrapper wrapper;
    if (!SDKVideoFrameWrapper::copyFrom(frame, wrapper))
        return;
    emit sigVideoFrameReady(fromUtf8(dataSourceId), wrapper);
}

void RookSdkAdaptor::onContentStateChanged(RookSDK::OvContentState state)
{
    log(QStringLiteral("%1 state = %2")
            .arg(QStringLiteral("RookSdkAdaptor::onContentStateChanged"))
            .arg(int(state)));
    if (state == RookSDK::OvContentState_Started) {
        m_contentSharing.store(true);
    } else {
        // Any end of sharing other than state 2 may leave the engine capturing.
        if (state != RookSDK::OvContentState(2) && m_contentSharing.load()) {
            if (RookSDK::IRookSDK *sdk = m_sdk.load()) {
                sdk->stopContentCapture();
                sdk->stopContentSharing();
            }
        }
        m_contentSharing.store(false);
        notifyAnnotationState(false);
    }
    emit sigContentStateChanged(state);
}

void RookSdkAdaptor::onAnnotationReceiveLine(const RookSDK::IOvPaintLineParam &line)
{
    if (listCut(line.points.size(), "onAnnotationReceiveLine")) {
        onAnnotationReceiveLine(withFirstPoints(line));
        return;
    }
    if (!m_annotationActive.exchange(true))
        notifyAnnotationState(true);
    emit sigAnnotationReceiveLine(toUILine(line));
}

// --- Logs ---

void RookSdkAdaptor::onLogUploadResult(const RookSDK::OvLogUploadResult &result)
{
    if (result.code != 0) {
        emit sigUplogResult(false, QString());
        emit sigLogUploadResult(result.kind, false, QString());
        return;
    }
    emit sigUplogResult(true, fromUtf8(result.id));
    emit sigLogUploadResult(result.kind, true, fromUtf8(result.id));
    if (result.kind == RookSDK::OvLogUploadType_CrashDumps)
        m_removeCrashDumps();
}
