// The local devices as the meeting window shows them: microphone and camera follow-ups of a local media
// change.
#include "invitedcallingdialog.h"
#include "meetingstatewidget.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"

#include <applanguage.h>
#include <audiomanager.h>
#include <buttonhoverwatcher.h>
#include <cachekeys.h>
#include <dialogfactory.h>
#include <guithread.h>
#include <imagebutton.h>
#include <imeetingcontroller.h>
#include <logging.h>
#include <networkdatashow.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovmeetingdataprovider.h>
#include <ovsettingspage.h>
#include <ovtoolbarcontroller.h>
#include <videocapturemanager.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

void MeetingWindow::_applyMicState(bool muted)
{
    const OvMeetingDataProvider *data = dataProvider();
    if (data->audioCaptureStopped())
        return;
    const bool onHold = data->callInfo().conf.onHold;
    if (AudioManager::instance()->deviceList(1).isEmpty() && data->callStateInfo().state.callState == 0 &&
        !onHold) {
        showToastOverBanner(tr("未检测到可用麦克风，请插入后重试"));
        muted = true;
    }
    if (onHold)
        m_stateWidget->setWaitingMicMuted(muted);
    else if (data->confInfoToSdkRecord().muteFlag == OvMK::CMF_None)
        m_toolBarController->setAudioState(muted ? 2 : 1);
}

void MeetingWindow::_applyCameraState(bool cameraOff)
{
    const OvMeetingDataProvider *data = dataProvider();
    if (VideoCaptureManager::instance()->cameraList().isEmpty()) {
        if (data->callStateInfo().state.callState == 0 && !cameraOff)
            showToastOverBanner(tr("未检测到可用摄像头，请插入后重试"));
        return;
    }
    if (data->callInfo().conf.onHold)
        m_stateWidget->setWaitingCameraMuted(cameraOff);
    else
        m_toolBarController->setCameraState(cameraOff);
}

void MeetingWindow::updateCameraBtnState(bool isMute)
{
    m_toolBarController->setCameraState(isMute);
}

// --- Device changes and errors ---

void MeetingWindow::onDeviceChangedForMeeting(int devType, const QString &devName, const QString &devId,
                                              int deviceCount)
{
    mustBeOnGuiThread("MeetingWindow::onDeviceChangedForMeeting");
    logMessage("UI", 2, "line: %d, func: %s", 5217, "MeetingWindow::onDeviceChangedForMeeting");
    const bool microphone = devType == 1;
    if (microphone) {
        controller->setAcceptAudioFlag(deviceCount > 0);
        if (deviceCount == 0) {
            logMessage("UI", 3, "%s, show no available mic toast",
                       "MeetingWindow::onDeviceChangedForMeeting");
            showToastOverBanner(tr("未检测到可用麦克风，请插入后重试"));
            controller->audioOperation(true);
            return;
        }
    }
    showToastOverBanner(tr("设备已切换为:") + devName);
    logMessage("UI", 2, "Audio: %s type:%d devId:%s", "MeetingWindow::onDeviceChangedForMeeting", devType,
               devId.toUtf8().constData());
    if (microphone) {
        m_engine->startAudioCapture();
        QTimer::singleShot(200, this, &MeetingWindow::_enhanceVoiceBtnVisible);
    }
}

void MeetingWindow::onAudioDeviceChanged()
{
    QTimer::singleShot(200, this, &MeetingWindow::_enhanceVoiceBtnVisible);
}

void MeetingWindow::onCameraListChanged()
{
    mustBeOnGuiThread("MeetingWindow::onCameraListChanged");
    const int count = VideoCaptureManager::instance()->cameraList().size();
    controller->setAcceptVideoFlag(count > 0);
    if (count < 1) {
        turnCameraOff();
        showToastOverBanner(tr("未检测到可用摄像头，请插入后重试"));
    }
}

void MeetingWindow::turnCameraOff()
{
    OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    local.vm = true;
    local.audioOnly = false;
    controller->videoOperation(local, 2);
    _handleConfProperty();
}

void MeetingWindow::onDeviceError(const MeetingDeviceError &param)
{
    if (!isVisible())
        return;
    const bool camera = param.devType == 0;
    const bool microphone = param.devType == 1;
    if (param.error == 3 && camera) {
        turnCameraOff();
        showToastOverBanner(tr("摄像头已被其他应用占用，请先关闭其他应用的摄像头"));
    } else if (param.error == 2 && camera) {
        turnCameraOff();
        if (!settingsWindowVisible())
            m_dialogFactory->showDialog(CameraPermission, this);
    } else if (param.error == 2 && microphone) {
        controller->stopAudioCapture();
        if (!dataProvider()->callInfo().conf.onHold)
            m_dialogFactory->showDialog(MicrophonePermission, this);
        m_engine->setMicMute(true);
    } else if (param.error == 2 || param.error == 3) {
        logMessage("UI", 3, "%s, local device error - device type:%d, ordinal:%d, error:%d",
                   "MeetingWindow::onDeviceError", param.devType, param.ordinal, param.error);
    }
}

