/*
 * Runs the small floating window that takes over when the meeting window is minimised: one
 * picture, or a waiting-room panel, above a row of four buttons. Window events show and hide it,
 * and data events refresh it while it is visible. Its layout request goes out through
 * collectLayoutRequests(); the answer reaches refreshLayout(), which chooses the cell kept in
 * m_cell, and frames are then passed to that cell if their source matches. Cells are borrowed from
 * OvRenderManager and handed back when the window hides, so a later show has to obtain one again.
 */
#include "sharescreen_suspendedwindow.h"

#include "handupdialog.h"
#include "meetingbarsresources.h"
#include "suspendwaitroomwidget.h"

#include <audiomanager.h>
#include <captureaffinity.h>
#include <imagebutton.h>
#include <imeetingcontroller.h>
#include <logging.h>
#include <modalrun.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovrendermanager.h>
#include <ovvideocell.h>
#include <videocapturemanager.h>
#include <windowsystem.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char kSmallViewTag[] = "[SmallView]";
const QString kShareOptionsSetting = QStringLiteral("tamaro://qt.user.service/shareContent/options");
constexpr int kLayoutRequestFloating = 10;
// A single bit of stream.flags, tested with &: flags of 0x0A count as own, 0x06 do not.
constexpr int kStreamFlagOwn = 0x08;
constexpr int kVideoReceived = 5;
constexpr int kWindowStateMinimized = 2;

// The ids are the object names given in the constructor's button table, so renaming a button means
// changing this string and the button() lookups too.
const char kButtonStyle[] =
    "#btnClose,#btnStopCam,#btnVoice,#btnRestoreScreen{background-color:#242936;"
    "border-radius:3px;}"
    "#btnClose:hover,#btnStopCam:hover,#btnVoice:hover,#btnRestoreScreen:hover,"
    "#btnClose:pressed,#btnStopCam:pressed,#btnVoice:pressed,#btnRestoreScreen:pressed{"
    "background-color:rgba(255, 255, 255, 0.16);border-radius:3px;}";

// Goes by the data source, not the render id, so the local picture is recognised whatever id a
// stream carries. A null cell gives false.
bool showsLocalPreview(VideoCell *cell)
{
    return cell && cell->dataSourceId() == QLatin1String("LocalPreviewID");
}

} // namespace

