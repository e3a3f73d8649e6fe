// The local picture's mirror and the image options: the mirror turns the local and preview pictures, the
// options are only written down (the test picture has no noise or light to adjust).

#include "standinengine.h"

#include <string>

namespace StandIn {

namespace {
std::string optionsLine(const char *operation, bool enabled, int mode, int level)
{
    return std::string(operation) + " enabled:" + (enabled ? "1" : "0") + " mode:" + std::to_string(mode) +
           " level:" + std::to_string(level);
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

} // namespace StandIn
