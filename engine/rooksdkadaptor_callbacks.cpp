// Engine callbacks that convert and forward. They arrive on the engine's threads; each converts the
// engine's record into Qt values (or copies it) before it returns, and emits from that thread, so receivers
// on the GUI thread get the signal queued. The participant list, long and frequent, is carried to the
// adaptor's own thread packed and emitted there. The stream list (a hundred records at most) travels as the
// copy made on the engine's thread: packing and unpacking it cost more than that copy, at every length.

#include "rooksdkadaptor.h"

#include "quickapplication.h"
#include "rooksdkconvert.h"
#include "rooksdkmetatypes.h"
#include "rooksdkpacking.h"

#include <QThread>

using namespace RookSdkConvert;

namespace {

// Remote videos a screen can show at once; each is a native window the meeting kit makes ahead.
constexpr int kMaxShownVideos = 100;

// Builds the prefix for log lines: "onMediaFileStop" becomes "RookSdkAdaptor::onMediaFileStop".
// The argument is read as Latin-1, so pass plain literals and not text from the engine.
QString callbackName(const char *callback)
{
    return QStringLiteral("RookSdkAdaptor::") + QLatin1String(callback);
}

} // namespace

// Tells the caller whether a list is over the limit and logs it if so. It cuts nothing itself: on
// true the caller must pass the list through firstItems (or withFirstPoints) before converting it,
// otherwise the log line claims a cut that never happened.
bool RookSdkAdaptor::listCut(qint64 size, const char *callback)
{
    // The limit itself is still allowed: a list of exactly kMaxCallbackListItems entries goes
    // through whole and unlogged, and one entry more is cut. An empty list returns false as well,
    // so callers that care about emptiness test for it themselves.
    if (size <= kMaxCallbackListItems)
        return false;
    log(QStringLiteral("%1 takes the first %2 of %3 items")
            .arg(callbackName(callback))
            .arg(kMaxCallbackListItems)
            .arg(size));
    return true;
}

// --- Connection, account and configuration ---

void RookSdkAdaptor::onError(RookSDK::OvError error)
{
    // Whatever value arrives is logged and emitted as initResult; nothing is filtered here, so
    // receivers must tell the values apart.
    log(QStringLiteral("onSDKError : %1").arg(error));
    emit initResult(error);
}

void RookSdkAdaptor::onSocksProxyValidateResult(const char *result)
{
    emit sigSocksProxyValidateCompleted(fromUtf8(result));
}

// This report is dropped: nothing is stored, logged or emitted.
void RookSdkAdaptor::onWsConnectStateChanged(bool, const char *) {}

void RookSdkAdaptor::onNetTestResult(const RookSDK::OvNetTestResult &result)
{
    // The engine's record goes to emit by reference. For a receiver on another thread Qt copies it
    // into the queued event, which works only if the type is known to Qt's meta-type system. The
    // same holds for the other engine types emitted below.
    emit sigNetTestJson(result);
}

void RookSdkAdaptor::onGetRouteListResult(const RookSDK::OvRouteListResult &result)
{
    // Three outcomes: a list over the limit is emitted cut, a list of 1 up to the limit is emitted
    // as it came, and an empty list emits nothing, so a receiver must not wait for a signal in
    // that case.
    if (listCut(result.routes.size(), "onGetRouteListResult")) {
        // The whole result is copied first and only its routes replaced, so the other fields reach
        // the receiver unchanged.
        RookSDK::OvRouteListResult cut = result;
        cut.routes = firstItems(result.routes);
        emit sigGetRouteListResult(cut);
    } else if (result.routes.size() > 0) {
        emit sigGetRouteListResult(result);
    }
}

void RookSdkAdaptor::onSaveRouteCodeResult(const RookSDK::OvBaseResult &result)
{
    // Only the code travels on; the message that an OvBaseResult also holds is not passed to
    // receivers here.
    emit sigSaveRouteCodeResult(result.code);
}

void RookSdkAdaptor::onDeleteRouteCodeResult(const RookSDK::OvBaseResult &result)
{
    emit sigDeleteRouteCodeResult(result.code);
}

void RookSdkAdaptor::onRegisterNewUserError(const RookSDK::OvNewRegisterResult &result)
{
    emit sigRegisterNewUserError(result);
}

void RookSdkAdaptor::onSendVerifyCodeShortMessageResult(const RookSDK::OvBaseResult &result)
{
    emit sigVerifyCodeResult(result.code, fromUtf8(result.message));
}

void RookSdkAdaptor::onCheckVerifyCodeResult(const RookSDK::OvBaseResult &result)
{
    emit sigCheckVerifyCodeResult(result.code);
}

void RookSdkAdaptor::onChangePasswordResult(const RookSDK::OvBaseResult &result)
{
    // Code 0 alone counts as success. The signal goes out either way with the code as text: 0
    // gives (true, "0"), 7 gives (false, "7") plus a line in the engine log.
    const bool success = result.code == 0;
    if (!success)
        writeEngineLog("changepassword error");
    emit sigPasswordChange(success, QString::number(result.code));
}