bool MeetingWindow::settingsWindowVisible() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<OvSettingsPage *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

// --- Howling guard ---

void MeetingWindow::onHowlingDetected(bool detected)
{
    if (m_dialogFactory->isDialogOpen(HowlingDetected)) {
        logMessage("UI", 2, "(howlingDetected) the Dialog already exists");
        return;
    }
    const bool micMuted = m_engine->isMicMuted();
    const bool fires = OvCache::instance()->getBool(cacheKeyEchoAutoMute(), true) && detected &&
                       dataProvider()->callInfo().conf.info.totalEpCount >= 2 &&
                       (m_engine->speakerVolume() > 0 || !micMuted) &&
                       (!m_invitedDialog || m_invitedDialog->isHidden());
    if (!fires)
        return;
    m_howlingActive = true;
    m_savedSpeakerVolume = m_engine->speakerVolume();
    m_engine->setSpeakerVolume(0);
    if (!micMuted && isVisible()) {
        m_toolBarController->setAudioState(2);
        OvLocalVideoInfo local = dataProvider()->localVideoInfo();
        local.audioMuted = true;
        controller->videoOperation(local, 1);
        m_micMutedByHowling = true;
    }
    if (m_windowMinimized) {
        logMessage("UI", 2, "(howlingDetected) _meetingWindowMin ");
        m_dialogFactory->showDialog(HowlingDetected, nullptr);
    } else {
        m_dialogFactory->showDialog(HowlingDetected, this);
    }
    logMessage("UI", 2, "(howlingDetected) _speakerVolume: %d  micMute: %d", m_savedSpeakerVolume,
               int(m_micMutedByHowling));
}

// The presenter's one connection to the volume signal; it matters only while the guard is active.
void MeetingWindow::onSpeakerVolumeChanged(int audioType)
{
    if (!m_howlingActive || audioType != 0 || m_engine->speakerVolume() == 0)
        return;
    m_dialogFactory->closeDialog(HowlingDetected);
    m_howlingActive = false;
    unmuteAfterHowling();
}

void MeetingWindow::unmuteAfterHowling()
{
    if (!m_micMutedByHowling)
        return;
    m_toolBarController->setAudioState(1);
    OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    local.audioMuted = false;
    controller->videoOperation(local, 1);
    m_micMutedByHowling = false;
}

void MeetingWindow::restartHowlingState()
{
    if (!m_howlingActive)
        return;
    m_howlingActive = false;
    m_engine->setSpeakerVolume(m_savedSpeakerVolume);
    unmuteAfterHowling();
    logMessage("UI", 2, "(howlingDetected) restartHowlingState _speakerVolume: %d  micMute: %d",
               m_savedSpeakerVolume, int(m_engine->isMicMuted()));
}

// The echo prompt's confirm: the sound comes back as it was before the guard.
void MeetingWindow::recoverFromHowling()
{
    m_engine->setSpeakerVolume(m_savedSpeakerVolume);
    m_howlingActive = false;
    unmuteAfterHowling();
    logMessage("UI", 2, "(howlingDetected) recovery _speakerVolume: %d  micMute: %d", m_savedSpeakerVolume,
               int(m_engine->isMicMuted()));
}

// --- Title-bar indicators ---

int networkIndicatorLevel(int level)
{
    return level >= 1 && level <= 4 ? level : 4;
}

