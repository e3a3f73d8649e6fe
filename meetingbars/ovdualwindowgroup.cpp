/*
 * Runs the extra video windows of a meeting: on secondary screens in dual mode, or a limited set
 * in multi-share mode. computeMode() stores the mode in the shared data provider, and
 * rebuildWindows() creates windows to suit it. collectLayoutRequests() offers their ids to the
 * layout engine, and onLayoutResponse() frees windows without a stream before handing out the new
 * streams. updateVideoStream() then puts a cell from the render manager into the window, and a
 * delayed step shows it. Settings, screens, share state and hold state can each change the mode,
 * so pointers to items must not be kept across a rebuild.
 */
#include "ovdualwindowgroup.h"

#include "dualscreens.h"
#include "dualwindow.h"

#include <aifacemanager.h>
#include <annotation_toolbar.h>
#include <annotation_toolbar_save.h>
#include <annotationhandler.h>
#include <cachekeys.h>
#include <imeetingcontroller.h>
#include <logging.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovrendermanager.h>
#include <ovvideocell.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QCoreApplication>
#include <QCursor>
#include <QScreen>
#include <QTimer>

namespace {

// The values kept in windowDisplayState().state. Only kModeDual and kModeMultiShare have windows;
// in kModeDualSharing event handling goes on, but rebuildWindows() creates none.
constexpr int kModeDual = 1;
constexpr int kModeMultiShare = 2;
constexpr int kModeDualSharing = 3;
constexpr int kModeNone = 4;
constexpr int kShareContent = 2;
constexpr int kDisplayModeEvent = 1999;
constexpr int kStreamShowDelayMs = 100;
constexpr int kRemaximiseDelayMs = 10;
const char *const kLocalContentId = "LocalContentID";

// Both bits of 0x18 must be set: 0x18 and 0x1c count as local content, 0x08 and 0x10 do not.
bool isLocalContent(const RookSDK::OvVideoStreamInfo &stream)
{
    return (stream.flags & 0x18) == 0x18;
}

} // namespace

// The dual window setting takes precedence over multi-share. With it on, two separate screens give
// 1, or 3 while a local share runs; one screen gives 4 even if multi-share is on. Multi-share is
// considered only with the setting off.
int dualDisplayMode(bool enabled, bool dualWindowSetting, int screenCount, bool duplicateDisplay,
                    int localShareKind, bool multiShare)
{
    if (!enabled)
        return kModeNone;
    if (dualWindowSetting) {
        if (screenCount >= 2 && !duplicateDisplay)
            return localShareKind == 0 ? kModeDual : kModeDualSharing;
        return kModeNone;
    }
    return multiShare ? kModeMultiShare : kModeNone;
}

// One window and the stream it carries. An empty uri marks the item as free for
// acquireFreeWindow(), so code that assigns a stream has to fill it.
struct OvDualWindowGroup::Item
{
    // Key of the screen the window belongs to in dual mode, 0 in multi-share mode.
    quintptr screen = 0;
    // Becomes null by itself if the window is destroyed elsewhere, so it is checked before use.
    QPointer<DualWindow> window;
    QString uri;
    QString sourceId;
    bool isContent = false;
    // Call URI of the last multi-share stream shown here. resetItem() leaves it in place, so a
    // sharer who comes back can get the same window.
    QString streamUri;
    // The native window id as decimal text. It goes out in layout requests and comes back as
    // renderTargetId, which is how a stream finds its window.
    QString windowId;
    // The layout request points at these bytes; they live as long as the item.
    QByteArray windowIdBytes;
};

OvDualWindowGroup::OvDualWindowGroup(IMeetingController *controller, QObject *parent, RookSdkAdaptor *adaptor)
    : QObject(parent)
    , OvAbsLayoutWindow(controller)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    m_dualWindowSetting = OvCache::instance()->getBool(cacheKeyDualWindow(), false);
    const RookSDK::OvEnterpriseConfig config = m_adaptor->enterpriseConfig();
    // Multi-share needs both the user's cached setting and the enterprise configuration, and a
    // window count of at least 1. The settings are read before computeMode(), which depends on
    // them.
    m_multiShare = OvCache::instance()->getBool(cacheKeyMultiShareWindow(), false) && config.configMultiShare;
    m_multiShareWindowCount = config.multiShareWindowCount;
    if (m_multiShare && m_multiShareWindowCount < 1)
        m_multiShare = false;
    if (computeMode())
        notifyData(DataEvent_DualDisplayChanged, WindowKind_Meeting);
    rebuildWindows();
    // Screens are watched only while the dual window setting is on, as the mode doesn't depend on
    // them otherwise.
    setScreenWatching(m_dualWindowSetting);
    m_adaptor->setEnableMutilContent(m_multiShare);
    // Only stored here; a window receives the value when it is created or at its next stream
    // update.
    connect(AIFaceManager::instance(), &AIFaceManager::sigFDMode, this,
            [this](int mode) { m_faceDetectionMode = mode; });
    logMessage("[UIDual]", 2, "%s configMultiShare=%d,multiShareWindowCount=%d,echoLocalShare=%d",
               "OvDualWindowGroup::OvDualWindowGroup", m_multiShare, m_multiShareWindowCount,
               dataProvider()->windowDisplayState().echoLocalShareWindow);
    m_adaptor->setEnableDualScreenMode(m_dualWindowSetting);
    connect(AnnotationHandler::instance()->saveDialog(), &annotation_toolbar_save::saveFileFolderPath, this,
            &OvDualWindowGroup::onSaveFolderChosen);
}