void RookSdkAdaptor::onServerConfigChanged(const RookSDK::OvServerConfig &config)
{
    {
        // The inner block releases the mutex before the emit. A directly connected slot runs
        // inside emit, and if it read the cached configuration under the same mutex it could
        // deadlock. Storing first also means such a slot already finds the new value.
        QMutexLocker locker(&m_stateMutex);
        m_serverConfig = config;
    }
    emit sigServerConfig(config);
}

void RookSdkAdaptor::onAuthCompositeResult(const RookSDK::OvBaseResult &result)
{
    log(QStringLiteral("onAuthCompositeResult code = %1").arg(result.code));
    emit sigAuthCompositeCode(result.code);
}

void RookSdkAdaptor::onGetEnterpriseConfigResult(bool inEnterprise)
{
    // The parameter hides the member of the same name, so this-> is required to reach the member.
    // The flag is stored before the signal, so a receiver that reads it sees the new state.
    this->inEnterprise.store(inEnterprise);
    emit sigGetEnterpriseConfigResponse(inEnterprise);
}

void RookSdkAdaptor::onGetUnreadNotificationMsgsCountResult(int unreadNum, const char *json)
{
    emit sigGetUnreadNotificationMsgsCountResponse(unreadNum, fromUtf8(json));
}

void RookSdkAdaptor::onDeviceConfigResult(const RookSDK::OvDeviceConfigResult &engineResult)
{
    // The engine's record is const, so the limit is applied to a copy. That copy is both cached
    // and emitted, which keeps the cache and the receivers in agreement on the count.
    RookSDK::OvDeviceConfigResult result = engineResult;
    // Only the upper end is limited: 250 becomes 100, while 100, 0 or a negative count stays as
    // reported. The log line comes before the assignment because it has to print the engine's own
    // number.
    if (result.maxVideoCount > kMaxShownVideos) {
        log(QStringLiteral("onDeviceConfigResult: %1 videos at once taken as %2")
                .arg(result.maxVideoCount)
                .arg(kMaxShownVideos));
        result.maxVideoCount = kMaxShownVideos;
    }
    {
        QMutexLocker locker(&m_stateMutex);
        m_deviceConfig = result;
    }
    emit sigDeviceConfig(result);
}

void RookSdkAdaptor::onGetThirdPlatformsResult(const RookSDK::OvThirdPlatformsResult &result)
{
    // Both codes must match before anything is emitted; resultCode is compared as text, not as a
    // number. On any other answer receivers hear nothing, so a caller waiting for the list needs
    // its own way to give up.
    if (result.code != 0 || result.resultCode != RookSDK::OvString("10200"))
        return;
    if (listCut(result.platforms.size(), "onGetThirdPlatformsResult"))
        emit sigGetThirdCompanyInfo(toStdVector(firstItems(result.platforms)));
    else
        emit sigGetThirdCompanyInfo(toStdVector(result.platforms));
}

void RookSdkAdaptor::onGetEnterpriseDomainNameResult(const RookSDK::OvEnterpriseDomainNameResult &result)
{
    // A nonzero code ends here without a signal. Otherwise exactly one signal follows: a matching
    // resultCode sends the SSO record with an empty error text, and any other resultCode sends a
    // default-built record with the engine's error text.
    if (result.code != 0)
        return;
    if (result.resultCode == RookSDK::OvString("10200"))
        emit sigGetSSOInfo(result.ssoInfo, QString());
    else
        emit sigGetSSOInfo(RookSDK::OvSSOInfo(), fromUtf8(result.errorInfo));
}

void RookSdkAdaptor::onGetEnterpriseInfoResult(const RookSDK::OvEnterpriseInfoResult &result)
{
    // Nothing is emitted, so the lock may be held to the end of the function. Code that needs the
    // record has to read the cached copy under m_stateMutex; no signal from here tells it that the
    // copy changed.
    QMutexLocker locker(&m_stateMutex);
    m_enterpriseInfo = result;
}

void RookSdkAdaptor::onUpdateConfConfigResult(const RookSDK::OvBaseResult &result)
{
    emit sigUpdateConfConfigJson(result.code);
}

void RookSdkAdaptor::onGetConfConfigAboutScheduledCallResult(const RookSDK::OvOnlySchemeMeetingInfo &info)
{
    emit sigGetChargeMeetingConfConfigJson(info);
}

void RookSdkAdaptor::onUpdateConfConfigAboutScheduledCallResult(const RookSDK::OvBaseResult &result)
{
    emit sigUpdateChargeMeetingConfConfigJson(result);
}

void RookSdkAdaptor::onGetConfCapacityResult(const RookSDK::OvMeetingCapacityInfo &info)
{
    emit sigGetMeetingCapacityJson(info);
}

// The answers to these three settings are dropped, so a failure code in them is neither logged nor
// passed on from here.
void RookSdkAdaptor::onSetNoDisturbInCallResult(const RookSDK::OvBaseResult &) {}

void RookSdkAdaptor::onSetNoDisturbInHostingResult(const RookSDK::OvBaseResult &) {}

