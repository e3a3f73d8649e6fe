// The home presenter's notices: notification messages and the badge, the scheduled-meeting notice and the
// recording-expiry reminder. Most of it waits while a meeting runs and is replayed at the meeting's end.

#include "noticecenterweb.h"
#include "ovhomepages.h"
#include "ovhomepromptqueue.h"
#include "ovhomewidget.h"
#include "ovhomewidget_meeting.h"
#include "ovhomewidgetpresenter.h"
#include "schedulemeetingdialog.h"

#include <guithread.h>
#include <logging.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>
#include <ovframelesshelper.h>
#include <ovmeetingwindow.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <uidelay.h>

#include <QTimer>

namespace {
constexpr int announcementWidth = 420;
constexpr int noticePostDelay = 2000; // ms
constexpr int noticeShowDelay = 100;  // ms
constexpr int vodExpiryHeight = 210;
} // namespace

ScheduleMeetingNotice OvHomeWidgetPresenter::scheduleNoticeFrom(const RookSDK::OvScheduleMeetingInfo &info)
{
    ScheduleMeetingNotice notice;
    notice.startTime = info.startTime;
    notice.endTime = info.endTime;
    notice.title = RookSdkConvert::fromUtf8(info.title);
    notice.meetingNumber = RookSdkConvert::fromUtf8(info.meetingNumber);
    notice.scheduleId = RookSdkConvert::fromUtf8(info.scheduleId);
    notice.organizer = RookSdkConvert::fromUtf8(info.organizer);
    return notice;
}

QString OvHomeWidgetPresenter::vodExpiryMessage(const QString &name, int count, int cleanDays)
{
    return QStringLiteral("“") + name + QStringLiteral("”") + tr("等") + QString::number(count) +
           tr("个文件将于") + QString::number(cleanDays) +
           tr("天后到期，到期后文件将被删除，若需保留文件请前往下载");
}

NoticeCenterWeb *OvHomeWidgetPresenter::noticeCenterWindow() const
{
    return _noticeCenterWindow;
}

NoticeCenterWeb *OvHomeWidgetPresenter::announcementWindow() const
{
    return _announcementWindow;
}

ScheduleMeetingDialog *OvHomeWidgetPresenter::scheduleMeetingDialog() const
{
    return _scheduleMeetingDialog;
}

OvDialog *OvHomeWidgetPresenter::vodExpiryDialog() const
{
    return _vodExpiryDialog;
}

void OvHomeWidgetPresenter::buildNoticeWindows()
{
    _noticeCenterWindow = new NoticeCenterWeb(_homeWidget);
    _noticeCenterWindow->hideLoadingView();
    _noticeCenterWindow->hide();
    _noticeCenterWindow->installEventFilter(this);
    _announcementWindow = new NoticeCenterWeb(_homeWidget);
    _announcementWindow->resize(announcementWidth, 0);
    _announcementWindow->loadUrl(tr("公告"), 1);
    _announcementWindow->hide();
    _spareNoticeWindow = new NoticeCenterWeb(_homeWidget);
    _spareNoticeWindow->hide();
    connect(_noticeCenterWindow, &NoticeCenterWeb::onReceiveH5Msg, this,
            &OvHomeWidgetPresenter::openMessageWindow);
    connect(_announcementWindow, &NoticeCenterWeb::onReceiveH5Msg, this,
            &OvHomeWidgetPresenter::openMessageWindow);
    connect(_noticeCenterWindow, &NoticeCenterWeb::sigCloseAction, _noticeCenterWindow, &QWidget::hide);
    connect(_spareNoticeWindow, &NoticeCenterWeb::sigCloseAction, _spareNoticeWindow, &QWidget::hide);
    connect(_announcementWindow, &NoticeCenterWeb::sigCloseAction, this,
            &OvHomeWidgetPresenter::onAnnouncementClosed);
}

void OvHomeWidgetPresenter::setNoticeBadge(bool on)
{
    if (_homeWidget)
        _homeWidget->setNoticeHasMessage(on);
}

void OvHomeWidgetPresenter::postNoticeLater(NoticeCenterWeb *window, const QString &message)
{
    const QPointer<NoticeCenterWeb> target(window);
    QTimer::singleShot(uiDelayMs(noticePostDelay), this, [target, message] {
        if (target)
            target->postMessage(message);
    });
}

void OvHomeWidgetPresenter::showNoticeWindow(NoticeCenterWeb *window)
{
    OvFramelessHelper::moveToFrameLessCenter(window, _homeWidget);
    window->show();
    window->activateWindow();
    window->raise();
}

void OvHomeWidgetPresenter::showNoticeWindowLater(NoticeCenterWeb *window)
{
    const QPointer<NoticeCenterWeb> target(window);
    QTimer::singleShot(uiDelayMs(noticeShowDelay), this, [this, target] {
        if (target)
            showNoticeWindow(target);
    });
}

