/*
 * Holds the tables and rules that link settings check boxes to room keys. The conference and
 * recording lookups scan their tables for an exact object name, and an empty result marks a name
 * that is not an option. putRecordBoxChange builds on the recording lookups to write a click into
 * a change set, including the box it excludes. The watermark functions pack two boxes into one
 * number and unpack it again.
 */
#include "ovroomboxes.h"

#include "ovmeetingroomchangeset.h"

namespace {
constexpr char separateAudioBox[] = "box_separateRecordAudio";
constexpr char separateDevicesBox[] = "box_allowSeparateRecord";

// Table order has no effect on the result; a new conference box needs only a row here whose name
// equals the widget's object name.
const struct
{
    const char *box;
    const char *key;
} conferenceBoxes[] = {
    {"box_tra", "subtitle"},
    {"box_enableWaitingRoom", "enableWaitingRoom"},
    {"box_allowEnterBeforePresenter", "allowEnterBeforePresenter"},
    {"box_inoutReminder", "inoutReminder"},
    {"box_displayConfNo", "displayConfNo"},
    {"cb_forceOnCamera", "forceVideoOn"},
    {"box_translate", "translate"},
    {"box_content_live", "enableContentLive"},
    {"box_content_on_hold", "enableContentLiveOnHold"},
    {"box_onlyOwnerInvite", "onlyOwnerInvite"},
    {"box_onlyScheduledCall", "onlyScheduledCall"},
};
} // namespace

QString conferenceKeyOfBox(const QString &box)
{
    for (const auto &option : conferenceBoxes)
        if (box == QLatin1String(option.box))
            return QLatin1String(option.key);
    return QString();
}

// Adds 1 and 2 as separate parts, so both marks give 3 and neither gives 0. The two readers below
// accept just 1 to 3; any other number reads as no mark.
int watermarkValue(bool visible, bool invisible)
{
    return (visible ? 1 : 0) + (invisible ? 2 : 0);
}

bool watermarkVisible(int value)
{
    return value == 1 || value == 3;
}

bool watermarkInvisible(int value)
{
    return value == 2 || value == 3;
}

const OvRecordBox recordBoxes[8] = {
    {"box_onlyMainImage", "onlyMainImage"},      {"box_addDeviceName", "addDeviceName"},
    {"box_multipleRecord", "multipleRecord"},    {separateAudioBox, "separateRecordAudio"},
    {separateDevicesBox, "allowSeparateRecord"}, {"box_forceRecord", "forceRecord"},
    {"box_transcription", "transcription"},      {"box_onlyAudioRecord", "recordMode"},
};

QString recordKeyOfBox(const QString &box)
{
    for (const OvRecordBox &option : recordBoxes)
        if (box == QLatin1String(option.box))
            return QLatin1String(option.key);
    return QString();
}

QString recordBoxExcludedBy(const QString &box)
{
    if (box == QLatin1String(separateAudioBox))
        return QLatin1String(separateDevicesBox);
    if (box == QLatin1String(separateDevicesBox))
        return QLatin1String(separateAudioBox);
    return QString();
}

// Checking box_allowSeparateRecord puts allowSeparateRecord as 1 and separateRecordAudio as 0 in
// the same change set. Unchecking it puts only its own 0 and leaves the partner as it was.
bool putRecordBoxChange(OvMeetingRoomChangeSet &changes, const QString &box, bool on)
{
    const QString key = recordKeyOfBox(box);
    if (key.isEmpty())
        return false;
    changes.put(key, int(on));
    const QString excluded = recordBoxExcludedBy(box);
    if (on && !excluded.isEmpty())
        changes.put(recordKeyOfBox(excluded), 0);
    return true;
}
