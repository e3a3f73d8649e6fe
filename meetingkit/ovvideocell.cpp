/*
 * Shows one tile of a meeting: a native video window with a layer of overlays above it. A stream
 * record enters through setVideoInfo, which updates texts, picks what to show from videoState and
 * ends in updateVisibility. Between beginInfoUpdate and commitInfoUpdate a record is only parked,
 * so that the owner can compare and place first. While video shows, the layer moves to a proxy
 * host if one is found, and relayout and placeLayer keep it over the cell. setRecycle(true) blanks
 * the cell and takes it from its parent for reuse.
 */
#include "ovvideocell.h"

#include "audionameview.h"
#include "cellstate.h"
#include "meetingkitresources.h"
#include "ovbluerectwidget.h"
#include "ovcontentzoommanager.h"
#include "ovvideocoverproxywidget.h"
#include "ovvideorenderwidget.h"
#include "ovwatermark.h"

#include <aifacemanager.h>
#include <annotation_toolbar.h>
#include <annotationhandler.h>
#include <edition.h>
#include <faceview.h>
#include <filechooser.h>
#include <guithread.h>
#include <logging.h>
#include <ovavatarcache.h>
#include <ovimageview.h>
#include <ovtoast.h>
#include <rooksdkconvert.h>
#include <uidelay.h>
#include <windowsystem.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>
#include <QWindow>
#include <QtMath>

#include <tuple>

namespace {
const char kLayoutTag[] = "[UILayout]";
const char kLocalPreviewId[] = "LocalPreviewID";
const char kCellProxyProperty[] = "ov.video.proxy.widget";
// The first three delays pass through uiDelayMs where they are used; the annotation delay goes to
// its timer unchanged.
constexpr int kRequestTextMs = 3000;
constexpr int kDelayedShowMs = 500;
constexpr int kPreviewShowMs = 200;
constexpr int kAnnotationRecreateMs = 1000;
// Bits of the record's flags: the first lets a starting camera appear without delay, the second
// sends the record to the zoom manager. A value of 0x18 has both.
constexpr int kLocalStreamFlag = 0x08;
constexpr int kZoomableFlag = 0x10;
// Reports of the face detection, as against the name plates the meeting hands out.
constexpr int kFaceDetectionType = 0;
// Long enough for any display name, short enough for every file system's name limit.
constexpr int kSnapshotNameLimit = 64;

bool isLocalPreviewId(const RookSDK::OvString &id)
{
    return std::strcmp(id.c_str(), kLocalPreviewId) == 0;
}

// Every field, so that a record equal to the shown one leaves nothing of the cell to draw again.
bool sameRecord(const RookSDK::OvVideoStreamInfo &a, const RookSDK::OvVideoStreamInfo &b)
{
    // The tuples hold references, so nothing is copied. A field added to the record has to be
    // added here too, or commitInfoUpdate will miss a change in it.
    const auto fields = [](const RookSDK::OvVideoStreamInfo &r) {
        return std::tie(r.stateReason, r.videoState, r.dataSourceId, r.displayName, r.text3, r.text4,
                        r.callUri, r.text6, r.renderTargetId, r.audioMuted, r.isContent, r.isActiveSpeaker,
                        r.value68, r.renderId, r.value76, r.videoWidth, r.videoHeight, r.contentWidth,
                        r.contentHeight, r.x, r.y, r.value104, r.width, r.height, r.flags, r.value124,
                        r.borderMask, r.value132, r.positionIndex, r.streamType, r.text8);
    };
    return fields(a) == fields(b);
}

// Without an @ the search gives -1, so the text is taken from position 0 and comes back whole;
// a@b@c gives c.
QString afterLastAt(const QString &callUri)
{
    return callUri.mid(callUri.lastIndexOf(QLatin1Char('@')) + 1);
}

// One source for all cells, empty until setLocalUserSource is called, so readers must test it
// before calling it.
VideoCell::LocalUserSource &localUserSource()
{
    static VideoCell::LocalUserSource source;
    return source;
}

// A participant's name as a file name: no separators, reserved or control characters, no leading dots.
QString fileNameFromDisplayName(const QString &name)
{
    // Replaced characters keep their place: ..a/b becomes ..a_b here and a_b once the leading dots
    // are gone.
    QString cleaned;
    for (const QChar c : name) {
        const bool reserved = QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20;
        cleaned.append(reserved ? QLatin1Char('_') : c);
    }
    while (cleaned.startsWith(QLatin1Char('.')))
        cleaned.remove(0, 1);
    // Trimming comes before the cut, so outer spaces don't use up the limit. A name made only of
    // dots or only of spaces ends up empty and becomes snapshot.
    cleaned = cleaned.trimmed().left(kSnapshotNameLimit);
    return cleaned.isEmpty() ? QStringLiteral("snapshot") : cleaned;
}
} // namespace

OvVideoCell::OvVideoCell(QWidget *parent)
    : QWidget(parent)
{}

OvVideoCell *OvVideoCell::create(QWidget *parent, bool withoutZoom)
{
    return new VideoCell(parent, withoutZoom);
}

void VideoCell::setLocalUserSource(LocalUserSource source)
{
    localUserSource() = std::move(source);
}

