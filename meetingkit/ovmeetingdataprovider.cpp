/*
 * Holds the state of one meeting and works out what the windows need from it. Calls start with
 * makeCall followed by dial, or with setAcceptCallInfo; both replace the call record and end in
 * startCall. Engine reports then fill that record: a connected state sets number, title and
 * meeting id, member reports set the counts and pages, and management reports set the mute policy.
 * Choices that must survive a crash go into the cache along the way. The remaining methods are
 * read-only decisions and builders of addresses and display texts over the same state.
 */
#include "ovmeetingdataprovider.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <edition.h>
#include <jsoncodec.h>
#include <logging.h>
#include <ovaivideomanager.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovstatisticsmanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <sharingdefaults.h>
#include <translateadapator.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

using RookSdkConvert::fromUtf8;

namespace {

const QString kConference = QStringLiteral("CONFERENCE");

qint64 systemNowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Shared by all providers of the process; time is read through it so that setClock can put another
// source in its place.
OvMeetingDataProvider::Clock g_clock = systemNowMs;

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// The length is given explicitly, as a count of UTF-8 bytes and not of characters, so a zero byte
// inside the text does not cut it short.
RookSDK::OvString ovText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return RookSDK::OvString(bytes.constData(), std::size_t(bytes.size()));
}

// For example "SGk=" gives "Hi". Qt's decoder skips characters outside the alphabet instead of
// failing, so an empty text stays empty and a malformed one gives some text rather than an error.
QString fromBase64Utf8(const QString &text)
{
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

// A JSON object held in a text, or already an object; anything else reads as an empty map.
QVariantMap jsonMap(const QVariant &value)
{
    // A value parsed from JSON may be a nested object already; otherwise it is read as text and
    // parsed once more.
    if (value.type() == QVariant::Map)
        return value.toMap();
    return parseJson(value.toString()).toMap();
}

QString languageForPages()
{
    QString language = currentAppLanguage();
    // Turns a name such as "en_US" into "en-US", the form used in web addresses.
    return language.replace(QLatin1Char('_'), QLatin1Char('-'));
}

OvCache *cache()
{
    return OvCache::instance();
}

} // namespace

void OvMeetingDataProvider::setClock(Clock clock)
{
    // Null brings the system clock back, so g_clock can be called without a check.
    g_clock = clock ? clock : systemNowMs;
}

qint64 OvMeetingDataProvider::nowMs()
{
    return g_clock();
}

// Builds the local participant from the adaptor, which must therefore be valid, and restores the
// share options and the echo choice from the cache.
OvMeetingDataProvider::OvMeetingDataProvider(RookSdkAdaptor *adaptor)
    : m_adaptor(adaptor)
{
    initLocalVideoInfo();
    m_shareState.shareOptions = cache()->getInt32(cacheKeyShareContentOptions(), 0);
    logMessage("UI", 2, "track audio capture value, set cache options:%d", m_shareState.shareOptions);
    m_windowDisplay.echoLocalShareWindow = cache()->getBool(cacheKeyEchoLocalShareWindow(), false);
}

void OvMeetingDataProvider::initLocalVideoInfo()
{
    // This text must stay equal to kOvLocalPreviewId, by which the local stream is recognised.
    m_localVideo.dataSourceId = "LocalPreviewID";
    m_localVideo.displayName = ovText(m_adaptor->displayName.get());
    m_localVideo.callUri = ovText(m_adaptor->getLocalCalluri());
    m_localVideo.videoState = 1;
    m_localVideo.audioMuted = false;
    // The bit is OvStreamFlag::Local. It is added to the other flags, not set in their place.
    m_localVideo.flags |= 0x08;
    m_localVideo.x = 0;
    m_localVideo.y = 0;
    m_localVideo.width = 1.0f;
    m_localVideo.height = 1.0f;
    m_localVideo.flipping = cache()->getBool(cacheKeyVideoMirror(), false);
    logMessage("UI", 2, "Scheme: %s %s", "OvMeetingDataProvider::_initLocalVideoInfo",
               utf8(m_adaptor->displayName.get()).constData());
}

// --- Call roads ---

