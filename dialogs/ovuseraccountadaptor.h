#pragma once

#include "ovuseraccountengine.h"

class RookSdkAdaptor;

// The account page's and the change-password dialog's engine on the adaptor. The account identifier is the
// adaptor's account text C, the second identifier its text D. GUI thread only.
class OvUserAccountAdaptor : public OvUserAccountEngine
{
    Q_OBJECT
public:
    // Null: the process-wide adaptor.
    explicit OvUserAccountAdaptor(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    QString displayName() const override;
    void setDisplayName(const QString &name) override;
    QString avatarUrl() const override;
    QString accountId() const override;
    QString secondAccountId() const override;
    QString email() const override;
    void setEmail(const QString &address) override;
    bool emailVerified() const override;
    void setEmailVerified(bool verified) override;
    bool inEnterprise() const override;
    bool renameAllowed() const override;
    QString enterpriseName() const override;
    void updateProfile(ProfileKind kind, const QString &value) override;
    void getEnterpriseConfig(const QString &account) override;
    void announceProfilePictureChanged() override;
    OvPasswordEngine *passwordEngine() override;

private:
    RookSdkAdaptor *m_adaptor;
    OvPasswordEngine *m_password;
};

// The change-password dialog's engine on the adaptor. GUI thread only.
class OvPasswordAdaptor : public OvPasswordEngine
{
    Q_OBJECT
public:
    // Null: the process-wide adaptor.
    explicit OvPasswordAdaptor(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    QString signInAccount() const override;
    bool isSignInPassword(const QString &text) const override;
    bool inEnterprise() const override;
    void changePassword(const QString &account, const QString &oldPassword,
                        const QString &newPassword) override;

private:
    RookSdkAdaptor *m_adaptor;
};
