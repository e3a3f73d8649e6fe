#include "fakewindowsystem.h"

#include <QScreen>

FakeWindowSystem::FakeWindowSystem()
{
    WindowSystem::setInstance(this);
}

FakeWindowSystem::~FakeWindowSystem()
{
    WindowSystem::setInstance(nullptr);
}

bool FakeWindowSystem::hasCompositingManager(const QScreen *) const
{
    return m_compositing;
}

QRect FakeWindowSystem::nativeScreenRect(const QScreen *screen) const
{
    if (!screen)
        return QRect();
    const auto it = m_nativeRects.constFind(screen->name());
    if (it != m_nativeRects.constEnd())
        return it.value();
    const QRect geometry = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    return QRect(geometry.topLeft(),
                 QSize(qRound(geometry.width() * ratio), qRound(geometry.height() * ratio)));
}

bool FakeWindowSystem::isTaskbarAutoHide() const
{
    return m_autoHide;
}

void FakeWindowSystem::placeNative(QWidget *window, const QRect &rect)
{
    m_placements.append({window, rect});
}

void FakeWindowSystem::requestActivation(WId window)
{
    m_activations.append(window);
}

void FakeWindowSystem::setCompositing(bool on)
{
    m_compositing = on;
}

void FakeWindowSystem::setNativeScreenRect(const QString &screenName, const QRect &rect)
{
    m_nativeRects.insert(screenName, rect);
}

void FakeWindowSystem::setTaskbarAutoHide(bool autoHide)
{
    m_autoHide = autoHide;
}

QList<FakeWindowSystem::Placement> FakeWindowSystem::placements() const
{
    return m_placements;
}

QList<WId> FakeWindowSystem::activationRequests() const
{
    return m_activations;
}

void FakeWindowSystem::clearRecords()
{
    m_placements.clear();
    m_activations.clear();
}
