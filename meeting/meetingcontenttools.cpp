// The tools over shared content: annotation of the own share and of received content, and the content
// tool bar with its zoom tip and menu.
#include "meetingcontenttools.h"

#include "meetingnotifywidget.h"
#include "meetingresources.h"
#include "meetingstatewidget.h"
#include "meetingwindowengine.h"

#include <annotation_toolbar.h>
#include <annotation_toolbar_save.h>
#include <annotationhandler.h>
#include <applanguage.h>
#include <contenttoolmenu.h>
#include <contenttoolwidget.h>
#include <contentzoommenu.h>
#include <logging.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovcontentzoommanager.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovvideocontainerwidget.h>
#include <sharesources.h>

#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QTimer>
#include <QWidget>

namespace {

// Cache key under which onContentZoomEnable keeps the id of the last meeting whose content tool
// bar was built, so the zoom tip is not repeated for that meeting by a later instance.
const QString kZoomTipMeetingKey = QStringLiteral("tamaro://qt.app.service/meetingResume/meetingid");

} // namespace

// --- Construction ---

MeetingContentTools::MeetingContentTools(MeetingContentToolsHost *host, MeetingShareEngine *engine,
                                         QWidget *titleBar)
    : m_host(host)
    , m_engine(engine)
    , m_titleBar(titleBar)
{}

// Deletes no widget: the tool bar, menu and tip are held through QPointer, which does not own what
// it points at.
MeetingContentTools::~MeetingContentTools() = default;

// Needs the host's grid and the annotation handler's save dialog to exist already, because it
// connects to both at once; only the tool bar's placement waits.
void MeetingContentTools::connectSharing()
{
    // Queued connections can carry the enum only when its type is registered under this name.
    qRegisterMetaType<AnnotationAction>("AnnotationAction");
    // The title bar's position is read when the timer fires, not now, so the tool bar follows
    // wherever the window stands a second later. With a title bar 40 high at screen position (100,
    // 50), the tool bar lands at (100, 90), just under its left end.
    QTimer::singleShot(1000, &m_context, [this] {
        QWidget *toolBar = AnnotationHandler::instance()->toolBar();
        toolBar->move(m_titleBar->mapToGlobal(QPoint(0, m_titleBar->height())));
        AnnotationHandler::instance()->resetToolBar();
    });
    QObject::connect(
        m_host->toolsGrid(), &OvVideoContainerWidget::sigAnnotationCellAction, &m_context,
        [this](AnnotationAction action, bool raised) { onRecvAnnotationAction(action, raised); });
    QObject::connect(AnnotationHandler::instance()->saveDialog(),
                     &annotation_toolbar_save::saveFileFolderPath, &m_context,
                     [this](const QString &path) { onAnnotationSaveFolder(path); });
}

// Null until received content first enables the bar and again once it is disabled, so callers have
// to check it.
ContentToolWidget *MeetingContentTools::contentToolBar() const
{
    return m_contentToolBar;
}

OvBubbleWidget *MeetingContentTools::zoomTip() const
{
    return m_zoomTip;
}

// --- Annotation ---

void MeetingContentTools::onAnnotationStart()
{
    // Nothing in this class clears this flag again, unlike m_annotatingReceivedContent, which
    // drops when a received action 0 arrives.
    m_annotationStarted = true;
    m_annotatingReceivedContent = true;
}

// Ends annotation in the shared layout state first and then lets the grid, the state pages, the
// tool bar and the host follow. With keepPlacement it acts only in display state 4, and leaves the
// cell where it is; without it, the cell is placed anew or the dual window is told.
void MeetingContentTools::stopLocalAnnotation(bool keepPlacement)
{
    const int display = m_host->toolsData()->windowDisplayState().state;
    // Outside state 4 this leaves even the shown flag as it was, so the annotation goes on.
    if (keepPlacement && display != 4)
        return;
    OvLayoutState &annotation = m_host->toolsData()->layoutState();
    // The record is held by reference and cleared before the calls below, since placeCell and the
    // page buttons work from the new value.
    annotation.shown = 0;
    m_host->toolsGrid()->setFocusCellOption(false);
    // onClockTick may have made the pages transparent to the mouse; they take clicks again at once
    // instead of at the next tick.
    m_host->toolsStatePages()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    AnnotationHandler::instance()->toolBar()->setVisible(false);
    if (!keepPlacement) {
        // In state 4 the tool bar's cell sits in this window's grid; in other states the dual
        // window has to rearrange itself.
        if (display == 4)
            m_host->toolsGrid()->placeCell(AnnotationHandler::instance()->toolBar(), annotation.shown,
                                           annotation.contentLive);
        else
            m_host->toolsNotifyWindows(WindowEvent_DualLayoutChanged, WindowKind_DualWindow);
    }
    m_host->toolsLayout()->updatePageButtons();
    m_host->toolsOwnAnnotationEnded();
}

