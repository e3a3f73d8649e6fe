#pragma once

#include <QPainterPath>
#include <QRectF>

// The rectangle as a path whose corners chosen by the bits of corners (1 top-left, 2 top-right,
// 4 bottom-right, 8 bottom-left; 15 all) are rounded with the radius; the others stay square.
QPainterPath makeRoundedRectPath(const QRectF &rect, qreal radius, int corners);
