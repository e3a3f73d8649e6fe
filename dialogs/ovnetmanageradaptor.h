#pragma once

#include "ovnetmanagerengine.h"

class RookSdkAdaptor;

// The network page's engine on the engine adaptor: its records are converted into Qt values on arrival.
// GUI thread only.
class OvNetManagerAdaptor : public OvNetManagerEngine
{
    Q_OBJECT
public:
    // Null adaptor: the process-wide one.
    explicit OvNetManagerAdaptor(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    void setHttpProxy(const QString &host, int port) override;
    void setMediaProxy(const QString &host, const QString &port) override;
    void setSocksProxyParam(const QString &host, const QString &port, const QString &username,
                            const QString &password) override;
    void validateSocksProxy(const QString &host, int port, const QString &username,
                            const QString &password) override;
    void logout() override;
    void getRouteList() override;
    void saveRouteCode(const QByteArray &code) override;
    void deleteRouteCode() override;
    void netTest() override;

private:
    RookSdkAdaptor *m_adaptor;
};
