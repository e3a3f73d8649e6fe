/*
 * Declares the object that joins the engine adaptor, the stored meeting data and the layout
 * windows. Callers reach it through IMeetingController, and conference reports arrive at the
 * IMeetingConfListener handlers. A report goes into m_dataProvider, then a notice passes through
 * m_notifier to m_windowController. Layout requests go the other way, collected from the windows
 * and sent by the adaptor. The provider, window controller and notifier are held by value and live
 * exactly as long as this object; the adaptor and the callback are plain pointers that it does not
 * delete.
 */
#pragma once

#include "imeetingcontroller.h"
#include "ovmeetingdataprovider.h"
#include "ovmeetingnotifier.h"
#include "ovwindowcontroller.h"

#include <QObject>
#include <QPointer>

class RookSdkAdaptor;

// The hub of the meeting kit: stores the adaptor's conference reports in the data provider, announces
// them to the layout windows as numbered events, and carries out the call operations of the public
// object and the windows. The adaptor's signals arrive queued on the GUI thread; everything here runs
// there.
class OvMeetingController : public QObject, public IMeetingController, public IMeetingConfListener
{
    Q_OBJECT
public:
    explicit OvMeetingController(RookSdkAdaptor *adaptor);
    ~OvMeetingController() override;

    // IMeetingController
    void applyLayout() override;
    void onVideoStreamChanged(const std::vector<RookSDK::OvVideoStreamInfo> &streams) override;
    void onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &frame) override;
    void logMeetingKitVersion() override;
    OvMeetingDataProvider *dataProvider() override { return &m_dataProvider; }
    void makeCall(const OvMakeCallInfo &info) override;
    void acceptCall(bool videoMute, bool audioMute) override;
    void rejectCall() override;
    void finishMeeting(const QString &reason) override;
    void markFinished() override;
    void close(OvMeetingWindowCloseForm form) override;
    // Turns true with finishMeeting or markFinished and does not go back; a new meeting object
    // starts at false.
    bool isFinished() const override { return m_finished; }
    void notifyWindows(int event, int kindMask) override;
    void notifyData(int event, int kindMask) override;
    bool testWindowState(int bits) const override;
    void setOutsideCompereWindow(CompereWindow *window) override;
    CompereWindow *compereWindow() const override;
    void destroyCompereWindow() override;
    bool loadCompereWindow(bool waitingTab) override;
    void setCompereWindowTitle(const QString &title) override;
    bool isCompereWindowVisible() const override;
    void hideCompereWindow() override;
    bool showCompereWindow() override;
    void setViewConfig(const OvViewConfig &config) override;
    void setMeetingConfig(const OvMeetingConfig &config) override;
    void updateConfProperty(const RookSDK::OvConfProperty &property) override;
    void videoOperation(const OvLocalVideoInfo &record, int operation) override;
    void audioOperation(bool sync) override;
    void stopAudioCapture() override;
    void setAudioCaptureOption(int bits, bool received) override;
    void setMeetingCallback(OvMeetingCallback *callback) override;
    void schemeMeetingAccept() override;
    void endMeetingUploadLog() override;
    void quitLive() override;
    void closeLive() override;
    void acceptedCall() override;
    void setWindowMode(int mode) override;
    void setAcceptVideoFlag(bool on) override;
    void setAcceptAudioFlag(bool on) override;

    // IMeetingConfListener
    void onConfStateChanged(const RookSDK::OvCallStateInfo &state) override;
    void onConfMemberChanged(const OvConfSummary &summary) override;
    void onConfPropertyChanged(const RookSDK::OvConfProperty &property) override;
    void onConfMgmtChanged(const RookSDK::OvConfMgmtInfo &mgmt) override;
    void onMeetingRoomInfoForInstant(const RookSDK::OvMeetingRoomInfoForInstant &info) override;
    void onWatermarkInformation(const RookSDK::OvWatermarkInfo &info) override;
    void onClientConfigResult(const RookSDK::OvClientConfigResult &result) override;
    void onSpeakerChanged(const QVector<RookSDK::OvSpeakersInfoPut> &speakers) override;
    void onDeviceConfig(const RookSDK::OvDeviceConfigResult &config) override;
    void onMicEnergyReported(int level) override;
    void onConfHandupCancelled() override;
    void onNeedChangeCallMode(int callIndex, RookSDK::OvCallMode callMode,
                              const std::string &reason) override;
    void onInvitedCanceled() override;
    void onResUsageReport(int appCpu, int systemCpu, int appMem, int systemMem) override;

    // An incoming invitation from the public object.
    void handleInvitation(const OvInviteInfo &invite);

private:
    // Returns the window in use, building one if none has been built or handed in. The result is
    // null when an outside window was taken and has since been deleted.
    CompereWindow *ensureCompereWindow();
    void connectAdaptor();

    // Not owned. It is used until the destructor of this object has run, so it must live longer.
    RookSdkAdaptor *m_adaptor;
    // The order of these three matters: members are destroyed in reverse, so the notifier goes
    // before the window controller it points to, and both go before the meeting data.
    OvMeetingDataProvider m_dataProvider;
    OvWindowController m_windowController;
    OvMeetingNotifier m_notifier;
    // Separates the first setWindowMode, which builds the windows, from later ones, which only
    // prepare them again.
    bool m_windowsCreated = false;
    bool m_finished = false;
    // Built when first loaded: its web view starts the web engine's processes.
    QPointer<CompereWindow> m_compereWindow;
    // Kept apart from the window because the title may be set before a window is built.
    QString m_compereTitle;
    OvMeetingCallback *m_callback = nullptr;
    // True once a window has been handed in from outside: from then on this object neither builds
    // nor deletes one.
    bool m_outsideCompereWindow = false;
};
