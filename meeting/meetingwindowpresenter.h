#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <memory>

class IMeetingController;
class MeetingWindow;
class RookSdkAdaptor;
namespace RookSDK {
struct OvConfMgmtInfo;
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
    bool isLocalUserHost(const QString &callNumber) const;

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
    QString encryptionName();
    bool isCameraClosed() const;
    bool isMicMuted() const;
    void dialDtmf(const QString &callUri, const QString &key);
    void onBreakoutGroups(const RookSDK::OvConfMgmtInfo &management);

signals:
    // The participant information the engine answered: call URI, display name, picture address, device type.
    void participantInfo(const QString &callUri, const QString &displayName, const QString &pictureUrl,
                         const QString &deviceType);

private:
    RookSdkAdaptor *m_adaptor;
    IMeetingController *m_controller;
    MeetingWindow *m_window;
};
