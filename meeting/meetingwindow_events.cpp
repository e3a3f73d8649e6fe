// The meeting kit's numbered events, its layout road and the window mode.
#include "meetingbanner.h"
#include "meetingcallroad.h"
#include "meetingcontenttools.h"
#include "meetinghostcontrol.h"
#include "meetingkitrecords.h"
#include "meetinglive.h"
#include "meetinglocalshare.h"
#include "meetingnotifywidget.h"
#include "meetingstatewidget.h"
#include "meetingtoolbars.h"
#include "meetingwindow.h"
#include "meetingwindowform.h"

#include <annotation_toolbar.h>
#include <annotationhandler.h>
#include <framelayout.h>
#include <guithread.h>
#include <imeetingcontroller.h>
#include <logging.h>
#include <ovcontainerwidget.h>
#include <ovhookmanager.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>
#include <quickapplication.h>
#include <recordpresenter.h>
#include <recordview.h>

#include <QTimer>

// Turns event numbers into calls on the window's components: one switch serves window events, the
// other data changes, and an unknown number is ignored in both. Layout runs as a round trip:
// collectLayoutRequests adds this window's request, onLayoutResponse applies the streams that come
// back, and onLayoutFinished ends the move block the response began. Applying a response also
// updates the tool bars and moves the annotation tool bar to the full-screen cell. The provider's
// layout and display state is shared between these steps, so fields are written before the calls
// that read them.
void MeetingWindow::onWindowEvent(int event)
{
    mustBeOnGuiThread("MeetingWindow::onWindowEvent");
    switch (event) {
    case WindowEvent_CallStarted:
        m_callRoad->handleCallStarted();
        break;
    case WindowEvent_CallInvited:
        m_callRoad->handleCallInvited();
        break;
    case WindowEvent_InviteCanceled:
        m_callRoad->handleInviteCanceled();
        break;
    // Both ends of accepting a call share one handler; the flag is true for the begin event and
    // false for the end event.
    case WindowEvent_AcceptBegin:
    case WindowEvent_AcceptEnd:
        m_callRoad->handleAcceptCall(event == WindowEvent_AcceptBegin);
        break;
    case WindowEvent_RejectedInCall:
    case WindowEvent_Rejected:
        m_callRoad->handleCallRejected(event == WindowEvent_RejectedInCall);
        break;
    case WindowEvent_Close:
        m_callRoad->handleCloseWindow();
        break;
    case WindowEvent_HandupCancelled:
        m_ui->toolBarController->setAudioState(3);
        break;
    case WindowEvent_CallModeChanged:
        m_devices->handleCallModeChanged();
        break;
    // The event counts only if this window is itself minimised by now. It then forces the minimise
    // handling, which would otherwise stop for a share kind other than 2.
    case WindowEvent_DualWindowMinimized:
        if (isMinimized())
            handleMinimized(true);
        break;
    case WindowEvent_DualWindowClosed:
        m_callRoad->handleDualWindowClosed();
        break;
    case WindowEvent_ShareStateChanged:
        m_localShare->handleShareStateChanged();
        break;
    case WindowEvent_DualAnnotationClicked:
        m_contentTools->onDualAnnotationClicked();
        break;
    case WindowEvent_RestoreRequested:
        m_callRoad->handleRestoreRequested();
        break;
    case WindowEvent_Show:
        show();
        break;
    case WindowEvent_Hide:
        hide();
        break;
    case WindowEvent_Activate:
        activateWindow();
        break;
    // Shown and hidden drive the same tool bar flag, so the two events must stay paired: shown
    // sets flag 2 and hidden clears it.
    case WindowEvent_LayoutChooserHidden:
    case WindowEvent_LayoutChooserShown:
        m_ui->toolBarController->setStateFlag(2, event == WindowEvent_LayoutChooserShown);
        break;
    default:
        break;
    }
}

