#pragma once

#include <QString>

// The media player's texts and bar looks, as pure functions.
namespace MediaPlayerFormat {

// "mm:ss" below an hour, "hh:mm:ss" from an hour on; every number has at least two digits, hours may have
// more. Negative times read as 0.
QString timeText(qint64 milliseconds);
// The style of a progress or volume bar filled to fraction (clamped to 0..1) in the theme colour, the rest
// light, with round ends for a bar of that height.
QString barStyle(double fraction, int height);

} // namespace MediaPlayerFormat
