/*
 * Gives the colour text and stroke width for the toolbar's enum values and registers both enums
 * with Qt's meta-type system.
 */
#include "annotationaction.h"

namespace AnnotationPalette {

QString colorText(int color)
{
    switch (color) {
    case Red:
        return QStringLiteral("#ff6666");
    case Black:
        return QStringLiteral("#181818");
    case Blue:
        return QStringLiteral("#2081bf");
    case Yellow:
        return QStringLiteral("#ffc766");
    default:
        return QString();
    }
}

int toolWidth(int tool)
{
    switch (tool) {
    case Pencil:
        return 3;
    case MarkPen:
        return 18;
    case Eraser:
        return 30;
    // Mouse ends up here as well: it is a tool but draws no stroke.
    default:
        return 0;
    }
}

void registerTypes()
{
    qRegisterMetaType<AnnotationAction>("AnnotationAction");
    qRegisterMetaType<AnnotationColor>("AnnotationColor");
}

} // namespace AnnotationPalette
