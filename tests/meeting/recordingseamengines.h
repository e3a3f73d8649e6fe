/*
 * Implements each engine seam with a class that turns requests into lines of text in an inherited
 * log and answers questions from public fields or fixed values. Every seam class builds on the
 * recorder for the local user, so a test of one seam can also set the host, camera and microphone
 * fields, and finds a hang-up or a stopped share in the same list as the seam's own requests. The
 * order of that list is therefore the order across all joined seams. Figures for statistics leave
 * the devices seam as a copy.
 */
#pragma once

#include <callstatistics.h>
#include <meetingwindowengine.h>
#include <ovdebugstatisticspresenter.h>

#include <QStringList>

// One recording fake per seam of the meeting window's engine, for a component's test that builds the
// component on its own seam only. Each answers from its fields and records every request by name, with its
// arguments after a space where the tests read them. The bases are virtual so that RecordingMeetingEngine
// joins them over one log and one set of the local user's facts.

// The requests every fake records, in their order.
class RecordingLog
{
public:
    // Allows a fake to be deleted through a pointer to its log.
    virtual ~RecordingLog() = default;

    // The requests of the given name, each as its arguments.
    QStringList named(const QString &name) const
    {
        // An unknown name gives an empty list, so a test can check by size that something was not
        // requested.
        QStringList found;
        for (const QString &request : requests) {
            // Whole names are compared: either the entry equals the name, or a space follows it.
            // Thus "stopContentSharing" with no arguments gives one empty string.
            if (request == name)
                found << QString();
            else if (request.startsWith(name + ' '))
                found << request.mid(name.size() + 1);
        }
        return found;
    }

    // One list per object, even when several seams are joined, because the log is a virtual base.
    QStringList requests;

protected:
    // Protected, so entries come from the fakes' own overrides; tests read the public list.
    void add(const char *name, const QString &arguments = QString())
    {
        // The separating space is written only with a non-empty argument, which is what named()
        // relies on to tell the two forms apart.
        requests << (arguments.isEmpty() ? QString::fromLatin1(name) : QLatin1String(name) + ' ' + arguments);
    }
};

// Inherited virtually by the other seams. Without that, a class joining two of them would hold two
// sets of these fields, and naming host or requests would be ambiguous.
class RecordingSelfEngine : public virtual MeetingSelfEngine, public virtual RecordingLog
{
public:
    QString localCallUri() const override { return callUri; }
    // Answers for any uri from the one field; a test cannot make two users differ.
    bool isLocalUserHost(const QString &) const override { return host; }
    bool isMyMeetingRoom(const QString &) const override { return false; }
    int cameraCount() const override { return cameras; }
    // Independent of stopCamera(), which logs the request and leaves this field alone.
    bool isCameraClosed() const override { return cameraClosed; }
    void stopCamera() override { add("stopCamera"); }
    bool isMicMuted() const override { return micMuted; }
    // Updates the field and then logs "1" or "0", so code that reads the state back after muting
    // sees its own change.
    void setMicMute(bool mute) override
    {
        micMuted = mute;
        add("setMicMute", mute ? "1" : "0");
    }
    // Stays as the test set it, also after stopContentSharing().
    bool isContentSharing() const override { return sharing; }
    void stopContentSharing() override { add("stopContentSharing"); }
    void hangUp() override { add("hangUp"); }

    QString callUri = QStringLiteral("sip:4242@demo");
    bool host = false;
    int cameras = 0;
    bool cameraClosed = false;
    bool micMuted = false;
    bool sharing = false;
};

// Adds placing, answering and ending calls to the local user's facts. Both connection fields start
// true, so a test of a lost server or of no recovery turns them off.
class RecordingCallEngine : public virtual MeetingCallEngine, public virtual RecordingSelfEngine
{
public:
    void leaveForAnotherMeeting() override { add("leaveForAnotherMeeting"); }
    // The word " loop" at the end of the entry marks a repeating sound.
    void startPlayWavFile(const QString &path, bool loop) override
    {
        add("startPlayWavFile", path + (loop ? " loop" : ""));
    }
    void stopPlayWavFile() override { add("stopPlayWavFile"); }
    void queryParticipantInfo(const QString &callUri) override { add("queryParticipantInfo", callUri); }
    void stopCameraAndPreview() override { add("stopCameraAndPreview"); }
    void startCamera() override { add("startCamera"); }
    void rejectCall() override { add("rejectCall"); }
    // Number first, meeting id second, joined by one space.
    void endMeetingForAll(const QString &confNumber, const QString &meetingId) override
    {
        add("endMeetingForAll", confNumber + ' ' + meetingId);
    }
    void queryMeetingConflictInfo() override { add("queryMeetingConflictInfo"); }
    void enableAudioDumps(const QString &folder) override { add("enableAudioDumps", folder); }
    QPair<QString, bool> modifyNameInfo() const override { return {}; }
    bool callRecovery() const override { return recovery; }
    bool isServerConnected() const override { return serverConnected; }

    bool recovery = true;
    bool serverConnected = true;
};

