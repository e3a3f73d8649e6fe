/*
 * Shows the meeting's video tiles and decides which layout mode and page they appear in. Stream
 * records come in, each is matched by render id to a pooled cell, and the cells go to a
 * MeetingLayout, which then answers which one is full screen, speaking or local. Mode changes pass
 * through a small state machine: the last mode and page outside Locked are remembered so that
 * unlocking can return to them. Order matters there, because setLayoutMode starts from the
 * layout's current page and may reset it. The latest local record and watermark are kept for cells
 * that are updated later.
 */
#include "ovvideocontainerwidget.h"

#include "ovlayoutmodes.h"

#include "audionameview.h"
#include "meetinglayout.h"
#include "ovrendermanager.h"
#include "ovvideocell.h"

#include <guithread.h>
#include <logging.h>
#include <rooksdkconvert.h>
#include <rooksdkqtrecords.h>

#include <QPainter>
#include <QStyleOption>
#include <QVariant>

#include <cstring>

namespace {
const char kContainerTag[] = "[OvVCW]";
const char kContainerLayoutTag[] = "[UILayout]";
// The cells look for their overlay window under this property name, so both sides must use the
// same string.
const char kContainerProxyProperty[] = "ov.video.proxy.widget";

// The test on a range relies on the numeric order of the mode constants: adding or moving one
// between SpeakerVariant and ContentAndSpeaker changes which modes reset the page.
bool restartsAtFirstPage(int mode)
{
    return mode == OvLayoutMode::Speaker ||
           (mode >= OvLayoutMode::SpeakerVariant && mode <= OvLayoutMode::ContentAndSpeaker);
}

bool isLocalPreviewSource(const RookSDK::OvVideoStreamInfo &info)
{
    return std::strcmp(info.dataSourceId.c_str(), "LocalPreviewID") == 0;
}
} // namespace

// SpeakerVariant depends on the full-screen cell alone, whatever the page. Otherwise page 2 allows
// the frame, and page 1 does so only with a full-screen cell or in Gallery; ThumbnailContent,
// Floating and Locked refuse it. For example, Speaker on page 1 without a full-screen cell gives
// false, while Gallery on page 1 gives true. Pages below 1 or above 2 give false.
bool OvVideoContainerWidget::activeSpeakerFrameAllowed(int mode, int page, bool hasFullScreenCell)
{
    if (mode == OvLayoutMode::SpeakerVariant)
        return hasFullScreenCell;
    return page <= 2 && mode != OvLayoutMode::ThumbnailContent && mode != OvLayoutMode::Floating &&
           mode != OvLayoutMode::Locked &&
           (page == 2 || (page == 1 && (hasFullScreenCell || mode == OvLayoutMode::Gallery)));
}

// A null pool means the shared OvRenderManager instance; passing another one replaces the source
// of cells for this container only.
OvVideoContainerWidget::OvVideoContainerWidget(QWidget *parent, OvRenderManager *pool)
    : QWidget(parent)
    , m_layout(new MeetingLayout(this, 0))
    , m_pool(pool ? pool : OvRenderManager::instance())
{
    setObjectName(QStringLiteral("OvVideoContainerWidget"));
    // A child widget with a translucent background would skip its background, and moved native cells would
    // leave their last pictures behind.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color:#101114"));
    // The background is opaque and painted by paintEvent, so the window below skips its own fill here.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The layout's signals are passed straight on, so listeners need to know only the container.
    connect(m_layout, &MeetingLayout::sigPrepareLayoutFinish, this,
            &OvVideoContainerWidget::sigPrepareLayoutFinish);
    connect(m_layout, &MeetingLayout::sigDoLayoutFinished, this,
            &OvVideoContainerWidget::sigVideoLayoutFinished);
    connect(m_layout, &MeetingLayout::sigContentZoomEnable, this,
            &OvVideoContainerWidget::sigContentZoomEnable);
}

OvVideoContainerWidget::~OvVideoContainerWidget()
{
    // The cells go back to the pool before this widget, their parent, would delete them.
    m_layout->clearItems();
}

