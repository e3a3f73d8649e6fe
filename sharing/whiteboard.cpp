/*
 * Runs the shared drawing board: mouse strokes and strokes from the presenter end up in one
 * retained image, which paintEvent copies to the window. Each stroke is also kept in a list with
 * the scale it was added at, so the image can be rebuilt after a resize or screen change. Clean,
 * resize and screen change only set flags; paintEvent does the work and clears them. Strokes
 * travel on a grid of 1000 by 1000 for the whole window, so boards of different sizes agree.
 * Received strokes are dropped until the history has been requested, shortly after the first show.
 */
#include "whiteboard.h"

#include "painttoolbar.h"
#include "whiteboardpresenter.h"
#include "whiteboardtool.h"

#include <appnametitle.h>
#include <filechooser.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovframelessdefs.h>
#include <ovsysteminfo.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <ovuicompat.h>
#include <uidelay.h>
#include <windowutils.h>

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QColor kBoardColour(235, 235, 235);
constexpr int kHistoryAfterMs = 1000;
constexpr int kOwnLinesWindowMs = 3000;
// The history may take longer than its window: it stays open while its strokes keep coming this close.
constexpr int kOwnLinesGapMs = 1000;
constexpr int kDelayedRepaintMs = 500;
constexpr int kActivateAfterMs = 500;
// A drag point is kept only when it lies more than this many pixels from the last one on at least
// one axis.
constexpr int kPointSpacing = 10;
constexpr int kToolbarBelowTitle = 60;

QString colourText(int number)
{
    switch (number) {
    case 1:
        return QStringLiteral("#181818");
    case 2:
        return QStringLiteral("#2081bf");
    case 3:
        return QStringLiteral("#ff6666");
    case 4:
        return QStringLiteral("#ffc766");
    default:
        return QString();
    }
}

// The stroke widths of the board's tools; a stroke of another width is none of this board's.
bool isToolWidth(int width)
{
    return width == whiteboard::Pencil || width == whiteboard::Highlighter || width == whiteboard::Eraser;
}

// The eraser's hot spot is (10, 10), the middle of the 20-pixel box; the pen's is the top left
// corner. A missing picture falls back to a cross.
QCursor toolCursor(int tool)
{
    const bool eraser = tool == whiteboard::Eraser;
    const QPixmap image(eraser ? QStringLiteral(":/res/AnnotationBoard/mouseeraser.png")
                               : QStringLiteral(":/res/AnnotationBoard/mousepen.png"));
    if (image.isNull())
        return QCursor(Qt::CrossCursor);
    return QCursor(image.scaled(20, 20, Qt::KeepAspectRatio, Qt::FastTransformation), eraser ? 10 : 0,
                   eraser ? 10 : 0);
}
} // namespace

