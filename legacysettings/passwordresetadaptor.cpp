/*
 * Forwards the password-reset engine's calls to the SDK adaptor and passes its password-change
 * answer back as a signal.
 */
#include "passwordresetadaptor.h"

#include <engineconnect.h>
#include <ovpasswordrules.h>
#include <rooksdkadaptor.h>

// A null adaptor selects the shared instance, so m_adaptor is set before the connection below uses
// it.
PasswordResetAdaptor::PasswordResetAdaptor(RookSdkAdaptor *adaptor, QObject *parent)
    : PasswordResetEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    connectEngineTo(
        m_adaptor, &RookSdkAdaptor::sigPasswordChange, this, "PasswordResetAdaptor::passwordChangeAnswered",
        [this](bool success, const QString &code) { emit passwordChangeAnswered(success, code); });
}

bool PasswordResetAdaptor::inEnterprise() const
{
    return m_adaptor->inEnterprise.load();
}

bool PasswordResetAdaptor::initialPassword() const
{
    return m_adaptor->initialPasswordFlag.load();
}

void PasswordResetAdaptor::changePassword(const QString &account, const QString &oldPassword,
                                          const QString &newPassword, const QString &code)
{
    // The UTF-8 buffers are temporaries that last until this statement ends; the pointers must not
    // be kept beyond the call.
    m_adaptor->changePassword(account.toUtf8().constData(), oldPassword.toUtf8().constData(),
                              newPassword.toUtf8().constData(), code.toUtf8().constData());
}

void PasswordResetAdaptor::logout()
{
    m_adaptor->logout();
}

void PasswordResetAdaptor::clearCacheLoginInfo()
{
    m_adaptor->clearCacheLoginInfo();
}

// Calls the two-argument overload, not itself, with the shared adaptor's enterprise state at the
// time of the call.
bool checkPasswordRule(const QString &password)
{
    return checkPasswordRule(password, RookSdkAdaptor::getInstance()->inEnterprise.load());
}