void OvMeetingDataProvider::makeCall(const OvMakeCallInfo &info)
{
    // Starting from a fresh record keeps the title, meeting id and counts of the last call out of
    // the new one. Only the participant limit is carried over, because it comes from the client
    // configuration and not from a call.
    OvMeetingCallInfo fresh;
    fresh.unlimitedParticipants = m_call.unlimitedParticipants;
    fresh.number = info.number;
    fresh.name = info.name;
    fresh.pwd = info.pwd;
    fresh.liveId = info.liveId;
    fresh.scheduleId = info.scheduleId;
    fresh.callMode = info.callMode;
    m_call = fresh;
    logMessage("UI", 2, "%s", utf8(info.logText()).constData());

    // The requested mute states are kept twice: the with-fields hold what was asked for, the
    // others may be changed by the rules below. A request with am false and a muted microphone
    // default ends with audioMuted true and withAudioMute false.
    m_localVideo.audioMuted = info.am;
    m_localVideo.withAudioMute = info.am;
    m_localVideo.vm = info.vm;
    m_localVideo.withVideoMute = info.vm;
    // The user's stored defaults replace the requested states, unless the request insists on its
    // own through ignoreAV.
    if (!info.ignoreAV && cache()->getBool(cacheKeyUseMicCameraMuteDefault(), false)) {
        logMessage("UI", 2, "%s", "makeCall => useAVDefault=true");
        m_localVideo.vm = isCameraMuteDefault();
        m_localVideo.audioMuted = isMicMuteDefault();
    }
    // Comes last so that neither the request nor the defaults can turn camera or microphone on in
    // this mode.
    if (info.callMode == RookSDK::OvCallMode_AudioOnlyForced) {
        m_localVideo.vm = true;
        m_localVideo.audioMuted = true;
    }
    if (!info.name.isEmpty()) {
        m_localVideo.displayName = ovText(info.name);
        logMessage("UI", 2, "namechanged");
    }
    // Derived from vm, so it must follow the last change to it.
    refreshVideoState();
    logMessage("UI", 2, "makeCall:%s %s", utf8(info.name).constData(),
               utf8(m_adaptor->displayName.get()).constData());
    startCall();
    logMessage("UI", 2, "%s", utf8(m_localVideo.logText()).constData());
}

// Resets what belongs to a single call: watermark, overload notice, start time and the pending
// synchronisation. Both call roads end here after settling the mute states, because those are
// written to the cache as the waiting room's starting values.
void OvMeetingDataProvider::startCall()
{
    m_watermark = RookSDK::OvWatermarkInfo();
    m_cpuNoticeArmed = true;
    m_callStartSeconds = nowMs() / 1000;
    m_forceSync = true;
    cache()->set(m_localVideo.vm, cacheKeyVideoMuteOfWaitingRoom());
    cache()->set(bool(m_localVideo.audioMuted), cacheKeyAudioMuteOfWaitingRoom());
}

void OvMeetingDataProvider::refreshVideoState()
{
    // Camera on gives 5 whatever audioOnly says. Camera muted gives 7 with audioOnly and 1
    // without.
    m_localVideo.videoState = !m_localVideo.vm ? 5 : (m_localVideo.audioOnly ? 7 : 1);
}

void OvMeetingDataProvider::dial()
{
    // Sends the record as makeCall left it, including the mute states after the defaults were
    // applied and not those originally requested.
    m_adaptor->makeCall(utf8(m_call.number).toStdString(), utf8(m_call.pwd).toStdString(),
                        RookSDK::OvCallMode(m_call.callMode), utf8(m_call.name).toStdString(),
                        utf8(m_call.liveId).toStdString(), utf8(m_call.scheduleId).toStdString(),
                        m_localVideo.vm, m_localVideo.audioMuted);
    OvStatisticsManager::instance()->setJoinType(0);
}

void OvMeetingDataProvider::setAcceptCallInfo(bool audioMute, bool videoMute)
{
    // The number and name come from the stored invitation, so setInviteInfo must have run before.
    OvMeetingCallInfo fresh;
    // The old meeting id is kept on purpose: onConnected compares it with the new one to notice
    // that the meeting has changed.
    fresh.meetingId = m_call.meetingId;
    fresh.number = fromUtf8(m_invite.callInfo.number);
    fresh.name = m_invite.displayName;
    fresh.unlimitedParticipants = m_call.unlimitedParticipants;
    m_localVideo.displayName = ovText(m_invite.displayName);
    logMessage("UI", 2, "namechanged2 Scheme: %s %s", "OvMeetingDataProvider::setAcceptCallInfo",
               utf8(m_invite.displayName).constData());
    m_call = fresh;
    // With an accept flag off, the device starts muted whatever the caller passes: audioMute false
    // and m_acceptAudio false give audioMuted true.
    m_localVideo.audioMuted = m_acceptAudio ? audioMute : true;
    m_localVideo.vm = m_acceptVideo ? videoMute : true;
    OvStatisticsManager::instance()->setJoinType(1);
    startCall();
}

