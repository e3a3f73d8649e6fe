// The checks of typed-in names and numbers, with a server's list of allowed characters: a name, a
// newline, then the list.
#include <displaynamerule.h>
#include <utils.h>

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const int cut = input.indexOf(QLatin1Char('\n'));
    const QString text = cut < 0 ? input : input.left(cut);
    const QString allowed = cut < 0 ? QString() : input.mid(cut + 1);
    checkDisplayName(text, allowed);
    checkDisplayName(text, QString());
    matchesSupportedCharacters(text, allowed);
    isValidPhoneNumber(text);
    isDigitsOnly(text);
    isValidEmail(text);
    static const QRegularExpression account(accountInputPattern());
    account.match(text);
    return 0;
}
