#pragma once

#include <QWidget>

class SystemWidgetHookDelegate;

// Watches other programs' top-level windows while the share-source picker is open and reports changes to
// its delegate. The desktop offers no shell hook here, so install only remembers the window; nothing is
// reported yet. GUI thread only.
class SystemWidgetHook : public QWidget
{
    Q_OBJECT
public:
    explicit SystemWidgetHook(SystemWidgetHookDelegate *delegate);

    void install(WId window);
    void uninstall();
    bool isInstalled() const { return m_window != 0; }

private:
    SystemWidgetHookDelegate *m_delegate;
    WId m_window = 0;
};