void OvMeetingDataProvider::setConfState(const RookSDK::OvCallStateInfo &state)
{
    m_confState.state = state;
    m_confState.stateChanged = false;
    const QVariantMap common = parseJson(fromUtf8(state.commonStr)).toMap();
    // The auxiliary properties may come as an object or as JSON text inside the JSON, and jsonMap
    // reads both. displayConfNo is taken before the switch because onConnected needs it to form
    // the title.
    const QVariantMap aux = jsonMap(common.value(QStringLiteral("confAuxProperties")));
    m_call.displayConfNo = aux.value(QStringLiteral("displayConfNo")).toBool();

    switch (state.callState) {
    case 0:
        onConnected(state);
        break;
    case 1:
        // The end reason and time are stored for a later resume. The host and co-chair marks are
        // cleared, so the rights of this meeting do not carry over into the next one.
        cache()->set(fromUtf8(state.disconnectReason), cacheKeyMeetingResumeEndReason());
        cache()->set(quint32(nowMs() / 1000), cacheKeyMeetingResumeLastTime());
        m_adaptor->hostByPassword.store(false);
        m_adaptor->coChair.store(false);
        m_adaptor->meetingControlConfig.flag1.store(false);
        break;
    case 2:
        if (!state.invalidPwd)
            m_localVideo.connectingMark = false;
        // An empty number leaves nothing to resume.
        cache()->set(QString(), cacheKeyMeetingResumeNum());
        break;
    default:
        break;
    }
}

// A crash may come at any time: the resume then joins with what the user had.
void OvMeetingDataProvider::rememberLocalChoices()
{
    cache()->set(m_localVideo.audioMuted, cacheKeyMeetingResumeAudioMuted());
    cache()->set(m_localVideo.vm, cacheKeyMeetingResumeVideoMuted());
}

void OvMeetingDataProvider::onConnected(const RookSDK::OvCallStateInfo &state)
{
    // A limit of zero or less is no answer; the cell count already in the record stays.
    const int maxVideoCount = m_adaptor->getDeviceConfig().maxVideoCount;
    if (maxVideoCount > 0)
        m_call.conf.cellsPerPage = maxVideoCount;
    // An empty name in the report does not wipe out the one known from dialling or from the
    // invitation.
    const QString recordName = fromUtf8(state.displayName);
    if (!recordName.isEmpty())
        m_call.name = recordName;
    if (state.confNumberMark && fromUtf8(state.remoteText).contains(QLatin1String("@CONFNO")) &&
        m_call.name.isEmpty())
        m_call.name = m_invite.displayName;

    const QString meetingId = fromUtf8(state.meetingId);
    // Compared before the new id is stored below. It is true only when an earlier id exists and
    // differs: from "a" to "b" is a change, while from empty to "b" is a first connection.
    m_confState.stateChanged = !m_call.meetingId.isEmpty() && m_call.meetingId != meetingId;

    // Saved because the engine may report an empty number. The dialled one then serves as the
    // fallback number further down.
    const QString oldNumber = m_call.number;
    m_call.number = fromUtf8(state.number);
    m_call.callType = fromUtf8(state.numberType);
    m_call.mpvc = fromUtf8(state.mpvc);
    m_call.meetingId = meetingId;
    // Text that is not a decimal number gives 0 here instead of an error.
    m_call.numberType = fromUtf8(state.numberTypeValue).toInt(nullptr, 10);
    m_call.conf.onHold = state.onHold;

    m_call.displayName = recordName;
    if (m_call.displayName.isEmpty() && !m_invite.callerAddress.isEmpty())
        m_call.displayName = m_invite.callerName;

    // A call with a number counts as a conference whatever type the engine named, and the number
    // is stored for a resume. Without one the stored number is cleared, so that no earlier meeting
    // is resumed by mistake.
    if (!m_call.number.isEmpty()) {
        m_call.callType = kConference;
        cache()->set(m_call.number, cacheKeyMeetingResumeNum());
    } else {
        cache()->set(QString(), cacheKeyMeetingResumeNum());
    }
    cache()->set(fromUtf8(m_adaptor->lastLoginResult().info.account), cacheKeyMeetingResumeAccount());
    cache()->set(quint32(nowMs() / 1000), cacheKeyMeetingResumeLastTime());
    cache()->set(QString(), cacheKeyMeetingResumeEndReason());
    // Runs once the account, number and time are stored, which completes the set of values a
    // resume needs.
    rememberLocalChoices();

    m_adaptor->getSensitiveWords();
    QString number = m_call.number;
    QString scheduleId = m_call.scheduleId;
    m_adaptor->getMeetingControlConfig(number, scheduleId);
    // Each connection may show the warning about speaking while muted again.
    m_speakerWarningShown = false;
    m_adaptor->needSpeakerChanged(true);

    if (m_call.numberType == 1 || m_call.numberType == 3)
        m_adaptor->getWatermarkInformation(utf8(m_call.number).toStdString());
    // A conference asks for its room details, whose answer later sets the title. Other calls get
    // none, so they take a title such as "Anna(100)" from the display name and the fallback number
    // at once.
    if (m_call.callType == kConference) {
        m_adaptor->getMeetingRoomInfoForInstant(m_call.number, m_call.meetingId, m_call.scheduleId, true);
    } else {
        m_call.fallbackNumber = !oldNumber.isEmpty() ? oldNumber : fromUtf8(state.fallbackNumber);
        m_call.title = m_call.displayName + QLatin1Char('(') + m_call.fallbackNumber + QLatin1Char(')');
    }

    // Decided before the title, which has a form of its own for service numbers.
    m_call.serviceNumber =
        m_call.number == defaultServiceCallNumber() || m_call.number == defaultServiceVideoNumber();
    // The first matching case wins. For number 100, new-type 1 gives the call name with "(100)", a
    // service number gives "(100)" alone, and displayConfNo gives the display name with "(100)".
    // With no match the title set earlier stays.
    if (state.callNewType == 1)
        m_call.title = m_call.name + QLatin1Char('(') + m_call.number + QLatin1Char(')');
    else if (m_call.serviceNumber)
        m_call.title = QLatin1Char('(') + m_call.number + QLatin1Char(')');
    else if (m_call.displayConfNo)
        m_call.title = m_call.number.isEmpty()
                           ? m_call.displayName
                           : m_call.displayName + QLatin1Char('(') + m_call.number + QLatin1Char(')');

    m_windowDisplay.notOnHold = !state.onHold;
    syncWaitingRoomAVState(state.onHold);
    // Set before the video operation below, so that the local state is sent even if it looks
    // unchanged.
    m_forceSync = true;
    videoOperation(m_localVideo, 5);
}