// Overlays are created from bottom to top, since Qt stacks a later child above its earlier
// siblings: state, watermark, name strip, speaker frame, border. Changing the order changes what
// covers what.
VideoCell::VideoCell(QWidget *parent, bool withoutZoom)
    : OvVideoCell(parent)
{
    m_renderWidget = new OvVideoRenderWidget(this);
    m_renderWidget->init(!withoutZoom);
    m_renderWidget->lower();

    m_layer = new OvVideoCoverProxyWidget(this);
    m_cellState = new CellState(m_layer);
    m_cellState->updateLayout(size());
    // Overlays added without alignment are stretched over the whole layer by its grid.
    m_layer->addWidget(m_cellState, Qt::Alignment());
    m_watermark = new OvWatermark(m_layer);
    m_layer->addWidget(m_watermark, Qt::Alignment());
    m_watermark->hide();
    m_nameStrip = new AudioNameView(m_layer);
    m_layer->addWidget(m_nameStrip, Qt::AlignLeft | Qt::AlignBottom);
    m_nameStrip->hide();
    m_speakerFrame = new OvBlueRectWidget(m_layer);
    m_layer->addWidget(m_speakerFrame, Qt::Alignment());
    m_speakerFrame->hide();
    m_border = new QWidget(m_layer);
    m_border->setStyleSheet(QStringLiteral("background-color:transparent;border: 1px solid #919191;"));
    m_layer->addWidget(m_border, Qt::Alignment());
    m_border->hide();
    // Showing, hiding or resizing an overlay can change the area the layer has to cover. The
    // filter lets eventFilter notice this and call placeLayer.
    for (QWidget *overlay :
         {static_cast<QWidget *>(m_cellState), static_cast<QWidget *>(m_watermark),
          static_cast<QWidget *>(m_nameStrip), static_cast<QWidget *>(m_speakerFrame), m_border})
        overlay->installEventFilter(this);

    m_requestTimer.setSingleShot(true);
    m_requestTimer.setInterval(uiDelayMs(kRequestTextMs));
    // Ends the request text of a camera that has not delivered in time, which leaves the avatar.
    // No other code stops the timer, so the state is tested again when it fires.
    connect(&m_requestTimer, &QTimer::timeout, this, [this] {
        if (m_info.videoState == 2 && !m_info.isContent) {
            m_cellState->showStateText(false, false);
            setVideoShown(false);
        }
    });

    m_videoShown = false;
    // A widget not shown yet counts as hidden, so this takes the early branch of updateVisibility.
    updateVisibility();

    connect(OvAvatarCache::instance(), &OvAvatarCache::sigAvatarCacheFinished, this,
            &VideoCell::onAvatarCacheFinished);
    // The size is kept because relayoutAnnotation fits the drawing to it while a zoom mode is on.
    connect(m_renderWidget, &OvVideoRenderWidget::sigContentZoomRect, this, [this](QSize &rect) {
        m_zoomedSize = rect;
        relayoutAnnotation();
    });
    // Mode 0 has its offset fixed at zero, so late move reports are dropped. The stored offset
    // also seeds an annotation created afterwards.
    connect(m_renderWidget, &OvVideoRenderWidget::sigContentZoomMove, this, [this](QPoint &point) {
        if (m_zoomMode == 0)
            return;
        m_zoomX = point.x();
        m_zoomY = point.y();
        if (m_annotation)
            m_annotation->setScrollOffset(QPoint(m_zoomX, m_zoomY));
    });
}

VideoCell::~VideoCell()
{
    logMessage(kLayoutTag, 2, "%s", "VideoCell::~VideoCell");
    // attachProxyWidget made the cell a filter on its window, which may live on.
    if (m_filteredWindow)
        m_filteredWindow->removeEventFilter(this);
    // The layer may live on a host's proxy window; it goes with the cell.
    if (m_layer && m_layer->parent() != this)
        delete m_layer;
}

void VideoCell::onVideoFrame(const RookSDK::OvVideoFrame &, bool) {}

quint32 VideoCell::renderId()
{
    return m_renderWidget->renderId();
}

// During an update this is the parked record, so placeIn and updateFaces already work with the new
// values before the commit.
RookSDK::OvVideoStreamInfo VideoCell::videoInfo() const
{
    return m_live ? m_info : m_pending;
}

QString VideoCell::dataSourceId() const
{
    return RookSdkConvert::fromUtf8(m_info.dataSourceId);
}

// The flag tells the next commit that the screen may no longer match the record. During an update
// the choice is only stored and takes effect at the commit.
void VideoCell::setVideoShown(bool shown)
{
    m_videoShown = shown;
    m_refreshWanted = true;
    if (m_live)
        updateVisibility();
}

void VideoCell::showStateMessage(const QString &text, const QString &picture)
{
    m_cellState->showStateText(true, false);
    m_cellState->setStateText(text, true);
    m_cellState->setStateTexts(picture, QString());
}

