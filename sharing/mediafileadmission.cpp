/*
 * Sorts media files into those that may be shared and those refused, by asking the engine about
 * each one. filterUnsupportedMediaFiles passes each file to judge, which turns the probe's type
 * and size into a verdict.
 */
#include "mediafileadmission.h"

#include <rooksdkadaptor.h>

#include <QDir>

#include <string>

namespace {

constexpr int kPathUnits = 1024; // the engine's path buffer, terminator included
constexpr qint64 kMaxPixels = 1920 * 1080;

// The numbers leave through the reason argument as plain integers, so they must not change.
enum Refusal { Admitted = 0, TooLarge = 1, NotMedia = 2 };

Refusal judge(RookSdkAdaptor *adaptor, const QString &file)
{
    const MediaFileProbe info = probeMediaFile(adaptor, file);
    if (info.type == RookSDK::OvMediaFileType_Unsupported || info.width < 0 || info.height < 0)
        return NotMedia;
    // Sizes come from the user's file: a 32-bit product of large ones wraps.
    return qint64(info.width) * qint64(info.height) > kMaxPixels ? TooLarge : Admitted;
}

} // namespace

MediaFileProbe probeMediaFile(RookSdkAdaptor *adaptor, const QString &file)
{
    const QString native = QDir::toNativeSeparators(file);
    // A path of 1023 units still fits, with the terminator as the 1024th.
    if (native.size() >= kPathUnits)
        return MediaFileProbe();
    const std::wstring wide = native.toStdWString();
    const RookSDK::OvMediaFileInfo info = adaptor->getMediaFileType(wide.c_str());
    return MediaFileProbe{info.mediaType, info.width, info.height};
}

QStringList filterUnsupportedMediaFiles(RookSdkAdaptor *adaptor, const QStringList &files, int *reason)
{
    QStringList kept;
    for (const QString &file : files) {
        // Each refusal overwrites the one before, so after several the last refused file decides
        // the reason.
        const Refusal refusal = judge(adaptor, file);
        if (refusal == Admitted)
            kept.append(file);
        else if (reason)
            *reason = refusal;
    }
    return kept;
}
