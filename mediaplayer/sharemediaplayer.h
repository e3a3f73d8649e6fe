#pragma once

#include <baseframelesswidget.h>

#include <QList>
#include <QPoint>

#include <cstdint>

namespace RookSDK {
// The engine's media type (0 not media, 1 audio, 3 video); the player only passes it on.
enum OvMediaFileType : std::int32_t;
} // namespace RookSDK

class OvPlayerAudioBackground;
class OvPlayerMediaItem;
class OvVideoCell;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class ShareMediaPack;
class ShareMediaPlayerPresenter;

// The player of a media-file share, 960 x 628 with its own title bar: a foldable playlist, the played video
// in the render pool's spare local cell (or a turning record for audio) and the control bar. It hands one
// file at a time to the engine, which plays and shares it; the player follows the engine's playing reports
// and never sets its playing state itself. It tells the meeting window what happened through mediaAction,
// and hands the borrowed cell back when it closes or goes. GUI thread only.
class ShareMediaPlayer : public BaseFramelessWidget
{
    Q_OBJECT
public:
    enum Action {
        AddMedia = 0,
        Pause = 2,
        Play = 3,
        Close = 4,
        RestartShare = 5,
        ChangeMediaType = 6,
    };
    Q_ENUM(Action)

    // openedDuringShare: a content share already ran when the player was made. presenter: the engine and
    // render-pool road (owned); none takes the process's.
    explicit ShareMediaPlayer(bool openedDuringShare, ShareMediaPlayerPresenter *presenter = nullptr);
    ~ShareMediaPlayer() override;

    // Adds the files to the playlist; the first file of an empty playlist starts playing.
    void openMediaFiles(const QStringList &files);
    // Replaces the playlist by the files, the first of them current.
    void appendMediaFiles(const QStringList &files);
    void play();
    void pause();

    ShareMediaPack *mediaPack() const { return m_pack; }
    // 0 opened, 1 playing, 2 paused, 3 stopped, 4 the engine's state report.
    int playState() const { return m_playState; }
    int currentType() const { return m_currentType; }
    qint64 duration() const { return m_duration; }
    float volume() const { return m_volume; }
    bool isMuted() const { return m_muted; }
    // The volume button's picture: 0 high, 1 middle, 2 low, 3 mute.
    int volumeLevel() const { return m_volumeLevel; }
    bool isPlaylistFolded() const { return m_playlistFolded; }
    OvVideoCell *videoCell() const { return m_videoCell; }
    QList<OvPlayerMediaItem *> items() const { return m_items; }

signals:
    void mediaAction(ShareMediaPlayer::Action action,
                     RookSDK::OvMediaFileType mediaType = RookSDK::OvMediaFileType(3));

public slots:
    // The engine's playing report (the presenter's mediaFileEvent).
    void onMediaFileEvent(int type, int position, int duration, bool flag);
    void mediaListChange(bool next, bool previous);
    void mediaAdded(int index, const QString &name);
    void mediaChange(const QString &media);
    void timeChanged(int time);

private slots:
    void on_maxBtn_clicked();
    void on_closeBtn_clicked();
    void on_addBtn_clicked();
    void on_playModeBtn_clicked();
    void on_deleteBtn_clicked();
    void on_playBtn_clicked();
    void on_micBtn_clicked();
    void on_playListWidget_cellDoubleClicked(int row, int column);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Form;
    enum DragMode { NoDrag = 0, TimeDrag = 2, VolumeDrag = 3 };

    void buildForm();
    void _updateSelected();
    void showEntryCount();
    void showMediaType(int type);
    void takeVideoCell();
    void releaseVideoCell();
    void removeRow(OvPlayerMediaItem *item);
    void clearPlaylist();
    void setPlayImages(bool playing);
    void setModeImages(int mode);
    void setVolumeFrom(float p);
    void placeVolumeHandle(float p);
    void placeTimeHandle(float p);
    void placeFoldButton();
    void placeTimeLabel();
    void toggleFold();
    void toggleFullScreen();
    // The handle position for a cursor x over a bar of that width with a handle of that width.
    static float handlePosition(int x, int barWidth, int handleWidth, bool press);

    Form *m_ui;
    ShareMediaPlayerPresenter *m_presenter;
    bool m_openedDuringShare;
    ShareMediaPack *m_pack;
    QList<OvPlayerMediaItem *> m_items;
    // The pool's cell, which lives as long as the process.
    OvVideoCell *m_videoCell = nullptr;
    int m_playState = 3;
    float m_volume = 0.5f;
    // What un-muting restores: the last volume above 0.
    float m_audibleVolume = 0.5f;
    int m_volumeLevel = 1;
    bool m_muted = false;
    QString m_totalTimeText;
    bool m_playlistFolded = false;
    // Where the window stood before it covered the screen.
    QPoint m_normalPosition;
    int m_dragMode = NoDrag;
    qint64 m_duration = 0;
    int m_currentType = 0;
    // One sharing request per file made current, once its capture had time to start.
    QTimer *m_sharingTimer;
};
