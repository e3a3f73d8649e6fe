/*
 * Turns the call, configuration and local media records into one-line texts for the log, putting
 * each value into a numbered place of a template. Two helpers write booleans as words and put text
 * in quotation marks.
 */
#include "ovmeetingrecords.h"

#include <rooksdkconvert.h>

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString OvMakeCallInfo::logText() const
{
    // The six strings fill %1 to %6 in one pass. Each later arg call takes the lowest place left,
    // callMode %7 and then ignoreAV %8, so these calls must keep their order.
    return QStringLiteral("makeCallInfo: {number:%1, name:%2, vm:%3, am:%4, liveId:%5, scheduleId:%6, "
                          "callMode:%7, ignoreAV:%8}")
        .arg(number, quoted(name), flag(vm), flag(am), quoted(liveId), quoted(scheduleId))
        .arg(callMode)
        .arg(flag(ignoreAV));
}

QString OvMeetingConfig::logText() const
{
    // With all values passed in one call, a %1 inside a title or path is printed as typed and not
    // filled again.
    return QStringLiteral("{\"schemeTopic\": %1, \"quitWhenCallFinish\": %2, \"whiteboardSavePath\": %3, "
                          "\"strInviteLink\": %4, \"meetingTitle\": %5, \"cameraFlip\": %6, "
                          "\"startScheduledStartTime\": %7, \"liveUrl\": %8, }")
        .arg(schemeTopic, quoted(flag(quitWhenCallFinish)), quoted(whiteboardSavePath), quoted(strInviteLink),
             quoted(meetingTitle), flag(cameraFlip), startScheduledStartTime, liveUrl);
}

QString OvViewConfig::logText() const
{
    return QStringLiteral("{\"inviteVisible\": %1, \"showInviteLink\": %2, \"recordBtnVisible\": %3, "
                          "\"remoteControlCameraBtnVisible\": %4, \"keyBoardBtnVisible\": %5, "
                          "\"aiVirtualBGSelfUploadVisible\": %6, }")
        .arg(flag(inviteVisible), quoted(flag(showInviteLink)), quoted(flag(recordBtnVisible)),
             quoted(flag(remoteControlCameraBtnVisible)), quoted(flag(keyBoardBtnVisible)),
             flag(aiVirtualBGSelfUploadVisible));
}

QString OvLocalVideoInfo::logText() const
{
    // Here am is the inherited audioMuted; displayName and callUri are UTF-8 in the base record
    // and need converting first.
    return QStringLiteral("videoInfo: {displayName:%1, callUri:%2, vm:%3, am:%4, flipping:%5, audioOnly:%6, "
                          "withVideoMute:%7, withAudioMute:%8}")
        .arg(quoted(RookSdkConvert::fromUtf8(displayName)), quoted(RookSdkConvert::fromUtf8(callUri)),
             flag(vm), flag(audioMuted), flag(flipping), flag(audioOnly), flag(withVideoMute),
             flag(withAudioMute));
}
