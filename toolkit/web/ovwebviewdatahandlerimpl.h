#pragma once

#include "ovwebviewinterfaces.h"

class RookSdkAdaptor;

// The standard answer to a page's data requests: the gateway credentials from the engine adaptor, page
// data in the signed-in user's settings store, and two built-in keys ("configInfo", "globalColorConfig").
// GUI thread.
class OvWebViewDataHandlerImpl : public OvWebViewDataHandler
{
    Q_OBJECT
public:
    // Without an adaptor the process-wide one is asked.
    explicit OvWebViewDataHandlerImpl(QObject *parent = nullptr, RookSdkAdaptor *adaptor = nullptr);

    QString getApiGatewayParams() override;
    void setCacheData(const QString &key, const QString &value) override;
    QString getCacheData(const QString &key) override;

private:
    RookSdkAdaptor *adaptor;
};
