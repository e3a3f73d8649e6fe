/*
 * Decides when the home window's notices appear: message centre, announcement pop-up, single
 * messages, schedule notices and the reminder about expiring recordings. A pop-up announcement is
 * stored first, then the unread count is requested; the answer sizes the window and posts the
 * message, and the page's height report finally shows it. Notices held back by a meeting or a
 * hidden home window are kept in pending flags and replayed later. Prompts that could cover each
 * other go through the host's prompt queue.
 */
#include "ovhomenotices.h"

#include "noticecenterweb.h"
#include "ovhomepromptqueue.h"
#include "ovhomewidget.h"
#include "schedulemeetingdialog.h"

#include <guithread.h>
#include <logging.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>
#include <ovframelesshelper.h>
#include <uidelay.h>

#include <QEvent>
#include <QTimer>

namespace {
constexpr int announcementWidth = 420;
constexpr int noticePostDelay = 2000; // ms
constexpr int noticeShowDelay = 100;  // ms
constexpr int vodExpiryHeight = 210;
} // namespace

// Asks the host for its home window at once, so the host must be able to answer by then. The three
// windows made here stay hidden and are reused; those for single messages are made on demand.
OvHomeNotices::OvHomeNotices(OvHomeNoticesHost *host, OvHomeNoticesEngine *engine)
    : m_host(host)
    , m_engine(engine)
{
    OvHomeWidget *home = m_host->homeWindow();
    _noticeCenterWindow = new NoticeCenterWeb(home);
    _noticeCenterWindow->hideLoadingView();
    _noticeCenterWindow->hide();
    _noticeCenterWindow->installEventFilter(this);
    _announcementWindow = new NoticeCenterWeb(home);
    _announcementWindow->resize(announcementWidth, 0);
    _announcementWindow->loadUrl(tr("公告"), 1);
    _announcementWindow->hide();
    _spareNoticeWindow = new NoticeCenterWeb(home);
    _spareNoticeWindow->hide();
    connect(_noticeCenterWindow, &NoticeCenterWeb::onReceiveH5Msg, this, &OvHomeNotices::openMessageWindow);
    connect(_announcementWindow, &NoticeCenterWeb::onReceiveH5Msg, this, &OvHomeNotices::openMessageWindow);
    connect(_noticeCenterWindow, &NoticeCenterWeb::sigCloseAction, _noticeCenterWindow, &QWidget::hide);
    connect(_spareNoticeWindow, &NoticeCenterWeb::sigCloseAction, _spareNoticeWindow, &QWidget::hide);
    // Closing the announcement may have to bring up a queued one, so it gets its own handler
    // instead of a plain hide.
    connect(_announcementWindow, &NoticeCenterWeb::sigCloseAction, this,
            &OvHomeNotices::onAnnouncementClosed);
}

OvHomeNotices::~OvHomeNotices()
{
    closeAll();
    const QList<QPointer<QWidget>> windows = {_noticeCenterWindow.data(), _announcementWindow.data(),
                                              _spareNoticeWindow.data()};
    for (const QPointer<QWidget> &window : windows) {
        if (window)
            window->deleteLater();
    }
}

void OvHomeNotices::closeAll()
{
    hideNoticeWindows();
    if (_spareNoticeWindow)
        _spareNoticeWindow->hide();
    closeScheduleNotice();
    closeVodExpiryDialog();
    for (const QPointer<NoticeCenterWeb> &window : qAsConst(_messageWindows)) {
        if (!window)
            continue;
        window->close();
        window->deleteLater();
    }
    _messageWindows.clear();
}

NoticeCenterWeb *OvHomeNotices::noticeCenterWindow() const
{
    return _noticeCenterWindow;
}

NoticeCenterWeb *OvHomeNotices::announcementWindow() const
{
    return _announcementWindow;
}

ScheduleMeetingDialog *OvHomeNotices::scheduleMeetingDialog() const
{
    return _scheduleMeetingDialog;
}

