#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Translate {

// One interpretation channel of the meeting.
struct TranslationChannel
{
    int languageId = -1;
    QString nameCn;
    QString nameEn;
};

// The channel the listener hears, as the server last set it.
struct ListenChannel
{
    int languageId = -1; // -1: the original audio only
    bool originalEnable = false;
    QString nameCn;
    QString nameEn;
};

// The client's copy of the meeting's interpretation state. Switched off (not valid) until the server has
// announced interpretation for the meeting.
struct TranlationSource
{
    bool valid = false;
    int messageType = 0; // 2: the administrator set the listener's channel
    QString translatorAccount;
    QStringList translatorUris; // call addresses of the meeting's interpreters
    QVector<TranslationChannel> channels;
    ListenChannel listenChannel;
    // Both above 0 when the local user interprets between these two languages.
    int translatorFirstLanguageId = -1;
    int translatorSecondLanguageId = -1;
    // The listener also hears the speaker's own audio and is taken off the interpretation channel.
    bool stopListening = false;
    bool isTranslator = false;
};

} // namespace Translate

Q_DECLARE_METATYPE(Translate::TranlationSource)
