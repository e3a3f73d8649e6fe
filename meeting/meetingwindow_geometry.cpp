// Minimising, the window-level events and the title bar's own reports.
#include "meetingcallroad.h"
#include "meetingcontenttools.h"
#include "meetinginfocard.h"
#include "meetinglive.h"
#include "meetingnotifywidget.h"
#include "meetingpopup.h"
#include "meetingresources.h"
#include "meetingstatewidget.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"

#include <annotationhandler.h>
#include <autoresizehandler.h>
#include <cachekeys.h>
#include <closemeetingalert.h>
#include <imagebutton.h>
#include <imeetingcontroller.h>
#include <immanager.h>
#include <logging.h>
#include <meetingsettings.h>
#include <ovaicaptionhandler.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovdebugstatisticspresenter.h>
#include <ovdebugwidget.h>
#include <ovhookmanager.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovtoast.h>
#include <ovtoolbarbutton.h>
#include <ovvideocontainerwidget.h>
#include <qtsingleapplication.h>
#include <quickapplication.h>
#include <uidelay.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Handles the window's own life: minimising and restoring, moves between screens, resizing, mouse
// input and the events it filters for its child widgets. Minimising runs in two stages, a mark and
// an announcement first and the real step after this delay; showEvent finds the mark and starts
// the restore. The windowMinimized mark is shared with the layout code, which drops responses
// while it is set. Several steps are posted to the event loop, because they need the state the
// window has once the current event is done.
constexpr int kMinimizeDelayMs = 50;

bool isMaximizedOrFullScreen(const QWidget *window)
{
    return window->isMaximized() || window->isFullScreen();
}

} // namespace

// Without force, minimising goes on only for share kind 2. With display state 3 and share kind 2
// it is refused even when forced, and a toast tells the user. So kind 2 in state 4 passes
// unforced, while kind 0 needs force and otherwise just closes the more menu.
void MeetingWindow::handleMinimized(bool force)
{
    OvMeetingDataProvider *data = dataProvider();
    const int shareKind = data->shareState().shareKind;
    if (data->windowDisplayState().state == 3 && shareKind == 2) {
        showToastOverBanner(tr("共享过程中不能最小化窗口"));
        return;
    }
    if (!m_ui->moreMenu->isHidden())
        m_ui->moreMenu->hide();
    if (!force && shareKind != 2)
        return;
    m_ui->videoContainer->setOverlayUpdatesSuppressed(true);
    // Set before the timer and not when the window is really minimised, so that layout responses
    // are already dropped during the delay. showEvent reads it to tell a restore from an ordinary
    // show.
    m_state->windowMinimized = true;
    QuickApplication::publishEvent(QByteArrayLiteral("sigMeetingwindowMin"), 0, true);
    QTimer::singleShot(kMinimizeDelayMs, this, &MeetingWindow::delayHandleMinimizedProcessing);
}

// Other windows hear of the minimising only after it was requested, so they do not react while
// this window is still up.
void MeetingWindow::delayHandleMinimizedProcessing()
{
    showMinimized();
    notifyWindows(WindowEvent_Minimized, WindowKind_Suspended | WindowKind_SpeakerBar);
}

// Hides the video container and the overlay before the window itself; showEvent brings both back.
void MeetingWindow::showMinimized()
{
    m_ui->videoContainer->hide();
    if (m_ui->overlay)
        m_ui->overlay->hide();
    BaseFramelessWidget::showMinimized();
}

void MeetingWindow::handleShortcut()
{
    // The shortcut has an effect only in the maximised or full-screen state; a window of normal
    // size ignores it.
    if (isMaximizedOrFullScreen(this))
        emit sigWindowsMaxOrNormal();
}

void MeetingWindow::onGeometryChanged()
{
    m_placement->fitToScreen();
    if (QScreen *current = screen()) {
        // This slot runs again on each change of geometry. The unique connection keeps a screen
        // from being connected twice, which would multiply the calls for a single change of its
        // resolution.
        connect(current, &QScreen::logicalDotsPerInchChanged, this, &MeetingWindow::onGeometryChanged,
                Qt::UniqueConnection);
    }
}

