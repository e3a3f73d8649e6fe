#include "secretstore.h"

std::unique_ptr<SecretStore> SecretStore::system()
{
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
