/*
 * Shows the meeting window's passing messages: toasts, the network notice, in-and-out reminders
 * and one bubble shared by waiting people and new content shares. Every widget and all meeting
 * data come through the host, which must outlive this object. The bubble is made on first use and
 * then kept; m_bubbleShowsShares records its present subject and so decides what its button opens.
 * Share counts raise the bubble at once, while waiting people raise it after a delay and a second
 * check.
 */
#include "meetingbanner.h"

#include "meetingnotifywidget.h"

#include <cachekeys.h>
#include <imeetingcontroller.h>
#include <ovcache.h>
#include <ovmeetingbubbleview.h>
#include <ovmeetingdataprovider.h>
#include <ovtoast.h>
#include <uidelay.h>

#include <QTimer>

namespace {

constexpr int kMeetingBubbleDelayMs = 10;
constexpr int kMeetingBubbleShownMs = 10000;
constexpr int kWaitingMeetingBubbleDelayMs = 500;

} // namespace

MeetingBanner::MeetingBanner(MeetingBannerHost *host)
    : m_host(host)
{}

void MeetingBanner::toast(const QString &text)
{
    OvToast::instance()->showToast(m_host->bannerWidget(), text);
}

void MeetingBanner::showSystemMutedWarning()
{
    OvToast::instance()->showStyledToast(tr("检测到系统已静音,您可能无法听到其他人的声音，建议调整音量"),
                                         m_host->bannerWidget(), 0, QStringLiteral("#CC393946"),
                                         QStringLiteral("white"), true, QString(), false, QPoint());
}

void MeetingBanner::showCpuOverloadWarning()
{
    OvToast::instance()->showStyledToast(tr("系统cpu占用过高，请检查其他应用使用情况"),
                                         m_host->bannerWidget(), 1, QStringLiteral("#4A4A4A"),
                                         QStringLiteral("white"), false, QString(), false, QPoint());
}

// Status 0 clears the notice, 1 blames the local network and 2 to 5 give the general text; other
// values leave the notice as it is.
void MeetingBanner::onVideoStateChanged(int status)
{
    MeetingNotifyWidget *banner = m_host->bannerWidget();
    if (status == 0)
        banner->setNetworkNotice(QString());
    else if (status == 1)
        banner->setNetworkNotice(tr("本地网络不佳"));
    else if (status >= 2 && status <= 5)
        banner->setNetworkNotice(tr("网络状况不佳"));
}

void MeetingBanner::onInOutReminder(const QVector<MeetingInOut> &entries)
{
    for (const MeetingInOut &entry : entries)
        m_host->bannerWidget()->showInOutReminder({entry.displayName}, entry.kind);
}

// The conference property's third flag says content needs the host's broadcast.
void MeetingBanner::onContentShareCount(int count)
{
    const int previous = m_contentShareCount;
    // Stored before the early return so that falling counts move the baseline too: after 3, 1, 2
    // the step from 1 to 2 is a rise again and may show the bubble.
    m_contentShareCount = count;
    const OvMeetingDataProvider *data = m_host->bannerData();
    if (count <= previous || !data->confProperty().flag2 || !data->isHostOrOwnRoom(true))
        return;
    showContentShareBubble(count);
}

void MeetingBanner::showContentShareBubble(int count)
{
    OvMeetingBubbleView *bubble = ensureBubble();
    m_bubbleShowsShares = true;
    bubble->setBubbleData(count, tr("有%1人发起了内容共享"), tr("查看"));
    placeBubble(false);
    bubble->popUp();
    bubble->raise();
}