whiteboard::whiteboard(QWidget *parent, WhiteboardPresenter *presenter)
    : BaseFramelessWidget(parent)
    , m_presenter(presenter ? presenter : new WhiteboardPresenter(nullptr))
    , m_saveFolder(QStandardPaths::standardLocations(QStandardPaths::DownloadLocation).value(0))
{
    // Must come first: the title, label and buttons used below are created here.
    buildForm();
    AppNameTitle::follow(this);

    centerWidget(this);
    BaseFramelessWidget::setTitleBar(m_title, true);
    setBackgroundColor(kBoardColour);
    setResizeEnable(false);
    setAttribute(Qt::WA_TranslucentBackground, false);
    enableShadowEffect(false);

    // The board takes ownership of a presenter passed in as well as of its own. Its own has no
    // adaptor, so its calls do nothing.
    m_presenter->setParent(this);
    connect(m_presenter, &WhiteboardPresenter::lineReceived, this, &whiteboard::onWhiteboardRecvLine);
    connect(m_presenter, &WhiteboardPresenter::cleaned, this, &whiteboard::onWhiteboardClean);
    setStyleSheet(readTextFile(QStringLiteral(":/stylesheet/style_whiteboard.qss")));

    // When this runs out, the user's own strokes coming from the engine are refused again.
    m_ownLinesTimer.setSingleShot(true);
    connect(&m_ownLinesTimer, &QTimer::timeout, this, [this] { m_acceptOwnLines = false; });

    m_pen.setCapStyle(Qt::RoundCap);
    m_pen.setJoinStyle(Qt::RoundJoin);
    applyPen(m_currentTool, m_currentColor);

    // Without the hover attribute Qt sends the title no HoverMove or HoverLeave, and eventFilter
    // needs both to track m_inTitleBar.
    m_title->setAttribute(Qt::WA_Hover);
    m_title->installEventFilter(this);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label->setText(QStringLiteral("tamaro"));
    m_cancel->setProperty("composite", testFramelessAttribute(OvFL::Effect));

    // The toolbar is a window of its own and does not go down with the board, so it is hidden
    // here; paintEvent shows it again once the board is no longer minimized.
    connect(m_min, &QPushButton::clicked, this, [this] {
        showMinimized();
        m_toolBar->hide();
    });
    connect(m_max, &QPushButton::clicked, this, [this] {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
        updateMaxIcon();
        m_resized = true;
        update();
    });
    connect(m_cancel, &QPushButton::clicked, this, &whiteboard::onCloseWhiteboard);

    applyToolCursor();
    // The ratio has to be known before rebuildSurface, which sizes the image in device pixels with
    // it.
    if (const QScreen *screen = OvUiCompat::screenAt(mapToGlobal(QPoint(0, 0))))
        m_devicePixelRatio = screen->devicePixelRatio();
    else
        m_devicePixelRatio = devicePixelRatio();
    rebuildSurface();

    m_toolBar = new whiteboard_tool(nullptr);
    connect(m_toolBar, &whiteboard_tool::sendActionNum, this, &whiteboard::onSendAction);
    connect(m_toolBar, &whiteboard_tool::sendColorNum, this, &whiteboard::onSendColor);
    connect(m_toolBar, &whiteboard_tool::sigSavePicture, this, &whiteboard::onSavePicture);
    const QPoint titleCorner = m_title->mapToGlobal(QPoint(0, 0));
    const QPoint labelCorner = m_label->mapToGlobal(QPoint(0, 0));
    // Centres the toolbar on the board: with the title at x 100, a board 1120 wide and a toolbar
    // 400 wide, x is 100 + 560 - 200 = 460.
    m_toolBar->move(titleCorner.x() + width() / 2 - m_toolBar->width() / 2,
                    labelCorner.y() + m_label->height() + kToolbarBelowTitle);
    if (OvHDPIScaling::isWidgetCompositionEnabled())
        m_toolBar->setAttribute(Qt::WA_TranslucentBackground);
    m_toolBar->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                              Qt::WindowStaysOnTopHint);
    m_toolBar->show();
}

// Neither window has a parent that would delete it. The notice goes through deleteLater, so it is
// not destroyed in the middle of handling one of its own events.
whiteboard::~whiteboard()
{
    if (m_closeNotice)
        m_closeNotice->deleteLater();
    delete m_toolBar;
}

void whiteboard::buildForm()
{
    setObjectName(QStringLiteral("whiteboard"));
    resize(1120, 662);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_title = new QWidget(this);
    m_title->setObjectName(QStringLiteral("title"));
    auto *titleRow = new QHBoxLayout(m_title);
    titleRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto *left = new QHBoxLayout;
    left->setObjectName(QStringLiteral("horizontalLayout_2"));
    left->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *middle = new QHBoxLayout;
    middle->setObjectName(QStringLiteral("horizontalLayout_4"));
    middle->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_label = new QLabel(m_title);
    m_label->setObjectName(QStringLiteral("label"));
    middle->addWidget(m_label);
    middle->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *right = new QHBoxLayout;
    right->setObjectName(QStringLiteral("horizontalLayout"));
    right->setSpacing(0);
    right->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_min = ImageButton::titleButton(m_title, "min", tr("最小化"));
    m_max = ImageButton::titleButton(m_title, "max", tr("最大化"));
    m_cancel = ImageButton::titleButton(m_title, "cancel", tr("关闭白板"));
    right->addWidget(m_min);
    right->addWidget(m_max);
    right->addWidget(m_cancel);
    // Three equal stretches keep the label centred, whatever room the buttons take on the right.
    titleRow->addLayout(left, 1);
    titleRow->addLayout(middle, 1);
    titleRow->addLayout(right, 1);
    column->addWidget(m_title, 1);
    auto *paint = new QWidget(this);
    paint->setObjectName(QStringLiteral("paint"));
    // Lets mouse events over the drawing area fall through to the board, whose own handlers do the
    // drawing.
    paint->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(paint, 25);
    m_title->setFixedHeight(32);
    updateMaxIcon();
}

