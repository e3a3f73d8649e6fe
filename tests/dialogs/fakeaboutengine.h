#pragma once

#include <ovaboutengine.h>

#include <QByteArrayList>

// The About page's engine as a test sets it: every request recorded, encryption by a given function.
class FakeAboutEngine : public OvAboutEngine
{
public:
    void requestClientConfig() override { ++clientConfigRequests; }
    bool managementEnabled() const override { return management; }
    QString securityKey() const override { return key; }
    QString managementPlatformUrl() const override { return platformUrl; }
    bool encryptAesCtr(const QByteArray &aesKey, const QByteArray &input, QByteArray *output) override
    {
        aesKeys.append(aesKey);
        plaintexts.append(input);
        if (!encrypts)
            return false;
        *output = cipher.isNull() ? input : cipher;
        return true;
    }
    void requestRsaEncrypt(const QByteArray &text) override { rsaRequests.append(text); }

    int clientConfigRequests = 0;
    bool management = true;
    bool encrypts = true;
    QString key = QStringLiteral("account-key");
    QString platformUrl = QStringLiteral("https://manage.example/console");
    // The encryption's output; the input itself when null.
    QByteArray cipher;
    QByteArrayList aesKeys;
    QByteArrayList plaintexts;
    QByteArrayList rsaRequests;
};
