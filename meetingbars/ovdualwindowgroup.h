#pragma once

#include "ovabslayoutwindow.h"

#include <annotation.h>

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class DualWindow;
class RookSdkAdaptor;
class QScreen;

// The layout window of the extra content windows: one per secondary screen (dual screen, modes 1 and 3)
// or up to a configured number of floating share windows (mode 2). It publishes the display mode in the
// data model, asks the engine for the streams its windows show, places each reported stream into a
// window's cell and reports the windows' minimise, close and annotation actions as window events. Made by
// the window controller in window mode 0 only. GUI thread only.
class OvDualWindowGroup : public QObject, public OvAbsLayoutWindow
{
    Q_OBJECT
public:
    // A null adaptor stands for the process's one.
    OvDualWindowGroup(IMeetingController *controller, QObject *parent, RookSdkAdaptor *adaptor = nullptr);
    ~OvDualWindowGroup() override;

    void onWindowEvent(int event) override;
    void onDataChanged(int event) override;
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests) override;
    void onLayoutResponse(const OvLayoutResponse &response) override;
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginDualScreen; }
    bool ownsRenderTarget(const QString &renderTargetId) const override;
    // The controller goes right after: nothing pending may reach it before the deferred delete.
    void release() override
    {
        m_released = true;
        deleteLater();
    }
    void onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &frame) override;
    int windowKind() const override;

    int displayMode() const;
    QList<DualWindow *> windows() const;
    // The call URI each window shows, in window order; empty for a free window.
    QStringList windowUris() const;
    QString echoWindowId() const { return m_echoWindowId; }

public slots:
    void setVideoInfo(const RookSDK::OvVideoStreamInfo &videoStreamInfo);
    void screenAdded(quintptr screen);
    void screenRemoved(quintptr screen);
    void dualWindowDisplayChanged();
    void dualWindowMinimizedChanged();
    void onCloseAction(bool initiative);
    void onAnnotationAction(AnnotationAction action, bool isRasied);
    void onAnnotationButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Item;

    bool computeMode();
    void rebuildWindows();
    void destroyAllWindows();
    void destroyItem(Item &item);
    Item *createItem(quintptr screen);
    Item *acquireFreeWindow();
    void resetItem(Item &item);
    Item *itemByWindowId(const QString &windowId) const;
    Item *itemByKey(const QString &key) const;
    void freeStaleWindows();
    void distribute();
    void updateVideoStream(Item &item, const RookSDK::OvVideoStreamInfo &stream, bool changed);
    void finishStreamUpdate(const QPointer<DualWindow> &window, const QString &windowId, bool changed);
    void applyAnnotationState(Item &item);
    void applyWatermark();
    void applyAnchor();
    void reportHoveredShare();
    void restoreMinimized();
    void setScreenWatching(bool on);
    void notifyModeChanged();
    void onSaveFolderChosen(const QString &path);

    RookSdkAdaptor *m_adaptor;
    OvLayoutResponse m_lastLayout;
    std::vector<std::unique_ptr<Item>> m_items;
    bool m_released = false;
    bool m_screenWatching = false;
    bool m_allMinimized = false;
    bool m_dualWindowSetting = false;
    bool m_enabled = true;
    bool m_multiShare = false;
    int m_multiShareWindowCount = 2;
    QPointer<QWidget> m_anchorWidget;
    bool m_annotationOn = false;
    QPointer<QWidget> m_annotationWidget;
    int m_annotationParam = 0;
    int m_faceDetectionMode = -1;
    QString m_echoWindowId;
};

// The display mode of the group: 1 dual screen, 2 multi-share windows, 3 dual screen while sharing
// locally, 4 none.
int dualDisplayMode(bool enabled, bool dualWindowSetting, int screenCount, bool duplicateDisplay,
                    int localShareKind, bool multiShare);