// Parks or applies a record. The old and new records are compared first, then m_info is replaced,
// and only then are the parts that read m_info run. That order carries the whole method.
void VideoCell::setVideoInfo(RookSDK::OvVideoStreamInfo r)
{
    mustBeOnGuiThread("VideoCell::setVideoInfo");
    // This and the render widget's copy come before the parking test, so both see a new record at
    // once, and again when the commit applies it.
    if (r.flags & kZoomableFlag)
        OvContentZoomManager::instance()->setStream(r);
    m_renderWidget->setStreamInfo(r);
    // Set for parked records too, because commitInfoUpdate reads it to decide whether to redraw.
    m_localPreviewRecord = isLocalPreviewId(r.dataSourceId);
    if (!m_live) {
        // A second record before the commit replaces the first; just the last one is applied.
        m_pending = r;
        return;
    }
    if (r.isContent && m_annotationOn && m_annotation)
        m_annotation->setToolState(RookSdkConvert::fromUtf8(r.callUri), m_annotationOption);
    // relayoutAnnotation takes its sizes from m_info, so these four move ahead. The remaining
    // fields must stay old for the comparisons below.
    if ((r.contentWidth != m_info.contentWidth || r.contentHeight != m_info.contentHeight) && m_annotation) {
        m_info.videoWidth = r.videoWidth;
        m_info.videoHeight = r.videoHeight;
        m_info.contentWidth = r.contentWidth;
        m_info.contentHeight = r.contentHeight;
        relayoutAnnotation();
    }
    // Repeated request records must not restart the timer, or the text could stay up for as long
    // as they keep coming. A change of identity cancels this below.
    bool keepRequest = r.videoState == 2 && m_info.videoState == 2;

    const QString name = RookSdkConvert::fromUtf8(r.displayName);
    m_nameStrip->setAudioMuted(r.audioMuted);
    m_nameStrip->setName(name);
    m_cellState->setDisplayName(name);
    m_nameStrip->setAudioIconVisible(!r.isContent);
    // The own preview hides its name strip until someone has decided about the strip, through
    // setNameStripVisible or resetOverlays.
    if (m_localPreviewRecord && !m_nameStripSet)
        m_nameStrip->hide();

    // The last chance to compare: these values need the old record, which is overwritten a few
    // lines down.
    const bool identityChanged = r.callUri != m_info.callUri || r.isContent != m_info.isContent;
    const bool bothContent = r.isContent && m_info.isContent;
    // The own camera has just gone from state 1 to state 5. Its picture is shown after a delay
    // unless the record has the local stream flag.
    const bool cameraStart = isLocalPreviewId(m_info.dataSourceId) && m_localPreviewRecord &&
                             r.videoState == 5 && m_info.videoState == 1;
    const int oldState = m_info.videoState;
    // From here the helpers see the new record; _queryAndSetAvatar reads m_info and would
    // otherwise fetch the previous participant's avatar.
    m_info = r;

    if (identityChanged) {
        keepRequest = false;
        // One shared content replaced by another shows the request text. Any other change of
        // identity clears the text and looks up the avatar.
        if (bothContent) {
            showStateMessage(tr("共享内容请求中..."),
                             QString::fromLatin1(MeetingKitResources::requestContentPicture));
        } else {
            m_cellState->showStateText(false, false);
            _queryAndSetAvatar();
        }
        if (!m_localPreviewRecord)
            logMessage(kLayoutTag, 2, "(layoutLog) videoCell show background ,callUri=%s,isContent=%d",
                       r.callUri.c_str(), int(r.isContent));
    }

    if (m_faceView) {
        m_faceView->setSourceWidth(int(r.videoWidth));
        m_faceView->setSourceHeight(int(r.videoHeight));
        // Face marks survive only if the same participant, not content, was already in state 5. A
        // camera coming from state 1 or 2 starts with none.
        if (!(!identityChanged && !r.isContent && oldState == 5)) {
            m_faceView->cleanUI(true);
            m_faceView->hide();
        }
        logMessage(kLayoutTag, 2, "Face => clear all UI, for change layout, new state %d", int(r.videoState));
    }

    // State 5 shows video, 2 a request text, and 7 the audio sharing text if the record is
    // content. State 1 and unlisted values show neither video nor text.
    switch (r.videoState) {
    case 1:
        m_cellState->showStateText(false, false);
        if (m_faceView)
            m_faceView->hide();
        setVideoShown(false);
        break;
    case 2:
        if (!keepRequest) {
            showStateMessage(tr("视频请求中..."), QString());
            setVideoShown(false);
            // Content gets no timer, so its request text stays until something else changes it.
            if (!r.isContent)
                m_requestTimer.start();
        }
        break;
    case 5: {
        // Capturing the record by reference is fine here because the function is called before
        // setVideoInfo returns. The timer inside outlives the call and therefore captures the cell
        // alone.
        const auto delayedShow = [this, &r] {
            if (r.flags & kLocalStreamFlag) {
                setVideoShown(true);
                return;
            }
            QTimer::singleShot(uiDelayMs(kDelayedShowMs), this, [this] {
                // A later record may have taken the video away meanwhile.
                if (m_info.videoState == 5 && !m_recycled)
                    setVideoShown(true);
            });
        };
        // With the background forced, an ordinary state 5 record leaves the video as it was; a
        // starting camera still goes through the delayed show.
        if (!m_backgroundForced) {
            if (cameraStart)
                delayedShow();
            else
                setVideoShown(true);
        } else if (cameraStart) {
            delayedShow();
        }
        break;
    }
    case 7:
        m_cellState->showStateText(r.isContent, false);
        if (r.isContent) {
            m_cellState->setStateText(tr("正在共享音频文件"), true);
            m_cellState->setStateTexts(QString::fromLatin1(MeetingKitResources::shareAudioPicture),
                                       QString());
        }
        setVideoShown(false);
        break;
    default:
        m_cellState->showStateText(false, false);
        setVideoShown(false);
        break;
    }

    // Runs after the switch so that it has the last word on the text: a muted participant with
    // this reason gets the phone call message, an unmuted one gets none.
    if (r.stateReason == 5) {
        if (r.audioMuted) {
            m_cellState->showStateText(true, true);
            m_cellState->setStateText(tr("正在接听手机电话"), false);
        } else {
            m_cellState->showStateText(false, false);
        }
    }

    // The query at the identity change ran before the switch, which may since have altered
    // m_videoShown. Avatar and overlay visibility are therefore worked out again, for the own
    // preview on each applied record.
    if (m_info.videoState != 5 && (m_localPreviewRecord || identityChanged))
        _queryAndSetAvatar();

    // The frame needs both the record's speaker mark and the permission held in m_frameAllowed.
    const bool speaker = m_info.isActiveSpeaker && m_frameAllowed;
    m_speakerFrame->setVisible(speaker);
    m_speakerFrame->setActive(speaker);
    updateVisibility();
    // Must stay last: the setVideoShown calls above set the flag, and leaving it set would make
    // each commit redraw an unchanged cell.
    m_refreshWanted = false;
}

// Content shows a message and picture instead of an avatar, unless it is in state 5, where it goes
// on to the avatar lookup like a participant.
void VideoCell::_queryAndSetAvatar()
{
    m_cellState->setStateVisible(m_avatarAllowed && !m_videoShown);
    if (m_info.isContent) {
        if (m_info.videoState == 7) {
            showStateMessage(tr("正在共享音频文件"),
                             QString::fromLatin1(MeetingKitResources::shareAudioPicture));
            return;
        }
        if (m_info.videoState != 5) {
            logMessage(kLayoutTag, 2, "%s _videoInfo.videoState=%d", "VideoCell::_queryAndSetAvatar",
                       int(m_info.videoState));
            showStateMessage(tr("共享内容请求中..."),
                             QString::fromLatin1(MeetingKitResources::requestContentPicture));
            return;
        }
    }
    const QString callUri = RookSdkConvert::fromUtf8(m_info.callUri);
    const QString avatar = OvAvatarCache::instance()->placeholderForCallUri(callUri);
    logMessage(kLayoutTag, 2, "%s callUri=%s, displayName=%s, retrieved avatarUrl=%s",
               "VideoCell::_queryAndSetAvatar", qUtf8Printable(callUri), m_info.displayName.c_str(),
               qUtf8Printable(avatar));
    m_cellState->setDisplayName(RookSdkConvert::fromUtf8(m_info.displayName));
    if (m_localPreviewRecord) {
        // Without a source the user is empty, and so is the part of the address used for the
        // placeholder.
        const LocalUser user = localUserSource() ? localUserSource()() : LocalUser();
        m_cellState->setStateTexts(user.avatarUrl,
                                   OvAvatarCache::placeholderAvatarPath(afterLastAt(user.callUri)));
    } else {
        m_cellState->setStateTexts(avatar, OvAvatarCache::placeholderAvatarPath(afterLastAt(callUri)));
    }
}

