#include "ovhomewidgetpresenter.h"

#include "acestatisticsdialog.h"
#include "avdefaultguidedialog.h"
#include "homeresources.h"
#include "ovhomeclock.h"
#include "ovhomedata.h"
#include "ovhomewidget.h"
#include "ovhomewidget_joinmeeting.h"
#include "ovhomewidget_meeting.h"
#include "ovrejoinconfdialog.h"

#include <cachekeys.h>
#include <dialogcontext.h>
#include <edition.h>
#include <guithread.h>
#include <logging.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <oveventbus.h>
#include <ovmeetingwindow.h>
#include <ovoutlookservice.h>
#include <ovstatisticsmanager.h>
#include <ovtoast.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <sharingdefaults.h>

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTimer>

#include <atomic>

using RookSdkConvert::fromUtf8;

namespace {
constexpr int awakeJoinMeeting = 2;
constexpr int awakeWxWorkLocal = 3;
constexpr int awakeEventTypeId = 1002;

// Seconds since the epoch of the last resume, for the whole process.
std::atomic<qint64> lastRecallTime{0};

bool isInvalidNumberReason(const QString &reason)
{
    const QJsonObject object = QJsonDocument::fromJson(reason.toUtf8()).object();
    if (object.isEmpty())
        return false;
    const int code = object.value(QStringLiteral("errorCode")).toVariant().toInt();
    return code == 4115 || code == 8002;
}
} // namespace

OvHomeWidgetPresenter::OvHomeWidgetPresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : OvHomeWidgetPresenter(
          adaptor, [](bool windowMode) { return OvMeetingWindow::create(windowMode, nullptr); }, parent)
{}

OvHomeWidgetPresenter::OvHomeWidgetPresenter(RookSdkAdaptor *adaptor, MeetingWindowFactory factory,
                                             QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
    , m_meetingWindowFactory(std::move(factory))
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::OvHomeWidgetPresenter");
    logMessage("UI", 2, "%s Enter", "OvHomeWidgetPresenter::OvHomeWidgetPresenter");
    connect(m_adaptor, &RookSdkAdaptor::sigMeetingRoomConfig, this,
            &OvHomeWidgetPresenter::onConfConfigCallback);
    connect(m_adaptor, &RookSdkAdaptor::sigCallInvited, this, &OvHomeWidgetPresenter::onCallInvited);
    connect(m_adaptor, &RookSdkAdaptor::sigConfStateChanged, this,
            &OvHomeWidgetPresenter::onConfStateChanged);
    connect(m_adaptor, &RookSdkAdaptor::sigInvitedToMeeting, this,
            &OvHomeWidgetPresenter::onInvitedToMeeting);
    connect(m_adaptor, &RookSdkAdaptor::sigUserProfileChanged, this,
            &OvHomeWidgetPresenter::onUserInfoChanged);
    connect(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
            &OvHomeWidgetPresenter::onUserInfoChanged);
    connect(m_adaptor, &RookSdkAdaptor::sigUserNameChanged, this, &OvHomeWidgetPresenter::onUserInfoChanged);

    buildPages();
    onConfConfigCallback(m_adaptor->meetingRoomConfig.get());
    onUserInfoChanged();
    QTimer::singleShot(3000, this, [] { DialogContext::instance()->requestUpgradeCheck(2); });
    QTimer::singleShot(1000, this, &OvHomeWidgetPresenter::meetingResume);

    m_adaptor->requestingAllMeetingInterFace();
    m_adaptor->getMeetingRoomConfig();
    m_adaptor->setLocalPreviewFlip(OvCache::instance()->getBool(cacheKeyVideoMirror(), false));
    m_adaptor->callHistory();
    OvOutLookService *outlook = OvOutLookService::instance();
    outlook->loadSchedulePage();
    connect(outlook, &OvOutLookService::startMeeting, this, &OvHomeWidgetPresenter::onOutlookStartMeeting);
    _homeWidget->setNoticeHasMessage(false);
}

