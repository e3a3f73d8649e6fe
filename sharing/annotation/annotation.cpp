/*
 * Turns mouse input and received strokes into one list, m_lines, and paints that list. A press
 * copies the tool, colour and width into m_currentLine, moves add points, and the release moves
 * the stroke to the list and, over another's share, to the presenter. Toolbar commands change the
 * tool and state flags, and these decide through fillsForInput whether the overlay takes the
 * pointer. Whatever changes the tool, the flags or the size must therefore go through
 * refreshInputRegion, which updates the fill, the carrier's marks or the window's input region.
 */
#include "annotation.h"

#include "annotation_toolbar.h"
#include "annotationpresenter.h"

#include <ovuicompat.h>
#include <uidelay.h>
#include <windowsystem.h>

#include <QEvent>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {
// In widget coordinates: after a point at (100,100), a move to (110,110) is dropped and one to
// (111,100) is kept.
constexpr int kThinning = 10;
constexpr int kLocalEchoMs = 1000;
constexpr int kCleanRepaintMs = 1000;
constexpr int kCleanReportMs = 1000;
constexpr int kLocalEraserWidth = 25;
// The property by which a widget asks the video carrier (OvContainerWidget) for its whole rectangle.
const char kWholeShapeProperty[] = "ovWholeShape";
const char kCatchesPointerProperty[] = "ovCatchesPointer";

// Fits the picture into 20x20 and sets the hot spot: the middle when centred, else (3,3) near the
// top left corner. A 40x20 picture becomes 20x10, so its centred hot spot is (10,5). A picture
// that fails to load gives the plain arrow.
QCursor annotationCursor(const char *path, bool centred)
{
    const QPixmap picture =
        QPixmap(QLatin1String(path)).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    return centred ? QCursor(picture, picture.width() / 2, picture.height() / 2) : QCursor(picture, 3, 3);
}
} // namespace

// The toolbar is held twice: m_toolBar is null when the widget is of another type, which leaves
// out the signals and the tool queries, while m_toolBarWidget still lets any widget be hidden,
// shown and raised.
Annotation::Annotation(QWidget *toolBar, bool localShare, QWidget *parent, int scrollX, int scrollY,
                       AnnotationPresenter *presenter)
    : QWidget(parent)
    , m_toolBar(qobject_cast<Annotation_ToolBar *>(toolBar))
    , m_toolBarWidget(toolBar)
    , m_presenter(presenter ? presenter : AnnotationPresenter::forProcess(this))
    , m_localShare(localShare)
    , m_scrollOffset(scrollX, scrollY)
{
    setObjectName(QStringLiteral("Annotation"));
    setWindowTitle(tr("Form"));
    resize(400, 300);
    // Over shared content only strokes show: no background, also where a carrier renders it.
    setAttribute(Qt::WA_NoSystemBackground);
    // As the presenter's parent, the overlay deletes it with itself, including one handed in by
    // the caller.
    m_presenter->setParent(this);
    AnnotationPalette::registerTypes();
    if (m_toolBar) {
        connect(m_toolBar, &Annotation_ToolBar::sigAnnotationAction, this, &Annotation::recvAction);
        connect(m_toolBar, &Annotation_ToolBar::sigAnnotationColor, this, &Annotation::recvColor);
    }
    connect(m_presenter, &AnnotationPresenter::lineReceived, this, &Annotation::onAnnotationRecvLine);
    connect(m_presenter, &AnnotationPresenter::cleaned, this, &Annotation::onAnnotationClean);
    connect(m_presenter, &AnnotationPresenter::lineAcknowledged, this,
            &Annotation::onAnnotationLineRecvFeedback);
    if (m_localShare)
        setCursorFor(Pencil);
}

// --- State from the owners ---

void Annotation::setToolState(const QString &contentOwner, bool targetFilter)
{
    m_contentOwner = contentOwner;
    m_targetFilter = targetFilter;
    if (m_toolBar) {
        recvColor(m_toolBar->colorIndex());
        const int tool = m_toolBar->currentAction();
        // A current action outside this range is not a tool and leaves the tool and width as they
        // were. The signal below is sent in either case, with whatever tool is then set.
        if (tool >= Mouse && tool <= Eraser)
            applyTool(tool, float(AnnotationPalette::toolWidth(tool)));
    }
    emit sigAnnotationRecvContentAction(AnnotationAction(m_tool));
}

