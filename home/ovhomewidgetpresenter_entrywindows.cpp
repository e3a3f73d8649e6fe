/*
 * Builds the number-entry side of the home screen: it wires the join window's presenter, feeds the
 * meetings page its recent calls and invitation link, and creates the share-screen and
 * host-meeting windows. Engine signals go from the adaptor to the page and the two windows, while
 * a share start goes to the join road. buildEntryWindows needs the adaptor, _homeWidget,
 * _meetingPage and _joinMeetingWindow in place before it runs. After that a click on the page
 * opens one of the two windows, and hiding the home window hides both.
 */
#include "ovhomejoinroad.h"
#include "ovhomewidget.h"
#include "ovhomewidget_callrecorditem.h"
#include "ovhomewidget_joinmeeting.h"
#include "ovhomewidget_joinmeetingpresenter.h"
#include "ovhomewidget_meeting.h"
#include "ovhomewidget_sharescreenorhostmeeting.h"
#include "ovhomewidgetpresenter.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

void OvHomeWidgetPresenter::buildEntryWindows()
{
    new OvHomeWidget_JoinMeetingPresenter(m_adaptor, nullptr, _joinMeetingWindow);

    // The meetings page's recent calls and invitation link.
    _meetingPage->callRecordDelegate()->setUserAvatarModeSource(
        [this] { return int(m_adaptor->enterpriseConfig().userAvatarMode); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigCallHistory, _meetingPage.data(),
                    "OvHomeWidget_Meeting::onCallHistoryCallback",
                    [this](const QList<OvCallRecord> &records) {
                        // The room number is refreshed ahead of each list, so the page has the
                        // current own room when the records arrive, not the one read at build
                        // time.
                        _meetingPage->setPersonalRoomNumber(m_adaptor->meetingRoomNumber.get());
                        _meetingPage->onCallHistoryCallback(records);
                    });
    connect(_meetingPage, &OvHomeWidget_Meeting::sigRequestCallHistory, m_adaptor,
            &RookSdkAdaptor::callHistory);
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigMeetingRoomInfoForInstant, _meetingPage.data(),
                    "OvHomeWidget_Meeting::onMeetingRoomInfoForInstant",
                    [this](const RookSDK::OvMeetingRoomInfoForInstant &info) {
                        // The engine's link is UTF-8 and goes through the adaptor's conversion
                        // before the page sees it.
                        _meetingPage->onMeetingRoomInfoForInstant(m_adaptor->convertUrlToCustomWithCK(
                            RookSdkConvert::fromUtf8(info.meetingLink), false));
                    });
    _meetingPage->setPersonalRoomNumber(m_adaptor->meetingRoomNumber.get());
    // The signal reports only later lists, so the one the adaptor holds already is put in once by
    // hand, again after the room number.
    _meetingPage->onCallHistoryCallback(m_adaptor->currentCallHestoryList());

    // The share-screen and host windows; only the share window's start reaches the presenter.
    const auto ownRoom = [this] {
        // Read at each call, not captured as values, so both windows get the own room's current
        // number and name.
        return OvHomeWidget_ShareScreenOrHostMeeting::OwnRoom{m_adaptor->meetingRoomNumber.get(),
                                                              m_adaptor->meetingRoomDisplayName.get()};
    };
    _shareScreenWindow = new OvHomeWidget_ShareScreenOrHostMeeting(nullptr, false);
    _hostMeetingWindow = new OvHomeWidget_ShareScreenOrHostMeeting(nullptr, true);
    for (OvHomeWidget_ShareScreenOrHostMeeting *window :
         {_shareScreenWindow.data(), _hostMeetingWindow.data()}) {
        window->setOwnRoomSource(ownRoom);
        connectEngine(m_adaptor, &RookSdkAdaptor::sigCallHistory, window,
                      &OvHomeWidget_ShareScreenOrHostMeeting::onCallHistoryCallback);
        window->onCallHistoryCallback(m_adaptor->currentCallHestoryList());
        // The windows have no parent, so they are closed and deleted when the presenter goes.
        // destroyed comes from ~QObject, after the presenter's own members are gone, so the lambda
        // captures only the window; with the window as context, the connection ends if the window
        // dies first.
        connect(this, &QObject::destroyed, window, [window] {
            window->close();
            window->deleteLater();
        });
    }
    connectEngine(m_adaptor, &RookSdkAdaptor::sigCallError, _shareScreenWindow.data(),
                  &OvHomeWidget_ShareScreenOrHostMeeting::onCallError);
    connect(_shareScreenWindow, &OvHomeWidget_ShareScreenOrHostMeeting::sigMeetingStart, this,
            [this](const QString &number, ShareScreenParam::OvMeetingStartType type) {
                m_joinRoad->startShare(number, type);
            });
    connectEngine(m_adaptor, &RookSdkAdaptor::sigHostMeetingUrl, _hostMeetingWindow.data(),
                  &OvHomeWidget_ShareScreenOrHostMeeting::onHostMeetingUrl);
    connect(_hostMeetingWindow, &OvHomeWidget_ShareScreenOrHostMeeting::sigRequestHostMeetingUrl, m_adaptor,
            &RookSdkAdaptor::getHostMeetingUrl);
    connect(_homeWidget, &OvHomeWidget::onHideEvent, this, [this] {
        for (OvHomeWidget_ShareScreenOrHostMeeting *window :
             {_shareScreenWindow.data(), _hostMeetingWindow.data()}) {
            // The lambda reads the members when the home window hides, and either window may be
            // gone by then.
            if (!window)
                continue;
            window->hide();
            window->releaseHistoryPopup();
        }
    });
    connect(_meetingPage, &OvHomeWidget_Meeting::onClicktype, this,
            [this](OvHomeWidgetMeeting_ClickType type) {
                if (type == OvHomeWidgetMeeting_ShareScreen)
                    showEntryWindow(_shareScreenWindow);
                else if (type == OvHomeWidgetMeeting_HostMeeting)
                    showEntryWindow(_hostMeetingWindow);
            });
}

OvHomeWidget_ShareScreenOrHostMeeting *OvHomeWidgetPresenter::shareScreenWindow() const
{
    return _shareScreenWindow;
}

OvHomeWidget_ShareScreenOrHostMeeting *OvHomeWidgetPresenter::hostMeetingWindow() const
{
    return _hostMeetingWindow;
}

void OvHomeWidgetPresenter::showEntryWindow(QWidget *window)
{
    if (!window)
        return;
    // Placed before show, so the window does not appear elsewhere and then jump.
    centerOnHome(window);
    window->show();
    window->activateWindow();
    window->raise();
}
