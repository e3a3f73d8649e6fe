// The handlers the wiring reaches, the answers to the sub-windows' interfaces and the call road's steps.
#include "meetingnotifywidget.h"
#include "meetingstatewidget.h"
#include "meetingwindow.h"
#include "meetingwindowform.h"
#include "meetingwindowpresenter.h"

#include <imeetingcontroller.h>
#include <immanager.h>
#include <infoshow.h>
#include <logging.h>
#include <ovaicaptionhandler.h>
#include <ovcontainerwidget.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovshareselectionwidget.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <recordview.h>

#include <QLabel>
#include <QTimer>
#include <QToolButton>

// --- Meeting information ---

void MeetingWindow::_showMeetingInfo(bool show)
{
    if (!show) {
        if (!m_infoShow)
            return;
        logMessage("UI", 3, "will close info_show");
        releasePopup(m_infoShow);
        if (m_infoButtonHover) {
            m_ui->bt_info_show->setIcon(QIcon(QStringLiteral(":/res/meeting/icon_info_normal.png")));
            m_infoButtonHover = false;
        }
        return;
    }
    if (!m_infoShow) {
        m_infoShow = new InfoShow(this);
        m_infoShow->setAttribute(Qt::WA_Hover);
        m_infoShow->installEventFilter(this);
    }
    if (m_infoShow->isVisible())
        return;
    QVariantMap info;
    dataProvider()->meetingInfoForDisplay(info);
    m_infoShow->compactLayout();
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    if (call.callType == QLatin1String("CONFERENCE"))
        m_infoShow->setMeetingInfo(OvMeetingDisplayInfo::fromDisplayMap(info), false);
    else
        m_infoShow->showTitleOnly(m_ui->tv_meeting_number->text());
    QToolButton *button = m_ui->bt_info_show;
    const QPoint below = button->mapTo(this, QPoint(button->width() / 2, button->height() + 6));
    int x = below.x() - m_infoShow->width() / 2;
    int arrow = 0;
    if (x < 0) {
        arrow = -x + 4;
        x = 4;
    }
    m_infoShow->setArrowOffset(arrow);
    m_infoShow->move(x, below.y());
    m_infoShow->show();
    m_infoShow->raise();
}

// --- Feature steps ---

void MeetingWindow::_handleInstantRoomInfo() {}

void MeetingWindow::_handleConfMgmt() {}

void MeetingWindow::_handleConfProperty() {}

void MeetingWindow::_handleAudioState(bool) {}

void MeetingWindow::_handleViewConfig() {}

void MeetingWindow::_handleShareStateChanged() {}

void MeetingWindow::_setBottomBarVisible(bool visible)
{
    m_ui->bottom_bar_holder->setVisible(visible);
}

void MeetingWindow::_updateFloatingBottomBar(bool, int, int, bool) {}

void MeetingWindow::_refreshToolbarAutoHide() {}

void MeetingWindow::_onWindowStateChanged() {}

void MeetingWindow::onDualWindowMinimized() {}

void MeetingWindow::onDualWindowClosed() {}

void MeetingWindow::onDualWindowAnnotationButtonClicked() {}

void MeetingWindow::onDualDisplayChanged() {}

// --- Bus slots ---

void MeetingWindow::on_sigSetMeetingwindowRecordAction(const QString &type, bool flag)
{
    if (type == QLatin1String("realCloseMeeting"))
        _realCloseMeeting(flag);
}

void MeetingWindow::on_sigHandleCloudRecordIdleState(int, const QString &) {}

void MeetingWindow::on_sigSetCloudRecordState(int state)
{
    m_cloudRecordState = state;
}

void MeetingWindow::on_sigIMUnreadCountDidChanged(int) {}

void MeetingWindow::on_sigIMPermissionDidChanged(const QVariantMap &) {}

void MeetingWindow::on_sigHandleShowIMBubbleView(bool) {}

void MeetingWindow::on_sigIMPermissionResult(bool) {}

void MeetingWindow::on_sigClientConfigResult(const RookSDK::OvClientConfigResult &) {}

void MeetingWindow::on_sigAudioCaptureWhenShare(bool capture)
{
    controller->setAudioCaptureOption(1, capture);
}

