#include "ovimagefile.h"

#include "logging.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cstring>
#include <limits>

namespace {

// The encoders an image file may be written with, by MIME type.
QByteArray encoderFormat(const char *mimeType)
{
    static const struct
    {
        const char *mimeType;
        const char *format;
    } encoders[] = {{"image/png", "png"},
                    {"image/jpeg", "jpeg"},
                    {"image/bmp", "bmp"},
                    {"image/gif", "gif"},
                    {"image/tiff", "tiff"}};
    if (!mimeType)
        return QByteArray();
    for (const auto &encoder : encoders) {
        if (std::strcmp(encoder.mimeType, mimeType) == 0) {
            const QByteArray format(encoder.format);
            return QImageWriter::supportedImageFormats().contains(format) ? format : QByteArray();
        }
    }
    return QByteArray();
}

} // namespace

bool loadImageFile(const QString &path, int &width, int &height, QByteArray &pixels)
{
    width = 0;
    height = 0;
    pixels.clear();
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QImage image;
    if (!image.loadFromData(file.readAll())) {
        logMessage("UI", 2, "%s cannot decode %s", "loadImageFile", path.toUtf8().constData());
        return false;
    }
    // Little-endian ARGB32 lies in memory as blue, green, red, alpha.
    // A picture this large has no use here, and its byte count would not fit the buffer's size type.
    if (qint64(4) * image.width() * image.height() > std::numeric_limits<int>::max()) {
        logMessage("UI", 2, "%s %s is too large (%dx%d)", "loadImageFile", path.toUtf8().constData(),
                   image.width(), image.height());
        return false;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int rowBytes = 4 * image.width();
    pixels.resize(rowBytes * image.height());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels.data() + y * rowBytes, image.constScanLine(y), size_t(rowBytes));
    width = image.width();
    height = image.height();
    return true;
}

bool saveImageFile(const QString &path, const char *mimeType, int width, int height, const QByteArray &pixels)
{
    if (path.isEmpty() || width <= 0 || height <= 0 || qint64(pixels.size()) < 4 * qint64(width) * height)
        return false;
    const QByteArray format = encoderFormat(mimeType);
    if (format.isEmpty()) {
        logMessage("UI", 2, "%s no encoder for %s", "saveImageFile", mimeType ? mimeType : "");
        return false;
    }
    const QImage source(reinterpret_cast<const uchar *>(pixels.constData()), width, height, 4 * width,
                        QImage::Format_ARGB32);
    // Dropping the alpha channel keeps the colour bytes as they are.
    const QImage opaque = source.convertToFormat(QImage::Format_RGB32);
    if (opaque.isNull())
        return false;
    // Written beside the target and moved over it only when complete: a failed encoding leaves no file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    if (!writer.write(opaque)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