// One bubble tells of waiting people or of new shares; its button follows what it shows now, not what it
// was made for.
OvMeetingBubbleView *MeetingBanner::ensureBubble()
{
    if (!m_bubble) {
        // The banner widget becomes the Qt parent, so it deletes the bubble and sets the
        // coordinates used to place it.
        m_bubble = new OvMeetingBubbleView(m_host->bannerWidget());
        // Shown only when popped up, not with the banner.
        m_bubble->hide();
        m_bubble->setTimeout(kMeetingBubbleShownMs);
        // The handler is connected once and reads m_bubbleShowsShares at click time, so whoever
        // fills the bubble must set the flag as well.
        QObject::connect(m_bubble, &OvMeetingBubbleView::sigCheckBtnClicked, &m_context, [this] {
            if (!m_bubbleShowsShares) {
                m_host->bannerOpenWaitingRoom();
                return;
            }
            // The host picks the content to broadcast in the host-control window.
            m_bubble->hideBubble();
            m_host->bannerOpenHostControl();
        });
    }
    return m_bubble;
}

void MeetingBanner::placeBubble(bool deferred)
{
    // Callers may ask for placing at any time; without a bubble there is nothing to move. A
    // deferred call comes back here with false and meets this check again.
    if (!m_bubble)
        return;
    if (deferred) {
        QTimer::singleShot(kMeetingBubbleDelayMs, &m_context, [this] { placeBubble(false); });
        return;
    }
    const int toolbar = m_host->bannerToolbarHeight();
    // With a banner 600 high, a bubble of 80 and a toolbar of 60, y starts at 520, a shown toolbar
    // lifts it to 460, and the always-show setting brings it back to 520.
    int y = m_host->bannerWidget()->height() - m_bubble->height();
    if (m_host->bannerToolbarShown())
        y -= toolbar;
    if (OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), false))
        y += toolbar;
    // move() takes parent coordinates, so the host is given the bubble's parent to work out x in.
    m_bubble->move(m_host->bannerHostButtonX(m_bubble->parentWidget()), y);
}

void MeetingBanner::followMemberSummary()
{
    OvMeetingDataProvider *data = m_host->bannerData();
    const OvConfPart conf = data->callInfo().conf;
    if (data->shareState().shareKind == 2 || conf.onHold || !data->confProperty().flag2)
        return;
    const int value = conf.memberValue;
    // A changed value above 0 refreshes the bubble, except a value of 1 while value44 is set.
    if (value > 0 && value != conf.previousMemberValue && !(value == 1 && conf.info.value44 != 0))
        refreshWaitingBubble();
    // Catches every fall, including the one to 0 that the test above leaves out, so that the
    // bubble can be hidden when nobody waits.
    if (value < conf.previousMemberValue)
        refreshWaitingBubble();
}

void MeetingBanner::refreshWaitingBubble()
{
    if (m_host->bannerController()->isCompereWindowVisible())
        return;
    const int waiting = m_host->bannerData()->callInfo().conf.info.holdCount;
    if (!m_host->bannerData()->isHostOrOwnRoom(true) || waiting <= 0 ||
        (m_bubble && m_bubble->neverPrompt())) {
        if (m_bubble)
            m_bubble->hideBubble();
        return;
    }
    // Read before ensureBubble(), which creates the bubble and would make this true every time.
    const bool existed = m_bubble != nullptr;
    OvMeetingBubbleView *bubble = ensureBubble();
    if (existed)
        bubble->stopTimer();
    // A bubble already on screen keeps its text and its button's target.
    if (!bubble->isHidden())
        return;
    // With the bubble as context, Qt drops the pending call if the bubble is destroyed first.
    QTimer::singleShot(uiDelayMs(kWaitingMeetingBubbleDelayMs), bubble, [this] {
        // Counted again because people may have been let in or left during the delay; another
        // pending call may also have shown the bubble by now.
        const int count = m_host->bannerData()->callInfo().conf.info.holdCount;
        if (!m_bubble->isHidden() || count <= 0)
            return;
        m_bubbleShowsShares = false;
        m_bubble->setBubbleData(count, tr("%1人正在等候室"), tr("查看等候室"));
        placeBubble(false);
        m_bubble->popUp();
        m_bubble->raise();
    });
}
