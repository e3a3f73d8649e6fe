// The JSON codec reads pages' and the add-in's texts: any text. What it writes it reads back as the same
// value.
#include <jsoncodec.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    bool parsed = false;
    const QVariant value = parseJson(text, parsed);
    bool written = false;
    const QByteArray once = serializeJson(value, written);
    if (!parsed || !written)
        return 0;
    bool reparsed = false;
    const QByteArray twice = serializeJson(parseJson(QString::fromUtf8(once), reparsed));
    if (!reparsed || once != twice) {
        qWarning("written %s, read back and written as %s", once.constData(), twice.constData());
        std::abort();
    }
    return 0;
}