OvDualWindowGroup::~OvDualWindowGroup()
{
    // Watching stops first, so no screen signal or filtered event reaches the group while its
    // windows are being destroyed.
    setScreenWatching(false);
    destroyAllWindows();
    m_lastLayout = OvLayoutResponse();
}

int OvDualWindowGroup::windowKind() const
{
    return WindowKind_DualWindow;
}

int OvDualWindowGroup::displayMode() const
{
    return dataProvider()->windowDisplayState().state;
}

// Leaves out items whose window is gone, while windowUris() has an entry for each item, empty for
// free ones. The two lists therefore can't be matched by position.
QList<DualWindow *> OvDualWindowGroup::windows() const
{
    QList<DualWindow *> all;
    for (const auto &item : m_items) {
        if (item->window)
            all.append(item->window);
    }
    return all;
}

QStringList OvDualWindowGroup::windowUris() const
{
    QStringList uris;
    for (const auto &item : m_items)
        uris.append(item->uri);
    return uris;
}

bool OvDualWindowGroup::computeMode()
{
    const QList<DualScreen> screens = DualScreens::instance()->screens();
    const int mode = dualDisplayMode(m_enabled, m_dualWindowSetting, screens.size(),
                                     qApp->property("__ov_display_mode_duplicate").toBool(),
                                     dataProvider()->shareState().shareKind, m_multiShare);
    // A reference into the data provider, so the assignment below changes the mode that
    // displayMode() and other readers of the provider see.
    int &stored = dataProvider()->windowDisplayState().state;
    // Returns true only on a real change. Rebuilding and notifying are left to the caller.
    if (mode == stored)
        return false;
    logMessage("[UIDual]", 2, "computeMode, lastMode:%d,newMode:%d", stored, mode);
    stored = mode;
    return true;
}

void OvDualWindowGroup::notifyModeChanged()
{
    notifyData(DataEvent_DualDisplayChanged, WindowKind_Meeting);
}

void OvDualWindowGroup::rebuildWindows()
{
    destroyAllWindows();
    // The remembered id belonged to a window just destroyed; if kept, it would stop
    // collectLayoutRequests() from choosing a new one.
    m_echoWindowId.clear();
    const int mode = displayMode();
    if (mode == kModeDual) {
        // Creates a window for one secondary screen only; acquireFreeWindow() adds others when
        // they are needed.
        acquireFreeWindow();
        m_adaptor->openOtherLocalPreview(OvRenderManager::instance()->localRenderId(RenderOriginDualScreen));
    } else if (mode == kModeMultiShare && m_multiShareWindowCount >= 1) {
        const QPoint anchor = m_anchorWidget ? m_anchorWidget->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
        // All windows are created hidden in advance, because the layout requests are built from
        // existing items and need their ids.
        for (int i = 0; i < m_multiShareWindowCount; ++i) {
            Item *item = createItem(0);
            // Cascades the windows from the anchor: the third one, i = 2, starts at an offset of
            // (160, 146).
            item->window->setStartPosition(anchor + QPoint(32 + 64 * i, 50 + 48 * i));
        }
    }
}

