#pragma once

#include <QString>

class QWidget;

// What the join window needs of the engine: the signed-in user's names and the local camera preview in
// the render pool's join-window cell. The window includes no engine header; its presenter implements this.
// GUI thread only.
class OvJoinMeetingEngine
{
public:
    virtual ~OvJoinMeetingEngine() = default;

    virtual QString displayName() const = 0;
    virtual QString ownRoomNumber() const = 0;
    virtual QString ownRoomName() const = 0;

    // The pool's cell for the join window, marked in use; handed back by releasePreviewCell.
    virtual QWidget *takePreviewCell() = 0;
    virtual void releasePreviewCell(QWidget *cell) = 0;
    // Starts, or stops and clears, the local preview on the cell's render target.
    virtual void startPreview(QWidget *cell) = 0;
    virtual void stopPreview(QWidget *cell) = 0;
    // The local preview's stream record: no video (state 1) with the user's name, or video (state 5).
    virtual void setPreviewInfo(QWidget *cell, bool cameraOff) = 0;
};
