#pragma once

#include "ovabslayoutwindow.h"

#include <baseframelesswidget.h>

// The speaker bar beside the meeting window. It owns no render target and follows the meeting window's
// events through an event filter.
class OvSpeakerBar : public BaseFramelessWidget, public OvAbsLayoutWindow
{
    Q_OBJECT
public:
    OvSpeakerBar(IMeetingController *controller, QWidget *parent);

    void onWindowEvent(int event) override;
    void onDataChanged(int) override {}
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &) override {}
    void onLayoutResponse(const OvLayoutResponse &) override {}
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginMeeting; }
    bool ownsRenderTarget(const QString &) const override { return false; }
    void release() override;
    void onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &) override {}
    int windowKind() const override;

    void setBarEnabled(bool enabled) { m_enabled = enabled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_enabled = false; // the speaker-bar setting
};
