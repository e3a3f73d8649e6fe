#pragma once

#include <QObject>
#include <QString>

// What the forced password reset asks of the engine: the enterprise's strong rule, whether the sign-in
// used an initial password, the change itself (answered by passwordChangeAnswered), and the sign-out of
// a user who will not replace an initial password. GUI thread only.
class PasswordResetEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool inEnterprise() const = 0;
    virtual bool initialPassword() const = 0;
    virtual void changePassword(const QString &account, const QString &oldPassword,
                                const QString &newPassword, const QString &code) = 0;
    virtual void logout() = 0;
    virtual void clearCacheLoginInfo() = 0;

signals:
    // success with "0", or false with the engine's error code in decimal.
    void passwordChangeAnswered(bool success, const QString &code);
};
