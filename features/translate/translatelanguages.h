#pragma once

#include <QString>

#include <string>

namespace Translate {

// The ten languages the client knows by their English name (any case), with the row kind of the listener's
// dialog and the flag picture's key under ":res/meeting/tranlate/". Any other name is OtherLanguage with
// no flag: a channel of its own, never mistaken for closing the channel.
namespace LanguageArea {
enum Value {
    CloseChannel = 0,
    Chinese = 1,
    English = 2,
    Arabic = 3,
    German = 4,
    Russian = 5,
    French = 6,
    Korean = 7,
    Japanese = 8,
    Spanish = 9,
    Italian = 10,
    CloseOriginal = 11,
    OpenOriginal = 12,
    OtherLanguage = 13,
};
}

int languageAreaForName(const std::string &nameEn);
// Empty for areas without a flag.
QString iconKeyForArea(int area);
// ":res/meeting/tranlate/<key>.png", empty without a key.
QString flagPicture(const QString &iconKey);

} // namespace Translate
