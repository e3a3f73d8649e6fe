/*
 * Looks up the room key for a recording check box, and the box it excludes, by exact object name,
 * giving an empty string when nothing matches.
 */
#include "ovrecordboxes.h"

namespace {
// The table and the exclusion rule share these two constants, so a renamed box has to change in
// one place here.
constexpr char separateAudioBox[] = "box_separateRecordAudio";
constexpr char separateDevicesBox[] = "box_allowSeparateRecord";
} // namespace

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
