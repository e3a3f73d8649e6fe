#include "ovloginimpl.h"

#include "ovtarnloginwindow.h"

#include <ovawakeevent.h>
#include <oveventbus.h>
#include <ovresourcemanager.h>

#include <QGuiApplication>
#include <QScreen>

OvLoginImpl::OvLoginImpl(QObject *parent)
    : QObject(parent)
{
    installEventFilter(this);
    OvEventBus::instance()->subscribe(this, {OvAwakeEvent::kType});
    OvResourceManager::registerResource(QStringLiteral("OvMeetingkit.rcc"));
}

OvLoginImpl::~OvLoginImpl()
{
    OvEventBus::instance()->unsubscribe(this);
    delete m_pendingEvent;
}

void OvLoginImpl::setAutoDelete(bool autoDelete)
{
    m_autoDelete = autoDelete;
}

void OvLoginImpl::setKickOutReason(OvLoginDef::OvKickOutType reason)
{
    m_kickOutReason = reason;
}

void OvLoginImpl::show()
{
    if (m_windowCreated)
        return;
    m_windowCreated = true;
    m_window = new OvTarnLoginWindow;
    m_window->setLoginWindowCallBack(this);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    handOverPendingEvent();
}

void OvLoginImpl::handOverPendingEvent()
{
    if (!m_pendingEvent || !m_window)
        return;
    OvAwakeEvent *event = m_pendingEvent;
    m_pendingEvent = nullptr;
    OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
    m_window->handleAwakeEvent(event);
}

bool OvLoginImpl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && int(event->type()) == OvAwakeEvent::kType) {
        if (const auto *awake = dynamic_cast<const OvAwakeEvent *>(event)) {
            // A newer link replaces one still waiting for the window.
            delete m_pendingEvent;
            m_pendingEvent = static_cast<OvAwakeEvent *>(awake->clone());
            handOverPendingEvent();
        }
    }
    return QObject::eventFilter(watched, event);
}

void OvLoginImpl::loginWindowHandedOver(QWidget *window)
{
    if (window == m_window)
        m_window = nullptr;
    if (m_autoDelete && parent())
        parent()->deleteLater();
    else
        deleteLater();
}
