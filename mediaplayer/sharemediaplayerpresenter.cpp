/*
 * Passes the media player's requests on to the engine adaptor and the render pool, and brings the
 * engine's playing reports back as a Qt signal of plain numbers. It keeps no playing state:
 * starting a capture and sharing it are separate calls, and the caller follows progress through
 * mediaFileEvent.
 */
#include "sharemediaplayerpresenter.h"

#include <engineconnect.h>
#include <ovrendermanager.h>
#include <ovvideocell.h>
#include <rooksdkadaptor.h>

#include <QDir>

ShareMediaPlayerPresenter::ShareMediaPlayerPresenter(RookSdkAdaptor *adaptor, OvRenderManager *renderPool,
                                                     QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
    , m_renderPool(renderPool)
{
    connectEngineTo(
        adaptor, &RookSdkAdaptor::sigMediaFileEvent, this, "ShareMediaPlayerPresenter::mediaFileEvent",
        [this](const RookSDK::OvMediaFileEventType &type, const RookSDK::OvMediaFileEventArg &arg) {
            emit mediaFileEvent(int(type), arg.position, arg.duration, arg.playing);
        });
}

ShareMediaPlayerPresenter *ShareMediaPlayerPresenter::forProcess(QObject *parent)
{
    // Each call makes a new object; the parent deletes it, and without a parent the caller has to.
    return new ShareMediaPlayerPresenter(RookSdkAdaptor::getInstance(), OvRenderManager::instance(), parent);
}

MediaFileProbe ShareMediaPlayerPresenter::probe(const QString &path) const
{
    return probeMediaFile(m_adaptor, path);
}

void ShareMediaPlayerPresenter::startCapture(const QString &path)
{
    // One encoding for every capture road: the engine reads the path as UTF-8.
    const QByteArray utf8 = QDir::toNativeSeparators(path).toUtf8();
    RookSDK::OvContentInfo content;
    // constData() points into utf8, so the bytes need a named variable that outlives the
    // startContentCapture call.
    content.sourceName = utf8.constData();
    m_adaptor->startContentCapture(RookSDK::OvContentCaptureType_MediaFile, content, true);
}

void ShareMediaPlayerPresenter::pauseCapture()
{
    m_adaptor->pauseContentCapture();
}

void ShareMediaPlayerPresenter::resumeCapture()
{
    m_adaptor->resumeContentCapture();
}

void ShareMediaPlayerPresenter::stopCapture()
{
    m_adaptor->stopContentCapture();
}

void ShareMediaPlayerPresenter::seekCapture(qint64 milliseconds)
{
    m_adaptor->seekContentCapture(milliseconds);
}

void ShareMediaPlayerPresenter::startSharing(int mediaType)
{
    // The number is cast to the engine's enum without a check, so pass only 1 or 3.
    m_adaptor->startContentSharing(RookSDK::OvDualStreamMode(mediaType), true, false);
}

void ShareMediaPlayerPresenter::adjustVolume(float volume)
{
    m_adaptor->adjustContentVolume(volume);
}

OvVideoCell *ShareMediaPlayerPresenter::takeContentCell()
{
    return m_renderPool->getOvVideoCell(0, RenderOriginLocalContent);
}

void ShareMediaPlayerPresenter::returnContentCell(OvVideoCell *cell)
{
    // The cell is marked for reuse, not deleted, and must not be null.
    cell->setRecycle(true);
}