OvHomeWidgetPresenter::~OvHomeWidgetPresenter()
{
    logMessage("UI", 2, "line: %d, func: %s", __LINE__, "OvHomeWidgetPresenter::~OvHomeWidgetPresenter");
    for (QWidget *window :
         {static_cast<QWidget *>(_homeWidget.data()), static_cast<QWidget *>(_meetingPage.data()),
          static_cast<QWidget *>(_joinMeetingWindow.data()),
          static_cast<QWidget *>(_aceStatisticsDialog.data()), static_cast<QWidget *>(_avGuideDialog.data()),
          static_cast<QWidget *>(_removedByHostDialog.data())}) {
        if (!window)
            continue;
        window->close();
        window->deleteLater();
    }
}

void OvHomeWidgetPresenter::buildPages()
{
    _homeWidget = new OvHomeWidget;
    connect(_homeWidget, &OvHomeWidget::onShowEvent, this, &OvHomeWidgetPresenter::onShowEvent);
    connect(_homeWidget, &OvHomeWidget::onHideEvent, this, &OvHomeWidgetPresenter::onhideEvent);
    connect(_homeWidget, &OvHomeWidget::titleDoubleClicked, this,
            &OvHomeWidgetPresenter::onTitleDoubleClicked);
    connect(_homeWidget, &OvHomeWidget::onAwakeEvent, this, &OvHomeWidgetPresenter::onAwakeEvent);
    connect(_homeWidget, &OvHomeWidget::sigResumedFromDormancy, this,
            &OvHomeWidgetPresenter::onResumedFromDormancy);

    _meetingPage = new OvHomeWidget_Meeting(nullptr, this);
    _homeWidget->insertPage(_meetingPage, 0);
    _homeWidget->setCurrentPage(0);
    _meetingPage->setLeftMenuItems(defaultLeftMenuItems());
    connect(_homeWidget, &OvHomeWidget::sigToMax, _meetingPage, &OvHomeWidget_Meeting::setToMax);
    connect(_meetingPage, &OvHomeWidget_Meeting::sigMeetingStart, this,
            [this](const QString &callNumber, const QString &scheduleEventId, const QString &) {
                onStartScheduleMeeting(callNumber, scheduleEventId);
            });
    connect(_meetingPage, &OvHomeWidget_Meeting::sigRequestAllMeetings, m_adaptor,
            &RookSdkAdaptor::requestingAllMeetingInterFace);
    connect(m_adaptor, &RookSdkAdaptor::sigScheduledEvent, _meetingPage,
            &OvHomeWidget_Meeting::setAllMeetingRedPoint);
    connect(m_adaptor, &RookSdkAdaptor::sigAllMeeting, _meetingPage,
            [this](const std::vector<RookSDK::OvTheLatestMeetingResult> &results) {
                QList<OvHomeScheduleEntry> entries;
                for (const RookSDK::OvTheLatestMeetingResult &r : results)
                    entries.append({RookSdkConvert::fromUtf8(r.title), RookSdkConvert::fromUtf8(r.entryKey),
                                    RookSdkConvert::fromUtf8(r.entryValue), r.startTime, r.endTime});
                _meetingPage->onScheduleMeeting(entries);
            });
    _homeData = new OvHomeData(this);

    _joinMeetingWindow = new OvHomeWidget_JoinMeeting(nullptr, isCameraMuteDefault(), isMicMuteDefault());
    connect(_joinMeetingWindow, &OvHomeWidget_JoinMeeting::sigMeetingStart, this,
            &OvHomeWidgetPresenter::onStartJoinMeeting);
    connectNavigation();
}