// m_grid is built on m_videoWidget, so the class must declare the two members in that order. The
// engine is taken over and may be null; the methods here test it before use, and without it
// previews, device errors and the end of speaking are skipped.
ShareScreen_SuspendedWindow::ShareScreen_SuspendedWindow(IMeetingController *controller, QWidget *parent,
                                                         std::unique_ptr<SuspendedWindowEngine> engine)
    : BaseFramelessWidget(parent)
    , OvAbsLayoutWindow(controller)
    , m_engine(std::move(engine))
    , m_videoWidget(new QWidget(this))
    , m_grid(new QGridLayout(m_videoWidget))
{
    setObjectName(QStringLiteral("ShareScreen_SuspendedWindow"));
    setMinimumSize(240, 177);
    resize(240, 177);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_videoWidget->setObjectName(QStringLiteral("videoWidget"));
    m_videoWidget->setMinimumWidth(240);
    // Sizes add up by hand: 135 for the picture and 42 for the button row make the window's 177,
    // and four buttons of 60 make its 240. Changing one means changing the others, including the
    // resize in showEvent().
    m_videoWidget->setFixedHeight(135);
    m_grid->setObjectName(QStringLiteral("gridLayout_2"));
    m_grid->setSpacing(0);
    m_grid->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_videoWidget);
    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("horizontalWidget"));
    buttons->setMinimumWidth(240);
    buttons->setFixedHeight(42);
    auto *row = new QHBoxLayout(buttons);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // QT_TR_NOOP only marks the tips for translation; tr() in the loop looks them up at run time.
    // The row shows the buttons in table order.
    const struct
    {
        const char *name;
        int iconSize;
        const char *icon;
        const char *tip;
    } specs[] = {{"btnClose", 24, MeetingBarsResources::hideSmallWindowIcon, QT_TR_NOOP("隐藏")},
                 {"btnStopCam", 28, MeetingBarsResources::cameraIcon, QT_TR_NOOP("摄像头")},
                 {"btnVoice", 28, MeetingBarsResources::silentMicIcon, QT_TR_NOOP("麦克风")},
                 {"btnRestoreScreen", 28, MeetingBarsResources::exitSmallWindowIcon, QT_TR_NOOP("返回会议")}};
    for (const auto &spec : specs) {
        auto *button = new ImageButton(buttons);
        button->setObjectName(QLatin1String(spec.name));
        button->setFixedSize(60, 42);
        button->setIconSize(QSize(spec.iconSize, spec.iconSize));
        button->setIcon(QLatin1String(spec.icon), true);
        button->setToolTip(tr(spec.tip));
        button->setAccessibleName(button->toolTip());
        row->addWidget(button);
    }
    layout->addWidget(buttons, 0, Qt::AlignVCenter);

    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                   Qt::WindowStaysOnTopHint);
    setFramelessAttribute(OvFL::WMCombineStartMoved);
    auto *proxy = new QWidget(this);
    proxy->setAttribute(Qt::WA_TranslucentBackground);
    proxy->setAttribute(Qt::WA_StyledBackground);
    OvContainerWidget::create(this)->addWidget(proxy);
    // Stored as a QObject pointer, which is the type a reader has to ask the variant for.
    m_videoWidget->setProperty("ov.video.proxy.widget", QVariant::fromValue<QObject *>(proxy));
    proxy->show();
    setFramelessAttribute(OvFL::Effect, false);
    setFramelessAttribute(OvFL::DisplayScreenChanged);
    setBackgroundColor(QColor(0, 0, 0, 255));
    // The window drags from anywhere.
    setTitleBar(this, false);
    setAttribute(Qt::WA_TranslucentBackground, false);
    m_waitRoomWidget = new SuspendWaitRoomWidget(m_videoWidget);
    m_waitRoomWidget->hide();
    // The panel shares grid position 0, 0 with the video cells, so visibility and stacking decide
    // which of them is seen.
    m_grid->addWidget(m_waitRoomWidget, 0, 0);
    setStyleSheet(
        QStringLiteral("QWidget#horizontalWidget{background-color: #242936;} "
                       "QWidget#horizontalWidget:hover{ border-radius: 4px;background-color: #29D7E4FF;}"
                       "QWidget#ShareScreen_SuspendedWindow{background-color: #00000000;}") +
        QLatin1String(kButtonStyle));

    connect(button("btnClose"), &ImageButton::clicked, this, &QWidget::close);
    connect(button("btnStopCam"), &ImageButton::clicked, this,
            &ShareScreen_SuspendedWindow::_onRefreshCamera);
    connect(button("btnVoice"), &ImageButton::clicked, this, &ShareScreen_SuspendedWindow::_onRefreshVoice);
    connect(button("btnRestoreScreen"), &ImageButton::clicked, this,
            &ShareScreen_SuspendedWindow::requestRestore);
    if (m_engine)
        m_engine->watchDeviceErrors(
            this, [this](const RookSDK::OvMediaDevErrorParam &param) { logDeviceError(param); });
    hide();
}

ShareScreen_SuspendedWindow::~ShareScreen_SuspendedWindow()
{
    // Needed for a window destroyed while visible: by the time the base class hides it, virtual
    // calls no longer reach this class's hideEvent(), and the borrowed cell would not be handed
    // back.
    removeVideoCell();
}

// Finds a button by object name and gives null for an unknown one. Callers use the result
// directly, so the name must be one from the constructor's table.
ImageButton *ShareScreen_SuspendedWindow::button(const char *name) const
{
    return findChild<ImageButton *>(QLatin1String(name));
}

int ShareScreen_SuspendedWindow::windowKind() const
{
    return WindowKind_Suspended;
}

bool ShareScreen_SuspendedWindow::inWaitingRoom() const
{
    return dataProvider()->callInfo().conf.onHold;
}

