/*
 * Maps section and entry numbers to their texts through plain switches; a number outside the menu
 * gives an empty string.
 */
#include "contentzoommenu.h"

QString ContentZoomMenu::sectionTitle(int section)
{
    switch (section) {
    case 0:
        return tr("标注");
    case 1:
        return tr("共享缩放");
    default:
        return QString();
    }
}

QString ContentZoomMenu::entryTitle(int section, int index)
{
    // Section 0 is a title without entries.
    if (section != 1)
        return QString();
    switch (index) {
    case 0:
        return tr("100%适应窗口");
    case 1:
        return tr("适应宽度/高度");
    case 2:
        return QStringLiteral("150%");
    case 3:
        return QStringLiteral("200%");
    default:
        return QString();
    }
}
