#pragma once

#include <mediafileadmission.h>

#include <QObject>
#include <QString>

class OvRenderManager;
class OvVideoCell;
class RookSdkAdaptor;

// The bundle of the media player's pictures, registered while a player lives.
inline constexpr char kMediaPlayerBundle[] = "OvPlayer.rcc";

// What the media player needs of the engine and the meeting kit: the media probe, the capture of one media
// file and its sharing, the shared volume, the engine's playing reports and the render pool's spare local
// cell that shows the played video. Paths go to the engine in UTF-8. GUI thread only.
class ShareMediaPlayerPresenter : public QObject
{
    Q_OBJECT
public:
    ShareMediaPlayerPresenter(RookSdkAdaptor *adaptor, OvRenderManager *renderPool,
                              QObject *parent = nullptr);
    // The process's adaptor and render pool.
    static ShareMediaPlayerPresenter *forProcess(QObject *parent);

    MediaFileProbe probe(const QString &path) const;
    void startCapture(const QString &path);
    void pauseCapture();
    void resumeCapture();
    void stopCapture();
    void seekCapture(qint64 milliseconds);
    // Shares the captured file as that media type (1 audio, 3 video).
    void startSharing(int mediaType);
    void adjustVolume(float volume);

    // The pool's spare local cell, marked in use.
    OvVideoCell *takeContentCell();
    void returnContentCell(OvVideoCell *cell);

signals:
    // A playing report of the engine (0 opened, 1 state, 2 playing, 3 paused, 4 stopped, 5 progress), with
    // the position and the duration in milliseconds and the playing report's flag.
    void mediaFileEvent(int type, int position, int duration, bool flag);

private:
    RookSdkAdaptor *m_adaptor;
    OvRenderManager *m_renderPool;
};