void OvHomeWidgetPresenter::connectNavigation()
{
    connect(_homeWidget, &OvHomeWidget::onclicktype, this, [this](OvHomeWidget_ClickType type) {
        if (type == OvHomeWidget_ClickMeeting)
            onConfPageChange();
        else
            logMessage("UI", 2, "%s page %d not in this build", "OvHomeWidgetPresenter::connectNavigation",
                       int(type));
    });
    connect(_meetingPage, &OvHomeWidget_Meeting::onClicktype, this,
            [this](OvHomeWidgetMeeting_ClickType type) {
                switch (type) {
                case OvHomeWidgetMeeting_JoinMeeting:
                    onConfJoinChange();
                    break;
                case OvHomeWidgetMeeting_QuickMeeting:
                    onQuickMeetingChange();
                    break;
                case OvHomeWidgetMeeting_CopyInvitation:
                    m_adaptor->getMeetingRoomInfoForInstant(_roomNumber, QString(), QString(), false);
                    break;
                default:
                    logMessage("UI", 2, "%s function %d not in this build",
                               "OvHomeWidgetPresenter::connectNavigation", int(type));
                    break;
                }
            });
}

OvHomeWidget *OvHomeWidgetPresenter::homeWindow() const
{
    return _homeWidget;
}

OvHomeWidget_Meeting *OvHomeWidgetPresenter::meetingPage() const
{
    return _meetingPage;
}

OvHomeWidget_JoinMeeting *OvHomeWidgetPresenter::joinWindow() const
{
    return _joinMeetingWindow;
}

OvMeetingWindow *OvHomeWidgetPresenter::meetingWindow() const
{
    return _meetingWindow;
}

QList<OvHomeMeetingLeftMenuItemInfo> OvHomeWidgetPresenter::defaultLeftMenuItems()
{
    const auto entry = [](OvHomeMeetingLeftType type, const char *icon, const QString &title, bool expandable,
                          int frameCount, int shadowBlue) {
        OvHomeMeetingLeftMenuItemInfo info;
        info.type = type;
        info.icon = QString::fromLatin1(icon);
        info.title = title;
        info.expandable = expandable;
        info.inGrid = true;
        info.frameCount = frameCount;
        info.shadowBlue = shadowBlue;
        return info;
    };
    return {
        entry(OvHomeMeetingLeftTypeJoin, HomeResources::joinMeetingIcon, tr("加入会议"), false, 13, 0),
        entry(OvHomeMeetingLeftTypeQuick, HomeResources::startMeetingIcon, tr("快速会议"), true, 15, 1),
        entry(OvHomeMeetingLeftTypeSchedule, HomeResources::scheduleMeetingIcon, tr("预约会议"), true, 13, 1),
        entry(OvHomeMeetingLeftTypeShareScreen, HomeResources::shareScreenIcon, tr("共享屏幕"), false, 13, 1),
    };
}

void OvHomeWidgetPresenter::showHomeWindow()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::showHomeWindow");
    if (!_homeWidget)
        return;
    _homeWidget->show();
    _homeWidget->activateWindow();
}

bool OvHomeWidgetPresenter::isMuteDefault(const int &type, bool fromLastJoin)
{
    if (type == 0)
        return fromLastJoin ? _lastJoinAudioMute : isMicMuteDefault();
    if (type == 1)
        return fromLastJoin ? _lastJoinVideoMute : isCameraMuteDefault();
    return false;
}

void OvHomeWidgetPresenter::setMuteDefault(const int &type, bool muted)
{
    if (type == 0)
        _homeData->setMicMuteDefault(muted);
    else if (type == 1)
        _homeData->setCameraMuteDefault(muted);
}

bool OvHomeWidgetPresenter::isOwnRoomLink(const QString &callNumber, int userId)
{
    const int marker = callNumber.indexOf(QLatin1String("uid="));
    if (marker < 0)
        return false;
    const int start = marker + 4;
    const int end = callNumber.indexOf(QLatin1Char('&'), start);
    bool number = false;
    const qlonglong id = callNumber.mid(start, end < 0 ? -1 : end - start).toLongLong(&number, 10);
    return number && id == userId;
}

void OvHomeWidgetPresenter::resetLastRecallTime()
{
    lastRecallTime.store(0);
}

