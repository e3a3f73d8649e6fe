/*
 * Turns meeting events, paging clicks and clicks on a cell into a mode and page of the video
 * container, then asks the meeting controller for a matching layout. The container holds the
 * current mode, so handlers change it first and call applyLayout() afterwards.
 * appendLayoutRequest() describes that state as a request, and applyStreamList() puts the mode and
 * streams of a response back into the container. The banner mirrors the result through
 * updatePageButtons() and the locked notice. Without a controller no layout is requested, and
 * without a banner the notices and buttons are skipped.
 */
#include "ovlayoutcontroller.h"

#include "ovlayoutmodes.h"

#include "imeetingcontroller.h"
#include "ovlayoutbanner.h"
#include "ovmeetingdataprovider.h"
#include "ovmeetingrecords.h"
#include "ovvideocontainerwidget.h"

#include <aifacemanager.h>
#include <guithread.h>
#include <logging.h>
#include <ovstatisticsmanager.h>
#include <uidelay.h>

#include <QMouseEvent>
#include <QTimer>

namespace {
const char kLayoutControllerTag[] = "UI";

constexpr int kShareLocalContent = 2;
constexpr int kShareWhiteboard = 1;
// This value and kDisplayDualSharing are both compared with windowDisplayState().state, despite
// their different prefixes.
constexpr int kControllerSingleWindow = 4;
constexpr int kDisplayDualSharing = 3;
constexpr int kWindowModeShareJoin = 1;
constexpr int kWindowModeCallCentre = 2;
constexpr int kStateMinimized = 2;
constexpr int kStateCallCentreConnected = 8;
constexpr int kDefaultCellsPerPage = 8;
constexpr int kFollowUpMs = 1000;
} // namespace

// The container must not be null: it is used without a check here and throughout the class.
OvLayoutController::OvLayoutController(OvVideoContainerWidget *container)
    : m_container(container)
{
    connect(m_container, &OvVideoContainerWidget::sigUnlockedCell, this, &OvLayoutController::onUnlockedCell);
    connect(m_container, &OvVideoContainerWidget::sigPrepareLayoutFinish, this,
            &OvLayoutController::updatePageButtons);
}

void OvLayoutController::setController(IMeetingController *controller)
{
    m_controller = controller;
    connect(AIFaceManager::instance(), &AIFaceManager::sigFDChanged, this, [this] { applyLayout(); });
}

void OvLayoutController::setNotifyWidget(OvLayoutBanner *banner)
{
    m_banner = banner;
    if (!m_banner)
        return;
    // Both buttons start disabled, until updatePageButtons() finds a page to go to.
    m_banner->onPreButton(false);
    m_banner->onNextButton(false);
    connect(m_banner, &OvLayoutBanner::sigPreHomeClicked, this, &OvLayoutController::_pageToHome);
    connect(m_banner, &OvLayoutBanner::sigPrePageClicked, this, &OvLayoutController::_updatePrePage);
    connect(m_banner, &OvLayoutBanner::sigNextPageClicked, this, &OvLayoutController::_updateNextPage);
}

void OvLayoutController::applyLayout()
{
    if (m_controller)
        m_controller->applyLayout();
}

void OvLayoutController::switchTo(int mode)
{
    // The second argument is the paging flag that applyStreamList() fills from isPaged(); a switch
    // made here starts unpaged.
    m_container->setLayoutMode(mode, false);
}

void OvLayoutController::hideLockedNotice()
{
    if (m_banner)
        m_banner->hideNotify(OvLayoutBanner::Notify_ScreenLocked);
}

void OvLayoutController::advanceLayoutState()
{
    if (!m_controller)
        return;
    OvLayoutState &state = m_controller->dataProvider()->layoutState();
    // Only the step from 1 to 2 is made here; any other value stays as it is.
    if (state.pending == 1)
        state.pending = 2;
}

void OvLayoutController::handleLayoutEvent(int event)
{
    mustBeOnGuiThread("OvLayoutController::handleLayoutEvent");
    // The handlers called below use m_controller unchecked and rely on this test.
    if (!m_controller)
        return;
    switch (event) {
    case LayoutEvent_Initial:
        initialLayout();
        break;
    case LayoutEvent_LayoutButton:
        layoutButton();
        break;
    case LayoutEvent_WindowShown:
        windowShown();
        break;
    case LayoutEvent_DelayedSpeaker:
        // The timer is bound to this object, so it dies with it. When it fires, the switch to
        // speaker is made whatever mode was set in the meantime.
        QTimer::singleShot(uiDelayMs(kFollowUpMs), this, [this] {
            switchTo(OvLayoutMode::Speaker);
            applyLayout();
        });
        break;
    case LayoutEvent_DualDisplayChanged:
        dualDisplayChanged();
        break;
    case LayoutEvent_LocalShareStarted:
        localShareStarted();
        break;
    case LayoutEvent_LocalShareEnded:
        localShareEnded();
        break;
    case LayoutEvent_CallAccepted:
        callAccepted();
        break;
    default:
        break;
    }
}