// The report reaches every cell, so each compares the address with its own. Cells in state 5 skip
// it, having no use for an avatar at the moment.
void VideoCell::onAvatarCacheFinished(QString callUri)
{
    if (m_info.videoState != 5 && callUri == RookSdkConvert::fromUtf8(m_info.callUri))
        _queryAndSetAvatar();
}

// Turns the stored choices into visible widgets. There are three cases: a hidden cell, the local
// preview, and a normal cell that shows either its video or its state overlay.
void VideoCell::updateVisibility()
{
    // Tests the cell's own hidden flag; a cell under a hidden ancestor passes on to the cases
    // below.
    if (isHidden()) {
        m_renderWidget->hide();
        m_cellState->hide();
        m_cellState->setStateVisible(false);
        return;
    }
    if (m_localPreview) {
        m_cellState->hide();
        m_cellState->setStateVisible(false);
        if (m_renderWidget->isHidden()) {
            // The condition is read when the timer fires, so a cell recycled in the meantime keeps
            // its picture hidden.
            QTimer::singleShot(uiDelayMs(kPreviewShowMs), this,
                               [this] { m_renderWidget->setVisible(m_videoShown && !m_recycled); });
        }
    } else {
        m_renderWidget->setVisible(m_videoShown);
        m_cellState->setVisible(!m_videoShown);
        m_cellState->setStateVisible(m_avatarAllowed && !m_videoShown);
        // A cell without video takes its layer back, unless attachProxyAndRaise has asked to keep
        // it on the host.
        if (m_videoShown || m_layerAttached)
            attachProxyWidget();
        else
            detachProxyWidget();
    }
    // Changing a widget's parent hides it in Qt, so the layer has to be shown after a possible
    // move.
    m_layer->show();
    if (m_layer->parentWidget())
        m_layer->parentWidget()->update();
    requestAvatarWhenShown();
}

// A participant's picture is asked for once a cell on screen shows them without video: a meeting of a
// thousand asks only for the few its view shows, as they come into view.
void VideoCell::requestAvatarWhenShown()
{
    if (!isVisible() || m_localPreviewRecord || m_info.isContent || m_info.videoState == 5)
        return;
    const QString callUri = RookSdkConvert::fromUtf8(m_info.callUri);
    if (!callUri.isEmpty())
        OvAvatarCache::instance()->cache(callUri);
}

// Looks for the proxy on the direct parent first, then on the top-level window. A cell that is its
// own window skips the second step, and null means the layer stays where it is.
QWidget *VideoCell::proxyHost() const
{
    QWidget *host = nullptr;
    if (parentWidget())
        host = qobject_cast<QWidget *>(parentWidget()->property(kCellProxyProperty).value<QObject *>());
    if (!host && window() != this)
        host = qobject_cast<QWidget *>(window()->property(kCellProxyProperty).value<QObject *>());
    return host;
}

void VideoCell::attachProxyWidget()
{
    QWidget *host = proxyHost();
    QWidget *cellWindow = window();
    // The filter follows the cell from window to window, so that changes of screen are noticed on
    // the current one. A cell that is its own window is remembered but gets no filter.
    if (m_filteredWindow != cellWindow) {
        if (m_filteredWindow)
            m_filteredWindow->removeEventFilter(this);
        m_filteredWindow = cellWindow;
        if (cellWindow != this)
            cellWindow->installEventFilter(this);
    }
    if (host) {
        if (m_layer->parentWidget() != host) {
            // Updates stay off during the move so that the layer is not painted in the new window
            // at its old position; relayout then maps it to the host.
            m_layer->setUpdatesEnabled(false);
            m_layer->setParent(host);
            m_layer->setUpdatesEnabled(true);
            relayout();
            // An annotation needs the layer above the host's other children; without one the layer
            // goes beneath them.
            if (m_annotation) {
                raiseAnnotation();
            } else {
                m_layer->lower();
            }
        }
    } else {
        logMessage(kLayoutTag, 2, "%s, not find proxy, cell:%p,window:%s,parent:%s",
                   "VideoCell::attachProxyWidget", static_cast<void *>(this),
                   qUtf8Printable(cellWindow->objectName()),
                   parentWidget() ? qUtf8Printable(parentWidget()->objectName()) : "");
    }
    if (m_layer->isHidden())
        m_layer->show();
}

// Undoes attachProxyWidget and does nothing if the layer is already at home. The layer ends up
// hidden, because setParent hides it; updateVisibility shows it again, while setRecycle leaves it
// so.
void VideoCell::detachProxyWidget()
{
    if (m_layer->parentWidget() == this)
        return;
    if (m_filteredWindow) {
        m_filteredWindow->removeEventFilter(this);
        m_filteredWindow = nullptr;
    }
    m_layer->setUpdatesEnabled(false);
    m_layer->setParent(this);
    m_layer->setUpdatesEnabled(true);
    relayout();
}

void VideoCell::attachProxyAndRaise()
{
    if (!m_videoShown && !m_layerAttached)
        attachProxyWidget();
    // Keeps updateVisibility from detaching the layer while no video shows. setRecycle clears it,
    // with either argument.
    m_layerAttached = true;
    raise();
    // A cell without native ancestors stacks its picture only through its own window.
    m_renderWidget->nativeWindow()->raise();
}

bool VideoCell::event(QEvent *event)
{
    // A zoomed picture turns this cell and its ancestors, not its neighbours, into native windows; those
    // come after every picture's window and cover them all unless they go back on top.
    if (event->type() == QEvent::WinIdChange) {
        m_renderWidget->nativeWindow()->raise();
        if (parentWidget()) {
            const auto cells =
                parentWidget()->findChildren<VideoCell *>(QString(), Qt::FindDirectChildrenOnly);
            for (VideoCell *cell : cells) {
                if (cell != this)
                    cell->renderWidget()->nativeWindow()->raise();
            }
        }
    }
    return OvVideoCell::event(event);
}