QString OvHomeWidgetPresenter::passwordFor(const QString &callNumber, const QString &otherwise) const
{
    const QString room = m_adaptor->meetingRoomNumber.get();
    if (!room.isEmpty() && callNumber == room)
        return m_adaptor->meetingRoomPassword.get();
    return otherwise;
}

bool OvHomeWidgetPresenter::ensureMeetingWindow(bool windowMode)
{
    if (_meetingWindow)
        return false;
    _meetingWindow = m_meetingWindowFactory(windowMode);
    return true;
}

void OvHomeWidgetPresenter::prepareStart(bool hideHome)
{
    if (hideHome && _homeWidget)
        _homeWidget->hide();
    if (ensureMeetingWindow(false))
        DialogContext::instance()->setMeetingWindowShowState(true);
}

void OvHomeWidgetPresenter::connectMeetingWindow()
{
    if (!_meetingWindow)
        return;
    connect(_meetingWindow, &OvMeetingWindow::sigMeetingFinished, this, &OvHomeWidgetPresenter::onMeetingEnd,
            Qt::UniqueConnection);
    connect(_meetingWindow, &OvMeetingWindow::sigSchemeMeetingAccept, this,
            &OvHomeWidgetPresenter::onUserAcceptSchemeMeeting, Qt::UniqueConnection);
    connect(_meetingWindow, &OvMeetingWindow::sigEndMeetingUploadLog, this,
            &OvHomeWidgetPresenter::autoUplodAudioLog, Qt::UniqueConnection);
}

void OvHomeWidgetPresenter::onStartJoinMeeting(const QString &callNumber, const QString &name,
                                               const QString &sceduleEventId, bool videoMute, bool audioMute)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onStartJoinMeeting");
    if (_joinMeetingWindow)
        _joinMeetingWindow->closeJoinWindow();
    _lastJoinVideoMute = videoMute;
    _lastJoinAudioMute = audioMute;
    prepareStart(true);
    _meetingWindow->makeCall(callNumber, name, passwordFor(callNumber, QString()), videoMute, audioMute,
                             QString(), sceduleEventId, 0, false);
    connectMeetingWindow();
    OvStatisticsManager::instance()->reportJoinMeeting(callNumber, isMicMuteDefault(), isCameraMuteDefault());
}

void OvHomeWidgetPresenter::onStartMeeting(const QString &callNumber)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onStartMeeting");
    prepareStart(true);
    _meetingWindow->makeCall(callNumber, m_adaptor->displayName.get(), passwordFor(callNumber, QString()),
                             isCameraMuteDefault(), isMicMuteDefault(), QStringLiteral(""),
                             QStringLiteral(""), 0, false);
    connectMeetingWindow();
}

void OvHomeWidgetPresenter::onStartScheduleMeeting(const QString &callNumber, const QString &sceduleEventId)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onStartScheduleMeeting");
    QTimer::singleShot(200, this, [this] {
        if (_homeWidget)
            _homeWidget->hide();
    });
    prepareStart(false);
    _meetingWindow->makeCall(callNumber, m_adaptor->displayName.get(), passwordFor(callNumber, QString()),
                             isCameraMuteDefault(), isMicMuteDefault(), QString(), sceduleEventId, 0, false);
    connectMeetingWindow();
    OvStatisticsManager::instance()->reportJoinMeeting(callNumber, isMicMuteDefault(), isCameraMuteDefault());
}

void OvHomeWidgetPresenter::onStartMyMeeting(const QString &callNumber, const QString &sceduleEventId,
                                             const QString &startTime)
{
    onAddressMeeting(callNumber, sceduleEventId, QStringLiteral(""), startTime);
}