void MeetingWindow::onDataChanged(int event)
{
    mustBeOnGuiThread("MeetingWindow::onDataChanged");
    switch (event) {
    case DataEvent_ViewConfig:
        m_toolbars->applyViewConfig();
        break;
    case DataEvent_MeetingConfig: {
        m_hostControl->handleMeetingConfig();
        const QString liveUrl = dataProvider()->meetingConfig().liveUrl;
        // Live is set up only for a non-empty address that differs from the previous
        // configuration's. A configuration that arrives again with the same address therefore does
        // not start the setup a second time, and an address that becomes empty does not reach
        // m_live here.
        if (!liveUrl.isEmpty() && liveUrl != dataProvider()->previousMeetingConfig().liveUrl)
            m_live->setup(liveUrl);
        break;
    }
    case DataEvent_InstantRoomInfo:
        m_hostControl->handleInstantRoomInfo();
        break;
    case DataEvent_ConfState:
        m_callRoad->handleConfState();
        break;
    case DataEvent_ConfMember:
        m_callRoad->handleConfMember();
        break;
    case DataEvent_ConfMgmt:
        m_hostControl->handleConfMgmt();
        break;
    case DataEvent_ConfProperty:
        m_hostControl->handleConfProperty();
        break;
    // The same watermark goes to two widgets in different forms: the video container takes the
    // whole record, the notice widget a text built from the provider.
    case DataEvent_Watermark: {
        m_ui->videoContainer->setWatermarkInfo(dataProvider()->watermarkInfo());
        m_ui->notifyWidget->setWatermarkText(watermarkText(*dataProvider()));
        break;
    }
    case DataEvent_SpeakerMutedWarning:
        m_banner->showSystemMutedWarning();
        break;
    case DataEvent_MicEnergy:
        m_devices->handleMicEnergy();
        break;
    case DataEvent_LocalMediaState:
        m_devices->handleLocalMediaState();
        break;
    // The sync event takes the same path as the plain one and is told apart by the flag alone.
    case DataEvent_AudioState:
    case DataEvent_AudioStateSync:
        m_hostControl->handleAudioState(event == DataEvent_AudioStateSync);
        break;
    case DataEvent_DualDisplayChanged:
        m_placement->onDualDisplayChanged();
        break;
    case DataEvent_AnnotationAction: {
        const OvAnnotationActionState action = dataProvider()->annotationActionState();
        onRecvAnnotationAction(action.action, action.raised);
        break;
    }
    case DataEvent_CpuOverload:
        m_banner->showCpuOverloadWarning();
        break;
    default:
        break;
    }
}

// Every layout window fills the one engine request list the kit sends, so the kit's operation names it.
void MeetingWindow::collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests)
{
    mustBeOnGuiThread("MeetingWindow::collectLayoutRequests");
    // The window id is turned into text once, on the first request, and the stored bytes serve the
    // later ones.
    if (m_state->windowIdText.isEmpty())
        m_state->windowIdText = QByteArray::number(quint64(winId()));
    // The request points into the member; the adaptor copies it before the call returns.
    m_ui->layoutController->appendLayoutRequest(requests, m_state->windowIdText);
}

void MeetingWindow::onLayoutResponse(const OvLayoutResponse &response)
{
    mustBeOnGuiThread("MeetingWindow::onLayoutResponse");
    // Blocks window moves while a layout is being applied. The early return below leaves the block
    // in place as well; onLayoutFinished lifts it.
    OvHookManager::instance()->setMeetingWindowMoveBlocked(true);
    // The response is dropped in two cases: an accepted scheme while the container is in mode 16,
    // or a window marked as minimised. handleMinimized sets that mark before its delay starts, so
    // a layout that arrives in between is not applied either.
    if ((m_callRoad->schemeAccepted() && m_ui->videoContainer->layoutMode() == 16) ||
        m_state->windowMinimized) {
        logMessage("[UILayout]", 2, "%s,schemeAccept:%d,curLayoutMode:%d,windowMin:%d",
                   "MeetingWindow::onLayoutResponse", m_callRoad->schemeAccepted(),
                   m_ui->videoContainer->lastLayoutMode(), m_state->windowMinimized);
        return;
    }
    m_ui->layoutController->applyStreamList(response);
    // The button changes only on entering or leaving mode 14. Going from 14 to 16 makes it active
    // again; going from 16 to another mode that is not 14 leaves it as it was.
    if (m_ui->videoContainer->layoutMode() == 14)
        m_ui->toolBarController->setLayoutButtonActive(false);
    else if (m_ui->videoContainer->lastLayoutMode() == 14)
        m_ui->toolBarController->setLayoutButtonActive(true);
    // Undoes the paging suppression that onWindowModeChanged sets for the call centre, once more
    // than one cell is present and no rename text is set. With a single cell it stays suppressed.
    if (dataProvider()->windowMode() == OvMK::OvMeetingMode_CallCenter &&
        dataProvider()->confInfoToSdkRecord().renameText.isEmpty() && m_ui->videoContainer->cellCount() > 1)
        m_ui->notifyWidget->setPagingSuppressed(false);
    // The first stream of the response counts as the main one. An empty response falls back to the
    // local video, so first() is not called on an empty list.
    m_toolbars->setMainStream(meetingStream(!response.streams.isEmpty() ? response.streams.first()
                                                                        : dataProvider()->localVideoInfo()));
    // The clock enables the remote camera by this flag.
    dataProvider()->windowDisplayState().byte1 = getFeccOri() > 0;
    QuickApplication::publishEvent(QByteArrayLiteral("sigStreamChanged"), 0, true);
    m_toolbars->refreshRecordButton();
    followAnnotationToolbar();
}

