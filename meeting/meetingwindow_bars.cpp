// The bottom toolbar's place in the meeting window: docked or floating over the video, auto-hidden,
// its clicks, pop-ups above its buttons and the small services the "more" menu asks for.
#include "meetingcallroad.h"
#include "meetingcaptions.h"
#include "meetinghostcontrol.h"
#include "meetingkitrecords.h"
#include "meetinglive.h"
#include "meetingnotifywidget.h"
#include "meetingpopup.h"
#include "meetingrecordnotices.h"
#include "meetingshare.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"
#include "subtitlebar.h"

#include <applyrequesetdetaildialog.h>
#include <audiomanager.h>
#include <cachekeys.h>
#include <guithread.h>
#include <imeetingcontroller.h>
#include <immanager.h>
#include <invitelink.h>
#include <logging.h>
#include <meetingcontrolmanager.h>
#include <meetingsettings.h>
#include <ovaicaptionhandler.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovlayoutchooserwidget.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovmeetingviewcontroller.h>
#include <ovsettingspage.h>
#include <ovtoast.h>
#include <ovtoolbar.h>
#include <ovtoolbarbutton.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>
#include <recordmanager.h>
#include <recordpresenter.h>
#include <recordview.h>
#include <uidelay.h>
#include <videocapturemanager.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kBottomBarHeight = 56;
constexpr int kFullScreenDelayMs = 100;
constexpr int kAutoHideDelayMs = 10;
constexpr int kBubbleDelayMs = 10;

bool windowIsMaximisedOrFullScreen(const QWidget *window)
{
    return window->isMaximized() || window->isFullScreen();
}

void centreOnScreenOfWindow(QWidget *widget, const QWidget *reference)
{
    const QScreen *screen = reference->screen() ? reference->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    widget->adjustSize();
    widget->move(area.center() - widget->rect().center());
}

} // namespace

void MeetingWindow::setupBottomToolbar()
{
    _createBottomToolbar();
    m_recordView = new RecordView(false, this);
    m_recordView->setParent(this);
    connect(m_recordView->presenter()->manager(), &RecordManager::sigLocalRecordResult, this,
            &MeetingWindow::onLocalRecordResult);
}

void MeetingWindow::_createBottomToolbar()
{
    _setBottomBarVisible(false);
    auto *layout = new QHBoxLayout(m_ui->bottom_bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolBarController = new OvToolBarController(this);
    m_toolBarController->setReducedMode(dataProvider()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting);
    m_toolBarController->setDelegate(this);
    m_toolBarController->setInviteHidden(false);
    OvToolBar *bar = m_toolBarController->bar();
    if (!bar)
        return;
    // Scoped to the holder itself: the toolbar paints its own background.
    m_ui->bottom_bar->setStyleSheet(QStringLiteral("#bottom_bar{background:rgb(32,33,35);}"));
    roundCorner(m_ui->bottom_bar, OvFL::LeftBottom | OvFL::RightBottom);
    roundCorner(bar, OvFL::LeftBottom | OvFL::RightBottom);
    if (OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true))
        bar->setDisplayMode(1);
    layout->addWidget(bar);
}

// What lies over the video: the overlay layer, since native video cells cover the widgets of the window.
QWidget *MeetingWindow::videoAreaOrWindow()
{
    if (m_overlay)
        return m_overlay;
    if (m_videoContainer)
        return m_videoContainer;
    return this;
}

int MeetingWindow::shownToolbarHeight() const
{
    return m_toolBarVisible ? m_ui->bottom_bar_holder->height() : 0;
}

int MeetingWindow::floatingBarMargin() const
{
    if (isFullScreen() || isMaximized() || isMinimized())
        return 0;
    return shadowOffset();
}

// The bar reports its anchors in its own coordinates; pop-ups may live in the layer over the video, another
// window, so the x goes through the screen.
int MeetingWindow::toolbarAnchorX(int buttonType, const QWidget *in) const
{
    const QWidget *target = in ? in : this;
    OvToolBar *bar = m_toolBarController ? m_toolBarController->bar() : nullptr;
    if (!bar)
        return target->width() / 2;
    const QPoint onBar(qRound(bar->buttonAnchorX(OvToolBarButtonType(buttonType))), 0);
    return target->mapFromGlobal(bar->mapToGlobal(onBar)).x();
}

