#pragma once

#include <QPixmap>

class QImage;
class QSize;

// The image scaled to size and clipped to a rounded rectangle of that radius on a transparent ground,
// antialiased; a radius of half the larger side gives a circle. A null image gives a null pixmap.
QPixmap roundedPixmap(const QImage &image, const QSize &size, int radius);