void OvLayoutController::initialLayout()
{
    OvMeetingDataProvider *data = m_controller->dataProvider();
    // Only a container without a mode gets an initial one, so a repeated event cannot override a
    // later choice.
    if (data->callInfo().conf.onHold || m_container->layoutMode() != OvLayoutMode::None)
        return;
    // A minimised window keeps mode None, which leaves a later initial event free to choose.
    if (!m_controller->testWindowState(kStateMinimized))
        switchTo(data->windowMode() == kWindowModeShareJoin ? OvLayoutMode::ContentOnly
                                                            : OvLayoutMode::Speaker);
    applyLayout();
}

void OvLayoutController::layoutButton()
{
    OvMeetingDataProvider *data = m_controller->dataProvider();
    // While local content is shared without dual display, the layout button has no effect.
    if (data->shareState().shareKind == kShareLocalContent &&
        data->windowDisplayState().state != kDisplayDualSharing)
        return;
    if (data->callInfo().conf.info.totalEpCount < 2)
        return;
    const bool request = m_container->autoLayoutMode();
    // The mode is logged after autoLayoutMode() has run. The statistics event below is reported
    // whether or not a layout is requested.
    logMessage(kLayoutControllerTag, 2, "onLayoutClicked, autoLayoutMode:%d, layoutMode:%d", int(request),
               m_container->layoutMode());
    if (request)
        applyLayout();
    OvStatisticsManager::instance()->reportEventOfCategory(2, QStringLiteral("layout"));
}

void OvLayoutController::windowShown()
{
    OvMeetingDataProvider *data = m_controller->dataProvider();
    // During a local share the mode is chosen afresh: dual display wins over the share-join
    // window, and the gallery is the fallback. This path asks for a layout even on hold, unlike
    // the one below.
    if (data->shareState().shareKind == kShareLocalContent) {
        if (data->windowDisplayState().state == kDisplayDualSharing)
            switchTo(OvLayoutMode::Speaker);
        else if (data->windowMode() == kWindowModeShareJoin)
            switchTo(OvLayoutMode::ContentOnly);
        else
            switchTo(OvLayoutMode::Gallery);
        applyLayout();
        return;
    }
    if (!data->callInfo().conf.onHold)
        applyLayout();
}

void OvLayoutController::dualDisplayChanged()
{
    OvMeetingDataProvider *data = m_controller->dataProvider();
    const int display = data->windowDisplayState().state;
    const int mode = m_container->layoutMode();
    // Speaker is handled first, whatever the display state; it gives way to the gallery only for a
    // local share in a single window.
    if (mode == OvLayoutMode::Speaker) {
        if (display == kControllerSingleWindow && data->shareState().shareKind == kShareLocalContent)
            switchTo(OvLayoutMode::Gallery);
        applyLayout();
        updatePageButtons();
        return;
    }
    if (display == kControllerSingleWindow) {
        if (mode == OvLayoutMode::Locked) {
            // The unlock asks for the layout itself.
            m_container->restoreLayout(OvLayoutMode::None, true);
            updatePageButtons();
            return;
        }
        if (mode == OvLayoutMode::Gallery)
            switchTo(OvLayoutMode::GalleryPaged);
        applyLayout();
        updatePageButtons();
        return;
    }
    // With another participant as chairman the page is left alone, as appendLayoutRequest() sends
    // no page index in that case.
    if (data->callInfo().conf.otherIsChairman) {
        applyLayout();
        updatePageButtons();
        return;
    }
    m_container->pageToHome();
    updatePageButtons();
    applyLayout();
    updatePageButtons();
}

void OvLayoutController::localShareStarted()
{
    OvMeetingDataProvider *data = m_controller->dataProvider();
    // Unlocking comes first, so that rememberGalleryBeforeShare() runs on the restored layout and
    // not on the locked one.
    unlockIfLocked();
    m_container->rememberGalleryBeforeShare();
    // A whiteboard, a share-join window and dual display each keep the mode they have.
    if (data->shareState().shareKind != kShareWhiteboard && data->windowMode() != kWindowModeShareJoin &&
        data->windowDisplayState().state != kDisplayDualSharing)
        switchTo(OvLayoutMode::Gallery);
    if (!data->shouldShowSuspendedWindow())
        applyLayout();
}

