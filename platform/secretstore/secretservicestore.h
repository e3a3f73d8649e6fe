#pragma once

#include "secretstore.h"

#include <QString>

#include <memory>

// The client's sign-in passwords in the desktop's Secret Service (libsecret), one item per account in the
// default keyring. It never unlocks a keyring or asks the user anything: a locked keyring keeps nothing and
// answers nothing.
class SecretServiceStore : public SecretStore
{
public:
    // The store, or null with the reason when no Secret Service with an unlocked default keyring answers
    // within timeoutMs. The wait runs on a thread of its own, so a silent bus costs the caller no more.
    static std::unique_ptr<SecretServiceStore> open(int timeoutMs, QString *reason = nullptr);
    ~SecretServiceStore() override;

    bool store(const QString &account, const QString &secret) override;
    QString lookup(const QString &account) const override;
    void remove(const QString &account) override;

    // How the item of an account is named in the user's keyring.
    static QString label(const QString &account);

private:
    struct Private;
    explicit SecretServiceStore(std::unique_ptr<Private> d);

    std::unique_ptr<Private> d;
};
