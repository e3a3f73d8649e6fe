/*
 * Ties the single-instance guard to the window that should come forward. Messages the guard
 * receives are emitted again as this class's own signal, which can be connected to the activation.
 * Activating restores the window, raises it, stacks the client's other windows above it and gives
 * the input to the window or its modal dialog.
 */
#include "qtsingleapplication.h"

#include <QApplication>
#include <QWidget>

QtSingleApplication::QtSingleApplication(const QString &appId, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_guard(appId)
{
    connect(&m_guard, &SingleInstanceGuard::messageReceived, this, &QtSingleApplication::messageReceived);
}

bool QtSingleApplication::isRunning()
{
    return m_guard.isRunning();
}

bool QtSingleApplication::sendMessage(const QString &message, int timeout)
{
    return m_guard.sendMessage(message, timeout);
}

void QtSingleApplication::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    m_activationWindow = window;
    // Removing the connection first keeps it single: two calls with activateOnMessage would
    // otherwise activate twice per message.
    disconnect(this, &QtSingleApplication::messageReceived, this, &QtSingleApplication::activateWindow);
    if (activateOnMessage)
        connect(this, &QtSingleApplication::messageReceived, this, &QtSingleApplication::activateWindow);
}

QWidget *QtSingleApplication::activationWindow() const
{
    return m_activationWindow;
}

void QtSingleApplication::activateWindow()
{
    // The QPointer turns null once the window is deleted.
    if (!m_activationWindow)
        return;
    // For a shown window only the minimized flag is cleared, so a maximized one comes back
    // maximized.
    if (m_activationWindow->isHidden())
        m_activationWindow->showNormal();
    else
        m_activationWindow->setWindowState(m_activationWindow->windowState() & ~Qt::WindowMinimized);
    m_activationWindow->raise();
    raiseWindowGroup()->activateWindow();
}

QWidget *QtSingleApplication::raiseWindowGroup()
{
    // The client's other shown windows: those made without a parent (a meeting's request list, its
    // invitations) first, then the window's descendants in the order they were made, an overlay above the
    // window it was made for.
    QWidgetList members;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *widget : tops) {
        if (widget != m_activationWindow && !widget->parentWidget() && widget->isVisible())
            members.append(widget);
    }
    const QWidgetList descendants = m_activationWindow->findChildren<QWidget *>();
    for (QWidget *widget : descendants) {
        if (widget->isWindow() && widget->isVisible())
            members.append(widget);
    }
    QWidget *modal = QApplication::activeModalWidget();
    // A modal dialog outside the collected windows counts as none; everything is then raised in
    // the first pass.
    if (!members.contains(modal))
        modal = nullptr;
    // With a pop-up P and a modal dialog D owning C, the first pass raises P, the second D and C.
    const auto raiseUnlessInsideModal = [modal](QWidget *member, bool insideModal) {
        bool inside = false;
        for (QWidget *up = member; up && !inside; up = up->parentWidget())
            inside = up == modal;
        if (inside == insideModal)
            member->raise();
    };
    for (QWidget *member : qAsConst(members))
        raiseUnlessInsideModal(member, false);
    if (!modal)
        return m_activationWindow;
    for (QWidget *member : qAsConst(members))
        raiseUnlessInsideModal(member, true);
    return modal;
}
