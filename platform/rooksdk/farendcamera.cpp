/*
 * Computes the camera's position from the elapsed time instead of updating it on a timer. It keeps
 * a settled position, the moment it was settled and a rate for each axis. at adds rate times
 * seconds to that position; apply first settles what has been reached so far and then changes a
 * rate or takes a step.
 */
#include "farendcamera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace StandIn {

namespace {
constexpr double kStep = 5;
constexpr int kTurnPerSecond = 10;

FarEndCamera::Position normalised(FarEndCamera::Position position)
{
    // fmod keeps the sign, so a pan of -5 is lifted to 95, while 103 becomes 3.
    position.pan = std::fmod(position.pan, 100.0);
    if (position.pan < 0)
        position.pan += 100.0;
    position.tilt = std::clamp(position.tilt, -50.0, 50.0);
    position.zoom = std::clamp(position.zoom, 0.0, 100.0);
    return position;
}
} // namespace

void FarEndCamera::settle(Clock::time_point now)
{
    settled = at(now);
    since = now;
}

bool FarEndCamera::apply(int command, Clock::time_point now)
{
    if (command < 0 || command > 14)
        return false;
    // Movement at the old rates is booked up to now first; otherwise a new rate would also count
    // for the time before the command. A turn from pan 90 at 10 a second is booked as 10 after 2
    // seconds.
    settle(now);
    switch (command) {
    case 0:
        panRate = -kTurnPerSecond;
        break;
    case 1:
        // A step leaves the rates alone, so a running turn goes on from the shifted position.
        settled.pan -= kStep;
        break;
    case 2:
        panRate = kTurnPerSecond;
        break;
    case 3:
        settled.pan += kStep;
        break;
    case 4:
        panRate = 0;
        break;
    case 5:
        tiltRate = kTurnPerSecond;
        break;
    case 6:
        settled.tilt += kStep;
        break;
    case 7:
        tiltRate = -kTurnPerSecond;
        break;
    case 8:
        settled.tilt -= kStep;
        break;
    case 9:
        tiltRate = 0;
        break;
    case 10:
        zoomRate = kTurnPerSecond;
        break;
    case 11:
        zoomRate = -kTurnPerSecond;
        break;
    case 12:
        settled.zoom += kStep;
        break;
    case 13:
        settled.zoom -= kStep;
        break;
    default:
        zoomRate = 0;
        break;
    }
    settled = normalised(settled);
    return true;
}

FarEndCamera::Position FarEndCamera::at(Clock::time_point now) const
{
    if (!isMoving())
        return settled;
    const double seconds = std::chrono::duration<double>(now - since).count();
    Position moved = settled;
    moved.pan += panRate * seconds;
    moved.tilt += tiltRate * seconds;
    moved.zoom += zoomRate * seconds;
    return normalised(moved);
}

std::string FarEndCamera::label(Clock::time_point now) const
{
    const Position position = at(now);
    char text[48];
    std::snprintf(text, sizeof text, "PTZ %d/%d/%.2f", static_cast<int>(position.pan),
                  static_cast<int>(position.tilt), 1.0 + position.zoom / 100.0);
    return text;
}

} // namespace StandIn
