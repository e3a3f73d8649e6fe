#pragma once

#include <QWidget>

class SystemWidgetHookDelegate;

// Tells the meeting window while the share-source picker is open that a top-level window of the desktop
// appeared or went away, so the picker's window list stays current. It listens to the window system's
// top-level watcher from install until uninstall; installing again, also for another window, keeps one
// registration. A parentless widget that is never shown. GUI thread only.
class SystemWidgetHook : public QWidget
{
    Q_OBJECT
public:
    explicit SystemWidgetHook(SystemWidgetHookDelegate *delegate);
    ~SystemWidgetHook() override;

    void install(WId window);
    void uninstall();
    bool isInstalled() const { return m_window != 0; }

private:
    SystemWidgetHookDelegate *m_delegate;
    WId m_window = 0;
    QMetaObject::Connection m_connection;
};
