#pragma once

#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <memory>

class MeetingStateWidget;
class OvAICaptionHandler;
class OvDebugStatisticsPresenter;
class QWidget;
class ShareMediaPlayerPresenter;
class ShareOtherSourcePresenter;
class StatisticsSource;
class WhiteboardPresenter;

// The engine as each part of the meeting window asks it, in Qt values. The window and its parts include no
// engine header: MeetingWindowPresenter implements every seam through MeetingWindowEngine and hands the
// engine's reports to the window's report slots as Qt values or the small records of
// meetingwindowreports.h. Each component takes only its own seam; what several parts ask stands once in
// MeetingSelfEngine. The engine outlives the window that uses it. GUI thread only.

// The local user's side of the call, which several parts ask of: who they are, their microphone and
// camera, their content share and their way out. Every seam has it as a virtual base, so one answer serves
// all.
class MeetingSelfEngine
{
public:
    virtual ~MeetingSelfEngine() = default;

    virtual QString localCallUri() const = 0;
    virtual bool isLocalUserHost(const QString &callNumber) const = 0;
    virtual bool isMyMeetingRoom(const QString &number) const = 0;
    // The cameras the engine lists now; the window hears of changes at onCameraListChanged.
    virtual int cameraCount() const = 0;
    virtual bool isCameraClosed() const = 0;
    virtual void stopCamera() = 0;
    virtual bool isMicMuted() const = 0;
    virtual void setMicMute(bool mute) = 0;
    virtual bool isContentSharing() const = 0;
    virtual void stopContentSharing() = 0;
    // The user closed the window: the call is dropped; the engine then reports its end.
    virtual void hangUp() = 0;
};

// The call road.
class MeetingCallEngine : public virtual MeetingSelfEngine
{
public:
    // Leaves the current call for another one: camera off, call dropped.
    virtual void leaveForAnotherMeeting() = 0;
    virtual void startPlayWavFile(const QString &path, bool loop) = 0;
    virtual void stopPlayWavFile() = 0;
    virtual void queryParticipantInfo(const QString &callUri) = 0;
    virtual void stopCameraAndPreview() = 0;
    virtual void startCamera() = 0;
    virtual void rejectCall() = 0;
    virtual void endMeetingForAll(const QString &confNumber, const QString &meetingId) = 0;
    virtual void queryMeetingConflictInfo() = 0;
    // Audio-engine dumps into folder; only for a diagnostic the user asked for.
    virtual void enableAudioDumps(const QString &folder) = 0;
    virtual QPair<QString, bool> modifyNameInfo() const = 0;
    // Whether a call dropped by the network is dialled again once the connection is back.
    virtual bool callRecovery() const = 0;
    // Whether the engine is connected to its server now.
    virtual bool isServerConnected() const = 0;
};

// Host control and roles.
class MeetingHostEngine : public virtual MeetingSelfEngine
{
public:
    virtual void changeCallMode(int callMode) = 0;
    virtual void endConflictMeeting(const QString &meetingId) = 0;
    virtual void endGroup(const QString &meetingId, const QString &number) = 0;
    virtual bool isMeetingHost() const = 0;
    virtual void sendSpeakingEnd() = 0;
    virtual void answerUnmuteRequest(const QString &meetingId, const QString &confUri, const QString &uri,
                                     const QString &encryption) = 0;
    virtual void replyCameraOrder(bool accept, const QString &reason) = 0;
    virtual bool requestListEnabled() const = 0;
    virtual void askInvitePermission() = 0;
    virtual bool hostButtonSwitchedOn() const = 0;
    virtual void renameInMeeting(const QString &meetingId, const QString &number, const QString &name,
                                 const QString &extra) = 0;
};

// The devices and the title bar's indicators.
class MeetingDevicesEngine : public virtual MeetingSelfEngine
{
public:
    virtual int speakerVolume() const = 0;
    virtual void setSpeakerVolume(int volume) = 0;
    virtual void startAudioCapture() = 0;
    virtual bool voiceEnhancementOffered() const = 0;
    virtual bool isHeadsetSelected() const = 0;
    virtual void pauseVoiceEnhancement(bool pause) = 0;
    virtual QString encryptionName() const = 0;
    // Where the statistics window reads the call's figures.
    virtual std::unique_ptr<StatisticsSource> statisticsSource() const = 0;
    // Where the debug window reads the detailed statistics and sets the dumps; none means the client's.
    virtual std::unique_ptr<OvDebugStatisticsPresenter> debugStatistics() const = 0;
};

