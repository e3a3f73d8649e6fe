#pragma once

// Which device the advanced media page is about, and where its back button returns.
enum OvMediaManualType { OvMediaManualAudio = 0, OvMediaManualVideo = 1 };
