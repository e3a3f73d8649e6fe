/*
 * Holds an ordered list of paths and the current one, kept as a path, so its position is searched
 * for whenever needed. The mode picks the neighbour, next() and previous() pass it to
 * setCurrentMedia(), and that announces the change. Changes to the list, the current entry or the
 * mode end by signalling whether neighbours exist.
 */
#include "sharemediapack.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

ShareMediaPack::ShareMediaPack(QObject *parent)
    : QObject(parent)
{
    // The player's play-mode menu hands modes over by signal.
    MediaPlaylist::registerPlaybackMode();
}

void ShareMediaPack::addMedia(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    const bool hadCurrent = !m_current.isEmpty();
    const int oldCount = m_mediaList.size();
    for (int i = 0; i < paths.size(); ++i) {
        m_mediaList.append(paths.at(i));
        // Indices continue the old list: two paths added to three entries are announced as 3 and
        // 4, before the first can become current.
        emit mediaAdded(oldCount + i, QFileInfo(paths.at(i)).fileName());
    }
    if (!hadCurrent)
        setCurrentMedia(paths.first());
    announceNeighbours();
}

QString ShareMediaPack::mediaAt(int index) const
{
    // value() returns an empty string for an index out of range, where at() would assert.
    return m_mediaList.value(index);
}

int ShareMediaPack::count() const
{
    return m_mediaList.size();
}

int ShareMediaPack::indexOf(const QString &path) const
{
    return m_mediaList.indexOf(path);
}

int ShareMediaPack::currentIndex() const
{
    return indexOf(m_current);
}

QString ShareMediaPack::currentMedia() const
{
    return m_current;
}

QString ShareMediaPack::nextMedia() const
{
    const int i = currentIndex();
    const int n = count();
    switch (rule()) {
    case MediaPlaylist::CurrentItemInLoop:
        return m_current;
    case MediaPlaylist::Random:
        return randomEntry();
    case MediaPlaylist::Loop:
        // With no current entry i is -1, so this yields the first one; after the last of three, (2
        // + 1) % 3 wraps to 0.
        return n == 0 ? QString() : m_mediaList.at((i + 1) % n);
    default:
        return i < 0 || i == n - 1 ? QString() : m_mediaList.at(i + 1);
    }
}

QString ShareMediaPack::previousMedia() const
{
    const int i = currentIndex();
    switch (rule()) {
    case MediaPlaylist::CurrentItemInLoop:
        return m_current;
    case MediaPlaylist::Random:
        return i < 0 ? QString() : randomEntry();
    // Unlike the step forward, this one needs a current entry; from index 0 it wraps to the last.
    case MediaPlaylist::Loop:
        return i < 0 ? QString() : m_mediaList.at(i > 0 ? i - 1 : count() - 1);
    default:
        return i < 1 ? QString() : m_mediaList.at(i - 1);
    }
}

// Does not compare with the old path, so looping over one entry announces the same path again. The
// member is set first, so slots already read the new value.
void ShareMediaPack::setCurrentMedia(const QString &path)
{
    m_current = path;
    emit mediaChange(path);
    announceNeighbours();
}

void ShareMediaPack::removeMedia(int index)
{
    // A negative index removes the first entry.
    const int k = std::max(index, 0);
    const int n = count();
    if (k >= n)
        return;
    if (n == 1) {
        m_mediaList.removeAt(k);
        setCurrentMedia(QString());
        return;
    }
    // Looked up before the removal, since afterwards the path may be missing or found at a later
    // duplicate.
    const int i = currentIndex();
    m_mediaList.removeAt(k);
    if (k != i) {
        announceNeighbours();
        return;
    }
    const int remaining = n - 1;
    switch (rule()) {
    case MediaPlaylist::Random:
        setCurrentMedia(randomEntry());
        break;
    case MediaPlaylist::CurrentItemInLoop:
        setCurrentMedia(QString());
        break;
    case MediaPlaylist::Loop:
        // The follower has moved into slot i. Of four entries, removing index 1 plays the new
        // index 1; removing index 3 gives 3 % 3 = 0, the first.
        setCurrentMedia(m_mediaList.at(i % remaining));
        break;
    default:
        setCurrentMedia(k == n - 1 ? QString() : m_mediaList.at(i));
        break;
    }
}

void ShareMediaPack::clear()
{
    m_current.clear();
    m_mediaList.clear();
    emit mediaListChange(false, false);
}

void ShareMediaPack::setPlaybackMode(MediaPlaylist::PlaybackMode mode)
{
    m_playbackMode = mode;
    announceNeighbours();
}

MediaPlaylist::PlaybackMode ShareMediaPack::playbackMode() const
{
    return MediaPlaylist::PlaybackMode(m_playbackMode);
}

void ShareMediaPack::next()
{
    const QString media = nextMedia();
    // Without a neighbour the current entry stays and nothing is announced.
    if (!media.isEmpty())
        setCurrentMedia(media);
}

void ShareMediaPack::previous()
{
    const QString media = previousMedia();
    if (!media.isEmpty())
        setCurrentMedia(media);
}

MediaPlaylist::PlaybackMode ShareMediaPack::rule() const
{
    switch (m_playbackMode) {
    case MediaPlaylist::CurrentItemInLoop:
    case MediaPlaylist::Loop:
    case MediaPlaylist::Random:
        return MediaPlaylist::PlaybackMode(m_playbackMode);
    default:
        return MediaPlaylist::Sequential;
    }
}

QString ShareMediaPack::randomEntry() const
{
    const int n = count();
    return n == 0 ? QString() : m_mediaList.at(int(QRandomGenerator::global()->bounded(quint32(n))));
}

void ShareMediaPack::announceNeighbours()
{
    // In random mode these draws are discarded and only tell whether an entry exists; next() draws
    // again.
    emit mediaListChange(!nextMedia().isEmpty(), !previousMedia().isEmpty());
}
