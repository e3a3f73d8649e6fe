/*
 * Keeps one list of devices per kind and marks the device in use with isSelected inside the list
 * itself, so no separate record of the choice can drift from it. A reset loads the lists afresh
 * from the demo data, choosing moves the mark, and the queries read it back from the same lists. A
 * type that is neither microphone nor speaker is treated as camera throughout.
 */
#include "audiodevices.h"

#include "demodata.h"

namespace StandIn {

AudioDevices::AudioDevices()
{
    reset();
}

void AudioDevices::reset()
{
    microphones = Demo::microphones();
    speakers = Demo::speakers();
    cameras = Demo::cameras();
}

const RookSDK::OvArray<RookSDK::OvMediaDevInfo> &AudioDevices::list(RookSDK::OvMediaDevType type) const
{
    switch (type) {
    case RookSDK::OvMediaDevType_Microphone:
        return microphones;
    case RookSDK::OvMediaDevType_Speaker:
        return speakers;
    default:
        return cameras;
    }
}

bool AudioDevices::choose(RookSDK::OvMediaDevType type, const std::string &id)
{
    RookSDK::OvArray<RookSDK::OvMediaDevInfo> *devices = nullptr;
    if (type == RookSDK::OvMediaDevType_Microphone)
        devices = &microphones;
    else if (type == RookSDK::OvMediaDevType_Speaker)
        devices = &speakers;
    else
        devices = &cameras;
    // The search ends before any flag is written, so an unknown id leaves the current choice as it
    // was. If several devices match, the last one wins.
    int chosen = -1;
    for (int i = 0; i < devices->size(); ++i) {
        const RookSDK::OvMediaDevInfo &device = (*devices)[i];
        if (id.empty() ? device.isDefault : id == device.devId.c_str())
            chosen = i;
    }
    if (chosen < 0)
        return false;
    // Every flag is rewritten, which clears the old choice in the same pass: with three devices
    // and chosen 1 they become false, true, false.
    for (int i = 0; i < devices->size(); ++i)
        (*devices)[i].isSelected = i == chosen;
    return true;
}

std::string AudioDevices::cameraInUse() const
{
    for (const RookSDK::OvMediaDevInfo &camera : cameras) {
        if (camera.isSelected)
            return camera.devName.c_str();
    }
    return std::string();
}

bool AudioDevices::defaultInUse(RookSDK::OvMediaDevType type) const
{
    for (const RookSDK::OvMediaDevInfo &device : list(type)) {
        if (device.isSelected)
            return device.isDefault;
    }
    return false;
}

std::string AudioDevices::nameOf(RookSDK::OvMediaDevType type, const std::string &id) const
{
    for (const RookSDK::OvMediaDevInfo &device : list(type)) {
        if (id == device.devId.c_str())
            return device.devName.c_str();
    }
    return std::string();
}

} // namespace StandIn
