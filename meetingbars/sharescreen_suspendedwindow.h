#pragma once

#include "ovabslayoutwindow.h"

#include <baseframelesswidget.h>
#include <rooksdkmediarecords.h>

#include <QByteArray>

#include <functional>
#include <memory>

class ImageButton;
class QGridLayout;
class VideoCell;

// What the floating window asks of the engine: the local preview in its own cell and the end of a
// speaking turn. The meeting window's side hands in the adaptor behind it.
class SuspendedWindowEngine
{
public:
    virtual ~SuspendedWindowEngine() = default;
    virtual void openLocalPreview(quint32 renderId) = 0;
    // Clears and closes the preview of the cell.
    virtual void closeLocalPreview(quint32 renderId) = 0;
    virtual void sendSpeakingEnd() = 0;
    // Reports the engine's media-device errors while the context lives.
    virtual void watchDeviceErrors(QObject *context,
                                   std::function<void(const RookSDK::OvMediaDevErrorParam &)> report) = 0;
};

// The small always-on-top window at the bottom right of the screen while the user shares with the meeting
// window minimised: the local camera (or the waiting-room notice) and four buttons, hide, camera,
// microphone and back to the meeting. A layout window of kind 8: it asks the engine for the streams of its
// own native window (request kind 10) and shows the first one in a render-pool cell. The window is left out
// of the shared picture unless the share options ask otherwise. Log lines carry "[SmallView]". GUI
// thread only.
class ShareScreen_SuspendedWindow : public BaseFramelessWidget, public OvAbsLayoutWindow
{
    Q_OBJECT
public:
    // The window owns the engine requests (none: the window asks the engine nothing).
    ShareScreen_SuspendedWindow(IMeetingController *controller, QWidget *parent,
                                std::unique_ptr<SuspendedWindowEngine> engine);
    ~ShareScreen_SuspendedWindow() override;

    void onWindowEvent(int event) override;
    void onDataChanged(int event) override;
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests) override;
    void onLayoutResponse(const OvLayoutResponse &response) override;
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginShareFloat; }
    bool ownsRenderTarget(const QString &renderTargetId) const override;
    void release() override;
    void onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &frame) override;
    int windowKind() const override;

    bool onScreenDisplayChanged(bool changed, QRect &nativeRect) override;

    // The stream record shown; the same cell stays when the engine keeps naming it.
    void refreshLayout(const RookSDK::OvVideoStreamInfo &stream);
    void removeVideoCell();
    VideoCell *cell() const { return m_cell; }
    ImageButton *button(const char *name) const;
    // The user asks to return to the meeting.
    void requestRestore();
    // A busy device (error 3) of a known type is logged while the window is not hidden.
    void logDeviceError(const RookSDK::OvMediaDevErrorParam &param);

public slots:
    void _onRefreshCamera();
    void _onRefreshVoice();
    void _showSuspendWindow();
    void _updateLocalVideoView();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showAndUpdate();
    void refreshLocalPreview(bool close);
    void refreshCameraIcon();
    void refreshVoiceIcon();
    void refreshLevelIcon();
    bool inWaitingRoom() const;
    // The available area of the screen the window stands on, else of the primary screen.
    QRect screenArea() const;
    void placeCell(VideoCell *cell);
    QByteArray renderTargetId();

    std::unique_ptr<SuspendedWindowEngine> m_engine;
    VideoCell *m_cell = nullptr;
    QWidget *m_waitRoomWidget = nullptr;
    bool m_firstShow = true;
    QByteArray m_renderTargetId;
    bool m_needUpdate = false;
    QWidget *m_videoWidget;
    QGridLayout *m_grid;
};
