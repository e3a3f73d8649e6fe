/*
 * Passes requests of the other-video-source windows on to the shared camera manager, the engine
 * adaptor and the render pool, and turns the manager's list signal into camerasChanged.
 */
#include "shareothersourcepresenter.h"

#include <ovrendermanager.h>
#include <ovvideocell.h>
#include <rooksdkadaptor.h>
#include <videocapturemanager.h>

ShareOtherSourcePresenter::ShareOtherSourcePresenter(RookSdkAdaptor *adaptor, OvRenderManager *renderPool,
                                                     QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
    , m_cameras(VideoCaptureManager::of(adaptor))
    , m_renderPool(renderPool)
{
    // Signal to signal; the count is dropped, so receivers fetch the list through cameras().
    connect(m_cameras, &VideoCaptureManager::sigCameraListUpdated, this,
            &ShareOtherSourcePresenter::camerasChanged);
}

ShareOtherSourcePresenter *ShareOtherSourcePresenter::forProcess(QObject *parent)
{
    return new ShareOtherSourcePresenter(RookSdkAdaptor::getInstance(), OvRenderManager::instance(), parent);
}

QList<OvVideoCapture> ShareOtherSourcePresenter::cameras() const
{
    return m_cameras->cameraList();
}

void ShareOtherSourcePresenter::chooseSecondCamera(const QString &devId)
{
    // Keeps the UTF-8 bytes alive while the engine call uses their pointer.
    const QByteArray id = devId.toUtf8();
    m_adaptor->chooseDev(RookSDK::OvMediaDevType_Camera, id.constData(), "second device", false);
}

OvVideoCell *ShareOtherSourcePresenter::takeSpareTile()
{
    return m_renderPool->getOvVideoCell(0, RenderOriginLocalContent);
}

void ShareOtherSourcePresenter::returnTile(OvVideoCell *tile)
{
    // The tile must not be null. Its preview is cleared while it is still held, before setRecycle
    // releases it for reuse.
    unsigned int renderId = tile->renderId();
    m_adaptor->clearOtherLocalPreview(renderId);
    tile->setRecycle(true);
}
