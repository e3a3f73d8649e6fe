// Links that pages follow in the client's in-page schemes: any text as a link, and as the origin of the
// page that followed it.
#include <schemelink.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QUrl url(text, QUrl::TolerantMode);
    parseSchemeLink(url);
    parseSchemeLink(QUrl::fromEncoded(text.toUtf8()));
    isTrustedLinkInitiator(url, {QStringLiteral("meeting.example.invalid")});
    return 0;
}
