#pragma once

#include <rooksdkmediarecords.h>

#include <string>

namespace StandIn {

// The simulated machine's microphones, speakers and cameras and which of them is in use. The client asks for
// the lists and chooses devices on its own thread and reads a list after the request has returned, so the
// lists change only through those requests.
class AudioDevices
{
public:
    AudioDevices();

    // Back to the devices of a fresh start: the system's default device of each kind in use.
    void reset();
    const RookSDK::OvArray<RookSDK::OvMediaDevInfo> &list(RookSDK::OvMediaDevType type) const;
    // Puts the device with that id in use; an empty id means the system's default device. False, with
    // nothing changed, for an id the kind does not have.
    bool choose(RookSDK::OvMediaDevType type, const std::string &id);
    // The name of the camera in use, empty when none is.
    std::string cameraInUse() const;
    // Whether the system's default device of the kind is the one in use.
    bool defaultInUse(RookSDK::OvMediaDevType type) const;
    // The name of the kind's device with that id, empty for an unknown id.
    std::string nameOf(RookSDK::OvMediaDevType type, const std::string &id) const;

private:
    RookSDK::OvArray<RookSDK::OvMediaDevInfo> microphones;
    RookSDK::OvArray<RookSDK::OvMediaDevInfo> speakers;
    RookSDK::OvArray<RookSDK::OvMediaDevInfo> cameras;
};

} // namespace StandIn
