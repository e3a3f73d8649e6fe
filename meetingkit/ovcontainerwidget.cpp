#include "ovcontainerwidget.h"

#include <guithread.h>
#include <logging.h>
#include <ovcombinemovewindowevent.h>
#include <ovframelessdefs.h>
#include <windowsystem.h>

#include <QApplication>
#include <QBackingStore>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVariant>
#include <QtMath>

namespace {
const char kOverlayContainerTag[] = "(OvCW)";
const char kOverlayProxyProperty[] = "ov.video.proxy.widget";
const char kContainerProperty[] = "ov.container.widget";
const char kReferenceProperty[] = "ovcontainer.reference.topleft";
constexpr int kContainerShowDelayMs = 100;
// A shape is cut at most once a frame.
constexpr int kShapeIntervalMs = 16;

QPoint globalTopLeft(const QWidget *widget)
{
    return widget->mapToGlobal(QPoint(0, 0));
}

// The window's own pixels as the last paint left them, at the screen's scale, when they can be read
// directly; null otherwise.
const QImage *paintedPixels(QWidget *window)
{
    QBackingStore *store = window->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto *image = static_cast<const QImage *>(device);
    const QSize expected = (QSizeF(window->size()) * image->devicePixelRatio()).toSize();
    if (qAbs(image->width() - expected.width()) > 1 || qAbs(image->height() - expected.height()) > 1 ||
        image->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    return image;
}
} // namespace

OvContainerWidget *OvContainerWidget::create(QWidget *host, QWidget *followWidget)
{
    mustBeOnGuiThread("OvContainerWidget::create");
    if (!host) {
        logMessage(kOverlayContainerTag, 2, "%s refused: no host", "OvContainerWidget::create");
        return nullptr;
    }
    return new OvContainerWidget(host, followWidget);
}

OvContainerWidget *OvContainerWidget::containerOf(QWidget *host)
{
    if (!host)
        return nullptr;
    return qobject_cast<OvContainerWidget *>(host->property(kContainerProperty).value<QObject *>());
}

QWidget *OvContainerWidget::createVideoWidget(QWidget *parent, bool hover)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QStringLiteral("videoWidget"));
    // The Windows fixed-size hint has no meaning on X11; Qt ignores it there.
    widget->setWindowFlags(widget->windowFlags() | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint |
                           Qt::FramelessWindowHint);
    widget->setAttribute(Qt::WA_TranslucentBackground, false);
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("background-color:black"));
    if (hover) {
        widget->setAttribute(Qt::WA_Hover);
        widget->setAttribute(Qt::WA_MouseTracking);
    }
    return widget;
}