void Annotation::setLocalToolState(bool targetFilter, bool arrowOnly)
{
    m_targetFilter = targetFilter;
    // With the target filter on, this makes onAnnotationRecvLine keep the strokes aimed at the
    // local user.
    m_contentOwner = m_presenter->localCallUri();
    // Returns before the toolbar is read: tool, colour and width stay unchanged and nothing is
    // reported.
    if (arrowOnly) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (!m_toolBar)
        return;
    recvColor(m_toolBar->colorIndex());
    const int tool = m_toolBar->currentAction();
    if (tool == Pencil || tool == MarkPen)
        applyTool(tool, float(AnnotationPalette::toolWidth(tool)));
    else if (tool == Eraser)
        applyTool(tool, float(kLocalEraserWidth));
    else if (tool == Mouse)
        applyTool(tool, m_toolWidth);
    else
        return;
    setCursorFor(m_tool);
    emit sigAnnotationRecvContentAction(AnnotationAction(m_tool));
}

void Annotation::setToolBarHidden(bool hidden)
{
    if (m_toolBarWidget)
        m_toolBarWidget->setVisible(!hidden);
}

void Annotation::setAnnotationOn(bool on)
{
    m_annotationOn = on;
    refreshInputRegion();
}

void Annotation::setSaving(bool saving)
{
    m_saving = saving;
    refreshInputRegion();
}

// Tool and width change together, and since fillsForInput depends on the tool, the input region is
// brought up to date at once. A stroke already begun keeps the values copied at its press.
void Annotation::applyTool(int tool, float width)
{
    m_tool = tool;
    m_toolWidth = width;
    refreshInputRegion();
}

void Annotation::setCursorFor(int tool)
{
    if (tool == Pencil || tool == MarkPen)
        setCursor(annotationCursor(":/res/AnnotationBoard/mousepen.png", false));
    else if (tool == Eraser)
        setCursor(annotationCursor(":/res/AnnotationBoard/mouseeraser.png", true));
    else
        setCursor(Qt::ArrowCursor);
}

// --- Geometry ---

void Annotation::fitToContent(const QSize &viewSize, const QSize &contentSize)
{
    // Nothing to fit against an empty view or content: the ratio would divide by zero.
    if (viewSize.width() <= 0 || viewSize.height() <= 0 || contentSize.width() <= 0 ||
        contentSize.height() <= 0)
        return;
    // A 800x600 content in a 1600x900 view has ratio 1.33 against 1.78, so the height is filled:
    // the width becomes 800 * 900 / 600 = 1200 and the overlay is 1200x900 at (200,0).
    const double contentRatio = double(contentSize.width()) / double(contentSize.height());
    const double viewRatio = double(viewSize.width()) / double(viewSize.height());
    double width = viewSize.width();
    double height = viewSize.height();
    if (contentRatio > 1.7777777777777777 || contentRatio > viewRatio)
        height = double(contentSize.height()) * viewSize.width() / contentSize.width();
    else
        width = double(contentSize.width()) * viewSize.height() / contentSize.height();
    // Halves are rounded up: a spare width of 399 gives 199.5 and so an offset of 200. The offset
    // is kept because mouseReleaseEvent subtracts it from the scroll offset.
    m_contentOffset = QPoint(int(std::floor((viewSize.width() - width) / 2 + 0.5)),
                             int(std::floor((viewSize.height() - height) / 2 + 0.5)));
    move(m_contentOffset);
    setFixedSize(int(width), int(height));
}

