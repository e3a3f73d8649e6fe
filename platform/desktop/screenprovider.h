#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

struct ScreenInfo
{
    QString name;
    QRect geometry;
    QRect availableGeometry;
    qreal devicePixelRatio = 1.0;
    bool primary = false;
};

// The screens sharing and dual-screen placement read. GUI thread only.
class IScreenProvider
{
public:
    virtual ~IScreenProvider() = default;
    virtual QList<ScreenInfo> screens() const = 0;
    // The index of the screen holding the point, or -1.
    virtual int screenAt(const QPoint &point) const = 0;
};

// The screens Qt knows.
class QtScreenProvider : public IScreenProvider
{
public:
    QList<ScreenInfo> screens() const override;
    int screenAt(const QPoint &point) const override;
};

// A scripted list of screens for tests.
class FakeScreenProvider : public IScreenProvider
{
public:
    QList<ScreenInfo> screens() const override { return scripted; }
    int screenAt(const QPoint &point) const override;

    QList<ScreenInfo> scripted;
};