OvDualWindowGroup::Item *OvDualWindowGroup::createItem(quintptr screen)
{
    auto item = std::make_unique<Item>();
    const int mode = displayMode();
    auto *window =
        new DualWindow(mode == kModeDual ? 1 : 2, dataProvider()->isTranslucentVideoWindowEnabled());
    window->setFaceDetectionMode(m_faceDetectionMode);
    window->hide();
    // Only dual mode uses the shared title and the minimise, close and annotation signals. In
    // multi-share mode the title is the sharer's name, set with the stream.
    if (mode == kModeDual) {
        window->setSharerName(dataProvider()->windowDisplayState().dualTitle);
        connect(window, &DualWindow::sigMinimizedChanged, this,
                &OvDualWindowGroup::dualWindowMinimizedChanged);
        connect(window, &DualWindow::sigCloseAction, this, &OvDualWindowGroup::onCloseAction);
        connect(window, &DualWindow::sigAnnotationButtonClicked, this,
                &OvDualWindowGroup::onAnnotationButtonClicked);
    }
    item->screen = screen;
    item->window = window;
    // winId() makes Qt create the native window if needed, so the id exists while the window is
    // still hidden.
    item->windowId = QString::number(window->winId());
    item->windowIdBytes = item->windowId.toLatin1();
    window->resizeDefaultSize();
    m_items.push_back(std::move(item));
    // The local pointer was moved from, so the result is taken from the list. Items are held by
    // unique pointers, so their addresses stay the same when the list grows.
    return m_items.back().get();
}

// Reuses a free window first. Otherwise dual mode creates one on a secondary screen that has none,
// and multi-share mode creates one up to the limit. The caller must fill in the uri, or the next
// call returns the same item. Null means no window can be had.
OvDualWindowGroup::Item *OvDualWindowGroup::acquireFreeWindow()
{
    for (const auto &item : m_items) {
        if (item->uri.isEmpty())
            return item.get();
    }
    const int mode = displayMode();
    if (mode == kModeDual) {
        for (const DualScreen &screen : DualScreens::instance()->screens()) {
            if (screen.primary)
                continue;
            // One window per screen: a secondary screen is skipped once an item holds its key.
            const bool taken = std::any_of(m_items.begin(), m_items.end(), [&screen](const auto &item) {
                return item->screen == screen.key;
            });
            if (taken)
                continue;
            Item *item = createItem(screen.key);
            item->window->moveToScreen(screen);
            return item;
        }
        return nullptr;
    }
    if (mode == kModeMultiShare) {
        if (int(m_items.size()) < m_multiShareWindowCount)
            return createItem(0);
        if (m_items.empty())
            return nullptr;
        // At the limit the oldest item gives up its stream. With a limit of 2 and both windows
        // busy, a third stream takes over the first window.
        resetItem(*m_items.front());
        return m_items.front().get();
    }
    return nullptr;
}

// Empties an item but keeps its window, id and screen, so it can be reused without a new layout
// target. The cell is read from the window and cleared before setCell(nullptr) drops the link to
// it.
void OvDualWindowGroup::resetItem(Item &item)
{
    if (DualWindow *window = item.window) {
        window->hide();
        if (VideoCell *cell = window->cell()) {
            RookSDK::OvVideoStreamInfo empty;
            empty.isContent = displayMode() == kModeMultiShare;
            cell->setVideoInfo(empty);
            cell->setSnapshotOff(true);
            cell->setRecycle(true);
        }
        window->setCell(nullptr);
    }
    item.uri.clear();
    item.sourceId.clear();
    item.isContent = false;
}

// Takes down the window only; the caller removes the item from the list.
void OvDualWindowGroup::destroyItem(Item &item)
{
    DualWindow *window = item.window;
    if (!window)
        return;
    // Annotation is taken off while the cell can still be reached through the window.
    if (VideoCell *cell = window->cell())
        cell->setAnnotationState(nullptr, false, false);
    // Disconnecting before hide() and closeForGood() keeps the window's own signals from calling
    // back into the group during teardown.
    window->disconnect(this);
    window->hide();
    // Cells come from the render manager, so the cell is detached before the window is deleted.
    window->setCell(nullptr);
    window->closeForGood();
    // Deferred, because teardown can start from an event or signal still being delivered.
    window->deleteLater();
}

void OvDualWindowGroup::destroyAllWindows()
{
    for (const auto &item : m_items)
        destroyItem(*item);
    m_items.clear();
}

OvDualWindowGroup::Item *OvDualWindowGroup::itemByWindowId(const QString &windowId) const
{
    for (const auto &item : m_items) {
        if (item->windowId == windowId)
            return item.get();
    }
    return nullptr;
}

// A call URI holds an at sign; any other key is a data source id.
OvDualWindowGroup::Item *OvDualWindowGroup::itemByKey(const QString &key) const
{
    // "LocalContentID" has no at sign and is compared with sourceId; a key like "a@b" is compared
    // with uri.
    const bool byUri = key.contains(QLatin1Char('@'));
    for (const auto &item : m_items) {
        if ((byUri ? item->uri : item->sourceId) == key)
            return item.get();
    }
    return nullptr;
}

