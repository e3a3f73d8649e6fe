#pragma once

#include <QCoreApplication>
#include <QString>

// The content tool menu's fixed entries, the same in every window that watches shared content: section 0
// is the clickable "标注" title, section 1 "共享缩放" offers the four zoom modes. Pure, any thread.
class ContentZoomMenu
{
    Q_DECLARE_TR_FUNCTIONS(ContentZoomMenu)
public:
    static int sectionCount() { return 2; }
    static QString sectionTitle(int section);
    static int entryCount(int section) { return section == 1 ? 4 : 0; }
    static QString entryTitle(int section, int index);
    // The zoom mode an entry of section 1 selects: its index for 0..3, fit-to-window for any other.
    static int zoomModeOf(int index) { return index >= 0 && index <= 3 ? index : 0; }
};
