/*
 * Holds one cloned wake-up event until drop clears both the copy and the bus's sticky one.
 */
#include "ovpendingawake.h"

#include <ovawakeevent.h>
#include <oveventbus.h>

// Defined here, where OvAwakeEvent is complete, as the unique_ptr's deleter needs.
OvPendingAwake::OvPendingAwake() = default;
OvPendingAwake::~OvPendingAwake() = default;

void OvPendingAwake::hold(QEvent *event)
{
    auto *awake = dynamic_cast<OvAwakeEvent *>(event);
    held.reset(awake ? static_cast<OvAwakeEvent *>(awake->clone()) : nullptr);
}

void OvPendingAwake::drop()
{
    OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
    held.reset();
}