// WA_OpaquePaintEvent promises Qt that this method covers every pixel. Drawing PE_Widget fills the
// area with the style sheet colour; without it, old content would stay visible wherever no cell
// lies.
void OvVideoContainerWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// Replaces the shown set with one cell per stream, in the order given. A stream without a cell is
// logged and skipped, so the layout can get fewer cells than there were streams.
void OvVideoContainerWidget::setVideoStreamList(const QVector<RookSDK::OvVideoStreamInfo> &streams)
{
    mustBeOnGuiThread("OvVideoContainerWidget::setVideoStreamList");
    QVector<VideoCell *> cells;
    cells.reserve(streams.size());
    for (const RookSDK::OvVideoStreamInfo &stream : streams) {
        auto *cell = qobject_cast<VideoCell *>(m_pool->videoCell(stream.renderId));
        if (!cell) {
            logMessage(kContainerLayoutTag, 2, "%s, no cell for renderId:%u",
                       "OvVideoContainerWidget::setVideoStreamList", stream.renderId);
            continue;
        }
        // Pooled cells come back in later lists. Without the unique connection, each new list
        // would connect the same cell again and one action would be relayed several times.
        connect(cell, &VideoCell::sigAnnotationCellAction, this,
                &OvVideoContainerWidget::sigAnnotationCellAction, Qt::UniqueConnection);
        if (stream.flags & OvStreamFlag::Local) {
            // Lifts the ban that showLocalPreview puts on its cell, which may now be in use for
            // the meeting.
            cell->setAvatarAllowed(true);
            logMessage(kContainerLayoutTag, 2, "%s, local callUri: %s, displayname:%s",
                       "OvVideoContainerWidget::setVideoStreamList", stream.callUri.c_str(),
                       stream.displayName.c_str());
        }
        // Opening the update first makes the record wait for a commit instead of being drawn at
        // once. The commit is not done in this method.
        cell->beginInfoUpdate();
        cell->setVideoInfo(stream);
        cells.append(cell);
    }
    m_layout->setVideoCells(cells);

    // The layout is asked only after it has received the new cells, so the speaker, full-screen
    // and local cells belong to this list and not the previous one.
    if (VideoCell *speaker = m_layout->speakerCell())
        speaker->setFocusActiveSpeaker(activeSpeakerFrameAllowed(
            m_layout->layoutMode(), m_layout->layoutPageNum(), m_layout->fullScreenCell() != nullptr));
    if (VideoCell *fullScreen = m_layout->fullScreenCell())
        fullScreen->setWatermark(watermarkText(), false);
    if (VideoCell *local = m_layout->localCell())
        local->setStateBackgroundStyle(true);
}

// If a local cell exists, only its record is refreshed and its look is left alone. Otherwise a
// pooled cell becomes the container's single tile, without avatar or name strip. The record is
// stored first in either case, because deliverVideoFrame takes the mirror setting from it.
void OvVideoContainerWidget::showLocalPreview(const OvLocalVideoInfo &record)
{
    m_localRecord = record;
    if (VideoCell *local = m_layout->localCell()) {
        local->setVideoInfo(record);
        return;
    }
    auto *cell = qobject_cast<VideoCell *>(m_pool->videoCell(record.renderId));
    if (!cell)
        return;
    cell->setVideoInfo(record);
    cell->setAvatarAllowed(false);
    cell->setStateBackgroundStyle(false);
    m_layout->setVideoCells({cell});
    cell->setNameStripVisible(false);
}

