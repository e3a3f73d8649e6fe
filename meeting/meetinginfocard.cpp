/*
 * Shows a pop-up with meeting details below a title-bar button and hides it again as the pointer
 * leaves. Hover events on the button or the pop-up arrive through onHover, which opens and closes
 * the card through setShown; onPointerMoved only switches the button's icon. The card is created
 * on demand and released on every hide, so m_infoShow also tells whether one exists. onHover
 * treats any object other than the button as the card, so callers should filter with watches
 * first.
 */
#include "meetinginfocard.h"

#include "meetingpopup.h"
#include "meetingresources.h"

#include <infoshow.h>
#include <logging.h>
#include <ovcontainerwidget.h>
#include <ovmeetingdataprovider.h>
#include <uidelay.h>

#include <QCursor>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int kInfoHideDelayMs = 300;

} // namespace

MeetingInfoCard::MeetingInfoCard(MeetingInfoCardHost *host, const MeetingInfoCardWidgets &widgets)
    : m_host(host)
    , m_widgets(widgets)
{}

MeetingInfoCard::~MeetingInfoCard()
{
    releaseMeetingPopup(m_infoShow);
}

QWidget *MeetingInfoCard::card() const
{
    return m_infoShow;
}

bool MeetingInfoCard::watches(const QObject *watched) const
{
    // The null check keeps a null watched from matching while no card exists.
    return watched == m_widgets.button || (m_infoShow && watched == m_infoShow);
}

void MeetingInfoCard::setShown(bool show)
{
    if (!show) {
        if (!m_infoShow)
            return;
        logMessage("UI", 3, "will close info_show");
        releaseMeetingPopup(m_infoShow);
        if (m_infoButtonHover) {
            m_widgets.button->setIcon(QIcon(QLatin1String(MeetingResources::infoIcon)));
            m_infoButtonHover = false;
        }
        return;
    }
    // Native video covers the window's own widgets below the title bar: the pop-up lives in the overlay.
    QWidget *window = m_host->infoWindow();
    QWidget *host = OvContainerWidget::containerOf(window);
    if (!host)
        host = window;
    // A card left under another parent is rebuilt; the next check relies on the release clearing
    // m_infoShow.
    if (m_infoShow && m_infoShow->parentWidget() != host)
        releaseMeetingPopup(m_infoShow);
    if (!m_infoShow) {
        m_infoShow = new InfoShow(host);
        // Without this attribute Qt sends the card no HoverEnter or HoverLeave, which onHover
        // needs to keep it open.
        m_infoShow->setAttribute(Qt::WA_Hover);
        m_infoShow->installEventFilter(window);
    }
    // A visible card is neither refilled nor moved, so it keeps the details from when it opened.
    if (m_infoShow->isVisible())
        return;
    OvMeetingDataProvider *data = m_host->infoData();
    QVariantMap info;
    data->meetingInfoForDisplay(info);
    m_infoShow->compactLayout();
    const OvMeetingCallInfo call = data->callInfo();
    if (call.callType == QLatin1String("CONFERENCE"))
        m_infoShow->setMeetingInfo(OvMeetingDisplayInfo::fromDisplayMap(info),
                                   m_host->infoHostMark() || data->confProperty().onlyOwnerInvite);
    else
        m_infoShow->showTitleOnly(m_widgets.number->text());
    QToolButton *button = m_widgets.button;
    // Goes through global coordinates because the button and the card have different parents; the
    // card's top lies 6 pixels below the button.
    const QPoint below =
        host->mapFromGlobal(button->mapToGlobal(QPoint(button->width() / 2, button->height() + 6)));
    int x = below.x() - m_infoShow->width() / 2;
    int arrow = 0;
    // Keeps the card 4 pixels inside the left edge and shifts the arrow back by the same move.
    // With the button's centre at 60 and a card 200 wide, x is -40, so the arrow offset becomes 44
    // and x becomes 4.
    if (x < 0) {
        arrow = -x + 4;
        x = 4;
    }
    m_infoShow->setArrowOffset(arrow);
    m_infoShow->move(x, below.y());
    m_infoShow->show();
    m_infoShow->raise();
}

void MeetingInfoCard::onHover(const QObject *watched, QEvent::Type type)
{
    if (watched == m_widgets.button) {
        if (type == QEvent::HoverEnter) {
            setShown(true);
        } else if (type == QEvent::HoverLeave) {
            // The delay gives the pointer time to cross the gap to the card, whose HoverEnter sets
            // m_infoHover and cancels the hide.
            QTimer::singleShot(uiDelayMs(kInfoHideDelayMs), m_host->infoWindow(), [this] {
                if (m_infoHover)
                    return;
                logMessage("UI", 3, "will set info_show visible false, delay 300, %s",
                           "MeetingWindow::eventFilter");
                setShown(false);
            });
        }
        return;
    }
    if (type == QEvent::HoverEnter) {
        m_infoHover = true;
    } else if (type == QEvent::HoverLeave) {
        m_infoHover = false;
        const QPoint cursor = QCursor::pos();
        const QRect info(m_infoShow->mapToGlobal(QPoint(0, 0)), m_infoShow->size());
        // A leave event with the cursor still inside the card's rectangle does not close it.
        if (!info.contains(cursor)) {
            logMessage(
                "UI", 3,
                "will set info_show visible false, %s, cursor x = %d, y = %d, info x = %d, y = %d, w = "
                "%d, h = %d",
                "MeetingWindow::eventFilter", cursor.x(), cursor.y(), info.x(), info.y(), info.width(),
                info.height());
            setShown(false);
        }
    }
}

void MeetingInfoCard::onPointerMoved(const QPoint &globalPos)
{
    QToolButton *button = m_widgets.button;
    const bool inside = button->rect().contains(button->mapFromGlobal(globalPos));
    if (inside && !m_infoButtonHover) {
        m_infoButtonHover = true;
        button->setIcon(QIcon(QLatin1String(MeetingResources::infoHoverIcon)));
    } else if (!inside && m_infoButtonHover) {
        button->setIcon(QIcon(QLatin1String(MeetingResources::infoIcon)));
        m_infoButtonHover = false;
    }
}