int whiteboard::titleHeight() const
{
    return m_title->height();
}

QPoint whiteboard::surfaceOrigin() const
{
    const QMargins margins = contentsMargins();
    return QPoint(margins.left() + 1, margins.top() + titleHeight());
}

// The image counts device pixels, so its size is divided by the ratio to give window units: 2000
// pixels at ratio 2 cover 1000.
QRect whiteboard::surfaceRect() const
{
    return QRect(surfaceOrigin(), m_surface.size() / m_surface.devicePixelRatio());
}

// Strokes are stored relative to the area below the title: with no margins and a title of 32,
// window point (50, 100) becomes (50, 68).
QPoint whiteboard::boardPoint(const QPoint &windowPoint) const
{
    const QMargins margins = contentsMargins();
    return windowPoint - QPoint(margins.left(), margins.top() + titleHeight());
}

int whiteboard::ownLineCount() const
{
    return int(
        std::count_if(m_lines.cbegin(), m_lines.cend(), [](const BoardLine &l) { return !l.received; }));
}

int whiteboard::remoteLineCount() const
{
    return m_lines.size() - ownLineCount();
}

// Sets the one pen shared by local, received and redrawn strokes, so it must be called before each
// use. The width is divided by the pixel ratio because the surface multiplies it again: width 15
// at ratio 2 becomes 7.5 and covers 15 device pixels.
void whiteboard::applyPen(int width, const QString &color)
{
    m_pen.setWidthF(width / m_devicePixelRatio);
    // Erasing is painting in the board's colour; an eraser stroke from the channel is recognised
    // by its transparent colour or by its width.
    if (color.contains(QLatin1String("#00000000")) || color == QLatin1String("#0") || width == Eraser) {
        m_pen.setColor(kBoardColour);
        return;
    }
    // Colours from the channel end in two alpha digits, while QColor reads eight digits with alpha
    // first. Keeping seven characters turns "#2081bfff" into "#2081bf".
    QColor parsed(color.left(7));
    parsed.setAlpha(255);
    m_pen.setColor(parsed);
}

// Replaces the image with a blank one, so the caller must redraw the stored strokes or drop them.
// A content area of 1120 by 662 with a title of 32 gives 1118 by 628 at ratio 1. The minimum of 1
// keeps the image from being null, which could not be painted on.
void whiteboard::rebuildSurface()
{
    const int width = int((contentWidth() - 2) * m_devicePixelRatio);
    const int height = int((contentHeight() - titleHeight() - 2) * m_devicePixelRatio);
    m_surface = QImage(qMax(1, width), qMax(1, height), QImage::Format_ARGB32);
    m_surface.setDevicePixelRatio(m_devicePixelRatio);
    m_surface.fill(kBoardColour);
}

bool whiteboard::setSavePicturePath(const QString &path)
{
    logMessage("UI", 2, "%s, path: %s", "whiteboard::setSavePicturePath", qUtf8Printable(path));
    // The texts are compared as they stand, so the stored folder without its trailing separator
    // goes through the checks below and ends up stored the same way.
    if (path == m_saveFolder)
        return true;
    // An empty or relative path would name the working folder, not one the user chose.
    if (!QDir::isAbsolutePath(path) || !QDir(path).exists()) {
        logMessage("UI", 2, "%s,error path: %s not exists", "whiteboard::setSavePicturePath",
                   qUtf8Printable(path));
        return false;
    }
    // The folder keeps one trailing separator of the platform's own.
#ifdef Q_OS_WIN
    const QLatin1Char separator('\\');
#else
    const QLatin1Char separator('/');
#endif
    m_saveFolder = path.endsWith(separator) ? path : path + separator;
    QDir().mkpath(m_saveFolder);
    return true;
}

