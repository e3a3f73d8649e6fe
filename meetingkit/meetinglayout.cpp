/*
 * Arranges the video cells of one grid on a canvas that is normally 16:9. setVideoCells takes a
 * new set of cells: it hides the decorations of those that left or changed, sorts the rest into
 * m_items by position index, places them and releases the stale ones. A resize comes through
 * setGeometry instead, which refits the canvas from the first cell and moves the cells already
 * held. Both paths work on m_availableRect, and m_batchRunning keeps the second from placing cells
 * while the first is at work. Signals of the face manager are passed on to the held cells.
 */
#include "meetinglayout.h"

#include "ovlayoutmodes.h"

#include "ovvideocell.h"
#include "ovvideorenderwidget.h"

#include <aifacemanager.h>
#include <guithread.h>
#include <logging.h>
#include <rooksdkconvert.h>

#include <QTimer>
#include <QWindow>

#include <QWidgetItem>

namespace {
const char kGridLayoutTag[] = "[UILayout]";
// Has to stay the same string as the property OvContainerWidget sets on its host; with another one
// repaintProxyWidget finds no overlay to repaint.
const char kGridProxyProperty[] = "ov.video.proxy.widget";

constexpr int kGridVideoReceived = 5;
constexpr int kStreamTypeNamelessStrip = 14;

constexpr float kNineBySixteen = 0.5625f;
constexpr float kSixteenByNine = 1.7777778f;

// Drops the fraction instead of rounding, so a computed side never exceeds the exact product: 1000
// * 0.5625 is 562.5 and gives 562.
int truncatedProduct(int value, float factor)
{
    return static_cast<int>(static_cast<float>(value) * factor);
}
} // namespace

MeetingLayout::MeetingLayout(QWidget *parent, int margin)
    : QLayout(parent)
{
    setContentsMargins(margin, margin, margin, margin);
    AIFaceManager *faces = AIFaceManager::instance();
    // The connections are kept because the face manager is a shared instance that the layout does
    // not own; the destructor cuts them one by one.
    m_faceConnections = {
        connect(faces, &AIFaceManager::sigFaceChanged, this, &MeetingLayout::onFaceChanged),
        connect(faces, &AIFaceManager::sigFaceInfoChanged, this, &MeetingLayout::onFaceInfoChanged),
        connect(faces, &AIFaceManager::sigFDMode, this, [this](int mode) { m_faceDetectionMode = mode; }),
        connect(faces, &AIFaceManager::sigFDChanged, this, &MeetingLayout::onFDChanged),
        connect(faces, &AIFaceManager::sigEBChanged, this, &MeetingLayout::onEBChanged),
    };
}

MeetingLayout::~MeetingLayout()
{
    // Cut before the items go, so that no face signal can reach a layout that is half torn down.
    // Qt would drop them by itself only in the QObject destructor, after the members here are
    // gone.
    for (const QMetaObject::Connection &connection : qAsConst(m_faceConnections))
        disconnect(connection);
    // A QLayout subclass has to delete its own items; the base class does not know m_items.
    clearItems();
}

void MeetingLayout::addItem(QLayoutItem *item)
{
    // The layout owns the items it is given, so a refused one is deleted here. Deleting a
    // QWidgetItem leaves its widget alive. Refusing foreign widgets lets the rest of the class
    // treat what it holds as cells.
    if (!item || !qobject_cast<VideoCell *>(item->widget())) {
        delete item;
        return;
    }
    m_items.append(item);
}

QLayoutItem *MeetingLayout::itemAt(int index) const
{
    // Qt walks a layout by raising the index until it gets null, so an index out of range has to
    // answer null rather than assert.
    return m_items.value(index, nullptr);
}

QLayoutItem *MeetingLayout::takeAt(int index)
{
    // Null ends the usual Qt loop that takes item 0 until nothing is left. A returned item belongs
    // to the caller.
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

VideoCell *MeetingLayout::cellOf(int index) const
{
    QLayoutItem *item = m_items.value(index, nullptr);
    return item ? qobject_cast<VideoCell *>(item->widget()) : nullptr;
}

int MeetingLayout::indexOfCell(const VideoCell *cell) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->widget() == cell)
            return i;
    }
    return -1;
}

