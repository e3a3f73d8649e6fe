#pragma once

#include <QObject>
#include <QVector>

class OvVideoCell;
class RookSdkAdaptor;

namespace RookSDK {
struct OvDeviceConfigResult;
}

// Which local cell an operation without a render id means. 2 and 3 cross over on purpose.
enum OvRenderGetOrigin {
    RenderOriginMeeting = 0,
    RenderOriginShareFloat = 1,
    RenderOriginVideoSettings = 2,
    RenderOriginDualScreen = 3,
    RenderOriginUnclaimed = 4,
    RenderOriginVideoEffects = 5,
    RenderOriginLocalContent = 6,
    RenderOriginJoinPreview = 7,
};

// The process-wide pool of video cells the engine renders into. Every cell and its native window exists
// before the first meeting and all their ids are handed to the engine at once, so joining never waits for
// native windows. The pool owns the cells and maps render ids to them; it decides nothing about what a
// cell shows. GUI thread only; the engine's configuration reports arrive queued.
class OvRenderManager : public QObject
{
    Q_OBJECT
public:
    static OvRenderManager *instance();

    // Tests build pools on adaptors of their own; the program uses instance().
    explicit OvRenderManager(RookSdkAdaptor *adaptor, QObject *parent = nullptr);
    ~OvRenderManager() override;

    // A non-zero id finds a remote cell only; id 0 gives the origin's local cell. The cell is marked in use.
    OvVideoCell *getOvVideoCell(quint32 renderId, OvRenderGetOrigin origin);
    quint32 localRenderId(OvRenderGetOrigin origin) const;
    // Finds any cell by id, local ones included, and marks it in use.
    OvVideoCell *videoCell(quint32 renderId);
    OvVideoCell *localContentCell() const { return m_localContentCell; }
    // Hands all current render ids to the engine again.
    void resetVideoRenderResources();
    void setRemoteRenderCount(int count);

    int remoteCellCount() const { return m_remoteCells.size(); }
    OvVideoCell *localCell(int index) const { return m_localCells.value(index); }
    OvVideoCell *remoteCell(int index) const { return m_remoteCells.value(index); }

private:
    void initLocalD3d11Widgets();
    void initRemoteD3d11Widgets();
    void onDeviceConfig(const RookSDK::OvDeviceConfigResult &result);
    OvVideoCell *localCellFor(OvRenderGetOrigin origin) const;
    QVector<uint> localIds() const;

    RookSdkAdaptor *m_adaptor;
    QVector<OvVideoCell *> m_remoteCells;
    QVector<OvVideoCell *> m_localCells;
    OvVideoCell *m_localContentCell = nullptr;
    int m_remoteCount = 0;
};
