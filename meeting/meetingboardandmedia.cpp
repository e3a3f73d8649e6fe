// The board and the media of a meeting: the whiteboard, media files and their player, other video
// sources.
#include "meetingboardandmedia.h"

#include "meetingnotifywidget.h"
#include "meetingwindowengine.h"

#include <filechooser.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovstatisticsmanager.h>
#include <ovtoast.h>
#include <sharemediaplayer.h>
#include <shareothersourceselect.h>
#include <shareothersourcevideo.h>
#include <whiteboard.h>
#include <windowsystem.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

namespace {

// Marked for translation here and translated in shareMediaFiles with QCoreApplication::translate.
// Both places name the context "MeetingWindow", and the lookup fails to find the translation if
// just one of them changes.
const char kMediaFilter[] =
    QT_TRANSLATE_NOOP("MeetingWindow", "Media Files(*.wmv *.mp4 *.mpeg *.avi *.mov *.rmvb *.mkv *.3gp *.mp3 "
                                       "*.wav *.wma)");

// Called when the board was started here, so a board that another participant opened is not
// reported from this side.
void reportWhiteboardEvent()
{
    OvStatisticsManager::instance()->reportEvent(
        2, QStringLiteral("content"), {{QStringLiteral("contentType"), QStringLiteral("whiteboard")}});
}

} // namespace

// --- Construction and release ---

MeetingBoardAndMedia::MeetingBoardAndMedia(MeetingBoardAndMediaHost *host, MeetingBoardEngine *engine)
    : m_host(host)
    , m_engine(engine)
    , m_mediaFolder(QUrl::fromLocalFile(userFolder(QStandardPaths::MoviesLocation)))
{}

// The QPointer members do not own their windows, so nothing is closed here: closeMediaPlayer() and
// release() do that beforehand. Destroying m_context ends the connections whose lambdas hold this
// object.
MeetingBoardAndMedia::~MeetingBoardAndMedia() = default;

// The media player is left out on purpose of order: closeMediaPlayer() ends it earlier. The
// pointers are not reset here; each QPointer turns null once the deferred deletion has run.
void MeetingBoardAndMedia::release()
{
    // The list converts the QPointers to plain pointers, and a window that was not opened or is
    // already deleted comes out as null, hence the test in the loop.
    for (QWidget *window :
         std::initializer_list<QWidget *>{m_otherSourceSelect, m_otherSourceVideo, m_whiteboard}) {
        if (window) {
            window->close();
            window->deleteLater();
        }
    }
}

whiteboard *MeetingBoardAndMedia::board() const
{
    return m_whiteboard;
}

ShareMediaPlayer *MeetingBoardAndMedia::player() const
{
    return m_mediaPlayer;
}

// --- Media files ---

void MeetingBoardAndMedia::openMediaFileShare()
{
    m_host->boardChoosingMedia(true);
    // The remembered folder may have been removed or unplugged since the last share, in which case
    // the dialog starts in the user's movies folder again.
    if (!QFileInfo(m_mediaFolder.toLocalFile()).isDir())
        m_mediaFolder = QUrl::fromLocalFile(userFolder(QStandardPaths::MoviesLocation));
    // The dialog runs inside this call, and all its early returns come back here, so the choosing
    // mark set above is cleared after a cancel too.
    shareMediaFiles(false);
    m_host->boardChoosingMedia(false);
}

// Chooses files, drops those the engine cannot play and shares the rest. With add set the request
// came from the player, and the files join it. A partly refused choice still goes on: of three
// files with one refused, the toast shows and two are shared.
void MeetingBoardAndMedia::shareMediaFiles(bool add)
{
    const QStringList chosen =
        IFileChooser::instance()->chooseFiles(m_host->boardPicker(), tr("打开"), m_mediaFolder.toLocalFile(),
                                              QCoreApplication::translate("MeetingWindow", kMediaFilter));
    if (chosen.isEmpty())
        return;
    // The filter gives one reason for the whole choice: 1 words the toast as too high a
    // resolution, any other value as an unrecognized file.
    int reason = 0;
    const QStringList kept = m_engine->filterUnsupportedMediaFiles(chosen, &reason);
    if (kept.size() < chosen.size()) {
        const QString text =
            reason == 1 ? tr("视频分辨率过高，目前不支持超过1080p的视频共享") : tr("无法识别该文件");
        // Files added from the player are refused over the player, which the user looks at; there the toast
        // is a window of its own, or the played video would cover it.
        const bool overPlayer = add && m_mediaPlayer;
        QWidget *over = overPlayer ? static_cast<QWidget *>(m_mediaPlayer) : m_host->boardBanner();
        OvToast::instance()->showStyledToast(text, over, 1, QStringLiteral("#4A4A4A"),
                                             QStringLiteral("white"), false, QString(), overPlayer, QPoint());
    }
    if (kept.isEmpty())
        return;
    // The player can disappear while the file dialog is open. The QPointer is then null, and the
    // added files start a new share instead of being lost.
    if (add && m_mediaPlayer) {
        m_mediaPlayer->openMediaFiles(kept);
        return;
    }
    // Requested before the player is made, so the isContentSharing() handed to a new player's
    // constructor is read after this request.
    m_host->boardStartShare();
    showShareMediaPlayer(kept);
}