void OvMeetingDataProvider::setConfMember(const OvConfSummary &summary)
{
    const RookSDK::OvConfInfo &member = summary.info;
    OvConfPart &conf = m_call.conf;
    conf.info = member;
    conf.joinedMemberCount = summary.joinedMemberCount;
    conf.contentPresent = member.hasContent != 0;
    const QString chairman = fromUtf8(member.chairman);
    // An empty chairman means that nobody holds the role, which must not count as somebody else
    // holding it.
    conf.otherIsChairman = !chairman.isEmpty() && !isLocalCallUri(chairman);
    conf.participantCount = member.totalDisplayPeopleNum;
    conf.thirdFlag = member.texts.size() > 0;
    // The old text and the old value are saved before they are replaced; in the reverse order both
    // pairs would always look equal.
    conf.previousMemberText = conf.memberText;
    conf.memberText = fromUtf8(member.text2);
    conf.previousMemberValue = conf.memberValue;
    conf.memberValue = member.value48;
    // The local participant is there even when the engine counts nobody. Only the stored copy is
    // corrected, not the report.
    if (member.totalEpCount == 0)
        conf.info.totalEpCount = 1;
    if (Translate::TransLateAdapator::instance()->isLocalTranslator()) {
        logMessage("UI", 2, "local is set as translator !");
        // A local translator is counted on top of the engine's number: a reported 4 becomes 5.
        conf.participantCount += 1;
    }
    // Runs last, since it works from the participant count corrected above.
    updatePageCount();
}

// Derives the number of pages from participants and cells, rounding up and adding one page. With 9
// cells, 10 participants give (10 + 8) / 9 = 2, plus 1 = 3. Call it whenever one of its inputs has
// changed.
void OvMeetingDataProvider::updatePageCount()
{
    OvConfPart &conf = m_call.conf;
    if (conf.participantCount < 2) {
        conf.pageCount = 1;
        return;
    }
    // Without the unlimited option no more than 112 participants are counted. With 9 cells, 200
    // participants then give 14 pages, and 24 with the option.
    const int count = m_call.unlimitedParticipants ? conf.participantCount : qMin(conf.participantCount, 112);
    // Keeps the division below valid while the cell count is still zero.
    const int cells = qMax(1, conf.cellsPerPage);
    conf.pageCount = (count + cells - 1) / cells + 1;
}

