#include "windowsystem.h"

#include "x11windowsystem.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace {
WindowSystem *g_installed = nullptr;
} // namespace

WindowSystem::~WindowSystem() = default;

int WindowSystem::screenAt(const QPoint &point) const
{
    const QList<ScreenInfo> all = screens();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).geometry.contains(point))
            return i;
    }
    return -1;
}

bool WindowSystem::compositionEnabled() const
{
    return hasCompositingManager(QGuiApplication::primaryScreen());
}

QList<ScreenInfo> WindowSystem::qtScreens() const
{
    QList<ScreenInfo> result;
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens())
        result.append({screen->name(), screen->geometry(), screen->availableGeometry(),
                       nativeScreenRect(screen), screen->devicePixelRatio(), screen == primary});
    return result;
}

WindowSystem *WindowSystem::instance()
{
    static X11WindowSystem defaultSystem;
    return g_installed ? g_installed : &defaultSystem;
}

void WindowSystem::setInstance(WindowSystem *windowSystem)
{
    g_installed = windowSystem;
}

// Scans the rows into spans and joins equal neighbouring rows into bands, which is what QRegion keeps; an
// alpha mask and a bitmap in between would cost as much again as painting the overlays.
QRegion WindowSystem::opaqueRegion(const QImage &image)
{
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVector<QRect> rects;
    QVector<QRect> row;
    int bandStart = 0; // index in rects of the band the last row belongs to
    for (int y = 0; y < argb.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        row.clear();
        // Alpha is the top byte: at least half opaque is a value from 0x80000000 on.
        const int width = argb.width();
        for (int x = 0; x < width;) {
            while (x < width && pixels[x] < 0x80000000u)
                ++x;
            if (x == width)
                break;
            const int left = x;
            while (x < width && pixels[x] >= 0x80000000u)
                ++x;
            row.append(QRect(left, y, x - left, 1));
        }
        const int bandSize = rects.size() - bandStart;
        bool extends = !row.isEmpty() && bandSize == row.size() && rects[bandStart].bottom() == y - 1;
        for (int i = 0; extends && i < row.size(); ++i)
            extends = rects[bandStart + i].left() == row[i].left() &&
                      rects[bandStart + i].width() == row[i].width();
        if (extends) {
            for (int i = bandStart; i < rects.size(); ++i)
                rects[i].setBottom(y);
        } else if (!row.isEmpty()) {
            bandStart = rects.size();
            rects += row;
        }
    }
    QRegion region;
    region.setRects(rects.constData(), rects.size());
    return region;
}