void OvHomeWidgetPresenter::onAddressMeeting(const QString &callNumber, const QString &sceduleEventId,
                                             const QString &pwd, const QString &startTime)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onAddressMeeting");
    if (_homeWidget)
        _homeWidget->hide();
    const bool created = ensureMeetingWindow(false);
    if (created) {
        DialogContext::instance()->setMeetingWindowShowState(true);
        if (!startTime.isEmpty()) {
            const qint64 seconds = startTime.toLongLong() / 1000;
            _meetingWindow->setStartScheduledStartTime(
                QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        }
    }
    QString password = passwordFor(callNumber, pwd);
    if (isOwnRoomLink(callNumber, m_adaptor->userId.load()))
        password = m_adaptor->meetingRoomPassword.get();
    _meetingWindow->makeCall(callNumber, m_adaptor->displayName.get(), password, isCameraMuteDefault(),
                             isMicMuteDefault(), QString(), sceduleEventId, 0, false);
    connectMeetingWindow();
}

void OvHomeWidgetPresenter::onQuickMeetingChange()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onQuickMeetingChange");
    prepareStart(true);
    _meetingWindow->makeCall(m_adaptor->meetingRoomNumber.get(), m_adaptor->displayName.get(),
                             m_adaptor->meetingRoomPassword.get(), isCameraMuteDefault(), isMicMuteDefault(),
                             QStringLiteral(""), QStringLiteral(""), 0, false);
    connectMeetingWindow();
}

void OvHomeWidgetPresenter::onInvitedToMeeting(const QString &first, const QString &second)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onInvitedToMeeting");
    if (_meetingWindow)
        return;
    prepareStart(true);
    _meetingWindow->makeCall(first, second, QStringLiteral(""), false, false, QStringLiteral(""),
                             QStringLiteral(""), 0, false);
    connect(_meetingWindow, &OvMeetingWindow::sigMeetingFinished, this, &OvHomeWidgetPresenter::onMeetingEnd,
            Qt::UniqueConnection);
    connect(_meetingWindow, &OvMeetingWindow::sigSchemeMeetingAccept, this,
            &OvHomeWidgetPresenter::onUserAcceptSchemeMeeting, Qt::UniqueConnection);
}

void OvHomeWidgetPresenter::onCallInvited(const RookSDK::OvCallInfo &info)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onCallInvited");
    if (_removedByHostDialog) {
        _removedByHostDialog->close();
        _removedByHostDialog->deleteLater();
    }
    const RookSDK::OvDeviceConfigResult config = m_adaptor->getDeviceConfig();
    const bool hosting = _meetingWindow && _meetingWindow->isCompereWindowVisible();
    if (hosting && config.noDisturbInHosting) {
        m_adaptor->rejectCall();
        return;
    }
    if (_meetingWindow && config.noDisturbInCall) {
        m_adaptor->rejectCall();
        return;
    }
    if (!_meetingWindow || _meetingWindow->isMeetingFinished()) {
        if (_meetingWindow)
            onMeetingEnd(QString());
        prepareStart(false);
        _meetingWindow->showWindow();
        connectMeetingWindow();
    }
    if (_homeWidget)
        _homeWidget->hide();
    _meetingWindow->onMeetingInvited(m_adaptor->displayName.get(), info, isCameraMuteDefault(),
                                     isMicMuteDefault());
}

void OvHomeWidgetPresenter::onConfStateChanged(const RookSDK::OvCallStateInfo &callStateInfo)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onConfStateChanged");
    if (callStateInfo.callState == 2) {
        if (_removedByHostDialog) {
            _removedByHostDialog->close();
            _removedByHostDialog->deleteLater();
        }
        return;
    }
    if (callStateInfo.callState != 0)
        return;
    if (_meetingWindow) {
        const QString number = fromUtf8(callStateInfo.number);
        if (!m_adaptor->getDeviceConfig().callRecovery || number.isEmpty() ||
            number == defaultServiceCallNumber() || number == defaultServiceVideoNumber())
            return;
        OvCache::instance()->set(number, cacheKeyCompatibilityConferenceNumber());
        OvCache::instance()->set(OvHomeClock::nowSeconds(), cacheKeyCompatibilityConferenceTimestamp());
    }
    OvStatisticsManager::instance()->reportJoinDetails(isCameraMuteDefault(), isMicMuteDefault(),
                                                       m_adaptor->isCameraClosed(), m_adaptor->isMicMuted());
}

