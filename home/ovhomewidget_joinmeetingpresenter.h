#pragma once

#include "ovjoinmeetingengine.h"

#include <QObject>

class OvHomeWidget_JoinMeeting;
class OvRenderManager;
class RookSdkAdaptor;

// The engine side of the join window: hands it the call history, the name lock of the client
// configuration and local device errors, and runs its camera preview on the render pool's join-window
// cell. A child of the window; GUI thread only, the adaptor's signals arrive queued.
class OvHomeWidget_JoinMeetingPresenter : public QObject, public OvJoinMeetingEngine
{
    Q_OBJECT
public:
    // pool: the render pool to take the cell from; the process's pool, built at the first show, when null.
    OvHomeWidget_JoinMeetingPresenter(RookSdkAdaptor *adaptor, OvRenderManager *pool,
                                      OvHomeWidget_JoinMeeting *window);

    QString displayName() const override;
    QString ownRoomNumber() const override;
    QString ownRoomName() const override;
    QWidget *takePreviewCell() override;
    void releasePreviewCell(QWidget *cell) override;
    void startPreview(QWidget *cell) override;
    void stopPreview(QWidget *cell) override;
    void setPreviewInfo(QWidget *cell, bool cameraOff) override;

private:
    RookSdkAdaptor *m_adaptor;
    OvRenderManager *m_pool;
};