void MeetingWindow::onWindowMoveEvent(QEvent *)
{
    logMessage("UI", 2, "%s,moving:%d,visible:%d, closed:%d", "MeetingWindow::onWindowMoveEvent", isMoving(),
               m_ui->notifyWidget->isVisible(), m_ui->notifyWidget->isClosedByUser());
    QScreen *current = screen();
    const QString name = current ? current->name() : QString();
    // Detects a move to another screen by comparing names. A window without a screen counts as an
    // empty name.
    if (name != m_state->screenName) {
        m_state->screenName = name;
        // The size has not changed, so Qt would send no resize event by itself. The one sent here,
        // with equal old and new sizes, runs resizeEvent at once, and the parts fitted there are
        // fitted again for the new screen.
        QResizeEvent resize(size(), size());
        QApplication::sendEvent(this, &resize);
        QTimer::singleShot(0, this, [this] { m_toolbars->refreshAutoHide(); });
    }
    logMessage("UI", 3, "will set info_show visible false, %s", "MeetingWindow::onWindowMoveEvent");
    m_infoCard->setShown(false);
}

void MeetingWindow::onScreenChanged(const QScreen *changed)
{
    if (!m_ui->notifyWidget->isClosedByUser())
        m_ui->notifyWidget->show();
    // Growing and shrinking by one pixel forces a real resize without a lasting change: 800 x 600
    // becomes 801 x 601 and then 800 x 600 again. A translucent window is left alone.
    if (!m_state->translucent) {
        QTimer::singleShot(0, this, [this] {
            resize(width() + 1, height() + 1);
            resize(width() - 1, height() - 1);
        });
    }
    const QByteArray name = changed ? changed->objectName().toUtf8() : QByteArray();
    logMessage("UI", 2, "meeting window onScreenChanged:%s", name.constData());
}

bool MeetingWindow::onScreenDisplayChanged(bool changed, QRect &nativeRect)
{
    BaseFramelessWidget::onScreenDisplayChanged(changed, nativeRect);
    // The result of the base class is dropped: callers get false whatever it returned.
    return false;
}

bool MeetingWindow::onDormancyStateChanged(bool dormant)
{
    BaseFramelessWidget::onDormancyStateChanged(dormant);
    // Leaving once is enough; waking up again finds the meeting already finishing.
    if (dormant && !m_callRoad->finishing())
        m_callRoad->realCloseMeeting(false);
    return false;
}

void MeetingWindow::showEvent(QShowEvent *event)
{
    logMessage("UI", 2, "%s, isVis:%d, isMin:%d, mw:%d", "MeetingWindow::showEvent", isVisible(),
               isMinimized(), m_state->windowMinimized);
    BaseFramelessWidget::showEvent(event);
    // The X server may report the window exposed once more after the program minimised it, and Qt then
    // shows it again while it is still minimised: nobody brought it back, so it neither restores itself
    // nor hides the floating window. The real restore brings its own show.
    if (isMinimized())
        return;
    if (m_ui->overlay)
        m_ui->overlay->show();
    m_ui->videoContainer->show();
    // The font is read, changed and set back, because font() gives a constant reference and a
    // change to the copy alone would not reach the label.
    QFont font = m_ui->tv_meeting_number->font();
    font.setHintingPreference(QFont::PreferDefaultHinting);
    m_ui->tv_meeting_number->setFont(font);
    notifyWindows(WindowEvent_Shown, WindowKind_Suspended);
    if (dataProvider()->shouldShowSuspendedWindow())
        m_ui->layoutController->setLayout(16, true);
    if (auto *application = qobject_cast<QtSingleApplication *>(qApp))
        application->setActivationWindow(this, true);
    // A mark still set here means that the window comes back from being minimised, so the restore
    // runs as part of this show.
    if (m_state->windowMinimized)
        m_callRoad->handleRestoreRequested();
    // The notice widget returns only if the call is not on hold and the user has not closed it; a
    // show of the window must not undo that choice.
    if (!dataProvider()->callInfo().conf.onHold && !m_ui->notifyWidget->isClosedByUser() && !isMinimized()) {
        m_ui->notifyWidget->show();
        m_ui->notifyWidget->raise();
    }
    m_toolbars->refreshAutoHide();
    // The widget is stored in the shared display state before the dual window is notified, so the
    // receiver finds it there.
    QTimer::singleShot(100, this, [this] {
        dataProvider()->windowDisplayState().widget = m_ui->video_holder;
        notifyData(DataEvent_DualShareWidget, WindowKind_DualWindow);
    });
}

void MeetingWindow::hideEvent(QHideEvent *event)
{
    if (!m_ui->moreMenu->isHidden())
        m_ui->moreMenu->hide();
    logMessage("UI", 2, "line: %d, func: %s", 2623, "MeetingWindow::hideEvent");
    // Qt does not hide a child that is a window of its own together with its parent, so the state
    // pages need their own call when they are detached.
    if (m_ui->stateWidget->isWindow())
        m_ui->stateWidget->hide();
    m_ui->notifyWidget->hide();
    BaseFramelessWidget::hideEvent(event);
}

void MeetingWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        m_toolbars->onWindowStateChanged();
        // The buttons are updated a little later, so that they read the window state after the
        // change has settled.
        QTimer::singleShot(100, this, &MeetingWindow::updateTitleButtons);
    }
    BaseFramelessWidget::changeEvent(event);
}

void MeetingWindow::updateTitleButtons()
{
    m_ui->bt_max->setProperty("restore", isFullScreen() ? true : isMaximized());
    m_ui->bt_min->setVisible(!isFullScreen());
    // Qt does not evaluate style sheet rules again when a dynamic property changes. Without
    // unpolish and polish the button would keep the look of the old "restore" value.
    m_ui->bt_max->style()->unpolish(m_ui->bt_max);
    m_ui->bt_max->style()->polish(m_ui->bt_max);
    m_ui->bt_max->update();
}

void MeetingWindow::resizeEvent(QResizeEvent *event)
{
    // Only sizes of the normal state are remembered. A maximised or full-screen size would
    // otherwise replace the one to return to.
    if (!isFullScreen() && !isMaximized() && !isMinimized())
        m_toolbars->setNormalSize(event->size());
    BaseFramelessWidget::resizeEvent(event);
    m_ui->bt_info_show->setIconSize(QSize(16, 16));
    // Refits a normal window that exceeds its screen while the live side panel is shown; without
    // the panel an oversized window is left as it is.
    if (!isMaximizedOrFullScreen(this) && AutoResizeHandler::exceedsScreen(this) && m_live->sidePanelShown())
        m_placement->fitToScreenNow();
    m_ui->captionHandler->updateCaptionView(false);
    m_ui->notifyWidget->resize(m_ui->video_holder->size());
    // The video area takes its new size when the layout runs.
    QTimer::singleShot(0, this, [this] { m_toolbars->placeFloatingBottomBar(); });
}

void MeetingWindow::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        if (!m_ui->moreMenu->isHidden())
            m_ui->moreMenu->hide();
    }
    const OvMeetingDataProvider *data = dataProvider();
    // The bottom bar appears on a press only in call state 0 with the call not on hold. The filter
    // for the bar holder's resize uses the same condition, so the two should change together.
    if (data->callStateInfo().state.callState == 0 && !data->callInfo().conf.onHold)
        m_toolbars->setBottomBarVisible(true);
}

void MeetingWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Double clicks do nothing in the share-join and call centre modes, with a button other than
    // the left, or over the title bar.
    const int mode = dataProvider()->windowMode();
    if (mode == OvMK::OvMeetingMode_ShareJoinMeeting || mode == OvMK::OvMeetingMode_CallCenter)
        return;
    if (event->button() != Qt::LeftButton || m_ui->titlebar->underMouse())
        return;
    QPoint point;
    QString callUri;
    bool isContent = false;
    int positionIndex = -1;
    // The controller fills the four output values. An empty callUri means that no cell was locked,
    // and the rest is skipped.
    m_ui->layoutController->lockCellAt(event, point, callUri, isContent, positionIndex);
    if (callUri.isEmpty())
        return;
    // Locking a cell of shared content ends the own annotation over it; the layout reads the mark.
    OvLayoutState &annotation = dataProvider()->layoutState();
    if (dataProvider()->callInfo().conf.contentPresent && annotation.shown &&
        dataProvider()->windowDisplayState().state == 4) {
        // The mark is written before the annotation is stopped, so it is in place for whatever
        // layout the stop leads to. followAnnotationToolbar reacts to 2 alone, so this value does
        // not open the bar again.
        annotation.pending = 1;
        m_contentTools->stopLocalAnnotation(false);
    }
    m_toolbars->refreshRecordButton();
}

void MeetingWindow::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
    m_infoCard->onPointerMoved(event->globalPos());
}

void MeetingWindow::showDebugPanel()
{
    if (!m_debugPanel) {
        // The panel receives a bare pointer, so the statistics are held in a member and created
        // first. Both are built on the first call and reused later.
        m_debugStatistics = m_engine->debugStatistics();
        m_debugPanel = std::make_unique<OvDebugWidget>(nullptr, m_debugStatistics.get());
    }
    m_debugPanel->show();
}

void MeetingWindow::paintEvent(QPaintEvent *event)
{
    BaseFramelessWidget::paintEvent(event);
}