// Switches annotation on or off, depending on the shown flag. It does not look at
// disableAnnotation: the dual-screen button and the content menu check that before they call.
bool MeetingContentTools::onPushAnnotation()
{
    const OvConfPart conf = m_host->toolsData()->callInfo().conf;
    // One of the three is enough: content in the conference, the third flag, or an own share of
    // kind 2.
    if (!conf.contentPresent && !conf.thirdFlag && m_host->toolsData()->shareState().shareKind != 2)
        return false;
    OvLayoutState &annotation = m_host->toolsData()->layoutState();
    // Any non-zero value counts as on: 0 becomes 1, and 1 becomes 0.
    annotation.shown = annotation.shown ? 0 : 1;
    const bool active = annotation.shown != 0;
    m_host->toolsGrid()->setFocusCellOption(active);
    m_host->toolsKeepShareToolbarVisible(active);
    if (active) {
        m_engine->startAnnotation();
        m_host->toolsLayout()->updatePageButtons();
    } else {
        // Switching off takes the same path as every other local end, so the host hears
        // toolsOwnAnnotationEnded before toolsOwnAnnotationSwitched(false) below.
        stopLocalAnnotation(false);
    }
    if (m_host->toolsData()->windowDisplayState().state == 4)
        m_host->toolsGrid()->placeCell(AnnotationHandler::instance()->toolBar(), annotation.shown,
                                       annotation.contentLive);
    else
        m_host->toolsNotifyWindows(WindowEvent_DualLayoutChanged, WindowKind_DualWindow);
    m_host->toolsOwnAnnotationSwitched(active);
    // The tool bar's visibility is set last, after the cell has been placed or the dual window
    // told.
    AnnotationHandler::instance()->toolBar()->setVisible(active);
    return true;
}

void MeetingContentTools::onDualAnnotationClicked()
{
    // The result of onPushAnnotation is dropped here: with nothing shared the click has no effect.
    if (m_host->toolsData()->shareState().disableAnnotation)
        return;
    onPushAnnotation();
}

// The own share's overlay is annotated through the engine's annotation channel.
void MeetingContentTools::onOwnShareOpened()
{
    m_engine->startAnnotation();
}

// A local share of content that is not live ends the annotation of what was shown before.
void MeetingContentTools::onOwnContentStarted()
{
    const OvLayoutState &annotation = m_host->toolsData()->layoutState();
    if (annotation.shown && annotation.contentLive == 0) {
        stopLocalAnnotation(false);
        AnnotationHandler::instance()->resetToolBar();
    }
}

// The own content's end ends its annotation; the tool bar of received content resets unless the content
// stays live with the meeting's third flag.
void MeetingContentTools::onOwnContentStopped()
{
    // Read before the stop, which calls out to the host, so nothing those calls set off can change
    // the decision below.
    const bool receivedAnnotation = m_annotatingReceivedContent;
    stopLocalAnnotation(false);
    // With contentLive 1 and the third flag set the tool bar keeps its state; with contentLive 0,
    // or without the flag, it resets.
    if (receivedAnnotation && (m_host->toolsData()->layoutState().contentLive == 0 ||
                               !m_host->toolsData()->callInfo().conf.thirdFlag))
        AnnotationHandler::instance()->resetToolBar();
}

