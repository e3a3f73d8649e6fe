#pragma once

#include <QString>

// What both generations of the network-test dialogs show, as pure rules.
namespace OvNetTestRules {
// The percentage shown after a number of one-second ticks: fast at first, slower later, 99 from tick 90 on,
// never 100.
int progressPercent(int tick);
// The spinner's next angle, one for every test dialog of the process: 0, 5, ... 360, then 0 again.
int advanceSpinnerAngle();
// A quality grade as 0 (best) to 3; any other value, negative ones too, is 4 (the weakest).
int gradeIndex(int grade);
// The grade's picture of the receive or send direction.
QString gradePicture(int grade, bool receive);
// A measurement truncated toward zero and its unit, with no blank between; a value no integer holds (not a
// number, out of range) reads 0.
QString measurementText(double value, const char *unit);
} // namespace OvNetTestRules
