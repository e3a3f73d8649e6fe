#pragma once

#include "meetingwindowfixture.h"

#include <contenttoolwidget.h>
#include <ovbubblewidget.h>
#include <ovmeetingbubbleview.h>
#include <ovshareselectionwidget.h>
#include <ovvideocontainerwidget.h>
#include <shareconfidentialitytipswidget.h>
#include <shareitemfocuswidget.h>
#include <sharemediaplayer.h>
#include <sharetoolbar.h>
#include <whiteboard.h>

// The sharing state of the meeting window the tests read and drive.
struct MeetingWindowShareTestAccess
{
    static OvMeetingDataProvider *data(MeetingWindow *w) { return w->dataProvider(); }
    static void notify(MeetingWindow *w, int event, int mask) { w->notifyWindows(event, mask); }
    static void choose(MeetingWindow *w, const ShareSource &source) { w->onSharePickerChoice(source); }
    static void pressShare(MeetingWindow *w) { w->shareButtonClicked(); }
    static OvShareSelectionWidget *picker(MeetingWindow *w) { return w->m_sharePicker; }
    static ShareConfidentialityTipsWidget *reminder(MeetingWindow *w) { return w->m_shareReminder; }
    static ShareToolbar *toolbar(MeetingWindow *w) { return w->m_shareToolbar; }
    static ShareItemFocusWidget *frame(MeetingWindow *w) { return w->m_shareFocusWidget; }
    static void hoverNetworkIcon(MeetingWindow *w, bool on) { w->onNetworkIconHovered(on); }
    static OvBubbleWidget *networkBubble(MeetingWindow *w) { return w->m_networkBubble; }
    static OvBubbleWidget *zoomTip(MeetingWindow *w) { return w->m_zoomTip; }
    static QWidget *contentToolBar(MeetingWindow *w) { return w->m_contentToolBar; }
    static ShareMediaPlayer *player(MeetingWindow *w) { return w->m_mediaPlayer; }
    static whiteboard *board(MeetingWindow *w) { return w->m_whiteboard; }
    static void setWords(MeetingWindow *w, const QStringList &words) { w->m_sensitiveWords = words; }
    static void setChoosingMedia(MeetingWindow *w, bool on) { w->m_choosingMedia = on; }
    static void toolbarAction(MeetingWindow *w, int value) { w->onShareToolbarAction(value); }
    static void cellAction(MeetingWindow *w, int action) { w->onRecvAnnotationAction(action, false); }
    static QString sharedScreen(MeetingWindow *w) { return w->sharedScreenName(); }
    static void setChosen(MeetingWindow *w, const ShareSource &source) { w->m_chosenSource = source; }
    static void recordAction(MeetingWindow *w, const QString &type)
    {
        w->on_sigSetMeetingwindowRecordAction(type, true);
    }
    static void sponsorAction(MeetingWindow *w, int action) { w->onSponsorAnnotationAction(action); }
    static OvMeetingBubbleView *meetingBubble(MeetingWindow *w) { return w->m_meetingBubble; }
    static void placeForDualShare(MeetingWindow *w) { w->handleDualShareMainWindowPos(); }
    static QWidget *banner(MeetingWindow *w) { return w->m_notifyWidget; }
    static OvVideoContainerWidget *videoContainer(MeetingWindow *w) { return w->m_videoContainer; }
};
