#pragma once

#include "sharesource.h"

#include <QVector>

struct TopLevelWindow;

// Whether a top-level window is one the user may share: shown or iconified, nobody's dialog or helper,
// another program's, managed by the window manager, in the taskbar, and of no panel, menu or notice type.
bool isShareableWindow(const TopLevelWindow &window, qint64 ownPid);
// Clears the list and fills it with a window source for every shareable top-level window, topmost first.
// Windows without a title are listed too.
void listShareableWindows(QVector<ShareSource> &out);
// The fixed tile of kinds 2, 3, 4 and 6 with its untranslated text and icon; other kinds give an empty
// source.
ShareSource makeShareSourceItem(int type);
