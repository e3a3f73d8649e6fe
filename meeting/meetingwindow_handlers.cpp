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
    m_infoShow->setMeetingInfo(info);
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    if (call.callType == QLatin1String("CONFERENCE"))
        m_infoShow->setConferenceInfo(call.participantSummary, false);
    else
        m_infoShow->setConferenceInfo(m_ui->tv_meeting_number->text(), false);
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

void MeetingWindow::_handleViewConfig() {}

void MeetingWindow::_handleShareStateChanged() {}

void MeetingWindow::onDualWindowMinimized() {}

void MeetingWindow::onDualWindowClosed() {}

void MeetingWindow::onDualWindowAnnotationButtonClicked() {}

void MeetingWindow::onDualDisplayChanged() {}

// --- Bus slots ---

void MeetingWindow::on_sigSetCloudRecordState(int state)
{
    m_cloudRecordState = state;
}

void MeetingWindow::on_sigAudioCaptureWhenShare(bool capture)
{
    controller->setAudioCaptureOption(1, capture);
}

void MeetingWindow::on_sigDualWindowDisplayChanged(bool) {}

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

void MeetingWindow::onContentStateChagend(RookSDK::OvContentState) {}

void MeetingWindow::onWhiteboardStart(const RookSDK::OvWhiteBoardInfo &) {}

void MeetingWindow::onWhiteboardStop() {}

void MeetingWindow::onAnnotationStart()
{
    m_annotationStarted = true;
}

void MeetingWindow::onAnnotationStop() {}


void MeetingWindow::onTranslateStateChanged() {}

void MeetingWindow::onTranslationConfigResult() {}

void MeetingWindow::onIMLoadHost()
{
    // The loose test: host, co-host or the user's own meeting room.
    IMManager::instance()->answerLoadHost(dataProvider()->isHostOrOwnRoom(true));
}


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
