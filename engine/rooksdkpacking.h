#pragma once

// The participant list, long and frequent, travels from an engine thread to the GUI thread packed into one
// buffer, and is unpacked into records there: every text buffer of the records a GUI receiver gets is then
// allocated and freed by the GUI thread, instead of being allocated on the engine thread and freed on the GUI
// thread.

#include "rooksdk.h"

#include <QByteArray>

namespace RookSdkPacking {

QByteArray pack(const RookSDK::OvRosterInfo &info);
RookSDK::OvRosterInfo unpackRoster(const QByteArray &packed);

} // namespace RookSdkPacking