void OvLayoutController::localShareEnded()
{
    OvMeetingDataProvider *data = m_controller->dataProvider();
    // A gallery remembered from before the share takes precedence over all the cases below, except
    // in a share-join window.
    if (data->windowMode() != kWindowModeShareJoin && m_container->galleryReturnsAfterShare()) {
        unlockIfLocked();
        m_container->returnToGalleryAfterShare();
        applyLayout();
        return;
    }
    // The order decides: a chairman elsewhere, then the share-join window, then the end of a local
    // content share. If none applies, the mode stays and only a new layout is requested. The last
    // case reads localShareKind, not the shareKind used by the other handlers.
    if (data->callInfo().conf.otherIsChairman) {
        switchTo(OvLayoutMode::SpeakerVariant);
    } else if (data->windowMode() == kWindowModeShareJoin) {
        switchTo(OvLayoutMode::ContentOnly);
    } else if (data->shareState().localShareKind == kShareLocalContent) {
        unlockIfLocked();
        switchTo(OvLayoutMode::Speaker);
    }
    applyLayout();
}

void OvLayoutController::callAccepted()
{
    if (m_container->layoutMode() == OvLayoutMode::Locked)
        hideLockedNotice();
    // Back to None without a request, which lets the next initial event pick a mode, since
    // initialLayout() acts on None alone.
    switchTo(OvLayoutMode::None);
}

void OvLayoutController::onUnlockedCell(bool requestLayout)
{
    // The pending state and the notice are updated even when the unlock asks for no layout.
    advanceLayoutState();
    hideLockedNotice();
    if (!requestLayout || !m_controller)
        return;
    OvMeetingDataProvider *data = m_controller->dataProvider();
    if (data->windowDisplayState().state != kDisplayDualSharing &&
        data->shareState().shareKind == kShareLocalContent)
        switchTo(OvLayoutMode::Gallery);
    applyLayout();
}

void OvLayoutController::_pageToHome()
{
    m_container->pageToHome();
    // The buttons follow the new page at once, without waiting for the response.
    updatePageButtons();
    applyLayout();
}

void OvLayoutController::_updatePrePage()
{
    if (m_container->layoutMode() == OvLayoutMode::Locked)
        hideLockedNotice();
    // At the first page nothing moved, so no request is made; a locked notice is gone by then all
    // the same.
    if (!m_container->prevPage())
        return;
    updatePageButtons();
    applyLayout();
}

void OvLayoutController::_updateNextPage()
{
    if (m_container->layoutMode() == OvLayoutMode::Locked)
        hideLockedNotice();
    if (!m_container->nextPage())
        return;
    updatePageButtons();
    applyLayout();
}

// Toggles the lock: a click while locked unlocks, otherwise the cell under the mouse is locked.
// The output arguments are written only once the early checks have passed, so the caller must
// initialise them.
void OvLayoutController::lockCellAt(const QMouseEvent *event, QPoint &point, QString &callUri,
                                    bool &isContent, int &positionIndex)
{
    mustBeOnGuiThread("OvLayoutController::lockCellAt");
    if (!event || !m_controller)
        return;
    const int mode = m_container->layoutMode();
    if (m_container->cellCount() == 0 || mode == OvLayoutMode::RecordFirst)
        return;
    // Restoring with true also requests the layout, so this branch needs no applyLayout().
    if (mode == OvLayoutMode::Locked) {
        m_container->restoreLayout(OvLayoutMode::None, true);
        return;
    }
    if (m_controller->dataProvider()->callInfo().conf.info.totalEpCount <= 1)
        return;
    point = event->globalPos();
    m_container->cellAt(point, callUri, isContent, positionIndex);
    if (callUri.isEmpty()) {
        logMessage(kLayoutControllerTag, 2, "locked layout, no video found, point(%d,%d)", point.x(),
                   point.y());
        return;
    }
    // The local preview can be locked on the first two pages only.
    if (callUri == QLatin1String(kOvLocalPreviewId) && m_container->layoutPageNum() > 2)
        return;
    // The position must be stored before the mode is applied, because the request for a locked
    // layout reads it from the container.
    m_container->setLockedPosition(positionIndex);
    setModeAndApply(OvLayoutMode::Locked);
    if (m_banner)
        m_banner->showNotify(OvLayoutBanner::Notify_ScreenLocked);
}

