#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class QScreen;

// One screen the dual-screen group can place a window on. A fake screen has no QScreen; screens are told
// apart by key, never by name or origin (two X screens are alike in both).
struct DualScreen
{
    quintptr key = 0;
    QScreen *screen = nullptr;
    QRect geometry;
    bool primary = false;
};

// The screens of the application in the system's order, with their arrivals and removals. The system's
// source follows QGuiApplication; tests install a fake. GUI thread only.
class DualScreens : public QObject
{
    Q_OBJECT
public:
    // The installed source, else the system's.
    static DualScreens *instance();
    // Installs another source (not owned); null returns to the system's.
    static void setInstance(DualScreens *screens);

    virtual QList<DualScreen> screens() const;

signals:
    void screenAdded(quintptr key);
    void screenRemoved(quintptr key);

protected:
    DualScreens() = default;
    friend class SystemDualScreens;
};
