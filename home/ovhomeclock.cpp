/*
 * Returns the system time in seconds unless a value of zero or more was stored, which then wins.
 */
#include "ovhomeclock.h"

#include <QDateTime>

#include <atomic>

namespace {
std::atomic<qint64> fixedHomeNow{-1};
} // namespace

qint64 OvHomeClock::nowSeconds()
{
    const qint64 fixed = fixedHomeNow.load();
    return fixed >= 0 ? fixed : QDateTime::currentSecsSinceEpoch();
}

void OvHomeClock::setNowSecondsForTest(qint64 seconds)
{
    fixedHomeNow.store(seconds);
}
