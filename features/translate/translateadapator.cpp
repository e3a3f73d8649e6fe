/*
 * Carries interpretation state and requests between the engine adaptor and the user interface.
 * Server messages enter through dealWsMsg, which copies them into m_current and announces them,
 * while the listener's and interpreter's choices go out through the adaptor. Both directions set
 * m_closeOriginal, which is read again when a channel is opened after an answer or when the
 * microphone changes. setAdaptor and setCallState have to come before a configuration is sent,
 * since it needs the engine and names the call.
 */
#include "translateadapator.h"

#include "translatelanguages.h"

#include <engineconnect.h>
#include <guithread.h>
#include <jsoncodec.h>
#include <logging.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

#include <QVariantMap>

namespace Translate {

namespace {

constexpr float kDefaultOriginalVolume = 0.5f;

// toStdString gives UTF-8 again, the encoding TranlationSource promises for its texts.
std::string textOf(const RookSDK::OvString &text)
{
    return RookSdkConvert::fromUtf8(text).toStdString();
}

} // namespace

TransLateAdapator::TransLateAdapator()
{
    // Queued signals copy their arguments through the meta type system, so the types must be
    // registered before the first delivery. The constructor runs on the first instance() call,
    // hence before setAdaptor can connect anything.
    qRegisterMetaType<TranlationSource>("TranlationSource");
    qRegisterMetaType<RookSDK::OvTranlationSource>("OvTranlationSource");
    qRegisterMetaType<std::string>("std::string");
}

TransLateAdapator *TransLateAdapator::instance()
{
    static TransLateAdapator adapter;
    return &adapter;
}

void TransLateAdapator::setAdaptor(RookSdkAdaptor *adaptor)
{
    // The old connections go first. Otherwise attaching the same adaptor again would deliver each
    // message twice, and the end of an earlier adaptor would clear the pointer to the new one.
    // Disconnecting a connection that was never made does nothing.
    disconnect(m_gone);
    disconnect(m_messages);
    disconnect(m_microphone);
    m_adaptor = adaptor;
    if (!adaptor)
        return;
    // Clears the pointer when the adaptor is destroyed, which is what makes the null checks in the
    // other methods sufficient.
    m_gone = connect(adaptor, &QObject::destroyed, this, [this] { m_adaptor = nullptr; });
    m_messages = connectEngine(adaptor, &RookSdkAdaptor::sigTranslatioWSMessageRecieved, this,
                               &TransLateAdapator::dealWsMsg);
    m_microphone = connectEngine(adaptor, &RookSdkAdaptor::sigMicStatusChangd, this,
                                 &TransLateAdapator::micStatusChanged);
}

void TransLateAdapator::setCallState(const QString &meetingId, const QString &confNumber)
{
    m_meetingId = meetingId;
    m_confNumber = confNumber;
}

void TransLateAdapator::dealWsMsg(const RookSDK::OvTranlationSource &msg)
{
    mustBeOnGuiThread("TransLateAdapator::dealWsMsg");
    // Starts from the defaults instead of changing m_current, so no channel or interpreter address
    // of an earlier message survives.
    TranlationSource source;
    source.valid = true;
    source.messageType = msg.messageType;
    source.text1 = textOf(msg.text1);
    source.translatorAccount = textOf(msg.translatorAccount);
    // An empty account would put an empty address into the list.
    if (!source.translatorAccount.empty())
        source.translatorUris << QString::fromStdString(source.translatorAccount);
    source.channels.reserve(msg.channels.size());
    for (const RookSDK::OvLanguageChannel &channel : msg.channels)
        source.channels.append({channel.languageId, textOf(channel.nameCn), textOf(channel.nameEn)});
    source.flag = msg.flag;
    source.listenChannel.text4 = textOf(msg.text4);
    source.listenChannel.text5 = textOf(msg.text5);
    source.listenChannel.languageId = msg.languageId;
    source.listenChannel.originalEnable = msg.originalEnable;
    source.listenChannel.nameCn = textOf(msg.nameCn);
    source.listenChannel.nameEn = textOf(msg.nameEn);
    source.translatorFirstLanguageId = msg.translatorFirstLanguageId;
    source.translatorSecondLanguageId = msg.translatorSecondLanguageId;
    source.stopListening = msg.stopListening;
    source.isTranslator = msg.isTranslator;
    // Stored before the configuration and the signal, so a slot that calls currentTranslation() or
    // isCloseOriginal() gets the values of this message.
    m_current = source;
    m_closeOriginal = !source.listenChannel.originalEnable;
    // The assignment is confirmed to the server only; with openChannel false no channel is opened
    // here.
    if (source.messageType == 2)
        sendLanguageConfig(source.listenChannel.languageId, m_closeOriginal, false);
    emit sigTranslationChanged(m_current, source.isTranslator);
}

// No engine report is connected here: the engine gives the configuration no answer of its own.
void TransLateAdapator::onConfigLanguageResult(int code, const QString &data)
{
    if (code != 0 || data.isEmpty()) {
        emit sigTranslationConfig(false);
        return;
    }
    bool parsed = false;
    const QVariant json = parseJson(data, parsed);
    const QVariantMap answer = json.toMap();
    // A malformed answer is no success: it names no channel to open.
    if (!parsed || json.type() != QVariant::Map || answer.value(QStringLiteral("code")).toInt() != 0) {
        emit sigTranslationConfig(false);
        return;
    }
    emit sigTranslationConfig(true);
    // The language comes from the answer, the original-audio switch from m_closeOriginal as last
    // set. The adaptor is checked after the signal, since a slot may have detached it.
    const int languageId =
        answer.value(QStringLiteral("data")).toMap().value(QStringLiteral("languageId")).toInt();
    if (m_adaptor)
        m_adaptor->openLanguageChannel(languageId, "", micMuted(), m_closeOriginal);
}

void TransLateAdapator::micStatusChanged(bool mute)
{
    if (!m_adaptor)
        return;
    // The two roles have separate refresh requests; the interpreter's carries no original-audio
    // switch.
    if (m_current.isTranslator)
        m_adaptor->refreshTranslatorConfig(mute);
    else
        m_adaptor->refeshTranslateConfig(mute, m_closeOriginal);
}

int TransLateAdapator::lastLanguageId() const
{
    return m_adaptor ? m_adaptor->getLastLanguageId() : -1;
}

void TransLateAdapator::setOriginalVolume(float volume)
{
    // 1.4 is stored as 1.0 and -0.2 as 0.0. The value is kept without an engine too, so
    // originalVolume() still reports the last setting.
    m_originalVolume = qBound(0.0f, volume, 1.0f);
    if (m_adaptor)
        m_adaptor->setAudioCompressLimit(0, m_originalVolume);
}

void TransLateAdapator::sendLanguageConfig(int languageId, bool closeOriginal, bool openChannel)
{
    // Set before the adaptor check, so the choice is remembered even when the request is dropped.
    m_closeOriginal = closeOriginal;
    // QVariantMap keeps its keys sorted, as the server expects them.
    const QVariantMap config{{QStringLiteral("meetingId"), m_meetingId},
                             {QStringLiteral("confNo"), m_confNumber},
                             {QStringLiteral("originalEnable"), !closeOriginal},
                             {QStringLiteral("languageId"), languageId}};
    if (!m_adaptor) {
        logMessage("UI", 2, "%s no engine, language %d dropped", "TransLateAdapator::sendLanguageConfig",
                   languageId);
        return;
    }
    // The account goes out in UTF-8 like the configuration itself, so a non-Latin account survives.
    const QByteArray account = RookSdkConvert::fromUtf8(m_adaptor->lastLoginResult().info.account).toUtf8();
    const QByteArray json = serializeJson(config);
    // The toUtf8() temporaries live until the end of this statement, so their pointers are valid
    // during the call and not afterwards.
    m_adaptor->sendTranslationLanguageConfig(m_confNumber.toUtf8().constData(), account.constData(),
                                             m_meetingId.toUtf8().constData(), json.constData());
    if (openChannel)
        m_adaptor->openLanguageChannel(languageId, "", micMuted(), closeOriginal);
}

void TransLateAdapator::openTranslatorChannel(int languageId)
{
    if (m_adaptor)
        m_adaptor->openLanguageTranslatorChanel(languageId, "", micMuted());
}

// The engine is told the default volume too, so client and engine agree on what the slider shows next.
void TransLateAdapator::closeLanguageChannel()
{
    m_closeOriginal = false;
    if (m_adaptor)
        m_adaptor->resetLanguageChannel(false);
    setOriginalVolume(kDefaultOriginalVolume);
}

void TransLateAdapator::reset()
{
    // Unlike closeLanguageChannel, this passes true to the engine and restores the default volume
    // only on the client's side. No signal is emitted.
    m_closeOriginal = false;
    if (m_adaptor)
        m_adaptor->resetLanguageChannel(true);
    m_originalVolume = kDefaultOriginalVolume;
    // Only these fields are cleared. The others keep the last message's values, so valid has to be
    // checked before they are read.
    m_current.valid = false;
    m_current.isTranslator = false;
    m_current.channels.clear();
    // clear() may keep the allocated memory; squeeze() gives it back.
    m_current.channels.squeeze();
}

QString TransLateAdapator::iconKeyForChannel(const TranslationChannel &channel)
{
    return iconKeyForArea(languageAreaForName(channel.nameEn));
}

// Without an engine the microphone counts as not muted.
bool TransLateAdapator::micMuted() const
{
    return m_adaptor && m_adaptor->isMicMuted();
}

} // namespace Translate
