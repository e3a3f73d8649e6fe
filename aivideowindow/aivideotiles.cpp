/*
 * Supplies the tile painters with the theme colour, SVG drawing, scaled pictures and the tile
 * shift flag. scaledPicture answers from its cache when it can; otherwise it calls decode, which
 * loads resource pictures through Qt and other files through the image loader, and stores the
 * scaled result.
 */
#include "aivideotiles.h"

#include <ovcapability.h>
#include <ovimagefile.h>
#include <ovthemeconfig.h>
#include <svgcolorizer.h>

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace AIVideoTiles {

QColor accentColor()
{
    return OvThemeConfig::instance()->color(QStringLiteral("B1"));
}

void paintSvg(QPainter *painter, const QString &path, const QRectF &square)
{
    QSvgRenderer renderer(SvgColorizer::instance()->loadColoredSvg(path));
    if (renderer.isValid())
        renderer.render(painter, square);
}

namespace {

QPixmap decode(const QString &path)
{
    if (path.contains(QLatin1String(":/res/aiicons/")))
        return QPixmap(path);
    int width = 0;
    int height = 0;
    QByteArray pixels;
    if (!loadImageFile(path, width, height, pixels) || pixels.isEmpty() || width <= 0 || height <= 0)
        return QPixmap();
    // QImage only wraps the loader's buffer, at four bytes a pixel: a row of 640 pixels takes 2560
    // bytes. The copy below gives the image its own memory, independent of the local buffer.
    const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), width, height, width * 4,
                       QImage::Format_ARGB32);
    return QPixmap::fromImage(image.copy());
}

} // namespace

QPixmap scaledPicture(const QString &path, const QSize &size)
{
    // Tiles repaint on every hover change; a 4 x 3 list of full-size uploads would otherwise decode twelve
    // large files each time.
    static QCache<QString, QPixmap> cache(48);
    const QFileInfo info(path);
    // The modification time is part of the key, so an overwritten file is decoded anew; its old
    // entry stays until the cache evicts it.
    const QString key = QStringLiteral("%1|%2|%3x%4")
                            .arg(path)
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(size.width())
                            .arg(size.height());
    if (QPixmap *cached = cache.object(key))
        return *cached;
    const QPixmap picture = decode(path);
    // A failure is not cached, so the next paint tries the file again.
    if (picture.isNull())
        return QPixmap();
    const QPixmap scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The cache owns this heap copy. Each entry has the default cost of 1, so it holds at most 48
    // pictures.
    cache.insert(key, new QPixmap(scaled));
    return scaled;
}

bool tilesShifted()
{
    return OvCapability::instance()->hasCapability(15);
}

} // namespace AIVideoTiles