// Applies only what differs, so frequent reports don't redraw the whole tile. Level, connecting
// mark and vm are compared with the previous local record, which is why that record is replaced
// only at the end.
void OvVideoContainerWidget::updateLocalCell(const OvLocalVideoInfo &record)
{
    VideoCell *local = m_layout->localCell();
    if (local) {
        // The microphone mark and the name are compared with what the strip shows: a stream report may
        // have drawn it from an older local record since the last call.
        if (bool(record.audioMuted) != local->nameStrip()->isAudioMuted())
            local->setAudioMuted(record.audioMuted);
        if (record.micEnergy != m_localRecord.micEnergy)
            local->setAudioLevel(record.micEnergy);
        const QString name = RookSdkConvert::fromUtf8(record.displayName);
        if (name != local->nameStrip()->name())
            local->setDisplayName(name);
        if (record.connectingMark != m_localRecord.connectingMark)
            local->setAvatarVisible(record.connectingMark);
        // A new non-zero vm makes the whole record apply again. The position and size fields are
        // first taken from the cell's current record, so that the tile stays where the layout put
        // it.
        if (record.vm && record.vm != m_localRecord.vm) {
            OvLocalVideoInfo placed = record;
            const RookSDK::OvVideoStreamInfo current = local->videoInfo();
            placed.x = current.x;
            placed.y = current.y;
            placed.value104 = current.value104;
            placed.width = current.width;
            placed.height = current.height;
            m_localRecord = placed;
            local->setVideoInfo(placed);
        }
    }
    // Stored even when there is no local cell, so the mirror setting stays current.
    m_localRecord = record;
}

// A clearFlag of 1 empties the text whatever the record carries. The result is kept because
// setVideoStreamList applies it again to the full-screen cell of each new list.
void OvVideoContainerWidget::setWatermarkInfo(const RookSDK::OvWatermarkInfo &info)
{
    m_watermark = info;
    if (m_watermark.clearFlag == 1)
        m_watermark.watermarkText = RookSDK::OvString();
    if (VideoCell *fullScreen = m_layout->fullScreenCell())
        fullScreen->setWatermark(watermarkText(), false);
}

QString OvVideoContainerWidget::watermarkText() const
{
    return RookSdkConvert::fromUtf8(m_watermark.watermarkText);
}

// The property holds a plain pointer: ownership stays with the caller, and the property does not
// notice when the widget is deleted.
void OvVideoContainerWidget::setProxyWidget(QWidget *widget)
{
    setProperty(kContainerProxyProperty, QVariant::fromValue(widget));
}

void OvVideoContainerWidget::clearCells()
{
    m_layout->clearItems();
}

void OvVideoContainerWidget::clearFaces()
{
    m_layout->clearFaces();
}

// Without a full-screen cell the result is a default-constructed record, not an error.
RookSDK::OvVideoStreamInfo OvVideoContainerWidget::fullScreenCellVideoInfo() const
{
    VideoCell *cell = m_layout->fullScreenCell();
    return cell ? cell->videoInfo() : RookSDK::OvVideoStreamInfo();
}

RookSDK::OvVideoStreamInfo OvVideoContainerWidget::firstCellVideoInfo() const
{
    VideoCell *cell = m_layout->firstCell();
    return cell ? cell->videoInfo() : RookSDK::OvVideoStreamInfo();
}

void OvVideoContainerWidget::cellAt(const QPoint &globalPoint, QString &text, bool &isContent,
                                    int &positionIndex)
{
    m_layout->cellAt(globalPoint, text, isContent, positionIndex);
}

int OvVideoContainerWidget::cellCount() const
{
    return m_layout->count();
}

// Moves no cell, despite the name: it hands the annotation host and its two flags to the layout.
void OvVideoContainerWidget::placeCell(QWidget *annotationHost, bool on, bool option)
{
    m_layout->setAnnotationState(annotationHost, on, option);
}

void OvVideoContainerWidget::setFullViewZoomEnabled(bool on)
{
    m_layout->setFullViewZoomEnabled(on);
}

void OvVideoContainerWidget::setOverlayUpdatesSuppressed(bool on)
{
    m_layout->setOverlayUpdatesSuppressed(on);
}

void OvVideoContainerWidget::setPageCount(int count)
{
    m_layout->setPageCount(count);
}

// Each cell saves on its own, so one that returns an empty path doesn't stop the others.
void OvVideoContainerWidget::saveAnnotationSnapshots(const QString &folder)
{
    for (VideoCell *cell : m_layout->cells(true))
        cell->saveSnapshot(folder);
}

void OvVideoContainerWidget::recreateAnnotations()
{
    for (VideoCell *cell : m_layout->cells(true))
        cell->recreateAnnotation();
}

