#pragma once

#include "ovabslayoutwindow.h"

#include <QObject>

// The dual-screen window group. It keeps the window-display state for now; its windows come later.
class OvDualWindowGroup : public QObject, public OvAbsLayoutWindow
{
    Q_OBJECT
public:
    OvDualWindowGroup(IMeetingController *controller, QObject *parent);

    void onWindowEvent(int event) override;
    void onDataChanged(int event) override;
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &) override {}
    void onLayoutResponse(const OvLayoutResponse &) override {}
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginDualScreen; }
    bool ownsRenderTarget(const QString &) const override { return false; }
    void release() override { deleteLater(); }
    void onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &) override {}
    int windowKind() const override;
};
