/*
 * Static helpers that hold no state of their own and work on the widget, screen or window passed
 * in. Screen queries compare Qt's logical geometry with the native rectangle from WindowSystem.
 * The painting functions open their own painter on the widget, so they belong inside its paint
 * event. The one thing remembered between calls is a dynamic property that paintBorder leaves on
 * the widget.
 */
#include "ovuicompat.h"

#include <ovsysteminfo.h>
#include <windowsystem.h>

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextStream>

#include <cmath>

namespace {
const char kPaintBorderAdjusted[] = "paint_border_adjust_size";
} // namespace

QString OvUiCompat::readStyleSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    // Set explicitly because QTextStream would otherwise decode with the locale's codec, and
    // non-ASCII text would depend on the user's settings.
    in.setCodec("UTF-8");
    return in.readAll();
}

QScreen *OvUiCompat::screen(const QWidget *widget)
{
    return widget ? widget->screen() : nullptr;
}

QScreen *OvUiCompat::screenAt(const QPoint &global)
{
    return QGuiApplication::screenAt(global);
}

QScreen *OvUiCompat::findScreenByName(const QString &name)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        // The first match wins if several screens share a name.
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

QRect OvUiCompat::screenGeometry(const QScreen *screen)
{
    return screen ? WindowSystem::instance()->nativeScreenRect(screen) : QRect();
}

bool OvUiCompat::isScreenGeometryChanged(const QScreen *screen)
{
    const QRect native = screenGeometry(screen);
    // Leaves before the screen is dereferenced below; a null screen or an unknown native rectangle
    // counts as unchanged.
    if (!screen || native.isNull())
        return false;
    const qreal ratio = screen->devicePixelRatio();
    const QRect geometry = screen->geometry();
    // A native width of 3840 at ratio 2 becomes 1920. A Qt width of 1916 is 4 off and accepted,
    // while 1915 is 5 off and counts as changed. The top-left corner is compared unscaled and must
    // match exactly.
    const int width = qRound(native.width() / ratio);
    const int height = qRound(native.height() / ratio);
    return native.topLeft() != geometry.topLeft() || qAbs(width - geometry.width()) >= 5 ||
           qAbs(height - geometry.height()) >= 5;
}

void OvUiCompat::setWindowFlag(QWidget *widget, Qt::WindowType flag, bool on)
{
    if (widget)
        widget->setWindowFlag(flag, on);
}

void OvUiCompat::transparentInputEvent(unsigned windowId, const QList<QRect> &rects)
{
    // The rectangles are united, so overlaps do no harm, and an empty list gives an empty region.
    QRegion region;
    for (const QRect &rect : rects)
        region += rect;
    WindowSystem::instance()->setInputRegion(WId(windowId), region);
}

void OvUiCompat::effectPaint(QWidget *widget, int shadowWidth, int radius)
{
    if (!widget)
        return;
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect rect = widget->rect();
    // Only top-level windows need the fallback. A child widget gets the drawn shadow whether or
    // not compositing is on.
    if (widget->isWindow() && !OvHDPIScaling::isCompositionEnabled()) {
        paintThinFrame(painter, rect, widget->palette().color(QPalette::Window));
        return;
    }
    QPainterPath body;
    body.addRoundedRect(rect.adjusted(shadowWidth, shadowWidth, -shadowWidth, -shadowWidth), radius, radius);
    painter.fillPath(body, widget->palette().color(QPalette::Window));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < shadowWidth; ++i) {
        // The rings fade outwards from the body: i = 0, 1, 2, 3 give alpha 90, 40, 20 and 4, and i
        // = 4 gives -10, which ends the loop. At most four rings are drawn, however wide the
        // shadow margin is.
        const int alpha = 90 - int(std::floor(50 * std::sqrt(double(i))));
        if (alpha <= 0)
            break;
        // With a shadow width of 10, the rings lie at insets 10, 9, 8 and 7, the first one on the
        // edge of the body.
        const int inset = shadowWidth - i;
        painter.setPen(QColor(102, 102, 102, alpha));
        painter.drawRoundedRect(QRect(inset, inset, rect.width() - 2 * inset, rect.height() - 2 * inset),
                                radius, radius);
    }
}

void OvUiCompat::paintThinFrame(QPainter &painter, const QRect &rect, const QColor &fill)
{
    painter.fillRect(rect, fill);
    // A 2-pixel line centred on the edge: its inner pixel is what shows.
    painter.setPen(QPen(QColor(102, 102, 102, 100), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

void OvUiCompat::paintBorder(QWidget *widget, const QColor &fill, const QColor &border, int width, int radius)
{
    if (!widget)
        return;
    // Without this mark each repaint would enlarge the widget again. With width 2, a 100 × 40
    // widget becomes 104 × 44 once and then keeps that size.
    if (!widget->property(kPaintBorderAdjusted).toBool()) {
        const QSize grown = widget->size() + QSize(2 * width, 2 * width);
        // Equal minimum and maximum sizes mean a fixed size, which would hold resize() back, so
        // the limits have to move along with the size.
        if (widget->minimumSize() == widget->maximumSize())
            widget->setFixedSize(grown);
        else
            widget->resize(grown);
        widget->setProperty(kPaintBorderAdjusted, true);
    }
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, width));
    painter.setBrush(fill);
    painter.drawRoundedRect(widget->rect().adjusted(width, width, -width, -width), radius, radius);
}

QPixmap OvUiCompat::grab(WId window)
{
    // Needed because QScreen::grabWindow treats window 0 as a request for the whole screen.
    if (!window)
        return QPixmap();
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(window) : QPixmap();
}