// winId() creates the native window if there is none yet, so a hidden window can already be named
// in a layout request. The handle is read anew on each call because Qt may recreate the native
// window; a handle of 1234 becomes the text "1234".
QByteArray ShareScreen_SuspendedWindow::renderTargetId()
{
    m_renderTargetId = QByteArray::number(quint64(winId()));
    return m_renderTargetId;
}

bool ShareScreen_SuspendedWindow::ownsRenderTarget(const QString &renderTargetId) const
{
    // Before the first renderTargetId() call the stored id is empty; without this test an empty
    // argument would match it.
    return !m_renderTargetId.isEmpty() && renderTargetId == QString::fromLatin1(m_renderTargetId);
}

// Closing a visible window runs hideEvent(), which returns the cell. Deletion waits for the event
// loop, so this may be called from one of the window's own handlers, but the pointer must not be
// used afterwards.
void ShareScreen_SuspendedWindow::release()
{
    close();
    deleteLater();
}

void ShareScreen_SuspendedWindow::onWindowEvent(int event)
{
    switch (event) {
    case WindowEvent_Minimized:
        if (dataProvider()->shouldShowSuspendedWindow()) {
            // The layout is applied while this window is still hidden, a state
            // collectLayoutRequests() accepts when the meeting window is minimised. The window
            // itself appears later, from the timer in _showSuspendWindow().
            _updateLocalVideoView();
            controller->applyLayout();
            _showSuspendWindow();
        }
        break;
    case WindowEvent_Shown:
    case WindowEvent_Activated:
    case WindowEvent_ShareClosed:
        if (isVisible())
            hide();
        break;
    default:
        break;
    }
}

void ShareScreen_SuspendedWindow::onDataChanged(int event)
{
    // Events missed while hidden are not queued: showAndUpdate() reads the current state again on
    // the way to the next show.
    if (!isVisible())
        return;
    switch (event) {
    case DataEvent_ConfState:
        // Entering or leaving the waiting room shows up here, and showAndUpdate() swaps the panel
        // and the picture accordingly.
        showAndUpdate();
        break;
    case DataEvent_ConfMgmt:
    case DataEvent_LocalMediaState:
        _updateLocalVideoView();
        break;
    case DataEvent_MicEnergy:
        refreshLevelIcon();
        break;
    case DataEvent_AudioState:
        refreshVoiceIcon();
        break;
    default:
        break;
    }
}

// Prepares the content at once and shows the window 100 ms later. The timer is bound to this
// object, so it does not fire after destruction.
void ShareScreen_SuspendedWindow::_showSuspendWindow()
{
    showAndUpdate();
    QTimer::singleShot(100, this, [this] {
        // The state is checked again because it can change during the delay: if the meeting window
        // is restored within the 100 ms, the minimised test fails and the floating window stays
        // hidden.
        if (isHidden() && !(dataProvider()->shouldShowSuspendedWindow() &&
                            controller->testWindowState(kWindowStateMinimized)))
            return;
        // Only the first show picks a position; later ones keep the place the user dragged the
        // window to.
        if (m_firstShow) {
            m_firstShow = false;
            // The screen's own corner, also on a screen that does not start at the origin.
            const QRect area = screenArea();
            // QRect::right() is the last pixel inside, hence the + 1. For an area of 1920 by 1080
            // at the origin and a window of 240 by 177 this gives x = 1920 - 240 - 20 = 1660 and y
            // = 1080 - 177 - 100 = 803.
            move(area.right() + 1 - width() - 20, area.bottom() + 1 - height() - 100);
        }
        show();
    });
}

// Takes the screen under the window's centre, then the one marked primary, and falls back on Qt's
// primary screen if the list offers neither.
QRect ShareScreen_SuspendedWindow::screenArea() const
{
    const WindowSystem *system = WindowSystem::instance();
    const QList<ScreenInfo> screens = system->screens();
    const int index = system->screenAt(geometry().center());
    if (index >= 0)
        return screens.at(index).availableGeometry;
    for (const ScreenInfo &info : screens) {
        if (info.primary)
            return info.availableGeometry;
    }
    return QGuiApplication::primaryScreen()->availableGeometry();
}