void Annotation::setContentGeometry(const QRect &viewRect, const QRect &contentRect)
{
    m_viewRect = viewRect;
    m_contentRect = contentRect;
    // The own share keeps a scale of 1, as preparePen divides by the device pixel ratio there.
    // Over another's share, empty rectangles leave the last scale in force.
    if (m_localShare || contentRect.height() < 1 || viewRect.height() == 0 || viewRect.width() == 0)
        return;
    const int contentRatio = contentRect.width() / contentRect.height();
    const int viewRatio = viewRect.width() / viewRect.height();
    // The scale is content pixels per view pixel. A 1920x1080 content in a 960x540 view gives 2,
    // and preparePen then draws a stroke of width 4 as 2.
    m_widthScale = contentRatio > viewRatio ? float(contentRect.width()) / float(viewRect.width())
                                            : float(contentRect.height()) / float(viewRect.height());
}

// --- Strokes ---

void Annotation::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Over the user's own share drawing needs annotation switched on; over another's share this
    // flag is not asked.
    if (m_localShare && !m_annotationOn)
        return;
    if (m_tool < Pencil || m_tool > Eraser)
        return;
    m_drawing = true;
    // Copied at the press, so a tool or colour chosen during the stroke applies from the next one.
    // The press itself adds no point: the first comes from a move or, after a plain click, from
    // the release.
    m_currentLine.tool = m_tool;
    m_currentLine.color = m_colorText;
    m_currentLine.width = int(m_toolWidth);
    m_currentLine.finished = false;
}

void Annotation::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_drawing)
        return;
    const QPoint at = event->pos();
    // The first point is taken without a distance check, as there is nothing to measure from.
    if (!m_currentLine.points.isEmpty()) {
        const QPoint last = m_currentLine.points.last();
        if (qAbs(at.x() - last.x()) <= kThinning && qAbs(at.y() - last.y()) <= kThinning)
            return;
    }
    m_currentLine.points.append(at);
    update();
}

void Annotation::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_drawing)
        return;
    m_drawing = false;
    m_currentLine.finished = true;
    // Added without thinning, so the stroke ends exactly where the button was released, and a
    // click without a move still has one point.
    m_currentLine.points.append(event->pos());
    m_lines.append(m_currentLine);
    if (!m_localShare) {
        // The part of the scroll offset beyond the picture's own offset in the view, never
        // negative: scroll (50,0) with picture offset (20,30) gives (30,0).
        const QPoint offset(qMax(0, m_scrollOffset.x() - m_contentOffset.x()),
                            qMax(0, m_scrollOffset.y() - m_contentOffset.y()));
        m_presenter->sendLine(m_currentLine, offset, size(), m_contentOwner);
    }
    resetCurrentLine();
    // A finished stroke starts its own timer, which takes one line off the front of the list,
    // oldest first. Over the user's own share the timer changes nothing, so strokes stay until a
    // clean.
    QTimer::singleShot(uiDelayMs(kLocalEchoMs), this, [this] {
        if (m_localShare || m_lines.isEmpty())
            return;
        m_lines.removeFirst();
        update();
    });
    update();
}

// Emptying the points is what makes preparePen skip the current line, so nothing is painted for it
// until the next stroke gathers points.
void Annotation::resetCurrentLine()
{
    m_currentLine.groupId = 0;
    m_currentLine.color.clear();
    m_currentLine.width = 0;
    m_currentLine.tool = 0;
    m_currentLine.finished = false;
    m_currentLine.points.clear();
}

void Annotation::onAnnotationRecvLine(OvUI::UILine line)
{
    if (!m_localShare)
        return;
    if (m_targetFilter && line.target != m_contentOwner)
        return;
    // Received points are in thousandths of the overlay's size. On an 800x600 overlay the factors
    // are 0.8 and 0.6, so (500,250) lands at (400,150). The scaled points are stored, so a later
    // resize does not move them.
    line.scalePoints(float(width()) / 1000.0f, float(height()) / 1000.0f);
    m_lines.append(line);
    update();
}

// An acknowledgement changes nothing here; the local echo goes by its timer.
void Annotation::onAnnotationLineRecvFeedback(std::string) {}

// --- Commands ---

