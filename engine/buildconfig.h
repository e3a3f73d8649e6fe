#pragma once

// Values fixed when the build was configured.

// The multi-line build-information banner written into the engine's log at start-up: per component its
// branch, commit time, commit id and change note.
const char *buildInformationBanner();

// Host name of the engine's default service.
const char *engineDefaultServerHost();