void ShareScreen_SuspendedWindow::placeCell(VideoCell *cell)
{
    // Adding to the layout also makes the cell a child of m_videoWidget. During a swap two cells
    // briefly occupy this position.
    m_grid->addWidget(cell, 0, 0);
}

// Brings the content in line with the call state, whether or not the window is visible. In the
// waiting room the cell is just hidden and stays in m_cell; otherwise a missing cell is replaced
// by the local one and its preview is opened. m_cell can remain null if the manager has no such
// cell.
void ShareScreen_SuspendedWindow::showAndUpdate()
{
    if (inWaitingRoom()) {
        if (m_cell)
            m_cell->hide();
        if (m_waitRoomWidget)
            m_waitRoomWidget->show();
    } else {
        if (!m_cell) {
            const quint32 local = OvRenderManager::instance()->localRenderId(RenderOriginShareFloat);
            m_cell = static_cast<VideoCell *>(OvRenderManager::instance()->videoCell(local));
            logMessage(kSmallViewTag, 2, "%s,%p", "showAndUpdate", static_cast<void *>(m_cell));
            if (m_cell) {
                m_cell->setVideoInfo(dataProvider()->localVideoInfo());
                placeCell(m_cell);
                m_cell->setNameStripVisible(true);
                refreshLocalPreview(false);
            }
        }
        // In a hidden window the cell is left alone; showEvent() shows it when the window appears.
        if (m_cell && isVisible())
            m_cell->show();
        if (m_waitRoomWidget)
            m_waitRoomWidget->hide();
    }
    refreshVoiceIcon();
    refreshCameraIcon();
}

void ShareScreen_SuspendedWindow::refreshLocalPreview(bool close)
{
    // Looks up the local cell instead of using m_cell, which may hold another participant's stream
    // after a layout response.
    const quint32 local = OvRenderManager::instance()->localRenderId(RenderOriginShareFloat);
    OvVideoCell *cell = OvRenderManager::instance()->videoCell(local);
    if (!cell || !m_engine)
        return;
    logMessage(kSmallViewTag, 2, "%s", "ShareScreen_SuspendedWindow::_refreshLocalPreview");
    if (close)
        m_engine->closeLocalPreview(cell->renderId());
    else
        m_engine->openLocalPreview(cell->renderId());
}

void ShareScreen_SuspendedWindow::_updateLocalVideoView()
{
    refreshCameraIcon();
    refreshVoiceIcon();
    const OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    if (inWaitingRoom()) {
        logMessage(kSmallViewTag, 2, "%s", "ShareScreen_SuspendedWindow::_updateLocalVideoView");
        // local.vm is passed as the close argument: true closes the preview, false opens it.
        refreshLocalPreview(local.vm);
        return;
    }
    // A cell with someone else's stream must not receive the local details, so it is left to the
    // layout responses.
    if (m_cell && showsLocalPreview(m_cell) && isVisible())
        m_cell->setVideoInfo(local);
}

void ShareScreen_SuspendedWindow::collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests)
{
    // The second half covers the time between minimising and the delayed show, when the window is
    // still hidden but already needs a stream.
    const bool wanted = isVisible() || (dataProvider()->shouldShowSuspendedWindow() &&
                                        controller->testWindowState(kWindowStateMinimized));
    if (!wanted)
        return;
    // Called for its side effect of refreshing m_renderTargetId; the returned copy is not used.
    renderTargetId();
    RookSDK::OvUnityLayoutRequest request;
    // Points into the member; the adaptor copies the requests before the call returns.
    request.windowId = m_renderTargetId.constData();
    request.layoutMode = RookSDK::OvUnityLayoutMode(kLayoutRequestFloating);
    request.pageIndex = -1;
    request.cellsPerPage = -1;
    request.lockedPosition = -1;
    request.flag1 = false;
    request.windowModeFlag = false;
    requests.append(request);
}

