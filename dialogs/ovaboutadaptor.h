#pragma once

#include "ovaboutengine.h"

class RookSdkAdaptor;

// The About page's engine on the adaptor. GUI thread only.
class OvAboutAdaptor : public OvAboutEngine
{
    Q_OBJECT
public:
    // Null: the process-wide adaptor.
    explicit OvAboutAdaptor(RookSdkAdaptor *adaptor = nullptr, QObject *parent = nullptr);

    void requestClientConfig() override;
    bool managementEnabled() const override;
    QString securityKey() const override;
    QString managementPlatformUrl() const override;
    bool encryptAesCtr(const QByteArray &key, const QByteArray &input, QByteArray *output) override;
    void requestRsaEncrypt(const QByteArray &text) override;

private:
    RookSdkAdaptor *m_adaptor;
};
