#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QUrl>

class MeetingBoardEngine;
class MeetingNotifyWidget;
class OvMeetingDataProvider;
class QStringList;
class QWidget;
class ShareMediaPlayer;
class ShareOtherSourceSelect;
class ShareOtherSourceVideo;
class whiteboard;
struct shareOtherSourceMsg;

// What the whiteboard, media files and other sources need of the meeting window. Their share itself is
// the local share's: the window passes the requests to start, pause, restart and end it on.
class MeetingBoardAndMediaHost
{
public:
    virtual ~MeetingBoardAndMediaHost() = default;

    // The window: the screen the player and the source list open on.
    virtual QWidget *boardWindow() = 0;
    virtual OvMeetingDataProvider *boardData() const = 0;
    virtual MeetingNotifyWidget *boardBanner() const = 0;
    virtual void boardNotifyWindows(int event, int mask) = 0;
    // The window's signal the whiteboard closes on.
    virtual void boardCloseWhiteboard(whiteboard *board) = 0;
    // The picker, parent of the file dialog; null when none is open.
    virtual QWidget *boardPicker() const = 0;

    // The local share: the picker lists no windows while files are chosen; the chosen file or source is
    // shared; the player's pause and resume show on the share toolbar, which the whiteboard also shows.
    virtual void boardChoosingMedia(bool on) = 0;
    virtual void boardStartShare() = 0;
    virtual void boardShareOtherSource(int type, const QString &name) = 0;
    virtual void boardClosePicker() = 0;
    virtual void boardStopShare() = 0;
    virtual void boardRestartShare() = 0;
    virtual void boardStopForNextFile() = 0;
    virtual void boardShowSharePaused(bool paused) = 0;
    virtual void boardShowShareToolbar() = 0;
    virtual void boardWhiteboardClosed() = 0;
};

// The board and the media of a meeting: the whiteboard (started here or by another participant), media
// files with their player, and other video sources with their list and preview. The window forwards its
// whiteboard reports here. GUI thread only.
class MeetingBoardAndMedia
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingBoardAndMedia(MeetingBoardAndMediaHost *host, MeetingBoardEngine *engine);
    ~MeetingBoardAndMedia();

    // The windows close with the meeting window: the player first, the others after the local share's.
    void closeMediaPlayer();
    void release();

    // The whiteboard.
    void onWhiteboardStart(const QString &title, const QString &ownerUri);
    void startOwnWhiteboard(const QString &title, const QString &ownerUri);
    void onWhiteboardStop();
    // The conference management changed who may end the whiteboard for everybody.
    void onWhiteboardManagementChanged(bool disableWhiteboard);
    void closeWhiteboardFromWindow();
    bool whiteboardShown() const { return !m_whiteboard.isNull(); }
    // Where the whiteboard's window lies on the screens, empty without one.
    QRect whiteboardRect() const;

    // Media files and other sources.
    void openMediaFileShare();
    void pauseMedia(bool pause);
    void openOtherSourceSelect();
    void onOtherSourceShareStarted();
    // The own share ends: the preview and the player go; the player's own close report is not heard.
    void onOwnShareClosing();

    // What the tests read.
    whiteboard *board() const;
    ShareMediaPlayer *player() const;

private:
    QWidget *window() { return m_host->boardWindow(); }
    void shareMediaFiles(bool add);
    void showShareMediaPlayer(const QStringList &files);
    void onMediaPlayerAction(int action);
    void onOtherSourceChosen(const shareOtherSourceMsg &message);
    void startWhiteboardShare(const QString &title, const QString &ownerUri, bool startedHere);
    void onRecvCloseWhiteboardflag();

    MeetingBoardAndMediaHost *m_host;
    MeetingBoardEngine *m_engine;
    // The context of this component's connections and delayed steps: they end with it.
    QObject m_context;
    QPointer<ShareMediaPlayer> m_mediaPlayer;
    QPointer<ShareOtherSourceSelect> m_otherSourceSelect;
    QPointer<ShareOtherSourceVideo> m_otherSourceVideo;
    QPointer<whiteboard> m_whiteboard;
    QUrl m_mediaFolder;
};
