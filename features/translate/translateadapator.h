#pragma once

#include "tranlationsource.h"

#include <QMetaObject>
#include <QObject>

class RookSdkAdaptor;
namespace RookSDK {
struct OvTranlationSource;
}

namespace Translate {

// Simultaneous interpretation of a meeting: the last state the server announced, the listener's channel
// choice, the interpreter's channel and the original-audio switch and volume. The meeting window's
// presenter attaches the engine adaptor for as long as it lives; without one the requests are dropped.
// GUI thread only; the adaptor's reports arrive queued.
class TransLateAdapator : public QObject
{
    Q_OBJECT
public:
    static TransLateAdapator *instance();

    // Follows the adaptor's interpretation messages and microphone; nullptr detaches.
    void setAdaptor(RookSdkAdaptor *adaptor);
    RookSdkAdaptor *adaptor() const { return m_adaptor; }
    // The running call, named in every configuration message.
    void setCallState(const QString &meetingId, const QString &confNumber);

    // A message of the server: copied, the administrator's assignment confirmed, then announced.
    void dealWsMsg(const RookSDK::OvTranlationSource &msg);
    // The server's answer to a configuration: code 0 and a JSON object whose "code" is 0 mean success.
    void onConfigLanguageResult(int code, const QString &data);
    void micStatusChanged(bool mute);

    TranlationSource currentTranslation() const { return m_current; }
    bool isLocalTranslator() const { return m_current.isTranslator; }
    int lastLanguageId() const;
    bool isCloseOriginal() const { return m_closeOriginal; }
    float originalVolume() const { return m_originalVolume; }
    void setOriginalVolume(float volume);

    void sendLanguageConfig(int languageId, bool closeOriginal, bool openChannel);
    void openTranslatorChannel(int languageId);
    void closeLanguageChannel();
    // Forgets the interpretation state at the end of a call.
    void reset();

    // The flag's key of the channel's language, empty for a language without a flag.
    static QString iconKeyForChannel(const TranslationChannel &channel);

signals:
    void sigTranslationChanged(const Translate::TranlationSource &translation, bool istranslator);
    void sigTranslationConfig(bool isSuccess);

private:
    TransLateAdapator();
    bool micMuted() const;

    RookSdkAdaptor *m_adaptor = nullptr;
    QMetaObject::Connection m_gone;
    QMetaObject::Connection m_messages;
    QMetaObject::Connection m_microphone;
    QString m_meetingId;
    QString m_confNumber;
    TranlationSource m_current;
    bool m_closeOriginal = false;
    float m_originalVolume = 0.5f;
};

} // namespace Translate
