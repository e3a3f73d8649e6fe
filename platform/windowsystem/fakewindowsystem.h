#pragma once

#include "windowsystem.h"

#include <QHash>
#include <QList>
#include <QPointer>

// A window system for tests: composition, native screen rectangles and the taskbar state are set by the
// test; placements and activation requests are recorded. Installs itself while it lives.
class FakeWindowSystem : public WindowSystem
{
public:
    struct Placement
    {
        QPointer<QWidget> window;
        QRect rect;
    };

    FakeWindowSystem();
    ~FakeWindowSystem() override;

    bool hasCompositingManager(const QScreen *screen) const override;
    QRect nativeScreenRect(const QScreen *screen) const override;
    bool isTaskbarAutoHide() const override;
    void placeNative(QWidget *window, const QRect &rect) override;
    void requestActivation(WId window) override;

    void setCompositing(bool on);
    // A screen without a set rectangle reports Qt's geometry scaled by its device pixel ratio.
    void setNativeScreenRect(const QString &screenName, const QRect &rect);
    void setTaskbarAutoHide(bool autoHide);

    QList<Placement> placements() const;
    QList<WId> activationRequests() const;
    void clearRecords();

private:
    bool m_compositing = true;
    bool m_autoHide = false;
    QHash<QString, QRect> m_nativeRects;
    QList<Placement> m_placements;
    QList<WId> m_activations;
};