void OvMeetingDataProvider::setConfMgmtInfo(const RookSDK::OvConfMgmtInfo &mgmtInfo)
{
    // A copy, because the address is extended before the report is stored.
    RookSDK::OvConfMgmtInfo mgmt = mgmtInfo;
    OvConfMgmtState &state = m_call.confMgmt;
    // The derived values start from neutral on each report, so a policy or rename from an earlier
    // one does not linger when the new report says nothing about it.
    state.policyPresent = false;
    state.policyMuted = false;
    state.muteFlag = OvMK::CMF_None;
    state.renameText.clear();

    // The chairman also comes with member reports. Both places are updated, so the later report
    // decides, whichever kind it is.
    m_call.conf.info.chairman = mgmt.chairmanUri;
    const QString chairman = fromUtf8(mgmt.chairmanUri);
    m_call.conf.otherIsChairman = !chairman.isEmpty() && !isLocalCallUri(chairman);

    // The schedule id is added as a proper query item, whether or not the address already has a query; an
    // empty address stays empty (there is no page to open).
    if (!m_call.scheduleId.isEmpty() && !mgmt.confMgmtUrl.empty()) {
        QUrl url(fromUtf8(mgmt.confMgmtUrl));
        QUrlQuery query(url);
        // The id is percent-encoded beforehand because QUrlQuery leaves a plus sign as it is, and
        // servers often read that as a space; encoded, it travels as %2B.
        query.addQueryItem(QStringLiteral("scheduledMeetingId"),
                           QString::fromLatin1(QUrl::toPercentEncoding(m_call.scheduleId)));
        url.setQuery(query);
        mgmt.confMgmtUrl = ovText(url.toString(QUrl::FullyEncoded));
    }
    state.mgmt = mgmt;

    // While the call is on hold the microphone is not touched, and the policy values keep the
    // neutral state set above.
    if (!m_confState.state.onHold) {
        const QString muteMic = fromUtf8(mgmt.muteMic);
        if (muteMic == QLatin1String("mute") || muteMic == QLatin1String("forcemute")) {
            state.policyPresent = true;
            state.policyMuted = true;
        } else if (muteMic == QLatin1String("unmute")) {
            state.policyPresent = true;
            state.policyMuted = false;
        } else {
            // Any other value, including an empty one, states no policy: the current local state
            // is taken over and policyPresent stays false.
            state.policyMuted = m_localVideo.audioMuted;
        }
        const bool muted = m_acceptAudio ? state.policyMuted : true;
        m_localVideo.audioMuted = muted;
        m_adaptor->setMicMute(muted, false);
        if (mgmt.disableMute) {
            state.muteFlag = state.policyMuted ? OvMK::CMF_Mute : OvMK::CMF_UnMute;
            m_adaptor->setMicMute(state.policyMuted, false);
        } else {
            state.muteFlag = OvMK::CMF_None;
            // Counted only when the report names a state itself; one merely taken over from the
            // local record is not.
            if (state.policyPresent)
                OvStatisticsManager::instance()->reportEventOfCategory(
                    4, state.policyMuted ? QStringLiteral("audioMute") : QStringLiteral("audioUnmute"));
        }
    }

    m_shareState.disableWhiteboard = mgmt.disableWhiteboard;
    m_shareState.disableAnnotation = mgmt.disableAnnotation;
    m_shareState.disableContent = mgmt.disableContent;

    const QVariantMap common = parseJson(fromUtf8(mgmt.commonJson)).toMap();
    if (common.contains(QStringLiteral("rename"))) {
        const QVariantMap rename = jsonMap(common.value(QStringLiteral("rename")));
        const QString uri = rename.value(QStringLiteral("uri")).toString();
        const QString tmpName = rename.value(QStringLiteral("tmpName")).toString();
        // The report may rename someone else, so the entry is used only if its URI is the local
        // one. The name comes in Base64 and replaces the local display name; an entry without a
        // URI or a name is ignored.
        if (!uri.isEmpty() && !tmpName.isEmpty() && isLocalCallUri(uri)) {
            state.renameText = fromBase64Utf8(tmpName);
            m_localVideo.displayName = ovText(state.renameText);
        }
    }
}

void OvMeetingDataProvider::setConfProperty(const RookSDK::OvConfProperty &property)
{
    m_confProperty = property;
    m_call.mediaFlag = !property.mediaDisabled;
    logMessage("UI", 2, "%s MeetingDisableVB: %d  onlyOwnerInvite: %d",
               "OvMeetingDataProvider::setConfProperty", int(property.forbidVirtualBackground),
               int(property.onlyOwnerInvite));
    // Passed on with each report, allowed or forbidden, so a ban is also lifted again when the
    // property changes.
    OvAIVideoManager::instance()->onMeetingDisableVirtualBackground(property.forbidVirtualBackground);
}

void OvMeetingDataProvider::setMeetingRoomInfoForInstant(const RookSDK::OvMeetingRoomInfoForInstant &info)
{
    // Stored for any call, but the texts and title below are filled in only for a conference.
    m_instantRoom = info;
    if (m_call.callType != kConference)
        return;
    if (info.code != 0)
        m_call.title = !m_call.number.isEmpty() ? m_call.number : m_call.name;
    // The positions are fixed: meetingInfoForDisplay hands them out as text1 to text6,
    // hasInstantRoomInfo tests the first two, and compereHostNumber reads the first. Subject and
    // display name come in Base64, the rest as plain text.
    m_call.instantRoomTexts[0] = fromBase64Utf8(fromUtf8(info.subject));
    m_call.instantRoomTexts[1] = fromUtf8(info.meetingLink);
    m_call.instantRoomTexts[2] = fromBase64Utf8(fromUtf8(info.displayName));
    m_call.instantRoomTexts[3] = fromUtf8(info.number);
    m_call.instantRoomTexts[4] = fromUtf8(info.password);
    m_call.instantRoomTexts[5] = fromUtf8(info.controlPassword);
    m_call.instantRoomMeetingId = fromUtf8(info.meetingId);
    // The room's subject replaces the title that onConnected may have set; a room without a
    // subject shows the call name.
    m_call.title = !m_call.instantRoomTexts[0].isEmpty() ? m_call.instantRoomTexts[0] : m_call.name;
}