void MeetingWindow::onToolBarButtonClicked(int type)
{
    mustBeOnGuiThread("MeetingWindow::onToolBarButtonClicked");
    if (type == OvToolBarButtonTypeSetting) {
        _settingButtonClicked();
    } else {
        if (m_moreMenu && !m_moreMenu->isHidden())
            m_moreMenu->hide();
        switch (type) {
        case OvToolBarButtonTypeFullScreen:
            toggleFullScreenFromToolbar();
            break;
        case OvToolBarButtonTypeHost:
            m_hostControl->tellWhenNoHostControl(controller->showCompereWindow());
            break;
        case OvToolBarButtonTypeShare:
            m_share->shareButtonClicked();
            break;
        case OvToolBarButtonTypeSwitchLayout:
            // Over the video, whose native cells would cover a child of the window itself.
            m_viewController->showLayoutChooser(videoAreaOrWindow(),
                                                m_toolBarController->button(OvToolBarButtonTypeSwitchLayout));
            break;
        case OvToolBarButtonTypeMuteVideo:
            if (VideoCaptureManager::instance()->cameraList().isEmpty()) {
                showToastOverBanner(tr("未检测到可用摄像头，请插入后重试"));
            } else {
                OvLocalVideoInfo local = dataProvider()->localVideoInfo();
                local.vm = !local.vm;
                local.audioOnly = false;
                videoOperation(local, 2);
                m_hostControl->handleConfProperty();
            }
            break;
        case OvToolBarButtonTypeMuteAudio:
            if (AudioManager::instance()->deviceList(1).isEmpty() &&
                dataProvider()->confInfoToSdkRecord().muteFlag == OvMK::CMF_None)
                showToastOverBanner(tr("未检测到可用麦克风，请插入后重试"));
            else
                controller->audioOperation(true);
            break;
        case OvToolBarButtonTypeQuitMeeting:
            leaveFromToolbar();
            break;
        case OvToolBarButtonTypeAICaption:
        case OvToolBarButtonTypeAICaptionIndicator:
            onCaptionToolbarButton(type);
            break;
        case OvToolBarButtonTypeHistorySubtitle:
            m_captions->toggleTranscriptionPage();
            break;
        case OvToolBarButtonTypeInvited:
            _showInviteLink();
            break;
        case OvToolBarButtonTypeIM:
            IMManager::instance()->refreshPermission();
            refreshChatBadge();
            break;
        default:
            break;
        }
    }
    _placeMeetingBubble(true);
    if (m_recordView)
        m_recordView->on_sigToolBarClickEvent(type);
}

void MeetingWindow::toggleFullScreenFromToolbar()
{
    if (isFullScreen()) {
        showNormal();
        return;
    }
    m_enteringFullScreen = true;
    _setBottomBarVisible(false);
    QTimer::singleShot(kFullScreenDelayMs, this, [this] {
        m_enteringFullScreen = false;
        showFullScreen();
    });
}

void MeetingWindow::leaveFromToolbar()
{
    OvCache::instance()->set(QStringLiteral("user hangup"), cacheKeyMeetingResumeEndReason());
    releaseMeetingPopup(m_inviteLink);
    m_recordNotices->closeFinishNotice();
    // A group admin is asked first; the answer comes back through the group handler.
    m_callRoad->leaveByButton();
}

void MeetingWindow::onToolBarVisibilityChanged(bool visible)
{
    mustBeOnGuiThread("MeetingWindow::onToolBarVisibilityChanged");
    if (m_enteringFullScreen)
        return;
    m_toolBarVisible = visible;
    const OvMeetingDataProvider *data = dataProvider();
    const bool onHold = data->callInfo().conf.onHold;
    if (isFullScreen())
        m_ui->titlebar->setVisible(visible || onHold);
    if (data->callStateInfo().state.callState == 0 && !onHold) {
        OvToolBar *bar = m_toolBarController->bar();
        const bool menuShown = m_moreMenu && m_moreMenu->isVisible();
        _setBottomBarVisible(menuShown || visible);
        if (bar)
            bar->setAutoHideHeld(menuShown);
    }
    if (!(onHold && !visible)) {
        _publishBubblePos(OvContainerWidget::containerOf(this), OvToolBarButtonTypeIM, 0);
        _placeMeetingBubble(true);
    }
    m_live->setExitVisible(visible);
}

void MeetingWindow::on_sigToolBarAlwaysShow(bool display)
{
    if (OvToolBar *bar = m_toolBarController->bar())
        bar->setDisplayMode(display ? 1 : 0);
    OvCache::instance()->set(display, cacheKeyAlwaysShowToolbar());
    logMessage("UI", 2, "title bar always visible:%d", display);
    _refreshToolbarAutoHide();
}

void MeetingWindow::_refreshToolbarAutoHide()
{
    if (OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true)) {
        _setTitleBarFloating(false, width(), height());
        _setBottomBarFloating(false);
        return;
    }
    QTimer::singleShot(uiDelayMs(kAutoHideDelayMs), this, [this] {
        if (OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true))
            return;
        _setTitleBarFloating(isFullScreen(), width(), height());
        _setBottomBarFloating(true);
        clearStuckHoverStates();
    });
}