void OvDualWindowGroup::onWindowEvent(int event)
{
    switch (event) {
    case WindowEvent_AcceptBegin:
        destroyAllWindows();
        rebuildWindows();
        break;
    case WindowEvent_Close:
        destroyAllWindows();
        break;
    case WindowEvent_ShareStateChanged:
        // The next layout request picks the echo window afresh for the new share. Windows are
        // rebuilt only if the mode changes too, as when a local share turns dual mode 1 into 3.
        m_echoWindowId.clear();
        if (computeMode())
            rebuildWindows();
        break;
    case WindowEvent_Restored:
        if (displayMode() != kModeNone)
            restoreMinimized();
        break;
    case WindowEvent_AnnotationAction: {
        if (displayMode() == kModeNone)
            break;
        const bool visible = dataProvider()->windowDisplayState().annotationState;
        for (const auto &item : m_items) {
            VideoCell *cell = item->window ? item->window->cell() : nullptr;
            if (!cell)
                continue;
            // Applies to each cell in use. When annotations are hidden the cursor is reset as
            // well, so no drawing cursor is left behind.
            cell->setAnnotationVisible(visible);
            if (!visible)
                cell->setCursor(Qt::ArrowCursor);
        }
        break;
    }
    case WindowEvent_DualLayoutChanged: {
        m_annotationWidget = AnnotationHandler::instance()->toolBar();
        const OvAnnotationActionState &action = dataProvider()->annotationActionState();
        // Only a switch between raised and not raised goes on to the cells. The toolbar pointer
        // above is refreshed either way.
        if (action.raised == m_annotationOn)
            break;
        m_annotationParam = action.action;
        m_annotationOn = action.raised;
        if (displayMode() != kModeNone) {
            for (const auto &item : m_items)
                applyAnnotationState(*item);
        }
        break;
    }
    default:
        break;
    }
}

void OvDualWindowGroup::onDataChanged(int event)
{
    // This event and the next are handled before the mode check, because they can lead out of
    // kModeNone; the check would otherwise block them.
    if (event == DataEvent_DualDisplaySetting) {
        dualWindowDisplayChanged();
        return;
    }
    if (event == DataEvent_CallConnected) {
        // A call on hold turns the feature off: the mode becomes kModeNone and the rebuild leaves
        // no windows. Resuming brings them back.
        m_enabled = dataProvider()->windowDisplayState().notOnHold;
        if (computeMode()) {
            rebuildWindows();
            notifyModeChanged();
        }
        return;
    }
    const int mode = displayMode();
    if (mode == kModeNone)
        return;
    switch (event) {
    case DataEvent_Watermark:
        applyWatermark();
        break;
    case DataEvent_MicEnergy: {
        const OvLocalVideoInfo local = dataProvider()->localVideoInfo();
        // The local call URI finds the window showing the local participant, if there is one.
        if (Item *item = itemByKey(RookSdkConvert::fromUtf8(local.callUri))) {
            if (item->window && item->window->cell())
                item->window->cell()->setAudioLevel(local.micEnergy);
        }
        break;
    }
    case DataEvent_LocalMediaState:
        setVideoInfo(dataProvider()->localVideoInfo());
        break;
    case DataEvent_DualWindowTitle:
        if (mode == kModeDual) {
            for (DualWindow *window : windows())
                window->setSharerName(dataProvider()->windowDisplayState().dualTitle);
        }
        break;
    case DataEvent_DualShareWidget:
        applyAnchor();
        break;
    case DataEvent_DualAnnotationPointer:
        reportHoveredShare();
        break;
    default:
        break;
    }
}

void OvDualWindowGroup::collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests)
{
    const int mode = displayMode();
    if (mode == kModeNone || m_items.empty())
        return;
    // Applies only when the local user shares content in multi-share mode and wants to see that
    // share in a window of their own.
    const bool echoRule = dataProvider()->shareState().shareKind == kShareContent &&
                          mode == kModeMultiShare &&
                          dataProvider()->windowDisplayState().echoLocalShareWindow;
    // The vector may already hold other windows' requests, so the start of this group's part is
    // remembered.
    const int first = requests.size();
    for (const auto &item : m_items) {
        RookSDK::OvUnityLayoutRequest request;
        request.windowId = item->windowIdBytes.constData();
        request.layoutMode = RookSDK::OvUnityLayoutMode(mode == kModeDual ? 11 : 7);
        request.pageIndex = -1;
        request.cellsPerPage = -1;
        request.lockedPosition = -1;
        if (echoRule) {
            // The first free window becomes the echo window and keeps that role on later calls.
            // With A busy and B and C free, only B gets flag1, and next time B is recognised by
            // its id.
            if (m_echoWindowId.isEmpty() && item->uri.isEmpty()) {
                request.flag1 = true;
                m_echoWindowId = item->windowId;
            } else {
                request.flag1 = item->windowId == m_echoWindowId;
            }
        }
        request.windowModeFlag = false;
        requests.append(request);
    }
    // No window was free, so the first one is taken for the echo although it has a stream.
    if (echoRule && m_echoWindowId.isEmpty()) {
        requests[first].flag1 = true;
        m_echoWindowId = m_items.front()->windowId;
    }
}

