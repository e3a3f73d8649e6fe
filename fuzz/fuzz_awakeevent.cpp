// Launch and hand-over links as the desktop hands them over: any text.
#include <ovawakeevent.h>

#include <QMetaProperty>

#include <cstddef>
#include <cstdint>
#include <memory>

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
    return 0;
}
