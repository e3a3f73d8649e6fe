#pragma once

// Registers the toolkit's built-in pictures, which a static library cannot register by itself.
void initWidgetsResources();
