// The helper's painting, corner rounding, placement and its reactions to screen, DPI, display and
// power events.
#include "ovframelesshelper.h"

#include "ovcombinemovewindowevent.h"
#include "ovframelesshoster.h"
#include "ovuicompat.h"

#include <ovsysteminfo.h>
#include <ovsystemsleep.h>

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace {

// Each side gets this margin, so turning the shadow on makes the window 8 pixels wider and 8
// pixels higher.
constexpr double kShadowWidth = 4.0;
constexpr int kCornerRadius = 4;
const QColor kShadowColor(102, 102, 102);

// Queues a resize event without changing the geometry, so the window handles it after the current
// handler has returned. The old size is invalid on purpose: handleHosterEvent restores a window
// only to a valid old size, so this event cannot set off another restore. The event loop owns and
// deletes the event.
void postResize(QWidget *window, const QSize &size)
{
    QCoreApplication::postEvent(window, new QResizeEvent(size, QSize(-1, -1)));
}

bool isTopLevelKind(const QWidget *widget)
{
    // Qt::Widget is 0 and fails the mask, so a plain child gives false, while Qt::Window (0x1) and
    // Qt::Dialog (0x3) pass. Callers use the answer to choose between global and parent
    // coordinates.
    return (widget->windowType() & 0x0b) != 0;
}

// The top left corner decides which screen counts. A corner outside every screen falls back to the
// primary one, and that can be null too, so callers check the result.
QScreen *screenAtOrPrimary(const QWidget *widget)
{
    QScreen *screen = QGuiApplication::screenAt(widget->pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

// Follows m_effect and not m_effectOn: after refreshEffectState(false) has only switched the
// drawing off, a RoundCorner window still reports 4 although its margins are 0.
int OvFramelessHelper::shadowOffset() const
{
    return m_effect == NoEffect ? 0 : qRound(m_shadowWidth);
}

// Chooses between three set-ups: rounded corners with a shadow when the desktop composites, a
// plain border when it does not, and no effect. Only the shadow needs translucency and extra room,
// so only that branch changes the window's size; an 800x600 window becomes 808x608 and its content
// keeps 800x600.
void OvFramelessHelper::enableShadowEffect(bool enable)
{
    if (!m_hoster)
        return;
    if (enable && OvHDPIScaling::isCompositionEnabled()) {
        m_effect = RoundCorner;
        m_shadowWidth = kShadowWidth;
        m_cornerRadius = kCornerRadius;
        m_attributes |= OvFL::Effect;
        m_hoster->setAttribute(Qt::WA_TranslucentBackground);
        const int grow = int(2 * m_shadowWidth);
        const QSize size = m_hoster->size() + QSize(grow, grow);
        // The maximum has to rise before the resize below, because Qt clamps a resize to it and a
        // window already at its maximum would lose content area to the margin.
        if (m_hoster->maximumWidth() < size.width())
            m_hoster->setMaximumWidth(size.width());
        if (m_hoster->maximumHeight() < size.height())
            m_hoster->setMaximumHeight(size.height());
        m_hoster->resize(size);
        refreshEffectState(true);
    } else if (enable) {
        m_attributes &= ~OvFL::FramelessAttributes(OvFL::Effect);
        m_effect = Border;
        // This width serves only as the contents margin: 1 pixel keeps children off the border
        // line, 0 lets them reach the window's edge.
        m_shadowWidth = testAttribute(OvFL::FixedBorderEffectMargin) ? 1.0 : 0.0;
        m_cornerRadius = 0;
        refreshEffectState(true);
    } else {
        // Only the shadow grew the window; the border lies inside it.
        if (m_effect == RoundCorner) {
            // Has to be computed while m_shadowWidth still holds the width the window was grown
            // by; it is set to zero a few lines further down.
            const int shrink = int(2 * m_shadowWidth);
            m_hoster->resize(m_hoster->size() - QSize(shrink, shrink));
        }
        m_attributes &= ~OvFL::FramelessAttributes(OvFL::Effect);
        m_shadowWidth = 0;
        // Must run before m_effect becomes NoEffect, since refreshEffectState returns early for
        // that value and the title bar and content would keep their rounded style sheets.
        refreshEffectState(false);
        m_effect = NoEffect;
        // Clears the margins also when the effect was NoEffect already, a case in which
        // refreshEffectState returns before it reaches them.
        m_hoster->setContentsMargins(0, 0, 0, 0);
    }
}

void OvFramelessHelper::setContentContainer(QWidget *container)
{
    m_contentContainer = container;
    // Kept as the base for every later refresh. Corner rules are built from this text, so a style
    // sheet given to the container afterwards is replaced at the next refresh unless the container
    // is set again.
    m_contentStyleSheet = container ? container->styleSheet() : QString();
    refreshEffectState(m_effect != NoEffect);
}

// Applies or suspends the current effect without forgetting which one it is. The flag is stored
// even when there is no window or effect yet, and handleShow passes it in again. Style sheets are
// rebuilt from the saved originals, so repeated calls do not pile up rules.
void OvFramelessHelper::refreshEffectState(bool on)
{
    m_effectOn = on;
    if (!m_hoster || m_effect == NoEffect)
        return;
    if (m_effect == RoundCorner) {
        const OvFL::RoundCornerDirects top = OvFL::LeftTop | OvFL::RightTop;
        // Switching off writes radius 0 into the sheets and does not put the plain originals back,
        // so the corners are explicitly square.
        const int radius = on ? m_cornerRadius : 0;
        // If the window is its own title bar it is left out, as the rules would otherwise land in
        // the style sheet of the whole window.
        if (m_titleBar && m_titleBar != m_hoster)
            m_titleBar->setStyleSheet(roundCornerStyleSheet(m_titleBar, m_titleBarStyleSheet, radius, top));
        if (m_contentContainer)
            m_contentContainer->setStyleSheet(
                roundCornerStyleSheet(m_contentContainer, m_contentStyleSheet, radius, top));
    }
    const int margin = on ? qRound(m_shadowWidth) : 0;
    m_hoster->setContentsMargins(margin, margin, margin, margin);
}

// Opens a painter on the window itself, which Qt allows only during that window's paint event.
// With the effect switched off, even if m_effect still names one, the whole rectangle gets the
// plain background.
void OvFramelessHelper::drawEffect() const
{
    if (!m_hoster)
        return;
    QPainter painter(m_hoster);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect rect = m_hoster->rect();
    if (m_effectOn && m_effect == Border) {
        OvUiCompat::paintThinFrame(painter, rect, m_backgroundColor);
        if (m_titleBar && !testAttribute(OvFL::DisableEffectTitleBar)) {
            const QColor titleColor = m_titleBar->palette().color(QPalette::Window);
            // The strip is painted only when the title bar's palette colour differs from
            // m_windowColor; otherwise the frame painted above already stands for it.
            if (titleColor != m_windowColor)
                painter.fillRect(QRect(0, 0, rect.width(), m_titleBar->height()), titleColor);
        }
    } else if (m_effectOn && m_effect == RoundCorner) {
        drawRoundCornerEffect(painter);
    } else {
        painter.fillRect(rect, m_backgroundColor);
    }
}

// Fills the body, lays the shadow around it as single outlines, then tints the title area. For an
// 808x608 window with a 4 pixel shadow the body is 800x600 at (4,4).
void OvFramelessHelper::drawRoundCornerEffect(QPainter &painter) const
{
    const QRect rect = m_hoster->rect();
    const int n = qRound(m_shadowWidth);
    const QRect body = rect.adjusted(n, n, -n, -n);
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, m_cornerRadius, m_cornerRadius);
    painter.fillPath(bodyPath, m_backgroundColor);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < n; ++i) {
        // The alpha falls with the square root of the distance from the body: 100, 50, 30 and 14
        // for i = 0 to 3. At i = 4 it reaches 0 and the loop ends, so a wider shadow would still
        // get four outlines.
        const int alpha = 100 - int(std::floor(50 * std::sqrt(double(i))));
        if (alpha <= 0)
            break;
        QColor color = kShadowColor;
        color.setAlpha(alpha);
        painter.setPen(color);
        // Works from the body outwards: with n = 4 the insets are 4, 3, 2 and 1, so the darkest
        // outline lies against the body.
        const int inset = n - i;
        painter.drawRoundedRect(QRect(inset, inset, rect.width() - 2 * inset, rect.height() - 2 * inset),
                                m_cornerRadius, m_cornerRadius);
    }
    if (!m_titleBar || m_titleBar == m_hoster || m_titleBarColor == QColor(Qt::transparent) ||
        m_titleBarColor.alpha() == 0)
        return;
    // One pixel higher than the title bar, so the colour runs one row past its lower edge.
    const QRect titleArea(body.left(), body.top(), body.width(), m_titleBar->height() + 1);
    QPainterPath titlePath;
    // The squares added below overlap the rounded rectangle. Under the default odd-even rule the
    // overlaps would become holes in the clip; winding fill joins the shapes.
    titlePath.setFillRule(Qt::WindingFill);
    titlePath.addRoundedRect(titleArea, m_cornerRadius, m_cornerRadius);
    const int r = m_cornerRadius;
    // These two squares cover the lower rounded corners, so only the upper ones stay round and the
    // title meets the content in a straight line. QRect::bottom() is top + height - 1, hence the +
    // 1: top 4 and height 31 give bottom 34, and with r = 4 the square fills rows 31 to 34.
    titlePath.addRect(titleArea.left(), titleArea.bottom() + 1 - r, r, r);
    titlePath.addRect(titleArea.right() + 1 - r, titleArea.bottom() + 1 - r, r, r);
    painter.save();
    painter.setClipPath(titlePath);
    painter.fillRect(titleArea, m_titleBarColor);
    painter.restore();
}

int OvFramelessHelper::findStyleInsertIndex(const QString &styleSheet, const QString &key)
{
    const int keyAt = styleSheet.indexOf(key);
    if (keyAt < 0)
        return -1;
    return styleSheet.indexOf(QLatin1Char('}'), keyAt);
}

// Returns a copy of the sheet with radius rules for the chosen corners; the widget itself is only
// read. An existing rule that mentions the object name, or else the class name, is extended.
// Without one a new rule is made from the object name, and a widget that has no name gets its
// sheet back unchanged.
QString OvFramelessHelper::roundCornerStyleSheet(const QWidget *widget, const QString &styleSheet, int radius,
                                                 OvFL::RoundCornerDirects corners)
{
    if (!widget)
        return styleSheet;
    QString block = QStringLiteral("\n");
    const bool all = corners.testFlag(OvFL::All);
    const struct
    {
        OvFL::RoundCornerDirect corner;
        const char *property;
    } order[] = {{OvFL::LeftTop, "border-top-left-radius:"},
                 {OvFL::LeftBottom, "border-bottom-left-radius:"},
                 {OvFL::RightTop, "border-top-right-radius:"},
                 {OvFL::RightBottom, "border-bottom-right-radius:"}};
    for (const auto &entry : order) {
        if (all || corners.testFlag(entry.corner))
            block += QLatin1String(entry.property) + QString::number(radius) + QStringLiteral("px;\n");
    }
    QString key;
    // A plain text search: the name counts wherever it first occurs in the sheet. It is tried
    // before the class name because it is the more specific of the two.
    if (!widget->objectName().isEmpty() && styleSheet.contains(widget->objectName()))
        key = widget->objectName();
    else if (styleSheet.contains(QLatin1String(widget->metaObject()->className())))
        key = QLatin1String(widget->metaObject()->className());
    if (!key.isEmpty()) {
        const int at = findStyleInsertIndex(styleSheet, key);
        // The key occurs but no closing brace follows it, so there is no rule to extend and the
        // text is returned as it came.
        if (at < 0)
            return styleSheet;
        // A last declaration without its semicolon would take the first corner rule into its value.
        const QStringRef before = styleSheet.leftRef(at).trimmed();
        // For "#bar{color:red}" with radius 4 and the top corners, the rule becomes
        // "#bar{color:red;" followed by the two radius lines and "}". An empty rule ends in "{"
        // here and needs no semicolon.
        if (!before.endsWith(QLatin1Char(';')) && !before.endsWith(QLatin1Char('{')))
            block.prepend(QLatin1Char(';'));
        return QString(styleSheet).insert(at, block);
    }
    if (widget->objectName().isEmpty())
        return styleSheet;
    if (styleSheet.isEmpty())
        return QStringLiteral("#%1 {%2}").arg(widget->objectName(), block);
    // Rules of other selectors stay as they are; only bare declarations go into the widget's own rule.
    if (styleSheet.contains(QLatin1Char('{')))
        return styleSheet + QStringLiteral("\n#%1 {%2}").arg(widget->objectName(), block);
    // The corner rules go first, each with its own semicolon, so a last bare declaration may lack
    // one. The two-argument arg() replaces both markers in one pass, so a percent sign inside the
    // sheet is left alone.
    return QStringLiteral("#%1 {%2}").arg(widget->objectName(), block + styleSheet + QLatin1Char('\n'));
}

// Starts from the widget's current sheet, unlike refreshEffectState, so repeated calls add further
// declarations. They go in just before the closing brace, where the newest come last and win
// within the rule. Without the shadow effect m_cornerRadius is 0 and the corners become square.
void OvFramelessHelper::roundCorner(QWidget *widget, OvFL::RoundCornerDirects corners) const
{
    if (widget)
        widget->setStyleSheet(roundCornerStyleSheet(widget, widget->styleSheet(), m_cornerRadius, corners));
}

void OvFramelessHelper::handleShow()
{
    m_screen = m_hoster->screen();
    m_hoster->setAttribute(Qt::WA_Mapped);
    // Shows can repeat, and a second connect would deliver each signal twice. The set-up waits for
    // the first show because windowHandle() is null until the native window exists.
    if (!m_signalsConnected) {
        m_signalsConnected = true;
        if (QWindow *window = m_hoster->windowHandle())
            connect(window, &QWindow::screenChanged, this, &OvFramelessHelper::onScreenChanged);
        if (m_screen) {
            connect(m_screen, &QScreen::logicalDotsPerInchChanged, this,
                    &OvFramelessHelper::onLogicalDotsPerInchChanged);
        }
        connect(qApp, &QGuiApplication::screenAdded, this, &OvFramelessHelper::onScreenAdded);
        connect(qApp, &QGuiApplication::screenRemoved, this, &OvFramelessHelper::onScreenRemoved);
        connect(OvSystemSleep::instance(), &OvSystemSleep::sleepChanged, this,
                &OvFramelessHelper::handleDormancy);
        // X11 reports display changes as geometry changes of the screens.
        const QList<QScreen *> screens = QGuiApplication::screens();
        // Covers the screens present now; onScreenAdded connects those that arrive later.
        for (QScreen *screen : screens)
            connect(screen, &QScreen::geometryChanged, this, &OvFramelessHelper::onScreenGeometryChanged);
    }
    refreshEffectState(m_effectOn);
}

void OvFramelessHelper::handleMoveEvent()
{
    // On X11 the window's own move events stand in for the native move messages.
    if (!testAttribute(OvFL::WMCombineStartMoved) || !m_state.testFlag(FS_Moving))
        return;
    // sendEvent delivers before it returns, so the event can live on the stack.
    OvCombineMoveWindowEvent event(m_hoster->pos(), true);
    QCoreApplication::sendEvent(m_hoster, &event);
}

// Sorts a screen change by its cause and leaves a mark for the resize that may follow: a drag by
// the user, a move made by moveToScreenCenter, or a change from outside. handleHosterEvent reads
// these marks. The hoster is told in each case, even while hidden.
void OvFramelessHelper::onScreenChanged(QScreen *screen)
{
    if (!m_hoster)
        return;
    if (m_hoster->isVisible()) {
        if (m_state.testFlag(FS_Moving)) {
            setStateFlag(FS_EnterSizeMoveScreenChanged, true);
            if (!testAttribute(OvFL::ScreenChangedFixedEffect) &&
                m_state.testFlag(FS_FixedScreenChangedEffect))
                fixScreenChangedEffect(false);
        } else if (!m_state.testFlag(FS_CallMoveFuncToScreenChanged)) {
            // Neither a drag nor a move of our own, so the next resize event is taken as a side
            // effect of the change and undone.
            setStateFlag(FS_SystemToScreenChanged, true);
        }
        QScreen *current = m_hoster->screen();
        // The DPI connection moves along with the window, so that only the screen it is on can
        // trigger onLogicalDotsPerInchChanged.
        if (screen != m_screen && current != m_screen) {
            if (m_screen)
                disconnect(m_screen, &QScreen::logicalDotsPerInchChanged, this,
                           &OvFramelessHelper::onLogicalDotsPerInchChanged);
            if (current)
                connect(current, &QScreen::logicalDotsPerInchChanged, this,
                        &OvFramelessHelper::onLogicalDotsPerInchChanged);
            m_screen = current;
        }
    }
    if (OvFramelessHoster *hoster = framelessHoster())
        hoster->onScreenChanged(screen);
}

// Acts only on resize events, and only while a screen change has left a mark. The mark of a
// programmed move is tested first, then that of an outside change; both can consume the event,
// whereas the drag case just schedules work and lets it pass.
bool OvFramelessHelper::handleHosterEvent(const QEvent *event)
{
    if (!m_hoster || event->type() != QEvent::Resize)
        return false;
    const auto *resize = static_cast<const QResizeEvent *>(event);
    if (m_state.testFlag(FS_CallMoveFuncToScreenChanged)) {
        fixMoveResizeFuncToScreen();
        return true;
    }
    if (m_state.testFlag(FS_SystemToScreenChanged)) {
        // Cleared before resizing, because the resize below can raise another event that comes
        // through here and must not be reverted in turn. For example, a change from 800x600 to
        // 1000x750 is set back to 800x600, and the posted event then reaches the window normally.
        setStateFlag(FS_SystemToScreenChanged, false);
        if (resize->oldSize().isValid()) {
            m_hoster->resize(resize->oldSize());
            postResize(m_hoster, resize->oldSize());
            return true;
        }
        return false;
    }
    if (m_state.testFlag(FS_Moving) && m_state.testFlag(FS_EnterSizeMoveScreenChanged) &&
        m_state.testFlag(FS_FixedScreenChangedEffect) && testAttribute(OvFL::ScreenChangedFixedEffect)) {
        // The effect returns 100 ms after the resize and not within it. With this object as
        // context, the timer does nothing once the helper is gone.
        QTimer::singleShot(100, this, [this] { fixScreenChangedEffect(false); });
    }
    return false;
}

// Suspends the translucent shadow or brings it back. With ScreenChangedFixedEffect, m_effect stays
// RoundCorner and only its drawing stops; without it, the window turns into a Border window for
// the time being. FS_FixedScreenChangedEffect marks the suspended state and makes a second suspend
// do nothing.
void OvFramelessHelper::fixScreenChangedEffect(bool suspend)
{
    if (!m_hoster)
        return;
    if (suspend) {
        if (m_state.testFlag(FS_FixedScreenChangedEffect) || m_effect != RoundCorner)
            return;
        m_hoster->setAttribute(Qt::WA_TranslucentBackground, false);
        if (testAttribute(OvFL::ScreenChangedFixedEffect)) {
            refreshEffectState(false);
        } else {
            m_effect = Border;
            m_shadowWidth = testAttribute(OvFL::FixedBorderEffectMargin) ? 1.0 : 0.0;
        }
        setStateFlag(FS_FixedScreenChangedEffect, true);
        return;
    }
    if (testAttribute(OvFL::ScreenChangedFixedEffect)) {
        m_hoster->setAttribute(Qt::WA_TranslucentBackground);
        refreshEffectState(true);
        setStateFlag(FS_FixedScreenChangedEffect, false);
    } else if (m_state.testFlag(FS_Moving)) {
        // During a drag the border stays and so does the mark; only the margins are dropped and a
        // resize event with the size at press time is posted. The full shadow comes back through
        // the last branch, once FS_Moving is off. The mark is checked again because that may
        // happen before this runs.
        QTimer::singleShot(0, this, [this] {
            if (!m_state.testFlag(FS_FixedScreenChangedEffect))
                return;
            m_hoster->setContentsMargins(0, 0, 0, 0);
            postResize(m_hoster, m_pressGeometry.size());
        });
    } else {
        m_hoster->setAttribute(Qt::WA_TranslucentBackground);
        // Taken from the constant, since suspending has overwritten m_shadowWidth with 1 or 0.
        m_shadowWidth = kShadowWidth;
        m_effect = RoundCorner;
        setStateFlag(FS_FixedScreenChangedEffect, false);
        const int margin = int(kShadowWidth);
        m_hoster->setContentsMargins(margin, margin, margin, margin);
    }
}

// Gives the window its proper size after a drag across screens: the stored "originSize" if there
// is one, otherwise the size at press time. Maximized and full-screen windows are left alone, and
// their mark stays set.
void OvFramelessHelper::fixWindowPosition()
{
    if (m_hoster->isMaximized() || m_hoster->isFullScreen())
        return;
    setStateFlag(FS_EnterSizeMoveScreenChanged, false);
    const QSize origin = m_hoster->property("originSize").toSize();
    if (!origin.isValid()) {
        if (m_pressGeometry.size().isValid())
            m_hoster->resize(m_pressGeometry.size());
        return;
    }
    // With 800x600 at press time and an origin of 600x400, the difference is (200,200), so a
    // window at (100,50) ends at (300,250) with 600x400.
    const QSize delta = m_pressGeometry.size() - origin;
    m_hoster->setProperty("originSize", QVariant());
    m_hoster->setGeometry(m_hoster->x() + delta.width(), m_hoster->y() + delta.height(), origin.width(),
                          origin.height());
}

void OvFramelessHelper::forceUpdateResize()
{
    if (!m_hoster)
        return;
    const QSize size = m_hoster->size();
    // Resizing to the current size raises no event, so the size has to really change for the
    // layout to be computed again. The last step runs from the event loop, after the present
    // handler has finished.
    m_hoster->resize(size - QSize(1, 1));
    m_hoster->resize(size);
    QTimer::singleShot(0, this, [this] { m_hoster->resize(m_hoster->size() - QSize(1, 1)); });
}

void OvFramelessHelper::moveToScreenCenter(QScreen *screen)
{
    if (!m_hoster)
        return;
    if (!screen)
        screen = screenAtOrPrimary(m_hoster);
    if (!screen)
        return;
    const QSize size = m_hoster->size();
    const QRect available = screen->availableGeometry();
    // Adding the screen's own origin keeps the result right on a second monitor: an 800x600 window
    // in a 1920x1040 area starting at (1920,0) goes to (2480,220).
    const QPoint centre((available.width() - size.width()) / 2 + available.x(),
                        (available.height() - size.height()) / 2 + available.y());
    if (screen != m_hoster->screen()) {
        // Crossing to another screen can change the size, so the wanted one is stored first. The
        // mark keeps onScreenChanged from treating the move as an outside change, and
        // handleHosterEvent then finishes the job through fixMoveResizeFuncToScreen.
        m_hoster->setProperty("originSize", size);
        setStateFlag(FS_CallMoveFuncToScreenChanged, true);
        if (m_hoster->isVisible()) {
            m_hoster->move(centre);
            return;
        }
    }
    m_hoster->setGeometry(QRect(centre, size));
}

void OvFramelessHelper::fixMoveResizeFuncToScreen()
{
    const QSize origin = m_hoster->property("originSize").toSize();
    if (origin.isValid() && origin != m_hoster->size()) {
        // A resize event raised while the mark is still set finds both sizes equal and merely
        // clears the marks. It is consumed, so the posted event is the one that brings the final
        // size to the window.
        m_hoster->resize(origin);
        postResize(m_hoster, origin);
    }
    // Also when no resize was due: a mark left behind would swallow every later resize of the window.
    m_hoster->setProperty("originSize", QVariant());
    setStateFlag(FS_CallMoveFuncToScreenChanged, false);
}

void OvFramelessHelper::onLogicalDotsPerInchChanged()
{
    // m_intercept is the hoster's answer to the last display change; while it is true, DPI changes
    // are ignored.
    if (m_intercept || !m_hoster)
        return;
    if (m_hoster->isVisible())
        forceUpdateResize();
    if (OvFramelessHoster *hoster = framelessHoster())
        hoster->onLogicalDotsPerInchChanged();
}

void OvFramelessHelper::onScreenAdded(QScreen *screen)
{
    if (!m_hoster)
        return;
    connect(screen, &QScreen::geometryChanged, this, &OvFramelessHelper::onScreenGeometryChanged);
    if (m_hoster->isVisible()) {
        QPointer<QScreen> added(screen);
        // The new screen gets half a second to settle. It may be unplugged within that time, hence
        // the QPointer, and only a window whose corner lies on it is reassigned.
        QTimer::singleShot(500, this, [this, added] {
            if (!added || QGuiApplication::screenAt(m_hoster->pos()) != added)
                return;
            if (QWindow *window = m_hoster->windowHandle())
                window->setScreen(added);
            if (m_restoreSize.isValid())
                m_hoster->resize(m_restoreSize);
        });
    }
    if (OvFramelessHoster *hoster = framelessHoster())
        hoster->onScreenAdded(screen);
}

void OvFramelessHelper::onScreenRemoved(QScreen *screen)
{
    if (!m_hoster)
        return;
    if (m_hoster->isVisible()) {
        // Qt still lists the leaving screen while it announces the removal.
        QScreen *at = QGuiApplication::screenAt(m_hoster->pos());
        if (!at || at == screen)
            moveToScreenCenter(nullptr);
    }
    if (OvFramelessHoster *hoster = framelessHoster())
        hoster->onScreenRemoved(screen);
}

void OvFramelessHelper::onScreenGeometryChanged()
{
    if (!testAttribute(OvFL::DisplayScreenChanged))
        return;
    // The order matters: the first call stores the size and sets FS_DisplayScreenChanged, and the
    // second does nothing without that mark.
    handleDisplayChange();
    handleDeviceChange();
}

bool OvFramelessHelper::nativeEvent(const QByteArray &, void *, long *)
{
    return false;
}

void OvFramelessHelper::handleDisplayChange()
{
    if (!m_hoster)
        return;
    onScreenDisplayChanged();
    if (m_hoster->isVisible()) {
        setStateFlag(FS_DisplayScreenChanged, true);
        // Read after the hoster has been told of the change, so a size it sets in its handler is
        // the one restored later.
        m_restoreSize = m_hoster->size();
    }
}

void OvFramelessHelper::handleDeviceChange()
{
    if (!m_hoster || !m_state.testFlag(FS_DisplayScreenChanged))
        return;
    setStateFlag(FS_DisplayScreenChanged, false);
    // Several changes within a second share m_restoreSize: the first timer applies the latest size
    // and clears it, and the others then find it invalid and leave the window alone.
    QTimer::singleShot(1000, this, [this] {
        if (m_restoreSize.isValid())
            m_hoster->resize(m_restoreSize);
        m_restoreSize = QSize();
    });
}

void OvFramelessHelper::onScreenDisplayChanged()
{
    OvFramelessHoster *hoster = framelessHoster();
    if (!hoster)
        return;
    QScreen *screen = QGuiApplication::screenAt(m_hoster->pos());
    if (!screen) {
        log(QStringLiteral("onScreenDisplayChanged ") + m_hoster->objectName() +
            QStringLiteral(" screen at is null"));
        screen = m_hoster->screen();
    }
    bool changed = OvUiCompat::isScreenGeometryChanged(screen);
    QRect native = OvUiCompat::screenGeometry(screen);
    if (native.isNull())
        return;
    // If the screen itself reports no change, its rectangle is compared with the last one stored.
    // That is possible only after an earlier change has filled m_nativeDisplayRect.
    if (!changed && !m_nativeDisplayRect.isNull())
        changed = m_nativeDisplayRect != native;
    if (changed)
        m_nativeDisplayRect = native;
    m_intercept = hoster->onScreenDisplayChanged(changed, native);
    const QRect geometry = screen->geometry();
    log(QStringLiteral(
            "onScreenDisplayChanged %1 name:%2 changed:%3 ratio:%4 r(%5,%6,%7,%8) g(%9,%10,%11,%12) "
            "intercept:%13")
            .arg(m_hoster->objectName(), screen->name())
            .arg(int(changed))
            .arg(screen->devicePixelRatio())
            .arg(native.x())
            .arg(native.y())
            .arg(native.width())
            .arg(native.height())
            .arg(geometry.x())
            .arg(geometry.y())
            .arg(geometry.width())
            .arg(geometry.height())
            .arg(int(m_intercept)));
}

// The hoster is asked first and can take over by returning true. Otherwise the window's size is
// saved and it is minimized before sleep, then shown again and resized on waking.
void OvFramelessHelper::handleDormancy(bool dormant)
{
    if (dormant)
        log(QStringLiteral("(system notify ) system will dormancy..."));
    else
        log(QStringLiteral("(system notify ) system will awake dormancy, the notify is 7 18 7"));
    setStateFlag(FS_SystemDormancy, dormant);
    OvFramelessHoster *hoster = framelessHoster();
    if (!hoster || hoster->onDormancyStateChanged(dormant))
        return;
    QString line = QStringLiteral("(system notify ) dormancy size changed: %1,%2,size:%3,%4,isVisible: %5,"
                                  "isMinimized: %6")
                       .arg(int(dormant))
                       .arg(m_hoster->objectName())
                       .arg(m_hoster->width())
                       .arg(m_hoster->height())
                       .arg(int(m_hoster->isVisible()))
                       .arg(int(m_hoster->isMinimized()));
    if (dormant) {
        // Must be read before minimizing, as it is the size the window returns to.
        m_dormancySize = m_hoster->size();
        if (m_hoster->isVisible())
            m_hoster->QWidget::showMinimized();
        log(line);
        return;
    }
    // A window that is neither visible nor minimized on waking stays hidden.
    if (!m_hoster->isVisible() && !m_hoster->isMinimized()) {
        log(line);
        return;
    }
    QSize size = m_dormancySize;
    // Without a saved size, for instance when the hoster handled the suspend itself,
    // m_dormancySize is still -1x-1 and the normal geometry is used.
    if (size.width() < 1 || size.height() < 1)
        size = m_hoster->normalGeometry().size();
    hoster->showNormal();
    // Queued so that showNormal takes effect first. Two different sizes ensure that at least one
    // is a real change and raises a resize event.
    QTimer::singleShot(0, this, [this, size] {
        m_hoster->resize(size - QSize(1, 1));
        m_hoster->resize(size + QSize(1, 1));
        log(QStringLiteral("(system notify ) %1 update resize (%2,%3)")
                .arg(m_hoster->objectName())
                .arg(size.width())
                .arg(size.height()));
    });
    line += QStringLiteral(",dormancy size:%1,%2,size:%3,%4")
                .arg(m_dormancySize.width())
                .arg(m_dormancySize.height())
                .arg(size.width())
                .arg(size.height());
    log(line);
}

void OvFramelessHelper::moveToFrameLessCenter(QWidget *widget, QWidget *relativeTo, QPoint offset)
{
    if (!widget)
        return;
    if (!relativeTo) {
        QScreen *screen = screenAtOrPrimary(widget);
        if (!screen)
            return;
        // Without a reference the offset is not used, and the available area leaves out panels and
        // docks.
        widget->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, widget->size(),
                                                screen->availableGeometry()));
        return;
    }
    // A 400x200 dialog over an 800x600 reference at global (100,50) gives (200,200), and as a
    // window it moves on to (300,250). A child keeps (200,200), which assumes the reference is its
    // parent.
    QPoint position = offset + QPoint((relativeTo->width() - widget->width()) / 2,
                                      (relativeTo->height() - widget->height()) / 2);
    if (isTopLevelKind(widget))
        position += relativeTo->mapToGlobal(QPoint(0, 0));
    widget->move(position);
}