OvContainerWidget::OvContainerWidget(QWidget *host, QWidget *followWidget)
    : QWidget(host)
    , m_host(host)
    , m_follow(followWidget)
{
    setWindowFlags(windowFlags() | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("OvContainerWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    host->setProperty(kOverlayProxyProperty, QVariant::fromValue<QObject *>(this));
    host->installEventFilter(this);
    hide();
    host->setProperty(kContainerProperty, QVariant::fromValue<QObject *>(this));
    if (m_follow)
        m_follow->installEventFilter(this);
    m_shapeTimer.setSingleShot(true);
    m_shapeTimer.setInterval(kShapeIntervalMs);
    connect(&m_shapeTimer, &QTimer::timeout, this, &OvContainerWidget::refreshShape);
    // Toasts shown over the host and repaints of the carried overlays are seen application-wide.
    qApp->installEventFilter(this);
}

OvContainerWidget::~OvContainerWidget()
{
    qApp->removeEventFilter(this);
    if (m_host) {
        m_host->setProperty(kOverlayProxyProperty, QVariant());
        m_host->setProperty(kContainerProperty, QVariant());
        m_host->removeEventFilter(this);
    }
    if (m_filteredWindow)
        m_filteredWindow->removeEventFilter(this);
    m_host = nullptr;
    m_carried.clear();
    m_follow = nullptr;
}

void OvContainerWidget::addWidget(QWidget *widget)
{
    mustBeOnGuiThread("OvContainerWidget::addWidget");
    if (!widget || containsWidget(widget))
        return;
    m_carried.append(widget);
    if (m_follow)
        widget->setParent(this);
    widget->installEventFilter(this);
    if (isVisible()) {
        computeWidgetMargins(widget);
        updateWidgetPos(widget);
    }
    scheduleShape();
}

void OvContainerWidget::removeWidget(QWidget *widget)
{
    if (!containsWidget(widget))
        return;
    m_carried.removeAll(widget);
    widget->removeEventFilter(this);
    widget->setProperty(kReferenceProperty, QVariant());
    scheduleShape();
}

bool OvContainerWidget::containsWidget(QWidget *widget) const
{
    // Asked for every event of the application: compare pointers, never build a guard for the question.
    if (!widget)
        return false;
    for (const QPointer<QWidget> &carried : m_carried) {
        if (carried.data() == widget)
            return true;
    }
    return false;
}

QWidget *OvContainerWidget::widgetAt(int index) const
{
    return index >= 0 && index < m_carried.size() ? m_carried.at(index).data() : nullptr;
}

void OvContainerWidget::setHideFlag(int bit, bool on)
{
    if (on)
        m_options |= bit;
    else
        m_options &= ~bit;
}

void OvContainerWidget::refreshGeometry()
{
    mustBeOnGuiThread("OvContainerWidget::refreshGeometry");
    if (m_moving || !m_host)
        return;
    computeContainerMargins();
    followHostWindow(globalTopLeft(m_host->window()), true);
}

void OvContainerWidget::computeContainerMargins()
{
    if (!m_host)
        return;
    QWidget *window = m_host->window();
    const QPoint hostTopLeft = globalTopLeft(m_host);
    const QPoint windowTopLeft = globalTopLeft(window);
    const QVariant before = m_host->property(kReferenceProperty);
    const QPoint offset = hostTopLeft - windowTopLeft;
    m_host->setProperty(kReferenceProperty, offset);
    if (!before.isValid() || before.toPoint() != offset)
        logMessage(kOverlayContainerTag, 2, "%s,wd name:%s,wd(%d,%d),wg(%d,%d)", "computeContainerMargins",
                   qUtf8Printable(window->objectName()), windowTopLeft.x(), windowTopLeft.y(),
                   hostTopLeft.x(), hostTopLeft.y());
}

void OvContainerWidget::computeWidgetMargins(QWidget *widget)
{
    if (!m_follow || !m_host || !widget)
        return;
    const QPoint windowTopLeft = globalTopLeft(m_host->window());
    const QPoint followTopLeft = globalTopLeft(m_follow);
    double scale = 1.0;
    const WindowSystem *windows = WindowSystem::instance();
    const QList<ScreenInfo> screens = windows->screens();
    const int windowScreen = windows->screenAt(windowTopLeft);
    const int followScreen = windows->screenAt(followTopLeft);
    if (windowScreen >= 0 && followScreen >= 0 && windowScreen != followScreen &&
        screens.at(followScreen).devicePixelRatio > 0)
        scale = screens.at(windowScreen).devicePixelRatio / screens.at(followScreen).devicePixelRatio;
    if (followTopLeft.x() < windowTopLeft.x() || followTopLeft.y() < windowTopLeft.y())
        return;
    const QPoint difference = followTopLeft - windowTopLeft;
    const QPoint reference(qRound(difference.x() * scale), qRound(difference.y() * scale));
    const QVariant before = widget->property(kReferenceProperty);
    widget->setProperty(kReferenceProperty, reference);
    if (!before.isValid() || before.toPoint() != reference)
        logMessage(kOverlayContainerTag, 2, "%s,wd:%s, wg:%s,ref:%s,wd(%d,%d),wg(%d,%d),scale:%lf",
                   "computeWidgetMargins", qUtf8Printable(m_host->window()->objectName()),
                   qUtf8Printable(m_follow->objectName()), qUtf8Printable(widget->objectName()),
                   windowTopLeft.x(), windowTopLeft.y(), followTopLeft.x(), followTopLeft.y(), scale);
}

void OvContainerWidget::updateWidgetPos(QWidget *widget)
{
    if (!widget || !m_host)
        return;
    logMessage(kOverlayContainerTag, 2, "%s,wd:%s,wg:%s", "updateWidgetPos",
               qUtf8Printable(m_host->window()->objectName()), qUtf8Printable(widget->objectName()));
    if (m_follow)
        widget->setGeometry(QRect(m_follow->property(kReferenceProperty).toPoint(), m_follow->size()));
}

void OvContainerWidget::updateAllWidgetPos()
{
    for (const QPointer<QWidget> &widget : qAsConst(m_carried))
        updateWidgetPos(widget);
}

void OvContainerWidget::followHostWindow(const QPoint &windowTopLeft, bool force)
{
    if (!m_host)
        return;
    const QRect target(windowTopLeft + m_host->property(kReferenceProperty).toPoint(), m_host->size());
    if (m_options & SnapBackOnOwnMove) {
        if (!m_moving && target != geometry())
            setGeometry(target);
    } else if (force) {
        setGeometry(target);
    }
    if (m_follow) {
        if (!force) {
            for (const QPointer<QWidget> &widget : qAsConst(m_carried)) {
                if (widget && widget->size() != m_follow->size())
                    widget->resize(m_follow->size());
            }
        }
        return;
    }
    for (int i = m_carried.size() - 1; i >= 0; --i) {
        if (m_carried.at(i))
            m_carried.at(i)->setGeometry(target);
    }
}

void OvContainerWidget::handleShow()
{
    if (!m_host)
        return;
    if (m_options & WaitForOwnShow) {
        m_state |= ShowPending;
        return;
    }
    QWidget *hostParent = m_host->parentWidget();
    if (hostParent && (hostParent->windowFlags() & Qt::WindowStaysOnTopHint) &&
        !(windowFlags() & Qt::WindowStaysOnTopHint))
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    if (!m_host->isWindow() && m_filteredWindow != m_host->window()) {
        if (m_filteredWindow)
            m_filteredWindow->removeEventFilter(this);
        m_filteredWindow = m_host->window();
        m_filteredWindow->installEventFilter(this);
        computeContainerMargins();
    }
    QTimer::singleShot(kContainerShowDelayMs, this, [this] {
        if (!m_host)
            return;
        QWidget *window = m_host->window();
        logMessage(kOverlayContainerTag, 2,
                   "handleShowEvent,window:%s, widget:%s, widget is visible:%d, window is minimized:%d",
                   qUtf8Printable(window->objectName()), qUtf8Printable(m_host->objectName()),
                   int(m_host->isVisible()), int(window->isMinimized()));
        if (!m_host->isVisible() || window->isMinimized())
            return;
        show();
        raise();
        watchHostWindowPresses();
        computeContainerMargins();
        followHostWindow(globalTopLeft(window), true);
    });
}

void OvContainerWidget::raiseOverHost()
{
    // A window manager raises a window on a press inside it or on its activation, and keeps the overlay
    // above it only when asked.
    if (isVisible())
        raise();
}

// A press on a button of the host window never reaches the window widget, yet the window manager raises
// the window for it: the presses are watched where they enter the window.
void OvContainerWidget::watchHostWindowPresses()
{
    QWindow *handle = m_host ? m_host->window()->windowHandle() : nullptr;
    if (handle == m_pressWindow)
        return;
    if (m_pressWindow)
        m_pressWindow->removeEventFilter(this);
    m_pressWindow = handle;
    if (m_pressWindow)
        m_pressWindow->installEventFilter(this);
}

bool OvContainerWidget::filterHost(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal:
        if (!m_moving) {
            computeContainerMargins();
            followHostWindow(globalTopLeft(m_host->window()), true);
        }
        break;
    case QEvent::Show: {
        QWidget *window = m_host->window();
        if (!((m_options & RespectWindowState) && window->isMinimized() && window->isVisible()))
            handleShow();
        break;
    }
    case QEvent::Hide:
        m_state &= ~(ShowAfterStateChange | HiddenForMaximise);
        hide();
        break;
    default:
        break;
    }
    return false;
}

bool OvContainerWidget::filterHostWindow(QEvent *event)
{
    QWidget *window = m_host->window();
    switch (int(event->type())) {
    case QEvent::MouseButtonPress:
        m_moving = false;
        raiseOverHost();
        break;
    case QEvent::MouseButtonRelease:
        m_moving = false;
        break;
    case QEvent::Move:
        if (!m_moving) {
            computeContainerMargins();
            followHostWindow(globalTopLeft(window), true);
        }
        break;
    case QEvent::Resize:
        resize(m_host->size());
        break;
    case QEvent::WindowActivate:
        raiseOverHost();
        break;
    case QEvent::WindowStateChange:
        if ((m_options & RespectWindowState) && window->windowState() == Qt::WindowNoState &&
            window->isVisible() && isHidden())
            handleShow();
        if (m_state & ShowAfterStateChange) {
            QTimer::singleShot(0, this, [this] {
                m_state &= ~ShowAfterStateChange;
                show();
            });
        }
        break;
    case QEvent::ScreenChangeInternal:
        if (!m_moving)
            followHostWindow(globalTopLeft(window), true);
        break;
    case OvCombineMoveWindowEvent::EventType: {
        const auto *move = static_cast<OvCombineMoveWindowEvent *>(event);
        m_moving = move->isMoving();
        if (m_moving)
            followHostWindow(move->point(), true);
        break;
    }
    case OvFramelessEvent::Maximized:
    case OvFramelessEvent::FullScreen:
        m_state |= ShowAfterStateChange | HiddenForMaximise;
        hide();
        break;
    case OvFramelessEvent::Normal:
        if (m_state & HiddenForMaximise) {
            m_state |= ShowAfterStateChange;
            m_state &= ~HiddenForMaximise;
            hide();
        }
        break;
    default:
        break;
    }
    return false;
}

void OvContainerWidget::filterFollowWidget(QEvent *event)
{
    if (m_moving)
        return;
    switch (event->type()) {
    case QEvent::Move:
        computeWidgetMargins(m_follow);
        updateAllWidgetPos();
        break;
    case QEvent::Resize:
    case QEvent::Show:
        updateAllWidgetPos();
        break;
    default:
        break;
    }
}

void OvContainerWidget::raiseCarried()
{
    if (!m_follow) {
        for (const QPointer<QWidget> &widget : qAsConst(m_carried)) {
            if (widget && widget->isVisible())
                widget->raise();
        }
    }
    raise();
}

void OvContainerWidget::filterCarried(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        raiseCarried();
    } else if (event->type() == QEvent::ZOrderChange && (m_options & RaiseOnZOrderChange)) {
        QTimer::singleShot(0, this, [this] { raise(); });
    }
}

