#pragma once

#include "windowsystem.h"

#include <QHash>
#include <QList>
#include <QPointer>

// A window system for tests: screens, composition, native screen rectangles, the taskbar state and the
// native windows (list, states, rectangles, pictures, the active one) are set by the test; placements,
// activation requests and every window operation are recorded, and operations change the scripted
// states as a window manager would. Installs itself while it lives.
class FakeWindowSystem : public WindowSystem
{
public:
    struct Placement
    {
        QPointer<QWidget> window;
        QRect rect;
    };

    struct NativeWindow
    {
        TopLevelWindow info;
        QRect rect;
        bool iconic = false;
        bool maximized = false;
        bool topMost = false;
        QPixmap picture;
    };

    // One window operation: its name, the window and its argument (topMost, show mode; else 0).
    struct Call
    {
        QString operation;
        WId window = 0;
        int argument = 0;
        bool operator==(const Call &other) const
        {
            return operation == other.operation && window == other.window && argument == other.argument;
        }
    };

    FakeWindowSystem();
    ~FakeWindowSystem() override;

    QList<ScreenInfo> screens() const override;
    bool hasCompositingManager(const QScreen *screen) const override;
    QRect nativeScreenRect(const QScreen *screen) const override;
    bool isTaskbarAutoHide() const override;
    void placeNative(QWidget *window, const QRect &rect) override;
    void requestActivation(WId window) override;

    void raiseTopMost(WId window, bool topMost) override;
    void setForeground(WId window) override;
    bool isIconic(WId window) const override;
    bool isMaximized(WId window) const override;
    void showWindow(WId window, ShowMode mode) override;
    QRect windowRect(WId window) const override;
    QRect clientRect(WId window) const override;
    WId foregroundWindow() const override;
    QList<TopLevelWindow> enumerateTopLevelWindows() const override;
    QPixmap grabNativeWindow(WId window) const override;
    void setInputRegion(WId window, const QRegion &region) override;
    void setPointerCatcher(WId window, const QRegion &region) override;
    void confirmPlacement(WId window) override;

    void setCompositing(bool on);
    // Without scripted screens the fake reports Qt's.
    void setScreens(const QList<ScreenInfo> &screens);
    // A screen without a set rectangle reports Qt's geometry scaled by its device pixel ratio.
    void setNativeScreenRect(const QString &screenName, const QRect &rect);
    void setTaskbarAutoHide(bool autoHide);
    // Adds or replaces a window; windows are listed in the order they were first added.
    void addWindow(const NativeWindow &window);
    void removeWindow(WId window);
    NativeWindow window(WId window) const;
    void setForegroundWindow(WId window);

    QList<Placement> placements() const;
    QList<WId> activationRequests() const;
    QList<Call> calls() const;
    // The last input region set on the window; none when it was never set.
    bool hasInputRegion(WId window) const { return m_inputRegions.contains(window); }
    QRegion inputRegion(WId window) const { return m_inputRegions.value(window); }
    QRegion pointerCatcher(WId window) const { return m_catchers.value(window); }
    void clearRecords();

private:
    bool m_compositing = true;
    bool m_autoHide = false;
    QList<ScreenInfo> m_screens;
    QHash<QString, QRect> m_nativeRects;
    QList<WId> m_windowOrder;
    QHash<WId, NativeWindow> m_windows;
    WId m_foreground = 0;
    QList<Placement> m_placements;
    QList<WId> m_activations;
    QList<Call> m_calls;
    QHash<WId, QRegion> m_inputRegions;
    QHash<WId, QRegion> m_catchers;
};