void whiteboard::showBoard(bool activate)
{
    show();
    // Activation waits until the window has had time to appear; the toolbar is raised afterwards,
    // as activating the board can put it on top. The timer dies with the board.
    if (activate)
        QTimer::singleShot(kActivateAfterMs, this, [this] {
            activateWindow();
            raiseToolBar();
        });
}

void whiteboard::setTitleText(const QString &name)
{
    m_label->setText(name + QLatin1Char(' ') + tr("正在分享白板"));
}

QString whiteboard::titleText() const
{
    return m_label->text();
}

// --- Drawing here ---

void whiteboard::mousePressEvent(QMouseEvent *event)
{
    // Presses on the title and by other buttons go to the base class, so they never start a
    // stroke.
    if (event->button() != Qt::LeftButton || m_inTitleBar) {
        BaseFramelessWidget::mousePressEvent(event);
        return;
    }
    m_toolBar->hideColorPanel();
    m_drawing = true;
    m_currentLine = OvUI::UILine();
    m_currentLine.tool = 1;
    m_currentLine.color = m_currentColor;
    // The tool number doubles as the stroke's width, which is how the eraser is recognised later.
    m_currentLine.width = m_currentTool;
    m_currentLine.points.append(boardPoint(event->pos()));
}

void whiteboard::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_drawing || m_inTitleBar) {
        BaseFramelessWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint point = boardPoint(event->pos());
    if (!m_currentLine.points.isEmpty()) {
        const QPoint last = m_currentLine.points.last();
        // Both axes must be within the spacing for a point to be skipped: after (100, 100), a move
        // to (110, 110) is ignored and one to (111, 100) draws a segment.
        if (qAbs(point.x() - last.x()) <= kPointSpacing && qAbs(point.y() - last.y()) <= kPointSpacing)
            return;
        QPainter painter(&m_surface);
        painter.setRenderHint(QPainter::Antialiasing);
        // Set again for every segment, because a stroke received between two moves leaves its own
        // width and colour in the shared pen.
        applyPen(m_currentLine.width, m_currentLine.color);
        painter.setPen(m_pen);
        painter.drawLine(last, point);
    }
    m_currentLine.points.append(point);
    update();
}

void whiteboard::mouseReleaseEvent(QMouseEvent *event)
{
    BaseFramelessWidget::mouseReleaseEvent(event);
    if (!m_drawing)
        return;
    m_drawing = false;
    // The end point is kept whatever its distance, so a stroke has at least two points, even after
    // a plain click.
    m_currentLine.points.append(boardPoint(event->pos()));
    m_currentLine.finished = true;
    // The points are in the board's present size, so the present scale is stored with them;
    // redrawLines works out later changes from it.
    m_lines.append({m_currentLine, m_scale, false});
    sendLine(m_currentLine);
    m_currentLine = OvUI::UILine();
    m_currentLine.color.clear();
    update();
}

void whiteboard::sendLine(const OvUI::UILine &line)
{
    // Guards the divisions below against a zero width or height.
    if (width() <= 0 || height() <= 0) {
        logMessage("UI", 2, "%s: the window has no size, the stroke stays here", "whiteboard::sendLine");
        return;
    }
    OvUI::UILine scaled = line;
    // Maps window units to the grid of 1000: in a window 1120 wide, x 560 becomes 500. Only the
    // copy is changed; the stored stroke keeps its own coordinates.
    scaled.scalePoints(1000.0f / float(width()), 1000.0f / float(height()));
    // Adds opaque alpha, so "#2081bf" goes out as "#2081bfff". The eraser goes out as fully
    // transparent, which applyPen turns back into the board's colour.
    scaled.color = line.width == Eraser ? QStringLiteral("#00000000") : line.color + QStringLiteral("ff");
    m_presenter->sendLine(scaled);
}

