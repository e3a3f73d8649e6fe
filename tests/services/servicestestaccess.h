#pragma once

#include "aifacemanager.h"
#include "audiomanager.h"
#include "ovavatarcache.h"
#include "ovhookmanager.h"
#include "rooksdkadaptor.h"

#include <QTimer>

#include <memory>

// Tests make services of their own instead of sharing the process-wide ones, and look at their timers.

struct OvHookManagerTestAccess
{
    static std::unique_ptr<OvHookManager> create()
    {
        return std::unique_ptr<OvHookManager>(new OvHookManager);
    }
    static QTimer &releaseTimer(OvHookManager &manager) { return manager.releaseTimer; }
    static QTimer &activationBlockTimer(OvHookManager &manager) { return manager.activationBlockTimer; }
    static bool isMeetingWindowBlocked(const OvHookManager &manager)
    {
        return manager.meetingWindowActivationBlocked;
    }
};

struct AudioManagerTestAccess
{
    static std::unique_ptr<AudioManager> create(RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance())
    {
        return std::unique_ptr<AudioManager>(new AudioManager(adaptor));
    }
    static QTimer *micChangeTimer(AudioManager &manager) { return manager.micChangeTimer; }
    static QTimer *speakerChangeTimer(AudioManager &manager) { return manager.speakerChangeTimer; }
};

struct AIFaceManagerTestAccess
{
    static std::unique_ptr<AIFaceManager> create(RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance())
    {
        return std::unique_ptr<AIFaceManager>(new AIFaceManager(adaptor));
    }
};

struct OvAvatarCacheTestAccess
{
    static std::unique_ptr<OvAvatarCache> create(RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance())
    {
        return std::unique_ptr<OvAvatarCache>(new OvAvatarCache(adaptor));
    }
    static QString homePlaceholderPath(const QString &deviceType, bool newStyle)
    {
        return OvAvatarCache::homePlaceholderPath(deviceType, newStyle);
    }
};

// Lets a running timer go off now, once.
inline void fireTimer(QTimer *timer)
{
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}

// Points the process-wide engine adaptor, which the services talk to, at a test engine.
inline void useTestEngine(RookSDK::IRookSDK &engine)
{
    RookSdkAdaptor::getInstance()->initWithEngine(&engine, OvMeetingKitConfigs());
}
