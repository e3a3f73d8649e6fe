#pragma once

#include <QString>

#include <memory>

// Secrets kept by account outside the local database, for an automatic login. GUI thread only.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // false when the store refused or keeps nothing.
    virtual bool store(const QString &account, const QString &secret) = 0;
    // The empty text when nothing is kept for the account.
    virtual QString lookup(const QString &account) const = 0;
    virtual void remove(const QString &account) = 0;

    // The desktop's store; the null store when none answers.
    static std::unique_ptr<SecretStore> system();
};

// Keeps nothing: passwords are not remembered and automatic login is not offered.
class NullSecretStore : public SecretStore
{
public:
    bool store(const QString &account, const QString &secret) override;
    QString lookup(const QString &account) const override;
    void remove(const QString &account) override;
};
