/*
 * Wraps an integer type as a Qt event that copies itself.
 */
#include "ovevent.h"

OvEvent::OvEvent(int type)
    : QEvent(QEvent::Type(type))
{}

OvEvent::~OvEvent() = default;

OvEvent *OvEvent::clone() const
{
    return new OvEvent(int(type()));
}