void MeetingWindow::onLayoutFinished()
{
    m_toolbars->refreshRecordButton();
    // The block is lifted from the event loop, after the events already being handled, and not
    // inside this call.
    QTimer::singleShot(0, this, [] { OvHookManager::instance()->setMeetingWindowMoveBlocked(false); });
}

// Keeps the annotation tool bar on the full-screen cell. A bar already shown for that cell is
// placed again after the new layout; a pending value of 2 opens it for the current cell. Without a
// full-screen source there is nothing to attach to and the state stays untouched, so a pending
// request survives until a later layout.
void MeetingWindow::followAnnotationToolbar()
{
    const QString cellId = meetingStream(m_ui->videoContainer->fullScreenCellVideoInfo()).dataSourceId;
    if (cellId.isEmpty())
        return;
    OvLayoutState &block = dataProvider()->layoutState();
    if (block.shown && m_annotatedCellId == cellId)
        m_ui->videoContainer->placeCell(AnnotationHandler::instance()->toolBar(), block.shown,
                                        block.contentLive);
    if (block.pending != 2)
        return;
    // The request is cleared and the bar marked as shown before the calls below, because
    // setVisible and placeAnnotationToolbar both take their value from block.shown.
    block.pending = 0;
    block.shown = 1;
    m_ui->videoContainer->setFocusCellOption(true);
    m_annotatedCellId = cellId;
    AnnotationHandler::instance()->toolBar()->setVisible(block.shown);
    placeAnnotationToolbar(false);
}

// In a display state other than 4 the dual window is told to lay itself out, whatever the value of
// hide. In state 4 this window places the bar itself, and hide means that nothing is done.
void MeetingWindow::placeAnnotationToolbar(bool hide)
{
    if (dataProvider()->windowDisplayState().state != 4) {
        notifyWindows(WindowEvent_DualLayoutChanged, WindowKind_DualWindow);
        return;
    }
    if (!hide) {
        const OvLayoutState &block = dataProvider()->layoutState();
        m_ui->videoContainer->placeCell(AnnotationHandler::instance()->toolBar(), block.shown,
                                        block.contentLive);
    }
}

void MeetingWindow::onWindowModeChanged()
{
    mustBeOnGuiThread("MeetingWindow::onWindowModeChanged");
    switch (dataProvider()->windowMode()) {
    case OvMK::OvMeetingMode_Normal:
        m_ui->toolBarController->setReducedMode(false);
        m_ui->toolBarController->setChatHidden(false);
        m_toolbars->setBottomBarVisible(false);
        break;
    case OvMK::OvMeetingMode_ShareJoinMeeting:
        m_ui->toolBarController->setReducedMode(true);
        m_ui->toolBarController->setChatHidden(true);
        break;
    case OvMK::OvMeetingMode_CallCenter:
        // Paging is held back until onLayoutResponse finds more than one cell. The state pages
        // move into the video area before the call centre page is chosen, so the page is set on a
        // widget that already sits in its final place.
        m_ui->notifyWidget->setPagingSuppressed(true);
        putStatePagesIntoVideoArea();
        m_ui->stateWidget->setPage(MeetingStateWidget::CallCenter);
        m_ui->toolBarController->setButtonSetFlags(true, false);
        notifyWindows(WindowEvent_CallCenterClosed, 0);
        break;
    default:
        break;
    }
}

// Can be called repeatedly: the widget leaves the overlay only if it is there and joins the video
// layout only if it is not yet in it. Leaving comes first, so that the overlay no longer holds the
// widget when it gets its new parent.
void MeetingWindow::putStatePagesIntoVideoArea()
{
    if (m_ui->overlay && m_ui->overlay->containsWidget(m_ui->stateWidget))
        m_ui->overlay->removeWidget(m_ui->stateWidget);
    if (m_ui->videoLayout->indexOf(m_ui->stateWidget) < 0) {
        m_ui->stateWidget->setParent(m_ui->video_holder);
        m_ui->videoLayout->addWidget(m_ui->stateWidget);
    }
}

void MeetingWindow::onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &frame)
{
    m_ui->videoContainer->deliverVideoFrame(dataSourceId, frame);
}
