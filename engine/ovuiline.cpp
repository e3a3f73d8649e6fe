/*
 * Scales the points of a stroke to a surface and draws the stroke piece by piece, each call
 * handing back the point where the next one continues.
 */
#include "ovuiline.h"

#include <QLineF>
#include <QPainter>

#include <cmath>
#include <limits>

namespace OvUI {

namespace {
int scaled(int value, float factor)
{
    const float product = float(value) * factor;
    // 2147483648 is 2^31, just above the int range; converting such a product, or a NaN, to int
    // would be undefined.
    if (!std::isfinite(product) || product >= 2147483648.0f || product < -2147483648.0f)
        return std::numeric_limits<int>::min();
    // 333 x 1.5 = 499.5 gives 499, and -3 x 0.5 = -1.5 gives -1.
    return int(std::trunc(product));
}
} // namespace

void UILine::scalePoints(float fx, float fy)
{
    for (QPoint &point : points)
        point = QPoint(scaled(point.x(), fx), scaled(point.y(), fy));
}

QPoint drawLinePath(QPainter &painter, const UILine &line, QPoint start)
{
    if (line.tool == 0 || line.points.isEmpty())
        return NoLinePoint;
    QPoint from = start.x() == -1 ? line.points.first() : start;
    if (line.points.size() == 1) {
        painter.drawLine(QLineF(from, line.points.first()));
    } else {
        // With a start given, the first point is skipped: start (5,5) and points (6,6), (9,9) draw
        // (5,5) to (9,9).
        painter.drawLine(QLineF(from, line.points.at(1)));
        for (int i = 2; i < line.points.size(); ++i)
            painter.drawLine(QLineF(line.points.at(i - 1), line.points.at(i)));
    }
    return line.finished ? NoLinePoint : line.points.last();
}

} // namespace OvUI