bool VideoCell::eventFilter(QObject *watched, QEvent *event)
{
    // An overlay reports a change. The strip's size counts too, since the layer may be cut down to
    // it. Returning false lets the overlay handle the event as usual.
    if (watched != m_filteredWindow && watched->parent() == m_layer) {
        const QEvent::Type type = event->type();
        if (type == QEvent::ShowToParent || type == QEvent::HideToParent ||
            (type == QEvent::Resize && watched == m_nameStrip))
            placeLayer();
        return false;
    }
    // The size is the same, but the event makes resizeEvent lay everything out for the new screen.
    // Posting it lets the window finish its own handling first, and Qt deletes the event
    // afterwards.
    if (watched == m_filteredWindow && event->type() == QEvent::ScreenChangeInternal)
        QCoreApplication::postEvent(this, new QResizeEvent(size(), size()));
    return OvVideoCell::eventFilter(watched, event);
}

// The record holds fractions of the canvas; each border bit (1 left, 2 top, 4 right, 8 bottom)
// takes one pixel from its side. On an 800 by 600 canvas at the origin, x 0.5, y 0 and sizes of
// 0.5 give 400, 0, 400, 300, and mask 15 turns that into 401, 1, 398, 298.
QRect VideoCell::placementFor(const RookSDK::OvVideoStreamInfo &info, const QRect &canvas)
{
    int left = canvas.x() + qRound(float(canvas.width()) * info.x);
    int top = canvas.y() + qRound(float(canvas.height()) * info.y);
    int width = qRound(float(canvas.width()) * info.width);
    int height = qRound(float(canvas.height()) * info.height);
    if (info.borderMask & 1) {
        left += 1;
        width -= 1;
    }
    if (info.borderMask & 2) {
        top += 1;
        height -= 1;
    }
    if (info.borderMask & 4)
        width -= 1;
    if (info.borderMask & 8)
        height -= 1;
    return QRect(left, top, width, height);
}

void VideoCell::placeIn(const QRect &canvas)
{
    mustBeOnGuiThread("VideoCell::placeIn");
    // An empty canvas would shrink the cell to nothing, so the last geometry is kept.
    if (canvas.width() == 0 || canvas.height() == 0)
        return;
    const QSize before = size();
    // Stops moveEvent from placing a hosted layer during the move, as the layout that follows does
    // it anyway.
    m_placing = true;
    setGeometry(placementFor(videoInfo(), canvas));
    m_placing = false;
    // A new size is laid out by the resize event (at once, or when the cell is shown).
    if (size() == before)
        relayout();
}

// Moves just the native picture window, in the coordinates of the top-level window, and leaves the
// widget's own geometry alone. Without a parent there is nothing to map from.
void VideoCell::placeNativeWindowIn(const QRect &canvas)
{
    QWidget *parent = parentWidget();
    if (canvas.width() == 0 || canvas.height() == 0 || !parent)
        return;
    const QRect target = placementFor(videoInfo(), canvas);
    m_renderWidget->placeNativeWindow(QRect(parent->mapTo(window(), target.topLeft()), target.size()));
}

// Opens an update: give the cell its record, compare or place it, then commit. The commit needs a
// fresh record, because the previous one emptied m_pending and an empty record would be applied
// like any other.
void VideoCell::beginInfoUpdate()
{
    m_live = false;
}

void VideoCell::commitInfoUpdate()
{
    if (m_live)
        return;
    // Set before the record is applied, or setVideoInfo would park it again.
    m_live = true;
    // A meeting's stream list repeats every tile's record on each change of any one of them. What the
    // cell drew besides its record, and the own preview's avatar (the user's own picture), are drawn again.
    if (m_refreshWanted || m_localPreviewRecord || !sameRecord(m_pending, m_info))
        setVideoInfo(m_pending);
    m_pending = RookSDK::OvVideoStreamInfo();
}

// Meaningful between beginInfoUpdate and commitInfoUpdate. qFuzzyCompare is relative and fails
// near zero, so 1 is added to both sides: 0 against 0.000001 counts as equal, 0 against 0.001 as
// moved.
bool VideoCell::positionChanged() const
{
    return !qFuzzyCompare(1.0f + m_pending.x, 1.0f + m_info.x) ||
           !qFuzzyCompare(1.0f + m_pending.y, 1.0f + m_info.y) ||
           !qFuzzyCompare(1.0f + m_pending.width, 1.0f + m_info.width) ||
           !qFuzzyCompare(1.0f + m_pending.height, 1.0f + m_info.height);
}

bool VideoCell::activeSpeakerChanged() const
{
    return m_pending.isActiveSpeaker != m_info.isActiveSpeaker;
}

bool VideoCell::contentChanged() const
{
    return m_pending.isContent != m_info.isContent;
}

// The layer covers the whole cell while an overlay that fills it shows. With only the name strip (a cell
// showing video) it is cut down to the strip: whatever moves or resizes the layer repaints that much of the
// window it lives on, and the grid moves every layer on every relayout.
QRect VideoCell::layerArea() const
{
    // The last two may still be null. isHidden reads an overlay's own flag, so the answer holds
    // even while the layer itself is hidden.
    const QWidget *filling[] = {m_cellState, m_watermark, m_speakerFrame, m_border, m_faceView, m_annotation};
    for (const QWidget *overlay : filling) {
        if (overlay && !overlay->isHidden())
            return rect();
    }
    if (m_nameStrip->isHidden())
        return QRect();
    // A strip of 100 by 24 in a 320 by 180 cell gives 0, 156, 100, 24, and placeLayer then puts
    // the strip at 0, 0 inside the layer. Intersecting with the cell cuts off a strip wider than
    // it.
    return QRect(0, height() - m_nameStrip->height(), m_nameStrip->width(), m_nameStrip->height()) & rect();
}

void VideoCell::placeLayer()
{
    // Sizing the layer lays out its grid, which may resize the strip and so ask again: once more is enough.
    if (m_placingLayer) {
        m_layerAskedAgain = true;
        return;
    }
    m_placingLayer = true;
    for (int pass = 0; pass < 2; ++pass) {
        m_layerAskedAgain = false;
        const QRect area = layerArea();
        // At home the area is already in the layer's coordinates. On a host it goes through global
        // coordinates, as the host need not be an ancestor of the cell.
        if (m_layer->parentWidget() == this)
            m_layer->setGeometry(area);
        else if (parentWidget())
            m_layer->setGeometry(
                QRect(m_layer->parentWidget()->mapFromGlobal(mapToGlobal(area.topLeft())), area.size()));
        // The strip keeps to the cell's bottom-left corner whatever the layer covers.
        m_nameStrip->move(QPoint(0, height() - m_nameStrip->height()) - area.topLeft());
        // A nested call, made by eventFilter while the geometry was being set, raises this flag;
        // without one the first pass is final.
        if (!m_layerAskedAgain)
            break;
    }
    m_placingLayer = false;
}