// --- Strokes from the engine ---

void whiteboard::onWhiteboardRecvLine(OvUI::UILine line)
{
    // Before the history is requested strokes are dropped, and the first one accepted later is
    // shown with a delay instead of at once.
    if (m_awaitingHistory) {
        m_immediateRepaint = false;
        return;
    }
    if (line.points.isEmpty() || !isToolWidth(line.width)) {
        logMessage("UI", 2, "%s: a stroke with %d points and width %d is refused",
                   "whiteboard::onWhiteboardRecvLine", int(line.points.size()), line.width);
        return;
    }
    // Only ever lengthens the window: with 400 ms left the timer restarts at the full gap, with
    // 2500 ms left it is untouched. Strokes of other owners extend it too.
    if (m_acceptOwnLines && m_ownLinesTimer.remainingTime() < uiDelayMs(kOwnLinesGapMs))
        m_ownLinesTimer.start(uiDelayMs(kOwnLinesGapMs));
    // The user's own strokes were painted while being drawn, so one that comes back is needed only
    // as part of the history.
    if (line.owner == m_presenter->localCallUri() && !m_acceptOwnLines) {
        logMessage("UI", 2, "%s [PAINT] limit paint !!! don't draw local lines",
                   "whiteboard::onWhiteboardRecvLine");
        return;
    }
    // The reverse of the scaling in sendLine: x 500 on the grid lands at 560 in a window 1120
    // wide. It must precede storing and painting, which both expect window units.
    line.scalePoints(float(width()) / 1000.0f, float(height()) / 1000.0f);
    m_lines.append({line, m_scale, true});
    {
        QPainter painter(&m_surface);
        applyPen(line.width, line.color);
        painter.setPen(m_pen);
        painter.setRenderHint(QPainter::Antialiasing);
        // The point returned for an owner is handed back with that owner's next line, so lines of
        // several people arriving in turn do not get mixed up.
        m_continuation[line.owner] =
            OvUI::drawLinePath(painter, line, m_continuation.value(line.owner, OvUI::NoLinePoint));
    }
    if (m_immediateRepaint) {
        update();
        return;
    }
    // The stroke is already in the surface; only showing it waits, so strokes arriving close
    // together appear at once. The first timer to fire returns the board to immediate repaints.
    QTimer::singleShot(uiDelayMs(kDelayedRepaintMs), this, [this] {
        update();
        m_immediateRepaint = true;
    });
}

// Leaves the clearing to paintEvent, which empties the surface and the stroke list together.
void whiteboard::onWhiteboardClean()
{
    m_cleanPending = true;
    update();
}

void whiteboard::requestHistory()
{
    logMessage("UI", 2, "%s [PAINT] getAllLines", "whiteboard::requestHistory");
    // Set before the request, so that the user's own strokes in the answer are not refused.
    m_acceptOwnLines = true;
    m_presenter->requestHistory();
    m_ownLinesTimer.start(uiDelayMs(kOwnLinesWindowMs));
    m_awaitingHistory = false;
}

// --- Tools ---

void whiteboard::onSendAction(int num)
{
    // Clean is an action, not a tool: the current tool stays, and this board is emptied only when
    // the presenter's cleaned signal arrives.
    if (num == Clean) {
        m_presenter->clean();
        return;
    }
    if (!isToolWidth(num)) {
        logMessage("UI", 2, "%s: no tool %d", "whiteboard::onSendAction", num);
        return;
    }
    m_currentTool = num;
    applyToolCursor();
    applyPen(m_currentTool, m_currentColor);
}

void whiteboard::onSendColor(int num)
{
    const QString colour = colourText(num);
    // An unknown number keeps the present colour. With the eraser selected, a new colour is
    // remembered but shows only after a change of tool.
    if (!colour.isEmpty())
        m_currentColor = colour;
    applyPen(m_currentTool, m_currentColor);
}

void whiteboard::applyToolCursor()
{
    setCursor(toolCursor(m_currentTool));
}

