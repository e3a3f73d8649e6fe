/*
 * Opens one login window and feeds it launch links. A link from the event bus passes through
 * eventFilter, is cloned into m_pendingEvent and goes on to the start-up window as soon as there
 * is one, whichever of the two came first. With a kick-out reason set, show opens the sign-in
 * window instead, so the reason must be set before show. When a window reports its hand-over, the
 * object schedules its own deletion or its owner's.
 */
#include "ovloginimpl.h"

#include "ovtarnloginwindow.h"

#include <logging.h>
#include <ovawakeevent.h>
#include <oveventbus.h>
#include <ovresourcemanager.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

OvLoginImpl::OvLoginImpl(QObject *parent)
    : QObject(parent)
{
    // The object filters its own events: links the bus delivers to it are picked up in
    // eventFilter.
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
    if (m_kickOutReason != OvLoginDef::KickOut_None) {
        showSignIn();
        return;
    }
    m_window = new OvTarnLoginWindow;
    m_window->setLoginWindowCallBack(this);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    // The start-up window paints no GL content: made a raster window, it comes without the GL driver, which
    // otherwise loads before its map; the first window that may carry GL content loads it.
    const bool rasterOnly = QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets);
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    // winId creates the native window now, while the attribute is set; the previous value is then
    // restored for later windows.
    m_window->winId();
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, rasterOnly);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    handOverPendingEvent();
}

void OvLoginImpl::showSignIn()
{
    m_signInWindow = new OvLoginWindow(nullptr);
    m_signInWindow->setLoginWindowCallBack(this);
    m_signInWindow->installEventFilter(this);
    m_signInWindow->navigation(OvLoginDef::Navigator_AVCode_Account, QVariant());
    m_signInWindow->show();
    m_signInWindow->raise();
    m_signInWindow->activateWindow();
}

void OvLoginImpl::handOverPendingEvent()
{
    if (!m_pendingEvent || !m_window)
        return;
    OvAwakeEvent *event = m_pendingEvent;
    // Cleared before the call: the event is no longer this object's to delete, neither in the
    // destructor nor when a newer link arrives.
    m_pendingEvent = nullptr;
    OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
    m_window->handleAwakeEvent(event);
}

bool OvLoginImpl::eventFilter(QObject *watched, QEvent *event)
{
    // The signed-out user closed the sign-in window without signing in: no other window of the client is
    // open.
    if (watched == m_signInWindow && event->type() == QEvent::Close) {
        logMessage("UI", 2, "OvLoginImpl: sign-in window closed before a sign-in, the client ends");
        QCoreApplication::quit();
    }
    if (watched == this && int(event->type()) == OvAwakeEvent::kType) {
        if (const auto *awake = dynamic_cast<const OvAwakeEvent *>(event)) {
            // A newer link replaces one still waiting for the window.
            delete m_pendingEvent;
            // A clone is kept because the delivered event belongs to its sender and may be gone
            // after this call.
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
    if (window == m_signInWindow) {
        // Without this, closing the window after its hand-over would still quit the client.
        m_signInWindow->removeEventFilter(this);
        m_signInWindow = nullptr;
    }
    // Deleting the owner is enough: the OvLogin destructor schedules this object's deletion too.
    if (m_autoDelete && parent())
        parent()->deleteLater();
    else
        deleteLater();
}
