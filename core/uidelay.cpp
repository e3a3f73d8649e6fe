/*
 * Scales waits by one process-wide factor, atomic so that threads may read it while another sets
 * it.
 */
#include "uidelay.h"

#include <QtGlobal>

#include <atomic>

namespace {
std::atomic<double> delayScale{1.0};
} // namespace

int uiDelayMs(int ms)
{
    const double scale = delayScale.load();
    if (ms <= 0 || scale == 1.0)
        return ms;
    // At scale 0.01, 200 ms becomes 2, while 10 ms rounds to 0 and is raised to 1.
    return qMax(1, qRound(ms * scale));
}

void setUiDelayScale(double scale)
{
    delayScale.store(scale > 0.0 ? scale : 1.0);
}

double uiDelayScale()
{
    return delayScale.load();
}