void OvDualWindowGroup::onLayoutResponse(const OvLayoutResponse &response)
{
    if (displayMode() == kModeNone)
        return;
    m_lastLayout = response;
    // Must come before distribute(), so that windows whose streams have ended can be given to new
    // ones.
    freeStaleWindows();
    distribute();
}

void OvDualWindowGroup::freeStaleWindows()
{
    for (const auto &item : m_items) {
        if (item->uri.isEmpty() && item->sourceId.isEmpty())
            continue;
        // Matched by render target, not by call URI: a window keeps its stream only if the engine
        // still addresses that window.
        const bool present =
            std::any_of(m_lastLayout.streams.begin(), m_lastLayout.streams.end(),
                        [&item](const RookSDK::OvVideoStreamInfo &s) {
                            return RookSdkConvert::fromUtf8(s.renderTargetId) == item->windowId;
                        });
        if (!present)
            resetItem(*item);
    }
}

void OvDualWindowGroup::distribute()
{
    const int mode = displayMode();
    if (mode == kModeDual) {
        // An empty response has nothing to place; freeStaleWindows() has already cleared the
        // window.
        if (m_lastLayout.streams.isEmpty())
            return;
        // Dual mode uses only the first stream of the response.
        const RookSDK::OvVideoStreamInfo &stream = m_lastLayout.streams.first();
        Item *item = itemByWindowId(RookSdkConvert::fromUtf8(stream.renderTargetId));
        if (!item)
            item = acquireFreeWindow();
        if (!item)
            return;
        // The item's fields are set before updateVideoStream(), which refuses a stream whose
        // source differs from the item's.
        item->isContent = stream.isContent;
        item->uri = RookSdkConvert::fromUtf8(stream.callUri);
        item->sourceId = RookSdkConvert::fromUtf8(stream.dataSourceId);
        updateVideoStream(*item, stream, false);
    } else if (mode == kModeMultiShare) {
        for (const RookSDK::OvVideoStreamInfo &stream : m_lastLayout.streams) {
            const QString uri = RookSdkConvert::fromUtf8(stream.callUri);
            // The window is looked for in three steps: the one the engine addressed, then the one
            // that last showed this call URI, then a free one. A stream that finds none is skipped
            // and the rest are still placed.
            Item *item = itemByWindowId(RookSdkConvert::fromUtf8(stream.renderTargetId));
            const bool foundByTarget = item != nullptr;
            if (!item) {
                for (const auto &candidate : m_items) {
                    if (candidate->streamUri == uri) {
                        item = candidate.get();
                        break;
                    }
                }
            }
            if (!item)
                item = acquireFreeWindow();
            if (!item)
                continue;
            // True when the window was not found by its render target or now has another sharer.
            // The window is then brought to the front; a plain refresh doesn't take the focus.
            const bool changed = !foundByTarget || item->uri != uri;
            item->isContent = stream.isContent;
            item->uri = uri;
            item->sourceId = RookSdkConvert::fromUtf8(stream.dataSourceId);
            item->streamUri = uri;
            updateVideoStream(*item, stream, changed);
        }
    }
}

void OvDualWindowGroup::updateVideoStream(Item &item, const RookSDK::OvVideoStreamInfo &stream, bool changed)
{
    // setVideoInfo() finds items by call URI alone, and one caller can have a camera and a content
    // source. The test keeps camera data out of a window that shows the content.
    if (item.sourceId != RookSdkConvert::fromUtf8(stream.dataSourceId) || !item.window)
        return;
    DualWindow *window = item.window;
    const int mode = displayMode();
    if (mode == kModeDual) {
        // The screen is looked up again at each update, so the window follows the current screen
        // data.
        for (const DualScreen &screen : DualScreens::instance()->screens()) {
            if (screen.key == item.screen)
                window->moveToScreen(screen);
        }
    }
    // Local content has one cell of its own; other streams are found by their render id.
    OvVideoCell *found = isLocalContent(stream) ? OvRenderManager::instance()->localContentCell()
                                                : OvRenderManager::instance()->videoCell(stream.renderId);
    // The cast gives null both when there is no cell and when it is of another kind; the window
    // then keeps what it had.
    auto *cell = dynamic_cast<VideoCell *>(found);
    if (!cell) {
        logMessage("[UIDual]", 2, "%s, not find videoCell, %s,%s,%s", "OvDualWindowGroup::updateVideoStream",
                   stream.renderTargetId.c_str(), stream.callUri.c_str(), stream.displayName.c_str());
        return;
    }
    // When the window changes to a different cell, the new one is hidden before it is put in.
    if (window->cell() && window->cell() != cell)
        cell->hide();
    const RookSDK::OvWatermarkInfo watermark = dataProvider()->watermarkInfo();
    cell->setWatermark(RookSdkConvert::fromUtf8(watermark.watermarkText), watermark.code == 1);
    cell->setVideoInfo(stream);
    const QString name = RookSdkConvert::fromUtf8(stream.displayName);
    // In dual mode the title bar carries the shared title, so the name goes on the picture, and an
    // empty name hides the strip. In multi-share mode the name is the window's title.
    if (mode == kModeDual)
        cell->setNameStripVisible(!name.isEmpty());
    else
        window->setSharerName(name);
    window->setFaceDetectionMode(m_faceDetectionMode);
    window->setCell(cell);
    // The item may be freed, removed or its window gone by then: it is found again by its window.
    const QPointer<DualWindow> guarded(window);
    const QString windowId = item.windowId;
    QTimer::singleShot(kStreamShowDelayMs, this, [this, guarded, windowId, changed] {
        finishStreamUpdate(guarded, windowId, changed);
    });
}