// Fits everything to the cell's present size. It runs after a resize, after a change of the
// layer's parent, and after a placement that kept the size.
void VideoCell::relayout()
{
    m_renderWidget->setGeometry(0, 0, width(), height());
    // The overlays that fill the cell get its size even while the layer covers less; the layer's grid
    // does the same once they show. Fixed sizes would lay the grid out again for each of them.
    const QRect whole = rect();
    m_cellState->setGeometry(whole);
    // The strip's width limit and name come before placeLayer, which may take the layer's size
    // from the strip.
    m_nameStrip->setAvailableWidth(width());
    m_nameStrip->setName(m_nameStrip->name());
    placeLayer();
    m_watermark->setGeometry(whole);
    // The excluded corner is measured in pixels of the cell, so a new size needs it worked out
    // again.
    if (m_watermark->hasExcludedRect())
        setWatermarkCorner(true);
    m_speakerFrame->setGeometry(whole);
    m_border->setGeometry(whole);
    relayoutAnnotation();
    if (m_faceView)
        m_faceView->setFixedSize(size());
}

void VideoCell::showEvent(QShowEvent *event)
{
    OvVideoCell::showEvent(event);
    updateVisibility();
}

// A layer living on a host window would not vanish with the cell, so it is hidden explicitly;
// showEvent brings it back through updateVisibility.
void VideoCell::hideEvent(QHideEvent *event)
{
    OvVideoCell::hideEvent(event);
    m_layer->hide();
}

void VideoCell::moveEvent(QMoveEvent *event)
{
    OvVideoCell::moveEvent(event);
    // Nothing inside the cell depends on where it stands; only a layer hosted on another window follows
    // (while placing, the layout after the move places it).
    if (!m_placing && m_layer->parentWidget() != this)
        placeLayer();
}

void VideoCell::resizeEvent(QResizeEvent *event)
{
    OvVideoCell::resizeEvent(event);
    relayout();
    // After relayout the state overlay has the new size the avatar is centred in.
    m_cellState->updateLayout(event->size());
}

// Once called, setVideoInfo no longer hides the strip of the own preview. Nothing resets that
// mark, not even recycling.
void VideoCell::setNameStripVisible(bool visible)
{
    m_nameStrip->setVisible(visible);
    m_nameStripSet = true;
}

// Changes what is drawn but not the record. The refresh flag makes the next commit draw the
// record's name again, even if the record is unchanged; the audio setters below work the same way.
void VideoCell::setDisplayName(const QString &name)
{
    m_refreshWanted = true;
    m_cellState->setDisplayName(name);
    m_nameStrip->setName(name);
}

void VideoCell::setAudioMuted(bool muted)
{
    m_refreshWanted = true;
    m_nameStrip->setAudioMuted(muted);
}

void VideoCell::setAudioLevel(int level)
{
    m_refreshWanted = true;
    m_nameStrip->setAudioLevel(level);
}

// Forbidding takes the avatar away at once. Allowing just stores the permission, and the next
// visibility update or avatar query acts on it.
void VideoCell::setAvatarAllowed(bool allowed)
{
    if (allowed != m_avatarAllowed)
        m_refreshWanted = true;
    m_avatarAllowed = allowed;
    if (!allowed)
        m_cellState->setStateVisible(false);
}

void VideoCell::setAvatarVisible(bool visible)
{
    m_refreshWanted = true;
    m_cellState->setStateVisible(m_avatarAllowed && visible);
}

void VideoCell::setStateBackgroundStyle(bool normal)
{
    m_cellState->setBackgroundStyle(normal);
}

void VideoCell::setBorderVisible(bool visible)
{
    m_border->setVisible(visible);
}

// The permission is remembered, so later records that name a speaker follow it too.
void VideoCell::setFocusActiveSpeaker(bool focus)
{
    m_frameAllowed = focus;
    const bool speaker = m_frameAllowed && m_info.isActiveSpeaker;
    m_speakerFrame->setVisible(speaker);
    m_speakerFrame->setActive(speaker);
    logMessage(kLayoutTag, 2, "%s,name:%s, focus as:%d", "VideoCell::setFocusActiveSpeaker",
               m_info.displayName.c_str(), int(focus));
}

// Switching on covers the video at once. Switching off brings it back only in state 5; in other
// states there is no video to uncover.
void VideoCell::setBackgroundForced(bool on)
{
    m_backgroundForced = on;
    if (!on && m_info.videoState == 5) {
        setVideoShown(true);
        logMessage(kLayoutTag, 2, "(layoutLog) videoCell hide background ,callUri=%s,isContent=%d",
                   m_info.callUri.c_str(), int(m_info.isContent));
    } else if (on) {
        m_cellState->showStateText(false, false);
        setVideoShown(false);
    }
}

void VideoCell::setWatermark(const QString &text, bool forced)
{
    m_watermarkForced = forced;
    m_watermark->setText(text);
    // Content has a watermark in any case, a participant's video only when forced.
    // setWatermarkVisible relies on the stored flag for the same rule.
    const bool visible = forced || m_info.isContent;
    if (visible != m_watermark->isVisible()) {
        m_watermark->setVisible(visible);
        m_watermark->lower();
    }
    // The watermark goes above the other overlays, and the annotation then goes above the
    // watermark so that drawings stay uncovered.
    m_watermark->raise();
    if (m_annotation)
        m_annotation->raise();
}

void VideoCell::setWatermarkVisible(bool on)
{
    // Hiding the watermark also gives up the excluded corner, so it comes back whole.
    if (!on)
        setWatermarkCorner(false);
    const bool visible = on && (m_watermarkForced || m_info.isContent);
    if (visible != m_watermark->isVisible()) {
        m_watermark->setVisible(visible);
        m_watermark->lower();
    }
}

void VideoCell::setWatermarkCorner(bool on)
{
    // Leaves out the bottom-left corner, a quarter of the cell in each direction: 0, 450, 200, 150
    // in a cell of 800 by 600. Anything but content gets an empty rectangle, which excludes
    // nothing.
    if (on && m_info.isContent)
        m_watermarkCorner = QRectF(0, 0.75 * height(), 0.25 * width(), 0.25 * height()).toRect();
    else
        m_watermarkCorner = QRect();
    m_watermark->setExcludedRect(m_watermarkCorner);
}

