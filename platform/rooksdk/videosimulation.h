#pragma once

#include "testpicturerenderer.h"

#include <rooksdkmediarecords.h>
#include <rooksdkrecords.h>

#include <set>
#include <string>
#include <vector>

namespace StandIn {

class MeetingSimulation;
class SharingSimulation;
class StandInContext;

// The own camera and the render windows: the local, preview, remote and content windows the client hands
// over, the camera's test picture with its mirror and AI video effects, and the drawing of every window's
// picture at the frame pace. The image options the test picture cannot show are only written down.
class VideoSimulation
{
public:
    VideoSimulation(StandInContext &context, MeetingSimulation &meeting, const SharingSimulation &sharing);

    // A new engine session: no windows, no effects, the camera stopped and the named one in use.
    void reset(const std::string &camera);
    // Closes the render windows' connection to the X display (engine thread, as it stops).
    void closeRenderer();

    void setRenderResources(const RookSDK::OvArray<unsigned int> *windows);
    void setVideoRenderConfig(const RookSDK::OvArray<unsigned int> *windows, unsigned int contentWindow);
    void openOtherLocalPreview(unsigned int renderId);
    void closeOtherLocalPreview(unsigned int renderId);
    void clearOtherLocalPreview(unsigned int renderId);
    void startCamera();
    void stopCamera();
    // The camera now in use, named in the own picture from the engine thread's next turn.
    void useCamera(const std::string &name);

    void setLocalPreviewFlip(bool mirror);
    void setVirtualBgMode(RookSDK::OvVirtualBgMode mode);
    void setVirtualBgImg(const char *path);
    void setVideoFilterEffect(RookSDK::OvFilterStyle style, int level);
    void setVideoBeautyEffect(RookSDK::OvBeautyStyle style, int level);
    void setDigitalHumanOptions(int enable, const char *modelPath, const char *backgroundPath);
    void setVideoDenoiserOptions(bool enabled, RookSDK::OvVideoDenoiserOptions options);
    void setVideoLowLightEnhanceOptions(bool enabled, RookSDK::OvVideoLowLightEnhanceOptions options);
    void setRemoteContentSharpenEnabled(bool enabled);

    // The pictures in the render windows follow the call, the camera, the share and the account (engine
    // thread).
    void refreshPictures();

private:
    void drawTick();
    void applyEffects(TestPicture &picture) const;

    StandInContext &context;
    MeetingSimulation &meeting;
    const SharingSimulation &sharing;
    TestPictureRenderer renderer;

    // Engine thread, as everything below.
    std::vector<unsigned> localRenderIds;
    std::set<unsigned> previewRenderIds;
    bool cameraRunning = false;
    bool previewFlip = false; // the local pictures are mirrored
    std::string cameraName;   // the camera in use, named in the local picture
    // The AI video effects the own pictures show.
    struct VideoEffects
    {
        int backgroundMode = 0; // 0 off, 1 blur, 2 a picture
        std::string backgroundPicture;
        int beautyStyle = 0;
        int beautyLevel = 0;
        int filterStyle = 0;
        int filterLevel = 0;
        bool digitalHuman = false;
        std::string model;
    } effects;
    bool frameScheduled = false;
};

} // namespace StandIn
