/*
 * Keeps the microphone, camera and speaker and the title-bar indicators of a meeting in step with
 * the engine and the local media record. Device reports and errors come in, change a copy of that
 * record and go back through the controller, while the tool bar, the waiting page, toasts and
 * dialogs show the result. The howling guard is state shared by several methods: detection saves
 * and silences the sound, and a raised volume, a restart or the prompt's confirm ends it. The
 * indicators react to hover and clicks only after connectIndicators has run.
 */
#include "meetingdevices.h"

#include "meetingpopup.h"
#include "meetingresources.h"
#include "meetingstatewidget.h"
#include "meetingwindowengine.h"
#include "meetingwindowreports.h"

#include <applanguage.h>
#include <audiomanager.h>
#include <audiomodedialog.h>
#include <buttonhoverwatcher.h>
#include <cachekeys.h>
#include <dialogfactory.h>
#include <guithread.h>
#include <imeetingcontroller.h>
#include <logging.h>
#include <networkdatashow.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovmeetingdataprovider.h>
#include <ovsettingspage.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace {

// Looks through the application's top-level windows; a settings page that exists but is hidden
// does not count.
bool settingsWindowVisible()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<OvSettingsPage *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

} // namespace

MeetingDevices::MeetingDevices(MeetingDevicesHost *host, MeetingDevicesEngine *engine,
                               const MeetingDeviceIndicators &indicators)
    : m_host(host)
    , m_engine(engine)
    , m_indicators(indicators)
{}

MeetingDevices::~MeetingDevices()
{
    // The watchers hold callbacks into this object, so they must not outlive it. Qt removes a
    // destroyed event filter from the objects it watched.
    delete m_lockWatcher;
    delete m_enhanceWatcher;
    releaseMeetingPopup(m_audioModeDialog);
    // The statistics window has no parent: it goes with the meeting window, without reporting back.
    if (m_statistics)
        QObject::disconnect(m_statistics, nullptr, nullptr, nullptr);
    // Runs after the disconnect above, so the window's close signal no longer comes back into an
    // object being destroyed.
    onCloseNetWorkDataShow();
}

// Shows the microphone state where the user can see it: on the waiting page during hold, otherwise
// on the tool bar. It changes only the display, not the engine.
void MeetingDevices::applyMicState(bool muted)
{
    const OvMeetingDataProvider *data = m_host->devicesData();
    if (data->audioCaptureStopped())
        return;
    const bool onHold = data->callInfo().conf.onHold;
    // In a connected call off hold, a missing microphone is reported and shown as muted, even if
    // the caller asked for an open one.
    if (AudioManager::instance()->deviceList(1).isEmpty() && data->callStateInfo().state.callState == 0 &&
        !onHold) {
        m_host->devicesToast(tr("未检测到可用麦克风，请插入后重试"));
        muted = true;
    }
    // The tool bar takes 2 for muted and 1 for open. While the record carries a mute flag other
    // than CMF_None the button is left alone.
    if (onHold)
        m_host->devicesStatePages()->setWaitingMicMuted(muted);
    else if (data->confInfoToSdkRecord().muteFlag == OvMK::CMF_None)
        m_host->devicesToolBar()->setAudioState(muted ? 2 : 1);
}

void MeetingDevices::applyCameraState(bool cameraOff)
{
    const OvMeetingDataProvider *data = m_host->devicesData();
    // Without a camera neither display changes, and the toast appears only when a connected call
    // wanted the camera on.
    if (m_engine->cameraCount() == 0) {
        if (data->callStateInfo().state.callState == 0 && !cameraOff)
            m_host->devicesToast(tr("未检测到可用摄像头，请插入后重试"));
        return;
    }
    if (data->callInfo().conf.onHold)
        m_host->devicesStatePages()->setWaitingCameraMuted(cameraOff);
    else
        m_host->devicesToolBar()->setCameraState(cameraOff);
}

void MeetingDevices::handleMicEnergy()
{
    // One copy of the record feeds both displays, so the tool bar and the own tile show the same
    // level.
    const OvLocalVideoInfo local = m_host->devicesData()->localVideoInfo();
    m_host->devicesToolBar()->setMicLevel(local.micEnergy);
    m_host->devicesGrid()->updateLocalCell(local);
}

