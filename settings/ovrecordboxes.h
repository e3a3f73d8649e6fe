#pragma once

#include <QString>

// The recording page's cloud option boxes by object name, in the page's order, and the room key each box's
// change goes out under; the integer keys go out as 0 or 1.
struct OvRecordBox
{
    const char *box;
    const char *key;
};
extern const OvRecordBox recordBoxes[8];

// The key of a box's object name; empty for any other name.
QString recordKeyOfBox(const QString &box);
// The box that checking a box clears: separate sound and separate recording of each device exclude each
// other. Empty for every other box.
QString recordBoxExcludedBy(const QString &box);