VideoCell *MeetingLayout::firstCell() const
{
    return cellOf(0);
}

QVector<VideoCell *> MeetingLayout::cells(bool includeLocalPreview) const
{
    QVector<VideoCell *> result;
    for (int i = 0; i < m_items.size(); ++i) {
        VideoCell *cell = cellOf(i);
        if (cell && (includeLocalPreview || !cell->isLocalPreview()))
            result.append(cell);
    }
    return result;
}

void MeetingLayout::setLayoutMode(int mode)
{
    logMessage(kGridLayoutTag, 2, "%s, cur:%d, update:%d", "MeetingLayout::setLayoutMode", m_layoutMode,
               mode);
    // Only stored: borders, watermark corners and the cells' zoom switches follow at the next
    // setVideoCells.
    m_layoutMode = mode;
}

void MeetingLayout::setLayoutPageNum(int page)
{
    logMessage("UI", 2, "(layoutLog)MeetingLayout setLayoutPageNum pageNum:%d", page);
    m_pageNum = page;
}

void MeetingLayout::setPageCount(int count)
{
    m_pageCount = count;
    // With page 5 and a new count of 2 the page becomes 2. A count of 0 brings it down to 0, and a
    // later larger count does not raise it again.
    if (m_pageNum > count)
        m_pageNum = count;
}

// Chooses the canvas from the record of one cell, which stands for the whole arrangement: an
// origin at (0,0) fits 16:9 into the area, a positive y fills the width, and the remaining case
// fills the height. It reads geometry(), so the new rectangle must already be stored there.
void MeetingLayout::updateAvailableRectByCell(VideoCell *cell, int cellCount)
{
    if (!cell)
        return;
    const QRect area = geometry();
    const int w = area.width();
    const int h = area.height();
    const RookSDK::OvVideoStreamInfo info = cell->videoInfo();
    // A single full-screen cell gets the whole area, with no 16:9 limit.
    if (cellCount == 1 && (info.flags & OvStreamFlag::FullScreen)) {
        m_availableRect = area;
        return;
    }
    int width = 0;
    int height = 0;
    if (info.x == 0.0f && info.y == 0.0f) {
        if (w < h) {
            width = w;
            height = truncatedProduct(w, kNineBySixteen);
        } else {
            width = truncatedProduct(h, kSixteenByNine);
            height = h;
            // The height was tried first and is too wide, so the width decides. An area of 1000 x
            // 800 first gives 1422 x 800, then 1000 x 562, centred with its top at 119.
            if (width > w) {
                width = w;
                height = truncatedProduct(w, kNineBySixteen);
            }
        }
        m_availableRect = QRect((w - width) / 2, (h - height) / 2, width, height);
    } else if (info.y > 0.0f) {
        height = truncatedProduct(w, kNineBySixteen);
        m_availableRect = QRect(0, (h - height) / 2, w, height);
    } else {
        width = truncatedProduct(h, kSixteenByNine);
        height = h;
        // For an area of 1280 x 800 the first try is 1422 wide; the result is 1279 x 719 at left
        // 0, top 40.
        if (width > w) {
            // One pixel short of the width, as the engine's own layouts expect.
            width = w - 1;
            height = truncatedProduct(w - 1, kNineBySixteen);
        }
        m_availableRect = QRect((w - width) / 2, (h - height) / 2, width, height);
    }
    // The margins the widget keeps free (the bands of its notices) move the cells with them.
    m_availableRect.translate(area.topLeft());
    logMessage(kGridLayoutTag, 2, "%s, layout rect: (%d,%d,%d,%d), result:(%d,%d,%d,%d)",
               "MeetingLayout::updateAvailableRectByCell", area.x(), area.y(), area.width(), area.height(),
               m_availableRect.x(), m_availableRect.y(), m_availableRect.width(), m_availableRect.height());
}