// Second half of updateVideoStream(), run 100 ms later. Mode, window and assignment may have
// changed meanwhile, so each is checked again, and a window freed in between stays hidden.
void OvDualWindowGroup::finishStreamUpdate(const QPointer<DualWindow> &window, const QString &windowId,
                                           bool changed)
{
    if (m_released || !window || displayMode() == kModeNone)
        return;
    Item *item = itemByWindowId(windowId);
    if (!item || item->window != window || (item->uri.isEmpty() && item->sourceId.isEmpty()))
        return;
    // Hidden windows are shown here and not at assignment, so the cell is already in place when
    // the window appears. A window already on screen is left alone.
    if (window->isHidden() && window->cell()) {
        window->cell()->setSnapshotOff(false);
        window->show();
    }
    // Has to follow show(), because applyAnnotationState() skips windows that are not visible.
    applyAnnotationState(*item);
    if (displayMode() == kModeMultiShare && changed)
        window->activateWindow();
}

void OvDualWindowGroup::applyAnnotationState(Item &item)
{
    DualWindow *window = item.window;
    VideoCell *cell = window ? window->cell() : nullptr;
    // Only visible content windows with a cell can be annotated; camera windows and free ones are
    // passed over.
    if (item.uri.isEmpty() || !item.isContent || !window || !window->isVisible() || !cell)
        return;
    if (m_annotationOn) {
        // This runs again with each stream update. The unique connection keeps a single action
        // from being reported several times.
        connect(cell, &VideoCell::sigAnnotationCellAction, this, &OvDualWindowGroup::onAnnotationAction,
                Qt::UniqueConnection);
    } else {
        cell->setCursor(Qt::ArrowCursor);
        disconnect(cell, &VideoCell::sigAnnotationCellAction, this, &OvDualWindowGroup::onAnnotationAction);
    }
    cell->setAnnotationState(m_annotationWidget, m_annotationOn, m_annotationParam != 0);
}

void OvDualWindowGroup::setVideoInfo(const RookSDK::OvVideoStreamInfo &videoStreamInfo)
{
    const QString uri = RookSdkConvert::fromUtf8(videoStreamInfo.callUri);
    const int mode = displayMode();
    if (uri.isEmpty() || mode == kModeNone)
        return;
    // Used for the local participant's own state, so this is a refresh and never asks for
    // activation.
    if (Item *item = itemByKey(uri))
        updateVideoStream(*item, videoStreamInfo, false);
    if (mode == kModeMultiShare) {
        // The echo window is stored under a fixed key, not the user's call URI, so the lookup
        // above misses it and its title is updated separately.
        if (Item *echo = itemByKey(QLatin1String(kLocalContentId))) {
            if (echo->window)
                echo->window->setSharerName(RookSdkConvert::fromUtf8(videoStreamInfo.displayName));
        }
    }
}

bool OvDualWindowGroup::ownsRenderTarget(const QString &renderTargetId) const
{
    return itemByWindowId(renderTargetId) != nullptr;
}