// The window has room for one picture, so the first stream is taken and others are ignored. An
// empty response leaves the current picture in place.
void ShareScreen_SuspendedWindow::onLayoutResponse(const OvLayoutResponse &response)
{
    if (inWaitingRoom() || response.streams.isEmpty())
        return;
    refreshLayout(response.streams.first());
}

// Keeps the present cell if it already shows the stream, otherwise fetches the stream's cell and
// swaps. The new cell is shown before the old one is handed back, so a visible window has no gap
// between them. If the manager has no cell for the stream, m_cell becomes null and the old cell is
// still returned.
void ShareScreen_SuspendedWindow::refreshLayout(const RookSDK::OvVideoStreamInfo &stream)
{
    VideoCell *previous = m_cell;
    const bool own = stream.flags & kStreamFlagOwn;
    // The own stream counts as the same when the local preview is on display, even if the ids
    // differ: a preview with render id 7 is kept for an own stream with id 12.
    const bool same =
        previous && ((own && showsLocalPreview(previous)) || previous->renderId() == stream.renderId);
    VideoCell *next = previous;
    bool repaintContainer = false;
    if (!same) {
        next = static_cast<VideoCell *>(OvRenderManager::instance()->videoCell(stream.renderId));
        if (next) {
            // Hidden and put at the bottom first, so that it does not cover the old picture before
            // its details are set.
            next->hide();
            next->lower();
            placeCell(next);
        }
        repaintContainer = next != previous;
    } else {
        // With the cell kept, a repaint is needed only when video stops: going from state 5 to 3
        // repaints, 3 to 5 or 5 to 5 does not.
        repaintContainer =
            previous->videoInfo().videoState == kVideoReceived && stream.videoState != kVideoReceived;
    }
    if (next) {
        next->setVideoInfo(stream);
        next->setFocusActiveSpeaker(false);
        next->setNameStripVisible(true);
    }
    logMessage(kSmallViewTag, 2, "%s,equals:%d,pre:%p,new:%p,v:%d,isL:%d,refresh:%d", "refreshLayout", same,
               static_cast<void *>(previous), static_cast<void *>(next), isVisible(), own, repaintContainer);
    if (next != previous) {
        m_cell = next;
        if (m_cell && isVisible()) {
            m_cell->show();
            m_cell->raise();
            logMessage(kSmallViewTag, 2, "%s %p", "refreshLayout show 01", static_cast<void *>(m_cell));
        }
        if (previous) {
            previous->setRecycle(true);
            m_grid->removeWidget(previous);
            logMessage(kSmallViewTag, 2, "%s %p", "refreshLayout remove ", static_cast<void *>(previous));
        }
    }
    if (repaintContainer) {
        if (OvContainerWidget *container = OvContainerWidget::containerOf(this)) {
            if (QWidget *first = container->widgetAt(0))
                first->repaint();
        }
    }
    if (m_cell) {
        logMessage(kSmallViewTag, 2, "%s %p,%d,%d", "refreshLayout", static_cast<void *>(m_cell),
                   m_cell->isVisible(), isVisible());
        if (isVisible()) {
            m_cell->show();
            m_cell->raise();
            logMessage(kSmallViewTag, 2, "%s %p", "refreshLayout show 02", static_cast<void *>(m_cell));
        } else {
            // Remembered for showEvent(), which then seats the cell again even if it already
            // counts as visible.
            m_needUpdate = true;
        }
    } else if (!isVisible()) {
        m_needUpdate = true;
    }
}

// Hands the cell back without deleting it and forgets it. A second call finds m_cell null and does
// nothing, which matters because requestRestore() and the hideEvent() it causes both come here.
void ShareScreen_SuspendedWindow::removeVideoCell()
{
    if (!m_cell)
        return;
    logMessage(kSmallViewTag, 2, "%s,%p", "removeVideoCell", static_cast<void *>(m_cell));
    m_cell->setRecycle(true);
    m_grid->removeWidget(m_cell);
    m_cell = nullptr;
}