// Actions 1 to 3 are the drawing tools, and the ranges differ on purpose of each step: 0 is also
// remembered as the cell tool but releases the share toolbar, while 4 keeps the toolbar and leaves
// the remembered tool alone.
void MeetingContentTools::onSponsorAnnotationAction(int action)
{
    if (action >= 1 && action <= 3 && !window()->isMinimized())
        m_host->toolsRaiseSharedWindow();
    if (action >= 0 && action <= 3)
        m_cellTool = action;
    m_host->toolsKeepShareToolbarVisible(action >= 1 && action <= 4);
    // A drawing tool raises the own share's overlay, which bypasses the window manager: only raising the
    // toolbars again keeps them above it, once the overlay has been raised.
    if (action >= 1 && action <= 3) {
        // A zero delay runs this from the event loop, after the handling of the current action has
        // finished. The bar may have been hidden by then, so its state is asked again.
        QTimer::singleShot(0, &m_context, [this] {
            QWidget *bar = AnnotationHandler::instance()->toolBar();
            if (bar && bar->isVisible())
                bar->raise();
            m_host->toolsRaiseShareToolbar();
        });
    }
    if (action == Close)
        stopLocalAnnotation(false);
    else if (action == Save)
        requestAnnotationSave();
}

// Pictures of annotated content go into a folder the user picks, when the meeting allows annotating.
void MeetingContentTools::requestAnnotationSave()
{
    AnnotationHandler *handler = AnnotationHandler::instance();
    // Without live content there is nothing to save, and a second request while the dialog is open
    // must not open it again.
    if (!m_host->toolsData()->layoutState().contentLive || handler->isSaveDialogShown())
        return;
    handler->setFolderNamePrefix(m_host->toolsData()->callInfo().name);
    handler->showSaveDialog();
}

// The own share's picture goes into the chosen folder, named by the time; the content windows save theirs
// themselves.
void MeetingContentTools::onAnnotationSaveFolder(const QString &path)
{
    if (m_host->toolsData()->shareState().shareKind != 2)
        return;
    // An empty path stays empty; passed through QDir it would name a file in the current
    // directory. Otherwise the name is fourteen digits, down to the second, plus .png, so two
    // pictures saved within one second get the same name.
    const QString file =
        path.isEmpty()
            ? QString()
            : QDir(path).filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) +
                                  QStringLiteral(".png"));
    m_host->toolsSaveOwnAnnotation(file);
}

// A raise report carries no tool change: its action is ignored and only the title bar is lifted
// again. Otherwise the action updates the display record before the dual window is notified, so
// the window finds the new state when it reads it.
void MeetingContentTools::onRecvAnnotationAction(int action, bool raised)
{
    if (raised) {
        QTimer::singleShot(0, &m_context, [this] { m_titleBar->raise(); });
        return;
    }
    OvWindowDisplayState &display = m_host->toolsData()->windowDisplayState();
    switch (action) {
    // Ends annotation of received content. The remembered cell tool stays, which has no effect
    // while m_annotatingReceivedContent is false.
    case 0:
        display.annotationState = false;
        m_host->toolsNotifyWindows(WindowEvent_AnnotationAction, WindowKind_DualWindow);
        m_host->toolsStatePages()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        m_annotatingReceivedContent = false;
        break;
    case 1:
    case 2:
    case 3:
        display.annotationState = true;
        // Tool 3 gives the eraser cursor in onClockTick, tools 1 and 2 the pen.
        m_cellTool = action;
        m_annotatingReceivedContent = true;
        m_host->toolsNotifyWindows(WindowEvent_AnnotationAction, WindowKind_DualWindow);
        break;
    case 5:
        // A close is handled once per second. Reports at 0 and 300 ms stop the annotation once;
        // one at 1200 ms is handled anew. Setting the flag before the stop also turns away a
        // report that the stop itself causes.
        if (m_closingAnnotation)
            break;
        m_closingAnnotation = true;
        stopLocalAnnotation(false);
        m_host->toolsKeepShareToolbarVisible(false);
        QTimer::singleShot(1000, &m_context, [this] { m_closingAnnotation = false; });
        break;
    case 6:
        onSponsorAnnotationAction(Save);
        break;
    default:
        break;
    }
}

// A media file or another video source has no overlay to report the toolbar's close: the window ends the
// annotation itself, unless the meeting's third flag keeps it running.
void MeetingContentTools::onAnnotationToolbarAction(int action)
{
    const int kind = m_host->toolsShareKind();
    if (action == Close &&
        (kind == ShareSourceType::MediaFile || kind == ShareSourceType::OtherVideoSource) &&
        !m_host->toolsData()->callInfo().conf.thirdFlag)
        stopLocalAnnotation(false);
}

