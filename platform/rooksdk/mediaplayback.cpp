// The stand-in's playing of a shared media file: every file plays for 20 s, reporting its opening, its
// playing, its progress every 500 ms and its end; pause, resume, seek and stop answer as a real player does.
#include "sharingsimulation.h"

#include "standincontext.h"

#include <irooksdkcallbacks.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

namespace StandIn {

namespace {

// Both delays count from the start of the file, so the first progress report comes at about 700
// ms: 200 until playing, then one interval of 500.
constexpr int openedDelay = 100;
constexpr int playingDelay = 200;
constexpr int progressInterval = 500;

std::string lowerExtensionOf(const std::string &path)
{
    // A dot before the last slash belongs to a folder: "clips.v2/talk" has no extension, while
    // "clips/Talk.MP3" gives "mp3". Both kinds of slash are accepted.
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    std::string extension = path.substr(dot + 1);
    // The cast keeps bytes above 127 from reaching tolower as negative values, for which its
    // behaviour is undefined.
    for (char &c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

bool isAudioFile(const std::string &path)
{
    // A file with another extension, or with none, counts as video.
    const std::string extension = lowerExtensionOf(path);
    return extension == "mp3" || extension == "wav" || extension == "wma";
}

std::string minutesAndSeconds(int ms)
{
    // Whole seconds, rounded down, with negative times shown as zero: 65999 ms gives "01:05".
    const int seconds = std::max(ms, 0) / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

} // namespace

std::string SharingSimulation::MediaPlayback::timeText() const
{
    return minutesAndSeconds(position) + " / " + minutesAndSeconds(duration);
}

void SharingSimulation::startMediaPlayback(const std::string &path)
{
    // The new generation disowns reports still pending for an earlier file; the steps below
    // compare their copy of the number with the current one before they act.
    const unsigned generation = ++media.generation;
    const std::size_t slash = path.find_last_of("/\\");
    media.active = true;
    media.paused = false;
    media.video = !isAudioFile(path);
    media.name = slash == std::string::npos ? path : path.substr(slash + 1);
    media.position = 0;
    context.refreshPictures();
    context.later(openedDelay, [this, generation] {
        if (generation != media.generation)
            return;
        sendMediaEvent(RookSDK::OvMediaFileEventType_OPEN);
        const bool video = media.video;
        context.callbacks.send(
            [video](RookSDK::IRookSDKCallbacks &client) { client.onMediaFileStart(true, video); });
    });
    context.later(playingDelay, [this, generation] {
        if (generation != media.generation)
            return;
        sendMediaEvent(RookSDK::OvMediaFileEventType_PLAY, true);
        scheduleMediaProgress(progressInterval);
    });
}

// The next progress report of the current generation; the one at the duration ends the file.
void SharingSimulation::scheduleMediaProgress(int delayMs)
{
    // Taken when the report is scheduled, not when it runs, so that a pause, seek, stop or new
    // file in between makes this report void.
    const unsigned generation = media.generation;
    context.later(delayMs, [this, generation] {
        if (generation != media.generation || !media.active || media.paused)
            return;
        // The cap makes the last report land exactly on the duration, even after a seek to a
        // position that is no multiple of the interval.
        media.position = std::min(media.position + progressInterval, MediaPlayback::duration);
        sendMediaEvent(RookSDK::OvMediaFileEventType_PROGRESS);
        context.refreshPictures();
        if (media.position >= MediaPlayback::duration)
            endMediaPlayback();
        else
            scheduleMediaProgress(progressInterval);
    });
}

void SharingSimulation::sendMediaEvent(RookSDK::OvMediaFileEventType type, bool playing)
{
    RookSDK::OvMediaFileEventArg arg;
    arg.position = media.position;
    arg.duration = MediaPlayback::duration;
    arg.playing = playing;
    context.callbacks.send(
        [type, arg](RookSDK::IRookSDKCallbacks &client) { client.onShareMediaFileStatusChanged(type, arg); });
}

void SharingSimulation::endMediaPlayback()
{
    // A second call does nothing, so the client gets one stop per file. The position is left as it
    // is, and the STOP event reports where playing ended.
    if (!media.active)
        return;
    ++media.generation;
    media.active = false;
    sendMediaEvent(RookSDK::OvMediaFileEventType_STOP);
    const bool video = media.video;
    context.callbacks.send(
        [video](RookSDK::IRookSDKCallbacks &client) { client.onMediaFileStop(true, video); });
    context.refreshPictures();
}

void SharingSimulation::pauseContentCapture()
{
    context.calls.note("pauseContentCapture");
    context.log.engine("pauseContentCapture");
    context.later(0, [this] {
        if (!media.active || media.paused)
            return;
        // Voids the pending progress report. Without this, a pause and resume within one interval
        // would leave the old report valid beside the new one, and two chains would advance the
        // position.
        ++media.generation;
        media.paused = true;
        sendMediaEvent(RookSDK::OvMediaFileEventType_PAUSE);
    });
}

void SharingSimulation::resumeContentCapture()
{
    context.calls.note("resumeContentCapture");
    context.log.engine("resumeContentCapture");
    context.later(0, [this] {
        if (!media.active || !media.paused)
            return;
        ++media.generation;
        media.paused = false;
        sendMediaEvent(RookSDK::OvMediaFileEventType_PLAY, true);
        // Resuming waits a full interval again; the part of an interval played before the pause is
        // not counted.
        scheduleMediaProgress(progressInterval);
    });
}

void SharingSimulation::seekContentCapture(std::int64_t position)
{
    context.calls.note("seekContentCapture");
    context.log.engine("seekContentCapture " + std::to_string(position));
    context.later(0, [this, position] {
        if (!media.active)
            return;
        ++media.generation;
        // Clamped while still 64 bits wide, so a huge position becomes the duration instead of
        // being cut down to a wrong int.
        media.position = int(std::clamp<std::int64_t>(position, 0, MediaPlayback::duration));
        sendMediaEvent(RookSDK::OvMediaFileEventType_PROGRESS);
        context.refreshPictures();
        // A seek to the end finishes the file even while it is paused. Otherwise a paused file
        // reports its new position once and stays still until it is resumed.
        if (media.position >= MediaPlayback::duration)
            endMediaPlayback();
        else if (!media.paused)
            scheduleMediaProgress(progressInterval);
    });
}

void SharingSimulation::adjustContentVolume(float volume)
{
    context.calls.note("adjustContentVolume");
    // The volume is only logged; it changes nothing in the playback state. snprintf cuts an
    // overlong number to fit the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(volume));
    context.log.engine(std::string("adjustContentVolume ") + text);
}

} // namespace StandIn
