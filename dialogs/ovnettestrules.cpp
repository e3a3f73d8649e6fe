/*
 * Turns raw network-test numbers into what a dialog displays: percentage, spinner angle, grade
 * picture and measurement text. The functions work from their arguments alone, except for the
 * spinner, which keeps its angle between calls.
 */
#include "ovnettestrules.h"

#include <cmath>

namespace {
const char *const gradeNames[] = {"nice", "good", "commonly", "poor", "veak"};
int g_spinnerAngle = 0;
} // namespace

int OvNetTestRules::progressPercent(int tick)
{
    // The pieces meet at 70, 80 and 90, so the value never drops: tick 5 gives 17.5, shown as 17,
    // and tick 40 gives 85.
    double percent = 99;
    if (tick < 0)
        percent = 0;
    else if (tick <= 20)
        percent = 3.5 * tick;
    else if (tick <= 30)
        percent = 70 + (tick - 20);
    else if (tick <= 50)
        percent = 80 + 0.5 * (tick - 30);
    else if (tick <= 90)
        percent = 90 + 0.225 * (tick - 50);
    return static_cast<int>(percent);
}

int OvNetTestRules::advanceSpinnerAngle()
{
    g_spinnerAngle = g_spinnerAngle >= 360 ? 0 : g_spinnerAngle + 5;
    return g_spinnerAngle;
}

int OvNetTestRules::gradeIndex(int grade)
{
    return grade >= 0 && grade <= 3 ? grade : 4;
}

QString OvNetTestRules::gradePicture(int grade, bool receive)
{
    return QStringLiteral(":/res/net_test/net_test_%1_%2.png")
        .arg(receive ? QStringLiteral("recv") : QStringLiteral("send"),
             QLatin1String(gradeNames[gradeIndex(grade)]));
}

QString OvNetTestRules::measurementText(double value, const char *unit)
{
    // The bound keeps the cast within qint64; -0.7 reads 0.
    const bool representable = std::isfinite(value) && std::fabs(value) < 1e15;
    return QString::number(representable ? static_cast<qint64>(value) : 0) + QString::fromUtf8(unit);
}
