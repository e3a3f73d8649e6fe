#pragma once

#include <rooksdkmediarecords.h>
#include <rooksdkrecords.h>

namespace StandIn {

class MeetingSimulation;
class StandInContext;

// The client's recording requests: the cloud recording, which the recording service accepts, and the local
// recording into the folder the client set, which the meeting simulation writes while a call runs.
class RecordingSimulation
{
public:
    RecordingSimulation(StandInContext &context, MeetingSimulation &meeting);

    void startCloudRecord();
    void stopCloudRecord();
    void setRecordingsFilePath(const RookSDK::OvLocalRecordStorePath &path);
    void startLocalRecord(const char *bizId, const RookSDK::OvLocalRecordBusinessInfo &info);
    void stopLocalRecord(const char *bizId);

private:
    StandInContext &context;
    MeetingSimulation &meeting;
};

} // namespace StandIn
