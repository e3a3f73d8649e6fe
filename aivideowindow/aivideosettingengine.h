#pragma once

class QWidget;

// What the AI video effects window needs of the engine: the camera count, the render pool's cell for the
// window and the local preview on it, the mirror of the local preview, the client configuration refresh
// and the system's camera privacy page. The window includes no engine header; its presenter implements
// this. GUI thread only.
class AIVideoSettingEngine
{
public:
    virtual ~AIVideoSettingEngine() = default;

    virtual int cameraCount() const = 0;
    // The pool's cell for the window in local-preview mode, marked in use; handed back by releasePreviewCell.
    virtual QWidget *takePreviewCell() = 0;
    virtual void releasePreviewCell(QWidget *cell) = 0;
    // Starts the local preview on the cell's render target; until stopPreview the local frames reach the
    // cell with the mirror flag.
    virtual void startPreview(QWidget *cell, bool mirror) = 0;
    virtual void stopPreview(QWidget *cell) = 0;
    virtual void setLocalPreviewFlip(bool mirror) = 0;
    // Lets the effect manager refresh the server's backgrounds.
    virtual void refreshClientConfig() = 0;
    virtual void openCameraPrivacy() = 0;
};
