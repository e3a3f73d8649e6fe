/*
 * Joins the effects window to the SDK adaptor, the render pool and the camera manager.
 * createWindow builds the presenter, then the window on top of it, and attach ties their lifetimes
 * and routes the engine's reports to the window. A preview runs through takePreviewCell,
 * startPreview, stopPreview and releasePreviewCell, in that order. In between, local frames go
 * from the adaptor's signal to the cell over the single connection kept in m_frames.
 */
#include "aivideosettingpresenter.h"

#include "aivideosetting.h"

#include <engineconnect.h>
#include <guithread.h>
#include <logging.h>
#include <ovaivideomanager.h>
#include <ovlayoutmodes.h>
#include <ovrendermanager.h>
#include <ovvideocell.h>
#include <rooksdkadaptor.h>
#include <systemsettingsopener.h>
#include <videocapturemanager.h>

namespace {

// Gives null for a null widget and for one of another class, so the callers below need only one
// test.
OvVideoCell *videoCell(QWidget *cell)
{
    return qobject_cast<OvVideoCell *>(cell);
}

ISystemSettingsOpener *loggingSettingsOpener()
{
    // A function-local static, built at the first call and kept until the process ends, so the
    // pointer stays valid for each presenter that gets it.
    static SystemSettingsOpener logging([](const QString &line) {
        // The named byte array keeps the UTF-8 bytes alive during the call, and the "%s" format
        // keeps a percent sign in the line from being read as a format.
        const QByteArray text = line.toUtf8();
        logMessage("UI", 2, "%s", text.constData());
    });
    return &logging;
}

} // namespace

AIVideoSettingPresenter::AIVideoSettingPresenter(RookSdkAdaptor *adaptor, OvRenderManager *pool,
                                                 VideoCaptureManager *cameras,
                                                 ISystemSettingsOpener *settingsOpener)
    : m_adaptor(adaptor)
    , m_pool(pool)
    , m_cameras(cameras)
    , m_settingsOpener(settingsOpener)
{}

AIVideoSettingPresenter::~AIVideoSettingPresenter()
{
    // Harmless when no preview was started: disconnecting an empty connection does nothing.
    disconnect(m_frames);
}

OvAIVideoSetting *AIVideoSettingPresenter::createWindow(bool embedded, bool hideMirrorControls,
                                                        bool canUseVirtualBackground,
                                                        bool meetingDisablesVirtualBackground,
                                                        bool canUseDigitalHuman, QWidget *parent)
{
    // The presenter comes first because the window's constructor takes it as its engine. It has no
    // parent until attach gives it one.
    auto *presenter = new AIVideoSettingPresenter(RookSdkAdaptor::getInstance(), OvRenderManager::instance(),
                                                  VideoCaptureManager::instance(), loggingSettingsOpener());
    auto *window = new AIVideoSetting(embedded, hideMirrorControls, canUseVirtualBackground,
                                      meetingDisablesVirtualBackground, canUseDigitalHuman, parent,
                                      OvAIVideoManager::instance(), presenter);
    presenter->attach(window);
    return window;
}

void AIVideoSettingPresenter::attach(AIVideoSetting *window)
{
    // Qt deletes children in the base class destructor, so the window's own destructor can still
    // call the presenter.
    setParent(window);
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigCanUseVideoVirtualBackground, window,
                    "AIVideoSetting::setCanUseVirtualBackground",
                    [window](bool canUse) { window->setCanUseVirtualBackground(canUse); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigCanUseDigitalHuman, window,
                    "AIVideoSetting::setCanUseDigitalHuman",
                    [window](bool canUse) { window->setCanUseDigitalHuman(canUse); });
    // Only the camera's errors concern the preview: a microphone refused must not ask for the camera.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigDeviceError, window, "AIVideoSetting::onDeviceError",
                    [window](const RookSDK::OvMediaDevErrorParam &param) {
                        if (param.devType == RookSDK::OvMediaDevType_Camera)
                            window->onDeviceError(param.error);
                    });
    connect(m_cameras, &VideoCaptureManager::sigCameraListUpdated, window,
            &AIVideoSetting::onCameraListUpdated);
}

int AIVideoSettingPresenter::cameraCount() const
{
    return m_cameras->cameraList().size();
}

QWidget *AIVideoSettingPresenter::takePreviewCell()
{
    mustBeOnGuiThread("AIVideoSettingPresenter::takePreviewCell");
    OvVideoCell *cell = m_pool->getOvVideoCell(0, RenderOriginVideoEffects);
    // The pool may have no cell; null is then returned to the window, and the other cell methods
    // accept it.
    if (cell)
        cell->setLocalPreview(true);
    return cell;
}

void AIVideoSettingPresenter::releasePreviewCell(QWidget *cell)
{
    // Only marks the cell as reusable; it is not deleted here.
    if (OvVideoCell *video = videoCell(cell))
        video->setRecycle(true);
}

void AIVideoSettingPresenter::startPreview(QWidget *cell, bool mirror)
{
    OvVideoCell *video = videoCell(cell);
    if (!video)
        return;
    // m_frames holds one connection only. Without this, a second start, say with mirror changed
    // from false to true, would deliver each frame twice, once with each flag.
    disconnect(m_frames);
    // The cell can be destroyed while the connection lives; the guarded pointer then turns null
    // and the frame is dropped.
    QPointer<OvVideoCell> target(video);
    // The mirror flag is captured by value: setLocalPreviewFlip does not change what this
    // connection passes to the cell, only a new startPreview does. Frames of other sources arrive
    // on the same signal and are filtered out by their id.
    m_frames = connectEngineTo(
        m_adaptor, &RookSdkAdaptor::sigVideoFrameReady, this, "AIVideoSetting::onVideoFrameReady",
        [target, mirror](const QString &dataSourceId, const SDKVideoFrameWrapper &frame) {
            if (!target || dataSourceId != QLatin1String(kOvLocalPreviewId))
                return;
            target->onVideoFrame(frame.engineFrame(), mirror);
        });
    unsigned int id = video->renderId();
    // Started only after the frames are connected, so that the first one already has a receiver.
    m_adaptor->startPreview(id);
    m_adaptor->openOtherLocalPreview(id);
}

void AIVideoSettingPresenter::stopPreview(QWidget *cell)
{
    // Comes before the cell check, so frames stop even if the cell is null; the calls below need a
    // real cell for its render id.
    disconnect(m_frames);
    OvVideoCell *video = videoCell(cell);
    if (!video)
        return;
    unsigned int id = video->renderId();
    m_adaptor->stopPreview(id);
    m_adaptor->clearOtherLocalPreview(id);
    m_adaptor->closeOtherLocalPreview(id);
}

void AIVideoSettingPresenter::setLocalPreviewFlip(bool mirror)
{
    m_adaptor->setLocalPreviewFlip(mirror);
}

void AIVideoSettingPresenter::refreshClientConfig()
{
    m_adaptor->getClientConfig("all", false);
}

void AIVideoSettingPresenter::openCameraPrivacy()
{
    m_settingsOpener->open(QStringLiteral("ms-settings:privacy-webcam"));
}
