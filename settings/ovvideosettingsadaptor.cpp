/*
 * Translates the settings page's engine calls into calls on the SDK adaptor, the camera manager
 * and the render pool, and relays their signals as those of the engine interface. Cells travel as
 * plain QWidget pointers and are cast back to OvVideoCell where a render id or recycling is
 * needed. The denoise and low-light senders take the adaptor as an argument, so they serve both an
 * instance and the static call that works without one.
 */
#include "ovvideosettingsadaptor.h"

#include "ovvideoimagechoices.h"

#include <engineconnect.h>
#include <ovrendermanager.h>
#include <ovvideocell.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>
#include <videocapturemanager.h>

// The three collaborators are kept as plain pointers and not deleted here, so they must stay alive
// as long as this object uses them.
OvVideoSettingsAdaptor::OvVideoSettingsAdaptor(RookSdkAdaptor *adaptor, VideoCaptureManager *cameras,
                                               OvRenderManager *pool, QObject *parent)
    : OvVideoSettingsEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
    , m_cameras(cameras ? cameras : VideoCaptureManager::instance())
    , m_pool(pool ? pool : OvRenderManager::instance())
{
    // The types are registered before connecting, because Qt can queue a signal's arguments only
    // when it knows their types.
    registerRookSdkMetaTypes();
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigDeviceError, this, "OvVideoSettingsAdaptor::deviceError",
                    [this](const RookSDK::OvMediaDevErrorParam &param) {
                        emit deviceError(param.devType, param.ordinal, param.error);
                    });
    connect(m_cameras, &VideoCaptureManager::sigCameraListUpdated, this,
            &OvVideoSettingsEngine::camerasChanged);
    connect(m_cameras, &VideoCaptureManager::sigPreviewChanged, this, &OvVideoSettingsEngine::previewChanged);
}

QList<OvVideoCamera> OvVideoSettingsAdaptor::cameras() const
{
    QList<OvVideoCamera> list;
    // The list is built afresh on each call, so a caller holds a snapshot and has to ask again
    // after camerasChanged.
    for (const OvVideoCapture &capture : m_cameras->cameraList())
        list.append({capture.devId, capture.devName, capture.isSelected});
    return list;
}

void OvVideoSettingsAdaptor::selectCamera(const QString &devId)
{
    m_cameras->selectCamera(devId);
}

QWidget *OvVideoSettingsAdaptor::borrowPreviewCell()
{
    OvVideoCell *cell = m_pool->getOvVideoCell(0, RenderOriginVideoSettings);
    if (cell)
        cell->setLocalPreview(true);
    return cell;
}

void OvVideoSettingsAdaptor::recyclePreviewCell(QWidget *cell)
{
    // The cast gives null for a null widget or one that is not an OvVideoCell, and then nothing is
    // recycled.
    if (auto *videoCell = qobject_cast<OvVideoCell *>(cell))
        videoCell->setRecycle(true);
}

quint32 OvVideoSettingsAdaptor::renderId(QWidget *cell)
{
    auto *videoCell = qobject_cast<OvVideoCell *>(cell);
    // Zero stands for a null widget or one of another class, so callers need no check before
    // asking.
    return videoCell ? videoCell->renderId() : 0;
}

void OvVideoSettingsAdaptor::startPreview(quint32 renderId)
{
    unsigned int id = renderId;
    m_adaptor->startPreview(id);
}

void OvVideoSettingsAdaptor::stopPreview(quint32 renderId)
{
    unsigned int id = renderId;
    m_adaptor->stopPreview(id);
}

void OvVideoSettingsAdaptor::openOtherLocalPreview(quint32 renderId)
{
    m_adaptor->openOtherLocalPreview(renderId);
}

void OvVideoSettingsAdaptor::closeOtherLocalPreview(quint32 renderId)
{
    m_adaptor->closeOtherLocalPreview(renderId);
}

void OvVideoSettingsAdaptor::clearLocalPreview()
{
    m_adaptor->clearLocalPreview();
}

void OvVideoSettingsAdaptor::clearOtherLocalPreview(quint32 renderId)
{
    unsigned int id = renderId;
    m_adaptor->clearOtherLocalPreview(id);
}

void OvVideoSettingsAdaptor::setLocalPreviewFlip(bool mirror)
{
    m_adaptor->setLocalPreviewFlip(mirror);
}

namespace {

void sendDenoiser(RookSdkAdaptor *adaptor, bool enabled, int mode, int level)
{
    // The options carry just the mode and level; whether the feature is on travels beside them as
    // its own argument.
    RookSDK::OvVideoDenoiserOptions options;
    options.mode = mode;
    options.level = level;
    adaptor->setVideoDenoiserOptions(enabled, options);
}

void sendLowLightEnhance(RookSdkAdaptor *adaptor, bool enabled, int mode, int level)
{
    RookSDK::OvVideoLowLightEnhanceOptions options;
    options.mode = mode;
    options.level = level;
    adaptor->setVideoLowLightEnhanceOptions(enabled, options);
}

} // namespace

void OvVideoSettingsAdaptor::setVideoDenoiserOptions(bool enabled, int mode, int level)
{
    sendDenoiser(m_adaptor, enabled, mode, level);
}

void OvVideoSettingsAdaptor::setVideoLowLightEnhanceOptions(bool enabled, int mode, int level)
{
    sendLowLightEnhance(m_adaptor, enabled, mode, level);
}

void OvVideoSettingsAdaptor::sendStoredImageChoices(RookSdkAdaptor *adaptor)
{
    // A choice that is switched off is sent too, with enabled false, so the engine is told the off
    // state and does not keep whatever it had.
    const OvVideoImageChoice denoise = storedDenoiseChoice();
    sendDenoiser(adaptor, denoise.enabled, denoise.mode, denoise.level);
    const OvVideoImageChoice lowLight = storedLowLightChoice();
    sendLowLightEnhance(adaptor, lowLight.enabled, lowLight.mode, lowLight.level);
}

bool OvVideoSettingsAdaptor::isCameraClosed() const
{
    return m_adaptor->isCameraClosed();
}

void OvVideoSettingsAdaptor::stopCamera(int index)
{
    m_adaptor->stopCamera(index);
}

bool OvVideoSettingsAdaptor::aiVideoCanUse() const
{
    return m_adaptor->aiVideoCanUse();
}