void RookSdkAdaptor::onSetRecoveryConfAfterReconnectionResult(const RookSDK::OvBaseResult &) {}

void RookSdkAdaptor::onUserNameChanged(int userId, const char *name)
{
    // Name changes of other users are ignored; only the adaptor's own id passes. As the parameter
    // hides the member, leaving out this-> would compare the parameter with itself.
    if (userId != this->userId.load())
        return;
    // The name must be stored before the emit, because the signal carries no argument and a
    // receiver has to read displayName to learn it.
    displayName = fromUtf8(name);
    emit sigUserNameChanged();
}

void RookSdkAdaptor::onUserHasValidateEmail()
{
    emit sigValidateMailSuccess();
}

void RookSdkAdaptor::onApiGatewayInfoChanged(const RookSDK::OvApiGatewayInfo &info)
{
    // Both texts are copied into Qt's own memory before the lock is taken, so the mutex covers
    // only the two assignments. The copy stops at the first zero byte, as these are read as C
    // strings.
    const QByteArray accessToken(info.accessToken.c_str());
    const QByteArray signSecret(info.signSecret.c_str());
    // One lock covers both values, so a reader that takes the same mutex gets a token and a secret
    // from the same update, never one old and one new. Keep the two assignments together.
    QMutexLocker locker(&m_stateMutex);
    m_gatewayAccessToken = accessToken;
    m_gatewaySignSecret = signSecret;
}

void RookSdkAdaptor::onKeepAliveTimeOut()
{
    emit sigKeepAliveTimeOut();
}

void RookSdkAdaptor::onGetLiveDomainUrlResult(const RookSDK::OvLiveDomainUrlResult &result)
{
    // Converted ahead of the lock to keep the locked part short. No signal follows; readers pick
    // the address up from the cache.
    const QString url = fromUtf8(result.url);
    QMutexLocker locker(&m_stateMutex);
    m_liveDomainUrl = url;
}

void RookSdkAdaptor::onUserInfoByNumberResult(const RookSDK::OvCallUserInfo &info)
{
    emit sigUserInfoByNumberResult(info);
}

void RookSdkAdaptor::onReceiveNotificationMsg(const char *json)
{
    emit sigReceiveNotificationMsg(fromUtf8(json));
}

void RookSdkAdaptor::onRSAEncrypt(const RookSDK::OvString &text)
{
    emit sigRSAEncryptResult(fromUtf8(text));
}

// --- Calls, conference and meeting control ---

void RookSdkAdaptor::onCallInvited(bool invited, const RookSDK::OvCallInfo &info)
{
    // A withdrawn invitation drops info: its signal has no argument, so a receiver that handles
    // several calls cannot tell from it which one was withdrawn.
    if (invited)
        emit sigCallInvited(info);
    else
        emit sigInvitedCanceled();
}

void RookSdkAdaptor::onMeetingInvited(const char *callNumber, const char *displayName)
{
    // displayName is the parameter here and hides the member that onUserNameChanged sets; the
    // adaptor's own name is neither read nor changed.
    emit sigInvitedToMeeting(fromUtf8(callNumber), fromUtf8(displayName));
}

void RookSdkAdaptor::onMeetingLocked(const char *meetingId, bool locked)
{
    // The lock state goes only to the engine log; it is not kept and no signal is sent. Both texts
    // are filled in by one arg call, so a percent sign in the id is not taken for a placeholder.
    writeEngineLog(
        QStringLiteral("meeting id:%1, locked status:%2").arg(fromUtf8(meetingId), flagText(locked)));
}

void RookSdkAdaptor::onCallError(int error)
{
    emit sigCallError(error);
}

void RookSdkAdaptor::onLiveStatusNotification(int callIndex, bool isStart, const char *uri,
                                              const char *callUri)
{
    emit sigRecvLiveNotification(callIndex, isStart, fromUtf8(uri), fromUtf8(callUri));
}

void RookSdkAdaptor::onGetParticipantInfoResult(const RookSDK::OvCallableInfo &info)
{
    emit sigGetParticipantInfo(info);
}

void RookSdkAdaptor::onMeetingRoomInfoForInstant(const RookSDK::OvMeetingRoomInfoForInstant &info)
{
    emit sigMeetingRoomInfoForInstant(info);
}

void RookSdkAdaptor::onConfHandupCancelledResult()
{
    emit sigConfHandupCancelled();
}

void RookSdkAdaptor::onConfInOutNotification(const RookSDK::OvArray<RookSDK::OvInOutInfo> &infos)
{
    // The entries are copied into a std::vector on the engine's thread in both branches, so
    // receivers hold nothing that points into the engine's array after this returns.
    if (listCut(infos.size(), "onConfInOutNotification"))
        emit sigInOutReminder(toStdVector(firstItems(infos)));
    else
        emit sigInOutReminder(toStdVector(infos));
}

void RookSdkAdaptor::onConfCaptionChanged(const RookSDK::OvConfCaption &caption)
{
    emit sigConfCaptionChanged(caption);
}

