#pragma once

#include "passwordresetengine.h"

class RookSdkAdaptor;

// The forced password reset's engine on the adaptor. GUI thread only.
class PasswordResetAdaptor : public PasswordResetEngine
{
    Q_OBJECT
public:
    // Null: the process-wide adaptor.
    explicit PasswordResetAdaptor(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    bool inEnterprise() const override;
    bool initialPassword() const override;
    void changePassword(const QString &account, const QString &oldPassword, const QString &newPassword,
                        const QString &code) override;
    void logout() override;
    void clearCacheLoginInfo() override;

private:
    RookSdkAdaptor *m_adaptor;
};

// The older dialogs' password rule with the signed-in account's enterprise flag.
bool checkPasswordRule(const QString &password);
