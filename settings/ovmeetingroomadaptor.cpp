/*
 * Carries meeting-room data between the RookSDK adaptor and the Qt types of the settings pages.
 * The optionFields table pairs each option key with a reader and a writer for the engine's record:
 * toRecord runs the readers to build a page's record, and confirmKeys runs the writers to put
 * confirmed values into the adaptor's cached room. The constructor connects the adaptor's signals,
 * converts what they carry and emits it again. Answers to the two update requests go to the base
 * class instead, which pairs them with commits by their order.
 */
#include "ovmeetingroomadaptor.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

#include <logging.h>

namespace {

using Room = RookSDK::OvCloudMeetingRoomResult;

QString text(const RookSDK::OvString &value)
{
    return RookSdkConvert::fromUtf8(value);
}

RookSDK::OvString engineText(const QVariant &value)
{
    // Held in a local because both the pointer and the length are taken from it. The length counts
    // UTF-8 bytes, not characters: "é" counts as 2.
    const QByteArray bytes = value.toString().toUtf8();
    return RookSDK::OvString(bytes.constData(), std::size_t(bytes.size()));
}

// The option keys with where each lives in the engine's record.
struct OptionField
{
    const char *key;
    // Plain function pointers are enough, since the lambdas the macros produce capture nothing.
    QVariant (*read)(const Room &);
    void (*write)(Room &, const QVariant &);
};

// clang-format off
#define TEXT_FIELD(key, field) {key, [](const Room &r) { return QVariant(text(r.field)); }, \
                                [](Room &r, const QVariant &v) { r.field = engineText(v); }}
// The cast makes the variant hold an int whatever type the engine's field has, as
// meetingRoomOptionType expects for these keys. On writing, toInt gives 0 for a value that is no
// number, so values should be typed before they get here.
#define INT_FIELD(key, field) {key, [](const Room &r) { return QVariant(int(r.field)); }, \
                               [](Room &r, const QVariant &v) { r.field = v.toInt(); }}
#define BOOL_FIELD(key, field) {key, [](const Room &r) { return QVariant(bool(r.field)); }, \
                                [](Room &r, const QVariant &v) { r.field = v.toBool(); }}
// The keys and their types must agree with optionTypes() in the engine source. A key listed only
// there would read as its type's zero after a reload, and confirmKeys would pass over it. The
// order of the rows has no effect.
const OptionField optionFields[] = {
    TEXT_FIELD("displayName", displayName),
    TEXT_FIELD("password", password),
    TEXT_FIELD("meetingControlPassword", controlPassword),
    INT_FIELD("autoMute", autoMute),
    INT_FIELD("allowCallScope", options.allowCallScope),
    BOOL_FIELD("subtitle", options.subtitle),
    BOOL_FIELD("enableWaitingRoom", options.enableWaitingRoom),
    BOOL_FIELD("allowEnterBeforePresenter", options.allowEnterBeforePresenter),
    BOOL_FIELD("forceVideoOn", options.forceVideoOn),
    BOOL_FIELD("onlyOwnerInvite", options.onlyOwnerInvite),
    BOOL_FIELD("inoutReminder", options.inoutReminder),
    BOOL_FIELD("displayConfNo", options.displayConfNo),
    BOOL_FIELD("onlyScheduledCall", options.onlyScheduledCall),
    BOOL_FIELD("hrRecord", options.hrRecord),
    INT_FIELD("onlyMainImage", options.onlyMainImage),
    BOOL_FIELD("addDeviceName", options.addDeviceName),
    INT_FIELD("multipleRecord", options.multipleRecord),
    INT_FIELD("separateRecordAudio", options.separateRecordAudio),
    INT_FIELD("allowSeparateRecord", options.allowSeparateRecord),
    INT_FIELD("forceRecord", options.forceRecord),
    BOOL_FIELD("transcription", options.transcription),
    TEXT_FIELD("mediaEncrypt", options.mediaEncrypt),
    BOOL_FIELD("translate", options.translate),
    INT_FIELD("watermark", options.watermark),
    BOOL_FIELD("enableContentLive", options.enableContentLive),
    BOOL_FIELD("enableContentLiveOnHold", options.enableContentLiveOnHold),
    INT_FIELD("recordMode", options.recordMode),
    TEXT_FIELD("OVRECORDINGRESOLUTION", options.recordingResolution),
};
#undef TEXT_FIELD
#undef INT_FIELD
#undef BOOL_FIELD
// clang-format on

OvMeetingRoomRecord toRecord(const Room &room)
{
    OvMeetingRoomRecord record;
    record.roomId = text(room.roomId);
    record.meetingNumber = text(room.meetingNumber);
    // Fills in a value for each key of the table, even an empty or zero one, so a record made here
    // has no absent options.
    for (const OptionField &field : optionFields)
        record.values.insert(QLatin1String(field.key), field.read(room));
    // These facts are only read: they have no row in the table, so confirmKeys cannot change them.
    const RookSDK::OvMeetingRoomOptions &options = room.options;
    record.showForceVideoOn = options.showForceVideoOn;
    record.showSubtitle = options.showSubtitle;
    record.showTranslate = options.showTranslate;
    record.canMultipleRecord = options.canMultipleRecord;
    record.canSeparateRecordAudio = options.canSeparateRecordAudio;
    record.canAllowSeparateRecord = options.canAllowSeparateRecord;
    record.canForceRecord = options.canForceRecord;
    record.canTranscription = options.canTranscription;
    record.canOnlyAudioRecord = options.canOnlyAudioRecord;
    record.maxRecordingResolution = text(options.maxRecordingResolution);
    record.recordingResolutionLimit = text(options.recordingResolutionLimit);
    return record;
}