void OvDualWindowGroup::onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &frame)
{
    const int mode = displayMode();
    if (mode == kModeNone)
        return;
    Item *item = itemByKey(dataSourceId);
    // The first frame of the local share claims a window if none holds it yet. Later frames find
    // the item by its source id.
    if (!item && mode == kModeMultiShare && dataProvider()->windowDisplayState().echoLocalShareWindow &&
        dataSourceId == QLatin1String(kLocalContentId)) {
        item = acquireFreeWindow();
        if (!item)
            return;
        // The uri is filled too, though this is no call address, because an empty uri would leave
        // the window marked as free.
        item->uri = item->sourceId = dataSourceId;
        item->isContent = true;
        RookSDK::OvVideoStreamInfo echo;
        echo.dataSourceId = kLocalContentId;
        echo.callUri = kLocalContentId;
        echo.displayName = dataProvider()->localVideoInfo().displayName;
        echo.isContent = true;
        // The echo is the local content: it renders into the pool's content cell.
        echo.flags = 0x18;
        echo.videoState = 5;
        // Size is taken from this first frame, as the record is made up here and not supplied by
        // the engine.
        echo.videoWidth = echo.contentWidth = frame.width;
        echo.videoHeight = echo.contentHeight = frame.height;
        updateVideoStream(*item, echo, true);
    }
    // Frames arriving before the window has a cell are dropped.
    if (!item || !item->window || !item->window->cell())
        return;
    VideoCell *cell = item->window->cell();
    // A real frame ends the forced background, which would otherwise go on covering the video.
    if (cell->isBackgroundForced())
        cell->setBackgroundForced(false);
    const RookSDK::OvVideoFrame engineFrame = frame.engineFrame();
    // The local preview follows the user's own flip setting; other sources carry the mirror flag
    // in the frame.
    const bool mirror = dataSourceId == QLatin1String("LocalPreviewID")
                            ? dataProvider()->localVideoInfo().flipping
                            : frame.mirror;
    cell->onVideoFrame(engineFrame, mirror);
}

void OvDualWindowGroup::applyWatermark()
{
    const RookSDK::OvWatermarkInfo watermark = dataProvider()->watermarkInfo();
    const QString watermarkText = RookSdkConvert::fromUtf8(watermark.watermarkText);
    for (const auto &item : m_items) {
        VideoCell *cell = item->window ? item->window->cell() : nullptr;
        if (item->uri.isEmpty() || !cell)
            continue;
        // Code 1 puts the text on camera and content windows alike. With other codes only content
        // windows keep it, and camera windows get an empty text.
        if (watermark.code == 1)
            cell->setWatermark(watermarkText, true);
        else
            cell->setWatermark(item->isContent ? watermarkText : QString(), false);
    }
}

void OvDualWindowGroup::applyAnchor()
{
    auto *named = static_cast<QWidget *>(dataProvider()->windowDisplayState().widget);
    // No anchor, or the same one again, means the windows should just come to the front. A new
    // anchor moves the starting point of the cascade, so the windows are rebuilt.
    if (!named || named == m_anchorWidget) {
        for (const auto &item : m_items) {
            if (!item->uri.isEmpty() && item->window)
                item->window->activateWindow();
        }
        return;
    }
    m_anchorWidget = named;
    rebuildWindows();
}

void OvDualWindowGroup::reportHoveredShare()
{
    OvWindowDisplayState &display = dataProvider()->windowDisplayState();
    // Both results are cleared first, so an empty text and a null widget mean the pointer is over
    // no share.
    display.secondText.clear();
    display.widget = nullptr;
    const QPoint pointer = QCursor::pos();
    for (const auto &item : m_items) {
        DualWindow *window = item->window;
        if (item->uri.isEmpty() || !item->isContent || !window || !window->isVisible() || !window->cell())
            continue;
        OvContainerWidget *container = window->videoContainer();
        if (container && container->geometry().contains(pointer)) {
            display.secondText = item->uri;
            display.widget = container;
            // The first match wins, in list order and not by which window is on top.
            return;
        }
    }
}

void OvDualWindowGroup::restoreMinimized()
{
    // userInitiated is set by dualWindowMinimizedChanged() when all dual windows have been
    // minimised; otherwise nothing is restored.
    if (displayMode() != kModeDual || !dataProvider()->windowDisplayState().userInitiated)
        return;
    for (const auto &item : m_items) {
        QPointer<DualWindow> window = item->window;
        if (item->uri.isEmpty() || !window)
            continue;
        // Both values are read before showNormal(), which ends the maximised state.
        const bool maximised = window->isMaximized();
        const QRect normal = window->normalGeometry();
        window->showNormal();
        window->setGeometry(normal);
        window->setWindowState(Qt::WindowNoState);
        if (maximised) {
            // Maximising waits 10 ms so that the return to normal size is handled first. The
            // window is held by a QPointer, as it may be gone by then.
            QTimer::singleShot(kRemaximiseDelayMs, this, [window] {
                if (window)
                    window->showMaximized();
            });
        }
    }
}

