/*
 * Answers the avatar widgets' questions from the adaptor's current state and turns engine results
 * into the service's signals. Getters read the adaptor on each call and keep no copy here, so a
 * widget has to ask again after a change signal. updateProfilePicture just starts the request; its
 * outcome arrives as updateProfileResult.
 */
#include "ovavatarpresenter.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

OvAvatarPresenter::OvAvatarPresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : OvAvatarService(parent)
    , adaptor(adaptor)
{
    connectEngineTo(
        adaptor, &RookSdkAdaptor::sigUpdateProfileResult, this, "OvAvatarService::updateProfileResult",
        [this](const RookSDK::OvUpdateProfileResult &result) {
            emit updateProfileResult(result.code, result.kind, RookSdkConvert::fromUtf8(result.value));
        });
    connectEngine(adaptor, &RookSdkAdaptor::sigUserNameChanged, this, &OvAvatarService::userNameChanged);
}

OvAvatarPresenter *OvAvatarPresenter::instance()
{
    // Built on the first call and shared by later ones, so the adaptor's instance is fetched once.
    static OvAvatarPresenter presenter(RookSdkAdaptor::getInstance());
    return &presenter;
}

QString OvAvatarPresenter::displayName() const
{
    return adaptor->displayName.get();
}

QString OvAvatarPresenter::profilePicture() const
{
    return adaptor->profilePicture.get();
}

void OvAvatarPresenter::setProfilePicture(const QString &url)
{
    adaptor->profilePicture.set(url);
}

QString OvAvatarPresenter::accountText() const
{
    return adaptor->accountTextC.get();
}

QString OvAvatarPresenter::phoneText() const
{
    return adaptor->accountTextB.get();
}

int OvAvatarPresenter::userId() const
{
    return adaptor->userId.load();
}

QString OvAvatarPresenter::enterpriseId() const
{
    return RookSdkConvert::fromUtf8(adaptor->getEnterpriseInfo().enterpriseId);
}

bool OvAvatarPresenter::inEnterprise() const
{
    return adaptor->inEnterprise.load();
}

QString OvAvatarPresenter::enterpriseName() const
{
    return RookSdkConvert::fromUtf8(adaptor->getEnterpriseInfo().enterpriseName);
}

bool OvAvatarPresenter::nameAvatarsForbidden() const
{
    // Any mode other than 0 counts as forbidden.
    return adaptor->enterpriseConfig().userAvatarMode != 0;
}

void OvAvatarPresenter::updateProfilePicture(const QString &path)
{
    // Type 2 is the picture kind that updateProfileResult reports. The UTF-8 buffer is a temporary
    // that lives until this call returns.
    adaptor->updateProfile(RookSDK::OvUserProfileType(2), path.toUtf8().constData());
}
