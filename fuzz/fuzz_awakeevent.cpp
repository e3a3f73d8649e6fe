// Launch and hand-over links as the desktop hands them over: any text. A display name read from the link
// as Base64 is whole text: no lone surrogate, no replacement of a broken sequence.
#include <displaynamerule.h>
#include <ovawakeevent.h>

#include <QMetaProperty>
#include <QUrlQuery>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

bool isWholeText(const QString &text)
{
    return !text.contains(QChar::ReplacementCharacter) && withoutLoneSurrogates(text).size() == text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString link = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const std::unique_ptr<OvAwakeEvent> event(OvAwakeEvent::fromUrl(link));
    if (!event)
        return 0;
    const QMetaObject *meta = event->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        meta->property(i).read(event.get());
    event->isLoginRequest();
    event->isAutoAudioMute();
    event->isAutoVideoMute();
    const std::unique_ptr<OvEvent> copy(event->clone());
    // A name that changed from what the link holds was decoded, and must be whole.
    const QString given =
        QUrlQuery(QUrl(link).query()).queryItemValue(QStringLiteral("displayName"), QUrl::FullyDecoded);
    if (event->displayName() != given && !isWholeText(event->displayName()) && isWholeText(given)) {
        std::fprintf(stderr, "awake event: a decoded display name is no whole text\n");
        std::abort();
    }
    return 0;
}