OvDialog *OvHomeNotices::vodExpiryDialog() const
{
    return _vodExpiryDialog;
}

// tr fills %n first; the two-argument arg then replaces %1 and %2 in one pass, so a file called
// a%2.mp4 keeps its name. Chained arg calls would put the days into it.
QString OvHomeNotices::vodExpiryMessage(const QString &name, int count, int cleanDays)
{
    // The count includes the named file; the translations word the number for their own plural forms.
    return tr("“%1”等%n个文件将于%2天后到期，到期后文件将被删除，若需保留文件请前往下载", nullptr, count)
        .arg(name, QString::number(cleanDays));
}

// Follows the window's real show and hide events, so the navigation button is right whichever path
// opened or closed the centre. The event itself is passed on.
bool OvHomeNotices::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    OvHomeWidget *home = m_host->homeWindow();
    if (home && watched == _noticeCenterWindow && (type == QEvent::Show || type == QEvent::Hide))
        home->setNavigationChecked(OvHomeWidget_ClickNotice, type == QEvent::Show);
    return QObject::eventFilter(watched, event);
}

void OvHomeNotices::setNoticeBadge(bool on)
{
    if (OvHomeWidget *home = m_host->homeWindow())
        home->setNoticeHasMessage(on);
}

// The window may be destroyed during the wait, hence the QPointer; the timer itself lapses with
// this object.
void OvHomeNotices::postNoticeLater(NoticeCenterWeb *window, const QString &message)
{
    const QPointer<NoticeCenterWeb> target(window);
    QTimer::singleShot(uiDelayMs(noticePostDelay), this, [target, message] {
        if (target)
            target->postMessage(message);
    });
}

void OvHomeNotices::showNoticeWindow(NoticeCenterWeb *window)
{
    OvFramelessHelper::moveToFrameLessCenter(window, m_host->homeWindow());
    window->show();
    window->activateWindow();
    window->raise();
}

void OvHomeNotices::showNoticeWindowLater(NoticeCenterWeb *window)
{
    const QPointer<NoticeCenterWeb> target(window);
    QTimer::singleShot(uiDelayMs(noticeShowDelay), this, [this, target] {
        if (target)
            showNoticeWindow(target);
    });
}

// Sorts a message by kind and by what is on screen. An ordinary one lights the badge unless the
// centre is open. A pop-up one is held during a meeting, leads to an unread count request when
// neither window is open, and is queued when an announcement is already up. An open centre gets
// the message in each of these cases. Unless the setting is exactly "true", the message is
// dropped.
void OvHomeNotices::onReceiveNotificationMsg(const QString &jsonStr)
{
    if (OvCloudConfigPresenter::instance()->value(QStringLiteral("showNotificationBellIcon")) !=
        QLatin1String("true"))
        return;
    logMessage("UI", 2, "%s = %s", "OvHomeWidgetPresenter::onReceiveNotificationMsg",
               jsonStr.toUtf8().constData());
    const bool centreShown = _noticeCenterWindow->isVisible();
    const bool meeting = m_host->isMeetingRunning();
    if (_announcementWindow->isPopupMessage(jsonStr)) {
        // Only the latest pop-up message is kept for after the meeting. The early return also
        // keeps the centre from getting it twice.
        if (meeting) {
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
            m_engine->requestUnreadNoticeCount();
        } else if (_announcementWindow->isVisible()) {
            setNoticeBadge(true);
            ++_queuedPopupCount;
            _announcementPending = true;
            _pendingPopupMessage = jsonStr;
        }
    } else if (!centreShown) {
        setNoticeBadge(true);
        // A hidden home window or a meeting hides the badge; it is set again when home comes back.
        OvHomeWidget *home = m_host->homeWindow();
        if (meeting || !home || !home->isVisible())
            _noticeBadgePending = true;
    }
    if (centreShown)
        postNoticeLater(_noticeCenterWindow, jsonStr);
}

