#pragma once

#include <QObject>
#include <QString>

// What the change-password dialogs ask of the engine: the account of the last password sign-in, whether a
// text is its password (compared through a salted hash, never kept in clear), the enterprise's strong
// rule and the change itself, answered by passwordChangeAnswered. GUI thread only.
class OvPasswordEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString signInAccount() const = 0;
    virtual bool isSignInPassword(const QString &text) const = 0;
    virtual bool inEnterprise() const = 0;
    virtual void changePassword(const QString &account, const QString &oldPassword,
                                const QString &newPassword) = 0;

signals:
    // success with "0", or false with the engine's error code in decimal.
    void passwordChangeAnswered(bool success, const QString &code);
};

// The account page's view of the signed-in account and its requests, in Qt values. Reads come from the
// adaptor's cache each time; the setters write that cache as the page learns of a change. GUI thread only.
class OvUserAccountEngine : public QObject
{
    Q_OBJECT
public:
    // The engine's profile fields.
    enum ProfileKind { DisplayName = 0, Email = 1, Picture = 2 };

    using QObject::QObject;

    virtual QString displayName() const = 0;
    virtual void setDisplayName(const QString &name) = 0;
    virtual QString avatarUrl() const = 0;
    virtual QString accountId() const = 0;
    virtual QString secondAccountId() const = 0;
    virtual QString email() const = 0;
    virtual void setEmail(const QString &address) = 0;
    virtual bool emailVerified() const = 0;
    virtual void setEmailVerified(bool verified) = 0;
    virtual bool inEnterprise() const = 0;
    // The client configuration lets the user rename the account.
    virtual bool renameAllowed() const = 0;
    virtual QString enterpriseName() const = 0;
    virtual void updateProfile(ProfileKind kind, const QString &value) = 0;
    virtual void getEnterpriseConfig(const QString &account) = 0;
    // Tells every view of the account that its picture changed.
    virtual void announceProfilePictureChanged() = 0;
    // The engine of the change-password dialog, owned by this engine.
    virtual OvPasswordEngine *passwordEngine() = 0;

signals:
    void userNameChanged();
    void clientConfigChanged();
    void userNameCharacters(const QString &characters);
    void defaultNameCharacters(const QString &characters);
    void emailValidated();
    void profileUpdated(int code, const QString &message, int kind);
};
