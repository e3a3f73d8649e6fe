#pragma once

#include <QPoint>
#include <QString>
#include <QVector>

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
};

} // namespace OvUI
