#pragma once

#include <QString>
#include <QStringList>

// Recording resolutions by their server texts: "480P", "720P", "1080P", "4K", "8K" are 1 to 5; any other
// text, the empty one too, counts as 1.
int recordResolutionIndex(const QString &text);
// The text of an index 1 to 5; empty for any other.
QString recordResolutionText(int index);

// What the recording page offers and shows for a room: the ceiling caps the list at "1080P" and never offers
// less than "720P"; the limit caps the shown value.
struct OvRecordResolutionChoice
{
    QStringList offered;
    QString shown;
};
OvRecordResolutionChoice recordResolutionChoice(const QString &maxResolution, const QString &limit,
                                                const QString &current, bool hrRecord, bool hdEnabled);

class OvMeetingRoomChangeSet;
// A resolution the user chose, put into the room's changes: "720P" turns the high-resolution flag off,
// "1080P" on, and every text becomes the room's recording resolution.
void putChosenRecordResolution(OvMeetingRoomChangeSet &changes, const QString &text);
