/*
 * Reports the application's screens and relays their arrival and removal from Qt. Callers go
 * through instance(), which prefers an installed replacement and otherwise creates the Qt-backed
 * one on first use.
 */
#include "dualscreens.h"

#include <QGuiApplication>
#include <QScreen>

class SystemDualScreens : public DualScreens
{
public:
    SystemDualScreens()
    {
        connect(qApp, &QGuiApplication::screenAdded, this,
                [this](QScreen *screen) { emit screenAdded(quintptr(screen)); });
        connect(qApp, &QGuiApplication::screenRemoved, this,
                [this](QScreen *screen) { emit screenRemoved(quintptr(screen)); });
    }
};

namespace {

DualScreens *&installedDualScreens()
{
    static DualScreens *installed = nullptr;
    return installed;
}

} // namespace

DualScreens *DualScreens::instance()
{
    if (DualScreens *installed = installedDualScreens())
        return installed;
    static SystemDualScreens system;
    return &system;
}

// Null brings back the system instance. Ownership is not taken, so a replacement has to outlive
// its use here.
void DualScreens::setInstance(DualScreens *screens)
{
    installedDualScreens() = screens;
}

QList<DualScreen> DualScreens::screens() const
{
    QList<DualScreen> all;
    const QScreen *primary = QGuiApplication::primaryScreen();
    // The primary is found by comparing pointers; with no screens the list stays empty.
    for (QScreen *screen : QGuiApplication::screens())
        all.append({quintptr(screen), screen, screen->geometry(), screen == primary});
    return all;
}
