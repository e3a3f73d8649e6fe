/*
 * Ranks resolution texts from 1 to 5 so that a room's ceiling and limit can be applied with
 * std::min, and turns ranks back into texts. The result fills the page's list and its shown value.
 * A value the user picks goes the other way, into the room's change set.
 */
#include "ovrecordresolution.h"

#include "ovmeetingroomchangeset.h"

#include <algorithm>

namespace {
const char *const resolutionTexts[] = {"480P", "720P", "1080P", "4K", "8K"};
constexpr int hd720 = 2;
constexpr int hd1080 = 3;
} // namespace

int recordResolutionIndex(const QString &text)
{
    for (int i = 0; i < 5; ++i)
        if (text == QLatin1String(resolutionTexts[i]))
            return i + 1;
    return 1;
}

QString recordResolutionText(int index)
{
    return index >= 1 && index <= 5 ? QString::fromLatin1(resolutionTexts[index - 1]) : QString();
}

OvRecordResolutionChoice recordResolutionChoice(const QString &maxResolution, const QString &limit,
                                                const QString &current, bool hrRecord, bool hdEnabled)
{
    OvRecordResolutionChoice choice;
    // A maximum of "4K" ranks 4 and is cut to 3, which offers "1080P" then "720P"; "480P" ranks 1,
    // so the loop below adds nothing.
    const int ceiling = maxResolution.isEmpty() ? (hdEnabled ? hd1080 : hd720)
                                                : std::min(recordResolutionIndex(maxResolution), hd1080);
    for (int index = ceiling; index >= hd720; --index)
        choice.offered.append(recordResolutionText(index));
    int shown;
    if (!current.isEmpty()) {
        shown = recordResolutionIndex(current);
        // A current "1080P" under a limit of "720P" becomes min(3, 2) = 2 and shows "720P".
        if (!limit.isEmpty())
            shown = std::min(shown, recordResolutionIndex(limit));
    } else if (!hrRecord) {
        shown = hd720;
    } else {
        shown = limit.isEmpty() || recordResolutionIndex(limit) >= hd1080 ? hd1080 : hd720;
    }
    choice.shown = recordResolutionText(shown);
    return choice;
}

void putChosenRecordResolution(OvMeetingRoomChangeSet &changes, const QString &text)
{
    const int index = recordResolutionIndex(text);
    if (index == hd720)
        changes.put(QStringLiteral("hrRecord"), false);
    else if (index == hd1080)
        changes.put(QStringLiteral("hrRecord"), true);
    changes.put(QStringLiteral("OVRECORDINGRESOLUTION"), text);
}
