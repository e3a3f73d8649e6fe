/*
 * Scales an image to the exact size, without keeping its aspect ratio, and draws it through a
 * rounded clip path.
 */
#include "roundedpixmap.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

QPixmap roundedPixmap(const QImage &image, const QSize &size, int radius)
{
    if (image.isNull() || size.isEmpty())
        return QPixmap();
    QPixmap rounded(size);
    // A new pixmap's content is undefined, so the corners outside the clip are transparent only
    // through this fill.
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    painter.setClipPath(clip);
    painter.drawImage(QRect(QPoint(0, 0), size),
                      image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return rounded;
}
