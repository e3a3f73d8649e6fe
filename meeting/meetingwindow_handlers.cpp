// The handlers the wiring reaches, the answers to the sub-windows' interfaces and the call road's steps.
#include "meetingcallroad.h"
#include "meetingnotifywidget.h"
#include "meetingpopup.h"
#include "meetingresources.h"
#include "meetingstatewidget.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"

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
        releaseMeetingPopup(m_infoShow);
        // The icon is reset only if the hover had changed it, and the mark is cleared with it so
        // that the two stay in step.
        if (m_infoButtonHover) {
            m_ui->bt_info_show->setIcon(QIcon(QLatin1String(MeetingResources::infoIcon)));
            m_infoButtonHover = false;
        }
        return;
    }
    // Native video covers the window's own widgets below the title bar: the pop-up lives in the overlay.
    QWidget *host = OvContainerWidget::containerOf(this);
    if (!host)
        host = this;
    // The overlay may have appeared or gone since the pop-up was made. One with the wrong parent
    // is released and built anew below, which relies on the release clearing the pointer.
    if (m_infoShow && m_infoShow->parentWidget() != host)
        releaseMeetingPopup(m_infoShow);
    if (!m_infoShow) {
        m_infoShow = new InfoShow(host);
        m_infoShow->setAttribute(Qt::WA_Hover);
        m_infoShow->installEventFilter(this);
    }
    // A visible pop-up keeps its contents and position; new data is read only when it is opened
    // again.
    if (m_infoShow->isVisible())
        return;
    QVariantMap info;
    dataProvider()->meetingInfoForDisplay(info);
    m_infoShow->compactLayout();
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    // A conference shows the full details; other call types get just the title, taken from the
    // number label.
    if (call.callType == QLatin1String("CONFERENCE"))
        m_infoShow->setMeetingInfo(OvMeetingDisplayInfo::fromDisplayMap(info),
                                   m_callRoad->hostButtonMark() ||
                                       dataProvider()->confProperty().onlyOwnerInvite);
    else
        m_infoShow->showTitleOnly(m_ui->tv_meeting_number->text());
    QToolButton *button = m_ui->bt_info_show;
    const QPoint below =
        host->mapFromGlobal(button->mapToGlobal(QPoint(button->width() / 2, button->height() + 6)));
    // Centres the pop-up under the button. At the left edge it moves to x = 4 and the arrow makes
    // up for the shift: with the button's centre at 60 and a width of 200, x is -40, so the arrow
    // offset becomes 44 and x becomes 4. An x of 2 stays, with offset 0.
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

// --- Bus slots ---

void MeetingWindow::on_sigSetCloudRecordState(int state)
{
    // The state is only stored; nothing is redrawn from here.
    m_cloudRecordState = state;
}

void MeetingWindow::on_sigAudioCaptureWhenShare(bool capture)
{
    controller->setAudioCaptureOption(1, capture);
}

// --- Engine and sub-window reports ---

void MeetingWindow::onCallError(int) {}

void MeetingWindow::onRosterChanged() {}

// --- Interfaces of the sub-windows ---

bool MeetingWindow::contentToolMenuAnnotationState()
{
    return dataProvider()->shareState().disableAnnotation;
}