void MeetingWindow::on_sigDualWindowDisplayChanged(bool) {}

void MeetingWindow::on_sigToolBarAlwaysShow(bool) {}

// --- Engine and sub-window reports ---

void MeetingWindow::onCallError(int) {}

void MeetingWindow::onRosterChanged(const RookSDK::OvRosterInfo &) {}

void MeetingWindow::onAppWindowCaptureState(bool, bool, bool) {}

void MeetingWindow::onAppWindowCaptureState_NoExternalScreen(bool, bool isOccluded, bool)
{
    if (m_shareSource != 5)
        return;
    m_foregroundWindow =
        quintptr(QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->winId() : 0);
    m_appWindowOccluded = isOccluded;
    m_noExternalScreen = true;
}

void MeetingWindow::onNetworkIndicatorLevel(int level)
{
    m_networkLevel = level;
}

void MeetingWindow::onContentStateChagend(RookSDK::OvContentState) {}

void MeetingWindow::onWhiteboardStart(const RookSDK::OvWhiteBoardInfo &) {}

void MeetingWindow::onWhiteboardStop() {}

void MeetingWindow::onAnnotationStart()
{
    m_annotationStarted = true;
}

void MeetingWindow::onAnnotationStop() {}

void MeetingWindow::onSRecordErrorRecvdata(const RookSDK::OvBaseResult &) {}

void MeetingWindow::onLiveStateChanged(int, bool, const QString &, const QString &) {}

void MeetingWindow::onNotifyBtnClicked(int) {}

void MeetingWindow::onInformationResult(int, const RookSDK::OvApplySpeakInfo &) {}

void MeetingWindow::onTranslateStateChanged() {}

void MeetingWindow::onTranslationConfigResult() {}

void MeetingWindow::onIMLoadHost()
{
    // The loose test: host, co-host or the user's own meeting room.
    IMManager::instance()->answerLoadHost(dataProvider()->isHostOrOwnRoom(true));
}

void MeetingWindow::onInOutReminder(const std::vector<RookSDK::OvInOutInfo> &) {}

void MeetingWindow::onHostOrCochairResult(bool, bool) {}

void MeetingWindow::onSgUnmuteAction(const QVariantMap &) {}

void MeetingWindow::onMeetingControlMuteResult(const RookSDK::OvBaseResult &) {}

void MeetingWindow::onMeetingControlNameChangable(const QString &, bool) {}

void MeetingWindow::onModifyUserNameInMeetingResult(const RookSDK::OvBaseResult &) {}

void MeetingWindow::onGetMeetingControlConfigResult(int) {}

void MeetingWindow::onDeviceChangedForMeeting(RookSDK::OvMediaDevType, RookSDK::OvMediaDevInfo,
                                              RookSDK::OvArray<RookSDK::OvMediaDevInfo> &)
{}

void MeetingWindow::onAudioDeviceChanged() {}

void MeetingWindow::onUserInfoByNumber(const RookSDK::OvCallUserInfo &) {}

void MeetingWindow::onGetSensitiveWords(const QStringList &) {}

void MeetingWindow::onEndConlictMeeting(int) {}

void MeetingWindow::onQueryMeetingConlictInfo(const RookSDK::OvMeetingConlictInfo &) {}

void MeetingWindow::onMeetingControlEnableSort(const QString &) {}

void MeetingWindow::onMeetingControlMuteChange(const QString &) {}

void MeetingWindow::onSyncMuteStatus(int, const std::vector<RookSDK::OvSyncMuteStatus> &) {}

void MeetingWindow::meetingControlVideoMuteAction(const RookSDK::OvMeetingControlMuteChangeParam &) {}

void MeetingWindow::onHowlingDetected(bool) {}

void MeetingWindow::on_sigMeetingInvitedPermission(bool isPermission)
{
    m_invitedPermission = isPermission;
}

void MeetingWindow::onAICaptionInfoChanged(const RookSDK::OvAICaptionInfo &) {}

void MeetingWindow::onCameraListChanged() {}

void MeetingWindow::onConfCaptionChanged(const RookSDK::OvConfCaption &) {}