void MeetingWindow::_setBottomBarFloating(bool floating)
{
    m_bottomBarFloating = floating;
    QWidget *holder = m_ui->bottom_bar_holder;
    const OvMeetingDataProvider *data = dataProvider();
    const bool onHold = data->callInfo().conf.onHold;
    if (floating) {
        _setBottomBarVisible(false);
        QWidget *over = videoAreaOrWindow();
        if (holder->parentWidget() != over)
            holder->setParent(over);
        placeFloatingBottomBar();
    } else if (m_ui->verticalLayout_2->indexOf(holder) < 0) {
        holder->setParent(m_ui->wgt_call);
        m_ui->verticalLayout_2->addWidget(holder);
    }
    if (data->callStateInfo().state.callState != 0)
        return;
    if (!floating || !onHold)
        _setBottomBarVisible(true);
}

// Floating, the bar lies over the bottom of the video area, inset by the frame in a normal window.
void MeetingWindow::placeFloatingBottomBar()
{
    QWidget *holder = m_ui->bottom_bar_holder;
    QWidget *over = holder->parentWidget();
    if (!m_bottomBarFloating || !over)
        return;
    const int m = floatingBarMargin();
    const int side = m_live->sidePanelShown() ? m_ui->wgt_sidebar->width() : 0;
    const QRect place(m, over->height() - m - kBottomBarHeight, over->width() - 2 * m - side,
                      kBottomBarHeight);
    if (holder->geometry() != place)
        holder->setGeometry(place);
    holder->raise();
}

void MeetingWindow::_updateFloatingBottomBar(bool floating, int width, int height, bool framed)
{
    if (!floating || !m_bottomBarFloating)
        return;
    QWidget *holder = m_ui->bottom_bar_holder;
    const int m = framed ? shadowOffset() : 0;
    const int side = m_live->sidePanelShown() ? m_ui->wgt_sidebar->width() : 0;
    const QRect place(m, height - m - kBottomBarHeight, width - 2 * m - side, kBottomBarHeight);
    if (holder->geometry() != place)
        holder->setGeometry(place);
    const OvMeetingDataProvider *data = dataProvider();
    if (QSize(width, height) != size() && data->callStateInfo().state.callState == 0 &&
        const_cast<OvMeetingDataProvider *>(data)->shareState().localShareKind != 2)
        QCoreApplication::postEvent(holder, new QResizeEvent(QSize(width, kBottomBarHeight), holder->size()));
    if (!data->callInfo().conf.onHold)
        _setBottomBarVisible(true);
}

void MeetingWindow::_setBottomBarVisible(bool visible)
{
    QWidget *holder = m_ui->bottom_bar_holder;
    if (dataProvider()->callInfo().conf.onHold || isMinimized()) {
        holder->hide();
        return;
    }
    if (!visible)
        holder->hide();
    else if (isVisible())
        holder->show();
    afterBottomBarChange();
}

void MeetingWindow::afterBottomBarChange()
{
    if (m_captions->subtitleBar() && m_captions->subtitleBar()->isVisible())
        QTimer::singleShot(0, this, [this] { m_captions->applySubtitle(); });
    else
        _refreshAICaptionViewAnchor();
}

void MeetingWindow::_onWindowStateChanged()
{
    if (!m_notifyWidget->isVisible() && !m_notifyWidget->isClosedByUser() && !isMinimized())
        m_notifyWidget->show();
    QTimer::singleShot(kFullScreenDelayMs, this, [this] {
        IMManager *chat = IMManager::instance();
        if (!chat->hasBubble())
            return;
        chat->setBubbleHidden(true);
        const QRect holder = m_ui->bottom_bar_holder->geometry();
        QWidget *area = OvContainerWidget::containerOf(this);
        chat->moveBubble(area, toolbarAnchorX(OvToolBarButtonTypeIM, area),
                         m_toolBarVisible ? holder.top() : holder.bottom());
    });
    _refreshToolbarAutoHide();
    if (OvToolBar *bar = m_toolBarController->bar())
        bar->refreshButton(OvToolBarButtonTypeFullScreen);
    _refreshAICaptionViewMargins();
    m_captions->applySubtitle();
}

void MeetingWindow::_placeAboveToolbarButton(QWidget *popup, int buttonType)
{
    if (!popup || !popup->parentWidget())
        return;
    int y = popup->parentWidget()->height() - shownToolbarHeight() - popup->height();
    if (!windowIsMaximisedOrFullScreen(this))
        y -= 4;
    popup->move(toolbarAnchorX(buttonType, popup->parentWidget()), y);
    popup->raise();
}