bool MeetingLayout::contentZoomFor(const VideoCell *cell) const
{
    if (!(cell->videoInfo().flags & OvStreamFlag::FullScreen))
        return false;
    switch (m_layoutMode) {
    case OvLayoutMode::Speaker:
    case OvLayoutMode::Floating:
    case OvLayoutMode::Locked:
        return true;
    // In this mode the answer depends on m_fullScreenCell, so setVideoCells has to record the
    // roles of a cell before it asks.
    case OvLayoutMode::SpeakerVariant:
        return m_fullScreenCell != nullptr;
    case OvLayoutMode::ContentOnly:
        return m_fullViewZoom;
    default:
        return false;
    }
}

// Puts a cell at its position in m_items without ever holding it twice. With A, B, C held, moving
// C to 0 swaps it with A and gives C, B, A, while a new D at 1 gives A, D, B, C. A negative
// position, or one at or past the end, appends.
void MeetingLayout::insertCell(VideoCell *cell, int position)
{
    const int existing = indexOfCell(cell);
    if (!m_items.isEmpty() && position >= 0 && position < m_items.size()) {
        if (existing == position)
            return;
        if (existing >= 0) {
            m_items.swapItemsAt(position, existing);
            return;
        }
        // Hidden until setVideoCells has placed it, so it does not show up at an old or default
        // rectangle.
        cell->hide();
        addChildWidget(cell);
        m_items.insert(position, new QWidgetItem(cell));
        return;
    }
    if (existing >= 0) {
        // Already held: move it to the end rather than wrapping it a second time.
        m_items.append(m_items.takeAt(existing));
        return;
    }
    cell->hide();
    addWidget(cell);
}

