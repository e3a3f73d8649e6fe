/*
 * Moves video frames across the engine's boundary: copyFrom takes a private copy of the engine's
 * bytes, and engineFrame lends that copy back without copying again.
 */
#include "rooksdkqtrecords.h"

#include "rooksdk.h"

#include <cstring>
#include <new>

bool DigitalHumanOptions::operator==(const DigitalHumanOptions &other) const
{
    return enable == other.enable && modelPath == other.modelPath && secondText == other.secondText &&
           backgroundPath == other.backgroundPath;
}

bool SDKVideoFrameWrapper::copyFrom(const RookSDK::OvVideoFrame &frame, SDKVideoFrameWrapper &wrapper)
{
    // Null data or a negative length counts as an empty frame: the call still succeeds, with
    // length 0.
    const int length = frame.data && frame.length > 0 ? frame.length : 0;
    // The extra byte keeps the allocation from being of size zero when the frame is empty.
    unsigned char *bytes = new (std::nothrow) unsigned char[static_cast<std::size_t>(length) + 1];
    if (!bytes)
        return false;
    if (length > 0)
        std::memcpy(bytes, frame.data, static_cast<std::size_t>(length));
    // The buffer comes from new[], so it needs its own deleter; QSharedPointer would call plain
    // delete.
    wrapper.data = QSharedPointer<unsigned char>(bytes, [](unsigned char *buffer) { delete[] buffer; });
    wrapper.length = length;
    wrapper.width = frame.width;
    wrapper.height = frame.height;
    wrapper.format = frame.format;
    wrapper.rotation = frame.rotation;
    wrapper.stride = frame.stride;
    wrapper.mirror = frame.mirror;
    return true;
}

RookSDK::OvVideoFrame SDKVideoFrameWrapper::engineFrame() const
{
    RookSDK::OvVideoFrame frame;
    frame.data = data.data();
    frame.length = length;
    frame.width = width;
    frame.height = height;
    frame.format = format;
    frame.rotation = rotation;
    frame.stride = stride;
    frame.mirror = mirror;
    return frame;
}
