#pragma once

class QString;

// The user's camera-off and microphone-off choices for joining: the per-user settings when stored, else
// the cloud configuration's defaults. Safe on any thread.
bool isCameraMuteDefault();
bool isMicMuteDefault();
// The number of a call peer's device-type code as the engine reports it ("APP", "ROOK", "H323" ...);
// 0 for an empty or unknown code. Case-sensitive.
int deviceTypeFromString(const QString &code);