// The bars and the live page.
class MeetingBarsEngine : public virtual MeetingSelfEngine
{
public:
    virtual void dialDtmf(const QString &callUri, const QString &key) = 0;
    virtual bool virtualBackgroundUsable() const = 0;
    virtual bool digitalHumanUsable() const = 0;
};

// The captions and the live transcription.
class MeetingCaptionsEngine : public virtual MeetingSelfEngine
{
public:
    // The live transcription page of the meeting; the page reads the security key over its bridge.
    virtual QUrl transcriptionPageUrl(const QString &meetingId) const = 0;
    virtual void setEnableHistorySubtitle(bool enable) = 0;
};

// The chat.
class MeetingChatEngine : public virtual MeetingSelfEngine
{
public:
    virtual QString chatPageUrl() const = 0;
    virtual int accountNumber() const = 0;
};

// The own share and the tools over shared content: content, its capture and annotation.
class MeetingShareEngine : public virtual MeetingSelfEngine
{
public:
    virtual bool isNetworkOnline() const = 0;
    virtual void startContentSharing(int mode, bool second, bool allowOthersToAnnotate) = 0;
    virtual void startContentCapture(int kind, const QString &sourceName, quintptr window, bool withSound,
                                     const QRect &region, bool smoothFirst, bool separateWindow) = 0;
    virtual void stopContentCapture() = 0;
    virtual void pauseContentCapture() = 0;
    virtual void resumeContentCapture() = 0;
    virtual void updateContentCaptureRegion(const QString &monitor, const QRect &rect) = 0;
    virtual void startAnnotation() = 0;
    virtual void queryAppWindowVisibleArea(quintptr window) = 0;
    // The share toolbar's way out of the call.
    virtual void logout() = 0;
};

// The whiteboard, media files and other sources.
class MeetingBoardEngine : public virtual MeetingSelfEngine
{
public:
    // A new whiteboard window's road to the engine's whiteboard channel; the window takes it over.
    virtual WhiteboardPresenter *makeWhiteboardPresenter() const = 0;
    virtual ShareOtherSourcePresenter *makeOtherSourcePresenter() const = 0;
    virtual ShareMediaPlayerPresenter *makeMediaPlayerPresenter() const = 0;
    // The chosen media files the engine can share, in their order; reason as filterUnsupportedMediaFiles.
    virtual QStringList filterUnsupportedMediaFiles(const QStringList &files, int *reason) const = 0;
    virtual void startWhiteboard() = 0;
};

// Everything the meeting window asks of the engine: every seam, and the window's own wiring and end.
class MeetingWindowEngine : public virtual MeetingCallEngine,
                            public virtual MeetingHostEngine,
                            public virtual MeetingDevicesEngine,
                            public virtual MeetingBarsEngine,
                            public virtual MeetingCaptionsEngine,
                            public virtual MeetingChatEngine,
                            public virtual MeetingShareEngine,
                            public virtual MeetingBoardEngine
{
public:
    // Wiring, in the window's construction order: the adaptor's reports (the caption-language result only
    // outside content-only mode), those the bars and the banner follow, those sharing reads, and the
    // call-state pages' waiting-room requests with the engine's answers to them.
    virtual void connectEngineSignals(bool withCaptionLanguage) = 0;
    virtual void connectBarSignals() = 0;
    virtual void connectShareSignals() = 0;
    virtual void connectStatePages(MeetingStateWidget *pages) = 0;
    // The window's AI captions, which hear the engine themselves (none without an engine).
    virtual OvAICaptionHandler *createCaptionHandler(QWidget *window) = 0;
    // The window is gone: the host flags and the speaker request of the meeting are dropped.
    virtual void releaseMeetingState() = 0;
    virtual void stopAnnotation() = 0;
};