void RookSdkAdaptor::onSignInResult(const RookSDK::OvSubmitSignResult &result)
{
    emit sigSubmitSignatureInfosResult(result);
}

void RookSdkAdaptor::onApplySpeakingResult(int callIndex, const RookSDK::OvApplySpeakInfo &info)
{
    emit sigOnInformation(callIndex, info);
}

void RookSdkAdaptor::onSetUserNameInMeetingResult(const RookSDK::OvBaseResult &result)
{
    emit sigModifyUserNameInMeetingResult(result);
}

void RookSdkAdaptor::onConfCallModeChanged(int callIndex, RookSDK::OvCallMode mode, const char *reason)
{
    // The reason is converted once and the same string serves the log and the signal. In the log
    // it is filled in last, so text such as "%1" inside it cannot be replaced by a later arg.
    const std::string why = toStdString(reason);
    log(QStringLiteral("[Qt][needChangeCallMode] => callIndex=%1, callMode=%2, reason=%3")
            .arg(callIndex)
            .arg(int(mode))
            .arg(QString::fromStdString(why)));
    emit sigNeedChangeCallMode(callIndex, mode, why);
}

void RookSdkAdaptor::onInteractiveToolInfoResult(const RookSDK::OvInteractiveToolInfo &info)
{
    emit sigInteractiveToolInfoResult(info);
}

void RookSdkAdaptor::onGetSensitiveWordsResult(const RookSDK::OvSensitiveWordsInfo &info)
{
    // A failed answer and an empty list both end without a signal, which leaves receivers with
    // whatever list they had before.
    if (info.code != 0 || info.words.empty())
        return;
    if (listCut(info.words.size(), "onGetSensitiveWordsResult"))
        emit sigSensitiveWords(toStringList(firstItems(info.words)));
    else
        emit sigSensitiveWords(toStringList(info.words));
}

void RookSdkAdaptor::onGetWatermarkResult(const RookSDK::OvWatermarkInfo &info)
{
    emit sigWatermarkInformationg(info);
}

void RookSdkAdaptor::onMicStatusChanged(bool) {}

void RookSdkAdaptor::onNetworkIndicatorLevelChanged(int level)
{
    emit sigNetworkIndicatorLevel(level);
}

void RookSdkAdaptor::onConfPropertyChanged(const RookSDK::OvConfProperty &property)
{
    // One change gives two signals, in this order: the whole property, then enableContentLive on
    // its own. A receiver connected to both gets that flag twice.
    emit sigConfPropertyChanged(property);
    emit sigEnableContentLive(property.enableContentLive);
}

void RookSdkAdaptor::onHostAuthorityChanged(bool isHost)
{
    // The stored flag is set before the signal, so receivers that read it instead of the argument
    // agree with it. The first argument of the signal is fixed; the second carries the new state.
    hostByPassword.store(isHost);
    emit sigHostByPWResult(true, isHost);
}

void RookSdkAdaptor::onCoChairAuthorityChanged(bool isCoChair)
{
    // Same order as for the host flag, store and then emit, but here the fixed first argument is
    // false.
    coChair.store(isCoChair);
    emit sigCochairResult(false, isCoChair);
}

void RookSdkAdaptor::onIMPermissionChanged(const RookSDK::OvIMPermission &permission)
{
    emit sigIMPermissionDidChanged(permission);
}

void RookSdkAdaptor::onGetIMPermissionsResult(bool enabled)
{
    // This answer leaves as a named event and not as a signal of this class. Subscribers depend on
    // the name text and the argument order, and the compiler will not notice if either stops
    // matching.
    QuickApplication::publishEvent(QByteArrayLiteral("sigIMPermissionResult"), 0, enabled);
}

void RookSdkAdaptor::onModifyNameAuthority(const char *meetingId, bool changeable)
{
    {
        const QString cachedId = fromLocal8Bit(meetingId);
        // The id and the permission change under one lock, so a reader holding the mutex never
        // pairs one meeting's id with another meeting's permission. The block ends before the emit
        // so that slots do not run with the mutex held.
        QMutexLocker locker(&m_stateMutex);
        m_modifyNameMeetingId = cachedId;
        m_modifyNameAllowed = changeable;
    }
    emit sigMeetingControlNameModify(fromUtf8(meetingId), changeable);
}

void RookSdkAdaptor::onMeetingControlEnableSort(const char *json)
{
    emit sigMeetingControlEnableSort(fromLocal8Bit(json));
}

void RookSdkAdaptor::onMeetingControlMuteActionChange(const char *json)
{
    emit sigMeetingControlMuteChange(fromLocal8Bit(json));
}

void RookSdkAdaptor::onMeetingControlVideoMuteActionChange(
    const RookSDK::OvMeetingControlMuteChangeParam &param)
{
    emit sigMeetingControlVideoMuteActionChange(param);
}

void RookSdkAdaptor::onMeetingControlMuteResult(const RookSDK::OvBaseResult &result)
{
    emit sigMeetingControlMuteResult(result);
}