void OvDualWindowGroup::dualWindowDisplayChanged()
{
    m_dualWindowSetting = OvCache::instance()->getBool(cacheKeyDualWindow(), false);
    if (dataProvider()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting) {
        logMessage("[UIDual]", 2, "dualWindowDisplayChanged, isShareJoinMeeting, display:%d",
                   m_dualWindowSetting);
        // In this meeting mode the new setting is remembered, but the mode, windows and screen
        // watching stay as they are.
        return;
    }
    const bool changed = computeMode();
    if (changed)
        rebuildWindows();
    // Follows the setting even if the mode is unchanged: with one screen the mode stays 4, yet a
    // second screen must be noticed when it is plugged in.
    setScreenWatching(m_dualWindowSetting);
    if (changed) {
        m_adaptor->setEnableDualScreenMode(m_dualWindowSetting);
        notifyModeChanged();
    }
}

void OvDualWindowGroup::setScreenWatching(bool on)
{
    // Calling this twice with the same value does nothing; a second connect would make each screen
    // signal arrive twice.
    if (on == m_screenWatching)
        return;
    m_screenWatching = on;
    DualScreens *screens = DualScreens::instance();
    if (on) {
        qApp->installEventFilter(this);
        connect(screens, &DualScreens::screenAdded, this, &OvDualWindowGroup::screenAdded);
        connect(screens, &DualScreens::screenRemoved, this, &OvDualWindowGroup::screenRemoved);
    } else {
        qApp->removeEventFilter(this);
        disconnect(screens, nullptr, this, nullptr);
    }
}

bool OvDualWindowGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::Type(kDisplayModeEvent)) {
        const bool changed = computeMode();
        if (changed) {
            rebuildWindows();
            notifyModeChanged();
        }
        logMessage("[UIDual]", 2, "display mode changed, mode:%d, update:%d", displayMode(), changed);
    }
    // The event is only observed and passed on, so the application still handles it.
    return QObject::eventFilter(watched, event);
}

void OvDualWindowGroup::screenAdded(quintptr)
{
    const bool changed = computeMode();
    // Rebuilds even if the mode was already dual, as with a third screen, because the choice of
    // screens has changed.
    if (displayMode() == kModeDual)
        rebuildWindows();
    if (changed)
        notifyModeChanged();
}

void OvDualWindowGroup::screenRemoved(quintptr screen)
{
    // The stored mode still describes the time before the removal, so the lost screen's window is
    // taken down first and the mode is worked out after.
    if (displayMode() == kModeDual) {
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            if ((*it)->screen == screen) {
                destroyItem(**it);
                m_items.erase(it);
                // Erasing makes the iterator invalid, so the loop must end here; a screen has one
                // item at most.
                break;
            }
        }
    }
    if (computeMode())
        notifyModeChanged();
}

void OvDualWindowGroup::dualWindowMinimizedChanged()
{
    // No windows counts as not minimised, and so does an item whose window is gone.
    bool all = !m_items.empty();
    for (const auto &item : m_items) {
        if (!item->window || !item->window->titleBar()->minimizedState())
            all = false;
    }
    // Only the step into or out of "all minimised" is reported. With two windows, minimising the
    // first sends nothing and the second sends the event.
    if (all == m_allMinimized)
        return;
    m_allMinimized = all;
    // Written before the notification, so receivers read the new value; restoreMinimized() uses it
    // later.
    dataProvider()->windowDisplayState().userInitiated = displayMode() == kModeDual ? all : true;
    notifyWindows(WindowEvent_DualWindowMinimized, WindowKind_All);
}

void OvDualWindowGroup::onCloseAction(bool initiative)
{
    // The event has no payload, so the flag goes through the shared state and must be set before
    // the notification.
    dataProvider()->windowDisplayState().byte1 = initiative;
    notifyWindows(WindowEvent_DualWindowClosed, WindowKind_All);
}

void OvDualWindowGroup::onAnnotationAction(AnnotationAction action, bool isRasied)
{
    OvAnnotationActionState &state = dataProvider()->annotationActionState();
    // Stored first for the same reason: the notification carries only the event number.
    state.action = int(action);
    state.raised = isRasied;
    notifyData(DataEvent_AnnotationAction, WindowKind_All);
}

void OvDualWindowGroup::onAnnotationButtonClicked()
{
    notifyWindows(WindowEvent_DualAnnotationClicked, WindowKind_All);
}

void OvDualWindowGroup::onSaveFolderChosen(const QString &path)
{
    // An empty path saves nothing. Otherwise each window that has a cell at this moment saves its
    // picture.
    if (path.isEmpty())
        return;
    for (DualWindow *window : windows()) {
        if (VideoCell *cell = window->cell())
            cell->saveSnapshot(path);
    }
}
