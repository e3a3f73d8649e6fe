#pragma once

#include <QEvent>

// A typed event that the typed event bus can copy for each receiver.
class OvEvent : public QEvent
{
public:
    explicit OvEvent(int type);
    ~OvEvent() override;

    // A new event owned by the caller; classes that carry data copy it.
    virtual OvEvent *clone() const;
};
