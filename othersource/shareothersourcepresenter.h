#pragma once

#include <QList>
#include <QObject>
#include <QString>

class OvRenderManager;
class OvVideoCell;
class RookSdkAdaptor;
class VideoCaptureManager;
struct OvVideoCapture;

// The bundle of the other-video-source windows' pictures, registered while a window lives.
inline constexpr char kOtherSourceBundle[] = "OvPlayer.rcc";

// What the other-video-source windows need of the engine and the meeting kit: the camera list, the
// engine's second camera, the render pool's spare local tile and the engine's second local preview drawn
// into it. GUI thread only.
class ShareOtherSourcePresenter : public QObject
{
    Q_OBJECT
public:
    // The cameras of that adaptor and the tiles of that pool.
    ShareOtherSourcePresenter(RookSdkAdaptor *adaptor, OvRenderManager *renderPool,
                              QObject *parent = nullptr);
    // The process's adaptor and render pool.
    static ShareOtherSourcePresenter *forProcess(QObject *parent);

    QList<OvVideoCapture> cameras() const;
    // The camera shared beside the meeting's own one.
    void chooseSecondCamera(const QString &devId);
    // The pool's spare local tile, marked in use.
    OvVideoCell *takeSpareTile();
    // Clears the second preview drawn into the tile and hands the tile back to the pool.
    void returnTile(OvVideoCell *tile);

signals:
    void camerasChanged();

private:
    RookSdkAdaptor *m_adaptor;
    VideoCaptureManager *m_cameras;
    OvRenderManager *m_renderPool;
};