void MeetingDevices::handleLocalMediaState()
{
    const OvMeetingDataProvider *data = m_host->devicesData();
    const OvLocalVideoInfo local = data->localVideoInfo();
    // The host's microphone orders change the local record without a new stream report: the own tile
    // follows the record itself.
    m_host->devicesGrid()->updateLocalCell(local);
    // The last operation tells which part changed: 0 and 3 concern both microphone and camera, 1
    // and 4 the microphone alone, 2 and 5 the camera alone.
    const int side = data->lastVideoOperation();
    if (side == 0 || side == 1 || side == 3 || side == 4) {
        // While connected the engine's own microphone state is the truth; only a difference is news.
        const bool connected = data->callStateInfo().state.callState == 0;
        // In a connected call, a record that says muted while the engine is muted changes nothing;
        // outside one, the record is applied each time.
        if (!connected || bool(local.audioMuted) != m_engine->isMicMuted())
            applyMicState(local.audioMuted);
    }
    if (side == 0 || side == 2 || side == 3 || side == 5)
        applyCameraState(local.vm);
}

// The engine asked for audio only (its reason 717 on an audio call) or lifted it (718).
void MeetingDevices::handleCallModeChanged()
{
    // The two reasons write the same record except for audioOnly, and the dialog shows 1 for the
    // request and 0 for its end. Reason 717 outside call mode 1, or any other reason, leaves the
    // record and the dialog untouched.
    const OvMeetingDataProvider *data = m_host->devicesData();
    const OvMK::CallReason request = data->callReason();
    const int callMode = data->callInfo().callMode;
    OvLocalVideoInfo local = data->localVideoInfo();
    int kind = -1;
    if (request == OvMK::CR_SIG_717 && callMode == 1) {
        local.vm = true;
        local.audioOnly = true;
        kind = 1;
    } else if (request == OvMK::CR_SIG_718) {
        local.vm = true;
        local.audioOnly = false;
        kind = 0;
    } else {
        return;
    }
    m_host->devicesController()->videoOperation(local, 2);
    // Built at the first request and used again for later ones. It has no parent, so the
    // destructor has to release it.
    if (!m_audioModeDialog)
        m_audioModeDialog = new AudioModeDialog(nullptr);
    m_audioModeDialog->setMode(kind);
    m_audioModeDialog->show();
    m_audioModeDialog->raise();
}

// --- Device changes and errors ---

void MeetingDevices::onDeviceChangedForMeeting(int devType, const QString &devName, const QString &devId,
                                               int deviceCount)
{
    mustBeOnGuiThread("MeetingWindow::onDeviceChangedForMeeting");
    logMessage("UI", 2, "line: %d, func: %s", 5217, "MeetingWindow::onDeviceChangedForMeeting");
    const bool microphone = devType == 1;
    if (microphone) {
        // The accept flag follows the count in both directions, so a microphone plugged in later
        // is accepted again.
        m_host->devicesController()->setAcceptAudioFlag(deviceCount > 0);
        // With no microphone left, audio is switched off through the controller and the method
        // ends here: no switch toast, no new capture. The count is looked at only for device type
        // 1.
        if (deviceCount == 0) {
            logMessage("UI", 3, "%s, show no available mic toast",
                       "MeetingWindow::onDeviceChangedForMeeting");
            m_host->devicesToast(tr("未检测到可用麦克风，请插入后重试"));
            m_host->devicesController()->audioOperation(true);
            return;
        }
    }
    m_host->devicesToast(tr("设备已切换为:") + devName);
    logMessage("UI", 2, "Audio: %s type:%d devId:%s", "MeetingWindow::onDeviceChangedForMeeting", devType,
               devId.toUtf8().constData());
    if (microphone) {
        m_engine->startAudioCapture();
        // The headset selection is read 200 ms later rather than during the change. The window is
        // the timer's context, so the timer goes with it.
        QTimer::singleShot(200, m_host->devicesWindow(), [this] { refreshEnhanceVoiceButton(); });
    }
}

// Unlike a microphone change, this only looks at the enhancement button again and does not restart
// the capture.
void MeetingDevices::onAudioDeviceChanged()
{
    QTimer::singleShot(200, m_host->devicesWindow(), [this] { refreshEnhanceVoiceButton(); });
}

void MeetingDevices::onCameraListChanged()
{
    mustBeOnGuiThread("MeetingWindow::onCameraListChanged");
    const int count = m_engine->cameraCount();
    // Set on every change of the list, but a camera that comes back is only accepted, not switched
    // on.
    m_host->devicesController()->setAcceptVideoFlag(count > 0);
    if (count < 1) {
        turnCameraOff();
        m_host->devicesToast(tr("未检测到可用摄像头，请插入后重试"));
    }
}

