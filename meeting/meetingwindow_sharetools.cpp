// Around a local share: the share toolbar's meeting facts, the title bar's network bubble, the DTMF
// keypad, the hosts' waiting-room bubble, the window's placement on two screens and the content menu's
// entries.
#include "meetingcallroad.h"
#include "meetinghostcontrol.h"
#include "meetingnotifywidget.h"
#include "meetingresources.h"
#include "meetingshare.h"
#include "meetingstatewidget.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"

#include <annotationdelegate.h>
#include <annotationhandler.h>
#include <applanguage.h>
#include <cachekeys.h>
#include <closemeetingalert.h>
#include <contenttoolmenu.h>
#include <contenttoolwidget.h>
#include <contentzoommenu.h>
#include <dialogfactory.h>
#include <dtmfdialog.h>
#include <filechooser.h>
#include <guithread.h>
#include <imagebutton.h>
#include <imeetingcontroller.h>
#include <immanager.h>
#include <logging.h>
#include <mediafileadmission.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovcontentzoommanager.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingbubbleview.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovshareselectionwidget.h>
#include <ovstatisticsmanager.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>
#include <quickapplication.h>
#include <recordmanager.h>
#include <recordmodel.h>
#include <recordpresenter.h>
#include <recordview.h>
#include <shareconfidentialitytipswidget.h>
#include <sharegeometry.h>
#include <shareitemfocuswidget.h>
#include <sharemediaplayer.h>
#include <shareothersourceselect.h>
#include <shareothersourcevideo.h>
#include <sharesources.h>
#include <sharetoolbar.h>
#include <systemwidgethook.h>
#include <uidelay.h>
#include <whiteboard.h>
#include <windowsystem.h>

#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kWaitingMeetingBubbleDelayMs = 500;

} // namespace

// --- The share toolbar ---

QString MeetingWindow::networkTips()
{
    return m_devices->networkLevel() == 1 || m_devices->networkLevel() == 2 ? tr("网络质量不佳")
                                                                            : tr("网络连接正常");
}

QString MeetingWindow::meetingNumber()
{
    return dataProvider()->callInfo().number;
}

bool MeetingWindow::isMeetingWindowMinimized()
{
    return WindowSystem::instance()->isIconic(winId()) || isMinimized();
}

// The title bar's network icon explains itself while hovered.
void MeetingWindow::onNetworkIconHovered(bool hovered)
{
    if (!hovered) {
        if (m_networkBubble) {
            m_networkBubble->close();
            m_networkBubble->deleteLater();
            m_networkBubble = nullptr;
        }
        return;
    }
    if (!m_networkBubble) {
        QWidget *container = OvContainerWidget::containerOf(this);
        m_networkBubble = new OvBubbleWidget(QString(), container ? container : this, 0, false);
        m_networkBubble->setWordWrap(true);
    }
    m_networkBubble->setText(networkTips(), true);
    QWidget *icon = m_ui->bt_net_level;
    // The bubble's parent may be the overlay window, no ancestor of the icon.
    const QPoint below =
        m_networkBubble->parentWidget()->mapFromGlobal(icon->mapToGlobal(QPoint(0, icon->height() + 6)));
    m_networkBubble->move(below.x() - 7, below.y());
    m_networkBubble->show();
    m_networkBubble->raise();
}

void MeetingWindow::showDtmfDialog()
{
    if (!m_dtmfDialog) {
        m_dtmfDialog = new DtmfDialog(nullptr);
        connect(m_dtmfDialog, &DtmfDialog::sigDtmfDialogKeyChanged, this,
                &MeetingWindow::onDtmfDialogKeyChanged);
    }
    m_dtmfDialog->clearKeys();
    m_dtmfDialog->show();
    m_dtmfDialog->raise();
}

// --- The hosts' waiting-room bubble over the banner ---

// The member summary moves the bubble as its member figure moves, while the meeting allows it.
void MeetingWindow::followMemberSummaryForMeetingBubble()
{
    const OvConfPart conf = dataProvider()->callInfo().conf;
    if (dataProvider()->shareState().shareKind == 2 || conf.onHold || !dataProvider()->confProperty().flag2)
        return;
    const int value = conf.memberValue;
    if (value > 0 && value != conf.previousMemberValue && !(value == 1 && conf.info.value44 != 0))
        refreshWaitingMeetingBubble();
    if (value < conf.previousMemberValue)
        refreshWaitingMeetingBubble();
}

void MeetingWindow::refreshWaitingMeetingBubble()
{
    if (controller->isCompereWindowVisible())
        return;
    const int waiting = dataProvider()->callInfo().conf.info.holdCount;
    if (!dataProvider()->isHostOrOwnRoom(true) || waiting <= 0 ||
        (m_meetingBubble && m_meetingBubble->neverPrompt())) {
        if (m_meetingBubble)
            m_meetingBubble->hideBubble();
        return;
    }
    const bool existed = m_meetingBubble != nullptr;
    OvMeetingBubbleView *bubble = meetingBubble();
    if (existed)
        bubble->stopTimer();
    if (!bubble->isHidden())
        return;
    QTimer::singleShot(uiDelayMs(kWaitingMeetingBubbleDelayMs), bubble, [this] {
        const int count = dataProvider()->callInfo().conf.info.holdCount;
        if (!m_meetingBubble->isHidden() || count <= 0)
            return;
        m_meetingBubbleShowsShares = false;
        m_meetingBubble->setBubbleData(count, tr("%1人正在等候室"), tr("查看等候室"));
        _placeMeetingBubble(false);
        m_meetingBubble->popUp();
        m_meetingBubble->raise();
    });
}

