/*
 * Copies a conference record field by field into a summary that leaves the member entries behind
 * and keeps only their number.
 */
#include "ovconfsummary.h"

// Stops a 64-bit build when the record changes size, so that a new field is not silently missing
// from the copy below.
static_assert(sizeof(void *) != 8 || sizeof(RookSDK::OvConfInfo) == 136, "keep the new summary fields");

OvConfSummary OvConfSummary::of(const RookSDK::OvConfInfo &info)
{
    OvConfSummary summary;
    RookSDK::OvConfInfo &figures = summary.info;
    figures.chairman = info.chairman;
    figures.text2 = info.text2;
    figures.text3 = info.text3;
    figures.totalPeopleNum = info.totalPeopleNum;
    figures.hasContent = info.hasContent;
    figures.totalEpCount = info.totalEpCount;
    figures.totalDisplayPeopleNum = info.totalDisplayPeopleNum;
    figures.holdCount = info.holdCount;
    figures.value44 = info.value44;
    figures.value48 = info.value48;
    figures.value52 = info.value52;
    figures.text4 = info.text4;
    figures.texts = info.texts;
    // The copied list stays empty, so the count must come from the source record.
    figures.joinedMembers.value = info.joinedMembers.value;
    summary.joinedMemberCount = info.joinedMembers.entries.size();
    return summary;
}
