// The local picture's mirror, the image options and the AI video effects: the mirror turns the local and
// preview pictures, the effects show in them (see TestPicture), the options are only written down (the test
// picture has no noise or light to adjust).

#include "standinengine.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace StandIn {

namespace {
// Keeps the client's picture settings as engine state and turns them into what the test picture
// shows. Setters with a visible effect log the request, then post a task that stores the value and
// calls refreshPictures; applyEffects copies the stored effects into a picture. Storing and
// refreshing share one task, so the refresh sees the value that caused it. The noise and light
// options end at the log, as lines built by optionsLine.
std::string optionsLine(const char *operation, bool enabled, int mode, int level)
{
    return std::string(operation) + " enabled:" + (enabled ? "1" : "0") + " mode:" + std::to_string(mode) +
           " level:" + std::to_string(level);
}

// A picture the engine would decode: a regular file it can open.
bool readableFile(const std::string &path)
{
    // The overload with an error code makes a failed file query answer false instead of throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
}

std::string fileName(const std::string &path)
{
    return std::filesystem::path(path).filename().string();
}
} // namespace

// A digital human stands alone: the early return leaves background, beauty and filter at the
// values the picture came with. Otherwise the label joins the active effects in a fixed order, so
// blur with beauty style 2 at level 60 reads 背景虚化 · 美颜 2 · 60.
void StandInEngine::applyEffects(TestPicture &picture) const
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
    // Style and level must both be above zero; otherwise neither the level nor the label reaches
    // the picture.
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

void StandInEngine::setLocalPreviewFlip(bool mirror)
{
    context.calls.note("setLocalPreviewFlip");
    context.log.engine(std::string("setLocalPreviewFlip ") + (mirror ? "true" : "false"));
    context.later(0, [this, mirror] {
        previewFlip = mirror;
        refreshPictures();
    });
}

void StandInEngine::setVideoDenoiserOptions(bool enabled, RookSDK::OvVideoDenoiserOptions options)
{
    context.calls.note("setVideoDenoiserOptions");
    context.log.engine(optionsLine("setVideoDenoiserOptions", enabled, options.mode, options.level));
}

void StandInEngine::setVideoLowLightEnhanceOptions(bool enabled,
                                                   RookSDK::OvVideoLowLightEnhanceOptions options)
{
    context.calls.note("setVideoLowLightEnhanceOptions");
    context.log.engine(optionsLine("setVideoLowLightEnhanceOptions", enabled, options.mode, options.level));
}

// The number is stored as it comes; applyEffects passes it on to the picture and has labels for 1
// and 2 only.
void StandInEngine::setVirtualBgMode(RookSDK::OvVirtualBgMode mode)
{
    context.calls.note("setVirtualBgMode");
    context.log.engine("virtual background mode " + std::to_string(int(mode)));
    context.later(0, [this, mode] {
        effects.backgroundMode = int(mode);
        refreshPictures();
    });
}

// The file is checked at the call, and a refusal keeps the picture set before. Accepting one does
// not switch the mode: its name shows only while the background mode is 2.
void StandInEngine::setVirtualBgImg(const char *path)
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

// Style 0 or level 0 is stored like other values and takes the effect out of the picture at the
// next refresh.
void StandInEngine::setVideoBeautyEffect(RookSDK::OvBeautyStyle style, int level)
{
    context.calls.note("setVideoBeautyEffect");
    context.log.engine("beauty style " + std::to_string(int(style)) + " level " + std::to_string(level));
    context.later(0, [this, style, level] {
        effects.beautyStyle = int(style);
        effects.beautyLevel = level;
        refreshPictures();
    });
}

void StandInEngine::setVideoFilterEffect(RookSDK::OvFilterStyle style, int level)
{
    context.calls.note("setVideoFilterEffect");
    context.log.engine("filter style " + std::to_string(int(style)) + " level " + std::to_string(level));
    context.later(0, [this, style, level] {
        effects.filterStyle = int(style);
        effects.filterLevel = level;
        refreshPictures();
    });
}

// The third argument is ignored and the background path is only logged. Switching off clears just
// the flag, so the other stored effects show again.
void StandInEngine::setDigitalHumanOptions(int enable, const char *modelPath, const char *,
                                           const char *backgroundPath)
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

void StandInEngine::setRemoteContentSharpenEnabled(bool enabled)
{
    context.noteSwitch("setRemoteContentSharpenEnabled", enabled);
}

} // namespace StandIn
