#pragma once

// Long engine lists travel from an engine thread to the GUI thread packed into one buffer, and are unpacked
// into records there: every text buffer of the records a GUI receiver gets is then allocated and freed by
// the GUI thread, instead of being allocated on the engine thread and freed on the GUI thread.

#include "rooksdk.h"

#include <QByteArray>

#include <vector>

namespace RookSdkPacking {

QByteArray pack(const RookSDK::OvRosterInfo &info);
RookSDK::OvRosterInfo unpackRoster(const QByteArray &packed);

QByteArray pack(const RookSDK::OvArray<RookSDK::OvVideoStreamInfo> &streams);
std::vector<RookSDK::OvVideoStreamInfo> unpackStreams(const QByteArray &packed);

} // namespace RookSdkPacking