// --- Screens while sharing ---

// In dual-screen sharing the window leaves the primary screen when that shows the shared content; in every
// other state it goes to the primary screen. Screens come from the window system's list.
ScreenInfo MeetingWindow::shareTargetScreen() const
{
    const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
    ScreenInfo primary;
    for (const ScreenInfo &screen : screens) {
        if (screen.primary)
            primary = screen;
    }
    if (dataProvider()->windowDisplayState().state != 3)
        return primary;
    if (primary.name.contains(m_share->sharedScreenName())) {
        for (const ScreenInfo &screen : screens) {
            if (!screen.primary)
                return screen;
        }
    }
    const int own = WindowSystem::instance()->screenAt(geometry().center());
    return own >= 0 ? screens.at(own) : ScreenInfo();
}

bool MeetingWindow::isOnShareTargetScreen() const
{
    const int own = WindowSystem::instance()->screenAt(geometry().center());
    const QString current = own >= 0 ? WindowSystem::instance()->screens().at(own).name : QString();
    return shareTargetScreen().name == current;
}

void MeetingWindow::handleDualShareMainWindowPos()
{
    logMessage("UI", 2, "line: %d, func: %s", 3380, "MeetingWindow::handleDualShareMainWindowPos");
    if (!m_share->board())
        activateWindow();
    BaseFramelessWidget::showNormal();
    setWindowState(Qt::WindowNoState);
    if (m_share->chosenKind() == 5 && m_share->frame()) {
        m_share->frame()->annotationDelegate()->setOverlayStaysOnTop(false);
        WindowSystem::instance()->raiseTopMost(winId(), true);
        WindowSystem::instance()->raiseTopMost(winId(), false);
        WindowSystem::instance()->setForeground(winId());
    }
    const int state = dataProvider()->windowDisplayState().state;
    if (state == 4 || state == 2)
        return;
    if (!isOnShareTargetScreen()) {
        m_bannerWasVisible = m_notifyWidget->isVisible();
        m_notifyWidget->hide();
        m_moveMark = true;
    }
    QTimer::singleShot(100, this, &MeetingWindow::moveToShareTargetScreen);
}

void MeetingWindow::moveToShareTargetScreen()
{
    if (!m_moveMark) {
        centreOnShareTargetScreen();
        return;
    }
    hide();
    m_videoContainer->hide();
    centreOnShareTargetScreen();
    show();
    m_videoContainer->show();
    m_moveMark = false;
    if (m_bannerWasVisible)
        m_notifyWidget->show();
    m_bannerWasVisible = false;
}

// The frameless base centres on a Qt screen; a listed screen Qt does not know by that name is centred on
// directly. No target: the screen under the window.
void MeetingWindow::centreOnShareTargetScreen()
{
    const ScreenInfo target = shareTargetScreen();
    if (target.name.isEmpty()) {
        moveToScreenCenter(nullptr);
        return;
    }
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == target.name) {
            moveToScreenCenter(screen);
            return;
        }
    }
    const QRect area = target.availableGeometry;
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void MeetingWindow::onDualDisplayChanged()
{
    if (dataProvider()->layoutState().shown)
        QTimer::singleShot(400, this, [this] { placeAnnotationToolbar(false); });
    const int state = dataProvider()->windowDisplayState().state;
    if (state == 3 || state == 1)
        handleDualShareMainWindowPos();
}

void MeetingWindow::onDualWindowMinimized()
{
    if (isMinimized())
        handleMinimized(true);
}

void MeetingWindow::onDualWindowClosed()
{
    if (dataProvider()->windowDisplayState().userInitiated)
        onCloseAction();
    else
        m_callRoad->handlePassiveClose();
}

void MeetingWindow::on_sigDualWindowDisplayChanged(bool)
{
    notifyData(DataEvent_DualDisplaySetting, WindowKind_DualWindow);
}

// --- The content tool bar and its menu ---

int MeetingWindow::contentToolMenuSectionNumber()
{
    return ContentZoomMenu::sectionCount();
}

QString MeetingWindow::contentToolMenuSectionTitle(int section)
{
    return ContentZoomMenu::sectionTitle(section);
}

int MeetingWindow::contentToolMenuIndexNumberOfSection(int section)
{
    return ContentZoomMenu::entryCount(section);
}

QString MeetingWindow::contentToolMenuIndexTitleOfSection(int section, int index)
{
    return ContentZoomMenu::entryTitle(section, index);
}

int MeetingWindow::contentToolMenuLineOfSection(int)
{
    return 0;
}