void OvHomeWidgetPresenter::onReceiveNotificationMsg(const QString &jsonStr)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onReceiveNotificationMsg");
    if (OvCloudConfigPresenter::instance()->value(QStringLiteral("showNotificationBellIcon")) !=
        QLatin1String("true"))
        return;
    logMessage("UI", 2, "%s = %s", "OvHomeWidgetPresenter::onReceiveNotificationMsg",
               jsonStr.toUtf8().constData());
    const bool centreShown = _noticeCenterWindow->isVisible();
    if (_announcementWindow->isPopupMessage(jsonStr)) {
        if (_meetingWindow) {
            _recheckNoticesAfterMeeting = true;
            _pendingPopupMessage = jsonStr;
            if (centreShown)
                postNoticeLater(_noticeCenterWindow, jsonStr);
            return;
        }
        if (!_announcementWindow->isVisible() && !centreShown) {
            _queuedPopupCount = 0;
            _announcementPending = true;
            _pendingPopupMessage = jsonStr;
            m_adaptor->getUnreadNotificationMsgsCount();
        } else if (_announcementWindow->isVisible()) {
            setNoticeBadge(true);
            ++_queuedPopupCount;
            _announcementPending = true;
            _pendingPopupMessage = jsonStr;
        }
    } else if (!centreShown) {
        setNoticeBadge(true);
        // A hidden home window or a meeting hides the badge; it is set again when home comes back.
        if (_meetingWindow || !_homeWidget->isVisible())
            _noticeBadgePending = true;
    }
    if (centreShown)
        postNoticeLater(_noticeCenterWindow, jsonStr);
}

void OvHomeWidgetPresenter::onUnreadNotificationMsgsCountResponse(int unreadNum, const QString &jsonStr)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onUnreadNotificationMsgsCountResponse");
    const int waiting = unreadNum > 0 ? unreadNum - 1 : unreadNum;
    const auto popUp = [this, waiting](const QString &message) {
        const QPointer<NoticeCenterWeb> target(_announcementWindow);
        QTimer::singleShot(uiDelayMs(noticePostDelay), this, [target, message, waiting] {
            if (!target)
                return;
            target->resize(announcementWidth, target->popupHeightForMessage(message, waiting));
            target->postMessage(message);
        });
    };
    if (_announcementPending) {
        _announcementPending = false;
        popUp(_pendingPopupMessage);
        return;
    }
    // Only the answer to the start-up request may open the pop-up by itself.
    if (_firstUnreadResponse) {
        _firstUnreadResponse = false;
        if (!jsonStr.isEmpty())
            popUp(jsonStr);
    }
    setNoticeBadge(unreadNum > 0);
}

void OvHomeWidgetPresenter::onAnnouncementWebHeight(int height)
{
    logMessage("UI", 2, "%s show %d", "OvHomeWidgetPresenter::onAnnouncementWebHeight", height);
    const QPointer<NoticeCenterWeb> target(_announcementWindow);
    QTimer::singleShot(uiDelayMs(noticeShowDelay), this, [this, target] {
        _prompts->show([this, target] {
            if (target)
                showNoticeWindow(target);
        });
    });
}

void OvHomeWidgetPresenter::onAnnouncementClosed()
{
    _announcementWindow->hide();
    if (_queuedPopupCount <= 0)
        return;
    if (_queuedPopupCount == 1)
        setNoticeBadge(false);
    _queuedPopupCount = 0;
    m_adaptor->getUnreadNotificationMsgsCount();
}

void OvHomeWidgetPresenter::onNoticeChange()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onNoticeChange");
    setNoticeBadge(false);
    _noticeCenterWindow->loadUrl(tr("消息中心"), 0);
    showNoticeWindowLater(_noticeCenterWindow);
}

void OvHomeWidgetPresenter::onOpenNotificationCenter()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onOpenNotificationCenter");
    _announcementWindow->hide();
    if (!_noticeCenterWindow->isVisible()) {
        setNoticeBadge(false);
        showNoticeWindowLater(_noticeCenterWindow);
    }
    _noticeCenterWindow->loadUrl(tr("消息中心"), 0);
}

void OvHomeWidgetPresenter::openMessageWindow(const QString &msg)
{
    auto *window = new NoticeCenterWeb(_homeWidget);
    window->loadUrl(window->isPopupMessage(msg) ? tr("公告") : tr("消息"), 2);
    postNoticeLater(window, msg);
    showNoticeWindow(window);
    connect(window, &NoticeCenterWeb::sigCloseAction, this, [this, window] {
        window->close();
        QTimer::singleShot(uiDelayMs(noticePostDelay), window, &QObject::deleteLater);
    });
}

void OvHomeWidgetPresenter::closeScheduleMeetingDialog()
{
    if (!_scheduleMeetingDialog)
        return;
    ScheduleMeetingDialog *dialog = _scheduleMeetingDialog;
    _scheduleMeetingDialog = nullptr;
    dialog->close();
    dialog->deleteLater();
}

void OvHomeWidgetPresenter::scheduleMeetingNotification(const RookSDK::OvScheduleMeetingInfo &meetingModel)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::scheduleMeetingNotification");
    showScheduleNotice(scheduleNoticeFrom(meetingModel));
}