// Position 0 means the top, 1 the bottom, and any other value the middle; horizontally the widget
// is centred in each case.
void OvFramelessHelper::moveToFrameLessWidgetPosition(QWidget *widget, QWidget *relativeTo, int position,
                                                      QPoint offset)
{
    if (!widget)
        return;
    constexpr int kMargin = 50;
    if (relativeTo) {
        const bool window = isTopLevelKind(widget);
        // A window lives in global coordinates, a child in those of the reference it sits in.
        const QPoint origin = window ? relativeTo->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
        const int x = origin.x() + (relativeTo->width() - widget->width()) / 2;
        int y;
        // The top of a reference has no 50 pixel margin, unlike the top of a screen below.
        if (position == 0)
            y = origin.y() + (relativeTo->objectName() == QLatin1String("OvContainerWidget") ? 4 : 0);
        else if (position == 1)
            y = origin.y() + relativeTo->height() - widget->height() - kMargin;
        else
            y = origin.y() + (relativeTo->height() - widget->height()) / 2;
        widget->move(QPoint(x, y) + offset);
        return;
    }
    QScreen *screen = screenAtOrPrimary(widget);
    if (!screen)
        return;
    // Uses the full screen, panels included. For a 400x100 widget on a 1920x1080 screen at (0,0),
    // x is 760 and y is 50, 930 or 490 for top, bottom and middle.
    const QRect geometry = screen->geometry();
    const int x = geometry.x() + (geometry.width() - widget->width()) / 2;
    int y;
    if (position == 0)
        y = geometry.y() + kMargin;
    else if (position == 1)
        y = geometry.y() + geometry.height() - widget->height() - kMargin;
    else
        y = geometry.y() + (geometry.height() - widget->height()) / 2;
    widget->move(QPoint(x, y) + offset);
}
