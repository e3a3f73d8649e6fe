#pragma once

#include "meetingwindowengine.h"

#include <QObject>
#include <QPair>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QVector>

class IMeetingController;
class MeetingStateWidget;
class MeetingWindow;
class RookSdkAdaptor;
class VideoCaptureManager;
class ShareMediaPlayerPresenter;
class ShareOtherSourcePresenter;
class WhiteboardPresenter;

// What the meeting window does with the engine: it connects the adaptor's reports to the window's report
// slots, converting the engine's records to Qt values on the way, and carries the window's requests to the
// adaptor. The only unit of the meeting window that includes the adaptor. GUI thread only.
class MeetingWindowPresenter : public QObject, public MeetingWindowEngine
{
    Q_OBJECT
public:
    MeetingWindowPresenter(RookSdkAdaptor *adaptor, IMeetingController *controller, MeetingWindow *window);

    void connectEngineSignals(bool withCaptionLanguage) override;
    void connectBarSignals() override;
    void connectShareSignals() override;
    void connectStatePages(MeetingStateWidget *pages) override;
    WhiteboardPresenter *makeWhiteboardPresenter() const override;
    ShareOtherSourcePresenter *makeOtherSourcePresenter() const override;
    ShareMediaPlayerPresenter *makeMediaPlayerPresenter() const override;

    void hangUp() override;
    void leaveForAnotherMeeting() override;
    void releaseMeetingState() override;
    bool virtualBackgroundUsable() const override;
    bool digitalHumanUsable() const override;

    void startPlayWavFile(const QString &path, bool loop) override;
    void stopPlayWavFile() override;
    void queryParticipantInfo(const QString &callUri) override;
    void stopCameraAndPreview() override;
    void stopCamera() override;
    void startCamera() override;
    void rejectCall() override;
    void endMeetingForAll(const QString &confNumber, const QString &meetingId) override;
    void queryMeetingConflictInfo() override;
    bool callRecovery() const override;
    bool isServerConnected() const override;
    void logout() override;
    void enableAudioDumps(const QString &folder) override;
    bool isMyMeetingRoom(const QString &number) const override;
    QString chatPageUrl() const override;
    int accountNumber() const override;
    QString localCallUri() const override;
    bool isLocalUserHost(const QString &callNumber) const override;
    bool isMicMuted() const override;
    int cameraCount() const override;

    void changeCallMode(int callMode) override;
    void endConflictMeeting(const QString &meetingId) override;
    void endGroup(const QString &meetingId, const QString &number) override;
    bool isMeetingHost() const override;
    void setMicMute(bool mute) override;
    void sendSpeakingEnd() override;
    void answerUnmuteRequest(const QString &meetingId, const QString &confUri, const QString &uri,
                             const QString &encryption) override;
    void replyCameraOrder(bool accept, const QString &reason) override;
    bool isCameraClosed() const override;
    bool requestListEnabled() const override;
    void askInvitePermission() override;
    bool hostButtonSwitchedOn() const override;
    void renameInMeeting(const QString &meetingId, const QString &number, const QString &name,
                         const QString &extra) override;
    QPair<QString, bool> modifyNameInfo() const override;
    int speakerVolume() const override;
    void setSpeakerVolume(int volume) override;
    void startAudioCapture() override;
    bool voiceEnhancementOffered() const override;
    bool isHeadsetSelected() const override;
    void pauseVoiceEnhancement(bool pause) override;
    QString encryptionName() const override;
    std::unique_ptr<StatisticsSource> statisticsSource() const override;
    std::unique_ptr<OvDebugStatisticsPresenter> debugStatistics() const override;

    void dialDtmf(const QString &callUri, const QString &key) override;
    OvAICaptionHandler *createCaptionHandler(QWidget *window) override;
    QUrl transcriptionPageUrl(const QString &meetingId) const override;
    void setEnableHistorySubtitle(bool enable) override;

    bool isNetworkOnline() const override;
    bool isContentSharing() const override;
    QStringList filterUnsupportedMediaFiles(const QStringList &files, int *reason) const override;
    void startContentSharing(int mode, bool second, bool allowOthersToAnnotate) override;
    // The source name is handed to the engine as 8-bit text that lives until the call returns.
    void startContentCapture(int kind, const QString &sourceName, quintptr window, bool withSound,
                             const QRect &region, bool smoothFirst, bool separateWindow) override;
    void stopContentCapture() override;
    void stopContentSharing() override;
    void pauseContentCapture() override;
    void resumeContentCapture() override;
    void updateContentCaptureRegion(const QString &monitor, const QRect &rect) override;
    void startAnnotation() override;
    void stopAnnotation() override;
    void startWhiteboard() override;
    void queryAppWindowVisibleArea(quintptr window) override;

private:
    // The interpretation adapter gets the server's messages, the call and the microphone, and the engine.
    void connectTranslation();
    void connectHostReports();
    void connectCaptionReports();

    RookSdkAdaptor *m_adaptor;
    VideoCaptureManager *m_cameras;
    IMeetingController *m_controller;
    MeetingWindow *m_window;
};

// The transcription page's address: the configured base, or the REST server's page, always over https,
// with the meeting, enterprise, locale and the REST address as query items; "zone." names a zone server's
// host and becomes "cloud." in the hosts only.
QUrl historySubtitlePageUrl(const QString &configuredBase, const QString &restHost, const QString &restPort,
                            const QString &meetingId, const QString &enterpriseId, const QString &locale);