void ShareScreen_SuspendedWindow::onVideoFrameReady(const QString &dataSourceId,
                                                    const SDKVideoFrameWrapper &frame)
{
    // Frames from other sources are dropped, including late ones for a cell that has since been
    // replaced.
    if (!m_cell || m_cell->dataSourceId() != dataSourceId)
        return;
    const RookSDK::OvVideoFrame engineFrame = frame.engineFrame();
    // The local preview follows the user's own flipping setting; other streams carry the choice
    // with the frame.
    const bool mirror = showsLocalPreview(m_cell) ? dataProvider()->localVideoInfo().flipping : frame.mirror;
    m_cell->onVideoFrame(engineFrame, mirror);
}

// The order of the tests matters. CMF_Mute comes first, so it leads to the hand-up dialog even in
// the waiting room; waiting comes next and skips the check for an audio device that CMF_None
// makes.
void ShareScreen_SuspendedWindow::_onRefreshVoice()
{
    const OvMK::OvConfMicMuteFlag muteFlag = dataProvider()->callInfo().confMgmt.muteFlag;
    const bool waiting = inWaitingRoom();
    logMessage("UI", 2, "Audio: little click _bNeedHandup:%d _inWait:%d muteflag:%d",
               muteFlag == OvMK::CMF_Mute, waiting, int(muteFlag));
    if (muteFlag == OvMK::CMF_Mute) {
        auto *hint = new HandupDialog(nullptr);
        const QRect area = geometry();
        // Lines up the right edges and centres vertically: with the window at x 1660 and 240 wide,
        // a dialog of 300 goes to 1900 - 300 = 1600.
        hint->move(area.right() + 1 - hint->width(), area.center().y() - hint->height() / 2);
        ModalRun::exec(hint);
        // The dialog was made without a parent, so nothing else would delete it.
        delete hint;
    } else if (waiting) {
        controller->audioOperation(true);
    } else if (muteFlag == OvMK::CMF_None) {
        if (!AudioManager::instance()->deviceList(1).isEmpty())
            controller->audioOperation(true);
    } else if (muteFlag == OvMK::CMF_UnMute && m_engine) {
        m_engine->sendSpeakingEnd();
    }
}

void ShareScreen_SuspendedWindow::_onRefreshCamera()
{
    if (VideoCaptureManager::instance()->cameraList().isEmpty())
        return;
    // Flips vm in a local copy and passes that on as the request. The icon is not touched here; it
    // changes when refreshCameraIcon() next reads the provider.
    OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    local.vm = !local.vm;
    videoOperation(local, 2);
}

void ShareScreen_SuspendedWindow::requestRestore()
{
    // The cell is returned and the window hidden before the meeting window is told, so the
    // notified window finds this one already out of the way.
    removeVideoCell();
    hide();
    notifyWindows(WindowEvent_RestoreRequested, WindowKind_Meeting);
    logMessage(kSmallViewTag, 2, "Restore Screen Button clicked");
}

void ShareScreen_SuspendedWindow::logDeviceError(const RookSDK::OvMediaDevErrorParam &param)
{
    // Lets through only error 3 on a device type other than 0, and only while the window is shown;
    // the rest is dropped silently.
    if (isHidden() || param.error != 3 || param.devType == 0)
        return;
    logMessage("UI", 3, "%s, local device error - device type:%d, ordinal:%d, error:%d",
               "ShareScreen_SuspendedWindow::logDeviceError", param.devType, param.ordinal, param.error);
}

void ShareScreen_SuspendedWindow::refreshCameraIcon()
{
    ImageButton *camera = button("btnStopCam");
    // While the host keeps cameras off the button keeps the picture it shows.
    if (dataProvider()->callStateInfo().state.cameraDisabled) {
        camera->refreshIcon();
        return;
    }
    camera->setIcon(dataProvider()->localVideoInfo().vm
                        ? QString::fromLatin1(MeetingBarsResources::openCameraIcon)
                        : QString::fromLatin1(MeetingBarsResources::cameraIcon),
                    true);
}