void OvVideoContainerWidget::closeFullScreenCellSaveDialog()
{
    if (VideoCell *cell = m_layout->fullScreenCell())
        cell->closeSaveDialog();
}

void OvVideoContainerWidget::setFullScreenCellZoomMode(int mode)
{
    if (VideoCell *cell = m_layout->fullScreenCell())
        cell->setContentZoomMode(mode);
}

void OvVideoContainerWidget::setFocusCellOption(bool on)
{
    if (VideoCell *cell = m_layout->fullScreenCell())
        cell->setZoomPanBlocked(on);
}

// One source may feed several cells, so the loop goes on after a match. The engine frame is
// fetched once and shared by them.
void OvVideoContainerWidget::deliverVideoFrame(const QString &dataSourceId, const SDKVideoFrameWrapper &frame)
{
    const RookSDK::OvVideoFrame engineFrame = frame.engineFrame();
    for (VideoCell *cell : m_layout->cells(true)) {
        const RookSDK::OvVideoStreamInfo info = cell->videoInfo();
        if (RookSdkConvert::fromUtf8(info.dataSourceId) != dataSourceId)
            continue;
        // For the local preview, the user's flip setting in the last local record overrides the
        // mirror flag that came with the frame.
        const bool mirror = isLocalPreviewSource(info) ? m_localRecord.flipping : frame.mirror;
        cell->onVideoFrame(engineFrame, mirror);
    }
}

int OvVideoContainerWidget::layoutMode() const
{
    return m_layout->layoutMode();
}

int OvVideoContainerWidget::layoutPageNum() const
{
    return m_layout->layoutPageNum();
}

int OvVideoContainerWidget::pageCount() const
{
    return m_layout->pageCount();
}

// Locked reports false, yet m_paged keeps its value for the return from Locked.
bool OvVideoContainerWidget::isPaged() const
{
    return m_layout->layoutMode() != OvLayoutMode::Locked && m_paged;
}

// Leaves the saved page alone; setLayoutMode picks up the current page at the next change of mode.
void OvVideoContainerWidget::setPage(int page)
{
    m_layout->setLayoutPageNum(page);
}

// Enters a mode and settles its page. The current page carries over unless the mode restarts at
// page 1. None also empties the layout, and GalleryPaged is stored as Gallery with paging on,
// whatever the argument says.
void OvVideoContainerWidget::setLayoutMode(int mode, bool paged)
{
    int page = m_layout->layoutPageNum();
    // Only a mode other than Locked is remembered. Going from Gallery page 3 to Locked saves
    // Gallery and 3; a second call with Locked leaves that pair intact.
    if (m_layout->layoutMode() != OvLayoutMode::Locked) {
        m_lastMode = m_layout->layoutMode();
        m_savedPage = page;
    }
    // Entering Locked ignores the paged argument, so the earlier value is there when the lock
    // ends.
    if (mode != OvLayoutMode::Locked)
        m_paged = paged;
    if (restartsAtFirstPage(mode)) {
        page = 1;
    } else if (mode == OvLayoutMode::None) {
        m_layout->clearItems();
        page = 1;
    } else if (mode == OvLayoutMode::GalleryPaged) {
        mode = OvLayoutMode::Gallery;
        m_paged = true;
    }
    m_layout->setLayoutMode(mode);
    m_layout->setLayoutPageNum(page);
}