// Needs at least one file, since files.first() is read unchecked; shareMediaFiles returns earlier
// on an empty list. An existing player gets the files appended and keeps its place on the screen,
// while a new one is connected, loaded and centred.
void MeetingBoardAndMedia::showShareMediaPlayer(const QStringList &files)
{
    m_mediaFolder = QUrl::fromLocalFile(QFileInfo(files.first()).absolutePath());
    if (m_mediaPlayer) {
        m_mediaPlayer->appendMediaFiles(files);
    } else {
        m_mediaPlayer =
            new ShareMediaPlayer(m_engine->isContentSharing(), m_engine->makeMediaPlayerPresenter());
        QObject::connect(m_mediaPlayer, &ShareMediaPlayer::mediaAction, &m_context,
                         [this](ShareMediaPlayer::Action action) { onMediaPlayerAction(action); });
        m_mediaPlayer->openMediaFiles(files);
        // screenAt gives null when the window's centre lies on no screen, for example when it is
        // dragged partly outside; the primary screen serves then.
        QScreen *under = QGuiApplication::screenAt(window()->geometry().center());
        const QRect area = (under ? under : QGuiApplication::primaryScreen())->availableGeometry();
        // Half the player's size is taken off the area's centre. In a 1920 by 1040 area at the
        // origin the centre is (959, 519), so an 800 by 600 player goes to (559, 219).
        m_mediaPlayer->move(area.center() - QPoint(m_mediaPlayer->width() / 2, m_mediaPlayer->height() / 2));
    }
    m_mediaPlayer->show();
}

// The case numbers are the values of ShareMediaPlayer::Action, passed as int, so reordering that
// enum changes what happens here. Values without a case are ignored.
void MeetingBoardAndMedia::onMediaPlayerAction(int action)
{
    switch (action) {
    case 0:
        shareMediaFiles(true);
        break;
    case 2:
        m_host->boardShowSharePaused(true);
        break;
    case 3:
        m_host->boardShowSharePaused(false);
        break;
    case 4:
        m_host->boardStopShare();
        break;
    case 5:
        m_host->boardRestartShare();
        break;
    case 6:
        m_host->boardStopForNextFile();
        break;
    default:
        break;
    }
}

// The window itself ends the player here: the player's own close report must not end the share again.
void MeetingBoardAndMedia::closeMediaPlayer()
{
    if (!m_mediaPlayer)
        return;
    // The member is cleared and the connection cut before close(), so code that runs during the
    // closing finds no player and hears no action. deleteLater keeps the object alive when the
    // call comes from one of its own signals.
    ShareMediaPlayer *player = m_mediaPlayer;
    m_mediaPlayer = nullptr;
    QObject::disconnect(player, &ShareMediaPlayer::mediaAction, &m_context, nullptr);
    player->close();
    player->deleteLater();
}

void MeetingBoardAndMedia::pauseMedia(bool pause)
{
    if (!m_mediaPlayer)
        return;
    if (pause)
        m_mediaPlayer->pause();
    else
        m_mediaPlayer->play();
}

// --- Other video sources ---

void MeetingBoardAndMedia::openOtherSourceSelect()
{
    // A visible list stays as it is. One that exists but is hidden is replaced, so its content and
    // the window mode given to it are fresh.
    if (m_otherSourceSelect && m_otherSourceSelect->isVisible())
        return;
    if (m_otherSourceSelect) {
        m_otherSourceSelect->close();
        m_otherSourceSelect->deleteLater();
    }
    m_otherSourceSelect =
        new ShareOtherSourceSelect(m_host->boardData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting,
                                   nullptr, m_engine->makeOtherSourcePresenter());
    QScreen *under = QGuiApplication::screenAt(window()->geometry().center());
    const QRect area = (under ? under : QGuiApplication::primaryScreen())->availableGeometry();
    m_otherSourceSelect->move(area.center() -
                              QPoint(m_otherSourceSelect->width() / 2, m_otherSourceSelect->height() / 2));
    m_otherSourceSelect->show();
    // A queued delivery of the signal can carry this type just when it is registered under its
    // name.
    qRegisterMetaType<shareOtherSourceMsg>("shareOtherSourceMsg");
    QObject::connect(m_otherSourceSelect, &ShareOtherSourceSelect::sendSiginal, &m_context,
                     [this](const shareOtherSourceMsg &message) { onOtherSourceChosen(message); });
}

void MeetingBoardAndMedia::onOtherSourceChosen(const shareOtherSourceMsg &message)
{
    m_host->boardClosePicker();
    m_host->boardShareOtherSource(message.type, message.value);
    // Done after message has been read, as the reference may point into the list that sent it.
    // This runs inside the list's own signal, so the list is deleted later and not at once.
    if (m_otherSourceSelect) {
        m_otherSourceSelect->close();
        m_otherSourceSelect->deleteLater();
        m_otherSourceSelect = nullptr;
    }
}