// On takes over the mode held by the zoom manager, which the cells share; off returns the picture
// to a scale of 1 at the widget's present size.
void VideoCell::setContentZoomEnabled(bool on)
{
    m_renderWidget->setZoomEnabled(on);
    if (on)
        m_renderWidget->setContentZoomMode(OvContentZoomManager::instance()->mode, false, true);
    else
        m_renderWidget->_setZoomMulti(m_renderWidget->width(), m_renderWidget->height(), 1.0f, true);
}

void VideoCell::setContentZoomMode(int mode)
{
    // Stored before the renderer is told, because the handler for its move reports looks at the
    // mode.
    m_zoomMode = mode;
    if (mode == 0) {
        m_zoomX = 0;
        m_zoomY = 0;
        if (m_annotation)
            m_annotation->setScrollOffset(QPoint(0, 0));
    }
    m_renderWidget->setContentZoomMode(mode, true, false);
}

void VideoCell::setZoomPanBlocked(bool on)
{
    m_renderWidget->setPanBlocked(on);
}

// The annotation must exist; callers check or create it first. The second signal argument is true
// here and false in onAnnotationCellAction, which lets receivers tell the two apart.
void VideoCell::raiseAnnotation()
{
    m_annotation->raise();
    emit sigAnnotationCellAction(Mouse, true);
    m_layer->raise();
}

void VideoCell::closeAnnotation()
{
    if (!m_annotation)
        return;
    m_annotation->close();
    delete m_annotation;
    // Cleared before placeLayer, which looks at this pointer to work out the layer's area.
    m_annotation = nullptr;
    placeLayer();
    m_layer->lower();
}

// The switch is remembered even if the cell shows no content yet, and the annotation is then
// created by a later call once content has arrived.
void VideoCell::setAnnotationState(QWidget *host, bool on, bool option)
{
    logMessage(kLayoutTag, 2, "[PAINT] %s _annotationFlag:%d  flag:%d  _videoInfo.isContent:%d",
               "VideoCell::setAnnotationState", int(m_annotationOn), int(on), int(m_info.isContent));
    if (on != m_annotationOn) {
        m_annotationOn = on;
        m_annotationOption = option;
        m_annotationHost = host;
        if (on && m_info.isContent)
            annotation(host, option);
        else
            closeAnnotation();
    }
    // Covers a repeated call with the switch already on: it takes over the new host and option,
    // and creates the annotation if it is missing.
    if (m_annotationOn && m_info.isContent) {
        m_annotationOption = option;
        m_annotationHost = host;
        if (!m_annotation)
            annotation(host, option);
    }
}

// Creates the annotation at most once; a call with one in place just raises it.
void VideoCell::annotation(QWidget *host, bool option)
{
    logMessage(kLayoutTag, 2, "[PAINT] %s ", "VideoCell::annotation");
    if (!m_annotation) {
        m_annotation =
            new Annotation(AnnotationHandler::instance()->toolBar(), false, m_layer, m_zoomX, m_zoomY);
        m_layer->addWidget(m_annotation, Qt::AlignCenter);
        m_annotation->installEventFilter(this);
        // Sized before it is shown, so it does not appear with a wrong geometry.
        relayoutAnnotation();
        connect(m_annotation, &Annotation::sigAnnotationRecvContentAction, this,
                &VideoCell::onAnnotationCellAction);
        m_annotation->show();
        m_annotation->setToolState(RookSdkConvert::fromUtf8(m_info.callUri), option);
    }
    raiseAnnotation();
}

void VideoCell::relayoutAnnotation()
{
    if (!m_annotation)
        return;
    // With zoom on, the drawing covers the enlarged picture the renderer last reported, otherwise
    // the plain widget area.
    const QSize view = m_zoomMode != 0 ? m_zoomedSize : m_renderWidget->size();
    const QSize content(int(m_info.contentWidth), int(m_info.contentHeight));
    m_annotation->fitToContent(view, content);
    // If either content side is missing, the video size stands in: content 0 by 0 with video 1920
    // by 1080 gives a source of 1920 by 1080.
    const QRect source = content.isEmpty() ? QRect(0, 0, int(m_info.videoWidth), int(m_info.videoHeight))
                                           : QRect(QPoint(0, 0), content);
    m_annotation->setContentGeometry(QRect(QPoint(0, 0), view), source);
    raiseAnnotation();
}

void VideoCell::setAnnotationVisible(bool visible)
{
    if (m_annotation)
        m_annotation->setVisible(visible);
}

void VideoCell::recreateAnnotation()
{
    if (!m_annotation || !m_annotationOn)
        return;
    closeAnnotation();
    // The switch may have been turned off or a new annotation made during the wait, so both are
    // tested again. Host and option are read at that moment and are the latest ones.
    QTimer::singleShot(kAnnotationRecreateMs, this, [this] {
        if (m_annotationOn && !m_annotation)
            annotation(m_annotationHost, m_annotationOption);
    });
}

void VideoCell::onAnnotationCellAction(AnnotationAction action)
{
    emit sigAnnotationCellAction(action, false);
    // Every action has been passed on by now. The cell itself handles just Save, and only without
    // the option flag.
    if (action != Save || m_annotationOption || !m_annotation)
        return;
    m_annotation->setToolBarHidden(true);
    // Taken before the file dialog opens, so the dialog cannot be in the picture, and after the
    // tool bar has been hidden.
    const QImage picture = composeSnapshot();
    const QString path =
        IFileChooser::instance()->chooseSaveFile(this, tr("另存为"), appDataRoot(), QStringLiteral("*.png"));
    // An empty path means that the user cancelled, which is no error and shows no message.
    if (!path.isEmpty() && (picture.isNull() || !picture.save(path, "png"))) {
        logMessage(kLayoutTag, 2, "%s: %s could not be written", "VideoCell::onAnnotationCellAction",
                   qUtf8Printable(path));
        OvToast::instance()->showToast(window(), tr("图片保存失败"));
    }
    // The annotation may have been closed while the dialog was open, hence the second test.
    if (m_annotation)
        m_annotation->setToolBarHidden(false);
}

