#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

// What the tile painters of the effect lists share: the accent colour, SVG icons and decoded pictures.
namespace AIVideoTiles {

// Every list cell carries its AIItem under this role.
constexpr int kItemRole = Qt::UserRole + 1;

// The theme's accent colour "B1".
QColor accentColor();
// Draws the themed SVG file into the square.
void paintSvg(QPainter *painter, const QString &path, const QRectF &square);
// The picture scaled to size (device pixels), decoded once per file, size and modification time; a null
// pixmap when the file cannot be decoded. Resource pictures load through Qt, files through the image loader.
QPixmap scaledPicture(const QString &path, const QSize &size);
// Whether the client reports capability 15, which moves the tiles down by 8 pixels.
bool tilesShifted();

} // namespace AIVideoTiles
