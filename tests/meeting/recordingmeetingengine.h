/*
 * Lets tests run meeting window code with no real call behind it. Questions are answered from
 * public fields or fixed values, and requests are appended as text to one list in the order they
 * arrive; a test sets the fields, runs the code and reads the requests back by name. The
 * microphone and speaker setters also write the field behind the matching question, while other
 * requests leave the answers as they were. Call figures leave as a copy inside a small source
 * object.
 */
#pragma once

#include <callstatistics.h>
#include <meetingwindowengine.h>
#include <ovaicaptionhandler.h>

#include <QStringList>

// Hands the same figures at every tick.
class FixedStatisticsSource : public StatisticsSource
{
public:
    explicit FixedStatisticsSource(const CallStatistics &figures)
        : m_figures(figures)
    {}
    CallStatistics statistics() override { return m_figures; }

private:
    // A copy, not a reference: a source already handed out keeps its figures when the engine's
    // field is changed later.
    CallStatistics m_figures;
};

// Answers the meeting window's engine questions from its fields and records every request by name, with
// its arguments after a space where the tests read them. Wiring requests connect nothing.
class RecordingMeetingEngine : public MeetingWindowEngine
{
public:
    // The wiring calls are not logged either, so requests cannot tell a test whether wiring took
    // place.
    void connectEngineSignals(bool) override {}
    void connectBarSignals() override {}
    void connectShareSignals() override {}
    void connectStatePages(MeetingStateWidget *) override {}
    // There are no presenters here. Code that asks for one gets null and has to cope with it.
    WhiteboardPresenter *makeWhiteboardPresenter() const override { return nullptr; }
    ShareOtherSourcePresenter *makeOtherSourcePresenter() const override { return nullptr; }
    ShareMediaPlayerPresenter *makeMediaPlayerPresenter() const override { return nullptr; }

    void hangUp() override { add("hangUp"); }
    void leaveForAnotherMeeting() override { add("leaveForAnotherMeeting"); }
    void releaseMeetingState() override { add("releaseMeetingState"); }
    bool virtualBackgroundUsable() const override { return false; }
    bool digitalHumanUsable() const override { return false; }

    // A looping sound gets an extra word: "a.wav" with loop true reads back as "a.wav loop", with
    // loop false as "a.wav".
    void startPlayWavFile(const QString &path, bool loop) override
    {
        add("startPlayWavFile", path + (loop ? " loop" : ""));
    }
    void stopPlayWavFile() override { add("stopPlayWavFile"); }
    void queryParticipantInfo(const QString &callUri) override { add("queryParticipantInfo", callUri); }
    void stopCameraAndPreview() override { add("stopCameraAndPreview"); }
    void stopCamera() override { add("stopCamera"); }
    void startCamera() override { add("startCamera"); }
    void rejectCall() override { add("rejectCall"); }
    // The conference number comes first, so "100200300" and "m-1" read back as "100200300 m-1".
    // endGroup() uses the opposite order.
    void endMeetingForAll(const QString &confNumber, const QString &meetingId) override
    {
        add("endMeetingForAll", confNumber + ' ' + meetingId);
    }
    void queryMeetingConflictInfo() override { add("queryMeetingConflictInfo"); }
    bool callRecovery() const override { return recovery; }
    bool isServerConnected() const override { return serverConnected; }
    void logout() override { add("logout"); }
    void enableAudioDumps(const QString &folder) override { add("enableAudioDumps", folder); }
    bool isMyMeetingRoom(const QString &) const override { return false; }
    QString chatPageUrl() const override { return {}; }
    // The same digits as in the default callUri. Changing callUri does not change this answer.
    int accountNumber() const override { return 4242; }
    QString localCallUri() const override { return callUri; }
    // The argument is ignored, and isMeetingHost() reads the same field, so both host questions
    // change together.
    bool isLocalUserHost(const QString &) const override { return host; }
    bool isMicMuted() const override { return micMuted; }
    int cameraCount() const override { return cameras; }

