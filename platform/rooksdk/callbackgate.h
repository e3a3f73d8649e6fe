#pragma once

#include <irooksdkcallbacks.h>

#include <atomic>

namespace StandIn {

// The client's callback interface while the engine runs. Closing the gate at shutdown stops every callback
// that was not yet sent, also the rest of a task that is running when the client shuts the engine down
// from inside a callback.
class CallbackGate
{
public:
    void open(RookSDK::IRookSDKCallbacks *callbacks) { target.store(callbacks); }
    void close() { target.store(nullptr); }

    template <typename Send> void send(Send &&sendTo) const
    {
        if (RookSDK::IRookSDKCallbacks *callbacks = target.load())
            sendTo(*callbacks);
    }

private:
    std::atomic<RookSDK::IRookSDKCallbacks *> target{nullptr};
};

} // namespace StandIn