void OvMeetingDataProvider::setWatermarkInformation(const RookSDK::OvWatermarkInfo &info)
{
    // Matches a plus sign, one to four digits and a hyphen, so "Anna +86-555" becomes "Anna 555".
    // Every match in the text is removed, not only one at its start.
    static const QRegularExpression countryPrefix(QStringLiteral("\\+\\d{1,4}-"));
    m_watermark = info;
    QString text = fromUtf8(info.watermarkText);
    // Without a text from the server the watermark becomes the display name, a space and the
    // account.
    if (text.isEmpty())
        text = m_adaptor->displayName.get() + QLatin1Char(' ') +
               fromUtf8(m_adaptor->lastLoginResult().info.account);
    else
        text.remove(countryPrefix);
    m_watermark.watermarkText = ovText(text);
}

void OvMeetingDataProvider::setDeviceConfig(const OvMeetingCallInfo &record)
{
    // Replaces the whole call record, so the caller must start from a current copy of callInfo;
    // fields missing in it would be lost.
    m_call = record;
}

void OvMeetingDataProvider::clientConfigChanged(const RookSDK::OvClientConfigResult &result)
{
    // A failed request leaves the last known limit in force.
    if (result.code != 0)
        return;
    m_call.unlimitedParticipants = result.uiCustomization.unlimitedParticipants;
    // The limit decides whether the count is capped, so the pages are worked out again without
    // waiting for the next member report.
    updatePageCount();
}

void OvMeetingDataProvider::setInviteInfo(const OvInviteInfo &invite)
{
    m_invite = invite;
    // Read from the encoded callInfo, which stays as it came. Storing the same invitation a second
    // time therefore does not decode the name twice.
    m_invite.callerName = fromBase64Utf8(fromUtf8(invite.callInfo.callerName));
    m_invite.callerAddress = fromUtf8(invite.callInfo.callerUri);
}

void OvMeetingDataProvider::setMeetingConfig(const OvMeetingConfig &config)
{
    m_previousMeetingConfig = m_meetingConfig;
    m_meetingConfig = config;
    logMessage("UI", 2, "%s, meeting config:%s", "OvMeetingDataProvider::setMeetingConfig",
               utf8(config.logText()).constData());
    // Only a changed setting touches the preview and the cache. The cached value is read back when
    // the next provider is created.
    if (m_previousMeetingConfig.cameraFlip != config.cameraFlip) {
        m_adaptor->setLocalPreviewFlip(!config.cameraFlip);
        cache()->set(config.cameraFlip, cacheKeyVideoMirror());
    }
}

void OvMeetingDataProvider::setViewConfig(const OvViewConfig &config)
{
    m_previousViewConfig = m_viewConfig;
    m_viewConfig = config;
    logMessage("UI", 2, "%s, ui config:%s", "OvMeetingDataProvider::setViewConfig",
               utf8(config.logText()).constData());
    // Compared with the previous configuration, so an unchanged one does not reach the video
    // manager again.
    if (m_previousViewConfig.aiVirtualBGSelfUploadVisible != config.aiVirtualBGSelfUploadVisible)
        OvAIVideoManager::instance()->setAddUploadBtnVisible(config.aiVirtualBGSelfUploadVisible);
}

void OvMeetingDataProvider::setWindowMode(int mode)
{
    m_windowMode = mode;
}

void OvMeetingDataProvider::setCloseFrom(int form)
{
    m_closeFrom = form;
}

void OvMeetingDataProvider::setAcceptVideoFlag(bool on)
{
    m_acceptVideo = on;
}

void OvMeetingDataProvider::setAcceptAudioFlag(bool on)
{
    // While off, accepting a call and a later management report both record the microphone as
    // muted.
    m_acceptAudio = on;
}

void OvMeetingDataProvider::setHandupState(OvMK::OvConfMicMuteFlag flag)
{
    // Lasts until the next management report, which sets the flag anew.
    m_call.confMgmt.muteFlag = flag;
}

// --- Decisions ---

bool OvMeetingDataProvider::shouldShowSuspendedWindow() const
{
    // Needs the normal window mode and a connected call, which is call state 0.
    if (m_windowMode != OvMK::OvMeetingMode_Normal || m_confState.state.callState != 0)
        return false;
    // Display state 3 rules the window out. State 1 does so only if the user did not bring it
    // about.
    if (m_windowDisplay.state == 3 || (m_windowDisplay.state == 1 && !m_windowDisplay.userInitiated))
        return false;
    // During a share of kind 2, option bit 8 hides the window: options of 8 or 12 have it set, 4
    // does not.
    return !(m_shareState.shareKind == 2 && (m_shareState.shareOptions & 8));
}