void OvHomeWidgetPresenter::showScheduleNotice(const ScheduleMeetingNotice &notice)
{
    _pendingScheduleMeeting = notice;
    if (_meetingWindow) {
        _scheduleNoticePending = true;
        return;
    }
    closeScheduleMeetingDialog();
    if (_homeHidden) {
        _scheduleMeetingDialog = new ScheduleMeetingDialog(notice, nullptr, true);
        showAtScreenBottomRight(_scheduleMeetingDialog);
    } else {
        QWidget *home = _homeWidget->window();
        _scheduleMeetingDialog = new ScheduleMeetingDialog(notice, home, true);
        // Only the notice still current runs; a newer one may have replaced it meanwhile.
        const QPointer<ScheduleMeetingDialog> dialog(_scheduleMeetingDialog);
        QTimer::singleShot(500, this, [this, dialog] {
            _prompts->runModal([this, dialog] {
                if (!dialog || dialog != _scheduleMeetingDialog || !_homeWidget)
                    return;
                // A meeting started from the prompt before it: the notice follows the meeting's end.
                if (_meetingWindow) {
                    _scheduleNoticePending = true;
                    return;
                }
                dialog->execOverWindow(_homeWidget->window());
            });
        });
    }
    connect(_scheduleMeetingDialog, &ScheduleMeetingDialog::sigmeetingStart, this,
            &OvHomeWidgetPresenter::onStartScheduleMeeting);
    connect(_scheduleMeetingDialog, &ScheduleMeetingDialog::sigScheduleDialogClose, this,
            &OvHomeWidgetPresenter::closeScheduleMeetingDialog);
    connect(_scheduleMeetingDialog, &ScheduleMeetingDialog::sigOpenNewHomeAllMeeting, this,
            [this](const QString &scheduleID) {
                closeScheduleMeetingDialog();
                onMyConfChange(scheduleID);
            });
}

void OvHomeWidgetPresenter::onScheduleEvent(RookSDK::OvScheduleEvent event, bool live)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onScheduleEvent");
    if (_meetingPage)
        _meetingPage->setAllMeetingRedPoint();
    if (int(event) == 3 && !live)
        closeScheduleMeetingDialog();
}

void OvHomeWidgetPresenter::onNearExpiredVodNotice(const QString &name, int count, int cleanDays)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onNearExpiredVodNotice");
    _vodFileName = name;
    _vodFileCount = count;
    _vodCleanDays = cleanDays;
    QTimer::singleShot(uiDelayMs(noticePostDelay), this,
                       [this] { _prompts->show([this] { showVodExpiryDialog(); }); });
}

void OvHomeWidgetPresenter::showVodExpiryDialog()
{
    createVodExpiryDialog();
    _vodExpiryDialog->setFixedHeight(vodExpiryHeight);
    _vodExpiryDialog->showCenter(_homeWidget, false);
}

void OvHomeWidgetPresenter::closeVodExpiryDialog()
{
    if (!_vodExpiryDialog)
        return;
    OvDialog *dialog = _vodExpiryDialog;
    _vodExpiryDialog = nullptr;
    dialog->close();
    dialog->deleteLater();
}

void OvHomeWidgetPresenter::createVodExpiryDialog()
{
    closeVodExpiryDialog();
    // Each reminder sends its own answers, never those of an earlier one.
    _vodAcknowledged = false;
    _vodNotThisWeek = false;
    _vodViewDetails = false;
    auto *dialog = new OvDialog(0, 0, _homeWidget);
    _vodExpiryDialog = dialog;
    dialog->setSubTitle(tr("录制文件即将到期提醒"));
    dialog->setWrapMessage(true);
    dialog->setMessage(vodExpiryMessage(_vodFileName, _vodFileCount, _vodCleanDays));
    dialog->addButton(tr("我知道了"), 0);
    dialog->addButton(tr("查看详情"), 1);
    dialog->addCheckBox(tr("本周不再提醒"), 3);
    connect(dialog, &OvDialog::sigCheckBoxChange, this, [this](OvDialog::CheckBoxType type, bool state) {
        if (type == OvDialog::CheckBox3)
            _vodNotThisWeek = state;
    });
    connect(dialog, &OvDialog::clickedButton, this, [this](int sign) {
        closeVodExpiryDialog();
        if (sign == 0)
            _vodAcknowledged = true;
        else
            _vodViewDetails = true;
        m_adaptor->nearExpireVodNoticeRequest(_vodAcknowledged, _vodNotThisWeek, _vodViewDetails);
        if (_vodViewDetails && _homeWidget && _folderPage) {
            showHomePage(2);
            _folderPage->reload(true);
        }
    });
    connect(dialog, &OvDialog::sigCloseAction, this, [this] {
        closeVodExpiryDialog();
        m_adaptor->nearExpireVodNoticeRequest(_vodAcknowledged, _vodNotThisWeek, _vodViewDetails);
    });
}

void OvHomeWidgetPresenter::onNoticeLanguageChanged()
{
    if (!_vodExpiryDialog)
        return;
    showVodExpiryDialog();
}