void OvLayoutController::applyStreamList(const OvLayoutResponse &response)
{
    mustBeOnGuiThread("OvLayoutController::applyStreamList");
    if (m_controller && m_controller->dataProvider()->callInfo().conf.onHold) {
        // Someone not yet admitted sees no one else: at most their own preview.
        switchTo(OvLayoutMode::None);
        QVector<RookSDK::OvVideoStreamInfo> own;
        for (const RookSDK::OvVideoStreamInfo &stream : response.streams) {
            if (stream.flags & OvStreamFlag::Local)
                own.append(stream);
        }
        // The list is set even when it is empty, which removes the streams of everyone else from
        // the grid.
        m_container->setVideoStreamList(own);
        emit sigLayoutChanged();
        return;
    }
    // Nothing for this window: the answer is to a request made while the window was minimised and left out,
    // and the grid keeps what was asked for since (a share's end brings back its gallery page).
    if (response.origin < 0 && response.streams.isEmpty())
        return;
    const int mode = response.value;
    // The response no longer locks, so the lock is dropped here. It is restored without a request,
    // as the answer is already at hand and asking again could go round in circles.
    if (m_container->layoutMode() == OvLayoutMode::Locked && mode != OvLayoutMode::Locked) {
        hideLockedNotice();
        m_container->restoreLayout(OvLayoutMode::None, false);
    }
    // A gallery keeps its paging flag; without this, each response would throw the user out of the
    // paged view.
    m_container->setLayoutMode(mode, mode == OvLayoutMode::Gallery ? m_container->isPaged() : false);
    if (m_container->layoutMode() == OvLayoutMode::Speaker) {
        QTimer::singleShot(uiDelayMs(kFollowUpMs), this, [this] {
            // A second later the call may be over or the mode changed, so both are tested again
            // before the buttons are touched.
            if (m_controller && !m_controller->isFinished() &&
                m_container->layoutMode() == OvLayoutMode::Speaker)
                updatePageButtons();
        });
    }
    m_container->setVideoStreamList(response.streams);
    // Emitted after both mode and streams are in place, so receivers see the new layout complete.
    emit sigLayoutChanged();
}

void OvLayoutController::appendLayoutRequest(QVector<RookSDK::OvUnityLayoutRequest> &requests,
                                             const QByteArray &windowId)
{
    mustBeOnGuiThread("OvLayoutController::appendLayoutRequest");
    // A minimised window adds no entry at all, rather than an empty one.
    if (!m_controller || m_controller->testWindowState(kStateMinimized))
        return;
    const OvMeetingDataProvider *data = m_controller->dataProvider();
    const OvConfPart &conf = data->callInfo().conf;
    const int mode = m_container->layoutMode();
    const int page = m_container->layoutPageNum();
    // A chairman elsewhere turns paging off, whatever the container says.
    const bool paged = !conf.otherIsChairman && m_container->isPaged();

    RookSDK::OvUnityLayoutRequest request;
    request.windowId = windowId.constData();
    request.layoutMode = static_cast<RookSDK::OvUnityLayoutMode>(paged ? OvLayoutMode::GalleryPaged : mode);
    // Pages count from 1 in the container and from 0 in the request: page 3 becomes index 2.
    // Unpaged requests, and a page below 1, send -1.
    request.pageIndex = paged && page >= 1 ? page - 1 : -1;
    // Up to page 1 the default of 8 cells is requested; from page 2 on the conference's own count
    // is used.
    request.cellsPerPage = page > 1 ? conf.cellsPerPage : kDefaultCellsPerPage;
    request.lockedPosition = -1;
    request.flag1 = false;
    request.windowModeFlag = data->windowMode() == kWindowModeShareJoin;
    if (mode == OvLayoutMode::Locked)
        request.lockedPosition = m_container->lockedPosition();
    // The request never carries None: it asks for speaker instead, while the container itself
    // stays at None.
    if (mode == OvLayoutMode::None)
        request.layoutMode = static_cast<RookSDK::OvUnityLayoutMode>(OvLayoutMode::Speaker);
    // The entry goes to the front, ahead of the requests already collected.
    requests.prepend(request);
}

