#pragma once

#include "ovabslayoutwindow.h"

#include <baseframelesswidget.h>

// The small window shown while the meeting window is minimised for sharing; asks to return to the meeting.
class ShareScreen_SuspendedWindow : public BaseFramelessWidget, public OvAbsLayoutWindow
{
    Q_OBJECT
public:
    ShareScreen_SuspendedWindow(IMeetingController *controller, QWidget *parent);

    void onWindowEvent(int event) override;
    void onDataChanged(int) override {}
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &) override {}
    void onLayoutResponse(const OvLayoutResponse &) override {}
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginShareFloat; }
    bool ownsRenderTarget(const QString &) const override { return false; }
    void release() override;
    void onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &) override {}
    int windowKind() const override;

    // The user asks to return to the meeting.
    void requestRestore();
};