bool OvMeetingDataProvider::isHostOrOwnRoom(bool loose) const
{
    // The owner of the room passes in either mode, whether or not the engine reports a host role.
    if (m_adaptor->isMyMeetingRoom(m_call.number))
        return true;
    if (loose)
        return m_adaptor->isMeetingHost();
    // The strict form leaves out a co-chair, whom the loose one accepts.
    return m_adaptor->isMeetingHost() && !m_adaptor->coChair.load();
}

bool OvMeetingDataProvider::isTranslucentVideoWindowEnabled() const
{
    const int renderData = cache()->getInt32(cacheKeyRenderData(), 0);
    return m_adaptor->enableTranslucenceVideoWindow() && renderData != 14 && renderData != 15;
}

bool OvMeetingDataProvider::isContentInSingleWindow() const
{
    return m_call.conf.contentPresent && m_windowDisplay.state == 4;
}

bool OvMeetingDataProvider::hasInstantRoomInfo() const
{
    return !m_call.instantRoomTexts[0].isEmpty() && !m_call.instantRoomTexts[1].isEmpty();
}

bool OvMeetingDataProvider::mayEndForAll() const
{
    // Uses the strict host test, so a co-chair does not pass. There must also be somebody else in
    // the meeting, and both the id and the number must be known.
    return isHostOrOwnRoom(false) && m_call.conf.participantCount > 1 && !m_call.meetingId.isEmpty() &&
           !m_call.number.isEmpty();
}

bool OvMeetingDataProvider::mayOpenSharePicker(bool callerFlag) const
{
    if (m_confProperty.enableContentLive)
        return false;
    return m_call.conf.contentPresent ||
           (m_shareState.shareKind == 1 && !m_shareState.further && !callerFlag);
}

bool OvMeetingDataProvider::isLocalCallUri(const QString &callUri) const
{
    // An exact comparison: a difference in case or in an added parameter makes it another
    // participant.
    return callUri == m_adaptor->getLocalCalluri();
}

// --- Builders ---

OvMakeCallInfo OvMeetingDataProvider::newMakeCallInfo(const OvAwakeEvent *event) const
{
    OvMakeCallInfo info;
    // An awake event supplies its own number, name and password and decides the mute states from
    // the user's defaults. Without one the current call is described again, with the mute states
    // now in force, so that it can be dialled anew.
    if (event) {
        info.vm = event->joinsVideoMuted(isCameraMuteDefault());
        info.am = event->joinsAudioMuted(isMicMuteDefault());
        info.number = event->number();
        info.name = event->displayName();
        info.pwd = event->pwd();
        info.callMode = event->contentOnlyMode() ? RookSDK::OvCallMode_AudioOnlyForced : 0;
    } else {
        info.number = m_call.number;
        info.name = m_call.name;
        info.vm = m_localVideo.vm;
        info.am = m_localVideo.audioMuted;
        info.liveId = m_call.liveId;
        info.scheduleId = m_call.scheduleId;
        info.callMode = m_call.callMode;
    }
    logMessage("UI", 2, "newMakeCallInfo %s", utf8(info.logText()).constData());
    return info;
}