void OvContainerWidget::noticeToast(QWidget *toast)
{
    if (!m_host || !m_host->isVisible())
        return;
    QWidget *window = m_host->window();
    if (toast == window || !toast->frameGeometry().intersects(window->frameGeometry()))
        return;
    // The toast sits above the host window without taking the focus: the window may close its pop-ups.
    QEvent notice(ToastAboveEvent);
    QCoreApplication::sendEvent(window, &notice);
}

bool OvContainerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_host)
        return false;
    if (watched == m_pressWindow) {
        if (event->type() == QEvent::MouseButtonPress)
            raiseOverHost();
        return false;
    }
    if (watched == m_host || watched == m_filteredWindow ||
        (watched == m_host->window() && m_host->isWindow())) {
        if (watched == m_host)
            filterHost(event);
        if (watched == m_host->window())
            filterHostWindow(event);
        return false;
    }
    if (m_follow && watched == m_follow) {
        filterFollowWidget(event);
        return false;
    }
    auto *widget = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
    if (widget && containsWidget(widget))
        filterCarried(event);
    if (!widget)
        return false;
    if (event->type() == QEvent::Show && widget->isWindow() && widget->inherits("OvToastDialog"))
        noticeToast(widget);
    if (event->type() == QEvent::MouseButtonPress && widget->window() == m_host->window())
        raiseOverHost();
    const QEvent::Type type = event->type();
    // Every event of the application passes here: the ancestry is asked only for the few that matter.
    const bool mayShape = type == QEvent::Paint || type == QEvent::ChildAdded ||
                          type == QEvent::ChildRemoved || type == QEvent::Show ||
                          type == QEvent::DynamicPropertyChange;
    if (mayShape && !m_rendering && widget != this && isAncestorOf(widget)) {
        // Whatever changes on screen is painted: what was painted is scanned again after the paint.
        switch (type) {
        case QEvent::Paint:
            m_shapeDirty +=
                static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(this, QPoint()));
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            m_wholeWidgetsKnown = false;
            scheduleShape();
            break;
        case QEvent::Show:
            // A widget shown is painted only inside the shape it finds: beyond it, it is cut from a render.
            if (!widget->isWindow() && reachesBeyondShape(widget))
                scheduleShape();
            break;
        case QEvent::DynamicPropertyChange: {
            const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
            if (name == WholeShapeProperty || name == CatchesPointerProperty) {
                m_wholeWidgetsKnown = false;
                scheduleShape();
            }
            break;
        }
        default:
            break;
        }
    }
    return false;
}

