/*
 * Answers the account page and the change-password dialog from the engine adaptor's stored values
 * and passes their requests on to it. The getters ask the adaptor at each call and keep no copy of
 * their own. Requests return nothing; outcomes arrive as adaptor signals, which the constructors
 * relay as the engine interfaces' own signals, with SDK text turned into QString. Both classes
 * work on one adaptor, as the account engine hands its own to the password engine it creates.
 */
#include "ovuseraccountadaptor.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

// A null adaptor is replaced before m_password is made, since members are initialised in
// declaration order, so both engines end up on the same one. The password engine is a child of
// this object and is deleted with it.
OvUserAccountAdaptor::OvUserAccountAdaptor(RookSdkAdaptor *adaptor, QObject *parent)
    : OvUserAccountEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
    , m_password(new OvPasswordAdaptor(m_adaptor, this))
{
    // Done before the connections, as Qt must know a custom type such as OvUpdateProfileResult
    // before it can queue a signal that carries it.
    registerRookSdkMetaTypes();
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigUserNameChanged, this,
                    "OvUserAccountAdaptor::userNameChanged", [this] { emit userNameChanged(); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                    "OvUserAccountAdaptor::clientConfigChanged", [this] { emit clientConfigChanged(); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigUserServerConfigResult, this,
                    "OvUserAccountAdaptor::userNameCharacters",
                    [this](const QString &characters) { emit userNameCharacters(characters); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigUDefaultServerConfigResult, this,
                    "OvUserAccountAdaptor::defaultNameCharacters",
                    [this](const QString &characters) { emit defaultNameCharacters(characters); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigValidateMailSuccess, this,
                    "OvUserAccountAdaptor::emailValidated", [this] { emit emailValidated(); });
    connectEngineTo(
        m_adaptor, &RookSdkAdaptor::sigUpdateProfileResult, this, "OvUserAccountAdaptor::profileUpdated",
        [this](const RookSDK::OvUpdateProfileResult &result) {
            emit profileUpdated(result.code, RookSdkConvert::fromUtf8(result.message), result.kind);
        });
}

QString OvUserAccountAdaptor::displayName() const
{
    return m_adaptor->displayName.get();
}

void OvUserAccountAdaptor::setDisplayName(const QString &name)
{
    m_adaptor->displayName = name;
}

QString OvUserAccountAdaptor::avatarUrl() const
{
    return m_adaptor->profilePicture.get();
}

QString OvUserAccountAdaptor::accountId() const
{
    return m_adaptor->accountTextC.get();
}

QString OvUserAccountAdaptor::secondAccountId() const
{
    return m_adaptor->accountTextD.get();
}

QString OvUserAccountAdaptor::email() const
{
    return m_adaptor->accountTextA.get();
}

void OvUserAccountAdaptor::setEmail(const QString &address)
{
    m_adaptor->accountTextA = address;
}

bool OvUserAccountAdaptor::emailVerified() const
{
    return m_adaptor->emailVerified.load();
}

void OvUserAccountAdaptor::setEmailVerified(bool verified)
{
    m_adaptor->emailVerified.store(verified);
}

bool OvUserAccountAdaptor::inEnterprise() const
{
    return m_adaptor->inEnterprise.load();
}

bool OvUserAccountAdaptor::renameAllowed() const
{
    // Both flags come from one copy of the configuration. Renaming needs enableChangeName set and
    // lockDisplayName clear: true with true gives false, true with false gives true.
    const RookSDK::OvClientConfigResult config = m_adaptor->clientConfigResult();
    return config.uiCustomization.enableChangeName && !config.enterpriseConfig.lockDisplayName;
}

QString OvUserAccountAdaptor::enterpriseName() const
{
    return RookSdkConvert::fromUtf8(m_adaptor->getEnterpriseInfo().enterpriseName);
}

void OvUserAccountAdaptor::updateProfile(ProfileKind kind, const QString &value)
{
    // The cast goes by number, so ProfileKind's 0, 1 and 2 must stay equal to the SDK's values.
    // The UTF-8 buffer is a temporary that lasts only until the call returns.
    m_adaptor->updateProfile(RookSDK::OvUserProfileType(kind), value.toUtf8().constData());
}

void OvUserAccountAdaptor::getEnterpriseConfig(const QString &account)
{
    m_adaptor->getEnterpriseConfig(account.toUtf8().constData());
}

void OvUserAccountAdaptor::announceProfilePictureChanged()
{
    // Emitted on the adaptor itself, so its other listeners hear of the new picture too, not only
    // users of this engine.
    emit m_adaptor->sigUserProfileChanged();
}

OvPasswordEngine *OvUserAccountAdaptor::passwordEngine()
{
    return m_password;
}

OvPasswordAdaptor::OvPasswordAdaptor(RookSdkAdaptor *adaptor, QObject *parent)
    : OvPasswordEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    connectEngineTo(
        m_adaptor, &RookSdkAdaptor::sigPasswordChange, this, "OvPasswordAdaptor::passwordChangeAnswered",
        [this](bool success, const QString &code) { emit passwordChangeAnswered(success, code); });
}

QString OvPasswordAdaptor::signInAccount() const
{
    return m_adaptor->signInAccount.get();
}

bool OvPasswordAdaptor::isSignInPassword(const QString &text) const
{
    return m_adaptor->isSignInPassword(text);
}

bool OvPasswordAdaptor::inEnterprise() const
{
    return m_adaptor->inEnterprise.load();
}

void OvPasswordAdaptor::changePassword(const QString &account, const QString &oldPassword,
                                       const QString &newPassword)
{
    m_adaptor->changePassword(account.toUtf8().constData(), oldPassword.toUtf8().constData(),
                              newPassword.toUtf8().constData(), "");
}
