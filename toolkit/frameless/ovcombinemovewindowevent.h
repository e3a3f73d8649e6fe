#pragma once

#include <QEvent>
#include <QList>
#include <QPoint>
#include <QRect>

// Sent to a frameless window for each of its moves while it is being dragged (attribute
// WMCombineStartMoved), so that satellite windows filtering its events can follow it.
class OvCombineMoveWindowEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(1998);

    struct WindowInfo
    {
        quint32 windowId = 0;
        QRect rect;
    };

    OvCombineMoveWindowEvent(const QPoint &point, bool moving);

    QPoint point() const { return m_point; }
    bool isMoving() const { return m_moving; }
    QList<WindowInfo> windowInfos() const { return m_windowInfos; }
    void addWindowInfo(const WindowInfo &info);
    void addWindowInfo(unsigned windowId, QRect rect);

private:
    QList<WindowInfo> m_windowInfos;
    QPoint m_point;
    bool m_moving;
};