// Works in two steps: find the widget under the pointer and the cursor it should have, then apply
// both only if either has changed since the last tick.
void MeetingContentTools::onClockTick()
{
    OvWindowDisplayState &display = m_host->toolsData()->windowDisplayState();
    const bool annotating = m_host->toolsData()->layoutState().shown && m_annotatingReceivedContent &&
                            !m_host->toolsLeavePromptShown();
    QWidget *target = nullptr;
    bool overCell = false;
    if (annotating) {
        if (display.state == 4) {
            QString source;
            bool isContent = false;
            int position = -1;
            m_host->toolsGrid()->cellAt(QCursor::pos(), source, isContent, position);
            target = m_host->toolsBanner();
            // The own preview is a cell of the grid too, but it does not count as annotated
            // content.
            overCell = !source.isEmpty() && source != QLatin1String("LocalPreviewID");
        } else {
            // Handlers of this event have to fill in display.widget before the call returns,
            // because it is read straight after.
            m_host->toolsNotifyData(DataEvent_DualAnnotationPointer, WindowKind_DualWindow);
            target = static_cast<QWidget *>(display.widget);
            overCell = target != nullptr;
        }
    }
    // Mode 2 is the arrow, 0 the pen and 1 the eraser.
    int mode = 2;
    if (overCell)
        mode = m_cellTool == 3 ? 1 : 0;
    if (!target)
        target = m_host->toolsBanner();
    // Skips reloading the pictures on each tick. m_cursorWidget starts null and goes null when its
    // widget is deleted, so the cursor is set again in both cases.
    if (mode != m_cursorMode || target != m_cursorWidget) {
        m_cursorMode = mode;
        m_cursorWidget = target;
        if (mode == 0) {
            // The hot spot (3, 3) puts the pen's point near the picture's upper left corner; the
            // eraser below works from the middle of its 20 by 20 picture.
            const QPixmap pen = QPixmap(QLatin1String(MeetingResources::annotationPenCursor)).scaled(20, 20);
            target->setCursor(QCursor(pen, 3, 3));
        } else if (mode == 1) {
            const QPixmap eraser =
                QPixmap(QLatin1String(MeetingResources::annotationEraserCursor)).scaled(20, 20);
            target->setCursor(QCursor(eraser, 10, 10));
        } else {
            target->setCursor(Qt::ArrowCursor);
        }
        // Over an annotated cell the state pages let the strokes through.
        m_host->toolsStatePages()->setAttribute(Qt::WA_TransparentForMouseEvents,
                                                mode != 2 && display.state == 4);
    }
}

// --- The content tool bar and its menu ---

void MeetingContentTools::onContentZoomEnable(bool enable, const QString &displayName)
{
    // The first enable builds the bar, later ones only rename and centre it, and a disable removes
    // the tip, the bar and the menu.
    if (enable) {
        if (!m_contentToolBar) {
            m_contentToolBar = new ContentToolWidget(m_titleBar);
            m_contentToolBar->setSharerName(displayName);
            m_contentToolBar->show();
            QObject::connect(m_contentToolBar, &ContentToolWidget::sigtoolButtonClicked, &m_context,
                             [this] { openContentToolMenu(); });
            // Centres the bar by halving the spare room: in a title bar 800 wide and 40 high, a
            // bar of 200 by 28 goes to (300, 6).
            m_contentToolBar->move((m_titleBar->width() - m_contentToolBar->width()) / 2,
                                   (m_titleBar->height() - m_contentToolBar->height()) / 2);
            const QString meetingId = m_host->toolsData()->callInfo().meetingId;
            // The tip is shown once per meeting, also when the bar comes again.
            if (OvCache::instance()->getString(kZoomTipMeetingKey) == meetingId)
                m_showZoomTip = false;
            if (m_showZoomTip) {
                m_showZoomTip = false;
                showZoomTip();
            }
            // Stored only after the comparison above; stored earlier, the id would always match
            // and the tip would not appear.
            OvCache::instance()->set(meetingId, kZoomTipMeetingKey);
            logMessage("UI", 2, "%s 1", "MeetingWindow::onContentZoomEnable");
        } else {
            m_contentToolBar->setSharerName(displayName);
            m_contentToolBar->move((m_titleBar->width() - m_contentToolBar->width()) / 2,
                                   (m_titleBar->height() - m_contentToolBar->height()) / 2);
        }
        return;
    }
    // Each pointer is cleared by hand because deleteLater keeps the object alive until the event
    // loop runs. An enable arriving before that would otherwise find the closed bar and not build
    // a new one.
    if (m_zoomTip) {
        m_zoomTip->close();
        m_zoomTip->deleteLater();
        m_zoomTip = nullptr;
    }
    if (m_contentToolBar) {
        m_contentToolBar->close();
        m_contentToolBar->deleteLater();
        m_contentToolBar = nullptr;
    }
    if (m_contentToolMenu) {
        m_contentToolMenu->close();
        m_contentToolMenu->deleteLater();
        m_contentToolMenu = nullptr;
    }
}

