#pragma once

#include "tranlationsource.h"

#include <QObject>

namespace Translate {

class TranslateEngine;

// Simultaneous interpretation of a meeting: the last state the server announced, the listener's channel
// choice, the interpreter's channel and the original-audio switch and volume. The server's messages and
// the engine requests go through the meeting window's presenter, which installs the engine; without one
// the requests are dropped. GUI thread only.
class TransLateAdapator : public QObject
{
    Q_OBJECT
public:
    static TransLateAdapator *instance();

    // Not owned; the engine clears itself when it goes.
    void setEngine(TranslateEngine *engine) { m_engine = engine; }
    TranslateEngine *engine() const { return m_engine; }
    // The running call, named in every configuration message.
    void setCallState(const QString &meetingId, const QString &confNumber);

    // A message of the server: stored, the administrator's assignment confirmed, then announced.
    void dealWsMsg(const TranlationSource &message);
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

signals:
    void sigTranslationChanged(const Translate::TranlationSource &translation, bool isTranslator);
    void sigTranslationConfig(bool isSuccess);

private:
    TransLateAdapator() = default;
    bool micMuted() const;

    TranslateEngine *m_engine = nullptr;
    QString m_meetingId;
    QString m_confNumber;
    TranlationSource m_current;
    bool m_closeOriginal = false;
    float m_originalVolume = 0.5f;
};

} // namespace Translate
