#pragma once

#include "sharesource.h"

#include <QList>

// Appends a kind-5 entry for every top-level window of another process the window system lists, with its
// title, process id and handle; windows without a title are the desktop's own and are skipped.
void listShareableWindows(QList<ShareSource> &out);
// The picker entry of kinds 2, 3, 4 and 6 with its text and icon; other kinds give an empty entry.
ShareSource makeShareSourceItem(int kind);
