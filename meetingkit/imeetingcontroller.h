/*
 * Declares the interfaces around a meeting controller; apart from defaulted destructors they hold
 * no code. Calls go in through IMeetingController, conference reports arrive through
 * IMeetingConfListener, and results leave through the OvMeetingCallback handed over with
 * setMeetingCallback. A method here is pure virtual unless it is a destructor, so adding one or
 * changing a signature breaks every concrete implementer until it follows.
 */
#pragma once

#include "ovmeetingrecords.h"

#include <ovconfsummary.h>
#include <rooksdk.h>
#include <rooksdkqtrecords.h>

#include <QString>
#include <QVector>

#include <string>
#include <vector>

class CompereWindow;
// Named ahead because setMeetingCallback takes a pointer to it before its definition at the end of
// the header. A pointer needs no full type, which also keeps the headers of the other two classes
// out of this one.
class OvMeetingCallback;
class OvMeetingDataProvider;

// Carries nothing but a virtual destructor, so a holder can keep or delete a controller through
// this type without knowing the meeting calls.
class ILayoutProvider
{
public:
    virtual ~ILayoutProvider() = default;
};

// What the layout windows and the public object see of the meeting controller. GUI thread only.
class IMeetingController : public ILayoutProvider
{
public:
    ~IMeetingController() override = default;

    virtual void applyLayout() = 0;
    virtual void onVideoStreamChanged(const std::vector<RookSDK::OvVideoStreamInfo> &streams) = 0;
    virtual void onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &frame) = 0;
    virtual void logMeetingKitVersion() = 0;
    virtual OvMeetingDataProvider *dataProvider() = 0;
    virtual void makeCall(const OvMakeCallInfo &info) = 0;
    virtual void acceptCall(bool videoMute, bool audioMute) = 0;
    virtual void rejectCall() = 0;
    virtual void finishMeeting(const QString &reason) = 0;
    virtual void markFinished() = 0;
    virtual void close(OvMeetingWindowCloseForm form) = 0;
    virtual bool isFinished() const = 0;
    virtual void notifyWindows(int event, int kindMask) = 0;
    virtual void notifyData(int event, int kindMask) = 0;
    virtual bool testWindowState(int bits) const = 0;
    virtual void setOutsideCompereWindow(CompereWindow *window) = 0;
    virtual CompereWindow *compereWindow() const = 0;
    virtual void destroyCompereWindow() = 0;
    // Both answer false when there is no host-control address: nothing is opened then.
    virtual bool loadCompereWindow(bool waitingTab) = 0;
    virtual void setCompereWindowTitle(const QString &title) = 0;
    virtual bool isCompereWindowVisible() const = 0;
    virtual void hideCompereWindow() = 0;
    virtual bool showCompereWindow() = 0;
    virtual void setViewConfig(const OvViewConfig &config) = 0;
    virtual void setMeetingConfig(const OvMeetingConfig &config) = 0;
    virtual void updateConfProperty(const RookSDK::OvConfProperty &property) = 0;
    virtual void videoOperation(const OvLocalVideoInfo &record, int operation) = 0;
    virtual void audioOperation(bool sync) = 0;
    virtual void stopAudioCapture() = 0;
    virtual void setAudioCaptureOption(int bits, bool received) = 0;
    // The callback is a plain pointer, so the type system does not keep it alive: the object must
    // outlast its use by the controller.
    virtual void setMeetingCallback(OvMeetingCallback *callback) = 0;
    virtual void schemeMeetingAccept() = 0;
    virtual void endMeetingUploadLog() = 0;
    virtual void quitLive() = 0;
    virtual void closeLive() = 0;
    virtual void acceptedCall() = 0;
    virtual void setWindowMode(int mode) = 0;
    virtual void setAcceptVideoFlag(bool on) = 0;
    virtual void setAcceptAudioFlag(bool on) = 0;
};

// The conference reports of the engine adaptor the controller handles, each on the GUI thread.
class IMeetingConfListener
{
public:
    virtual ~IMeetingConfListener() = default;

    // Reports come by const reference, which does not extend the life of the argument. A listener
    // that needs one after returning has to copy it, and so does one that defers the work to a
    // later event.
    virtual void onConfStateChanged(const RookSDK::OvCallStateInfo &state) = 0;
    virtual void onConfMemberChanged(const OvConfSummary &summary) = 0;
    virtual void onConfPropertyChanged(const RookSDK::OvConfProperty &property) = 0;
    virtual void onConfMgmtChanged(const RookSDK::OvConfMgmtInfo &mgmt) = 0;
    virtual void onMeetingRoomInfoForInstant(const RookSDK::OvMeetingRoomInfoForInstant &info) = 0;
    virtual void onWatermarkInformation(const RookSDK::OvWatermarkInfo &info) = 0;
    virtual void onClientConfigResult(const RookSDK::OvClientConfigResult &result) = 0;
    virtual void onSpeakerChanged(const QVector<RookSDK::OvSpeakersInfoPut> &speakers) = 0;
    virtual void onDeviceConfig(const RookSDK::OvDeviceConfigResult &config) = 0;
    virtual void onMicEnergyReported(int level) = 0;
    virtual void onConfHandupCancelled() = 0;
    virtual void onNeedChangeCallMode(int callIndex, RookSDK::OvCallMode callMode,
                                      const std::string &reason) = 0;
    virtual void onInvitedCanceled() = 0;
    virtual void onResUsageReport(int appCpu, int systemCpu, int appMem, int systemMem) = 0;
};

// The controller's reports to the public object.
class OvMeetingCallback
{
public:
    virtual ~OvMeetingCallback() = default;

    virtual void onMeetingFinished(const QString &reason) = 0;
    // This and the four methods after it take no arguments and mirror controller methods of the
    // same name without the "on"; onMeetingFinished is the one that carries data, the reason text.
    virtual void onSchemeMeetingAccept() = 0;
    virtual void onEndMeetingUploadLog() = 0;
    virtual void onQuitLive() = 0;
    virtual void onCloseLive() = 0;
    virtual void onAcceptedCall() = 0;
};
