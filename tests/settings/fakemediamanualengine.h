#pragma once

#include <ovmediamanualengine.h>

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
