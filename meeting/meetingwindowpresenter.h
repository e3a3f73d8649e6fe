#pragma once

#include <QObject>
#include <QPair>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QVector>

#include <memory>

class IMeetingController;
class MeetingStateWidget;
class MeetingWindow;
class RookSdkAdaptor;
class WhiteboardPresenter;
namespace RookSDK {
struct OvConfMgmtInfo;
struct OvTranlationSource;
} // namespace RookSDK
namespace Translate {
struct TranlationSource;
}

class SuspendedWindowEngine;

// The floating share window's engine requests, carried by the adaptor.
std::unique_ptr<SuspendedWindowEngine> suspendedWindowEngine(RookSdkAdaptor *adaptor);

// What the meeting window does with the engine: it connects the adaptor's reports to the window's
// handlers and carries the window's requests to the adaptor. GUI thread only.
class MeetingWindowPresenter : public QObject
{
    Q_OBJECT
public:
    MeetingWindowPresenter(RookSdkAdaptor *adaptor, IMeetingController *controller, MeetingWindow *window);
    // A new whiteboard window's road to the engine's whiteboard channel; the window takes it over.
    WhiteboardPresenter *makeWhiteboardPresenter() const;

    // The adaptor's reports in the window's wiring order; the caption-language result only outside
    // content-only mode.
    void connectEngineSignals(bool withCaptionLanguage);

    // The user closed the window: the call is dropped; the engine then reports its end.
    void hangUp();
    // Leaves the current call for another one: camera off, call dropped.
    void leaveForAnotherMeeting();
    void resumeContentCapture();
    void stopAnnotation();
    // The window is gone: the host flags and the speaker request of the meeting are dropped.
    void releaseMeetingState();
    bool virtualBackgroundUsable() const;

    // The call road.
    void startPlayWavFile(const QString &path, bool loop);
    void stopPlayWavFile();
    void queryParticipantInfo(const QString &callUri);
    void stopCameraAndPreview();
    void stopCamera();
    void rejectCall();
    void endMeetingForAll(const QString &confNumber, const QString &meetingId);
    void queryMeetingConflictInfo();
    void logout();
    // Audio-engine dumps into folder; only for a diagnostic the user asked for.
    void enableAudioDumps(const QString &folder);
    bool isMyMeetingRoom(const QString &number) const;
    QString chatPageUrl() const;
    int accountNumber() const;
    QString localCallUri() const;
    // The language the engine transcribes: 0 captions off, 1 Chinese, 2 English.
    void setAICaptionLanguage(int language);
    bool englishCaptionsAllowed() const;
    bool isLocalUserHost(const QString &callNumber) const;
    // The call-state pages' waiting-room requests and the engine's answers to them.
    void connectStatePages(MeetingStateWidget *pages);
    bool isMicMuted() const;
    void startCamera();

    // Host control, roles and devices.
    void changeCallMode(int callMode);
    void endConflictMeeting(const QString &meetingId);
    bool isMeetingHost() const;
    void setMicMute(bool mute);
    void sendSpeakingEnd();
    void answerUnmuteRequest(const QString &meetingId, const QString &confUri, const QString &uri,
                             const QString &encryption);
    void replyCameraOrder(bool accept, const QString &reason);
    bool isCameraClosed() const;
    bool requestListEnabled() const;
    QString ownIdentity() const;
    void askInvitePermission();
    bool hostButtonSwitchedOn() const;
    void renameInMeeting(const QString &meetingId, const QString &number, const QString &name,
                         const QString &extra);
    QPair<QString, bool> modifyNameInfo() const;
    int speakerVolume() const;
    void setSpeakerVolume(int volume);
    void startAudioCapture();
    bool voiceEnhancementOffered() const;
    bool isHeadsetSelected() const;
    void pauseVoiceEnhancement(bool pause);
    QString encryptionName() const;
    // The call's figures for the statistics window, as label and value.
    QVector<QPair<QString, QString>> callFigures() const;

    // Bars, banner, captions, chat and live.
    void connectBarSignals();
    void dialDtmf(const QString &callUri, const QString &key);
    // The live transcription page of the meeting; the security key goes to the page separately.
    QUrl transcriptionPageUrl(const QString &meetingId) const;
    QString securityKey() const;
    void setEnableHistorySubtitle(bool enable);
    // The interpretation adapter gets the server's messages, the call and the microphone, and the engine.
    void connectTranslation();

    // Sharing: the content, annotation and whiteboard requests of the window.
    void connectShareSignals();
    bool isNetworkOnline() const;
    bool isContentSharing() const;
    void startContentSharing(int mode, bool second, bool allowOthersToAnnotate);
    // The source name is handed to the engine as 8-bit text that lives until the call returns.
    void startContentCapture(int kind, const QString &sourceName, quintptr window, bool withSound,
                             const QRect &region, bool smoothFirst, bool separateWindow);
    void stopContentCapture();
    void stopContentSharing();
    void pauseContentCapture();
    void updateContentCaptureRegion(const QString &monitor, const QRect &rect);
    void startAnnotation();
    void startWhiteboard();
    void queryAppWindowVisibleArea(quintptr window);
    void onBreakoutGroups(const RookSDK::OvConfMgmtInfo &management);

signals:
    // The participant information the engine answered: call URI, display name, picture address, device type.
    void participantInfo(const QString &callUri, const QString &displayName, const QString &pictureUrl,
                         const QString &deviceType);
    // The speaker volume changed (type 0 is the speaker), for the howling guard.
    void speakerVolumeChanged(int audioType);

private:
    RookSdkAdaptor *m_adaptor;
    IMeetingController *m_controller;
    MeetingWindow *m_window;
};

// The transcription page's address: the configured base, or the REST server's page, always over https,
// with the meeting, enterprise, locale and the REST address as query items; "zone." names a zone server's
// host and becomes "cloud." in the hosts only.
QUrl historySubtitlePageUrl(const QString &configuredBase, const QString &restHost, const QString &restPort,
                            const QString &meetingId, const QString &enterpriseId, const QString &locale);

// The client's copy of an interpretation message; the interpreter's account is the interpreters' list.
Translate::TranlationSource translationSourceFrom(const RookSDK::OvTranlationSource &message);