void ShareScreen_SuspendedWindow::refreshVoiceIcon()
{
    const OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    ImageButton *voice = button("btnVoice");
    // Muted wins over waiting, and the level picture is used when neither applies.
    if (local.audioMuted)
        voice->setIcon(QString::fromLatin1(MeetingBarsResources::openMicIcon), true);
    else if (inWaitingRoom())
        voice->setIcon(QString::fromLatin1(MeetingBarsResources::silentMicIcon), true);
    else
        refreshLevelIcon();
}

void ShareScreen_SuspendedWindow::refreshLevelIcon()
{
    const OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    // Checked again here because microphone energy events call this method directly, and a level
    // must not replace the muted picture.
    if (local.audioMuted)
        return;
    // Integer division picks the picture: an energy of 57 gives 5, and 9 gives 0.
    button("btnVoice")
        ->setIcon(QString::fromLatin1(MeetingBarsResources::micLevelIconPattern).arg(local.micEnergy / 10),
                  true);
}

bool ShareScreen_SuspendedWindow::onScreenDisplayChanged(bool changed, QRect &nativeRect)
{
    BaseFramelessWidget::onScreenDisplayChanged(changed, nativeRect);
    if (changed && isVisible()) {
        const qreal ratio = devicePixelRatioF();
        // The rectangle comes in device pixels while move() takes logical ones. At a ratio of 1.5,
        // right 2879 and bottom 1619 become 1919 and 1079, and a window of 240 by 177 moves to
        // 1629, 802.
        const QPoint corner(qRound(nativeRect.right() / ratio), qRound(nativeRect.bottom() / ratio));
        move(corner - QPoint(width() + 50, height() + 100));
    }
    return false;
}

void ShareScreen_SuspendedWindow::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    logMessage(kSmallViewTag, 2,
               "ratio track log - %s,%p,needUpdate:%d, ratio:%f, ratio1:%f, ratio2:%f, scale:%s", "showEvent",
               static_cast<void *>(m_cell), m_needUpdate, screen() ? screen()->devicePixelRatio() : 1.0,
               qApp->devicePixelRatio(), devicePixelRatioF(), qgetenv("QT_SCALE_FACTOR").constData());
    // Seats the cell anew if it is not visible yet or a layout arrived while the window was
    // hidden. Its video details are copied before it is marked for recycling and set again
    // afterwards, so they do not depend on what recycling keeps. In the waiting room the cell is
    // placed but not shown.
    if (m_cell && (!m_cell->isVisible() || m_needUpdate)) {
        m_needUpdate = false;
        const RookSDK::OvVideoStreamInfo kept = m_cell->videoInfo();
        m_cell->setRecycle(true);
        m_grid->removeWidget(m_cell);
        m_cell->setRecycle(false);
        placeCell(m_cell);
        if (!inWaitingRoom()) {
            m_cell->show();
            m_cell->raise();
            m_cell->setVideoInfo(kept);
            m_cell->setNameStripVisible(true);
        }
        logMessage(kSmallViewTag, 2, "%s, visible cell, r:%d,v:%d", "showEvent", m_cell->renderId(),
                   m_cell->isVisible());
        resize(240, 177);
    }
    // Out of the shared picture unless the share options say otherwise.
    const int options = OvCache::instance()->getInt32(kShareOptionsSetting, 0);
    // Clears the exclusion first, then sets it unless bit 2 of the options is on: options 0 or 1
    // keep the window out of the capture, 2 or 3 leave it in. The setting is read at each show, so
    // a change takes effect the next time the window appears.
    CaptureAffinity::setExcludedFromCapture(winId(), false);
    if (!(options & 2))
        CaptureAffinity::setExcludedFromCapture(winId(), true);
}

void ShareScreen_SuspendedWindow::hideEvent(QHideEvent *event)
{
    logMessage(kSmallViewTag, 2, "%s", "ShareScreen_SuspendedWindow::hideEvent");
    // The preview is closed before the cell is given up. This happens even when m_cell shows
    // another stream, because the local preview is looked up separately.
    refreshLocalPreview(true);
    removeVideoCell();
    BaseFramelessWidget::hideEvent(event);
    // With the cell gone there is nothing left to seat again, so the next show starts without a
    // pending update.
    m_needUpdate = false;
}
