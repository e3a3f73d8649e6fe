/*
 * Passes the shared top-level watcher's change signal on to one delegate between install and
 * uninstall. The window id is not given to the watcher; it marks that a registration exists and
 * for which window.
 */
#include "systemwidgethook.h"

#include "systemwidgethookdelegate.h"

#include <toplevelwatcher.h>

SystemWidgetHook::SystemWidgetHook(SystemWidgetHookDelegate *delegate)
    : QWidget(nullptr)
    , m_delegate(delegate)
{}

SystemWidgetHook::~SystemWidgetHook()
{
    uninstall();
}

void SystemWidgetHook::install(WId window)
{
    if (window == m_window)
        return;
    // Another window replaces the first registration instead of leaving it behind.
    uninstall();
    m_window = window;
    TopLevelWindowWatcher *watcher = TopLevelWindowWatcher::instance();
    m_connection = connect(watcher, &TopLevelWindowWatcher::topLevelWindowsChanged, this, [this] {
        if (m_delegate)
            m_delegate->onTopLevelWindowsChanged();
    });
    watcher->start();
}

void SystemWidgetHook::uninstall()
{
    // A second call, or the destructor after an explicit uninstall, must not stop the shared
    // watcher again.
    if (!m_window)
        return;
    disconnect(m_connection);
    TopLevelWindowWatcher::instance()->stop();
    m_window = 0;
}
