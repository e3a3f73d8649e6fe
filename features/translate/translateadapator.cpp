#include "translateadapator.h"

#include "translateengine.h"

#include <guithread.h>
#include <jsoncodec.h>
#include <logging.h>

#include <QVariantMap>

namespace Translate {

namespace {

constexpr float kDefaultOriginalVolume = 0.5f;

} // namespace

TransLateAdapator *TransLateAdapator::instance()
{
    static TransLateAdapator adapter;
    return &adapter;
}

void TransLateAdapator::setCallState(const QString &meetingId, const QString &confNumber)
{
    m_meetingId = meetingId;
    m_confNumber = confNumber;
}

void TransLateAdapator::dealWsMsg(const TranlationSource &message)
{
    mustBeOnGuiThread("TransLateAdapator::dealWsMsg");
    m_current = message;
    m_current.valid = true;
    m_closeOriginal = !message.listenChannel.originalEnable;
    if (message.messageType == 2)
        sendLanguageConfig(message.listenChannel.languageId, m_closeOriginal, false);
    emit sigTranslationChanged(m_current, message.isTranslator);
}

void TransLateAdapator::onConfigLanguageResult(int code, const QString &data)
{
    if (code != 0 || data.isEmpty()) {
        emit sigTranslationConfig(false);
        return;
    }
    const QVariantMap answer = parseJson(data).toMap();
    if (answer.value(QStringLiteral("code")).toInt() != 0) {
        emit sigTranslationConfig(false);
        return;
    }
    emit sigTranslationConfig(true);
    const int languageId =
        answer.value(QStringLiteral("data")).toMap().value(QStringLiteral("languageId")).toInt();
    if (m_engine)
        m_engine->openLanguageChannel(languageId, micMuted(), m_closeOriginal);
}

void TransLateAdapator::micStatusChanged(bool mute)
{
    if (!m_engine)
        return;
    if (m_current.isTranslator)
        m_engine->refreshTranslatorConfig(mute);
    else
        m_engine->refreshListenerConfig(mute, m_closeOriginal);
}

int TransLateAdapator::lastLanguageId() const
{
    return m_engine ? m_engine->lastLanguageId() : -1;
}

void TransLateAdapator::setOriginalVolume(float volume)
{
    m_originalVolume = qBound(0.0f, volume, 1.0f);
    if (m_engine)
        m_engine->setOriginalVolume(m_originalVolume);
}

void TransLateAdapator::sendLanguageConfig(int languageId, bool closeOriginal, bool openChannel)
{
    m_closeOriginal = closeOriginal;
    // QVariantMap keeps its keys sorted, as the server expects them.
    const QVariantMap config{{QStringLiteral("meetingId"), m_meetingId},
                             {QStringLiteral("confNo"), m_confNumber},
                             {QStringLiteral("originalEnable"), !closeOriginal},
                             {QStringLiteral("languageId"), languageId}};
    if (!m_engine) {
        logMessage("UI", 2, "%s no engine, language %d dropped", "TransLateAdapator::sendLanguageConfig",
                   languageId);
        return;
    }
    m_engine->sendLanguageConfig(m_confNumber, m_meetingId, serializeJson(config));
    if (openChannel)
        m_engine->openLanguageChannel(languageId, micMuted(), closeOriginal);
}

void TransLateAdapator::openTranslatorChannel(int languageId)
{
    if (m_engine)
        m_engine->openTranslatorChannel(languageId, micMuted());
}

void TransLateAdapator::closeLanguageChannel()
{
    m_closeOriginal = false;
    if (m_engine)
        m_engine->resetLanguageChannel(false);
    m_originalVolume = kDefaultOriginalVolume;
}

void TransLateAdapator::reset()
{
    m_closeOriginal = false;
    if (m_engine)
        m_engine->resetLanguageChannel(true);
    m_originalVolume = kDefaultOriginalVolume;
    m_current.valid = false;
    m_current.isTranslator = false;
    m_current.channels.clear();
    m_current.channels.squeeze();
}

bool TransLateAdapator::micMuted() const
{
    return m_engine && m_engine->isMicMuted();
}

} // namespace Translate