bool OvContainerWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        m_moving = false;
        if (handOnPointer(static_cast<QMouseEvent *>(event)))
            return true;
        break;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (handOnPointer(static_cast<QMouseEvent *>(event)))
            return true;
        break;
    case QEvent::HoverMove:
        m_moving = false;
        break;
    case QEvent::Move:
    case QEvent::ScreenChangeInternal:
        if (!m_moving && m_host)
            followHostWindow(globalTopLeft(m_host->window()), false);
        break;
    case QEvent::Resize:
        updateAllWidgetPos();
        scheduleShape();
        break;
    case QEvent::WindowActivate:
        raiseCarried();
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        m_wholeWidgetsKnown = false;
        scheduleShape();
        break;
    case QEvent::Paint:
        if (!m_rendering)
            m_shapeDirty += static_cast<QPaintEvent *>(event)->region();
        break;
    case QEvent::UpdateRequest: {
        // The paint comes first; the shape follows in the same pass, so the window never shows one
        // frame's pixels through the last frame's shape.
        const bool handled = QWidget::event(event);
        refreshShapeWherePainted();
        return handled;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void OvContainerWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    scheduleShape();
    if (m_state & ShowPending) {
        m_state &= ~ShowPending;
        // Shown by its own caller now: place it as a host show would, without waiting again.
        const int options = m_options;
        m_options &= ~WaitForOwnShow;
        handleShow();
        m_options = options;
    }
}

void OvContainerWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    logMessage(kOverlayContainerTag, 2, "hideEvent,this: %p window:%s, host active:%d",
               static_cast<void *>(this), m_host ? qUtf8Printable(m_host->window()->objectName()) : "",
               int(m_hostActive));
}

bool OvContainerWidget::reachesBeyondShape(const QWidget *widget) const
{
    if (!widget->isVisible())
        return false;
    const QRegion shown = widget->visibleRegion().translated(widget->mapTo(this, QPoint())) & rect();
    return !(shown - mask()).isEmpty();
}

void OvContainerWidget::scheduleShape()
{
    if (!m_shapeTimer.isActive())
        m_shapeTimer.start();
}

QRegion OvContainerWidget::opaqueRegion(const QImage &image)
{
    return WindowSystem::opaqueRegion(image);
}

// At a fractional scale a widget pixel covers parts of several device pixels: the one at its centre stands
// for it, as painting it again at one device pixel a widget pixel would cost as much as the paint itself.
QRegion OvContainerWidget::opaqueRegion(const QImage &image, const QRect &area, const QPoint &deviceOrigin)
{
    const qreal ratio = image.devicePixelRatio();
    // The widget pixels the image reaches into.
    const QRect held(QPoint(qFloor(deviceOrigin.x() / ratio), qFloor(deviceOrigin.y() / ratio)),
                     QPoint(qCeil((deviceOrigin.x() + image.width()) / ratio) - 1,
                            qCeil((deviceOrigin.y() + image.height()) / ratio) - 1));
    const QRect inside = area & held;
    if (inside.isEmpty())
        return QRegion();
    if (qFuzzyCompare(ratio, 1.0)) {
        // A view of the pixels, no copy.
        const QPoint at = inside.topLeft() - deviceOrigin;
        const QImage part(image.constScanLine(at.y()) + at.x() * 4, inside.width(), inside.height(),
                          image.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
        return opaqueRegion(part).translated(inside.topLeft());
    }
    const auto device = [ratio](int widgetPixel, int origin, int size) {
        return qBound(0, int((widgetPixel + 0.5) * ratio) - origin, size - 1);
    };
    QImage sampled(inside.size(), QImage::Format_ARGB32_Premultiplied);
    QVector<int> columns(inside.width());
    for (int x = 0; x < inside.width(); ++x)
        columns[x] = device(inside.x() + x, deviceOrigin.x(), image.width());
    for (int y = 0; y < inside.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(
            image.constScanLine(device(inside.y() + y, deviceOrigin.y(), image.height())));
        auto *to = reinterpret_cast<QRgb *>(sampled.scanLine(y));
        for (int x = 0; x < inside.width(); ++x)
            to[x] = from[columns[x]];
    }
    return opaqueRegion(sampled).translated(inside.topLeft());
}

// Reads the painted pixels again only where the last paint touched them, from the window's own pixels (or a
// render of the overlays there where those cannot be read). Before a first full shape, the whole shape is
// cut again on the timer. Qt paints a window only inside its mask: where the pointer is caught the overlay
// shows little of itself, and what it paints beyond the shape is known only from a render, at every pass.
void OvContainerWidget::refreshShapeWherePainted()
{
    if (m_shapeDirty.isEmpty() && m_caught.isEmpty())
        return;
    const QRegion dirty = (m_shapeDirty & rect()) - m_caught;
    m_shapeDirty = QRegion();
    if (mask().isEmpty() || m_shapeTimer.isActive()) {
        scheduleShape();
        return;
    }
    const QImage *pixels = paintedPixels(this);
    QRegion region = mask() - dirty - m_caught;
    for (const QRect &rect : dirty)
        region += pixels ? opaqueRegion(*pixels, rect) : renderedShape(rect);
    if (!m_caught.isEmpty())
        region += renderedShape(m_caught.boundingRect()) & m_caught;
    applyShape(region);
}

// The shape inside the area as the overlays paint it on the screen. The container's own render would be
// clipped to its current mask; its children have none. The render starts on a whole device pixel of the
// window, so the overlays' edges fall on the device pixels they fall on in the window.
QRegion OvContainerWidget::renderedShape(const QRect &area)
{
    const qreal ratio = devicePixelRatioF();
    const QPoint origin(qFloor(area.x() * ratio), qFloor(area.y() * ratio));
    const QPoint end(qCeil((area.right() + 1) * ratio), qCeil((area.bottom() + 1) * ratio));
    QImage image(QSize(end.x() - origin.x(), end.y() - origin.y()), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    m_rendering = true;
    {
        QPainter painter(&image);
        painter.translate(-QPointF(origin) / ratio);
        for (QObject *child : children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget || widget->isWindow() || !widget->isVisible() || !widget->geometry().intersects(area))
                continue;
            const QRect source = area.translated(-widget->pos()) & widget->rect();
            widget->render(&painter, widget->pos() + source.topLeft(), QRegion(source),
                           QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
    m_rendering = false;
    return opaqueRegion(image, area, origin);
}

// Asked after every paint: the marked widgets are looked for only when widgets came or went.
void OvContainerWidget::findMarkedWidgets()
{
    if (m_wholeWidgetsKnown)
        return;
    m_wholeWidgets.clear();
    m_catchingWidgets.clear();
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->property(WholeShapeProperty).toBool())
            m_wholeWidgets.append(widget);
        if (widget->property(CatchesPointerProperty).toBool())
            m_catchingWidgets.append(widget);
    }
    m_wholeWidgetsKnown = true;
}

QRegion OvContainerWidget::wholeShapes()
{
    findMarkedWidgets();
    QRegion region;
    for (const QPointer<QWidget> &widget : qAsConst(m_wholeWidgets)) {
        if (widget && !widget->isWindow() && widget->isVisible())
            region += QRect(widget->mapTo(this, QPoint()), widget->size()) & rect();
    }
    return region;
}

QRegion OvContainerWidget::pointerCatching() const
{
    QRegion region;
    for (const QPointer<QWidget> &widget : qAsConst(m_catchingWidgets)) {
        if (widget && !widget->isWindow() && widget->isVisible())
            region += QRect(widget->mapTo(this, QPoint()), widget->size()) & rect();
    }
    return region;
}

// Only a created window has a pointer to catch; the catcher follows the window's place and mapping itself.
void OvContainerWidget::refreshPointerCatcher()
{
    const QRegion caught = pointerCatching();
    if (caught == m_caught || !testAttribute(Qt::WA_WState_Created))
        return;
    m_caught = caught;
    WindowSystem::instance()->setPointerCatcher(winId(), caught);
    // Where the pointer is caught now was cut from the paints: it is cut again, rendered.
    scheduleShape();
}

// Beyond the shape the pointer reaches the window only through the catcher, and Qt hands it to the window
// itself, as its mask leaves no child there: it belongs to the marked widget below it, and a press's moves
// and release to the widget that took the press.
bool OvContainerWidget::handOnPointer(QMouseEvent *event)
{
    QWidget *target = m_pointerTarget;
    for (int i = m_catchingWidgets.size() - 1; i >= 0 && !target; --i) {
        QWidget *widget = m_catchingWidgets.at(i);
        if (widget && !widget->isWindow() && widget->isVisible() &&
            QRect(widget->mapTo(this, QPoint()), widget->size()).contains(event->pos()))
            target = widget;
    }
    if (!target)
        return false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        m_pointerTarget = target;
    else if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
        m_pointerTarget = nullptr;
    QMouseEvent handed(event->type(), event->localPos() - QPointF(target->mapTo(this, QPoint())),
                       event->windowPos(), event->screenPos(), event->button(), event->buttons(),
                       event->modifiers(), event->source());
    QCoreApplication::sendEvent(target, &handed);
    event->setAccepted(handed.isAccepted());
    return true;
}

void OvContainerWidget::applyShape(QRegion region)
{
    region += wholeShapes();
    refreshPointerCatcher();
    // An empty mask would show the whole window; a region outside it shows nothing.
    if (region.isEmpty())
        region = QRegion(width(), height(), 1, 1);
    if (region == mask())
        return;
    // Without a compositing manager the X server shows a newly uncovered part of a shaped window as it
    // last had it, black for a part never shown; it is painted again. The pixel beyond the window that
    // stands for nothing is no such part: painting it paints nothing and would send no shape.
    const QRegion uncovered = mask().isEmpty() ? QRegion() : (region - mask()) & rect();
    setMask(region);
    if (!uncovered.isEmpty())
        update(uncovered);
    else if (isVisible())
        sendQueuedRequests();
}

void OvContainerWidget::sendQueuedRequests()
{
    // Qt queues a shown window's new shape and sends it with the next paint or X event; with neither
    // coming, the window kept its old shape, and a first one none at all: it covered the host opaquely.
    // Asking where the pointer is takes a round trip on Qt's own connection, which sends the queue first.
    (void)QCursor::pos();
}

void OvContainerWidget::refreshShape()
{
    if (size().isEmpty())
        return;
    m_wholeWidgetsKnown = false;
    applyShape(renderedShape(rect()));
}