// Edits a copy of the local record, which takes effect only through videoOperation; the host is
// told afterwards.
void MeetingDevices::turnCameraOff()
{
    OvLocalVideoInfo local = m_host->devicesData()->localVideoInfo();
    local.vm = true;
    local.audioOnly = false;
    m_host->devicesController()->videoOperation(local, 2);
    m_host->devicesCameraTurnedOff();
}

// Error 3 on the camera means another application holds it, and error 2 asks for the permission
// dialog. Error 3 on a microphone, and both errors on other device types, are only logged; other
// error values are ignored.
void MeetingDevices::onDeviceError(const MeetingDeviceError &param)
{
    // Errors that arrive while the meeting window is hidden are dropped, not kept for later.
    if (!m_host->devicesWindow()->isVisible())
        return;
    const bool camera = param.devType == 0;
    const bool microphone = param.devType == 1;
    if (param.error == 3 && camera) {
        turnCameraOff();
        m_host->devicesToast(tr("摄像头已被其他应用占用，请先关闭其他应用的摄像头"));
    } else if (param.error == 2 && camera) {
        turnCameraOff();
        // An open settings page holds back the dialog, but the camera has been turned off all the
        // same.
        if (!settingsWindowVisible())
            m_host->devicesDialogs()->showDialog(CameraPermission, m_host->devicesWindow());
    } else if (param.error == 2 && microphone) {
        // Capture stops first and the engine is muted last. Hold suppresses only the dialog, not
        // these two steps.
        m_host->devicesController()->stopAudioCapture();
        if (!m_host->devicesData()->callInfo().conf.onHold)
            m_host->devicesDialogs()->showDialog(MicrophonePermission, m_host->devicesWindow());
        m_engine->setMicMute(true);
    } else if (param.error == 2 || param.error == 3) {
        logMessage("UI", 3, "%s, local device error - device type:%d, ordinal:%d, error:%d",
                   "MeetingWindow::onDeviceError", param.devType, param.ordinal, param.error);
    }
}

// --- Howling guard ---

void MeetingDevices::onHowlingDetected(bool detected)
{
    // While the prompt is open, another pass could save the volume the guard has already set to 0
    // and lose the real one.
    if (m_host->devicesDialogs()->isDialogOpen(HowlingDetected)) {
        logMessage("UI", 2, "(howlingDetected) the Dialog already exists");
        return;
    }
    const bool micMuted = m_engine->isMicMuted();
    // All conditions must hold: the setting (on when nothing is cached), a detection, at least two
    // endpoints, no invitation on screen, and sound that can loop. Volume 0 with a muted
    // microphone does not fire; volume 0 with an open one does.
    const bool fires = OvCache::instance()->getBool(cacheKeyEchoAutoMute(), true) && detected &&
                       m_host->devicesData()->callInfo().conf.info.totalEpCount >= 2 &&
                       (m_engine->speakerVolume() > 0 || !micMuted) && !m_host->devicesInvitationShown();
    if (!fires)
        return;
    m_howlingActive = true;
    // Saved before the volume goes to 0, because both ways of restoring it read this value. A
    // report of the change to 0 does not end the guard, as onSpeakerVolumeChanged ignores zero.
    m_savedSpeakerVolume = m_engine->speakerVolume();
    m_engine->setSpeakerVolume(0);
    if (!micMuted && m_host->devicesWindow()->isVisible()) {
        m_host->devicesToolBar()->setAudioState(2);
        OvLocalVideoInfo local = m_host->devicesData()->localVideoInfo();
        local.audioMuted = true;
        m_host->devicesController()->videoOperation(local, 1);
        // Remembers that the guard did the muting, so a microphone the user had muted before stays
        // muted afterwards.
        m_micMutedByHowling = true;
    }
    if (m_host->devicesWindowMinimized()) {
        logMessage("UI", 2, "(howlingDetected) _meetingWindowMin ");
        // Shown without a parent, because a dialog owned by a minimised window would be hidden
        // along with it.
        m_host->devicesDialogs()->showDialog(HowlingDetected, nullptr);
    } else {
        m_host->devicesDialogs()->showDialog(HowlingDetected, m_host->devicesWindow());
    }
    logMessage("UI", 2, "(howlingDetected) _speakerVolume: %d  micMute: %d", m_savedSpeakerVolume,
               int(m_micMutedByHowling));
}