// --- Closing and saving ---

void whiteboard::onCloseWhiteboard()
{
    logMessage("UI", 2, "%s ", "whiteboard::onCloseWhiteboard");
    // The notice is built on first use and shown again afterwards; the QPointer turns null if it
    // has been deleted, and a new one is then made.
    if (!m_closeNotice) {
        m_closeNotice = new paint_toolbar_notice(paint_toolbar_notice::CloseWhiteboard, nullptr);
        m_closeNotice->setWindowModality(Qt::ApplicationModal);
        m_closeNotice->setAttribute(Qt::WA_ShowModal);
        m_closeNotice->setWindowFlags(m_closeNotice->windowFlags() | Qt::FramelessWindowHint |
                                      Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
        m_closeNotice->setCenterOnShow(true);
        connect(m_closeNotice, &paint_toolbar_notice::closeWhiteboard, this, &whiteboard::onClose);
    }
    // Passed on at every showing, since the permission may have changed since the notice was
    // built.
    m_closeNotice->setCloseAllowed(m_closeAllowed);
    m_closeNotice->show();
}

// Stops the whiteboard in the engine and tells the listeners; the window itself stays open here.
void whiteboard::onClose()
{
    m_presenter->stop();
    emit closewhiteboard();
}

void whiteboard::onSavePicture()
{
    // Keeps paintEvent from bringing the toolbar back while the file dialog is open.
    m_saving = true;
    m_toolBar->hideColorPanel();
    m_toolBar->hide();
    const QPointer<whiteboard> alive(this);
    // A fresh home may have no download folder yet.
    const QString folder = QDir(m_saveFolder).exists() ? m_saveFolder : QDir::homePath();
    // The dialog is no child of the board: the meeting may discard the board while the dialog runs, and a
    // child would go with it from under its own modal loop.
    const QString file = IFileChooser::instance()->chooseSaveFile(nullptr, QStringLiteral("另存为"), folder,
                                                                  QStringLiteral("*.png"));
    // The board may have been deleted while the dialog ran; from here on no member may be touched
    // unless this test passes.
    if (!alive)
        return;
    // An empty name saves nothing and is no error; the toolbar comes back either way.
    if (!file.isEmpty() && !m_surface.save(file, "PNG")) {
        logMessage("UI", 2, "%s: %s could not be written", "whiteboard::onSavePicture", qUtf8Printable(file));
        OvToast::instance()->showToast(this, tr("图片保存失败"));
    }
    m_toolBar->show();
    raiseToolBar();
    m_saving = false;
}

// --- Window events ---

void whiteboard::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    if (!m_awaitingHistory)
        return;
    m_previousSurfaceWidth = width();
    m_previousSurfaceHeight = height();
    QTimer::singleShot(uiDelayMs(kHistoryAfterMs), this, [this] {
        // Showing the board twice within the delay starts two timers; this test lets only the
        // first one request the history.
        if (m_awaitingHistory)
            requestHistory();
    });
}

void whiteboard::paintEvent(QPaintEvent *event)
{
    BaseFramelessWidget::paintEvent(event);
    if (m_toolBar && m_toolBar->isHidden() && !m_saving && !isMinimized())
        m_toolBar->show();
    QPainter painter(this);
    // A clean comes before a pending resize: it drops the strokes, so the resize flag, left set
    // for a later paint, has none to redraw.
    if (m_cleanPending) {
        m_cleanPending = false;
        rebuildSurface();
        m_currentLine = OvUI::UILine();
        m_lines.clear();
        painter.drawImage(surfaceOrigin(), m_surface);
        return;
    }
    if (m_resized || m_screenChanged) {
        rebuildSurface();
        float fx = 1.0f;
        float fy = 1.0f;
        // A new pixel ratio changes the image's resolution, not the strokes' window coordinates,
        // so both factors stay 1.
        if (m_screenChanged) {
            logMessage("UI", 2, "screenChanged");
            m_screenChanged = false;
        } else {
            if (!isMoving() && m_previousSurfaceWidth > 0 && m_previousSurfaceHeight > 0) {
                // A surface growing from 1000 to 1500 pixels in width gives 1.5, by which
                // redrawLines multiplies the running scale.
                fx = float(m_surface.width()) / float(m_previousSurfaceWidth);
                fy = float(m_surface.height()) / float(m_previousSurfaceHeight);
                logMessage("UI", 2, "sizeChanged");
            }
            m_resized = false;
        }
        m_previousSurfaceWidth = m_surface.width();
        m_previousSurfaceHeight = m_surface.height();
        redrawLines(fx, fy);
        // This pass only rebuilt the surface; with the flag cleared, the next paint copies it to
        // the window.
        update();
        return;
    }
    painter.drawImage(surfaceOrigin(), m_surface);
}