void MeetingWindow::onNetworkIndicatorLevel(int level)
{
    logMessage("UI", 2, "%s level = %d", "MeetingWindow::onNetworkIndicatorLevel", level);
    m_networkLevel = networkIndicatorLevel(level);
    QWidget *button = m_ui->bt_net_level;
    button->setProperty("level", m_networkLevel);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

namespace {

qint64 monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

MeetingWindow::Clock &clickClock()
{
    static MeetingWindow::Clock clock = &monotonicMs;
    return clock;
}

} // namespace

void MeetingWindow::setClickClock(Clock clock)
{
    clickClock() = clock ? clock : &monotonicMs;
}

void MeetingWindow::onNetworkIconClicked()
{
    ++m_netClicks;
    if (m_netClicks == 1)
        m_firstClickMs = clickClock()();
    if (m_statisticsOpen || m_netClicks != 2)
        return;
    const qint64 second = clickClock()();
    if (second - m_firstClickMs >= kDoubleClickMs) {
        m_netClicks = 0;
        return;
    }
    m_statistics = new NetWorkDataShow(nullptr);
    m_statistics->setWindowFlag(Qt::FramelessWindowHint);
    m_statistics->setFigures(m_engine->callFigures());
    m_statistics->show();
    QPointer<NetWorkDataShow> shown = m_statistics;
    QTimer::singleShot(100, this, [shown] {
        if (shown)
            shown->activateWindow();
    });
    m_statisticsOpen = true;
    connect(m_statistics, &NetWorkDataShow::closeNetWorkDataShow, this,
            &MeetingWindow::onCloseNetWorkDataShow);
    m_netClicks = 0;
}

void MeetingWindow::onCloseNetWorkDataShow()
{
    m_statisticsOpen = false;
    m_netClicks = 0;
    if (!m_statistics)
        return;
    m_statistics->close();
    m_statistics->deleteLater();
    m_statistics = nullptr;
}

QString MeetingWindow::lockTips()
{
    const QString encryption = m_engine->encryptionName();
    if (encryption.isEmpty())
        return QString();
    return QStringLiteral("%1 %2 %3").arg(tr("已经使用"), encryption, tr("加密"));
}

void MeetingWindow::onLockHovered(bool hovered)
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
        QWidget *container = OvContainerWidget::containerOf(this);
        m_lockBubble = new OvBubbleWidget(QString(), container ? container : this, 0, false);
        m_lockBubble->setWordWrap(true);
    }
    m_lockBubble->setText(text, true);
    m_lockBubble->setArrowOffset(10);
    m_lockBubble->show();
    QWidget *lock = m_ui->bt_lock;
    // The container is a window of its own: map through the screen.
    const QPoint below = m_lockBubble->parentWidget()->mapFromGlobal(lock->mapToGlobal(QPoint(0, 0)));
    m_lockBubble->move(below.x() - 7, below.y() + lock->height() + 6);
    m_lockBubble->raise();
}

// --- Voice enhancement ---

void MeetingWindow::_enhanceVoiceBtnVisible()
{
    if (!m_engine->voiceEnhancementOffered())
        return;
    const bool headset = m_engine->isHeadsetSelected();
    const bool wanted = OvCache::instance()->getBool(cacheKeyEnhanceVoice(), false);
    QPushButton *button = m_ui->bt_enhance_voice;
    button->setIconSize(QSize(20, 20));
    logMessage("UI", 2, "%s, isHeadSet: %d  enhanceVoiceCheck:%d", "MeetingWindow::_enhanceVoiceBtnVisible",
               int(headset), int(wanted));
    const bool on = headset && wanted;
    applyVoiceEnhancement(on);
    button->setVisible(on);
}

void MeetingWindow::applyVoiceEnhancement(bool on)
{
    m_engine->pauseVoiceEnhancement(!on);
    QPushButton *button = m_ui->bt_enhance_voice;
    button->setText(on ? tr("个性化音频已开启") : tr("个性化音频已关闭"));
    button->setIcon(QIcon(on ? QStringLiteral(":/res/meeting/ehance_voice_open.png")
                             : QStringLiteral(":/res/meeting/ehance_voice_close.png")));
    button->setIconSize(QSize(20, 20));
}

void MeetingWindow::onEnhanceVoiceClicked()
{
    applyVoiceEnhancement(m_ui->bt_enhance_voice->text() == tr("个性化音频已关闭"));
}

void MeetingWindow::showEnhanceVoiceBubble(bool show)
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
        m_enhanceBubble = new OvBubbleWidget(QString(), this, 1, true);
        m_enhanceBubble->setWordWrap(false);
    }
    QPushButton *button = m_ui->bt_enhance_voice;
    const bool off = button->text() == tr("个性化音频已关闭");
    m_enhanceBubble->setText(off ? tr("开启个性化音频增强来获得更好的声\n音体验")
                                 : tr("个性化音频增强已开启，将为您屏蔽\n周围人声干扰"),
                             false);
    if (currentAppLanguage() != QLatin1String("en_US"))
        m_enhanceBubble->setFixedWidth(218);
    m_enhanceBubble->show();
    const QPoint global = button->mapToGlobal(QPoint(0, 0));
    m_enhanceBubble->move(global.x() + button->width() / 2 - m_enhanceBubble->width() / 2,
                          global.y() + button->height());
}

// Hover and clicks of the title-bar indicators; built once with the window.
void MeetingWindow::connectIndicators()
{
    connect(m_ui->bt_net_level, &QPushButton::clicked, this, &MeetingWindow::onNetworkIconClicked);
    connect(m_ui->bt_enhance_voice, &QPushButton::clicked, this, &MeetingWindow::onEnhanceVoiceClicked);
    m_ui->bt_lock->installEventFilter(new ButtonHoverWatcher(
        m_ui->bt_lock, [this] { onLockHovered(true); }, [this] { onLockHovered(false); }));
    m_ui->bt_enhance_voice->installEventFilter(new ButtonHoverWatcher(
        m_ui->bt_enhance_voice, [this] { showEnhanceVoiceBubble(true); },
        [this] { showEnhanceVoiceBubble(false); }));
}
