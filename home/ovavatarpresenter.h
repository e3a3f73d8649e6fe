/*
 * Declares the engine-backed form of the abstract account service, so that widgets can work with
 * the base type while these overrides read from, or pass requests to, the adaptor.
 */
#pragma once

#include "ovavatarservice.h"

class RookSdkAdaptor;

// The avatar widgets' account service over the adaptor. GUI thread.
class OvAvatarPresenter : public OvAvatarService
{
    Q_OBJECT
public:
    explicit OvAvatarPresenter(RookSdkAdaptor *adaptor, QObject *parent = nullptr);
    static OvAvatarPresenter *instance();

    QString displayName() const override;
    QString profilePicture() const override;
    void setProfilePicture(const QString &url) override;
    QString accountText() const override;
    QString phoneText() const override;
    int userId() const override;
    QString enterpriseId() const override;
    bool inEnterprise() const override;
    QString enterpriseName() const override;
    bool nameAvatarsForbidden() const override;
    void updateProfilePicture(const QString &path) override;

private:
    // Borrowed, not deleted by this class, so it has to outlive the presenter.
    RookSdkAdaptor *adaptor;
};
