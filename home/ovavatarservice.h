#pragma once

#include <QObject>
#include <QString>

// What the avatar button, its card and the avatar editor need of the signed-in account, so that they stay
// free of the engine. GUI thread; the signals arrive queued from the engine's threads.
class OvAvatarService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString displayName() const = 0;
    virtual QString profilePicture() const = 0;
    virtual void setProfilePicture(const QString &url) = 0;
    // The account's identity text, which names the cropped picture's file.
    virtual QString accountText() const = 0;
    // A country code, "-" and the number.
    virtual QString phoneText() const = 0;
    virtual int userId() const = 0;
    // The account's enterprise, which names the older editor's cropped picture file; empty outside one.
    virtual QString enterpriseId() const = 0;
    virtual bool inEnterprise() const = 0;
    virtual QString enterpriseName() const = 0;
    // The enterprise forbids generated name avatars.
    virtual bool nameAvatarsForbidden() const = 0;
    virtual void updateProfilePicture(const QString &path) = 0;

signals:
    // kind 2 is the profile picture; value its new address.
    void updateProfileResult(int code, int kind, const QString &value);
    void userNameChanged();
};