void OvHomeWidgetPresenter::onConfConfigCallback(const RookSDK::OvCloudMeetingRoomResult &result)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onConfConfigCallback");
    if (result.code != 0)
        return;
    const QString cached = m_adaptor->meetingRoomNumber.get();
    logMessage("UI", 2, "%s meetingNumber=%s", "OvHomeWidgetPresenter::onConfConfigCallback",
               cached.toUtf8().constData());
    if (cached.isEmpty()) {
        m_adaptor->callHistory();
        m_adaptor->requestingTheLatestMeetingInterFace();
    }
    _roomNumber = fromUtf8(result.meetingNumber);
    if (_meetingPage)
        _meetingPage->setPersonalRoomNumber(_roomNumber);
    if (!_roomNumber.isEmpty())
        m_adaptor->getMeetingRoomInfoForInstant(_roomNumber, QString(), QString(), false);
}

void OvHomeWidgetPresenter::onMeetingEnd(const QString &reason)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onMeetingEnd");
    m_adaptor->stopPlayWavfile();
    QTimer::singleShot(1000, this, [this] { m_adaptor->callHistory(); });
    logMessage("UI", 2, "Meeting: %s reason:%s==%p", "OvHomeWidgetPresenter::onMeetingEnd",
               reason.toUtf8().constData(), static_cast<void *>(_meetingWindow.data()));
    m_adaptor->stopCamera(1);
    m_adaptor->stopAudioCapture();
    OvCache::instance()->removeKeys(
        {cacheKeyCompatibilityConferenceNumber(), cacheKeyCompatibilityConferenceTimestamp()});
    DialogContext::instance()->rejectCoChairDialog();
    if (_meetingWindow) {
        OvMeetingWindow *window = _meetingWindow;
        _meetingWindow = nullptr;
        // A second end report of the same window finds it gone.
        window->disconnect(this);
        window->closeWindow(OvMeetingWindowCloseForm(2));
        DialogContext::instance()->setMeetingWindowShowState(false);
    }
    if (_homeWidget) {
        const bool dormant = _homeWidget->isSystemDormancy();
        logMessage("UI", 2, "[#_meetingWindow==null] %s, dormancy:%d", "OvHomeWidgetPresenter::onMeetingEnd",
                   int(dormant));
        if (dormant)
            _homeWidget->showMinimized();
        else
            _homeWidget->show();
    }
    if (reason != QLatin1String("kickout"))
        showAVDefaultGuide();
    if (isInvalidNumberReason(reason))
        OvToast::instance()->showToast(_homeWidget, tr("连接号码无效，请核对后重新输入"));
    if (reason == QLatin1String("SIG:422")) {
        if (_removedByHostDialog) {
            _removedByHostDialog->close();
            _removedByHostDialog->deleteLater();
        }
        QTimer::singleShot(1000, this, [this] {
            auto *dialog = new OvDialog(4, 0, _homeWidget, false, false);
            _removedByHostDialog = dialog;
            dialog->setMessage(tr("您已被主持人移出会议"));
            dialog->addButton(tr("确定"), 1);
            dialog->setFixedHeight(148);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setModal(true);
            dialog->showCenter(_homeWidget);
        });
    }
    if (_uploadLogAfterMeeting) {
        m_adaptor->AElogUpload();
        OvToast::instance()->showToast(_homeWidget, tr("正在打包上传日志..."));
    } else {
        QDir dump(dumpDir());
        if (dump.exists())
            dump.removeRecursively();
    }
}

