#pragma once

#include "mediaplaybackmode.h"

#include <QObject>
#include <QStringList>

// The media player's playlist: the file paths in order, the current one, and the play mode that decides
// which comes next and which came before. The same path may occur twice; every look-up finds its first
// occurrence. Knows nothing of the engine or of widgets: the player follows its signals. GUI thread.
class ShareMediaPack : public QObject
{
    Q_OBJECT

public:
    explicit ShareMediaPack(QObject *parent = nullptr);

    // Appends the paths; the first of them becomes current when nothing is.
    void addMedia(const QStringList &paths);
    QString mediaAt(int index) const;
    int count() const;
    int indexOf(const QString &path) const;
    int currentIndex() const;
    QString currentMedia() const;
    // What next() or previous() would make current; empty when there is nothing. In random mode each call
    // draws anew.
    QString nextMedia() const;
    QString previousMedia() const;
    void setCurrentMedia(const QString &path);
    // Removing the current entry makes another current as the play mode says, or stops playback.
    void removeMedia(int index);
    void clear();
    void setPlaybackMode(MediaPlaylist::PlaybackMode mode);
    MediaPlaylist::PlaybackMode playbackMode() const;

public slots:
    void next();
    void previous();

signals:
    // Whether a next and a previous entry exist under the current mode.
    void mediaListChange(bool next, bool previous);
    // A path was appended at index; name is its file name.
    void mediaAdded(int index, QString name);
    // The current entry changed; empty when playback is to stop.
    void mediaChange(QString media);

private:
    // The current mode's rule; an unknown mode plays in sequence.
    MediaPlaylist::PlaybackMode rule() const;
    QString randomEntry() const;
    void announceNeighbours();

    QString m_current;
    QStringList m_mediaList;
    qint32 m_playbackMode = MediaPlaylist::Sequential;
};
