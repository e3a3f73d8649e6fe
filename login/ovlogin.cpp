#include "ovlogin.h"

#include "ovloginimpl.h"

OvLogin::OvLogin(QObject *parent)
    : QObject(parent)
    , m_impl(new OvLoginImpl(this))
{
    connect(m_impl, &OvLoginImpl::windowClosed, this, [this] {
        if (m_autoDelete)
            deleteLater();
        else if (m_impl)
            m_impl->deleteLater();
    });
}

OvLogin::~OvLogin()
{
    if (m_impl) {
        m_impl->setParent(nullptr);
        m_impl->deleteLater();
    }
}

void OvLogin::setAutoDelete(bool autoDelete)
{
    m_autoDelete = autoDelete;
}

void OvLogin::show()
{
    if (m_impl)
        m_impl->showWindow();
}