void OvHomeWidgetPresenter::meetingResume()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::meetingResume");
    logMessage("UI", 2, "%s", "OvHomeWidgetPresenter::meetingResume");
    if (!m_adaptor->getDeviceConfig().callRecovery)
        return;
    OvCache *cache = OvCache::instance();
    const QString account = fromUtf8(m_adaptor->getLoginState().info.account);
    if (cache->getString(cacheKeyMeetingResumeAccount()) != account || _meetingWindow)
        return;
    const qint64 lastTime = cache->getInt64(cacheKeyMeetingResumeLastTime(), 0);
    const qint64 now = OvHomeClock::nowSeconds();
    logMessage("UI", 2, "resume: %s lastTime:%lld now:%lld", "OvHomeWidgetPresenter::meetingResume", lastTime,
               now);
    // A clock set back makes the stored time lie in the future: that call is not recent either.
    const qint64 elapsed = now - lastTime;
    if (elapsed < 0 || elapsed >= 120)
        return;
    const QString num = cache->getString(cacheKeyMeetingResumeNum());
    const QString reason = cache->getString(cacheKeyMeetingResumeEndReason());
    logMessage("UI", 2, "resume: %s num:%s reason:%s lastRecallTime:%lld",
               "OvHomeWidgetPresenter::meetingResume", num.toUtf8().constData(), reason.toUtf8().constData(),
               lastRecallTime.load());
    if (num.isEmpty() || now - lastRecallTime.load() <= 30)
        return;
    if (reason == QLatin1String("SIG:496") || reason == QLatin1String("SIG:499")) {
        lastRecallTime.store(now);
        onStartScheduleMeeting(num, QString());
    } else if (reason.isEmpty()) {
        lastRecallTime.store(now);
        OvRejoinConfDialog dialog;
        if (dialog.execAccepted())
            onStartScheduleMeeting(num, QString());
    }
}

void OvHomeWidgetPresenter::showAVDefaultGuide()
{
    OvCache *cache = OvCache::instance();
    if (isMicMuteDefault() || isCameraMuteDefault() ||
        cache->getBool(cacheKeyCameraMicGuideDisplayed(), false))
        return;
    if (!_avGuideDialog) {
        _avGuideDialog = new AVDefaultGuideDialog(_homeWidget);
        connect(_avGuideDialog, &AVDefaultGuideDialog::sigGoSetting, this,
                &OvHomeWidgetPresenter::onGoSetting);
    }
    _avGuideDialog->show();
    centerOnHome(_avGuideDialog);
    cache->set(true, cacheKeyCameraMicGuideDisplayed());
}

void OvHomeWidgetPresenter::onGoSetting(bool goSetting)
{
    if (goSetting)
        logMessage("UI", 2, "%s settings window not in this build", "OvHomeWidgetPresenter::onGoSetting");
    if (_avGuideDialog) {
        _avGuideDialog->close();
        _avGuideDialog->deleteLater();
    }
}

void OvHomeWidgetPresenter::centerOnHome(QWidget *window)
{
    if (!window || !_homeWidget)
        return;
    const QRect home = _homeWidget->frameGeometry();
    const int x = home.left() + home.width() / 2 - window->width() / 2;
    int y = home.top() + home.height() / 2 - window->height() / 2;
    if (home.height() < window->height()) {
        QScreen *screen = _homeWidget->screen() ? _homeWidget->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen->availableGeometry();
        y = available.top() + available.height() / 2 - window->height() / 2;
    }
    window->move(x, y);
}

void OvHomeWidgetPresenter::onConfPageChange()
{
    _homeWidget->setCurrentPage(0);
}

void OvHomeWidgetPresenter::onConfJoinChange()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onConfJoinChange");
    _joinMeetingWindow->resetMuteFlags(isCameraMuteDefault(), isMicMuteDefault());
    _joinMeetingWindow->setDisplayName(m_adaptor->displayName.get());
    centerOnHome(_joinMeetingWindow);
    _joinMeetingWindow->show();
    _joinMeetingWindow->activateWindow();
    _joinMeetingWindow->raise();
    OvStatisticsManager::instance()->reportClick(QStringLiteral("joinMeeting"));
}

