#pragma once

#include <QPainterPath>
#include <QRect>

// The rectangle as an open path, counter-clockwise from the top-left, whose corners chosen by the bits of
// corners (1 top-left, 2 top-right, 4 bottom-right, 8 bottom-left; 15 all) are arcs of the radius; the
// others stay square. Filling or clipping closes it.
QPainterPath makeRoundedRectPath(const QRect &rect, int radius, int corners);