void RookSdkAdaptor::onGetMeetingControlConfigResult(const RookSDK::OvMeetingControlConfigInfo &info)
{
    // A failed answer clears all three flags instead of keeping the earlier ones: code 5 with
    // flag1 set still stores false.
    const bool valid = info.code == 0;
    meetingControlConfig.flag1.store(valid && info.flag1);
    meetingControlConfig.flag2.store(valid && info.flag2);
    meetingControlConfig.flag3.store(valid && info.flag3);
    // The flags are three separate atomics, so a reader may catch them half updated. This signal
    // marks the point where all three are set; it carries only the code, so receivers read the
    // flags themselves.
    emit sigMeetingControlConfig(info.code);
}

void RookSdkAdaptor::onSpeakersChanged(RookSDK::OvArray<RookSDK::OvSpeakersInfoPut> &speakers)
{
    // The array arrives by non-const reference but is only read; cutting and conversion both work
    // on copies.
    if (listCut(speakers.size(), "onSpeakersChanged"))
        emit sigSpeakerChanged(toQVector(firstItems(speakers)));
    else
        emit sigSpeakerChanged(toQVector(speakers));
}

// Delivers the roster on the adaptor's thread whichever thread the engine calls from. An oversized
// roster is first cut and sent through this function again, so logging and the thread choice are
// written once.
void RookSdkAdaptor::onRosterChanged(const RookSDK::OvRosterInfo &info)
{
    // The longest of the three lists decides. With only changedEntries over the limit, all three
    // still pass through firstItems, and the logged size is that of the longest.
    if (listCut(std::max({info.entries.size(), info.changedEntries.size(), info.texts.size()}),
                "onRosterChanged")) {
        // The cut record is built field by field, so the long lists are never copied whole. A
        // field added to OvRosterInfo must be added here too, or a cut roster would arrive without
        // it.
        RookSDK::OvRosterInfo cut;
        cut.entries = firstItems(info.entries);
        cut.changedEntries = firstItems(info.changedEntries);
        cut.texts = firstItems(info.texts);
        cut.rosterType = info.rosterType;
        // Carried over as reported and not lowered to the cut length, so totalNum can be larger
        // than the number of entries received.
        cut.totalNum = info.totalNum;
        // The second pass must find all three lists within the limit, or the recursion would not
        // end. It therefore relies on firstItems returning no more than kMaxCallbackListItems
        // entries.
        onRosterChanged(cut);
        return;
    }
    log(QStringLiteral("onRosterChanged, totalNum : %1, rosterType : %2")
            .arg(info.totalNum)
            .arg(info.rosterType));
    // Already on the adaptor's thread there is nothing to carry across: the signal is emitted at
    // once from the engine's record, without packing and without waiting for the event loop.
    if (QThread::currentThread() == thread()) {
        emit sigRosterChanged(info);
        return;
    }
    // The packing happens while the lambda is being built, still on the engine's thread and while
    // info is valid; only the packed copy is captured. Capturing info by reference would leave the
    // queued call reading a record the engine may have released. With this as the context object,
    // Qt discards the call if the adaptor is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, packed = RookSdkPacking::pack(info)] {
            emit sigRosterChanged(RookSdkPacking::unpackRoster(packed));
        },
        Qt::QueuedConnection);
}

void RookSdkAdaptor::onVideoStreamChanged(const RookSDK::OvArray<RookSDK::OvVideoStreamInfo> &streams)
{
    if (listCut(streams.size(), "onVideoStreamChanged")) {
        // The temporary cut list lives until the inner call returns, which is long enough: that
        // call either emits or copies the records before it returns. As with the roster, the
        // recursion ends because the cut list is within the limit.
        onVideoStreamChanged(firstItems(streams));
        return;
    }
    if (QThread::currentThread() == thread()) {
        emit sigStreamChanged(toStdVector(streams));
        return;
    }
    // The init-capture copies the records before this function returns, so the queued lambda owns
    // its list and does not touch the engine's array.
    QMetaObject::invokeMethod(
        this, [this, list = toStdVector(streams)] { emit sigStreamChanged(list); }, Qt::QueuedConnection);
}

void RookSdkAdaptor::onConfInfoChanged(const RookSDK::OvConfInfo &info)
{
    log(QStringLiteral("onConfInfoChanged, pcount : %1, chairman : %2")
            .arg(info.totalPeopleNum)
            .arg(fromUtf8(info.chairman)));
    // Both signals come from the same record, the full one first and the summary after it. A
    // receiver that needs only the summary can connect to the second and spare itself the full
    // record.
    emit sigConfMemberChanged(info);
    emit sigConfSummaryChanged(OvConfSummary::of(info));
}

void RookSdkAdaptor::onConfMgmtChanged(const RookSDK::OvConfMgmtInfo &info)
{
    log(QStringLiteral("onConfMgmtChanged, chairman : %1").arg(fromUtf8(info.chairmanUri)));
    emit sigConfMgmtChanged(info);
}

void RookSdkAdaptor::onEndDynamicGroupResult(const RookSDK::OvBaseResult &result)
{
    emit sigEndGroupResponse(result);
}

