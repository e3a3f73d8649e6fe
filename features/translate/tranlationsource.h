#pragma once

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

// The client's copy of the meeting's interpretation state. Switched off (not valid) until the server has
// announced interpretation for the meeting.
struct TranlationSource
{
    bool valid = false;
    QStringList translatorUris; // call addresses of the meeting's interpreters
    QVector<TranslationChannel> channels;
    // Both above 0 when the local user interprets between these two languages.
    int translatorFirstLanguageId = -1;
    int translatorSecondLanguageId = -1;
};

} // namespace Translate
