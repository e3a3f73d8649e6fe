#pragma once

#include <QObject>
#include <QString>

// What the proxy forms (the network page, the older proxy dialog) ask of the engine: its proxy kinds and the
// SOCKS5 test, whose answer ("OK" or a "SOCK_ERROR_…" code) arrives later. GUI thread only.
class OvProxyEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The engine's HTTP proxy (kind 1).
    virtual void setHttpProxy(const QString &host, int port) = 0;
    virtual void setMediaProxy(const QString &host, const QString &port) = 0;
    virtual void setSocksProxyParam(const QString &host, const QString &port, const QString &username,
                                    const QString &password) = 0;
    virtual void validateSocksProxy(const QString &host, int port, const QString &username,
                                    const QString &password) = 0;

signals:
    void socksProxyValidated(const QString &result);
};
