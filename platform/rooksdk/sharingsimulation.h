#pragma once

#include "testpicturerenderer.h"

#include <rooksdkmediarecords.h>
#include <rooksdkrecords.h>

#include <cstdint>
#include <map>
#include <string>

namespace StandIn {

class AudioDevices;
class MeetingSimulation;
class StandInContext;

// The user's own share: the share and its capture (a screen, a window, a region, another video source or a
// media file played for 20 s), the X screens as monitors, the media-file check, and the requests of the
// whiteboard and of annotation, which the call carries to the others.
class SharingSimulation
{
public:
    SharingSimulation(StandInContext &context, MeetingSimulation &meeting, const AudioDevices &devices);

    void startContentSharing(RookSDK::OvDualStreamMode mode, bool second, bool third);
    void stopContentSharing();
    void startContentCapture(RookSDK::OvContentCaptureType type, const RookSDK::OvContentInfo &info,
                             bool separateWindow);
    void pauseContentCapture();
    void resumeContentCapture();
    void stopContentCapture();
    void setNotIgnoreCaptureWnd(RookSDK::OvWindowHandle window);
    void setNotExcludeWnd(RookSDK::OvWindowHandle window);
    void updateContentCaptureRegion(const char *monitor, int top, int bottom, int left, int right);
    RookSDK::OvMediaFileInfo getMediaFileType(const wchar_t *path);
    void seekContentCapture(std::int64_t position);
    void adjustContentVolume(float volume);
    const RookSDK::OvArray<RookSDK::OvMonitorInfo> &getMonitorList();

    void startWhiteboard();
    void stopWhiteboard();
    void cleanWhiteboard();
    void sendWhiteboardLine(const RookSDK::OvLine &line);
    void startAnnotation();
    void cleanAnnotation();
    void sendAnnotationLine(const RookSDK::OvLine &line);

    // The other video source's or the played video's picture in the content render window (engine thread).
    void addSharedSourcePicture(std::map<unsigned, TestPicture> &pictures) const;

private:
    // A share is running once both the share and its capture were asked for.
    void answerContentStarted();
    void startMediaPlayback(const std::string &path);
    void scheduleMediaProgress(int delayMs);
    void sendMediaEvent(RookSDK::OvMediaFileEventType type, bool playing = false);
    void endMediaPlayback();

    StandInContext &context;
    MeetingSimulation &meeting;
    const AudioDevices &devices;

    // Local content sharing (engine thread): whether the share and its capture were asked for.
    bool contentSharingAsked = false;
    bool contentCaptureAsked = false;
    bool contentStarted = false;
    // Others may annotate the share (the share's annotate argument).
    bool contentAnnotatable = false;
    // Another video source being shared (engine thread): the second camera's name or the address, drawn
    // into the content render window; empty while none is.
    std::string otherSourceTitle;
    std::string otherSourceKind;
    // A media file played into the share (engine thread). Every pause, seek, stop or new file starts a new
    // generation, which the pending progress reports of the old one find and drop.
    struct MediaPlayback
    {
        bool active = false;
        bool paused = false;
        bool video = false;
        std::string name; // the file name, UTF-8
        int position = 0; // milliseconds
        unsigned generation = 0;
        // Every file plays this long.
        static constexpr int duration = 20000;
        // The picture's "mm:ss / mm:ss".
        std::string timeText() const;
    };
    MediaPlayback media;
    // The X screens as the last getMonitorList found them; only the client's calling thread touches it.
    RookSDK::OvArray<RookSDK::OvMonitorInfo> monitors;
};

} // namespace StandIn