// The presenter's one connection to the volume signal; it matters only while the guard is active.
void MeetingDevices::onSpeakerVolumeChanged(int audioType)
{
    // A volume above 0 during the guard means the sound was turned up again. The guard then ends
    // with the new volume, not the saved one.
    if (!m_howlingActive || audioType != 0 || m_engine->speakerVolume() == 0)
        return;
    m_host->devicesDialogs()->closeDialog(HowlingDetected);
    m_howlingActive = false;
    unmuteAfterHowling();
}

void MeetingDevices::unmuteAfterHowling()
{
    // Clearing the flag at the end makes a second call do nothing, so the paths that end the guard
    // may overlap.
    if (!m_micMutedByHowling)
        return;
    m_host->devicesToolBar()->setAudioState(1);
    OvLocalVideoInfo local = m_host->devicesData()->localVideoInfo();
    local.audioMuted = false;
    m_host->devicesController()->videoOperation(local, 1);
    m_micMutedByHowling = false;
}

void MeetingDevices::restartHowlingState()
{
    if (!m_howlingActive)
        return;
    // Cleared before the volume is restored, so a report of that change finds the guard already
    // over.
    m_howlingActive = false;
    m_engine->setSpeakerVolume(m_savedSpeakerVolume);
    unmuteAfterHowling();
    logMessage("UI", 2, "(howlingDetected) restartHowlingState _speakerVolume: %d  micMute: %d",
               m_savedSpeakerVolume, int(m_engine->isMicMuted()));
}

// The echo prompt's confirm: the sound comes back as it was before the guard.
void MeetingDevices::recoverFromHowling()
{
    // Here the volume comes back while the guard is still active. If the change is reported at
    // once, onSpeakerVolumeChanged may close the prompt and unmute first; the unmute below then
    // has nothing left to do.
    m_engine->setSpeakerVolume(m_savedSpeakerVolume);
    m_howlingActive = false;
    unmuteAfterHowling();
    logMessage("UI", 2, "(howlingDetected) recovery _speakerVolume: %d  micMute: %d", m_savedSpeakerVolume,
               int(m_engine->isMicMuted()));
}

// --- Title-bar indicators ---

int networkIndicatorLevel(int level)
{
    // Values outside 1 to 4 become 4: 2 stays 2, while 0 and 7 give 4, which networkTips words as
    // a normal connection.
    return level >= 1 && level <= 4 ? level : 4;
}