void RookSdkAdaptor::onSyncMuteStatus(int callIndex, RookSDK::OvArray<RookSDK::OvSyncMuteStatus> &statuses)
{
    // callIndex is passed on unchanged beside the list, so receivers can match the statuses to
    // their call even when the list was cut.
    if (listCut(statuses.size(), "onSyncMuteStatus"))
        emit sigSyncMuteStatus(callIndex, toStdVector(firstItems(statuses)));
    else
        emit sigSyncMuteStatus(callIndex, toStdVector(statuses));
}

void RookSdkAdaptor::onHostMeetingUrlResult(const char *url, const char *displayName)
{
    emit sigHostMeetingUrl(fromUtf8(url), fromUtf8(displayName));
}

void RookSdkAdaptor::onMeetingInvitedPermisssion(bool permitted)
{
    // Stored before the emit, so the flag and the signal agree for a receiver that reads either.
    m_meetingInvitedPermission.store(permitted);
    emit sigMeetingInvitedPermission(permitted);
}

void RookSdkAdaptor::onResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem)
{
    emit sigResUsageReport(appCpu, totalCpu, appMem, totalMem);
}

// This result is dropped: nothing is stored or emitted.
void RookSdkAdaptor::onTranslationLanguageConfigResult(const RookSDK::OvTranslationLanguageConfigResult &) {}

void RookSdkAdaptor::onTranslatioWSMessageRecieved(const RookSDK::OvTranlationSource &source)
{
    emit sigTranslatioWSMessageRecieved(source);
}

void RookSdkAdaptor::onAICaptionLanguageSupportResult(bool support)
{
    emit sigAICaptionLanguageSupportResult(support);
}

void RookSdkAdaptor::onAICaptionInfoChanged(const RookSDK::OvAICaptionInfo &info)
{
    emit sigAICaptionInfoChanged(info);
}

void RookSdkAdaptor::onAITransMeetingNoteChanged(const RookSDK::OvAIMeetingNoteStatusInfo &info)
{
    emit sigAITransMeetingNoteChanged(info);
}

// --- Media, devices, content, annotation and whiteboard ---

void RookSdkAdaptor::onMicEnergyChanged(int energy)
{
    emit sigMicEnergyReported(energy);
}

void RookSdkAdaptor::onAudioVolumeChanged(RookSDK::OvAudioDataType type, bool changedBySelf)
{
    emit sigAudioVolumeChanged(type, changedBySelf);
}

void RookSdkAdaptor::onAudioSpeakerMuteChanged(bool muted)
{
    // Only the flag changes and no signal is sent, so code that depends on it has to read it when
    // needed. The store is atomic because it happens on the engine's thread.
    m_audioDeviceMuted.store(muted);
}

void RookSdkAdaptor::onHowlingDetected(bool detected)
{
    log(QStringLiteral("%1 (ManualMedia) detected: %2")
            .arg(callbackName("onHowlingDetected"), flagText(detected)));
    emit sigHowlingDetected(detected);
}

void RookSdkAdaptor::onVideoStatusChanged(RookSDK::OvVideoStatus status)
{
    emit sigVideoStateChanged(status);
}

void RookSdkAdaptor::onDeviceChanged(const RookSDK::OvMediaDevType &type)
{
    emit sigDeviceChanged(type);
}

void RookSdkAdaptor::onMediaDeviceError(const RookSDK::OvMediaDevErrorParam &param)
{
    emit sigDeviceError(param);
}

void RookSdkAdaptor::onAppWindowCaptureStateChanged(bool isClosed, bool isOccluded, bool isPaused)
{
    log(QStringLiteral("%1 isClosed = %2, isOccluded = %3, isPaused = %4")
            .arg(callbackName("onAppWindowCaptureStateChanged"), flagText(isClosed), flagText(isOccluded),
                 flagText(isPaused)));
    emit sigOnAppWindowCaptureState(isClosed, isOccluded, isPaused);
}

void RookSdkAdaptor::onAppWindowCapture_noExternalScreenStateChanged(bool isClosed, bool isOccluded,
                                                                     bool isPaused)
{
    log(QStringLiteral("%1 isClosed = %2, isOccluded = %3, isPaused = %4")
            .arg(callbackName("onAppWindowCapture_noExternalScreenStateChanged"), flagText(isClosed),
                 flagText(isOccluded), flagText(isPaused)));
    emit sigOnAppWindowCaptureState_NoExternalScreen(isClosed, isOccluded, isPaused);
}

void RookSdkAdaptor::onShareMediaFileStatusChanged(const RookSDK::OvMediaFileEventType &type,
                                                   const RookSDK::OvMediaFileEventArg &arg)
{
    // The type is cast to int so that the log shows its number; the signal passes the typed value
    // on unchanged.
    log(QStringLiteral("%1, share media file - type:%2, error；%3")
            .arg(callbackName("onShareMediaFileStatusChanged"))
            .arg(int(type))
            .arg(arg.error));
    emit sigMediaFileEvent(type, arg);
}

