#pragma once

#include <QObject>
#include <QString>

class BaseFramelessWidget;
class MeetingNotifyWidget;
class OvMeetingDataProvider;
class OvVideoContainerWidget;
struct ScreenInfo;

// What the window's placement needs of the meeting window.
class MeetingPlacementHost
{
public:
    virtual ~MeetingPlacementHost() = default;

    // The window placed; it is centred, moved, shown and hidden as a whole.
    virtual BaseFramelessWidget *placementWindow() = 0;
    virtual OvMeetingDataProvider *placementData() const = 0;
    // The banner hides while the window changes screens; the video goes with the window.
    virtual MeetingNotifyWidget *placementBanner() const = 0;
    virtual OvVideoContainerWidget *placementGrid() const = 0;
    // The share: the screen it shows and the whiteboard; a shared window's overlay stops staying on top,
    // true when there is one.
    virtual QString placementSharedScreenName() const = 0;
    virtual bool placementWhiteboardShown() const = 0;
    virtual bool placementLowerSharedWindowOverlay() = 0;
    // The own annotation's tool bar follows the shared frame.
    virtual void placementPlaceAnnotationToolbar() = 0;
};

// Where the meeting window stands: fitted into its screen when it grows larger than that, and in
// dual-screen sharing moved off the screen that shows the shared content (onto the primary one in every
// other state). Screens come from the window system's list. GUI thread only.
class MeetingPlacement
{
public:
    explicit MeetingPlacement(MeetingPlacementHost *host);

    // A window larger than its screen is fitted 200 ms later, when it still is; a window that fits again
    // loses the fixed size.
    void fitToScreen();
    void fitToScreenNow();
    bool fixedToScreen() const { return m_fixedToScreen; }

    void placeForDualShare();
    // The dual-screen setting changed: the annotation tool bar and the window follow.
    void onDualDisplayChanged();
    ScreenInfo shareTargetScreen() const;

private:
    bool isOnShareTargetScreen() const;
    void moveToShareTargetScreen();
    void centreOnShareTargetScreen();

    MeetingPlacementHost *m_host;
    bool m_fixedToScreen = false;
    bool m_moveMark = false;
    bool m_bannerWasVisible = false;
    // Context of the delayed fit and move.
    QObject m_context;
};