void Annotation::recvAction(AnnotationAction action)
{
    switch (action) {
    case Mouse:
    case Pencil:
    case MarkPen:
    case Eraser:
        // Mouse keeps the last width, since it draws nothing and has no width of its own to set.
        applyTool(action, action == Mouse ? m_toolWidth : float(AnnotationPalette::toolWidth(action)));
        if (m_localShare)
            setCursorFor(action);
        break;
    // The engine is told to clean in both modes, but clearAll empties the local list over the
    // user's own share alone. There the report follows after kCleanReportMs; over another's share
    // none is sent. The return keeps the common report at the end from being sent as well.
    case Clean:
        clearAll();
        m_presenter->clean();
        update();
        if (m_localShare)
            QTimer::singleShot(uiDelayMs(kCleanReportMs), this,
                               [this] { emit sigAnnotationRecvContentAction(Clean); });
        return;
    case Close:
        setToolBarHidden(true);
        break;
    case Save:
        // While saving, the own-share overlay stops taking the pointer, until the owner calls
        // setSaving(false).
        setSaving(true);
        break;
    default:
        break;
    }
    emit sigAnnotationRecvContentAction(action);
}

void Annotation::recvColor(AnnotationColor color)
{
    // A colour without a text leaves the previous one in use.
    const QString text = AnnotationPalette::colorText(color);
    if (!text.isEmpty())
        m_colorText = text;
}

void Annotation::onAnnotationClean()
{
    clearAll();
}

// Repaints at most once a second; a clean held back in that second is painted when it ends, so strokes
// received between two cleans do not stay on screen.
void Annotation::clearAll()
{
    if (!m_localShare)
        return;
    // The stroke still being drawn is wiped along with the finished ones.
    resetCurrentLine();
    m_lines.clear();
    // The lists are already empty, so a hidden overlay needs neither a repaint nor the pause; its
    // next showing paints the cleared state.
    if (!isVisible())
        return;
    // Cleans at 0, 300 and 600 ms ask for two repaints, at 0 and at 1000 ms. The lists themselves
    // are emptied every time, without waiting.
    if (m_cleanRepaintPending) {
        m_cleanHeldBack = true;
        return;
    }
    update();
    m_cleanRepaintPending = true;
    QTimer::singleShot(uiDelayMs(kCleanRepaintMs), this, [this] {
        m_cleanRepaintPending = false;
        // This late repaint starts no new pause, so a clean arriving just after it is painted at
        // once.
        if (m_cleanHeldBack) {
            m_cleanHeldBack = false;
            update();
        }
    });
}

// Unlike clearAll, this works in both modes, leaves the current line alone and repaints without a
// pause.
void Annotation::timedelayClearList()
{
    if (m_lines.isEmpty())
        return;
    m_lines.clear();
    update();
}

// --- Painting ---

bool Annotation::fillsForInput() const
{
    // Over another's share the answer is true for every tool. Over the user's own share a drawing
    // tool, annotation switched on and no saving in progress are all required.
    return !m_localShare || (m_tool != Mouse && !m_saving && m_annotationOn);
}

bool Annotation::preparePen(QPainter &painter, const OvUI::UILine &line)
{
    // An eraser stroke over another's share is sent to the engine but leaves no local echo.
    if (line.tool == Mouse || line.points.isEmpty() || (line.tool == Eraser && !m_localShare))
        return false;
    if (line.tool < Mouse || line.tool > Eraser)
        return false;
    QPen pen(Qt::SolidLine);
    if (line.tool == Pencil) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        // Source replaces pixels instead of blending. The eraser depends on it: its almost
        // transparent white would leave the strokes below visible if it were blended over them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Turns the stroke's width into widget units: on the own share with a device pixel ratio of 2,
    // width 4 is drawn as 2. A divisor that is not positive leaves the width as it is.
    const double divisor = m_localShare ? devicePixelRatioF() : double(m_widthScale);
    double width = divisor > 0 ? double(line.width) / divisor : double(line.width);
    // Qt draws a pen of width 0 as a one-pixel line whatever the painter's scale, so a plain width
    // of 1 is used instead.
    if (std::abs(width) < 0.00001)
        width = 1;
    pen.setWidthF(width);
    if (line.tool == Eraser) {
        pen.setColor(QColor(255, 255, 255, 1));
    } else {
        // Keeps the #rrggbb part and drops anything after it, so strokes are drawn fully opaque.
        QColor colour(line.color.left(7));
        colour.setAlpha(255);
        pen.setColor(colour);
    }
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    return true;
}