// Steps to the next mode in the cycle. Returns false if the step ended Locked, which also emits
// sigUnlockedCell, and true otherwise.
bool OvVideoContainerWidget::autoLayoutMode()
{
    logMessage(kContainerTag, 2, "autoLayoutMode last mode:%d, videoCount:%d", m_lastMode, m_layout->count());
    const bool fullScreen = m_layout->fullScreenCell() != nullptr;
    // Leaving Locked moves on from the remembered mode: Speaker becomes ThumbnailContent page 1
    // with a full-screen cell or Gallery page 2 without, and Gallery becomes Speaker page 1. Other
    // modes return as they were, with the saved page.
    if (m_layout->layoutMode() == OvLayoutMode::Locked) {
        int mode = m_lastMode;
        int page = m_savedPage;
        if (m_lastMode == OvLayoutMode::Speaker) {
            mode = fullScreen ? OvLayoutMode::ThumbnailContent : OvLayoutMode::Gallery;
            page = fullScreen ? 1 : 2;
        } else if (m_lastMode == OvLayoutMode::Gallery) {
            mode = OvLayoutMode::Speaker;
            page = 1;
        }
        setLayoutMode(mode, m_paged);
        m_layout->setLayoutPageNum(page);
        emit sigUnlockedCell(true);
        return false;
    }
    const int current = m_layout->layoutMode();
    int mode = OvLayoutMode::Speaker;
    int page = m_layout->layoutPageNum();
    bool paged = false;
    if (fullScreen) {
        switch (current) {
        case OvLayoutMode::Speaker:
        case OvLayoutMode::SpeakerVariant:
            mode = OvLayoutMode::ThumbnailContent;
            break;
        case OvLayoutMode::ThumbnailContent:
        case OvLayoutMode::Floating:
        case OvLayoutMode::ContentOnly:
            // Relies on these modes and their successor having consecutive values.
            mode = current + 1;
            break;
        default:
            mode = OvLayoutMode::Speaker;
            break;
        }
    } else if (current == OvLayoutMode::Speaker || current == OvLayoutMode::SpeakerVariant) {
        // Without a full-screen cell the cycle only alternates between speaker view and Gallery.
        // Paging is turned on only when coming from Speaker, not from SpeakerVariant.
        mode = OvLayoutMode::Gallery;
        page = 2;
        paged = current == OvLayoutMode::Speaker;
    }
    // The page goes first because setLayoutMode reads it back from the layout: a mode that doesn't
    // restart keeps it, and one that does sets it to 1.
    m_layout->setLayoutPageNum(page);
    setLayoutMode(mode, paged);
    return true;
}

// Offers one speaker entry, the variant if that is active, then the four content modes if content
// is shown, and Gallery last.
void OvVideoContainerWidget::availableLayoutModes(QList<int> &modes, bool contentShown) const
{
    modes.clear();
    modes.append(m_layout->layoutMode() == OvLayoutMode::SpeakerVariant ? OvLayoutMode::SpeakerVariant
                                                                        : OvLayoutMode::Speaker);
    if (contentShown)
        modes << OvLayoutMode::ThumbnailContent << OvLayoutMode::Floating << OvLayoutMode::ContentOnly
              << OvLayoutMode::ContentAndSpeaker;
    modes.append(OvLayoutMode::Gallery);
}

// Call only while Locked, as both callers check: outside it, setLayoutMode would overwrite the
// remembered mode and page. The page is set again afterwards because setLayoutMode works from the
// page used while Locked.
void OvVideoContainerWidget::leaveLockedState(bool requestLayout)
{
    const int page = m_savedPage;
    setLayoutMode(m_lastMode, m_paged);
    m_layout->setLayoutPageNum(page);
    emit sigUnlockedCell(requestLayout);
}

// A mode other than None replaces the one to return to. Outside Locked nothing else changes and
// the current mode is returned; from Locked the layout is restored and the result is 0.
int OvVideoContainerWidget::restoreLayout(int mode, bool requestLayout)
{
    if (mode != OvLayoutMode::None)
        m_lastMode = mode;
    if (m_layout->layoutMode() != OvLayoutMode::Locked)
        return m_layout->layoutMode();
    leaveLockedState(requestLayout);
    return 0;
}

// Page 0 means there is no gallery to return to. Gallery page 3 stores 3; starting from Speaker
// stores 0 and clears the paged mark.
void OvVideoContainerWidget::rememberGalleryBeforeShare()
{
    const bool gallery = m_layout->layoutMode() == OvLayoutMode::Gallery;
    m_galleryPageBeforeShare = gallery ? m_layout->layoutPageNum() : 0;
    m_galleryPagedBeforeShare = gallery && m_paged;
}

