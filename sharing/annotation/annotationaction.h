#pragma once

#include <QMetaType>
#include <QString>

// The annotation toolbar's commands; 0 to 3 are also the tool of a stroke.
enum AnnotationAction {
    Mouse = 0,
    Pencil = 1,
    MarkPen = 2,
    Eraser = 3,
    Clean = 4,
    Close = 5,
    Save = 6,
};
Q_DECLARE_METATYPE(AnnotationAction)

// The annotation palette.
enum AnnotationColor {
    Red = 0,
    Black = 1,
    Blue = 2,
    Yellow = 3,
};
Q_DECLARE_METATYPE(AnnotationColor)

namespace AnnotationPalette {
// The #rrggbb text of a palette colour; empty for a value outside the palette.
QString colorText(int color);
// The stroke width in content pixels a drawing tool gives; 0 for any other value.
int toolWidth(int tool);
// Registers AnnotationAction and AnnotationColor for queued connections (the engine adaptor registers
// OvUI::UILine).
void registerTypes();
} // namespace AnnotationPalette
