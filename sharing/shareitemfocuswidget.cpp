/*
 * Draws the border around a share and reports the region within it as a screen name and a
 * device-pixel rectangle. Two constructor flags, fixed for the object's life, decide whether the
 * frame takes the pointer, paints itself or follows its screen. Events drive the rest: a resize
 * rebuilds the input region and the shape, showing reports the region, and a mouse release reports
 * it again and moves the annotation overlay along. Qt geometry is logical while the window
 * system's rectangles are native, so each method has to keep the two apart.
 */
#include "shareitemfocuswidget.h"

#include "sharegeometry.h"

#include <annotationdelegate.h>
#include <logging.h>
#include <ovthemeconfig.h>
#include <ovuicompat.h>
#include <windowsystem.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Line widths of the border: the top line of an adjustable frame, and every other line. Each line is
// centred on the window's edge, so half of it lies inside.
constexpr int kTopLine = 48;
constexpr int kSideLine = 12;
// These come to 24 and 6 logical pixels. shareFrameRegion() has the same numbers as literals, so a
// change of line width must be made there too.
constexpr int kTopInset = kTopLine / 2;
constexpr int kSideInset = kSideLine / 2;
constexpr int kDefaultWidth = 820;
constexpr int kDefaultHeight = 460;

// The device pixel ratio of the screen holding the frame's centre, as the window system knows it.
qreal frameRatio(const QWidget *frame)
{
    const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
    const int index = WindowSystem::instance()->screenAt(frame->geometry().center());
    // Without a screen index, or with a ratio that is not positive, Qt's own ratio for the widget
    // is used.
    if (index >= 0 && screens.at(index).devicePixelRatio > 0)
        return screens.at(index).devicePixelRatio;
    return frame->devicePixelRatioF();
}

} // namespace

// m_annotation is declared before the two flags and so is created before they are initialised. The
// delegate therefore gets isAppShare as an argument; reading it back from the frame in its
// constructor would yield an unset value.
ShareItemFocusWidget::ShareItemFocusWidget(QWidget *parent, bool enableAdjust, bool isAppShare)
    : BaseFramelessWidget(parent)
    , m_annotation(new annotationdelegate(this, kSideLine, kTopLine, isAppShare))
    , m_isAppShare(isAppShare)
    , m_enableAdjust(enableAdjust)
{
    setObjectName(QStringLiteral("ShareItemFocusWidget"));
    resize(kDefaultWidth, kDefaultHeight);
    setMouseTracking(true);
    if (!enableAdjust)
        setAttribute(Qt::WA_TransparentForMouseEvents);
    // Bypassing the window manager keeps its frame window away: that frame would take the clicks the input
    // region lets through. No window manager moves the frame then, so it follows the pointer itself.
    Qt::WindowFlags flags = Qt::SubWindow | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint;
    if (!isAppShare)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    if (isAppShare)
        hide();
    setAttribute(Qt::WA_TranslucentBackground);

    if (enableAdjust) {
        setGeometry(defaultPosition());
        setFramelessAttribute(OvFL::Effect, false);
        setFramelessAttribute(OvFL::Resizable, true);
        setFramelessAttribute(OvFL::Moveable, false);
        setTitleBar(this);
        setMinimumSize(400, 248);
        // The first report that also places the annotation overlay comes a second after
        // construction. With this as context, the call is dropped if the frame is destroyed before
        // then.
        QTimer::singleShot(1000, this, [this] { reportRegion(true); });
    } else {
        setFramelessAttribute(OvFL::Resizable, false);
        setFramelessAttribute(OvFL::Moveable, false);
        setFramelessAttribute(OvFL::Effect, false);
        setFramelessAttribute(OvFL::DisplayScreenChanged, true);
        setTitleBar(this);
    }
    logMessage("UI", 2, "line: %d, func: %s this: %p, enableAdjust: %d, isAppShare: %d", 74,
               "ShareItemFocusWidget::ShareItemFocusWidget", static_cast<void *>(this), int(enableAdjust),
               int(isAppShare));
}

ShareItemFocusWidget::~ShareItemFocusWidget()
{
    logMessage("UI", 2, "line: %d, func: %s this: %p", 79, "ShareItemFocusWidget::~ShareItemFocusWidget",
               static_cast<void *>(this));
}

// On a 1920 by 1080 primary screen at (0, 0) the centre is (960, 540), so the frame is 820 by 460
// at (550, 310). Without a primary screen it lands at (0, 0).
QRect ShareItemFocusWidget::defaultPosition()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect(0, 0, kDefaultWidth, kDefaultHeight);
    const double centreX = screen.x() + screen.width() / 2.0;
    const double centreY = screen.y() + screen.height() / 2.0;
    return QRect(int(centreX - kDefaultWidth / 2.0), int(centreY - kDefaultHeight / 2.0), kDefaultWidth,
                 kDefaultHeight);
}