// Has no host field of its own: isMeetingHost() reads the inherited one, so a single assignment
// also changes isLocalUserHost().
class RecordingHostEngine : public virtual MeetingHostEngine, public virtual RecordingSelfEngine
{
public:
    void changeCallMode(int callMode) override { add("changeCallMode", QString::number(callMode)); }
    void endConflictMeeting(const QString &meetingId) override { add("endConflictMeeting", meetingId); }
    // Meeting id first, group number second, the reverse of endMeetingForAll().
    void endGroup(const QString &meetingId, const QString &number) override
    {
        add("endGroup", meetingId + ' ' + number);
    }
    bool isMeetingHost() const override { return host; }
    void sendSpeakingEnd() override { add("sendSpeakingEnd"); }
    // The log shows the meeting and whose request was answered; the two unnamed strings leave no
    // trace.
    void answerUnmuteRequest(const QString &meetingId, const QString &, const QString &uri,
                             const QString &) override
    {
        add("answerUnmuteRequest", meetingId + ' ' + uri);
    }
    // Accepting with reason "ok" reads back as "1 ok"; an empty reason leaves the space after the
    // digit.
    void replyCameraOrder(bool accept, const QString &reason) override
    {
        add("replyCameraOrder", (accept ? QStringLiteral("1 ") : QStringLiteral("0 ")) + reason);
    }
    bool requestListEnabled() const override { return requestList; }
    void askInvitePermission() override { add("askInvitePermission"); }
    // Fixed at true: no field turns the host button off.
    bool hostButtonSwitchedOn() const override { return true; }
    void renameInMeeting(const QString &meetingId, const QString &, const QString &name,
                         const QString &) override
    {
        add("renameInMeeting", meetingId + ' ' + name);
    }

    bool requestList = true;
};

// Hands the same figures at every tick.
class FixedStatisticsSource : public StatisticsSource
{
public:
    explicit FixedStatisticsSource(const CallStatistics &figures)
        : m_figures(figures)
    {}
    CallStatistics statistics() override { return m_figures; }

private:
    // Taken at construction, so ticks repeat these figures whatever happens to the engine's field
    // afterwards.
    CallStatistics m_figures;
};

// Speaker volume is the one device setting that a request changes here; headset and voice
// enhancement questions have the fixed answer false.
class RecordingDevicesEngine : public virtual MeetingDevicesEngine, public virtual RecordingSelfEngine
{
public:
    int speakerVolume() const override { return volume; }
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
    // The caller owns the source. A change to statistics reaches sources made after it, not the
    // earlier ones.
    std::unique_ptr<StatisticsSource> statisticsSource() const override
    {
        return std::make_unique<FixedStatisticsSource>(statistics);
    }
    // Null means there is no debug view, so the caller has to check before using it.
    std::unique_ptr<OvDebugStatisticsPresenter> debugStatistics() const override { return nullptr; }

    int volume = 50;
    QString encryption;
    CallStatistics statistics;
};

// The backgrounds and the digital human are reported unusable, and keys are logged as uri, space,
// key.
class RecordingBarsEngine : public virtual MeetingBarsEngine, public virtual RecordingSelfEngine
{
public:
    void dialDtmf(const QString &uri, const QString &key) override { add("dialDtmf", uri + ' ' + key); }
    bool virtualBackgroundUsable() const override { return false; }
    bool digitalHumanUsable() const override { return false; }
};

class RecordingCaptionsEngine : public virtual MeetingCaptionsEngine, public virtual RecordingSelfEngine
{
public:
    QUrl transcriptionPageUrl(const QString &) const override { return {}; }
    // Logs the switch as "1" or "0"; no field remembers it.
    void setEnableHistorySubtitle(bool enable) override
    {
        add("setEnableHistorySubtitle", enable ? "1" : "0");
    }
};

class RecordingChatEngine : public virtual MeetingChatEngine, public virtual RecordingSelfEngine
{
public:
    QString chatPageUrl() const override { return {}; }
    // The digits match the user part of the default callUri.
    int accountNumber() const override { return 4242; }
};

// The network counts as online, and share requests are logged without changing the inherited
// sharing field. A test sets that field itself to act out a running share.
class RecordingShareEngine : public virtual MeetingShareEngine, public virtual RecordingSelfEngine
{
public:
    bool isNetworkOnline() const override { return true; }
    void startContentSharing(int mode, bool, bool) override
    {
        add("startContentSharing", QString::number(mode));
    }
    // Of the seven arguments, the kind and the source name reach the log.
    void startContentCapture(int kind, const QString &sourceName, quintptr, bool, const QRect &, bool,
                             bool) override
    {
        add("startContentCapture", QString::number(kind) + ' ' + sourceName);
    }
    void stopContentCapture() override { add("stopContentCapture"); }
    void pauseContentCapture() override { add("pauseContentCapture"); }
    void resumeContentCapture() override { add("resumeContentCapture"); }
    // Logs the monitor's name; the new rectangle is dropped.
    void updateContentCaptureRegion(const QString &monitor, const QRect &) override
    {
        add("updateContentCaptureRegion", monitor);
    }
    void startAnnotation() override { add("startAnnotation"); }
    void queryAppWindowVisibleArea(quintptr) override { add("queryAppWindowVisibleArea"); }
    void logout() override { add("logout"); }
};

// Its presenters are null, so a whiteboard or media test checks the requests and its own host, not
// a presenter.
class RecordingBoardEngine : public virtual MeetingBoardEngine, public virtual RecordingSelfEngine
{
public:
    WhiteboardPresenter *makeWhiteboardPresenter() const override { return nullptr; }
    ShareOtherSourcePresenter *makeOtherSourcePresenter() const override { return nullptr; }
    ShareMediaPlayerPresenter *makeMediaPlayerPresenter() const override { return nullptr; }
    // Every chosen file is media here.
    QStringList filterUnsupportedMediaFiles(const QStringList &files, int *) const override { return files; }
    void startWhiteboard() override { add("startWhiteboard"); }
};
