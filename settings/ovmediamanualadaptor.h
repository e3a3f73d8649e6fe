#pragma once

#include "ovmediamanualengine.h"

class RookSdkAdaptor;

// The advanced media page's engine on the adaptor. GUI thread only.
class OvMediaManualAdaptor : public OvMediaManualEngine
{
    Q_OBJECT
public:
    // Null: the process-wide adaptor.
    explicit OvMediaManualAdaptor(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    void setManualMedia(const QVector<OvManualMediaChoice> &choices) override;
    bool voiceEnhancementEnabled() const override;

private:
    RookSdkAdaptor *m_adaptor;
};
