#pragma once

#include <memory>

class OvAwakeEvent;
class QEvent;

// The wake-up link a home presenter holds until it has answered it. The event bus keeps the link for the
// subscribers that come later, so dropping it takes it off the bus too. GUI thread only.
class OvPendingAwake
{
public:
    OvPendingAwake();
    ~OvPendingAwake();

    // Keeps a copy of an awake event; any other event leaves nothing held.
    void hold(QEvent *event);
    const OvAwakeEvent *event() const { return held.get(); }
    void drop();

private:
    std::unique_ptr<OvAwakeEvent> held;
};