void OvHomeNotices::onUnreadNotificationMsgsCountResponse(int unreadNum, const QString &jsonStr)
{
    // The count includes the message about to pop up, so 5 unread leave 4 waiting; 0 stays 0.
    const int waiting = unreadNum > 0 ? unreadNum - 1 : unreadNum;
    const auto popUp = [this, waiting](const QString &message) {
        const QPointer<NoticeCenterWeb> target(_announcementWindow);
        QTimer::singleShot(uiDelayMs(noticePostDelay), this, [this, target, message, waiting] {
            if (!target)
                return;
            const int height = target->popupHeightForMessage(message, waiting);
            target->resize(announcementWidth, height);
            target->postMessage(message);
            // The page is built when the pop-up may show: not for a message it does not show, and not while
            // a modal prompt keeps it waiting. It shows once the page reports its height.
            if (height > 0)
                m_host->promptQueue()->show([target]() -> QWidget * {
                    if (target)
                        target->preparePage();
                    return nullptr;
                });
        });
    };
    // A waiting announcement takes the answer for itself and leaves the badge as it is. The flag
    // is cleared first, so one request opens one pop-up.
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

// The height is only logged; the window was already sized when its message was posted. The target
// is tested again when the queue runs the step, which can be later than the timer.
void OvHomeNotices::onAnnouncementWebHeight(int height)
{
    logMessage("UI", 2, "%s show %d", "OvHomeWidgetPresenter::onAnnouncementWebHeight", height);
    const QPointer<NoticeCenterWeb> target(_announcementWindow);
    QTimer::singleShot(uiDelayMs(noticeShowDelay), this, [this, target] {
        m_host->promptQueue()->show([this, target]() -> QWidget * {
            if (!target)
                return nullptr;
            showNoticeWindow(target);
            return target;
        });
    });
}

// With one queued message the badge goes off, since the pop-up about to follow is that message.
// With three it stays on and only the latest appears, because each overwrote _pendingPopupMessage.
// Queueing also set _announcementPending, which lets the answer to this request open the window.
void OvHomeNotices::onAnnouncementClosed()
{
    _announcementWindow->hide();
    if (_queuedPopupCount <= 0)
        return;
    if (_queuedPopupCount == 1)
        setNoticeBadge(false);
    _queuedPopupCount = 0;
    m_engine->requestUnreadNoticeCount();
}

void OvHomeNotices::onNoticeChange()
{
    mustBeOnGuiThread("OvHomeNotices::onNoticeChange");
    setNoticeBadge(false);
    _noticeCenterWindow->loadUrl(tr("消息中心"), 0);
    showNoticeWindowLater(_noticeCenterWindow);
}

// The announcement is hidden directly, not through onAnnouncementClosed, so no queued pop-up is
// requested behind the centre. An already open centre is just reloaded, without being centred or
// raised again.
void OvHomeNotices::onOpenNotificationCenter()
{
    mustBeOnGuiThread("OvHomeNotices::onOpenNotificationCenter");
    _announcementWindow->hide();
    if (!_noticeCenterWindow->isVisible()) {
        setNoticeBadge(false);
        showNoticeWindowLater(_noticeCenterWindow);
    }
    _noticeCenterWindow->loadUrl(tr("消息中心"), 0);
}

void OvHomeNotices::openMessageWindow(const QString &msg)
{
    // The message replaces the announcement that led to it: the two never lie on each other.
    if (sender() == _announcementWindow)
        onAnnouncementClosed();
    auto *window = new NoticeCenterWeb(m_host->homeWindow());
    _messageWindows.removeAll(nullptr);
    _messageWindows.append(window);
    window->loadUrl(window->isPopupMessage(msg) ? tr("公告") : tr("消息"), 2);
    postNoticeLater(window, msg);
    showNoticeWindow(window);
    // The window is the timer's context, so the delayed deletion lapses if closeAll has destroyed
    // it first.
    connect(window, &NoticeCenterWeb::sigCloseAction, this, [window] {
        window->close();
        QTimer::singleShot(uiDelayMs(noticePostDelay), window, &QObject::deleteLater);
    });
}

void OvHomeNotices::hideNoticeWindows()
{
    if (_announcementWindow && _announcementWindow->isVisible())
        _announcementWindow->hide();
    if (_noticeCenterWindow && _noticeCenterWindow->isVisible())
        _noticeCenterWindow->hide();
}

// Forgets the dialog before closing it, so a close signal that comes back here finds nothing to
// do. Deletion is deferred because the call can come from one of the dialog's own signals.
void OvHomeNotices::closeScheduleNotice()
{
    if (!_scheduleMeetingDialog)
        return;
    ScheduleMeetingDialog *dialog = _scheduleMeetingDialog;
    _scheduleMeetingDialog = nullptr;
    dialog->close();
    dialog->deleteLater();
}

// Keeps one notice, the newest, and stores it first because the replay functions build the dialog
// again from it. During a meeting it is only stored; with home hidden or absent it appears without
// a parent at the screen's bottom right; otherwise it runs modally over home after 500 ms.
void OvHomeNotices::showScheduleNotice(const ScheduleMeetingNotice &notice)
{
    _pendingScheduleMeeting = notice;
    if (m_host->isMeetingRunning()) {
        _scheduleNoticePending = true;
        return;
    }
    closeScheduleNotice();
    OvHomeWidget *home = m_host->homeWindow();
    if (_homeHidden || !home) {
        _scheduleMeetingDialog = new ScheduleMeetingDialog(notice, nullptr, true);
        showAtScreenBottomRight(_scheduleMeetingDialog);
    } else {
        _scheduleMeetingDialog = new ScheduleMeetingDialog(notice, home->window(), true);
        // Only the notice still current runs; a newer one may have replaced it meanwhile.
        const QPointer<ScheduleMeetingDialog> dialog(_scheduleMeetingDialog);
        QTimer::singleShot(500, this, [this, dialog] {
            m_host->promptQueue()->runModal([this, dialog] {
                OvHomeWidget *home = m_host->homeWindow();
                if (!dialog || dialog != _scheduleMeetingDialog || !home)
                    return;
                // A meeting started from the prompt before it: the notice follows the meeting's end.
                if (m_host->isMeetingRunning()) {
                    _scheduleNoticePending = true;
                    return;
                }
                dialog->execOverWindow(home->window());
            });
        });
    }
    connect(_scheduleMeetingDialog, &ScheduleMeetingDialog::sigmeetingStart, this,
            [this](const QString &number, const QString &scheduleId) {
                m_host->startScheduledMeeting(number, scheduleId);
            });
    connect(_scheduleMeetingDialog, &ScheduleMeetingDialog::sigScheduleDialogClose, this,
            &OvHomeNotices::closeScheduleNotice);
    // scheduleID is a reference to the signal's argument; it outlives closeScheduleNotice because
    // the dialog's deletion is only scheduled.
    connect(_scheduleMeetingDialog, &ScheduleMeetingDialog::sigOpenNewHomeAllMeeting, this,
            [this](const QString &scheduleID) {
                closeScheduleNotice();
                m_host->openAllMeetings(scheduleID);
            });
}

// The flag is cleared before showing, because showScheduleNotice sets it again if a meeting is
// running.
void OvHomeNotices::showHeldScheduleNotice()
{
    if (!_scheduleNoticePending)
        return;
    _scheduleNoticePending = false;
    showScheduleNotice(_pendingScheduleMeeting);
}

// The held text is still in _pendingPopupMessage, and the answer to the count request opens it. If
// the announcement or the centre is open by now, the recheck is dropped.
void OvHomeNotices::replayHeldNotices()
{
    if (_recheckNoticesAfterMeeting) {
        _recheckNoticesAfterMeeting = false;
        if (!_announcementWindow->isVisible() && !_noticeCenterWindow->isVisible()) {
            _announcementPending = true;
            m_engine->requestUnreadNoticeCount();
        }
    }
    if (_noticeBadgePending) {
        setNoticeBadge(true);
        _noticeBadgePending = false;
    }
}

// Marks home as shown and runs the existing dialog over it. This object can be destroyed during
// the modal run, so the result tells the caller: false means it is gone and must not be touched.
bool OvHomeNotices::rerunScheduleNotice()
{
    _homeHidden = false;
    if (!_scheduleMeetingDialog)
        return true;
    const QPointer<OvHomeNotices> self(this);
    m_host->promptQueue()->runModal([this, dialog = QPointer<ScheduleMeetingDialog>(_scheduleMeetingDialog)] {
        OvHomeWidget *home = m_host->homeWindow();
        if (dialog && home)
            dialog->execOverWindow(home->window());
    });
    return bool(self);
}

// Builds the notice again instead of moving it, as one made while home was hidden has no parent.
// Where it appears depends on _homeHidden, which rerunScheduleNotice clears and this function does
// not.
void OvHomeNotices::replayOnHomeShown()
{
    if (_noticeBadgePending) {
        _noticeBadgePending = false;
        setNoticeBadge(true);
    }
    if (_scheduleMeetingDialog)
        showScheduleNotice(_pendingScheduleMeeting);
}

void OvHomeNotices::homeHidden()
{
    _homeHidden = true;
}

// The values are kept in members because the dialog is built later and may be rebuilt by
// languageChanged. If two reminders come within the delay, both show the later values.
void OvHomeNotices::onNearExpiredVodNotice(const QString &name, int count, int cleanDays)
{
    _vodFileName = name;
    _vodFileCount = count;
    _vodCleanDays = cleanDays;
    QTimer::singleShot(uiDelayMs(noticePostDelay), this, [this] {
        m_host->promptQueue()->show([this]() -> QWidget * {
            showVodExpiryDialog();
            return _vodExpiryDialog;
        });
    });
}

void OvHomeNotices::showVodExpiryDialog()
{
    createVodExpiryDialog();
    _vodExpiryDialog->setFixedHeight(vodExpiryHeight);
    _vodExpiryDialog->showCenter(m_host->homeWindow(), false);
}

// Same order as closeScheduleNotice, since the dialog's own button and close handlers call this.
void OvHomeNotices::closeVodExpiryDialog()
{
    if (!_vodExpiryDialog)
        return;
    OvDialog *dialog = _vodExpiryDialog;
    _vodExpiryDialog = nullptr;
    dialog->close();
    dialog->deleteLater();
}

void OvHomeNotices::createVodExpiryDialog()
{
    closeVodExpiryDialog();
    // Each reminder sends its own answers, never those of an earlier one.
    _vodAcknowledged = false;
    _vodNotThisWeek = false;
    _vodViewDetails = false;
    auto *dialog = new OvDialog(0, 0, m_host->homeWindow());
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
    // Ticking the box and pressing the second button sends (false, true, true) and then opens the
    // recordings; pressing the first without a tick sends (true, false, false).
    connect(dialog, &OvDialog::clickedButton, this, [this](int sign) {
        closeVodExpiryDialog();
        if (sign == 0)
            _vodAcknowledged = true;
        else
            _vodViewDetails = true;
        m_engine->answerExpiryReminder(_vodAcknowledged, _vodNotThisWeek, _vodViewDetails);
        if (_vodViewDetails)
            m_host->openExpiringRecordings();
    });
    // Closing without a button sends both button flags as false, with the tick as it stands.
    connect(dialog, &OvDialog::sigCloseAction, this, [this] {
        closeVodExpiryDialog();
        m_engine->answerExpiryReminder(_vodAcknowledged, _vodNotThisWeek, _vodViewDetails);
    });
}

// The texts are translated when the dialog is created, so an open one is replaced as a whole, and
// the check box choice starts over.
void OvHomeNotices::languageChanged()
{
    if (!_vodExpiryDialog)
        return;
    showVodExpiryDialog();
}