void OvHomeWidgetPresenter::onAwakeEvent(QEvent *event)
{
    auto *awake = dynamic_cast<OvAwakeEvent *>(event);
    _pendingAwakeEvent.reset(awake ? static_cast<OvAwakeEvent *>(awake->clone()) : nullptr);
    handleAwakeMeeting();
}

void OvHomeWidgetPresenter::dropPendingAwakeEvent()
{
    OvEventBus::instance()->removeStickyEvent(awakeEventTypeId);
    _pendingAwakeEvent.reset();
}

void OvHomeWidgetPresenter::handleAwakeMeeting()
{
    const OvAwakeEvent *event = _pendingAwakeEvent.get();
    const bool joins =
        event && (event->awakeType() == awakeJoinMeeting || event->awakeType() == awakeWxWorkLocal);
    if (!_meetingWindow && joins && !event->number().isEmpty()) {
        _meetingWindow = m_meetingWindowFactory(event->contentOnlyMode());
        DialogContext::instance()->setMeetingWindowShowState(true);
        if (_homeWidget)
            _homeWidget->hide();
        const QString cached = m_adaptor->displayName.get();
        const QString name = cached.isEmpty() ? event->displayName() : cached;
        _meetingWindow->setSchemeTopic(event->topic());
        _meetingWindow->setQuitWhenCallFinish(event->quitWhenCallFinish());
        const bool video = event->isAutoVideoMute() ? event->autoVideoMute() : isCameraMuteDefault();
        const bool audio = event->isAutoAudioMute() ? event->autoAudioMute() : isMicMuteDefault();
        _meetingWindow->makeCall(event->number(), name, event->pwd(), video, audio, QString(), QString(),
                                 event->contentOnlyMode() ? 6 : 0, false);
        connectMeetingWindow();
        OvStatisticsManager::instance()->setJoinType(2);
    }
    dropPendingAwakeEvent();
}

void OvHomeWidgetPresenter::onUserAcceptSchemeMeeting()
{
    dropPendingAwakeEvent();
}

void OvHomeWidgetPresenter::autoUplodAudioLog()
{
    _uploadLogAfterMeeting = true;
}

void OvHomeWidgetPresenter::onTitleDoubleClicked(bool leftClick)
{
    if (leftClick)
        return;
    if (!_aceStatisticsDialog) {
        _aceStatisticsDialog = new ACEStatisticsDialog(nullptr, appDataRoot());
        connect(_aceStatisticsDialog, &ACEStatisticsDialog::sigEnableAudioDump, m_adaptor,
                &RookSdkAdaptor::enableAudioDump);
    }
    _aceStatisticsDialog->show();
}

void OvHomeWidgetPresenter::onShowEvent()
{
    _homeHidden = false;
    if (_avGuideDialog) {
        _avGuideDialog->show();
        centerOnHome(_avGuideDialog);
    }
    if (_joinMeetingWindow)
        _joinMeetingWindow->setDefaultJoinPromptVisible(true);
}

void OvHomeWidgetPresenter::onhideEvent()
{
    _homeHidden = true;
    if (_avGuideDialog)
        _avGuideDialog->hide();
    if (_joinMeetingWindow) {
        _joinMeetingWindow->setDefaultJoinPromptVisible(false);
        _joinMeetingWindow->closeJoinWindow();
    }
}

// Starting a meeting from the calendar arrives with the home window.
void OvHomeWidgetPresenter::onOutlookStartMeeting() {}

void OvHomeWidgetPresenter::onUserInfoChanged()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onUserInfoChanged");
    if (!_homeWidget)
        return;
    _homeWidget->setUserDisplayName(m_adaptor->displayName.get());
    _homeWidget->refreshAvatar();
}

void OvHomeWidgetPresenter::onResumedFromDormancy()
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onResumedFromDormancy");
    m_adaptor->reConnectWsRightNow();
}
