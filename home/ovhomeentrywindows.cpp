/*
 * Builds the join, share and host windows once and reuses them for every showing. Engine signals
 * are connected to them here, while starts from the join and share windows go on to the host
 * interface. The host window instead asks the adaptor for an address and gets the answer through a
 * signal. The host interface and the adaptor are kept as plain pointers, so both must outlive this
 * object.
 */
#include "ovhomeentrywindows.h"

#include "ovhomewidget_joinmeeting.h"
#include "ovhomewidget_joinmeetingpresenter.h"
#include "ovhomewidget_sharescreenorhostmeeting.h"

#include <engineconnect.h>
#include <guithread.h>
#include <ovstatisticsmanager.h>
#include <rooksdkadaptor.h>
#include <sharingdefaults.h>

OvHomeEntryWindows::OvHomeEntryWindows(OvHomeEntryWindowsHost *host, RookSdkAdaptor *adaptor)
    : m_host(host)
    , m_adaptor(adaptor)
{
    // The windows have no parent, so the destructor has to dispose of them. The defaults passed
    // here are only a start, as showJoin() reads them again.
    m_join = new OvHomeWidget_JoinMeeting(nullptr, isCameraMuteDefault(), isMicMuteDefault());
    QObject::connect(
        m_join, &OvHomeWidget_JoinMeeting::sigMeetingStart, m_join,
        [this](const QString &number, const QString &name, const QString &scheduleId, bool videoMute,
               bool audioMute) { m_host->entryStartJoin(number, name, scheduleId, videoMute, audioMute); });
    QObject::connect(m_join, &OvHomeWidget_JoinMeeting::sigOpenAIVideoSetting, m_join,
                     [this] { m_host->entryOpenAIVideoSettings(); });
    new OvHomeWidget_JoinMeetingPresenter(m_adaptor, nullptr, m_join);

    // Runs when a window asks for it, so it yields the room number and name of that moment. It
    // captures only the adaptor and does not depend on this object.
    const auto ownRoom = [adaptor] {
        return OvHomeWidget_ShareScreenOrHostMeeting::OwnRoom{adaptor->meetingRoomNumber.get(),
                                                              adaptor->meetingRoomDisplayName.get()};
    };
    m_share = new OvHomeWidget_ShareScreenOrHostMeeting(nullptr, false);
    m_hostWindow = new OvHomeWidget_ShareScreenOrHostMeeting(nullptr, true);
    for (OvHomeWidget_ShareScreenOrHostMeeting *window : {m_share.data(), m_hostWindow.data()}) {
        window->setOwnRoomSource(ownRoom);
        connectEngine(m_adaptor, &RookSdkAdaptor::sigCallHistory, window,
                      &OvHomeWidget_ShareScreenOrHostMeeting::onCallHistoryCallback);
        // The signal reports only later changes, so the list that exists already is handed over
        // once.
        window->onCallHistoryCallback(m_adaptor->currentCallHestoryList());
    }
    connectEngine(m_adaptor, &RookSdkAdaptor::sigCallError, m_share.data(),
                  &OvHomeWidget_ShareScreenOrHostMeeting::onCallError);
    QObject::connect(m_share, &OvHomeWidget_ShareScreenOrHostMeeting::sigMeetingStart, m_share,
                     [this](const QString &number, ShareScreenParam::OvMeetingStartType type) {
                         m_host->entryStartShare(number, type);
                     });
    connectEngine(m_adaptor, &RookSdkAdaptor::sigHostMeetingUrl, m_hostWindow.data(),
                  &OvHomeWidget_ShareScreenOrHostMeeting::onHostMeetingUrl);
    // The request goes straight to the adaptor, and its answer returns through the connection
    // above.
    QObject::connect(m_hostWindow, &OvHomeWidget_ShareScreenOrHostMeeting::sigRequestHostMeetingUrl,
                     m_adaptor, &RookSdkAdaptor::getHostMeetingUrl);
}

OvHomeEntryWindows::~OvHomeEntryWindows()
{
    // The copies are QPointers, so a window that is already deleted, or goes while another one
    // closes, is skipped.
    for (const QPointer<QWidget> &window :
         {QPointer<QWidget>(m_join.data()), QPointer<QWidget>(m_share.data()),
          QPointer<QWidget>(m_hostWindow.data())}) {
        if (!window)
            continue;
        window->close();
        window->deleteLater();
    }
}

OvHomeWidget_JoinMeeting *OvHomeEntryWindows::joinWindow() const
{
    return m_join;
}

OvHomeWidget_ShareScreenOrHostMeeting *OvHomeEntryWindows::shareWindow() const
{
    return m_share;
}

OvHomeWidget_ShareScreenOrHostMeeting *OvHomeEntryWindows::hostWindow() const
{
    return m_hostWindow;
}

void OvHomeEntryWindows::show(QWidget *window)
{
    if (!window)
        return;
    // Placed before it is shown, so it does not appear elsewhere first. Activating and raising
    // also bring forward a window that was already open behind others.
    m_host->entryCenterOnHome(window);
    window->show();
    window->activateWindow();
    window->raise();
}

void OvHomeEntryWindows::showJoin()
{
    mustBeOnGuiThread("OvHomeEntryWindows::showJoin");
    // The window is reused, so choices left from the last showing are replaced by the stored
    // defaults, which may have changed since.
    m_join->resetMuteFlags(isCameraMuteDefault(), isMicMuteDefault());
    m_join->setDisplayName(m_adaptor->displayName.get());
    show(m_join);
    OvStatisticsManager::instance()->reportClick(QStringLiteral("joinMeeting"));
}

void OvHomeEntryWindows::showShare()
{
    show(m_share);
}

void OvHomeEntryWindows::showHost()
{
    show(m_hostWindow);
}

void OvHomeEntryWindows::homeShown()
{
    if (m_join)
        m_join->setDefaultJoinPromptVisible(true);
}

void OvHomeEntryWindows::homeHidden()
{
    if (m_join) {
        m_join->setDefaultJoinPromptVisible(false);
        m_join->closeJoinWindow();
    }
    for (OvHomeWidget_ShareScreenOrHostMeeting *window : {m_share.data(), m_hostWindow.data()}) {
        if (!window)
            continue;
        // Hidden rather than deleted, so the next showShare() or showHost() finds the same window.
        window->hide();
        window->releaseHistoryPopup();
    }
}
