/*
 * Passes the About engine's requests to the SDK adaptor and hands its answers back as Qt types.
 * Client configuration and RSA encryption are answered through signals connected in the
 * constructor, so their request methods return nothing. The other methods give their result
 * directly to the caller.
 */
#include "ovaboutadaptor.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

#include <vector>

// A null adaptor falls back to the shared instance.
OvAboutAdaptor::OvAboutAdaptor(RookSdkAdaptor *adaptor, QObject *parent)
    : OvAboutEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    // Done before connecting, because a queued signal can carry a custom type only once it is
    // registered.
    registerRookSdkMetaTypes();
    connectEngineTo(
        m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this, "OvAboutAdaptor::clientConfigResult",
        [this](const RookSDK::OvClientConfigResult &result) {
            emit clientConfigResult(result.code, RookSdkConvert::fromLatin1(result.uiCustomization.logoUrl));
        });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigRSAEncryptResult, this, "OvAboutAdaptor::rsaEncryptResult",
                    [this](const QString &text) { emit rsaEncryptResult(text); });
}

void OvAboutAdaptor::requestClientConfig()
{
    m_adaptor->getClientConfig("uicustomization", false);
}

bool OvAboutAdaptor::managementEnabled() const
{
    return m_adaptor->lastLoginResult().info.managementEnabled;
}

QString OvAboutAdaptor::securityKey() const
{
    return m_adaptor->getSecurityKey();
}

QString OvAboutAdaptor::managementPlatformUrl() const
{
    return RookSdkConvert::fromLatin1(m_adaptor->serverConfig().managementPlatformUrl);
}

bool OvAboutAdaptor::encryptAesCtr(const QByteArray &key, const QByteArray &input, QByteArray *output)
{
    // A copy, because the engine takes a non-const key pointer.
    QByteArray keyBytes = key;
    // The engine writes at most the capacity it is given, and AES-CTR writes exactly the input's length.
    std::vector<unsigned char> buffer(std::size_t(qMax(input.size(), 1)), 0);
    // For empty input this is 0, although the buffer holds one byte to keep its pointer valid.
    int length = input.size();
    const bool ok = m_adaptor->AESCTR_encrypt(
        reinterpret_cast<unsigned char *>(keyBytes.data()), keyBytes.size(),
        reinterpret_cast<const unsigned char *>(input.constData()), input.size(), buffer.data(), length);
    // On failure the caller's output stays untouched.
    if (!ok || length != input.size())
        return false;
    *output = QByteArray(reinterpret_cast<const char *>(buffer.data()), length);
    return true;
}

void OvAboutAdaptor::requestRsaEncrypt(const QByteArray &text)
{
    m_adaptor->RSA_encrypt(text.toStdString());
}
