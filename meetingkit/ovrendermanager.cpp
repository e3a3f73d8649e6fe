/*
 * Builds the local and remote video cells ahead of use, reports their render ids to the adaptor
 * and later finds cells by id or by origin. The constructor makes the local cells first, then
 * sizes the remote set from the device configuration; a later configuration rebuilds that set when
 * its target differs. Local ids travel through setVideoRenderConfig, remote ones through
 * setRenderResources. The lookups that return a cell also take it out of the recycled state.
 */
#include "ovrendermanager.h"

#include "ovvideocell.h"

#include <engineconnect.h>
#include <logging.h>
#include <ovresourcemanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>

namespace {
const char kPoolTag[] = "[UILayout]";
const char kBundle[] = "OvMeetingkit.rcc";
constexpr int kLocalCellCount = 6;

// Keeps at least 20 remote cells and adds 4 spare ones above that: 9 and 20 both give 20, 21 gives
// 25, and zero or a negative count gives 20.
int remoteTargetFor(int maxVideoCount)
{
    return maxVideoCount > 20 ? maxVideoCount + 4 : 20;
}

// Serves the %p log output. Going through quintptr widens the id to pointer size before the cast.
void *asPointer(quint32 id)
{
    return reinterpret_cast<void *>(quintptr(id));
}
} // namespace

OvRenderManager *OvRenderManager::instance()
{
    // Built on the first call and not deleted here. It has no parent either, so its destructor
    // does not run by itself at exit.
    static OvRenderManager *manager = new OvRenderManager(RookSdkAdaptor::getInstance());
    return manager;
}

