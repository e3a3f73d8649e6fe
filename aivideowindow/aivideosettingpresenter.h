#pragma once

#include "aivideosettingengine.h"

#include <QMetaObject>
#include <QObject>

class AIVideoSetting;
class ISystemSettingsOpener;
class OvAIVideoManager;
class OvAIVideoSetting;
class OvRenderManager;
class RookSdkAdaptor;
class VideoCaptureManager;

// The engine side of the AI video effects window: its preview on the render pool's effects cell with the
// local frames, the mirror, the camera count, and the camera list, device error and permission reports
// handed to the window. A child of the window once attached; GUI thread only, the adaptor's signals
// arrive queued.
class AIVideoSettingPresenter : public QObject, public AIVideoSettingEngine
{
    Q_OBJECT
public:
    AIVideoSettingPresenter(RookSdkAdaptor *adaptor, OvRenderManager *pool, VideoCaptureManager *cameras,
                            ISystemSettingsOpener *settingsOpener);
    ~AIVideoSettingPresenter() override;

    // Builds the window on the process's adaptor, manager, pool and cameras.
    static OvAIVideoSetting *createWindow(bool embedded, bool hideMirrorControls,
                                          bool canUseVirtualBackground, bool meetingDisablesVirtualBackground,
                                          bool canUseDigitalHuman, QWidget *parent);

    // Hands the window the reports it follows; the presenter then lives as long as the window.
    void attach(AIVideoSetting *window);

    int cameraCount() const override;
    QWidget *takePreviewCell() override;
    void releasePreviewCell(QWidget *cell) override;
    void startPreview(QWidget *cell, bool mirror) override;
    void stopPreview(QWidget *cell) override;
    void setLocalPreviewFlip(bool mirror) override;
    void refreshClientConfig() override;
    void openCameraPrivacy() override;

private:
    RookSdkAdaptor *m_adaptor;
    OvRenderManager *m_pool;
    VideoCaptureManager *m_cameras;
    ISystemSettingsOpener *m_settingsOpener;
    QMetaObject::Connection m_frames;
};