// Decides by elimination: each test can veto the buttons, and what passes them all is offered. The
// order matters for the last two tests, as the call centre case returns before the share-join
// window is considered.
bool OvLayoutController::pageButtonsOffered() const
{
    if (!m_controller)
        return false;
    OvMeetingDataProvider *data = m_controller->dataProvider();
    const OvConfPart &conf = data->callInfo().conf;
    const int mode = m_container->layoutMode();
    const int windowMode = data->windowMode();
    if (conf.participantCount <= 1 || conf.onHold || mode == OvLayoutMode::NoPaging ||
        mode == OvLayoutMode::RecordFirst || data->layoutState().shown != 0 || conf.otherIsChairman)
        return false;
    if (data->shareState().shareKind == kShareLocalContent &&
        data->windowDisplayState().state != kDisplayDualSharing)
        return false;
    // A lock placed over the speaker variant keeps the buttons away as long as a chairman is set.
    if (mode == OvLayoutMode::Locked && m_container->lastLayoutMode() == OvLayoutMode::SpeakerVariant &&
        !conf.info.chairman.empty())
        return false;
    if (mode == OvLayoutMode::Speaker && windowMode == kWindowModeCallCentre)
        return m_controller->testWindowState(kStateCallCentreConnected);
    if (windowMode == kWindowModeShareJoin)
        return conf.contentPresent;
    return true;
}

void OvLayoutController::updatePageButtons()
{
    if (!m_banner)
        return;
    // A missing controller also ends here, which is why m_controller can be used unchecked further
    // down.
    if (!pageButtonsOffered()) {
        m_banner->onNextButton(false);
        m_banner->onPreButton(false);
        m_banner->setHomeButtonVisible(false);
        m_banner->setPageButtonStyle(0);
        logMessage(kLayoutControllerTag, 2, "%s, hide next,pre button",
                   "OvLayoutController::updatePageButtons");
        return;
    }
    const OvConfPart conf = m_controller->dataProvider()->callInfo().conf;
    const int mode = m_container->layoutMode();
    const int page = m_container->layoutPageNum();
    const int max = m_container->pageCount();
    // The page text appears only from page 2 of at least 3, and only if the participants do not
    // fit on one page.
    const bool indicator = !conf.otherIsChairman &&
                           (mode == OvLayoutMode::Gallery || mode == OvLayoutMode::Locked) && page > 1 &&
                           max > 2 && conf.participantCount > conf.cellsPerPage;
    if (indicator) {
        m_banner->setHomeButtonVisible(page >= 3);
        // The first page is left out of the count: page 3 of 5 reads "2/4" and shows the home
        // button, while page 2 reads "1/4" without it.
        m_banner->setPageText(QStringLiteral("%1/%2").arg(page - 1).arg(max - 1));
        m_banner->setPageButtonStyle(3);
    } else {
        m_banner->setHomeButtonVisible(false);
        m_banner->setPageButtonStyle(0);
        m_banner->setPageText(QString());
    }
    // The ends of the range disable one button each: page 1 of 5 allows only next, page 5 only
    // previous, and a single page neither.
    m_banner->onNextButton(page < max);
    m_banner->onPreButton(page > 1);
    logMessage(kLayoutControllerTag, 2, "%s, max:%d, page:%d", "OvLayoutController::updatePageButtons", max,
               page);
}

void OvLayoutController::setModeAndApply(int mode)
{
    m_container->setLayoutMode(mode, false);
    applyLayout();
}

void OvLayoutController::unlockIfLocked()
{
    if (m_container->layoutMode() != OvLayoutMode::Locked)
        return;
    hideLockedNotice();
    // repaint() draws at once instead of waiting for the event loop, so the notice is off the
    // screen before the layout changes.
    if (m_banner && m_banner->parentWidget())
        m_banner->parentWidget()->repaint();
    // No request is made here; callers ask for the layout themselves once they have set their own
    // mode.
    m_container->restoreLayout(OvLayoutMode::None, false);
}

void OvLayoutController::setLayout(int mode, bool requestLayout)
{
    // Does not call applyLayout(); whether a layout is requested is handed on to the container.
    m_container->restoreLayout(mode, requestLayout);
}

void OvLayoutController::availableLayoutModes(QList<int> &modes, bool contentShown) const
{
    m_container->availableLayoutModes(modes, contentShown);
}

int OvLayoutController::layoutMode() const
{
    return m_container->layoutMode();
}

int OvLayoutController::lastLayoutMode() const
{
    return m_container->lastLayoutMode();
}

bool OvLayoutController::isLayoutMode(int mode, bool useLast) const
{
    // With useLast set, the comparison is against the previous mode instead of the current one.
    return (useLast ? m_container->lastLayoutMode() : m_container->layoutMode()) == mode;
}
