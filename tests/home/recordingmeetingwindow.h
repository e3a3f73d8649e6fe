/*
 * Turns what a caller asks of a meeting window into public fields a test can read afterwards.
 * Requests leave a list entry, a raised counter or the latest value. The finished and
 * compereVisible fields work the other way: a test sets them and the matching queries return them.
 * The remaining overrides ignore their arguments, and those with a result answer true.
 */
#pragma once

// A meeting window that records what the home presenter asks of it.

#include <ovmeetingwindow.h>

#include <QStringList>

class RecordingMeetingWindow : public OvMeetingWindow
{
public:
    // makeCall fills this by position, so the order of the members has to match its braced list.
    struct Call
    {
        QString number, name, password;
        bool videoMute = false, audioMute = false;
        QString liveId, scheduleId;
        int callMode = 0;
    };

    explicit RecordingMeetingWindow(bool windowMode)
        : windowMode(windowMode)
    {}

    void makeCall(const OvMakeCallInfo &call) override
    {
        // vm lands in videoMute and am in audioMute; swapping two neighbours of the same type
        // would still compile and record wrong values.
        calls.append({call.number, call.name, call.pwd, call.vm, call.am, call.liveId, call.scheduleId,
                      call.callMode});
    }
    void acceptCall(bool, bool) override {}
    void rejectCall() override {}
    void setStartScheduledStartTime(QString text) override { startTime = text; }
    void setWindowMode(bool mode) override { windowMode = mode; }
    void setLiveUrl(QString) override {}
    bool isMeetingFinished() override { return finished; }
    bool isCompereWindowVisible() override { return compereVisible; }
    void setOutsideCompereWindow(CompereWindow *window) override
    {
        // Only the pointer is kept. The counter tells a call that passed null from no call at all.
        outsideCompere = window;
        ++outsideCompereSet;
    }
    void setSchemeTopic(const QString &text) override { topic = text; }
    void setQuitWhenCallFinish(bool quit) override { quitWhenFinished = quit; }
    void showWindow() override { ++shown; }
    void activateWindow() override { ++activations; }
    void hideWindow() override {}
    bool setWhiteBoardSavePath(const QString &) override { return true; }
    bool setInviteVisible(bool) override { return true; }
    bool setInviteLink(const QString &) override { return true; }
    bool setShowInviteLink(bool) override { return true; }
    bool setRecordBtnVisible(bool) override { return true; }
    bool setRemoteControlCameraBtnVisible(bool) override { return true; }
    bool setKeyBoardBtnVisible(bool) override { return true; }
    bool setMeetingTitle(const QString &) override { return true; }
    bool setAiVirtualBGSelfUploadVisible(bool) override { return true; }
    bool setCameraFlip(bool) override { return true; }
    void closeWindow(OvMeetingWindowCloseForm form) override { closeForms.append(int(form)); }
    void onMeetingInvited(QString, RookSDK::OvCallInfo, bool, bool) override { ++invited; }

    // Starts as the constructor's argument and is overwritten by setWindowMode, so it holds the
    // latest mode.
    bool windowMode;
    QVector<Call> calls;
    QString startTime;
    QString topic;
    bool quitWhenFinished = false;
    bool finished = false;
    int activations = 0;
    bool compereVisible = false;
    int shown = 0;
    int invited = 0;
    CompereWindow *outsideCompere = nullptr;
    int outsideCompereSet = 0;
    QVector<int> closeForms;
};