// Takes the insets off the default frame: (550, 310) with 820 by 460 becomes (556, 334) with 808
// by 430. The top loses 24 pixels, so the height shrinks by 30 and the width by 12.
QRect ShareItemFocusWidget::defauleRegion()
{
    const QRect frame = defaultPosition();
    return QRect(frame.x() + kSideInset, frame.y() + kTopInset, frame.width() - 2 * kSideInset,
                 frame.height() - kTopInset - kSideInset);
}

void ShareItemFocusWidget::setShareState(int state)
{
    if (state == m_shareState)
        return;
    m_shareState = state;
    // The delegate hears of states 0 and 1 only; another value merely changes the border's colour.
    if (state == 0 || state == 1)
        m_annotation->setSharePaused(state == 1);
    update();
}

void ShareItemFocusWidget::showHint(const QString &name, const QString &suffix)
{
    if (m_isAppShare)
        return;
    // Label and layout are made once, on the first hint, and reused afterwards. The layout's
    // margins of 10 and 30 exceed the insets of 6 and 24, which keeps the label clear of the
    // border lines.
    if (!m_hintLabel) {
        m_hintLabel = new QLabel(this);
        m_hintLabel->setObjectName(QStringLiteral("hintLabel"));
        m_hintLabel->setStyleSheet(
            QStringLiteral("background-color:#99000000;border-radius:3px;font-size:12px;color:white;"));
        m_hintLabel->setMinimumSize(156, 28);
        m_hintLabel->setContentsMargins(12, 5, 12, 5);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(10, 30, 0, 0);
        layout->addWidget(m_hintLabel, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    // Applies the style sheet now, so that font() returns the 12-pixel font the label is drawn
    // with; otherwise the name could be measured in another font and cut at the wrong place.
    m_hintLabel->ensurePolished();
    const QFontMetrics metrics(m_hintLabel->font());
    m_hintLabel->setText(metrics.elidedText(name, Qt::ElideRight, 200) + suffix);
    m_hintLabel->show();
    m_hintLabel->raise();
    // Placed by the layout on its next pass: the shape follows then.
    QTimer::singleShot(0, this, &ShareItemFocusWidget::applyShape);
}

void ShareItemFocusWidget::hideHint()
{
    if (m_hintLabel)
        m_hintLabel->hide();
    // No deferral is needed here, unlike in showHint(): a hidden label is left out of the shape
    // whatever its position.
    applyShape();
}

// Works in two units. For the default frame at ratio 1.5 the native window is (825, 465) with 1230
// by 690, so the signal carries left 834, top 501, right 2046 and bottom 1146 in device pixels.
// The overlay gets the same area in logical pixels: (556, 334) with 808 by 430.
void ShareItemFocusWidget::reportRegion(bool updateAnnotation)
{
    const QRect native = WindowSystem::instance()->windowRect(winId());
    const QRect region = shareFrameRegion(native, frameRatio(this));
    const QScreen *screen = OvUiCompat::screen(this);
    emit focusWidgetRectDidChanged(screen ? screen->name() : QString(), region);
    if (updateAnnotation) {
        const QRect area = geometry();
        m_annotation->setOverlayGeometry(area.x() + kSideInset, area.y() + kTopInset,
                                         area.width() - 2 * kSideInset,
                                         area.height() - kTopInset - kSideInset);
    }
}

// The adjustable frame takes the pointer on its border bands only, the fixed one nowhere: inside, clicks
// reach what is shared.
void ShareItemFocusWidget::applyInputRegion()
{
    // winId() would create the native window if there were none, so a resize before that does
    // nothing here; showEvent() calls this again once the window exists.
    if (m_isAppShare || !testAttribute(Qt::WA_WState_Created))
        return;
    QRegion region;
    if (m_enableAdjust)
        region = QRegion(rect()) - QRegion(rect().adjusted(kSideInset, kTopInset, -kSideInset, -kSideInset));
    WindowSystem::instance()->setInputRegion(winId(), region);
}

// The frame shows its border and its hint only: without a compositing manager the clear inside would
// paint black over what is shared.
void ShareItemFocusWidget::applyShape()
{
    // Must match the pen paintEvent() uses for the top line: 48 wide on an adjustable frame, 12 on
    // a fixed one, half of it inside.
    const int top = m_enableAdjust ? kTopInset : kSideInset;
    QRegion shape = QRegion(rect()) - QRegion(rect().adjusted(kSideInset, top, -kSideInset, -kSideInset));
    // isHidden() tells whether the label itself was hidden, so a hint set before the frame is
    // shown still counts; isVisible() would be false then.
    if (m_hintLabel && !m_hintLabel->isHidden())
        shape += m_hintLabel->geometry();
    if (shape != mask())
        setMask(shape);
}

void ShareItemFocusWidget::paintEvent(QPaintEvent *)
{
    if (m_isAppShare)
        return;
    QPainter painter(this);
    // Any state but 0 paints the paused colour. The theme colour is looked up on each paint, so a
    // new one appears with the next repaint.
    const QColor colour = m_shareState != 0
                              ? QColor(QStringLiteral("#ECA330"))
                              : QColor(OvThemeConfig::instance()->colorName(QStringLiteral("B1")));
    const int w = width();
    const int h = height();
    painter.setPen(QPen(colour, m_enableAdjust ? kTopLine : kSideLine));
    painter.drawLine(0, 0, w, 0);
    painter.setPen(QPen(colour, kSideLine));
    painter.drawLine(w, 0, w, h);
    painter.drawLine(w, h, 0, h);
    painter.drawLine(0, h, 0, 0);
}

void ShareItemFocusWidget::mousePressEvent(QMouseEvent *event)
{
    // button() is the button that caused this event, so pressing another one during a drag ends
    // the drag.
    m_leftButtonDown = event->button() == Qt::LeftButton;
    // A press on an edge resizes (the frameless helper does it); elsewhere on the bands it drags.
    m_dragging = m_leftButtonDown && m_enableAdjust && !isTestResizing();
    // Keeps the grabbed point under the pointer: grabbed at (600, 320) with the frame at (550,
    // 310), the offset is (50, 10), and a pointer at (640, 330) puts the frame at (590, 320).
    m_dragOffset = event->globalPos() - pos();
    BaseFramelessWidget::mousePressEvent(event);
}

void ShareItemFocusWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking also delivers moves with no button held; the flag limits the signal to drags
    // and resizes.
    if (m_enableAdjust && m_leftButtonDown)
        emit focusWidgetWillMove();
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
    BaseFramelessWidget::mouseMoveEvent(event);
}

// Ends a drag or a resize. Moves only announce themselves through focusWidgetWillMove(); the
// resulting region is reported here, once the frame has come to rest.
void ShareItemFocusWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_leftButtonDown = false;
    m_dragging = false;
    reportRegion(true);
    BaseFramelessWidget::mouseReleaseEvent(event);
}