// A text as the server means a boolean: empty, "0" and "false" in any case are false.
bool textFlag(const RookSDK::OvString &value)
{
    // QVariant applies this rule to a string, so other texts count as true, even "no".
    return QVariant(text(value)).toBool();
}

} // namespace

OvMeetingRoomAdaptor::OvMeetingRoomAdaptor(RookSdkAdaptor *adaptor, QObject *parent)
    : OvMeetingRoomEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    // Registration comes before the connections, so that Qt knows the types by the time a signal
    // carries one; a queued delivery has to copy its arguments.
    registerRookSdkMetaTypes();
    qRegisterMetaType<OvMeetingRoomRecord>();
    qRegisterMetaType<OvMeetingCapacity>();
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigMeetingRoomConfig, this,
                    "OvMeetingRoomAdaptor::meetingRoomConfig",
                    [this](const Room &room) { emit meetingRoomConfig(toRecord(room)); });
    connectEngineTo(
        m_adaptor, &RookSdkAdaptor::sigGetChargeMeetingConfConfigJson, this,
        "OvMeetingRoomAdaptor::scheduledCallConfig", [this](const RookSDK::OvOnlySchemeMeetingInfo &info) {
            // Only a result with code 0 is passed on; after a failure listeners hear nothing. Both
            // flags arrive as text, hence textFlag.
            if (info.code == 0)
                emit scheduledCallConfig(textFlag(info.onlyScheduledCall), textFlag(info.approvalLock));
        });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigGetMeetingCapacityJson, this,
                    "OvMeetingRoomAdaptor::meetingCapacity",
                    [this](const RookSDK::OvMeetingCapacityInfo &info) {
                        if (info.code != 0)
                            return;
                        OvMeetingCapacity capacity;
                        // Any nonzero number counts as enabled, 2 as well as 1.
                        capacity.upgradeEnabled = info.upgradeEnabled != 0;
                        capacity.upgradeUrl = text(info.upgradeUrl);
                        capacity.tipZhCn = text(info.tipZhCn);
                        capacity.tipZhTw = text(info.tipZhTw);
                        capacity.tipEn = text(info.tipEn);
                        emit meetingCapacity(capacity);
                    });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                    "OvMeetingRoomAdaptor::clientConfigArrived", [this] { emit clientConfigArrived(); });
    // The answer carries a code but no commit number. It must be handed on once and in order of
    // arrival, because the base class gives it to the oldest waiting room commit.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigUpdateConfConfigJson, this,
                    "OvMeetingRoomAdaptor::answerConfConfig", [this](int code) { answerConfConfig(code); });
    // Scheduled-call answers have a queue of their own, so one that overtakes a room answer still
    // finds its own commit.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigUpdateChargeMeetingConfConfigJson, this,
                    "OvMeetingRoomAdaptor::answerChargeMeetingConfig",
                    [this](const RookSDK::OvBaseResult &result) { answerChargeMeetingConfig(result.code); });
}

void OvMeetingRoomAdaptor::getMeetingRoomConfig()
{
    m_adaptor->getMeetingRoomConfig();
}

void OvMeetingRoomAdaptor::getConfigForChargeMeeting(const QString &number)
{
    m_adaptor->getConfigForChargeMeeting(number);
}

void OvMeetingRoomAdaptor::getMeetingCapacity(const QString &number)
{
    m_adaptor->getMeetingCapacity(number);
}

// Converted afresh from the adaptor's cache on each call. A record a caller already holds does not
// follow later changes.
OvMeetingRoomRecord OvMeetingRoomAdaptor::confirmedRoom() const
{
    return toRecord(m_adaptor->meetingRoomConfig.get());
}

// Works on a copy of the cached room, so options not named in keys stay as they were: {"autoMute":
// 1} changes autoMute alone. The loop runs over the table, not over keys, so a key without a row
// is ignored.
void OvMeetingRoomAdaptor::confirmKeys(const QVariantMap &keys)
{
    Room room = m_adaptor->meetingRoomConfig.get();
    for (const OptionField &field : optionFields) {
        const auto it = keys.constFind(QLatin1String(field.key));
        if (it != keys.cend())
            field.write(room, it.value());
    }
    // Assigned once, after all the keys are in, rather than key by key.
    m_adaptor->meetingRoomConfig = room;
    // The adaptor also holds these three texts apart from the room. They are set again whether or
    // not their keys changed, to keep them equal to the room's.
    m_adaptor->meetingRoomDisplayName = text(room.displayName);
    m_adaptor->meetingRoomPassword = text(room.password);
    m_adaptor->meetingRoomControlPassword = text(room.controlPassword);
}

bool OvMeetingRoomAdaptor::inEnterprise() const
{
    return m_adaptor->inEnterprise.load();
}

bool OvMeetingRoomAdaptor::contentShareEnabled() const
{
    return m_adaptor->enterpriseConfig().enableContentShare;
}

bool OvMeetingRoomAdaptor::hdRecordingEnabled() const
{
    return m_adaptor->uiCustomization().hdRecordingEnabled;
}

bool OvMeetingRoomAdaptor::updateConfConfig(const QString &json, const QString &roomId)
{
    // Returning false keeps the base class from queueing a number for a request that was never
    // made. The send then yields 0, and the change set reports the failure at once instead of
    // waiting for its time-out.
    if (!m_adaptor->isEngineOpen())
        return false;
    m_adaptor->updateConfConfig(json, roomId);
    return true;
}

bool OvMeetingRoomAdaptor::updateConfigForChargeMeeting(const QString &json, const QString &number)
{
    if (!m_adaptor->isEngineOpen())
        return false;
    m_adaptor->updateConfigForChargeMeeting(json, number);
    // True means only that the request was handed over; the server's verdict comes later as an
    // answer.
    return true;
}