void RookSdkAdaptor::onMediaFileStart(bool hasAudio, bool hasVideo)
{
    log(QStringLiteral("%1, share media file - has audio:%2, has video；%3")
            .arg(callbackName("onMediaFileStart"), flagText(hasAudio), flagText(hasVideo)));
    emit sigMediaFileStart(hasAudio, hasVideo);
}

void RookSdkAdaptor::onMediaFileStop(bool hasAudio, bool hasVideo)
{
    log(QStringLiteral("%1, share media file - has audio:%2, has video；%3")
            .arg(callbackName("onMediaFileStop"), flagText(hasAudio), flagText(hasVideo)));
    emit sigMediaFileStop(hasAudio, hasVideo);
}

void RookSdkAdaptor::onAppWindowVisibleArea(int x, int y, int width, int height)
{
    emit sigAppArea(x, y, width, height);
}

void RookSdkAdaptor::onWhiteboardStart(const RookSDK::OvWhiteBoardInfo &info)
{
    emit sigWhiteboardStart(info);
}

void RookSdkAdaptor::onWhiteboardStop()
{
    emit sigWhiteboardStop();
}

void RookSdkAdaptor::onWhiteboardReceiveLine(const RookSDK::IOvPaintLineParam &line)
{
    // The limit applies to the points of this one line, not to the number of lines. A longer line
    // is still delivered, made of its first points only, and it is cut before toUILine so that the
    // dropped points are never converted.
    if (listCut(line.points.size(), "onWhiteboardReceiveLine"))
        emit sigWhiteboardReceiveLine(toUILine(withFirstPoints(line)));
    else
        emit sigWhiteboardReceiveLine(toUILine(line));
}

void RookSdkAdaptor::onWhiteboardClean()
{
    emit sigWhiteboardClean();
}

void RookSdkAdaptor::onAnnotationStart()
{
    emit sigAnnotationStart();
}

void RookSdkAdaptor::onAnnotationStop()
{
    emit sigAnnotationStoped();
}

void RookSdkAdaptor::onAnnotationClean()
{
    emit sigAnnotationClean();
}

void RookSdkAdaptor::onAnnotationLineRecvFeedback(const char *lineId)
{
    emit sigAnnotationLineRecvFeedback(toStdString(lineId));
}

void RookSdkAdaptor::onCanUseVideoVirtualBackground(bool canUse)
{
    // Stored before the emit, as for the digital human flag below, so a slot that asks the adaptor
    // during the signal gets the new answer.
    m_virtualBackgroundUsable.store(canUse);
    emit sigCanUseVideoVirtualBackground(canUse);
}

void RookSdkAdaptor::onCanUseDigitalHuman(bool canUse)
{
    m_digitalHumanUsable.store(canUse);
    emit sigCanUseDigitalHuman(canUse);
}

void RookSdkAdaptor::onCanUseFaceRecognition(bool canUse, const char *enterprise)
{
    emit sigCanUseFaceRecognition(canUse, fromUtf8(enterprise));
}

void RookSdkAdaptor::onAIFaceInfoResult(const RookSDK::OvFace &face)
{
    emit sigAIFaceInfoResult(face);
}

// --- Recording, logs, upgrade, downloads, schedules and cloud configuration ---

void RookSdkAdaptor::onRecordResult(const RookSDK::OvCloudRecordState &state, int error,
                                    const char *recordInfo, const char *reason)
{
    // The reason is converted once and used twice. The signal leaves out recordInfo; only the
    // published event carries it, as its last argument, so code that needs it must subscribe to
    // the event.
    const QString reasonText = fromUtf8(reason);
    emit sigRecvCloudRecordResponse(state, error, reasonText);
    QuickApplication::publishEvent(QByteArrayLiteral("sigRecvCloudRecordResponse"), 0, state, error,
                                   reasonText, fromUtf8(recordInfo));
}

void RookSdkAdaptor::onRecordErrorResult(const RookSDK::OvBaseResult &result)
{
    // Sent twice, first as a signal and then as a named event. Code listening to both handles the
    // same error twice.
    emit sigRecordErrorResponse(result);
    QuickApplication::publishEvent(QByteArrayLiteral("sigRecordErrorResponse"), 0, result);
}

void RookSdkAdaptor::onCloudRecordPermissionChanged(bool authorized)
{
    emit sigCloudRecordPermissionChanged(authorized);
    QuickApplication::publishEvent(QByteArrayLiteral("sigCloudRecordPermissionChanged"), 0, authorized);
}

void RookSdkAdaptor::onLocalRecordStatusChanged(bool isInRecord, const char *bizId)
{
    const QString id = fromUtf8(bizId);
    log(QStringLiteral("%1 isInRecord=%2, bizId=%3")
            .arg(callbackName("onLocalRecordStatusChanged"), flagText(isInRecord), id));
    emit sigLocalRecordStatusChanged(isInRecord, id);
}