OvRenderManager::OvRenderManager(RookSdkAdaptor *adaptor, QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
{
    OvResourceManager::registerResource(QString::fromLatin1(kBundle));
    // The source is shared by all cells, and a later pool replaces it. It asks the adaptor anew at
    // each use, so cells see the current user; the adaptor must therefore outlive them.
    VideoCell::setLocalUserSource([adaptor] {
        return VideoCell::LocalUser{adaptor->getLocalCalluri(), adaptor->profilePicture.get()};
    });
    initLocalD3d11Widgets();
    // The signal connected below covers later reports only, so the configuration already known is
    // applied by hand to create the first remote cells.
    onDeviceConfig(m_adaptor->getDeviceConfig());
    // Queued delivery needs the argument type registered, hence the step before the connection.
    qRegisterMetaType<RookSDK::OvDeviceConfigResult>("OvDeviceConfigResult");
    connectEngine(m_adaptor, &RookSdkAdaptor::sigDeviceConfig, this, &OvRenderManager::onDeviceConfig);
}

OvRenderManager::~OvRenderManager()
{
    OvResourceManager::unregisterResource(QString::fromLatin1(kBundle));
    qDeleteAll(m_remoteCells);
    qDeleteAll(m_localCells);
    delete m_localContentCell;
}

void OvRenderManager::initLocalD3d11Widgets()
{
    for (int i = 0; i < kLocalCellCount; ++i) {
        // Indexes 3 to 5 are made without zoom. localCellFor gives them to the video settings, the
        // video effects and the join preview.
        OvVideoCell *cell = OvVideoCell::create(nullptr, i >= 3);
        m_localCells.append(cell);
        logMessage(kPoolTag, 2, "%s local winId = %p", "OvRenderManager::initLocalD3d11Widgets",
                   asPointer(cell->renderId()));
    }
    m_localContentCell = OvVideoCell::create(nullptr, false);
    // Has to follow the creation of the cells, because the ids are read from them.
    m_adaptor->setVideoRenderConfig(false, localIds(), m_localContentCell->renderId());
}

QVector<uint> OvRenderManager::localIds() const
{
    QVector<uint> ids;
    for (OvVideoCell *cell : m_localCells)
        ids.append(cell->renderId());
    return ids;
}

void OvRenderManager::onDeviceConfig(const RookSDK::OvDeviceConfigResult &result)
{
    setRemoteRenderCount(result.maxVideoCount);
}

void OvRenderManager::setRemoteRenderCount(int count)
{
    const int target = remoteTargetFor(count);
    // Different counts can share a target: going from 9 to 16 stays at 20 and leaves the cells
    // alone. A changed target, larger or smaller, replaces the whole set.
    if (target == m_remoteCount)
        return;
    // Stored before the rebuild, which uses it as its loop bound.
    m_remoteCount = target;
    initRemoteD3d11Widgets();
}

void OvRenderManager::initRemoteD3d11Widgets()
{
    // A grid may still hold old cells: take each out of its layout now, delete it once nothing uses it.
    for (OvVideoCell *cell : qAsConst(m_remoteCells)) {
        cell->setRecycle(true);
        cell->deleteLater();
    }
    m_remoteCells.clear();
    QVector<uint> ids;
    for (int i = 0; i < m_remoteCount; ++i) {
        OvVideoCell *cell = OvVideoCell::create(nullptr, false);
        m_remoteCells.append(cell);
        ids.append(cell->renderId());
    }
    m_adaptor->setRenderResources(ids);
}

// Creates nothing: the ids of the existing cells are sent again, local ones first, as at start-up.
void OvRenderManager::resetVideoRenderResources()
{
    logMessage(kPoolTag, 2, "line: %d, func: %s", 132, "OvRenderManager::resetVideoRenderResources");
    m_adaptor->setVideoRenderConfig(false, localIds(), m_localContentCell->renderId());
    QVector<uint> ids;
    for (OvVideoCell *cell : qAsConst(m_remoteCells))
        ids.append(cell->renderId());
    m_adaptor->setRenderResources(ids);
}

// Index and enum value differ from 2 on: 2 gives cell 3, 3 gives cell 2, 5 gives cell 4 and 7
// gives cell 5. An origin without a case, such as RenderOriginUnclaimed, shares cell 0 with the
// meeting.
OvVideoCell *OvRenderManager::localCellFor(OvRenderGetOrigin origin) const
{
    switch (origin) {
    case RenderOriginShareFloat:
        return m_localCells[1];
    case RenderOriginVideoSettings:
        return m_localCells[3];
    case RenderOriginDualScreen:
        return m_localCells[2];
    case RenderOriginVideoEffects:
        return m_localCells[4];
    case RenderOriginLocalContent:
        return m_localContentCell;
    case RenderOriginJoinPreview:
        return m_localCells[5];
    default:
        return m_localCells[0];
    }
}

// A non-zero id without a remote match returns null, even if it belongs to a local cell; videoCell
// searches those too.
OvVideoCell *OvRenderManager::getOvVideoCell(quint32 renderId, OvRenderGetOrigin origin)
{
    OvVideoCell *found = nullptr;
    if (renderId == 0) {
        found = localCellFor(origin);
    } else {
        for (OvVideoCell *cell : qAsConst(m_remoteCells)) {
            if (cell->renderId() == renderId) {
                found = cell;
                break;
            }
        }
    }
    // More than a mark: setRecycle(false) also clears the flag that keeps the cell's overlay layer
    // attached.
    if (found)
        found->setRecycle(false);
    return found;
}

// Unlike the lookups, this leaves the cell's recycle state as it is.
quint32 OvRenderManager::localRenderId(OvRenderGetOrigin origin) const
{
    const quint32 id = localCellFor(origin)->renderId();
    logMessage(kPoolTag, 2, "%s hwnd=%d, hwnd=%p, origin=%d", "OvRenderManager::localRenderId", int(id),
               asPointer(id), int(origin));
    return id;
}

OvVideoCell *OvRenderManager::videoCell(quint32 renderId)
{
    QVector<OvVideoCell *> order;
    order.append(m_localContentCell);
    order += m_localCells;
    order += m_remoteCells;
    for (OvVideoCell *cell : qAsConst(order)) {
        if (cell->renderId() == renderId) {
            cell->setRecycle(false);
            return cell;
        }
    }
    return nullptr;
}
