#pragma once

#include <QString>

// The meeting room's option boxes of the settings pages, which both generations edit through
// OvMeetingRoomChangeSet.

// The conference page's boxes: the room key of a box's object name; empty for any other name. The two
// watermark boxes combine into the one "watermark" value.
QString conferenceKeyOfBox(const QString &box);
// "watermark": 1 the visible mark, 2 the invisible one, 3 both.
int watermarkValue(bool visible, bool invisible);
bool watermarkVisible(int value);
bool watermarkInvisible(int value);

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

class OvMeetingRoomChangeSet;
// A recording box's change put into the room's changes: its key as 0 or 1 and, when checking it clears
// another box, that box's key as 0. False, with nothing put, for a name that is no recording box.
bool putRecordBoxChange(OvMeetingRoomChangeSet &changes, const QString &box, bool on);
