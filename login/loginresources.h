#pragma once

// Registers the login's built-in resources (the country table, the older windows' style sheets and icons)
// once; the library is static, so nothing registers them before first use.
void initLoginResources();
