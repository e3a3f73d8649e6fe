// The own camera and the render windows. The mirror turns the local and preview pictures, the AI video
// effects show in them (see TestPicture), the image options are only written down (the test picture has no
// noise or light to adjust).
#include "videosimulation.h"

#include "meetingsimulation.h"
#include "sharingsimulation.h"
#include "standincontext.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace StandIn {

namespace {

// Decides which test picture each render window shows and keeps the pictures moving. Calls that
// change a picture post their state change to the engine thread, followed by refreshPictures,
// which rebuilds the whole window map from the meeting, the share, the camera state and the
// effects. The map goes to the renderer, and drawTick then repeats itself while the renderer wants
// frames. One flag, frameScheduled, lets refreshes join a running chain of ticks instead of
// starting another. The denoiser and low light calls change no picture.
constexpr int frameInterval = 100;

std::string optionsLine(const char *operation, bool enabled, int mode, int level)
{
    return std::string(operation) + " enabled:" + (enabled ? "1" : "0") + " mode:" + std::to_string(mode) +
           " level:" + std::to_string(level);
}

// A picture the engine would decode: a regular file it can open.
bool readableFile(const std::string &path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
}

std::string fileName(const std::string &path)
{
    return std::filesystem::path(path).filename().string();
}

// Windows 5 and 9 read 2 [5 9]; an empty list reads 0 [].
std::string idList(const std::vector<unsigned> &ids)
{
    std::string text = std::to_string(ids.size()) + " [";
    for (size_t i = 0; i < ids.size(); ++i)
        text += (i ? " " : "") + std::to_string(ids[i]);
    return text + "]";
}

} // namespace

VideoSimulation::VideoSimulation(StandInContext &context, MeetingSimulation &meeting,
                                 const SharingSimulation &sharing)
    : context(context)
    , meeting(meeting)
    , sharing(sharing)
    , renderer(context.log)
{}

// Changes only the state held here; the windows follow at the next refreshPictures.
void VideoSimulation::reset(const std::string &camera)
{
    localRenderIds.clear();
    previewRenderIds.clear();
    previewFlip = false;
    effects = {};
    cameraRunning = false;
    cameraName = camera;
    frameScheduled = false;
}

void VideoSimulation::closeRenderer()
{
    renderer.close();
}

void VideoSimulation::useCamera(const std::string &name)
{
    context.later(0, [this, name] {
        cameraName = name;
        refreshPictures();
    });
}

// A null list counts as an empty one, which replaces the earlier remote ids like any other list.
// The ids are copied during the call, so the posted task does not depend on the client's array.
void VideoSimulation::setRenderResources(const RookSDK::OvArray<unsigned int> *windows)
{
    context.calls.note("setRenderResources");
    std::vector<unsigned> ids;
    if (windows)
        ids.assign(windows->begin(), windows->end());
    context.log.engine("remote render ids: " + idList(ids));
    context.later(0, [this, ids = std::move(ids)]() mutable {
        meeting.setRemoteRenderIds(std::move(ids));
        refreshPictures();
    });
}

void VideoSimulation::setVideoRenderConfig(const RookSDK::OvArray<unsigned int> *windows,
                                           unsigned int contentWindow)
{
    context.calls.note("setVideoRenderConfig");
    std::vector<unsigned> ids;
    if (windows)
        ids.assign(windows->begin(), windows->end());
    context.log.engine("local render ids: " + idList(ids) +
                       "; content render id: " + std::to_string(contentWindow));
    // Local windows and content window change in one task, so no refresh shows the new value of
    // one with the old value of the other.
    context.later(0, [this, ids = std::move(ids), contentWindow]() mutable {
        localRenderIds = std::move(ids);
        meeting.setContentRenderId(contentWindow);
        refreshPictures();
    });
}

// The ids form a set: a window opened twice needs only one close, and closing an unknown id
// changes nothing but still refreshes.
void VideoSimulation::openOtherLocalPreview(unsigned int renderId)
{
    context.calls.note("openOtherLocalPreview");
    context.later(0, [this, renderId] {
        previewRenderIds.insert(renderId);
        refreshPictures();
    });
}