void Annotation::paintEvent(QPaintEvent *)
{
    raiseToolBarLater();
    QPainter painter(this);
    if (fillsForInput() && (isWindow() || WindowSystem::instance()->hasCompositingManager(screen())))
        painter.fillRect(rect(), QColor(0, 0, 0, 1));
    paintStrokes(painter);
}

void Annotation::paintStrokes(QPainter &painter)
{
    // Holds, by owner, the point drawLinePath returned for that owner's last drawn line, from
    // which the next one starts. A change of group breaks the join: of three lines by one owner in
    // groups 1, 1 and 2, the second starts from the first's point and the third starts afresh.
    QHash<QString, QPoint> continuation;
    bool groupChanged = false;
    int previousGroup = -1;
    for (const OvUI::UILine &line : qAsConst(m_lines)) {
        // Compared before preparePen, so a line that is not drawn still counts as a change of
        // group. The flag stays set until a line of an owner already in the map uses it up.
        if (line.groupId != previousGroup && previousGroup != -1)
            groupChanged = true;
        previousGroup = line.groupId;
        if (!preparePen(painter, line))
            continue;
        QPoint start = OvUI::NoLinePoint;
        const auto found = continuation.constFind(line.owner);
        if (found != continuation.constEnd()) {
            if (groupChanged)
                groupChanged = false;
            else
                start = *found;
        }
        continuation.insert(line.owner, OvUI::drawLinePath(painter, line, start));
    }
    // The unfinished stroke comes last, on top of the list, and joins no earlier line.
    if (preparePen(painter, m_currentLine))
        OvUI::drawLinePath(painter, m_currentLine, OvUI::NoLinePoint);
}

bool Annotation::event(QEvent *event)
{
    if (event->type() != QEvent::UpdateRequest)
        return QWidget::event(event);
    // The shape follows each paint in the same pass: a stroke shows as soon as it is drawn.
    const bool handled = QWidget::event(event);
    refreshShape();
    return handled;
}

// The own-share window shows over what is shared. Without a compositing manager its translucent pixels
// would paint black over it: the window is then shaped to its strokes, and takes the pointer around them
// through the window system while a drawing tool is chosen.
void Annotation::refreshShape()
{
    // Asking winId() for a widget without a native window would create one, so the shape waits
    // until the window exists.
    if (!m_localShare || !isWindow() || !testAttribute(Qt::WA_WState_Created))
        return;
    WindowSystem *windows = WindowSystem::instance();
    if (windows->hasCompositingManager(screen())) {
        // A compositing manager may have started since the last pass, so a mask and pointer
        // catcher left from before are taken away.
        if (!mask().isEmpty())
            clearMask();
        windows->setPointerCatcher(winId(), QRegion());
        return;
    }
    // The strokes are painted alone, without the input fill, so that the region follows them and
    // not the whole rectangle.
    QImage strokes(size(), QImage::Format_ARGB32_Premultiplied);
    strokes.fill(Qt::transparent);
    {
        QPainter painter(&strokes);
        paintStrokes(painter);
    }
    QRegion region = WindowSystem::opaqueRegion(strokes);
    // An empty mask would show the whole window; a pixel beyond it shows nothing.
    if (region.isEmpty())
        region = QRegion(width(), height(), 1, 1);
    // The comparison also ends the cycle: the update below brings another paint and another call
    // here, which finds the region equal to the mask and asks for no more.
    if (region != mask()) {
        // Painting is clipped to the old shape: what the new one uncovers is painted again.
        const QRegion uncovered = region - mask();
        setMask(region);
        update(uncovered & rect());
    }
    windows->setPointerCatcher(winId(), fillsForInput() && isVisible() ? QRegion(rect()) : QRegion());
}

