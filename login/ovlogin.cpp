/*
 * Forwards to an OvLoginImpl held by QPointer, so the setters and show do nothing once the impl
 * has deleted itself.
 */
#include "ovlogin.h"

#include "ovloginimpl.h"

OvLogin::OvLogin(QObject *parent)
    : QObject(parent)
    , m_impl(new OvLoginImpl(this))
{}

OvLogin::~OvLogin()
{
    if (m_impl) {
        // Unparented first, or the QObject destructor would delete the impl at once instead of
        // from the event loop.
        m_impl->setParent(nullptr);
        m_impl->deleteLater();
        m_impl = nullptr;
    }
}

void OvLogin::setAutoDelete(bool autoDelete)
{
    if (m_impl)
        m_impl->setAutoDelete(autoDelete);
}

void OvLogin::setKickOutReason(int reason)
{
    if (!m_impl || reason < KickOut_Common || reason > KickOut_NetWorkError)
        return;
    // The inner enum is one higher: KickOut_AuthFail, 1, is passed on as 2.
    m_impl->setKickOutReason(OvLoginDef::OvKickOutType(reason + 1));
}

void OvLogin::show()
{
    if (m_impl)
        m_impl->show();
}

OvLoginImpl *OvLogin::impl() const
{
    return m_impl;
}
