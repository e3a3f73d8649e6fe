#pragma once

// The user's camera-off and microphone-off choices for joining: the per-user settings when stored, else
// the cloud configuration's defaults. Safe on any thread.
bool isCameraMuteDefault();
bool isMicMuteDefault();
