/*
 * Maps a channel's English name to an area, an area to an icon key and a key to a picture path,
 * with one table behind the first two steps. "English" becomes "english", area 2, "us1" and then
 * ":res/meeting/tranlate/us1.png".
 */
#include "translatelanguages.h"

#include <array>

namespace Translate {

namespace {

struct Language
{
    const char *nameEn;
    int area;
    const char *iconKey;
};

// Names must be in lower case here, because only the name searched for is converted. The areas
// must keep the same numbers as TranslateItemView::Area, which receives them as plain int.
constexpr std::array<Language, 10> kLanguages{{
    {"chinese", LanguageArea::Chinese, "china1"},
    {"english", LanguageArea::English, "us1"},
    {"arabic", LanguageArea::Arabic, "arab2"},
    {"german", LanguageArea::German, "germany"},
    {"russian", LanguageArea::Russian, "russia2"},
    {"french", LanguageArea::French, "france1"},
    {"korean", LanguageArea::Korean, "korea1"},
    {"japanese", LanguageArea::Japanese, "janpan1"},
    {"spanish", LanguageArea::Spanish, "spanish3"},
    {"italian", LanguageArea::Italian, "italy1"},
}};

} // namespace

int languageAreaForName(const std::string &nameEn)
{
    const QString lower = QString::fromStdString(nameEn).toLower();
    for (const Language &language : kLanguages) {
        if (lower == QLatin1String(language.nameEn))
            return language.area;
    }
    return LanguageArea::OtherLanguage;
}

QString iconKeyForArea(int area)
{
    for (const Language &language : kLanguages) {
        if (language.area == area)
            return QLatin1String(language.iconKey);
    }
    // The closing, original-audio and other-language areas are not in the table and end here.
    return QString();
}

QString flagPicture(const QString &iconKey)
{
    return iconKey.isEmpty() ? QString() : QStringLiteral(":res/meeting/tranlate/%1.png").arg(iconKey);
}

} // namespace Translate
