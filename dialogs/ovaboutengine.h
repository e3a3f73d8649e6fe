#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What the About page asks of the engine: the customer logo of the client configuration and the hand-off
// to the management platform (the signed-in account's key, AES-CTR in the engine, the engine's RSA). GUI
// thread only; answers arrive as signals on the GUI thread.
class OvAboutEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The client configuration of the interface customisation; may be answered at once from the cache.
    virtual void requestClientConfig() = 0;
    // The signed-in account may use the management platform.
    virtual bool managementEnabled() const = 0;
    virtual QString securityKey() const = 0;
    // The platform's base address from the server configuration.
    virtual QString managementPlatformUrl() const = 0;
    // The input encrypted under the 16-byte key, as long as the input; false when the engine refuses.
    virtual bool encryptAesCtr(const QByteArray &key, const QByteArray &input, QByteArray *output) = 0;
    // Answered by rsaEncryptResult.
    virtual void requestRsaEncrypt(const QByteArray &text) = 0;

signals:
    void clientConfigResult(int code, const QString &logoUrl);
    void rsaEncryptResult(const QString &text);
};