void ShareItemFocusWidget::logScreen(const char *function, const char *what, const QScreen *screen) const
{
    const QRect area = screen ? screen->geometry() : QRect();
    const QRect own = geometry();
    logMessage("UI", 2, "%s, %p, %s: %s, pos x:%d,y:%d, w:%d, h:%d, this x:%d, y:%d, w:%d, h:%d", function,
               static_cast<const void *>(this), what, screen ? qUtf8Printable(screen->name()) : "", area.x(),
               area.y(), area.width(), area.height(), own.x(), own.y(), own.width(), own.height());
}

// Brings a fixed frame back to the screen named by setScreenName(). If that screen is not found,
// for instance after it was unplugged, the frame stays where it is. The test against the current
// screen also ends the cycle: the move() below raises another move event, which returns early once
// the frame is back on its own screen.
void ShareItemFocusWidget::moveEvent(QMoveEvent *event)
{
    BaseFramelessWidget::moveEvent(event);
    if (m_enableAdjust)
        return;
    QScreen *current = OvUiCompat::screen(this);
    logScreen("ShareItemFocusWidget::moveEvent", "selecte screen", current);
    QScreen *own = OvUiCompat::findScreenByName(m_screenName);
    if (!own || own == current || !windowHandle())
        return;
    logScreen("ShareItemFocusWidget::moveEvent", "fix screen", own);
    windowHandle()->setScreen(own);
    move(own->geometry().topLeft());
}

void ShareItemFocusWidget::resizeEvent(QResizeEvent *event)
{
    BaseFramelessWidget::resizeEvent(event);
    applyInputRegion();
    applyShape();
}

// By now the native window exists, so the input region skipped by earlier resizes can be set. The
// region is reported without touching the annotation overlay.
void ShareItemFocusWidget::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    logScreen("ShareItemFocusWidget::showEvent", "selecte screen", OvUiCompat::screen(this));
    applyInputRegion();
    reportRegion(false);
    m_annotation->keepInCapture(winId());
}

void ShareItemFocusWidget::closeEvent(QCloseEvent *event)
{
    m_annotation->closeFileDialog();
    BaseFramelessWidget::closeEvent(event);
}

// An adjustable frame is nudged by one pixel and reports its region at the new scale. A fixed one
// shrinks by one pixel instead, which raises a resize event and so rebuilds its input region and
// shape.
void ShareItemFocusWidget::onLogicalDotsPerInchChanged()
{
    if (m_enableAdjust) {
        move(pos() + QPoint(1, 1));
        reportRegion(true);
    } else {
        resize(size() - QSize(1, 1));
    }
}

// Returns true only for a visible fixed frame whose screen changed, which is then placed again a
// second later.
bool ShareItemFocusWidget::onScreenDisplayChanged(bool changed, QRect &nativeRect)
{
    BaseFramelessWidget::onScreenDisplayChanged(changed, nativeRect);
    if (m_enableAdjust || !changed || !isVisible())
        return false;
    // Copied because nativeRect is the caller's variable and may be gone when the timer fires. It
    // is read after the base class call, which can alter it.
    const QRect target = nativeRect;
    QTimer::singleShot(1000, this, [this, target] {
        WindowSystem::instance()->placeNative(this, target);
        repaint();
        m_annotation->setOverlayGeometry(target.x(), target.y(), target.width(), target.height());
    });
    return true;
}