void MeetingWindow::_settingButtonClicked()
{
    _refreshMoreMenuItems();
    if (m_moreMenu->isHidden()) {
        // The menu rises over the video, whose native cells would cover a child of the window itself.
        QWidget *over = videoAreaOrWindow();
        if (m_moreMenu->parentWidget() != over)
            m_moreMenu->setParent(over);
        const int barTop = over->mapFromGlobal(m_ui->bottom_bar_holder->mapToGlobal(QPoint())).y();
        const QPoint at(toolbarAnchorX(OvToolBarButtonTypeSetting, over) - m_moreMenu->width() / 2,
                        qMax(0, barTop - m_moreMenu->height()));
        m_moreMenu->move(at);
        m_moreMenu->show();
        m_moreMenu->raise();
    } else {
        m_moreMenu->hide();
        logMessage("UI", 2, "%s meetingsettings is hidden", "MeetingWindow::_settingButtonClicked");
    }
}

void MeetingWindow::_refreshMoreMenuItems()
{
    // Entry 7 (request to speak) needs the enterprise's request list and a full call.
    m_moreMenu->setItemEnabled(7, m_requestListEnabled && dataProvider()->callInfo().callMode != 6);
}

void MeetingWindow::onConfMgmtChanged(bool disableContent, bool disableWhiteboard)
{
    m_toolBarController->onConfMgmtChanged(disableContent, disableWhiteboard);
}

void MeetingWindow::onLiveStateChanged(int, bool, const QString &, const QString &callUri)
{
    m_live->onLiveStateChanged(callUri);
}

void MeetingWindow::on_sigClientConfigResult(const RookSDK::OvClientConfigResult &result)
{
    m_requestListEnabled = result.enterpriseConfig.requestListEnabled;
    _refreshMoreMenuItems();
}

RemoteCameraTarget MeetingWindow::remoteCameraTarget()
{
    RemoteCameraTarget target;
    target.capability = getFeccOri();
    target.callUri = m_dtmfTarget.callUri.isEmpty() ? m_engine->localCallUri() : m_dtmfTarget.callUri;
    target.parent = m_notifyWidget;
    target.participantId = m_dtmfTarget.participantId;
    const QRect g = geometry();
    target.x = g.right() - 30;
    target.y = g.bottom() - m_ui->bottom_bar_holder->height() - 40;
    return target;
}

int MeetingWindow::getFeccOri()
{
    const int participantId = m_dtmfTarget.participantId;
    if (participantId < 0)
        return participantId;
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    if (call.conf.onHold || call.callMode == 6 || m_dtmfTarget.ownCamera || m_dtmfTarget.callUri.isEmpty())
        return 0;
    return participantId;
}

void MeetingWindow::onDtmfDialogKeyChanged(const QString &key)
{
    const MeetingStream first = meetingStream(m_videoContainer->firstCellVideoInfo());
    if (first.callUri.isEmpty())
        return;
    m_dtmfTarget = first;
    m_engine->dialDtmf(first.callUri, key);
}

void MeetingWindow::showAudioDialog()
{
    logMessage("UI", 2, "%s Enter", "MeetingWindow::showAudioDialog");
    // One settings window for the meeting: closing only hides it, so its pages keep their state.
    if (!m_settingsPage) {
        m_settingsPage = new OvSettingsPage(2, nullptr);
        connect(m_settingsPage, &QObject::destroyed, this, [this] { m_settingsPage = nullptr; });
    }
    m_settingsPage->setAiVideoOption(dataProvider()->confProperty().forbidVirtualBackground);
    m_settingsPage->moveToScreenCenter(screen());
    m_settingsPage->show();
    m_settingsPage->raise();
    // Opened by the user, so the keys go to it (Escape closes it).
    m_settingsPage->activateWindow();
}

void MeetingWindow::_showInviteLink()
{
    // The earlier panel is closed first, so repeated clicks never pile windows up.
    releaseMeetingPopup(m_inviteLink);
    m_inviteLink = new InviteLink(nullptr);
    QVariantMap info;
    dataProvider()->meetingInfoForDisplay(info);
    centreOnScreenOfWindow(m_inviteLink, this);
    m_inviteLink->show();
}

// The locked-layout notice is answered by the banner's connection before this runs.
void MeetingWindow::onNotifyBtnClicked(int type)
{
    mustBeOnGuiThread("MeetingWindow::onNotifyBtnClicked");
    if (type == MeetingNotifyWidget::Notify_SpeakRequest)
        m_hostControl->showRequestList();
    else if (type == MeetingNotifyWidget::Notify_Questionnaire)
        m_meetingControlManager->openQuestionnaireWindow();
}
