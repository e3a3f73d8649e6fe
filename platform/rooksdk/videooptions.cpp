// The local picture's mirror, the image options and the AI video effects: the mirror turns the local and
// preview pictures, the effects show in them (see TestPicture), the options are only written down (the test
// picture has no noise or light to adjust).

#include "standinengine.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace StandIn {

namespace {
std::string optionsLine(const char *operation, bool enabled, int mode, int level)
{
    return std::string(operation) + " enabled:" + (enabled ? "1" : "0") + " mode:" + std::to_string(mode) +
           " level:" + std::to_string(level);
}

std::string textOrEmpty(const char *text)
{
    return text ? text : "";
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
} // namespace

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
    calls.note("setLocalPreviewFlip");
    logFile.engine(std::string("setLocalPreviewFlip ") + (mirror ? "true" : "false"));
    later(0, [this, mirror] {
        previewFlip = mirror;
        refreshPictures();
    });
}

void StandInEngine::setVideoDenoiserOptions(bool enabled, RookSDK::OvVideoDenoiserOptions options)
{
    calls.note("setVideoDenoiserOptions");
    logFile.engine(optionsLine("setVideoDenoiserOptions", enabled, options.mode, options.level));
}

void StandInEngine::setVideoLowLightEnhanceOptions(bool enabled,
                                                   RookSDK::OvVideoLowLightEnhanceOptions options)
{
    calls.note("setVideoLowLightEnhanceOptions");
    logFile.engine(optionsLine("setVideoLowLightEnhanceOptions", enabled, options.mode, options.level));
}

void StandInEngine::setVirtualBgMode(RookSDK::OvVirtualBgMode mode)
{
    calls.note("setVirtualBgMode");
    logFile.engine("virtual background mode " + std::to_string(int(mode)));
    later(0, [this, mode] {
        effects.backgroundMode = int(mode);
        refreshPictures();
    });
}

void StandInEngine::setVirtualBgImg(const char *path)
{
    calls.note("setVirtualBgImg");
    const std::string picture = textOrEmpty(path);
    if (!readableFile(picture)) {
        logFile.engine("virtual background picture " + picture + " refused: no readable file");
        return;
    }
    logFile.engine("virtual background picture " + picture);
    later(0, [this, picture] {
        effects.backgroundPicture = picture;
        refreshPictures();
    });
}

void StandInEngine::setVideoBeautyEffect(RookSDK::OvBeautyStyle style, int level)
{
    calls.note("setVideoBeautyEffect");
    logFile.engine("beauty style " + std::to_string(int(style)) + " level " + std::to_string(level));
    later(0, [this, style, level] {
        effects.beautyStyle = int(style);
        effects.beautyLevel = level;
        refreshPictures();
    });
}

void StandInEngine::setVideoFilterEffect(RookSDK::OvFilterStyle style, int level)
{
    calls.note("setVideoFilterEffect");
    logFile.engine("filter style " + std::to_string(int(style)) + " level " + std::to_string(level));
    later(0, [this, style, level] {
        effects.filterStyle = int(style);
        effects.filterLevel = level;
        refreshPictures();
    });
}

void StandInEngine::setDigitalHumanOptions(int enable, const char *modelPath, const char *,
                                           const char *backgroundPath)
{
    calls.note("setDigitalHumanOptions");
    if (!enable) {
        logFile.engine("digital human off");
        later(0, [this] {
            effects.digitalHuman = false;
            refreshPictures();
        });
        return;
    }
    const std::string background = textOrEmpty(backgroundPath);
    const std::string model = textOrEmpty(modelPath);
    logFile.engine("digital human on, model " + model +
                   (background.empty() ? std::string() : ", background " + background));
    later(0, [this, model] {
        effects.digitalHuman = true;
        effects.model = model;
        refreshPictures();
    });
}

} // namespace StandIn
