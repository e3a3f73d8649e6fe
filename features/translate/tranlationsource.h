#pragma once

#include <QMetaType>
#include <QStringList>
#include <QVector>

#include <string>

namespace Translate {

// One interpretation channel of the meeting; the names are UTF-8.
struct TranslationChannel
{
    int languageId = -1;
    std::string nameCn;
    std::string nameEn;
};

// The channel the listener hears, as the server last set it.
struct ListenChannel
{
    std::string text4;   // copied from the server's message, not read
    std::string text5;   // copied from the server's message, not read
    int languageId = -1; // -1: the original audio only
    bool originalEnable = false;
    std::string nameCn;
    std::string nameEn;
};

// The client's copy of the meeting's interpretation state. Switched off (not valid) until the server has
// announced interpretation for the meeting. Texts are UTF-8, as the server sends them.
struct TranlationSource
{
    bool valid = false;
    int messageType = 0; // 2: the administrator set the listener's channel
    std::string text1;   // copied from the server's message, not read
    std::string translatorAccount;
    QVector<TranslationChannel> channels;
    int flag = 0; // copied from the server's message, not read
    ListenChannel listenChannel;
    // Both above 0 when the local user interprets between these two languages.
    int translatorFirstLanguageId = -1;
    int translatorSecondLanguageId = -1;
    // The listener also hears the speaker's own audio and is taken off the interpretation channel.
    bool stopListening = false;
    bool isTranslator = false;
    // Call addresses of the meeting's interpreters (the account the message names).
    QStringList translatorUris;
};

} // namespace Translate

Q_DECLARE_METATYPE(Translate::TranlationSource)
