#pragma once

#include <QObject>

namespace RookSDK {
struct OvScheduleMeetingInfo;
}

// The home window as the login hands over to it.
class newHomeWidget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void showHome() = 0;
    // Takes the scheduled meeting the start-up window passes on; it has no effect in this edition.
    virtual void setPendingScheduleMeeting(const RookSDK::OvScheduleMeetingInfo &info) = 0;
    // What follows a meeting's end (its notices and prompts) for a meeting that ended before this home.
    virtual void followMeetingEnd(const QString &reason) = 0;
};

// Creates the home-window object with its presenter.
newHomeWidget *createHomeWidget();