void MeetingWindow::onDeviceError(const RookSDK::OvMediaDevErrorParam &) {}

void MeetingWindow::onCaptionLanguageChanged() {}

void MeetingWindow::_onRefreshAISubtitleView(bool) {}

void MeetingWindow::onMeetingNoteChanged()
{
    const bool host = m_presenter->isLocalUserHost(dataProvider()->callInfo().number);
    if (!m_captionHandler->isMeetingNoteForLocalUser(host))
        return;
    OvToast::instance()->showStyledToast(m_captionHandler->meetingNoteNoticeText(), m_notifyWidget, 0,
                                         QStringLiteral("#CC393946"), QStringLiteral("white"), true,
                                         QString(), false, QPoint());
}

void MeetingWindow::onContentZoomEnable(bool) {}

void MeetingWindow::onRecvAnnotationAction(int, bool) {}

// --- Interfaces of the sub-windows ---

QList<ShareSource> MeetingWindow::shareScreens()
{
    return {};
}

QList<ShareSource> MeetingWindow::shareKinds()
{
    return {};
}

QList<ShareSource> MeetingWindow::shareWindows()
{
    return {};
}

int MeetingWindow::shareOptions()
{
    return dataProvider()->shareState().shareOptions;
}

bool MeetingWindow::shouldAskToReplace(const ShareSource &)
{
    return false;
}

QString MeetingWindow::lockTips()
{
    return QString();
}

QString MeetingWindow::networkTips()
{
    return m_networkLevel == 1 || m_networkLevel == 2 ? tr("网络质量不佳") : tr("网络连接正常");
}

QString MeetingWindow::infoTips()
{
    return dataProvider()->callInfo().number;
}

bool MeetingWindow::isMeetingWindowMinimized()
{
    return isMinimized();
}

void MeetingWindow::onTopLevelWindowsChanged() {}

void MeetingWindow::onForegroundWindowChanged()
{
    if (m_shareSource == 5 && m_appWindowSharePaused && !m_secondPauseReason) {
        m_appWindowSharePaused = false;
        m_presenter->resumeContentCapture();
    }
}

void MeetingWindow::onToolBarButtonClicked(int type)
{
    m_recordView->on_sigToolBarClickEvent(type);
}

RecordingContext MeetingWindow::recordingContext()
{
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    QWidget *over = OvContainerWidget::containerOf(this);
    QWidget *parent = over ? over : this;
    RecordingContext context;
    context.canvas = QRect(QPoint(0, 0), m_ui->video_holder->size());
    context.onHold = call.conf.onHold;
    context.isContentSponsor = dataProvider()->shareState().localShareKind == 2;
    context.isMyMeetingRoom = m_presenter->isMyMeetingRoom(call.number);
    context.anchorPos = QPoint(parent->width() / 2, parent->height() - contentsMargins().bottom() - 56);
    context.dialogParent = parent;
    return context;
}

void MeetingWindow::onToolBarVisibilityChanged(bool) {}

RemoteCameraTarget MeetingWindow::remoteCameraTarget()
{
    return RemoteCameraTarget();
}

int MeetingWindow::contentToolMenuSectionNumber()
{
    return 2;
}

QString MeetingWindow::contentToolMenuSectionTitle(int section)
{
    switch (section) {
    case 0:
        return tr("标注");
    case 1:
        return tr("共享缩放");
    default:
        return QString();
    }
}

int MeetingWindow::contentToolMenuIndexNumberOfSection(int section)
{
    return section == 1 ? 4 : 0;
}

QString MeetingWindow::contentToolMenuIndexTitleOfSection(int section, int index)
{
    if (section != 1)
        return QString();
    switch (index) {
    case 0:
        return tr("100%适应窗口");
    case 1:
        return tr("适应宽度/高度");
    case 2:
        return QStringLiteral("150%");
    case 3:
        return QStringLiteral("200%");
    default:
        return QString();
    }
}

int MeetingWindow::contentToolMenuLineOfSection(int)
{
    return 0;
}

void MeetingWindow::contentToolMenuIndexPathClicked(int, int) {}

bool MeetingWindow::contentToolMenuAnnotationState()
{
    return dataProvider()->shareState().disableAnnotation;
}
