#include "ovloginimpl.h"

#include "ovjoinhandover.h"
#include "ovtarnloginwindow.h"

#include <ovawakeevent.h>
#include <oveventbus.h>
#include <rooksdkadaptor.h>

#include <QGuiApplication>
#include <QScreen>

OvLoginImpl::OvLoginImpl(QObject *parent)
    : QObject(parent)
    , m_handOver(new OvJoinHandOver(RookSdkAdaptor::getInstance(), this))
{
    connect(m_handOver, &OvJoinHandOver::meetingStarted, this, [this] {
        if (m_window)
            m_window->hide();
    });
    connect(m_handOver, &OvJoinHandOver::meetingFinished, this, [this] {
        if (m_window)
            m_window->show();
    });
    OvEventBus::instance()->subscribe(this, {OvAwakeEvent::kType});
}

OvLoginImpl::~OvLoginImpl()
{
    OvEventBus::instance()->unsubscribe(this);
    if (m_window)
        m_window->deleteLater();
}

void OvLoginImpl::showWindow()
{
    if (!m_window) {
        m_window = new OvTarnLoginWindow;
        connect(m_window, &OvTarnLoginWindow::closed, this, &OvLoginImpl::windowClosed);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
}

bool OvLoginImpl::event(QEvent *event)
{
    if (int(event->type()) != OvAwakeEvent::kType)
        return QObject::event(event);
    const auto *awake = dynamic_cast<const OvAwakeEvent *>(static_cast<OvEvent *>(event));
    if (m_window && awake)
        m_window->handleAwakeEvent(*awake);
    if (awake)
        m_handOver->handle(*awake);
    OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
    return true;
}
