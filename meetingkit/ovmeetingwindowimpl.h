/*
 * Declares the class that joins both directions of a meeting window: one base takes the owner's
 * orders, the other receives the controller's callbacks. The controller is held by value, so it is
 * built and destroyed together with the window. The configuration setters share two private
 * helpers that apply a small editing function to a copy of the settings.
 */
#pragma once

#include "imeetingcontroller.h"
#include "ovmeetingcontroller.h"
#include "ovmeetingwindow.h"

#include <functional>

class RookSdkAdaptor;

// The public object's implementation: forwards every operation to the meeting controller it holds and
// turns the controller's reports into its signals. GUI thread only.
class OvMeetingWindowImpl : public OvMeetingWindow, public OvMeetingCallback
{
    Q_OBJECT
public:
    // The parent is a plain QObject handed to the base class, while the adaptor goes straight to
    // the controller.
    OvMeetingWindowImpl(RookSdkAdaptor *adaptor, QObject *parent);
    ~OvMeetingWindowImpl() override;

    // Points into this object: the caller must not delete it or keep it beyond the window's life.
    OvMeetingController *controller() { return &m_controller; }

    void makeCall(const OvMakeCallInfo &call) override;
    void acceptCall(bool videoMute, bool audioMute) override;
    void rejectCall() override;
    void setStartScheduledStartTime(QString text) override;
    void setWindowMode(bool mode) override;
    void setLiveUrl(QString url) override;
    bool isMeetingFinished() override;
    bool isCompereWindowVisible() override;
    void setOutsideCompereWindow(CompereWindow *window) override;
    void setSchemeTopic(const QString &topic) override;
    void setQuitWhenCallFinish(bool quit) override;
    void showWindow() override;
    void activateWindow() override;
    void hideWindow() override;
    bool setWhiteBoardSavePath(const QString &path) override;
    bool setInviteVisible(bool visible) override;
    bool setInviteLink(const QString &link) override;
    bool setShowInviteLink(bool show) override;
    bool setRecordBtnVisible(bool visible) override;
    bool setRemoteControlCameraBtnVisible(bool visible) override;
    bool setKeyBoardBtnVisible(bool visible) override;
    bool setMeetingTitle(const QString &title) override;
    bool setAiVirtualBGSelfUploadVisible(bool visible) override;
    bool setCameraFlip(bool flip) override;
    void closeWindow(OvMeetingWindowCloseForm form) override;
    // From here to onAcceptedCall come the callback overrides. They are registered in the
    // constructor and withdrawn in the destructor.
    void onMeetingInvited(QString displayName, RookSDK::OvCallInfo callInfo, bool videoMute,
                          bool audioMute) override;

    void onMeetingFinished(const QString &reason) override;
    void onSchemeMeetingAccept() override;
    void onEndMeetingUploadLog() override;
    void onQuitLive() override;
    void onCloseLive() override;
    void onAcceptedCall() override;

private:
    void changeMeetingConfig(const std::function<void(OvMeetingConfig &)> &change);
    void changeViewConfig(const std::function<void(OvViewConfig &)> &change);

    // Outlives the destructor's body, which is why the callback is cleared there explicitly.
    OvMeetingController m_controller;
};