// Needs the content tool bar to exist, since the tip is placed by its button.
void MeetingContentTools::showZoomTip()
{
    m_zoomTip = new OvBubbleWidget(QString(), m_host->toolsBanner(), 0, false);
    m_zoomTip->setWordWrap(true);
    m_zoomTip->setText(tr("此处可调整画面缩放比例"), true);
    QWidget *button = m_contentToolBar->toolButton();
    // The button and the tip live under different parents, so the position goes through screen
    // coordinates.
    const QPoint global = button->mapToGlobal(QPoint(0, button->height()));
    // The shift depends on the language. For a bar 200 wide the tip starts 90 left of the button's
    // edge in English (10 - 100) and 30 left of it otherwise (70 - 100).
    const int offset = currentAppLanguage() == QLatin1String("en_US") ? 10 : 70;
    const QPoint at =
        m_host->toolsBanner()->mapFromGlobal(global) + QPoint(offset - m_contentToolBar->width() / 2, 0);
    m_zoomTip->move(at);
    m_zoomTip->show();
    m_zoomTip->raise();
}

void MeetingContentTools::openContentToolMenu()
{
    // A click while the menu is open closes it, so the button works as a switch.
    if (m_contentToolMenu) {
        m_contentToolMenu->close();
        m_contentToolMenu->deleteLater();
        m_contentToolMenu = nullptr;
        return;
    }
    QWidget *container = OvContainerWidget::containerOf(window());
    m_contentToolMenu = new ContentToolMenu(container ? container : window());
    m_contentToolMenu->setMenuItems(m_host->toolsContentMenuEntries());
    // The window's top margin counts only in its normal state: with a title bar of 40 and a margin
    // of 10, y is 50 there and 40 when maximised or full screen.
    int y = m_titleBar->height();
    if (!window()->isFullScreen() && !window()->isMaximized())
        y += window()->contentsMargins().top();
    // The menu starts 44 to the right of the bar's middle: for a bar at x 300 that is 200 wide, at
    // 444.
    const int x = m_contentToolBar ? m_contentToolBar->x() + m_contentToolBar->width() / 2 + 44 : 0;
    m_contentToolMenu->move(x, y);
    m_contentToolMenu->setCursor(Qt::ArrowCursor);
    m_contentToolMenu->show();
    const int zoom = OvContentZoomManager::instance()->mode;
    // Other modes have no entry to tick.
    if (zoom >= 0 && zoom <= 3)
        m_contentToolMenu->setItemChecked(1, zoom);
}

// Section 0 switches annotation whatever the index, section 1 sets the zoom, and any other section
// only closes the menu.
void MeetingContentTools::contentToolMenuIndexPathClicked(int section, int index)
{
    if (section == 0) {
        if (!m_host->toolsData()->shareState().disableAnnotation)
            onPushAnnotation();
    } else if (section == 1) {
        m_host->toolsGrid()->setFullScreenCellZoomMode(ContentZoomMenu::zoomModeOf(index));
    }
    // The menu closes after each choice, also when annotating is disabled. It is checked because
    // the choice above may already have removed it.
    if (m_contentToolMenu) {
        m_contentToolMenu->close();
        m_contentToolMenu->deleteLater();
        m_contentToolMenu = nullptr;
    }
}
