#pragma once

#include "ovmeetingrecords.h"
#include "ovmk.h"

#include <rooksdk.h>

#include <QObject>
#include <QString>

class CompereWindow;
class QWidget;

// The one public object of the meeting kit. The login road and the home window create it through
// create, connect its signals, make or answer a call and set its options; everything behind it stays
// inside the kit. GUI thread only.
class OvMeetingWindow : public QObject
{
    Q_OBJECT
public:
    // mode false: the normal window mode; true: the share-join mode (meeting window and speaker bar only).
    static OvMeetingWindow *create(bool mode, QWidget *parent);
    ~OvMeetingWindow() override = default;

    virtual void makeCall(const OvMakeCallInfo &call) = 0;
    virtual void acceptCall(bool videoMute, bool audioMute) = 0;
    virtual void rejectCall() = 0;
    virtual void setStartScheduledStartTime(QString text) = 0;
    virtual void setWindowMode(bool mode) = 0;
    virtual void setLiveUrl(QString url) = 0;
    virtual bool isMeetingFinished() = 0;
    virtual bool isCompereWindowVisible() = 0;
    virtual void setOutsideCompereWindow(CompereWindow *window) = 0;
    virtual void setSchemeTopic(const QString &topic) = 0;
    virtual void setQuitWhenCallFinish(bool quit) = 0;
    virtual void showWindow() = 0;
    virtual void activateWindow() = 0;
    virtual void hideWindow() = 0;
    virtual bool setWhiteBoardSavePath(const QString &path) = 0;
    virtual bool setInviteVisible(bool visible) = 0;
    virtual bool setInviteLink(const QString &link) = 0;
    virtual bool setShowInviteLink(bool show) = 0;
    virtual bool setRecordBtnVisible(bool visible) = 0;
    virtual bool setRemoteControlCameraBtnVisible(bool visible) = 0;
    virtual bool setKeyBoardBtnVisible(bool visible) = 0;
    virtual bool setMeetingTitle(const QString &title) = 0;
    virtual bool setAiVirtualBGSelfUploadVisible(bool visible) = 0;
    virtual bool setCameraFlip(bool flip) = 0;

public slots:
    virtual void closeWindow(OvMeetingWindowCloseForm form) = 0;
    virtual void onMeetingInvited(QString displayName, RookSDK::OvCallInfo callInfo, bool videoMute,
                                  bool audioMute) = 0;

signals:
    void sigMeetingFinished(QString reason);
    void sigSchemeMeetingAccept();
    void sigEndMeetingUploadLog();
    void sigQuitLive();
    void sigCloseLive();
    void sigAcceptedCall();

protected:
    explicit OvMeetingWindow(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