// Captures the native video window and paints the visible watermark over it. A failed capture
// gives a null image, which both callers test for.
QImage VideoCell::composeSnapshot()
{
    const QPixmap video = WindowSystem::instance()->grabNativeWindow(WId(renderId()));
    if (video.isNull())
        return QImage();
    QImage picture(video.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, video);
    // DrawChildren alone leaves out the watermark's window background, which could otherwise cover
    // the captured video.
    if (m_watermark->isVisible())
        m_watermark->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

// Joins the cleaned name and a time stamp. A second picture of the same participant within one
// second gets (1) before the extension, the next (2), so no existing file is overwritten.
QString VideoCell::snapshotFilePath(const QString &folder, const QString &displayName, const QDateTime &time)
{
    const QDir dir(folder);
    const QString stem = fileNameFromDisplayName(displayName) + QLatin1Char('_') +
                         time.toString(QStringLiteral("yyyyMMddhhmmss"));
    QString path = dir.filePath(stem + QStringLiteral(".png"));
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = dir.filePath(stem + QStringLiteral("(%1).png").arg(n));
    return path;
}

// Returns the path of the written file, or an empty string after a failure or while there is no
// annotation. Failures to capture or write also show a message.
QString VideoCell::saveSnapshot(const QString &folder)
{
    if (!m_annotation || m_snapshotOff)
        return QString();
    const QImage picture = composeSnapshot();
    if (picture.isNull()) {
        logMessage(kLayoutTag, 2, "%s: the video window could not be captured", "VideoCell::saveSnapshot");
        OvToast::instance()->showToast(window(), tr("图片保存失败"));
        return QString();
    }
    const QString path =
        snapshotFilePath(folder, RookSdkConvert::fromUtf8(m_info.displayName), QDateTime::currentDateTime());
    if (!picture.save(path, "png")) {
        logMessage(kLayoutTag, 2, "%s: %s could not be written", "VideoCell::saveSnapshot",
                   qUtf8Printable(path));
        OvToast::instance()->showToast(window(), tr("图片保存失败"));
        return QString();
    }
    return path;
}

// The chooser answers before control returns here, so no save dialog is ever left open to close.
void VideoCell::closeSaveDialog() {}

// Created on first use, so cells that get no face data do without it. It starts hidden and takes
// its source size from the current record.
FaceView *VideoCell::faceView()
{
    if (!m_faceView) {
        m_faceView = new FaceView;
        m_layer->addWidget(m_faceView, Qt::AlignCenter);
        m_faceView->installEventFilter(this);
        m_faceView->setFixedSize(size());
        m_faceView->hide();
        m_faceView->setSourceWidth(int(m_info.videoWidth));
        m_faceView->setSourceHeight(int(m_info.videoHeight));
    }
    return m_faceView;
}

void VideoCell::cleanFaceUI(bool all)
{
    faceView()->cleanUI(all);
}

void VideoCell::updateFaceInfo(const QList<FaceInfo> &faces)
{
    faceView()->updateFaceInfo(faces);
}

void VideoCell::updateFaces(const RookSDK::OvFace &face, int mode)
{
    const RookSDK::OvVideoStreamInfo info = videoInfo();
    if (info.isContent || info.videoState != 5)
        return;
    // Concerns detection reports alone; faces of another type pass even while the face feature is
    // off.
    if (face.type == kFaceDetectionType && !AIFaceManager::instance()->isFaceFeatureActive())
        return;
    // Local faces belong to the cell with the preview id, remote ones to the cell whose address
    // matches the source.
    const bool mine = face.isLocal ? isLocalPreviewId(info.dataSourceId) : face.sourceId == info.callUri;
    if (!mine)
        return;
    // One plate size in every cell: a size of its own per cell would clear the plates at each change.
    faceView()->updateFacePosition(face, 0, mode);
}

void VideoCell::resetOverlays()
{
    m_watermarkCorner = QRect();
    m_watermark->setExcludedRect(QRect());
    m_videoShown = false;
    if (m_live)
        updateVisibility();
    m_nameStrip->hide();
    m_nameStripSet = true;
    // Withdraws the permission, so later speaker records show no frame until setFocusActiveSpeaker
    // allows it again.
    m_frameAllowed = false;
    m_speakerFrame->setActive(false);
    m_speakerFrame->hide();
    logMessage(kLayoutTag, 2, "%s,name:%s, focus as:%d", "VideoCell::setFocusActiveSpeaker",
               m_info.displayName.c_str(), 0);
    if (m_watermark->isVisible()) {
        m_watermark->hide();
        m_watermark->lower();
    }
}

// False just marks the cell as in use and clears two flags; the content stays. True strips it down
// to an empty, parentless cell.
void VideoCell::setRecycle(bool recycle)
{
    mustBeOnGuiThread("VideoCell::setRecycle");
    m_recycled = recycle;
    m_layerAttached = false;
    m_stale = false;
    if (!recycle)
        return;
    m_localPreview = false;
    m_watermarkForced = false;
    // Ends an open update first; otherwise resetOverlays would skip its visibility update and the
    // next record would be parked.
    m_live = true;
    resetOverlays();
    m_cellState->setBackgroundStyle(true);
    // Starting from a blank record makes the next participant's address count as a new identity,
    // and the refresh flag forces the next commit to draw.
    m_info = RookSDK::OvVideoStreamInfo();
    m_refreshWanted = true;
    m_layer->hide();
    // The layer comes home before the cell leaves its window; otherwise it would stay behind on
    // the host.
    detachProxyWidget();
    hide();
    // Leaving the parent also takes the cell out of the parent's layout.
    if (parentWidget())
        setParent(nullptr);
    m_renderWidget->setDetachWhenHidden(false);
    // Cleared before the annotation is closed, so that a pending timer from recreateAnnotation
    // finds the switch off and creates nothing.
    m_annotationOn = false;
    closeAnnotation();
    logMessage(kLayoutTag, 2, "%s,%p", "VideoCell::setRecycle", static_cast<void *>(this));
}

void VideoCell::setLocalPreview(bool on)
{
    // Set first, because setVideoShown runs updateVisibility, which chooses its branch by this
    // flag. Turning the preview off also turns the video off.
    m_localPreview = on;
    m_renderWidget->setDetachWhenHidden(on);
    setVideoShown(on);
}