// The preview of the shared source; closing it ends the share.
void MeetingBoardAndMedia::onOtherSourceShareStarted()
{
    m_otherSourceVideo = new ShareOtherSourceVideo(nullptr, m_engine->makeOtherSourcePresenter());
    QObject::connect(m_otherSourceVideo, &ShareOtherSourceVideo::closeSiginal, &m_context,
                     [this] { m_host->boardStopShare(); });
}

void MeetingBoardAndMedia::onOwnShareClosing()
{
    if (m_otherSourceVideo) {
        m_otherSourceVideo->stopPreview();
        m_otherSourceVideo->close();
        m_otherSourceVideo->deleteLater();
        m_otherSourceVideo = nullptr;
    }
    // The player is deleted without close(), unlike in closeMediaPlayer(), where the connection is
    // cut first.
    if (m_mediaPlayer) {
        m_mediaPlayer->deleteLater();
        m_mediaPlayer = nullptr;
    }
}

// --- Whiteboard ---

void MeetingBoardAndMedia::onWhiteboardStart(const QString &title, const QString &ownerUri)
{
    startWhiteboardShare(title, ownerUri, false);
}

void MeetingBoardAndMedia::startOwnWhiteboard(const QString &title, const QString &ownerUri)
{
    startWhiteboardShare(title, ownerUri, true);
}

// Common path for boards started here and boards reported by others. The window, the toolbar and
// the notification belong to the first call; a repeated report for an open board just renews the
// title and the share state.
void MeetingBoardAndMedia::startWhiteboardShare(const QString &title, const QString &ownerUri,
                                                bool startedHere)
{
    OvShareState &share = m_host->boardData()->shareState();
    // Kind 1 is the whiteboard. Any other kind, 0 included, first has content sharing stopped, so
    // the two do not run together.
    if (share.shareKind != 1) {
        m_engine->stopContentSharing();
        share.shareKind = 1;
    }
    if (!m_whiteboard) {
        m_whiteboard = new whiteboard(nullptr, m_engine->makeWhiteboardPresenter());
        m_whiteboard->setCloseAllowed(!share.disableWhiteboard);
        m_whiteboard->setSavePicturePath(m_host->boardData()->meetingConfig().whiteboardSavePath);
        QObject::connect(m_whiteboard, &whiteboard::closewhiteboard, &m_context,
                         [this] { onRecvCloseWhiteboardflag(); });
        m_whiteboard->showBoard(true);
        m_host->boardShowShareToolbar();
        // A board reported by the meeting is already running, so the engine is asked to start one
        // just for the user's own.
        if (startedHere) {
            m_engine->startWhiteboard();
            reportWhiteboardEvent();
        }
        m_host->boardNotifyWindows(WindowEvent_ShareStateChanged, WindowKind_Meeting | WindowKind_DualWindow);
    }
    m_whiteboard->setTitleText(title);
    if (m_host->boardData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting)
        m_host->boardBanner()->setShareForm(true);
    share.further = ownerUri == m_engine->localCallUri();
    share.localShareKind = 1;
}

// The pointer is cleared and the connection cut before close(), so the closing signal cannot run
// onRecvCloseWhiteboardflag as well. It is called once below, and not at all if the share state
// has already left kind 1.
void MeetingBoardAndMedia::onWhiteboardStop()
{
    if (m_whiteboard) {
        whiteboard *board = m_whiteboard;
        m_whiteboard = nullptr;
        board->disconnect(&m_context);
        board->close();
        board->deleteLater();
    }
    if (m_host->boardData()->shareState().shareKind == 1)
        onRecvCloseWhiteboardflag();
}

// Without an open board nothing is kept here; the next board reads disableWhiteboard from the
// share state when it is made.
void MeetingBoardAndMedia::onWhiteboardManagementChanged(bool disableWhiteboard)
{
    if (m_whiteboard)
        m_whiteboard->setCloseAllowed(!disableWhiteboard);
}

// Reached from the board's own closing signal and from onWhiteboardStop. The share state is reset
// before the windows are notified, so a window that reads it on the event sees no share.
void MeetingBoardAndMedia::onRecvCloseWhiteboardflag()
{
    m_host->boardWhiteboardClosed();
    OvShareState &share = m_host->boardData()->shareState();
    share.shareKind = 0;
    share.further = false;
    m_host->boardNotifyWindows(WindowEvent_ShareStateChanged, WindowKind_Meeting | WindowKind_DualWindow);
}

void MeetingBoardAndMedia::closeWhiteboardFromWindow()
{
    m_host->boardCloseWhiteboard(m_whiteboard);
}

QRect MeetingBoardAndMedia::whiteboardRect() const
{
    return m_whiteboard ? WindowSystem::instance()->windowRect(m_whiteboard->winId()) : QRect();
}
