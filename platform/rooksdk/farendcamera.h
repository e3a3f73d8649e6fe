#pragma once

#include <chrono>
#include <string>

namespace StandIn {

// A room camera that other participants steer. Positions are percentages: pan wraps around at 100, tilt
// runs from -50 (down) to 50 (up), zoom from 0 (1.0x) to 100 (2.0x). A step moves 5, a turn 10 a second
// until its stop. Runs on the engine thread only.
class FarEndCamera
{
public:
    using Clock = std::chrono::steady_clock;

    struct Position
    {
        double pan = 0;
        double tilt = 0;
        double zoom = 0;
    };

    // The commands' numbers are the client's: 0 to 14. False for any other number, which changes nothing.
    bool apply(int command, Clock::time_point now);
    Position at(Clock::time_point now) const;
    bool isMoving() const { return panRate != 0 || tiltRate != 0 || zoomRate != 0; }
    // "PTZ <pan>/<tilt>/<zoom factor>", as the camera's picture labels itself.
    std::string label(Clock::time_point now) const;

private:
    void settle(Clock::time_point now);

    Position settled;
    int panRate = 0;
    int tiltRate = 0;
    int zoomRate = 0;
    Clock::time_point since;
};

} // namespace StandIn
