#pragma once

#include <QPoint>
#include <QString>
#include <QVector>

class QPainter;

namespace OvUI {

// One stroke of annotation or whiteboard, as the sharing widgets draw it. Received strokes keep their
// points in the 1000 x 1000 space of the wire; the receiving widget scales them to its surface.
struct UILine
{
    int groupId = 0;
    QString color = QStringLiteral("#00000000");
    QString owner;  // call address of the participant who drew the line
    QString target; // call address of the participant whose content the line belongs to
    int width = 0;
    int tool = 0; // 0 none, 1 pencil, 2 highlighter, 3 eraser
    bool finished = false;
    QVector<QPoint> points;

    // Multiplies every point by the factors in single precision, truncated toward zero; a product out
    // of the 32-bit range becomes its smallest value.
    void scalePoints(float fx, float fy);
};

// The no-point value of drawLinePath.
constexpr QPoint NoLinePoint{-1, -1};

// Draws the line's path with the painter's pen, one call per segment, continuing from start (a piece of
// a stroke goes on from where the last one ended; NoLinePoint begins at the first point). Answers where
// the next piece continues: the end of an unfinished line, else NoLinePoint.
QPoint drawLinePath(QPainter &painter, const UILine &line, QPoint start);

} // namespace OvUI
