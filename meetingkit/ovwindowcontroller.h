#pragma once

#include "ilayoutwindow.h"
#include "ovmeetingnotifier.h"

#include <QList>
#include <QMap>

#include <functional>

class IMeetingController;

// The makers of the four layout windows. The windows live in libraries above the kit, so the client fills
// this in at start-up; a maker left empty makes no window.
struct OvLayoutWindowMakers
{
    using Maker = std::function<ILayoutWindow *(IMeetingController *)>;
    Maker suspendedWindow;
    Maker dualWindowGroup;
    Maker meetingWindow;
    Maker speakerBar;
};

// Owns the layout windows of one meeting, in creation order, and delivers events, layout requests,
// stream groups and frames to them. The windows are parentless top-level objects; release closes them
// and they delete themselves later. GUI thread only.
class OvWindowController : public IMeetingNotifyListener
{
public:
    static void setLayoutWindowMakers(const OvLayoutWindowMakers &makers);

    OvWindowController() = default;
    ~OvWindowController() override;
    OvWindowController(const OvWindowController &) = delete;
    OvWindowController &operator=(const OvWindowController &) = delete;

    void notify(int event, int kindMask) override;
    void notifyData(int event, int kindMask) override;

    void createWindows(IMeetingController *controller);
    QList<ILayoutWindow *> windowsOfKind(int kindMask) const;
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests) const;
    void dispatchLayoutResponses(const QMap<int, OvLayoutResponse> &responses) const;
    void prepareWindows() const;
    void forwardVideoFrame(const QString &dataSourceId, const SDKVideoFrameWrapper &frame) const;
    OvRenderGetOrigin renderOriginOf(const QString &renderId) const;
    void release();

private:
    QList<ILayoutWindow *> m_windows;
};