bool OvVideoContainerWidget::galleryReturnsAfterShare() const
{
    // While Locked, the mode underneath counts, since that is where unlocking leads.
    const int mode = m_layout->layoutMode() == OvLayoutMode::Locked ? m_lastMode : m_layout->layoutMode();
    return m_galleryPageBeforeShare > 0 && mode == OvLayoutMode::Gallery;
}

void OvVideoContainerWidget::returnToGalleryAfterShare()
{
    const int page = m_galleryPageBeforeShare;
    // Cleared so that one share leads to at most one return.
    m_galleryPageBeforeShare = 0;
    setLayoutMode(OvLayoutMode::Gallery, m_galleryPagedBeforeShare);
    m_layout->setLayoutPageNum(page);
}

void OvVideoContainerWidget::pageToHome()
{
    // Set before unlocking, so that leaveLockedState goes to Speaker and not to the mode used
    // before the lock. If not Locked, the current mode replaces it just below.
    m_lastMode = OvLayoutMode::Speaker;
    if (m_layout->layoutMode() == OvLayoutMode::Locked)
        leaveLockedState(false);
    if (m_layout->layoutMode() != OvLayoutMode::Locked) {
        m_lastMode = m_layout->layoutMode();
        m_savedPage = m_layout->layoutPageNum();
    }
    m_paged = true;
    m_layout->setLayoutMode(OvLayoutMode::Speaker);
    m_layout->setLayoutPageNum(1);
}

// Lands in Gallery with paging on, whatever the mode was. Speaker page 1 leads to page 2, Gallery
// page 2 to page 3, and the content modes go to page 2. pageCount is not consulted here.
bool OvVideoContainerWidget::nextPage()
{
    const int mode = m_layout->layoutMode();
    const int page = m_layout->layoutPageNum();
    logMessage(kContainerTag, 2, "update next page, last num:%d, layout mode:%d", page, mode);
    int next = page;
    if (mode == OvLayoutMode::Speaker || mode == OvLayoutMode::Gallery || mode == OvLayoutMode::Locked)
        next = page + 1;
    else if (mode >= OvLayoutMode::ThumbnailContent && mode <= OvLayoutMode::ContentAndSpeaker)
        next = 2;
    if (mode != OvLayoutMode::Locked) {
        m_lastMode = mode;
        m_savedPage = page;
    }
    m_paged = true;
    m_layout->setLayoutMode(OvLayoutMode::Gallery);
    m_layout->setLayoutPageNum(next);
    return true;
}

// From Gallery page 3 this gives Gallery page 2, and from page 2 it gives Speaker page 1, since
// the speaker view serves as the first page. Gallery on page 1 and the other unlocked modes return
// false and change nothing.
bool OvVideoContainerWidget::prevPage()
{
    const int mode = m_layout->layoutMode();
    const int page = m_layout->layoutPageNum();
    logMessage(kContainerTag, 2, "update pre page, last num:%d, layout mode:%d", page, mode);
    if (!((mode == OvLayoutMode::Gallery && page > 1) || mode == OvLayoutMode::Locked))
        return false;
    const int previous = page - 1;
    // Set before the mode, because setLayoutMode carries the layout's page over into Gallery.
    m_layout->setLayoutPageNum(previous);
    setLayoutMode(previous == 1 ? OvLayoutMode::Speaker : OvLayoutMode::Gallery, true);
    return true;
}

QRectF OvVideoContainerWidget::getVideoCellRectProportion(const QString &callUri, bool isContent) const
{
    return m_layout->getVideoCellRectProportion(callUri, isContent);
}

// Only Locked and RecordFirst have such a cell, the layout's first one. Other modes log and return
// null, so callers must check the result.
VideoCell *OvVideoContainerWidget::recordFullScreenVideoCell() const
{
    const int mode = m_layout->layoutMode();
    if (mode == OvLayoutMode::Locked || mode == OvLayoutMode::RecordFirst)
        return m_layout->firstCell();
    logMessage(kContainerTag, 2, "%s currentLayoutMode is %d, don't have fullscreen videoCell",
               "OvVideoContainerWidget::recordFullScreenVideoCell", mode);
    return nullptr;
}

QVector<VideoCell *> OvVideoContainerWidget::videoCells() const
{
    return m_layout->cells(true);
}