// The vector must hold no null pointers, as the cells are used unchecked below. The passes depend
// on their order: clear old decorations, sort, repaint the overlay, place, and only then remove.
void MeetingLayout::setVideoCells(const QVector<VideoCell *> &newCells)
{
    mustBeOnGuiThread("MeetingLayout::setVideoCells");
    logMessage(kGridLayoutTag, 2, "%s, videoCells:%d, layoutCount:%d", "MeetingLayout::setVideoCells",
               newCells.size(), m_items.size());
    // Nothing to place: the held cells are released and the method returns without
    // sigPrepareLayoutFinish or sigDoLayoutFinished.
    if (newCells.isEmpty()) {
        clearItems();
        QLayout::update();
        return;
    }
    // While this is set updateLayout returns at once, so a resize arriving in the middle cannot
    // place cells that are only partly sorted.
    m_batchRunning = true;
    updateAvailableRectByCell(newCells.first(), newCells.size());

    bool needsRepaint = false;
    for (int i = 0; i < m_items.size(); ++i) {
        VideoCell *cell = cellOf(i);
        if (!cell)
            continue;
        // Cells missing from the new set are only marked here. They stay in m_items until the last
        // loop, so their decorations can be wiped and they can be hidden first.
        if (!newCells.contains(cell))
            cell->setStale(true);
        // Decorations are switched off before a cell moves or leaves, and the overlay is repainted
        // further down while the cells are still unplaced; otherwise the old name or border could
        // remain on the overlay at the former spot.
        if (cell->isStale() || cell->positionChanged()) {
            cell->setNameStripVisible(false);
            cell->setWatermarkVisible(false);
            cell->setFocusActiveSpeaker(false);
            cell->setBorderVisible(false);
            needsRepaint = true;
        } else if (cell->activeSpeakerChanged()) {
            cell->setFocusActiveSpeaker(false);
            needsRepaint = true;
        } else if (cell->contentChanged()) {
            cell->setWatermarkVisible(false);
            needsRepaint = true;
        }
    }

    // The roles are rebuilt from the new set alone, so a cell that left cannot keep one.
    m_speakerCell = nullptr;
    m_localCell = nullptr;
    m_fullScreenCell = nullptr;
    bool zoomEnabled = false;
    QString zoomName;
    for (VideoCell *cell : newCells) {
        cell->setStale(false);
        const RookSDK::OvVideoStreamInfo info = cell->videoInfo();
        // The first matching flag wins: a cell flagged both Local and FullScreen is recorded as
        // the local cell only. If two cells have the same role, the later one is kept.
        if (info.flags & OvStreamFlag::Local)
            m_localCell = cell;
        else if (info.flags & OvStreamFlag::Speaker)
            m_speakerCell = cell;
        else if (info.flags & OvStreamFlag::FullScreen)
            m_fullScreenCell = cell;

        const bool zoom = contentZoomFor(cell);
        if (zoom) {
            zoomEnabled = true;
            zoomName = RookSdkConvert::fromUtf8(info.displayName);
        }
        cell->setContentZoomEnabled(zoom);

        cell->setWatermarkCorner(m_layoutMode == OvLayoutMode::Floating);
        // Stale cells still take up slots at this point, but they only sit between the others, and
        // the final loop closes the gaps.
        insertCell(cell, info.positionIndex);
        cell->commitInfoUpdate();

        if (m_layoutMode == OvLayoutMode::Floating) {
            // In the floating layout the content lies at the bottom, both as a widget and as a
            // native window, and the other cells are raised over it with a border.
            if (info.isContent) {
                cell->lower();
                cell->renderWidget()->nativeWindow()->lower();
            } else {
                cell->attachProxyAndRaise();
                cell->setBorderVisible(true);
                if (info.videoState != kGridVideoReceived)
                    cell->placeIn(m_availableRect);
            }
        } else {
            cell->setBorderVisible(false);
        }
    }

    // Sent when the order and the roles are settled but before the general placing pass below, so
    // a slot must not count on final cell rectangles yet.
    emit sigPrepareLayoutFinish();
    emit sigContentZoomEnable(zoomEnabled, zoomName);
    if (needsRepaint)
        repaintProxyWidget();

    for (int i = 0; i < m_items.size(); ++i) {
        VideoCell *cell = cellOf(i);
        if (!cell)
            continue;
        if (cell->isStale()) {
            cell->hide();
            continue;
        }
        cell->placeIn(m_availableRect);
        cell->show();
        cell->setWatermarkVisible(true);
        const RookSDK::OvVideoStreamInfo info = cell->videoInfo();
        // No strip is switched on for the full-screen cell of the floating layout, for any cell in
        // mode None, or for a stream of the nameless type whose display name is empty.
        const bool hideStrip =
            (m_layoutMode == OvLayoutMode::Floating && (info.flags & OvStreamFlag::FullScreen)) ||
            m_layoutMode == OvLayoutMode::None ||
            (info.streamType == kStreamTypeNamelessStrip && info.displayName.empty());
        if (!hideStrip)
            cell->setNameStripVisible(true);
    }

    // Now the overlay is drawn with the decorations at their new places; the earlier repaint only
    // removed the old ones.
    repaintProxyWidget();
    invalidate();
    if (QWidget *parent = parentWidget())
        parent->repaint();

    bool removed = false;
    // The index advances only past a kept cell, because taking an item moves the next one into the
    // same slot.
    for (int i = 0; i < m_items.size();) {
        VideoCell *cell = cellOf(i);
        if (cell && !cell->isStale()) {
            ++i;
            continue;
        }
        QLayoutItem *item = m_items.takeAt(i);
        if (cell) {
            // The item is deleted but the cell widget lives on: it is marked for reuse, and its
            // stale mark is cleared so that it does not carry over into its next use.
            cell->setRecycle(true);
            cell->setStale(false);
        }
        delete item;
        removed = true;
    }
    if (removed)
        invalidate();

    // Cleared before the signal, so that a slot calling updateLayout is not turned away.
    m_batchRunning = false;
    emit sigDoLayoutFinished();
}

void MeetingLayout::setGeometry(const QRect &rect)
{
    // The base class stores the rectangle that geometry() returns, which the canvas calculation
    // reads.
    QLayout::setGeometry(rect);
    if (m_deferredGeometry)
        QTimer::singleShot(0, this, &MeetingLayout::relayoutFromGeometry);
    else
        relayoutFromGeometry();
}

void MeetingLayout::relayoutFromGeometry()
{
    // Without cells the canvas is left as it was; the next setVideoCells computes it anew.
    if (VideoCell *cell = cellOf(0))
        updateAvailableRectByCell(cell, m_items.size());
    // No repaint is asked for here: that branch calls invalidate(), which makes Qt request another
    // layout pass and so would lead back into setGeometry.
    updateLayout(false);
}