void RookSdkAdaptor::onLocalRecordResult(bool isSuccess, RookSDK::OvLocalRecordErrorType code,
                                         const char *filePath, const char *bizId)
{
    const QString path = fromUtf8(filePath);
    const QString id = fromUtf8(bizId);
    // One arg call with five strings fills every placeholder in a single pass, which is why the
    // code is turned into text first. With chained calls, a path such as "a%5b" would have its
    // "%5" replaced by the id.
    log(QStringLiteral("%1 isSuccess=%2, code=%3, filePath=%4, bizId=%5")
            .arg(callbackName("onLocalRecordResult"), flagText(isSuccess), QString::number(int(code)), path,
                 id));
    emit sigLocalRecordResult(isSuccess, code, path, id);
}

void RookSdkAdaptor::onLocalRecordDbChanged(const std::vector<RookSDK::OvLocalRecording> &records)
{
    // The records already come as a std::vector, so they are passed on without conversion; listCut
    // is not applied, and the list goes out at its full length.
    emit sigLocalRecordDbChanged(records);
}

void RookSdkAdaptor::onNearExpiredVodNoticeInfo(RookSDK::OvNearExpiredVodNoticeInfo &info)
{
    const QString name = fromUtf8(info.name);
    // The log line is written for every notice, while the signal depends on popupNotice: a notice
    // with count 3 and popupNotice false leaves only the log line. The numbers become text so that
    // one arg call can fill all five places, whatever the name contains.
    log(QStringLiteral("%1 popupNotice=%2, count=%3, name=%4, cleanDays=%5")
            .arg(callbackName("onNearExpiredVodNoticeInfo"), flagText(info.popupNotice),
                 QString::number(info.count), name, QString::number(info.cleanDays)));
    if (info.popupNotice)
        emit sigNearExpiredVodNotice(name, info.count, info.cleanDays);
}

void RookSdkAdaptor::onLogUploadProgressChanged(double percent)
{
    emit sigLogUploadPercent(percent);
}

void RookSdkAdaptor::onUpgradeCheckResult(const RookSDK::OvUpgradeCheckResult &result)
{
    emit sigUpgradeCheckResult(result);
}

void RookSdkAdaptor::onUpgradeDownloadResult(const RookSDK::OvBaseResult &result)
{
    emit sigUpgradeDownloadResult(result.code, fromUtf8(result.message));
}

void RookSdkAdaptor::onUpgradeDownloadProgressChanged(double percent)
{
    emit sigUpgradeDownloadPercent(percent);
}

void RookSdkAdaptor::onDownloadStatusChanged(const RookSDK::OvDownloadStatusInfo &info)
{
    emit sigDownloadResult(withUtf8FilePath(info));
}

void RookSdkAdaptor::onDownloadProgressChanged(const RookSDK::OvDownloadProgress &progress)
{
    emit sigDownloadProgress(progress);
}

void RookSdkAdaptor::onDynUpsDidFinishDownloadModule(RookSDK::OvDynUpsModuleType type,
                                                     const RookSDK::OvDynUpsInfo &info)
{
    // Published only as a named event; there is no matching signal from here, so connecting to the
    // adaptor will not report a finished module.
    QuickApplication::publishEvent(QByteArrayLiteral("sigDynUpsDidFinishDownloadModule"), 0, type, info);
}

void RookSdkAdaptor::onReportCapabilityResult(const RookSDK::OvCapabilityResult &result)
{
    emit sigReportCapabilityResult(result);
}

void RookSdkAdaptor::onAuthSyncResult(const RookSDK::OvAuthSyncResult &result)
{
    emit sigAuthSyncResult(result);
}

void RookSdkAdaptor::onGetCloudConfig(const RookSDK::OvCloudConfigResult &result)
{
    emit sigCloudConfigResult(result);
}

void RookSdkAdaptor::onGetScheduledMeetingInfoResult(const RookSDK::OvTheLatestMeetingResult &result)
{
    emit sigLatestMeeting(result);
}

void RookSdkAdaptor::onGetAllScheduledMeetingInfoResult(
    const RookSDK::OvArray<RookSDK::OvTheLatestMeetingResult> &results)
{
    // The limit counts meetings. Both branches make a std::vector of their own, so receivers can
    // keep the list after the engine's array is gone.
    if (listCut(results.size(), "onGetAllScheduledMeetingInfoResult"))
        emit sigAllMeeting(toStdVector(firstItems(results)));
    else
        emit sigAllMeeting(toStdVector(results));
}

void RookSdkAdaptor::onGetMeetingConlictInfoResult(const RookSDK::OvMeetingConlictInfo &info)
{
    emit sigQueryMeetingConlictInfo(info);
}

void RookSdkAdaptor::onEndMeetingConflictResult(const RookSDK::OvBaseResult &result)
{
    emit sigEndConlictMeeting(result.code);
}

void RookSdkAdaptor::onScheduleMeetingNotification(const RookSDK::OvScheduleMeetingInfo &info)
{
    emit sigScheduleMeetingNotification(info);
}

void RookSdkAdaptor::onScheduleMeetingChanged(RookSDK::OvScheduleEvent event, bool live)
{
    // The log line is fixed text; the event and the live flag are not in it and reach only the
    // signal's receivers.
    writeEngineLog("ScheduleMeetingChanged");
    emit sigScheduledEvent(event, live);
}