    void changeCallMode(int callMode) override { add("changeCallMode", QString::number(callMode)); }
    void endConflictMeeting(const QString &meetingId) override { add("endConflictMeeting", meetingId); }
    void endGroup(const QString &meetingId, const QString &number) override
    {
        add("endGroup", meetingId + ' ' + number);
    }
    bool isMeetingHost() const override { return host; }
    // The field changes before the request is logged, so isMicMuted() agrees with the newest
    // entry. Setting the same value twice logs twice.
    void setMicMute(bool mute) override
    {
        micMuted = mute;
        add("setMicMute", mute ? "1" : "0");
    }
    void sendSpeakingEnd() override { add("sendSpeakingEnd"); }
    // Keeps the meeting id and the uri. The second and fourth arguments are dropped, so a test
    // cannot check them through the log.
    void answerUnmuteRequest(const QString &meetingId, const QString &, const QString &uri,
                             const QString &) override
    {
        add("answerUnmuteRequest", meetingId + ' ' + uri);
    }
    // The digit is followed by a space even when the reason is empty, so a refusal without a
    // reason reads back as "0 " and not as "0".
    void replyCameraOrder(bool accept, const QString &reason) override
    {
        add("replyCameraOrder", (accept ? QStringLiteral("1 ") : QStringLiteral("0 ")) + reason);
    }
    bool isCameraClosed() const override { return cameraClosed; }
    bool requestListEnabled() const override { return requestList; }
    void askInvitePermission() override { add("askInvitePermission"); }
    bool hostButtonSwitchedOn() const override { return true; }
    // Logs the meeting id and the name; the other two strings are dropped.
    void renameInMeeting(const QString &meetingId, const QString &, const QString &name,
                         const QString &) override
    {
        add("renameInMeeting", meetingId + ' ' + name);
    }
    // An empty name and false.
    QPair<QString, bool> modifyNameInfo() const override { return {}; }
    int speakerVolume() const override { return volume; }
    // The value is stored as it comes, with no range check, and speakerVolume() returns it from
    // then on.
    void setSpeakerVolume(int value) override
    {
        volume = value;
        add("setSpeakerVolume", QString::number(value));
    }
    void startAudioCapture() override { add("startAudioCapture"); }
    bool voiceEnhancementOffered() const override { return false; }
    bool isHeadsetSelected() const override { return false; }
    void pauseVoiceEnhancement(bool pause) override { add("pauseVoiceEnhancement", pause ? "1" : "0"); }
    QString encryptionName() const override { return encryption; }
    // Each call builds a new source that the caller owns, filled with the figures as they are at
    // that moment. A test sets statistics before the code asks for the source.
    std::unique_ptr<StatisticsSource> statisticsSource() const override
    {
        return std::make_unique<FixedStatisticsSource>(statistics);
    }

    void dialDtmf(const QString &uri, const QString &key) override { add("dialDtmf", uri + ' ' + key); }
    // Captions without an engine: shown as given, no language reaches an engine.
    OvAICaptionHandler *createCaptionHandler(QWidget *window) override
    {
        return new OvAICaptionHandler(window, nullptr);
    }
    QUrl transcriptionPageUrl(const QString &) const override { return {}; }
    void setEnableHistorySubtitle(bool enable) override
    {
        add("setEnableHistorySubtitle", enable ? "1" : "0");
    }

    bool isNetworkOnline() const override { return true; }
    // Starting or stopping a share does not touch this field; a test that needs a running share
    // sets it.
    bool isContentSharing() const override { return sharing; }
    // Every chosen file is media here.
    QStringList filterUnsupportedMediaFiles(const QStringList &files, int *) const override { return files; }
    // Logs the mode as a decimal number; both flags are dropped.
    void startContentSharing(int mode, bool, bool) override
    {
        add("startContentSharing", QString::number(mode));
    }
    // Logs the kind and the source name, so kind 1 with "Screen" reads back as "1 Screen". The
    // rectangle, the number and the flags are dropped.
    void startContentCapture(int kind, const QString &sourceName, quintptr, bool, const QRect &, bool,
                             bool) override
    {
        add("startContentCapture", QString::number(kind) + ' ' + sourceName);
    }
    void stopContentCapture() override { add("stopContentCapture"); }
    void stopContentSharing() override { add("stopContentSharing"); }
    void pauseContentCapture() override { add("pauseContentCapture"); }
    void resumeContentCapture() override { add("resumeContentCapture"); }
    void updateContentCaptureRegion(const QString &monitor, const QRect &) override
    {
        add("updateContentCaptureRegion", monitor);
    }
    void startAnnotation() override { add("startAnnotation"); }
    void stopAnnotation() override { add("stopAnnotation"); }
    void startWhiteboard() override { add("startWhiteboard"); }
    void queryAppWindowVisibleArea(quintptr) override { add("queryAppWindowVisibleArea"); }

    // The requests of the given name, each as its arguments.
    QStringList named(const QString &name) const
    {
        // Keeps the order of the log, and its size is the number of requests with that name.
        QStringList found;
        for (const QString &request : requests) {
            // A bare name yields an empty entry so that it still counts. The space required in the
            // other branch stops a name from matching a longer one: "stopCamera" does not pick up
            // "stopCameraAndPreview".
            if (request == name)
                found << QString();
            else if (request.startsWith(name + ' '))
                found << request.mid(name.size() + 1);
        }
        return found;
    }

    // Nothing here empties the list. A test interested in later requests clears it between its
    // steps.
    QStringList requests;
    QString callUri = QStringLiteral("sip:4242@demo");
    // The defaults describe a connected user who is not the host, is unmuted and has no camera.
    bool host = false;
    bool micMuted = false;
    int cameras = 0;
    bool recovery = true;
    bool serverConnected = true;
    bool cameraClosed = false;
    bool requestList = true;
    bool sharing = false;
    int volume = 50;
    QString encryption;
    CallStatistics statistics;

private:
    // An empty argument gives the bare name without a trailing space, so queryParticipantInfo("")
    // is logged like a request that has no arguments.
    void add(const char *name, const QString &arguments = QString())
    {
        requests << (arguments.isEmpty() ? QString::fromLatin1(name) : QLatin1String(name) + ' ' + arguments);
    }
};
