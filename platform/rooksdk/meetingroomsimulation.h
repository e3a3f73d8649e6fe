#pragma once

#include <rooksdkrecords.h>

#include <string>

namespace StandIn {

class StandInContext;

// The demo user's own cloud meeting room as the server keeps it: its record, the scheduled-call switch, the
// capacity offer and the updates of all three.
class MeetingRoomSimulation
{
public:
    explicit MeetingRoomSimulation(StandInContext &context);

    // A new engine session: the room as the demo data has it.
    void reset();

    void getMeetingRoomConfig();
    void updateConfConfig(const char *configJson, const char *roomId);
    void getConfigForChargeMeeting(const char *number);
    void updateConfigForChargeMeeting(const char *configJson, const char *number);
    void getMeetingCapacity(const char *number);

private:
    // The number is the signed-in demo user's own room.
    bool isOwnRoomNumber(const std::string &number) const;

    StandInContext &context;
    // The demo user's own room as the updates left it, until the engine shuts down (engine thread).
    RookSDK::OvCloudMeetingRoomResult keptRoom;
};

} // namespace StandIn