void MeetingDevices::onNetworkIndicatorLevel(int level)
{
    logMessage("UI", 2, "%s level = %d", "MeetingWindow::onNetworkIndicatorLevel", level);
    m_networkLevel = networkIndicatorLevel(level);
    QWidget *button = m_indicators.network;
    // The property must be set first. Qt does not apply style sheet rules that depend on a
    // property again when it changes, so the button is unpolished and polished to pick up the new
    // level.
    button->setProperty("level", m_networkLevel);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

namespace {

// Counts from its own first call, so only differences between two readings mean anything; changes
// of the system time do not disturb them.
qint64 monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// Holds the one clock that all instances read; setClickClock replaces it for the whole process.
MeetingDevices::Clock &clickClock()
{
    static MeetingDevices::Clock clock = &monotonicMs;
    return clock;
}

} // namespace

void MeetingDevices::setClickClock(Clock clock)
{
    // A null clock brings the built-in one back.
    clickClock() = clock ? clock : &monotonicMs;
}

// Two clicks closer together than kDoubleClickMs open the statistics window. If that limit were
// 500, clicks at 0 and 700 ms would not pair, but the one at 700 starts a new pair and a click at
// 900 opens the window.
void MeetingDevices::onNetworkIconClicked()
{
    ++m_netClicks;
    if (m_netClicks == 1)
        m_firstClickMs = clickClock()();
    // While the window is open clicks are counted without effect; closing it sets the count back
    // to 0.
    if (m_statisticsOpen || m_netClicks != 2)
        return;
    const qint64 second = clickClock()();
    if (second - m_firstClickMs >= kDoubleClickMs) {
        // Too late for a pair with the first: it is the first of the next.
        m_netClicks = 1;
        m_firstClickMs = second;
        return;
    }
    m_statistics = new NetWorkDataShow(nullptr, m_engine->statisticsSource());
    m_statistics->setWindowFlag(Qt::FramelessWindowHint);
    m_statistics->show();
    // The window may be closed and deleted within the 100 ms, so the timer holds a pointer that
    // then turns null.
    QPointer<NetWorkDataShow> shown = m_statistics;
    QTimer::singleShot(100, m_host->devicesWindow(), [shown] {
        if (shown)
            shown->activateWindow();
    });
    m_statisticsOpen = true;
    QObject::connect(m_statistics, &NetWorkDataShow::closeNetWorkDataShow, m_host->devicesWindow(),
                     [this] { onCloseNetWorkDataShow(); });
    m_netClicks = 0;
}

void MeetingDevices::onCloseNetWorkDataShow()
{
    m_statisticsOpen = false;
    m_netClicks = 0;
    // Forgotten first: closing the window reports its close again.
    NetWorkDataShow *window = std::exchange(m_statistics, nullptr);
    // The nested call made by close() below ends here, as does a call with no window open.
    if (!window)
        return;
    window->close();
    // Deletion is put off because this may be running inside a signal of that same window.
    window->deleteLater();
}

QString MeetingDevices::lockTips() const
{
    const QString encryption = m_engine->encryptionName();
    // Without an encryption name there is no text, and onLockHovered then opens no bubble.
    if (encryption.isEmpty())
        return QString();
    // Passing the three parts in one call fills them in together, so a percent sign in the
    // encryption name is not taken for a placeholder.
    return QStringLiteral("%1 %2 %3").arg(tr("已经使用"), encryption, tr("加密"));
}

QString MeetingDevices::networkTips() const
{
    return m_networkLevel == 1 || m_networkLevel == 2 ? tr("网络质量不佳") : tr("网络连接正常");
}

OvBubbleWidget *MeetingDevices::networkBubble() const
{
    return m_networkBubble;
}

void MeetingDevices::onNetworkIconHovered(bool hovered)
{
    if (!hovered) {
        if (m_networkBubble) {
            m_networkBubble->close();
            m_networkBubble->deleteLater();
            // Cleared at once, since deleteLater leaves the object alive for a while and a quick
            // return of the pointer must build a new bubble.
            m_networkBubble = nullptr;
        }
        return;
    }
    if (!m_networkBubble) {
        QWidget *window = m_host->devicesWindow();
        QWidget *container = OvContainerWidget::containerOf(window);
        m_networkBubble = new OvBubbleWidget(QString(), container ? container : window, 0, false);
        m_networkBubble->setWordWrap(true);
    }
    // Set on every entry, not only for a new bubble, because the level may have changed in
    // between.
    m_networkBubble->setText(networkTips(), true);
    QWidget *icon = m_indicators.network;
    // The bubble's parent may be the overlay window, no ancestor of the icon.
    const QPoint below =
        m_networkBubble->parentWidget()->mapFromGlobal(icon->mapToGlobal(QPoint(0, icon->height() + 6)));
    // For an icon at (100, 8) in the parent's coordinates and 24 high, the bubble goes to (93,
    // 38): 7 to the left and 6 below.
    m_networkBubble->move(below.x() - 7, below.y());
    m_networkBubble->show();
    m_networkBubble->raise();
}

void MeetingDevices::onLockHovered(bool hovered)
{
    if (!hovered) {
        if (m_lockBubble) {
            m_lockBubble->close();
            m_lockBubble->deleteLater();
            m_lockBubble = nullptr;
        }
        return;
    }
    const QString text = lockTips();
    if (text.isEmpty())
        return;
    if (!m_lockBubble) {
        QWidget *window = m_host->devicesWindow();
        QWidget *container = OvContainerWidget::containerOf(window);
        m_lockBubble = new OvBubbleWidget(QString(), container ? container : window, 0, false);
        m_lockBubble->setWordWrap(true);
    }
    m_lockBubble->setText(text, true);
    m_lockBubble->setArrowOffset(10);
    m_lockBubble->show();
    QWidget *lock = m_indicators.lock;
    // The container is a window of its own: map through the screen.
    const QPoint below = m_lockBubble->parentWidget()->mapFromGlobal(lock->mapToGlobal(QPoint(0, 0)));
    // The lock's height is added here instead of before the mapping: a lock at (200, 8) that is 20
    // high gives (193, 34).
    m_lockBubble->move(below.x() - 7, below.y() + lock->height() + 6);
    m_lockBubble->raise();
}

// --- Voice enhancement ---

void MeetingDevices::refreshEnhanceVoiceButton()
{
    // When the engine does not offer enhancement, both the button and the engine's state stay
    // untouched.
    if (!m_engine->voiceEnhancementOffered())
        return;
    const bool headset = m_engine->isHeadsetSelected();
    const bool wanted = OvCache::instance()->getBool(cacheKeyEnhanceVoice(), false);
    QPushButton *button = m_indicators.enhanceVoice;
    button->setIconSize(QSize(20, 20));
    logMessage("UI", 2, "%s, isHeadSet: %d  enhanceVoiceCheck:%d", "MeetingWindow::_enhanceVoiceBtnVisible",
               int(headset), int(wanted));
    // Both a headset and the stored wish are needed. If the headset goes while the wish is set,
    // enhancement is paused and the button hidden.
    const bool on = headset && wanted;
    applyVoiceEnhancement(on);
    button->setVisible(on);
}

void MeetingDevices::applyVoiceEnhancement(bool on)
{
    // The engine's call takes the opposite sense: switching on means pausing false.
    m_engine->pauseVoiceEnhancement(!on);
    QPushButton *button = m_indicators.enhanceVoice;
    button->setText(on ? tr("个性化音频已开启") : tr("个性化音频已关闭"));
    button->setIcon(QIcon(on ? QLatin1String(MeetingResources::enhanceVoiceOnIcon)
                             : QLatin1String(MeetingResources::enhanceVoiceOffIcon)));
    button->setIconSize(QSize(20, 20));
}

void MeetingDevices::onEnhanceVoiceClicked()
{
    // The button's text is the switch's state, so it must match the string applyVoiceEnhancement
    // sets. The stored wish is not changed, and the next refresh goes by that again.
    applyVoiceEnhancement(m_indicators.enhanceVoice->text() == tr("个性化音频已关闭"));
}

void MeetingDevices::showEnhanceVoiceBubble(bool show)
{
    if (!show) {
        if (m_enhanceBubble) {
            m_enhanceBubble->close();
            m_enhanceBubble->deleteLater();
            m_enhanceBubble = nullptr;
        }
        return;
    }
    if (!m_enhanceBubble) {
        m_enhanceBubble = new OvBubbleWidget(QString(), m_host->devicesWindow(), 1, true);
        m_enhanceBubble->setWordWrap(false);
    }
    QPushButton *button = m_indicators.enhanceVoice;
    // The text follows the button: while off it invites to switch on, while on it says what the
    // enhancement does.
    const bool off = button->text() == tr("个性化音频已关闭");
    m_enhanceBubble->setText(off ? tr("开启个性化音频增强来获得更好的声\n音体验")
                                 : tr("个性化音频增强已开启，将为您屏蔽\n周围人声干扰"),
                             false);
    // The width is fixed before the position is worked out, because the centring below uses it.
    if (currentAppLanguage() != QLatin1String("en_US"))
        m_enhanceBubble->setFixedWidth(218);
    m_enhanceBubble->show();
    const QPoint global = button->mapToGlobal(QPoint(0, 0));
    // Centres the bubble under the button in screen coordinates: a button at x 500 that is 120
    // wide, with a bubble of 218, gives 500 + 60 - 109 = 451.
    m_enhanceBubble->move(global.x() + button->width() / 2 - m_enhanceBubble->width() / 2,
                          global.y() + button->height());
}

// Hover and clicks of the title-bar indicators; built once with the window.
void MeetingDevices::connectIndicators()
{
    QWidget *window = m_host->devicesWindow();
    // The icon's hover shows the network tips itself; a screen reader names it.
    m_indicators.network->setAccessibleName(tr("网络状态"));
    QObject::connect(m_indicators.network, &QPushButton::clicked, window, [this] { onNetworkIconClicked(); });
    QObject::connect(m_indicators.enhanceVoice, &QPushButton::clicked, window,
                     [this] { onEnhanceVoiceClicked(); });
    // The watcher only reports hovering once it is installed as the button's event filter, which
    // is done separately for each of the two.
    m_lockWatcher = new ButtonHoverWatcher(
        m_indicators.lock, [this] { onLockHovered(true); }, [this] { onLockHovered(false); });
    m_indicators.lock->installEventFilter(m_lockWatcher);
    m_enhanceWatcher = new ButtonHoverWatcher(
        m_indicators.enhanceVoice, [this] { showEnhanceVoiceBubble(true); },
        [this] { showEnhanceVoiceBubble(false); });
    m_indicators.enhanceVoice->installEventFilter(m_enhanceWatcher);
}
