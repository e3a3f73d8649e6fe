#pragma once

#include <cachekeys.h>
#include <ovmediamanualengine.h>

#include <QStringList>
#include <QVector>

#include <utility>

// The advanced media page's engine for tests: every manual choice sent is written down; the voice
// enhancement is as the test sets it.
class FakeMediaManualEngine : public OvMediaManualEngine
{
public:
    using Request = QVector<OvManualMediaChoice>;

    void setManualMedia(const Request &choices) override { requests.append(choices); }
    bool voiceEnhancementEnabled() const override { return enhancement; }
    QVector<Request> takeRequests() { return std::exchange(requests, {}); }

    QVector<Request> requests;
    bool enhancement = false;
};

// Every cache key the advanced media page stores a choice under.
inline QStringList manualMediaKeys()
{
    return {cacheKeyUseOsHandle(),     cacheKeyUseOsHandleData(),
            cacheKeyCleanReplyVoice(), cacheKeyCleanReplyVoiceData(),
            cacheKeyBackNoise(),       cacheKeyBackNoiseData(),
            cacheKeyEnhanceVoice(),    cacheKeyEnhanceVoicePermission(),
            cacheKeyEncodeSpeed(),     cacheKeyEncodeSpeedData(),
            cacheKeyDecodeSpeed(),     cacheKeyDecodeSpeedData(),
            cacheKeyCpature(),         cacheKeyCpatureData(),
            cacheKeyRender(),          cacheKeyRenderData()};
}