void MeetingLayout::updateLayout(bool repaintProxy)
{
    logMessage(kGridLayoutTag, 2, "%s, count:%d", "MeetingLayout::updateLayout", m_items.size());
    if (m_batchRunning)
        return;
    // Each move of a native window waits for the X server; moving them all first, back to back, keeps
    // the server busy instead of waking it once per cell between the widgets' own work.
    for (int i = 0; i < m_items.size(); ++i) {
        VideoCell *cell = cellOf(i);
        if (cell && !cell->isHidden())
            cell->placeNativeWindowIn(m_availableRect);
    }
    for (int i = 0; i < m_items.size(); ++i) {
        VideoCell *cell = cellOf(i);
        if (cell && !cell->isHidden())
            cell->placeIn(m_availableRect);
    }
    if (repaintProxy) {
        repaintProxyWidget();
        invalidate();
        if (QWidget *parent = parentWidget())
            parent->repaint();
    }
    emit sigDoLayoutFinished();
}

void MeetingLayout::clearItems()
{
    // The roles point at cells about to be handed back, so they are dropped before the items.
    m_speakerCell = nullptr;
    m_localCell = nullptr;
    m_fullScreenCell = nullptr;
    logMessage(kGridLayoutTag, 2, "%s", "MeetingLayout::clearItems");
    const bool hadItems = !m_items.isEmpty();
    while (!m_items.isEmpty()) {
        QLayoutItem *item = m_items.takeFirst();
        if (VideoCell *cell = qobject_cast<VideoCell *>(item->widget())) {
            cell->setRecycle(true);
            cell->setStale(false);
        }
        delete item;
    }
    // Wipes what the overlay still shows of the released cells; an already empty grid has nothing
    // to wipe.
    if (hadItems)
        repaintProxyWidget();
}

void MeetingLayout::repaintProxyWidget() const
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    // The container stores itself in this property as a QObject pointer and clears it when
    // destroyed, so the cast yields null when there is no overlay.
    if (QWidget *proxy = parent->property(kGridProxyProperty).value<QWidget *>())
        proxy->repaint();
}

// Finds the cell under a screen point and remembers in m_lockedOnLocal whether it was the local
// preview. A miss leaves that memory as it was.
void MeetingLayout::cellAt(const QPoint &globalPoint, QString &text, bool &isContent, int &positionIndex)
{
    const bool overlapping =
        m_layoutMode == OvLayoutMode::Floating || m_layoutMode == OvLayoutMode::ContentAndSpeaker;
    for (int i = 0; i < m_items.size(); ++i) {
        VideoCell *cell = cellOf(i);
        if (!cell)
            continue;
        const QRect global(cell->mapToGlobal(QPoint(0, 0)), cell->size());
        if (!global.contains(globalPoint))
            continue;
        const RookSDK::OvVideoStreamInfo info = cell->videoInfo();
        if (info.flags & OvStreamFlag::Local) {
            text = QString::fromLatin1(kOvLocalPreviewId);
            m_lockedOnLocal = true;
        } else {
            text = RookSdkConvert::fromUtf8(info.callUri);
            isContent = info.isContent;
            m_lockedOnLocal = false;
        }
        positionIndex = info.positionIndex;
        // Where cells overlap the search goes on and the last match wins: with content at index 0
        // and a small video at index 2 above it, the point belongs to the small video. Elsewhere
        // the first match is enough.
        if (!overlapping)
            return;
    }
}

