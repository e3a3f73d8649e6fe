#pragma once

// Registers the images, style sheets and translations this library carries; safe to call repeatedly.
void ensureApplicationResources();