void VideoSimulation::closeOtherLocalPreview(unsigned int renderId)
{
    context.calls.note("closeOtherLocalPreview");
    context.later(0, [this, renderId] {
        previewRenderIds.erase(renderId);
        refreshPictures();
    });
}

void VideoSimulation::clearOtherLocalPreview(unsigned int renderId)
{
    context.calls.note("clearOtherLocalPreview");
    context.later(0, [this, renderId] {
        previewRenderIds.erase(renderId);
        refreshPictures();
    });
}

// The running flag matters to the local windows only; extra previews show the own picture even
// while the camera is stopped.
void VideoSimulation::startCamera()
{
    context.calls.note("startCamera");
    context.later(0, [this] {
        cameraRunning = true;
        refreshPictures();
    });
}

void VideoSimulation::stopCamera()
{
    context.calls.note("stopCamera");
    context.later(0, [this] {
        cameraRunning = false;
        refreshPictures();
    });
}

// The camera picture goes into the local render windows while the camera runs and into every extra
// preview window; the remote participants' pictures into the windows their streams are assigned to.
void VideoSimulation::refreshPictures()
{
    // Built from scratch at each refresh, so a window that no source names any more drops out.
    // Later sources overwrite earlier ones: an id used both for a remote participant and for a
    // preview ends with the own picture.
    std::map<unsigned, TestPicture> pictures = meeting.remotePictures();
    sharing.addSharedSourcePicture(pictures);
    const std::string name =
        context.session.signedIn ? context.session.account.displayName.c_str() : "本地预览";
    // Filled by position: title, subtitle and tint are the first fields of TestPicture and must
    // stay in this order. The camera's name takes the subtitle's place here.
    TestPicture own{name, cameraName, 0};
    own.mirrored = previewFlip;
    applyEffects(own);
    if (cameraRunning) {
        for (unsigned id : localRenderIds)
            pictures[id] = own;
    }
    for (unsigned id : previewRenderIds)
        pictures[id] = own;
    // Done after all sources are merged, so id 0 never reaches the renderer, whichever of them
    // supplied it.
    pictures.erase(0u);
    renderer.setPictures(std::move(pictures));
    // A running chain of ticks picks up the new pictures by itself; a second chain beside it would
    // draw every window twice as often.
    if (renderer.wantsFrames() && !frameScheduled) {
        frameScheduled = true;
        context.later(0, [this] { drawTick(); });
    }
}

// Draws first and asks afterwards whether to go on, so the 100 ms come on top of the drawing time.
// When no more frames are wanted the flag is cleared, which lets a later refresh start a new
// chain; left set, it would keep the drawing stopped.
void VideoSimulation::drawTick()
{
    renderer.drawFrame();
    if (renderer.wantsFrames())
        context.thread.postUnscaled(frameInterval, [this] { drawTick(); });
    else
        frameScheduled = false;
}

// Expects a fresh picture, whose effect fields are still at their defaults. With a digital human
// the other effects stay out of both the picture and the label. Mode 2 with /a/room.png and filter
// style 3 at level 40 gives the label room.png · 滤镜 3 · 40.
void VideoSimulation::applyEffects(TestPicture &picture) const
{
    if (effects.digitalHuman) {
        picture.digitalHuman = true;
        picture.effects = "虚拟形象 " + fileName(effects.model);
        return;
    }
    std::string label;
    const auto add = [&label](const std::string &part) { label += (label.empty() ? "" : " · ") + part; };
    picture.background = effects.backgroundMode;
    if (effects.backgroundMode == 1)
        add("背景虚化");
    else if (effects.backgroundMode == 2)
        add(fileName(effects.backgroundPicture));
    if (effects.beautyStyle > 0 && effects.beautyLevel > 0) {
        picture.beautyLevel = effects.beautyLevel;
        add("美颜 " + std::to_string(effects.beautyStyle) + " · " + std::to_string(effects.beautyLevel));
    }
    if (effects.filterStyle > 0 && effects.filterLevel > 0) {
        picture.filterLevel = effects.filterLevel;
        add("滤镜 " + std::to_string(effects.filterStyle) + " · " + std::to_string(effects.filterLevel));
    }
    picture.effects = label;
}

