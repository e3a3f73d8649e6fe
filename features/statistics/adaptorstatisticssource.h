#pragma once

#include "callstatistics.h"

#include <QPointer>

class RookSdkAdaptor;

// The engine adaptor's statistics, copied out of the engine's record at once; empty once the adaptor is
// gone. GUI thread only.
class AdaptorStatisticsSource : public StatisticsSource
{
public:
    // Without an adaptor, the process-wide one.
    explicit AdaptorStatisticsSource(RookSdkAdaptor *adaptor = nullptr);

    CallStatistics statistics() override;

private:
    QPointer<QObject> m_adaptor;
};
