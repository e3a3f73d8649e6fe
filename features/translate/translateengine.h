#pragma once

#include <QByteArray>
#include <QString>

namespace Translate {

// The engine requests of interpretation, carried by whoever holds the engine (the meeting window's
// presenter). GUI thread only.
class TranslateEngine
{
public:
    virtual ~TranslateEngine() = default;

    // The listener's choice as the server's configuration message; the engine adds the account.
    virtual void sendLanguageConfig(const QString &confNumber, const QString &meetingId,
                                    const QByteArray &json) = 0;
    virtual void openLanguageChannel(int languageId, bool micMuted, bool closeOriginal) = 0;
    // The interpreter speaks into that language's channel; -1 leaves the interpreter's role.
    virtual void openTranslatorChannel(int languageId, bool micMuted) = 0;
    virtual void resetLanguageChannel(bool meetingEnd) = 0;
    virtual int lastLanguageId() = 0;
    virtual bool isMicMuted() const = 0;
    virtual void setOriginalVolume(float volume) = 0;
    virtual void refreshListenerConfig(bool micMuted, bool closeOriginal) = 0;
    virtual void refreshTranslatorConfig(bool micMuted) = 0;
};

} // namespace Translate
