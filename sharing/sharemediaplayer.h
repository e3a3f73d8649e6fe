#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;

// The player of a media-file share: a playlist and the controls, each reported as one action number
// (0 add files, 2 paused, 3 resumed, 4 stop, 5 replace the share, 6 stop for a new item). Playing itself
// is the engine's. GUI thread only.
class ShareMediaPlayer : public QWidget
{
    Q_OBJECT
public:
    explicit ShareMediaPlayer(bool alreadySharing, QWidget *parent = nullptr);

    // Adds the files; a player made while a share already ran asks once to replace it.
    void openMediaFiles(const QStringList &files);
    // Puts the files in place of the earlier entries and makes the first one current.
    void appendMediaFiles(const QStringList &files);
    void pause();
    void play();

    QStringList playlist() const { return m_files; }
    int currentIndex() const { return m_current; }
    bool isPaused() const { return m_paused; }

signals:
    void mediaAction(int action);

private:
    void refreshList();

    bool m_alreadySharing;
    bool m_replaceAsked = false;
    bool m_paused = false;
    QStringList m_files;
    int m_current = -1;
    QListWidget *m_list;
};
