/*
 * Gives tests a way into the sharing side of a running MeetingWindow: the local share, the content
 * tools, the board and media, and the bubbles and widgets around them. The functions are static,
 * keep no state and take the window first; most fetch one of its helper objects and forward to it.
 * Some read a widget, while others call the handler that a click or signal would reach, so a test
 * can skip the user interface. Pointers handed out are borrowed, and the helper objects must exist
 * before they are asked, since nothing here checks for null.
 */
#pragma once

#include "meetingwindowfixture.h"

#include <meetingboardandmedia.h>
#include <meetingcontenttools.h>
#include <meetinglocalshare.h>

#include <contenttoolwidget.h>
#include <meetingwindowform.h>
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
    static MeetingLocalShare *share(MeetingWindow *w) { return w->m_localShare.get(); }
    static MeetingContentTools *tools(MeetingWindow *w) { return w->m_contentTools.get(); }
    static MeetingBoardAndMedia *boardAndMedia(MeetingWindow *w) { return w->m_boardAndMedia.get(); }
    // Enters the picker's result directly, so a test can start from a chosen source without
    // opening the picker. setChosen below differs: it sets the source through setChosenSource and
    // does not go through this handler.
    static void choose(MeetingWindow *w, const ShareSource &source) { share(w)->onSharePickerChoice(source); }
    static void pressShare(MeetingWindow *w) { share(w)->shareButtonClicked(); }
    static OvShareSelectionWidget *picker(MeetingWindow *w) { return share(w)->picker(); }
    static ShareConfidentialityTipsWidget *reminder(MeetingWindow *w) { return share(w)->reminder(); }
    static ShareToolbar *toolbar(MeetingWindow *w) { return share(w)->toolbar(); }
    static ShareItemFocusWidget *frame(MeetingWindow *w) { return share(w)->frame(); }
    static void hoverNetworkIcon(MeetingWindow *w, bool on) { w->m_devices->onNetworkIconHovered(on); }
    static OvBubbleWidget *networkBubble(MeetingWindow *w) { return w->m_devices->networkBubble(); }
    static OvBubbleWidget *zoomTip(MeetingWindow *w) { return tools(w)->zoomTip(); }
    static QWidget *contentToolBar(MeetingWindow *w) { return tools(w)->contentToolBar(); }
    static ShareMediaPlayer *player(MeetingWindow *w) { return boardAndMedia(w)->player(); }
    static whiteboard *board(MeetingWindow *w) { return boardAndMedia(w)->board(); }
    static void setWords(MeetingWindow *w, const QStringList &words)
    {
        // The words go in through the host control's own handler, reached by way of the access
        // struct of the window fixture.
        MeetingWindowTestAccess::hostControl(w)->onGetSensitiveWords(words);
    }
    static void setChoosingMedia(MeetingWindow *w, bool on) { share(w)->setChoosingMedia(on); }
    static void toolbarAction(MeetingWindow *w, int value) { share(w)->onShareToolbarAction(value); }
    // Runs the window's annotation handler with its second argument fixed to false, so tests using
    // this cover that case alone.
    static void cellAction(MeetingWindow *w, int action) { w->onRecvAnnotationAction(action, false); }
    static QString sharedScreen(MeetingWindow *w) { return share(w)->sharedScreenName(); }
    static void setChosen(MeetingWindow *w, const ShareSource &source) { share(w)->setChosenSource(source); }
    static void recordAction(MeetingWindow *w, const QString &type)
    {
        // The flag is fixed to true, so a test varies nothing but the type.
        w->on_sigSetMeetingwindowRecordAction(type, true);
    }
    static void sponsorAction(MeetingWindow *w, int action) { tools(w)->onSponsorAnnotationAction(action); }
    static OvMeetingBubbleView *meetingBubble(MeetingWindow *w) { return w->m_banner->bubble(); }
    static void placeForDualShare(MeetingWindow *w) { w->m_placement->placeForDualShare(); }
    static QWidget *banner(MeetingWindow *w) { return w->m_ui->notifyWidget; }
    static OvVideoContainerWidget *videoContainer(MeetingWindow *w) { return w->m_ui->videoContainer; }
};