// The annotation tool bar opens at the title bar's bottom left, where the notices stack: they go below it.
void MeetingWindow::keepNoticesClearOfAnnotationBar()
{
    const QWidget *bar = AnnotationHandler::instance()->toolBar();
    MeetingNotifyWidget *banner = m_ui->notifyWidget;
    // A visible bar is converted to the banner's coordinates: a corner at (300,150) on the screen
    // with the banner at (200,100) gives (100,50). A hidden bar is passed as an empty rectangle.
    banner->setTopLeftBar(bar->isVisible()
                              ? QRect(banner->mapFromGlobal(bar->frameGeometry().topLeft()), bar->size())
                              : QRect());
}

// The branches exclude each other, and widgets claimed by the info card are tested first. Only a
// left double click on the meeting time is consumed; other events go on to the base class, even
// when a branch has acted on them.
bool MeetingWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_infoCard->watches(watched)) {
        m_infoCard->onHover(watched, type);
    } else if (watched == m_ui->tv_meeting_time && type == QEvent::MouseButtonDblClick) {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (button == Qt::LeftButton) {
            m_callRoad->requestAudioDiagnostic();
            return true;
        }
        if (button == Qt::RightButton)
            showDebugPanel();
    } else if (watched == m_ui->notifyWidget &&
               (type == QEvent::ZOrderChange || type == QEvent::WindowActivate)) {
        // Raising the menu waits until the change of order is finished; done at once, it could be
        // covered again by the notice widget.
        QTimer::singleShot(0, this, [this] {
            if (m_ui->moreMenu && m_ui->moreMenu->isVisible())
                m_ui->moreMenu->raise();
        });
    } else if (watched == AnnotationHandler::instance()->toolBar() &&
               (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move)) {
        keepNoticesClearOfAnnotationBar();
    } else if (watched == m_ui->bottom_bar_holder && type == QEvent::Resize) {
        const OvMeetingDataProvider *data = dataProvider();
        if (data->callStateInfo().state.callState == 0 && !data->callInfo().conf.onHold)
            QTimer::singleShot(100, this, [this] { m_toolbars->setBottomBarVisible(true); });
    } else if (watched == this) {
        // The switch works on int because the awake event's type is a custom number and not one of
        // Qt's own enumerators.
        switch (int(type)) {
        case QEvent::Move:
            onWindowMoveEvent(event);
            if (!m_ui->moreMenu->isHidden())
                m_ui->moreMenu->hide();
            break;
        case QEvent::WindowActivate:
            notifyWindows(WindowEvent_Activated, WindowKind_Suspended);
            break;
        case OvAwakeEvent::kType:
            m_callRoad->handleJoinFromLink(static_cast<const OvAwakeEvent *>(event));
            break;
        default:
            break;
        }
    } else if (watched == m_ui->titlebar) {
        const QRect g = m_ui->titlebar->geometry();
        QWidget *parent = m_ui->titlebar->parentWidget();
        const QByteArray parentName = parent ? parent->objectName().toUtf8() : QByteArray();
        if (type == QEvent::Move) {
            logMessage("UI", 2, "title bar moved,  isVisible: %d, parent:%s, geometry:(%d,%d,%d,%d) ",
                       m_ui->titlebar->isVisible(), parentName.constData(), g.x(), g.y(), g.width(),
                       g.height());
        } else if ((type == QEvent::Show || type == QEvent::Hide) && !m_state->titleLogPending) {
            // Gathers a burst of shows and hides into one log line: further ones are skipped until
            // the timer has run. The mark is cleared before the check for an ended call, so that
            // return cannot leave it set.
            m_state->titleLogPending = true;
            QTimer::singleShot(uiDelayMs(1000), this, [this] {
                m_state->titleLogPending = false;
                if (m_callRoad->callEnded())
                    return;
                // Read again here, since the geometry and the parent taken when the event came may
                // be out of date after the delay.
                const QRect bar = m_ui->titlebar->geometry();
                QWidget *owner = m_ui->titlebar->parentWidget();
                const QByteArray ownerName = owner ? owner->objectName().toUtf8() : QByteArray();
                logMessage("UI", 2, "title bar isVisible: %d, parent:%s, geometry:(%d,%d,%d,%d) ",
                           m_ui->titlebar->isVisible(), ownerName.constData(), bar.x(), bar.y(), bar.width(),
                           bar.height());
            });
        } else if (type == QEvent::ParentChange) {
            logMessage("UI", 2, "title bar change parent: %s", parentName.constData());
        }
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}
