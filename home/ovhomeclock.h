#pragma once

#include <QtGlobal>

// "Now" for the home presenter's time rules (the resume window, the conference timestamp); tests set it.
namespace OvHomeClock {
qint64 nowSeconds();
// A fixed time, or a negative value for the system clock.
void setNowSecondsForTest(qint64 seconds);
} // namespace OvHomeClock
