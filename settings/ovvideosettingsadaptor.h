#pragma once

#include "ovvideosettingsengine.h"

class OvRenderManager;
class RookSdkAdaptor;
class VideoCaptureManager;

// The video page's engine: the adaptor's preview and image requests, the camera manager's list and the render
// pool's settings cell. GUI thread only.
class OvVideoSettingsAdaptor : public OvVideoSettingsEngine
{
    Q_OBJECT
public:
    // Null adaptor, manager or pool: the process-wide one.
    OvVideoSettingsAdaptor(RookSdkAdaptor *adaptor, VideoCaptureManager *cameras, OvRenderManager *pool,
                           QObject *parent = nullptr);

    QList<OvVideoCamera> cameras() const override;
    void selectCamera(const QString &devId) override;
    QWidget *borrowPreviewCell() override;
    void recyclePreviewCell(QWidget *cell) override;
    quint32 renderId(QWidget *cell) override;
    void startPreview(quint32 renderId) override;
    void stopPreview(quint32 renderId) override;
    void openOtherLocalPreview(quint32 renderId) override;
    void closeOtherLocalPreview(quint32 renderId) override;
    void clearLocalPreview() override;
    void clearOtherLocalPreview(quint32 renderId) override;
    void setLocalPreviewFlip(bool mirror) override;
    void setVideoDenoiserOptions(bool enabled, int mode, int level) override;
    void setVideoLowLightEnhanceOptions(bool enabled, int mode, int level) override;
    bool isCameraClosed() const override;
    void stopCamera(int index) override;
    bool aiVideoCanUse() const override;

    // The stored denoise and low-light choices, for the engine right after sign-in.
    static void sendStoredImageChoices(RookSdkAdaptor *adaptor);

private:
    RookSdkAdaptor *m_adaptor;
    VideoCaptureManager *m_cameras;
    OvRenderManager *m_pool;
};