// The toolbar stays above the overlay; raised from the event loop, never while painting.
void Annotation::raiseToolBarLater()
{
    // Repeated paints before the event loop runs lead to a single raise.
    if (m_raisePending || !m_toolBarWidget || !m_toolBarWidget->isVisible())
        return;
    if (WindowSystem::instance()->foregroundWindow() == m_toolBarWidget->winId())
        return;
    m_raisePending = true;
    QTimer::singleShot(0, this, [this] {
        m_raisePending = false;
        // Checked again because the toolbar may have been hidden or destroyed since the timer was
        // set; the QPointer is null in the latter case.
        if (m_toolBarWidget && m_toolBarWidget->isVisible())
            m_toolBarWidget->raise();
    });
}

void Annotation::refreshInputRegion()
{
    // Paints the fill or takes it away, as the tool or a flag may have changed the answer of
    // fillsForInput.
    update();
    if (!isWindow()) {
        // Embedded in a carrier window over native video, which shapes itself to what it shows: the mark
        // makes it keep the overlay's whole rectangle while the fill takes the pointer. Without a
        // compositing manager the fill would show black over the shared picture: none is painted, and the
        // carrier, shaped to the strokes, has the pointer caught around them for the overlay.
        const bool composited = WindowSystem::instance()->hasCompositingManager(screen());
        const bool whole = fillsForInput() && composited;
        const bool catches = fillsForInput() && !composited;
        // An unset property reads as false, so the mark is first written when it turns on, and
        // later only when it changes.
        if (property(kWholeShapeProperty).toBool() != whole)
            setProperty(kWholeShapeProperty, whole);
        if (property(kCatchesPointerProperty).toBool() != catches)
            setProperty(kCatchesPointerProperty, catches);
        return;
    }
    if (!m_localShare || !testAttribute(Qt::WA_WState_Created))
        return;
    // The listed rectangles take the pointer; an empty list lets it through everywhere to what
    // lies below.
    OvUiCompat::transparentInputEvent(unsigned(winId()),
                                      fillsForInput() ? QList<QRect>{rect()} : QList<QRect>());
    refreshShape();
}

void Annotation::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The region and the shape are built from the widget's rectangle, so a new size needs both
    // again.
    refreshInputRegion();
}

// --- The parent's pointer ---

void Annotation::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Calls made before the native window existed returned early; by now it exists, so the current
    // state takes effect.
    refreshInputRegion();
    if (parentWidget() && !m_filteredParent) {
        m_filteredParent = parentWidget();
        m_filteredParent->installEventFilter(this);
    }
}

void Annotation::hideEvent(QHideEvent *event)
{
    if (m_filteredParent) {
        // The filter lasts as long as the overlay shows, so the parent reacts to the mouse again
        // once it is hidden.
        m_filteredParent->removeEventFilter(this);
        m_filteredParent = nullptr;
    }
    QWidget::hideEvent(event);
}

bool Annotation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filteredParent) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // The parent gets no presses, releases or moves while the overlay shows, not even in
            // its area outside the overlay.
            return true;
        case QEvent::WindowActivate:
            // Keeps the overlay above its sibling widgets when the window becomes active; the
            // event still reaches the parent.
            raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- The own-share window ---

void applyOverlayMouseMode(QWidget *window, bool mouseMode)
{
    if (!window)
        return;
    // The mode sets the stacking for every window, but the input region only for one that is not
    // an Annotation; an Annotation decides by its own tool and flags.
    WindowSystem::instance()->raiseTopMost(window->winId(), mouseMode);
    // An overlay knows best where it takes the pointer: wherever it paints its fill.
    if (auto *overlay = qobject_cast<Annotation *>(window))
        overlay->refreshInputRegion();
    else
        OvUiCompat::transparentInputEvent(unsigned(window->winId()),
                                          mouseMode ? QList<QRect>() : QList<QRect>{window->rect()});
}

// Changes the cursor alone; the chosen tool stays. Null is ignored.
void resetOverlayCursor(QWidget *window)
{
    if (window)
        window->setCursor(Qt::ArrowCursor);
}