void whiteboard::redrawLines(float fx, float fy)
{
    // The scale accumulates over all resizes, and each stroke is scaled by the ratio of the
    // current scale to its stored one. A stroke stored at 1.0 moves from x 100 to 150 at scale
    // 1.5, while one added at 1.5 stays where it is.
    m_scale = QSizeF(m_scale.width() * double(fx), m_scale.height() * double(fy));
    QPainter board(&m_surface);
    board.setRenderHint(QPainter::Antialiasing);
    for (const BoardLine &stored : qAsConst(m_lines)) {
        OvUI::UILine line = stored.line;
        line.scalePoints(float(m_scale.width() / stored.scale.width()),
                         float(m_scale.height() / stored.scale.height()));
        applyPen(line.width, line.color);
        board.setPen(m_pen);
        // Each stroke starts afresh here, without the per-owner continuation points that the live
        // path uses.
        OvUI::drawLinePath(board, line, OvUI::NoLinePoint);
    }
}

void whiteboard::resizeEvent(QResizeEvent *event)
{
    BaseFramelessWidget::resizeEvent(event);
    // Only marks the change, so several resizes before the next paint cost a single rebuild.
    m_resized = true;
    update();
}

// Only the close button ends the board, for everyone in the meeting: a window manager's close is refused.
void whiteboard::closeEvent(QCloseEvent *event)
{
    logMessage("UI", 2, "%s: the close request is refused", "whiteboard::closeEvent");
    event->ignore();
}

void whiteboard::changeEvent(QEvent *event)
{
    BaseFramelessWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        updateMaxIcon();
    // Gaining focus can bring the board to the front, so the toolbar is raised above it again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        raiseToolBar();
}

// The toolbar and its picker pass by the window manager, which would otherwise stack the board over them.
void whiteboard::raiseToolBar()
{
    if (!m_toolBar || m_toolBar->isHidden())
        return;
    // The order matters: the picker is raised last, so it ends up above the toolbar.
    m_toolBar->raise();
    if (paint_toolbar_color *picker = m_toolBar->colorPanel(); picker && picker->isVisible())
        picker->raise();
}

void whiteboard::updateMaxIcon()
{
    const bool maximized = isMaximized();
    m_max->setIcon(maximized ? QStringLiteral(":/res/bar/TopBar/ic_meeting_max_restore.svg")
                             : QStringLiteral(":/res/bar/TopBar/ic_meeting_max.svg"));
    m_max->setToolTip(maximized ? tr("还原") : tr("最大化"));
    m_max->setAccessibleName(m_max->toolTip());
}

// Tracks whether the pointer is over the title; the press and move handlers read the flag to leave
// those events to the base class. Events are watched here, not consumed: the base class decides
// the result.
bool whiteboard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_title) {
        if (event->type() == QEvent::HoverMove) {
            m_inTitleBar = true;
            setCursor(Qt::ArrowCursor);
        } else if (event->type() == QEvent::HoverLeave) {
            m_inTitleBar = false;
            applyToolCursor();
        }
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}

void whiteboard::onScreenChanged(const QScreen *screen)
{
    m_screenChanged = true;
    // With a null screen the last known ratio stays in use.
    if (screen)
        m_devicePixelRatio = screen->devicePixelRatio();
    update();
    BaseFramelessWidget::onScreenChanged(screen);
}