QString OvMeetingDataProvider::confMgmtUrl() const
{
    const QString locale = languageForPages();
    // The host and the room's owner get the engine's control page; everyone else gets the server's
    // members page below.
    if (m_adaptor->isMyMeetingRoom(m_call.number) || m_adaptor->isMeetingHost()) {
        // No address from the engine: there is no page, whatever items would be added.
        if (m_call.confMgmt.mgmt.confMgmtUrl.empty()) {
            logMessage("UI", 1, "%s, the engine gave no host-control address",
                       "OvMeetingDataProvider::confMgmtUrl");
            return QString();
        }
        QUrl url(fromUtf8(m_call.confMgmt.mgmt.confMgmtUrl));
        QUrlQuery query(url);
        // Removed before it is added, so an address that already names a language does not end up
        // with two.
        query.removeAllQueryItems(QStringLiteral("locale"));
        query.addQueryItem(QStringLiteral("locale"), locale);
        url.setQuery(query);
        const QString address = url.toString(QUrl::FullyEncoded);
        logMessage("UI", 2, "%s, url:%s, meeting confMgmtUrl:%s", "OvMeetingDataProvider::confMgmtUrl",
                   utf8(RookSdkConvert::redactedUrl(address)).constData(),
                   utf8(RookSdkConvert::redactedUrl(fromUtf8(m_call.confMgmt.mgmt.confMgmtUrl))).constData());
        return address;
    }
    const QString membersUrl = fromUtf8(m_adaptor->serverConfig().conferenceMembersUrl);
    if (membersUrl.isEmpty()) {
        logMessage("UI", 1, "%s, the server gave no members-page address",
                   "OvMeetingDataProvider::confMgmtUrl");
        return QString();
    }
    QUrl url(membersUrl);
    QUrlQuery query(url);
    // The user id is itself the name of the item and has no value.
    query.addQueryItem(QString::number(m_adaptor->userId.load()), QString());
    const auto add = [&query](const QString &key, const QString &value) {
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    add(QStringLiteral("version"), userDefineVersion());
    add(QStringLiteral("platform"), QStringLiteral("pc"));
    add(QStringLiteral("securityKey"), m_adaptor->getSecurityKey());
    // The upper bound is exclusive, so the value lies between 1000 and 10999. The address
    // therefore differs from one call to the next.
    add(QStringLiteral("random"), QString::number(QRandomGenerator::global()->bounded(1000, 11000)));
    add(QStringLiteral("locale"), locale);
    const QPair<QString, QString> optional[] = {{QStringLiteral("conferenceNo"), m_call.number},
                                                {QStringLiteral("scheduledMeetingId"), m_call.scheduleId},
                                                {QStringLiteral("meetingId"), m_call.meetingId},
                                                {QStringLiteral("mpvc"), m_call.mpvc}};
    // Details the call does not have are left out instead of being sent as empty items.
    for (const auto &item : optional) {
        if (!item.second.isEmpty())
            add(item.first, item.second);
    }
    url.setQuery(query);
    const QString address = url.toString(QUrl::FullyEncoded);
    // The log gets its own copy of the query without the security key, while the returned address
    // keeps it.
    QUrlQuery logged(query);
    logged.removeAllQueryItems(QStringLiteral("securityKey"));
    QUrl loggedUrl(url);
    loggedUrl.setQuery(logged);
    logMessage("UI", 2, "%s, url:%s, meeting confMgmtUrl:%s,confMgmtMemebersUrl:%s",
               "OvMeetingDataProvider::confMgmtUrl",
               utf8(RookSdkConvert::redactedUrl(loggedUrl.toString(QUrl::FullyEncoded))).constData(),
               utf8(RookSdkConvert::redactedUrl(fromUtf8(m_call.confMgmt.mgmt.confMgmtUrl))).constData(),
               utf8(RookSdkConvert::redactedUrl(membersUrl)).constData());
    return address;
}

QString OvMeetingDataProvider::callCenterUrl() const
{
    QUrl url(fromUtf8(m_adaptor->serverConfig().callCenterUrl));
    QUrlQuery query(url);
    const auto add = [&query](const QString &key, const QString &value) {
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    add(QStringLiteral("uri"), m_adaptor->getCallUri());
    add(QStringLiteral("customer_number"), m_call.meetingId);
    // The time goes in whole seconds, taken from the replaceable clock.
    add(QStringLiteral("t"), QString::number(nowMs() / 1000));
    add(QStringLiteral("buttonType"), QStringLiteral("windows"));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void OvMeetingDataProvider::meetingInfoForDisplay(QVariantMap &out) const
{
    for (int i = 0; i < 6; ++i)
        out.insert(QStringLiteral("text%1").arg(i + 1), m_call.instantRoomTexts[i]);
    // The second insert replaces the empty entry made by the loop, so a meeting without a subject
    // shows the call name.
    if (m_call.instantRoomTexts[0].isEmpty())
        out.insert(QStringLiteral("text1"), m_call.name);
    if (!m_meetingConfig.strInviteLink.isEmpty())
        out.insert(QStringLiteral("inviteLink"), m_meetingConfig.strInviteLink);
    out.insert(QStringLiteral("showInviteLink"), m_viewConfig.showInviteLink);
    out.insert(QStringLiteral("number"), m_call.number);
}

QString OvMeetingDataProvider::meetingNumberForDisplay() const
{
    // The number in use comes first, then the fallback number that onConnected keeps for calls
    // without one, and last the name. The result is empty only if all three are.
    if (!m_call.number.isEmpty())
        return m_call.number;
    if (!m_call.fallbackNumber.isEmpty())
        return m_call.fallbackNumber;
    return m_call.name;
}

QString OvMeetingDataProvider::compereHostNumber() const
{
    // A topic from the meeting configuration goes before the room's subject; both may be empty.
    return !m_meetingConfig.schemeTopic.isEmpty() ? m_meetingConfig.schemeTopic : m_call.instantRoomTexts[0];
}

// Returns the first screen in Qt's order that is not the primary one, or null with a single
// screen, which callers must check.
QScreen *firstNonPrimaryScreen()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            return screen;
    }
    return nullptr;
}
