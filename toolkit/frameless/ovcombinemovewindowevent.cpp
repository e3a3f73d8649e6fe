/*
 * Builds the event from a point and a moving flag, and appends window entries in call order,
 * keeping duplicates.
 */
#include "ovcombinemovewindowevent.h"

OvCombineMoveWindowEvent::OvCombineMoveWindowEvent(const QPoint &point, bool moving)
    : QEvent(EventType)
    , m_point(point)
    , m_moving(moving)
{}

void OvCombineMoveWindowEvent::addWindowInfo(const WindowInfo &info)
{
    m_windowInfos.append(info);
}

void OvCombineMoveWindowEvent::addWindowInfo(unsigned windowId, QRect rect)
{
    m_windowInfos.append({windowId, rect});
}
