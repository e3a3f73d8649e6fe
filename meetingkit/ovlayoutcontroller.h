#pragma once

#include <rooksdk.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVector>

class IMeetingController;
class OvLayoutBanner;
class OvVideoContainerWidget;
class QMouseEvent;
struct OvLayoutResponse;

// The meeting window's only road to layout changes: turns numbered layout events, the banner's paging
// buttons, the layout button and the double-click lock into grid-mode switches followed by a layout request,
// builds the window's request and applies the engine's answer. Keeps no layout state of its own (the
// container does). GUI thread only.
class OvLayoutController : public QObject
{
    Q_OBJECT
public:
    enum LayoutEvent {
        LayoutEvent_Initial = 0,
        LayoutEvent_LayoutButton = 1,
        LayoutEvent_WindowShown = 2,
        LayoutEvent_DelayedSpeaker = 3,
        LayoutEvent_DualDisplayChanged = 4,
        LayoutEvent_LocalShareStarted = 5,
        LayoutEvent_LocalShareEnded = 6,
        LayoutEvent_CallAccepted = 7,
    };

    explicit OvLayoutController(OvVideoContainerWidget *container);

    void setController(IMeetingController *controller);
    void setNotifyWidget(OvLayoutBanner *banner);
    OvVideoContainerWidget *container() const { return m_container; }

    // Numbers outside 0 to 7 do nothing.
    void handleLayoutEvent(int event);
    void applyStreamList(const OvLayoutResponse &response);
    // windowId must outlive the layout request: the request points into it until the adaptor has copied it.
    void appendLayoutRequest(QVector<RookSDK::OvUnityLayoutRequest> &requests, const QByteArray &windowId);
    void lockCellAt(const QMouseEvent *event, QPoint &point, QString &callUri, bool &isContent,
                    int &positionIndex);
    void setModeAndApply(int mode);
    void unlockIfLocked();
    void setLayout(int mode, bool requestLayout);
    void hideLockedNotice();

    void availableLayoutModes(QList<int> &modes, bool contentShown) const;
    int layoutMode() const;
    int lastLayoutMode() const;
    bool isLayoutMode(int mode, bool useLast) const;

public slots:
    void updatePageButtons();
    void _pageToHome();
    void _updatePrePage();
    void _updateNextPage();

signals:
    void sigLayoutChanged();

private:
    void onUnlockedCell(bool requestLayout);
    void switchTo(int mode);
    void applyLayout();
    void initialLayout();
    void layoutButton();
    void windowShown();
    void dualDisplayChanged();
    void localShareStarted();
    void localShareEnded();
    void callAccepted();
    bool pageButtonsOffered() const;
    void advanceLayoutState();

    IMeetingController *m_controller = nullptr;
    OvVideoContainerWidget *m_container;
    OvLayoutBanner *m_banner = nullptr;
};