void VideoSimulation::setLocalPreviewFlip(bool mirror)
{
    context.calls.note("setLocalPreviewFlip");
    context.log.engine(std::string("setLocalPreviewFlip ") + (mirror ? "true" : "false"));
    context.later(0, [this, mirror] {
        previewFlip = mirror;
        refreshPictures();
    });
}

void VideoSimulation::setVideoDenoiserOptions(bool enabled, RookSDK::OvVideoDenoiserOptions options)
{
    context.calls.note("setVideoDenoiserOptions");
    context.log.engine(optionsLine("setVideoDenoiserOptions", enabled, options.mode, options.level));
}

void VideoSimulation::setVideoLowLightEnhanceOptions(bool enabled,
                                                     RookSDK::OvVideoLowLightEnhanceOptions options)
{
    context.calls.note("setVideoLowLightEnhanceOptions");
    context.log.engine(optionsLine("setVideoLowLightEnhanceOptions", enabled, options.mode, options.level));
}

void VideoSimulation::setVirtualBgMode(RookSDK::OvVirtualBgMode mode)
{
    context.calls.note("setVirtualBgMode");
    context.log.engine("virtual background mode " + std::to_string(int(mode)));
    context.later(0, [this, mode] {
        effects.backgroundMode = int(mode);
        refreshPictures();
    });
}

// A refused path leaves the earlier picture in use. An accepted one shows nothing until the mode
// is 2, so path and mode may be set in either order.
void VideoSimulation::setVirtualBgImg(const char *path)
{
    context.calls.note("setVirtualBgImg");
    const std::string picture = textOf(path);
    if (!readableFile(picture)) {
        context.log.engine("virtual background picture " + picture + " refused: no readable file");
        return;
    }
    context.log.engine("virtual background picture " + picture);
    context.later(0, [this, picture] {
        effects.backgroundPicture = picture;
        refreshPictures();
    });
}

// Style and level are stored in one task, so a refresh never pairs a new style with an old level.
void VideoSimulation::setVideoBeautyEffect(RookSDK::OvBeautyStyle style, int level)
{
    context.calls.note("setVideoBeautyEffect");
    context.log.engine("beauty style " + std::to_string(int(style)) + " level " + std::to_string(level));
    context.later(0, [this, style, level] {
        effects.beautyStyle = int(style);
        effects.beautyLevel = level;
        refreshPictures();
    });
}

void VideoSimulation::setVideoFilterEffect(RookSDK::OvFilterStyle style, int level)
{
    context.calls.note("setVideoFilterEffect");
    context.log.engine("filter style " + std::to_string(int(style)) + " level " + std::to_string(level));
    context.later(0, [this, style, level] {
        effects.filterStyle = int(style);
        effects.filterLevel = level;
        refreshPictures();
    });
}

// The background path is only logged. Switching off leaves the model stored, and background,
// beauty and filter show again because their values were never touched.
void VideoSimulation::setDigitalHumanOptions(int enable, const char *modelPath, const char *backgroundPath)
{
    context.calls.note("setDigitalHumanOptions");
    if (!enable) {
        context.log.engine("digital human off");
        context.later(0, [this] {
            effects.digitalHuman = false;
            refreshPictures();
        });
        return;
    }
    const std::string background = textOf(backgroundPath);
    const std::string model = textOf(modelPath);
    context.log.engine("digital human on, model " + model +
                       (background.empty() ? std::string() : ", background " + background));
    context.later(0, [this, model] {
        effects.digitalHuman = true;
        effects.model = model;
        refreshPictures();
    });
}

void VideoSimulation::setRemoteContentSharpenEnabled(bool enabled)
{
    context.noteSwitch("setRemoteContentSharpenEnabled", enabled);
}

} // namespace StandIn
