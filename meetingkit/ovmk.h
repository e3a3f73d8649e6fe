#pragma once

#include <QObject>

// Enumerations of the meeting kit's public interface.
namespace OvMK {
Q_NAMESPACE

// Who closes the meeting window.
enum OvMeetingWindowCloseFrom {
    OvMeetingWindowCloseForm_FromNone = 0,
    OvMeetingWindowCloseForm_FromLogin = 1,
    OvMeetingWindowCloseForm_FromHome = 2,
    OvMeetingWindowCloseForm_CloseAndQuit = 3,
};
Q_ENUM_NS(OvMeetingWindowCloseFrom)
} // namespace OvMK

using OvMeetingWindowCloseForm = OvMK::OvMeetingWindowCloseFrom;
