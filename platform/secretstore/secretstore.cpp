#include "secretstore.h"

#include "secretservicestore.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSecretStore)

namespace {
// Long enough for the bus to start the desktop's keyring daemon, short enough for a window waiting on it.
constexpr int kOpenTimeoutMs = 2000;
} // namespace

std::unique_ptr<SecretStore> SecretStore::system()
{
    QString reason;
    if (std::unique_ptr<SecretServiceStore> service = SecretServiceStore::open(kOpenTimeoutMs, &reason))
        return service;
    qCInfo(lcSecretStore).noquote() << "no Secret Service:" << reason << "- passwords are not remembered";
    return std::make_unique<NullSecretStore>();
}

bool NullSecretStore::store(const QString &, const QString &)
{
    return false;
}

QString NullSecretStore::lookup(const QString &) const
{
    return QString();
}

void NullSecretStore::remove(const QString &) {}