QRectF MeetingLayout::getVideoCellRectProportion(const QString &callUri, bool isContent) const
{
    const char *where = "MeetingLayout::getVideoCellRectProportion";
    if (callUri.isEmpty()) {
        logMessage("UI", 2, "%s callUri is empty", where);
        return QRectF();
    }
    VideoCell *target = nullptr;
    for (int i = 0; i < m_items.size(); ++i) {
        VideoCell *cell = cellOf(i);
        if (!cell)
            continue;
        const RookSDK::OvVideoStreamInfo info = cell->videoInfo();
        // A participant's camera and shared content can carry the same address, so the content
        // flag has to match as well.
        if (RookSdkConvert::fromUtf8(info.callUri) == callUri && info.isContent == isContent)
            target = cell;
    }
    const QByteArray uri = callUri.toUtf8();
    if (!target) {
        logMessage("UI", 2, "%s can't find targetCell with callUri:%s", where, uri.constData());
        return QRectF();
    }
    QWidget *parent = target->parentWidget();
    // The size check also keeps the divisions below from dividing by zero.
    if (!parent || parent->width() <= 0 || parent->height() <= 0) {
        logMessage("UI", 2, "%s targetCell's parentWidget is null with callUri:%s", where, uri.constData());
        return QRectF();
    }
    // The geometry of a child widget is relative to its parent, so dividing is enough: a cell at
    // (400,225) sized 800 x 450 in a parent of 1600 x 900 gives 0.25, 0.25, 0.5, 0.5.
    const QRect cell = target->geometry();
    const float pw = static_cast<float>(parent->width());
    const float ph = static_cast<float>(parent->height());
    const float left = static_cast<float>(cell.left()) / pw;
    const float top = static_cast<float>(cell.top()) / ph;
    const float width = static_cast<float>(cell.width()) / pw;
    const float height = static_cast<float>(cell.height()) / ph;
    logMessage("UI", 2,
               "%s videoCell's rect proportion = { left: %f, top: %f, width: %f, height: %f }, videoCell's "
               "parentWidget is %s",
               where, double(left), double(top), double(width), double(height),
               parent->objectName().toUtf8().constData());
    return QRectF(left, top, width, height);
}

void MeetingLayout::setAnnotationState(QWidget *widget, bool on, bool option)
{
    for (VideoCell *cell : cells(true))
        cell->setAnnotationState(widget, on, option);
}

void MeetingLayout::clearFaces()
{
    for (VideoCell *cell : cells(true))
        cell->cleanFaceUI(true);
}

void MeetingLayout::setFullViewZoomEnabled(bool on)
{
    // The flag changes the answer of contentZoomFor only in the ContentOnly mode, but the signal
    // is sent in any mode, with an empty name when no cell can zoom.
    m_fullViewZoom = on;
    bool enabled = false;
    QString name;
    for (VideoCell *cell : cells(true)) {
        if (!(cell->videoInfo().flags & OvStreamFlag::FullScreen))
            continue;
        if (contentZoomFor(cell)) {
            enabled = true;
            name = RookSdkConvert::fromUtf8(cell->videoInfo().displayName);
        }
    }
    emit sigContentZoomEnable(enabled, name);
}

// Every cell picks out its own faces, whatever the layout: a face keeps its plate in a small video as in the
// large one, one size everywhere.
void MeetingLayout::onFaceChanged(const RookSDK::OvFace &face)
{
    // Suppressed updates are dropped, not queued: the cells stay as they are until the next signal
    // after suppression ends.
    if (m_overlayUpdatesSuppressed)
        return;
    for (VideoCell *cell : cells(true))
        cell->updateFaces(face, m_faceDetectionMode);
}

void MeetingLayout::onFaceInfoChanged(const QList<FaceInfo> &faces)
{
    if (m_overlayUpdatesSuppressed)
        return;
    for (VideoCell *cell : cells(true)) {
        if (!faces.isEmpty())
            logMessage("UI", 2, "face info test 11111 %s", faces.first().text1.toUtf8().constData());
        cell->updateFaceInfo(faces);
    }
}

void MeetingLayout::onFDChanged(bool on)
{
    // Acts only when the report is "off"; then the cells with received video, other than content,
    // have their face display cleaned.
    if (m_overlayUpdatesSuppressed || on)
        return;
    for (VideoCell *cell : cells(true)) {
        const RookSDK::OvVideoStreamInfo info = cell->videoInfo();
        if (info.videoState == kGridVideoReceived && !info.isContent)
            cell->cleanFaceUI(false);
    }
}

// The value is ignored, so the cells are cleaned on either change. Unlike onFDChanged it passes
// true to cleanFaceUI.
void MeetingLayout::onEBChanged(bool)
{
    if (m_overlayUpdatesSuppressed)
        return;
    for (VideoCell *cell : cells(true)) {
        const RookSDK::OvVideoStreamInfo info = cell->videoInfo();
        if (info.videoState == kGridVideoReceived && !info.isContent)
            cell->cleanFaceUI(true);
    }
}
