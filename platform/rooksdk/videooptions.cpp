// The local picture's mirror, the image options and the AI video effects: the mirror turns the local and
// preview pictures, the options and effects are only written down (the test picture has no noise or light to
// adjust, and draws no effect yet).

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
} // namespace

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
}

void StandInEngine::setVirtualBgImg(const char *path)
{
    calls.note("setVirtualBgImg");
    const std::string picture = textOrEmpty(path);
    if (readableFile(picture))
        logFile.engine("virtual background picture " + picture);
    else
        logFile.engine("virtual background picture " + picture + " refused: no readable file");
}

void StandInEngine::setVideoBeautyEffect(RookSDK::OvBeautyStyle style, int level)
{
    calls.note("setVideoBeautyEffect");
    logFile.engine("beauty style " + std::to_string(int(style)) + " level " + std::to_string(level));
}

void StandInEngine::setVideoFilterEffect(RookSDK::OvFilterStyle style, int level)
{
    calls.note("setVideoFilterEffect");
    logFile.engine("filter style " + std::to_string(int(style)) + " level " + std::to_string(level));
}

void StandInEngine::setDigitalHumanOptions(int enable, const char *modelPath, const char *,
                                           const char *backgroundPath)
{
    calls.note("setDigitalHumanOptions");
    if (!enable) {
        logFile.engine("digital human off");
        return;
    }
    const std::string background = textOrEmpty(backgroundPath);
    logFile.engine("digital human on, model " + textOrEmpty(modelPath) +
                   (background.empty() ? std::string() : ", background " + background));
}

} // namespace StandIn
