#pragma once

#include "meetingwindowreports.h"

#include <QCoreApplication>
#include <QObject>
#include <QVector>

class IMeetingController;
class MeetingNotifyWidget;
class OvMeetingBubbleView;
class OvMeetingDataProvider;
class QWidget;

// What the banner's bubbles and notices need of the meeting window.
class MeetingBannerHost
{
public:
    virtual ~MeetingBannerHost() = default;

    // The notice banner over the video: notices, toasts and the hosts' bubble lie on it.
    virtual MeetingNotifyWidget *bannerWidget() const = 0;
    virtual OvMeetingDataProvider *bannerData() const = 0;
    virtual IMeetingController *bannerController() const = 0;
    // The bottom bar's height, whether it shows, and the host button's x in the given widget.
    virtual int bannerToolbarHeight() const = 0;
    virtual bool bannerToolbarShown() const = 0;
    virtual int bannerHostButtonX(QWidget *in) const = 0;
    // The bubble's button: the waiting room, or the host-control window for the shares.
    virtual void bannerOpenWaitingRoom() = 0;
    virtual void bannerOpenHostControl() = 0;
};

// The notice banner's own notices and the one bubble over it that tells hosts of waiting people or of new
// shares, standing above the host button. GUI thread only.
class MeetingBanner
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    explicit MeetingBanner(MeetingBannerHost *host);

    void toast(const QString &text);
    void showSystemMutedWarning();
    void showCpuOverloadWarning();
    // The engine's video status: the network notice.
    void onVideoStateChanged(int status);
    void onInOutReminder(const QVector<MeetingInOut> &entries);
    // While content needs the host's broadcast, the host hears of every new share started by others.
    void onContentShareCount(int count);
    // The member summary moves the waiting bubble as its member figure moves.
    void followMemberSummary();
    void refreshWaitingBubble();
    // Deferred, the bubble is placed once the bar has taken its place.
    void placeBubble(bool deferred);
    OvMeetingBubbleView *bubble() const { return m_bubble; }

private:
    OvMeetingBubbleView *ensureBubble();
    void showContentShareBubble(int count);

    MeetingBannerHost *m_host;
    OvMeetingBubbleView *m_bubble = nullptr;
    bool m_bubbleShowsShares = false;
    int m_contentShareCount = 0;
    // Context of the bubble's connection and delayed placement.
    QObject m_context;
};
