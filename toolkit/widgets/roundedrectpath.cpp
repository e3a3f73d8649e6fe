/*
 * Visits the corners top-left, bottom-left, bottom-right and top-right, joining them by lines and
 * turning each with an arc or a sharp point.
 */
#include "roundedrectpath.h"

QPainterPath makeRoundedRectPath(const QRect &rect, int radius, int corners)
{
    const qreal x = rect.x();
    const qreal y = rect.y();
    const qreal w = rect.width();
    const qreal h = rect.height();
    const qreal r = radius;
    const qreal d = 2 * r;
    QPainterPath path;
    if (corners & 1) {
        // Angles run counter-clockwise from three o'clock: this arc goes from the top (90) to the
        // left (180). Radius 5 uses a 10 by 10 box.
        path.moveTo(x + r, y);
        path.arcTo(QRectF(x, y, d, d), 90, 90);
    } else {
        path.moveTo(x, y);
    }
    if (corners & 8) {
        path.lineTo(x, y + h - r);
        path.arcTo(QRectF(x, y + h - d, d, d), 180, 90);
    } else {
        path.lineTo(x, y + h);
    }
    if (corners & 4) {
        path.lineTo(x + w - r, y + h);
        path.arcTo(QRectF(x + w - d, y + h - d, d, d), 270, 90);
    } else {
        path.lineTo(x + w, y + h);
    }
    if (corners & 2) {
        path.lineTo(x + w, y + r);
        path.arcTo(QRectF(x + w - d, y, d, d), 0, 90);
    } else {
        path.lineTo(x + w, y);
    }
    return path;
}
