#pragma once

// The adaptor fixture with a demo session for the units that start meetings from home: the signed-in
// user's names and room at a fixed clock, and meeting windows that record what they are asked.

#include "recordingmeetingwindow.h"

#include <adaptorfixture.h>
#include <cachekeys.h>
#include <ovcache.h>
#include <ovhomeclock.h>
#include <ovhomejoinroad.h>
#include <ovmeetingresume.h>

#include <QString>
#include <QVector>

#include <memory>

class HomeSessionFixture : public AdaptorFixture
{
protected:
    static constexpr int sessionUserId = 12345;
    static constexpr qint64 sessionNow = 1700000000;

    void startSession()
    {
        OvHomeClock::setNowSecondsForTest(sessionNow);
        resetMeetingTakeUp();
        startAdaptor();
        m_adaptor->displayName.set(QStringLiteral("演示用户"));
        m_adaptor->meetingRoomNumber.set(QStringLiteral("9001234"));
        m_adaptor->meetingRoomPassword.set(QStringLiteral("room-pw"));
        m_adaptor->userId.store(sessionUserId);
        m_windowOwner = std::make_unique<QObject>();
        m_windows.clear();
        OvCache::instance()->setUser(sessionUserId);
    }

    // After the unit's own parts are gone.
    void stopSession()
    {
        m_windowOwner.reset();
        stopAdaptor();
        OvHomeClock::setNowSecondsForTest(-1);
        OvCache::instance()->removeKeys({cacheKeyMeetingResumeAccount(), cacheKeyMeetingResumeLastTime(),
                                         cacheKeyMeetingResumeNum(), cacheKeyMeetingResumeEndReason()});
    }

    // Signs the engine fake in as "demo"; the device configuration sets call recovery and do-not-disturb
    // in a call.
    void signIn(bool callRecovery, bool noDisturbInCall = false)
    {
        RookSDK::OvDeviceConfigResult config;
        config.callRecovery = callRecovery;
        config.noDisturbInCall = noDisturbInCall;
        m_engine->callbacks()->onDeviceConfigResult(config);
        RookSDK::OvAccountInfo account;
        account.account = "demo";
        account.userId = sessionUserId;
        account.displayName = "演示用户";
        m_engine->callbacks()->onLoginStateChanged(RookSDK::OvLoginState_LoggedIn, RookSDK::OvError(0),
                                                   account);
        deliver();
        m_adaptor->displayName.set(QStringLiteral("演示用户"));
    }

    OvHomeJoinRoad::MeetingWindowFactory recordingWindows()
    {
        return [this](bool windowMode) {
            auto *window = new RecordingMeetingWindow(windowMode);
            window->setParent(m_windowOwner.get());
            m_windows.append(window);
            return window;
        };
    }

    RecordingMeetingWindow *lastWindow() const { return m_windows.isEmpty() ? nullptr : m_windows.last(); }

    std::unique_ptr<QObject> m_windowOwner;
    QVector<RecordingMeetingWindow *> m_windows;
};
