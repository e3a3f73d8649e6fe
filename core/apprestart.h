#pragma once

#include <functional>

// Ends the client so that it starts again, for choices that take effect only at start-up. The application
// object installs how it starts itself again; tests install their own. GUI thread only.
using AppRestarter = std::function<void()>;

// An empty restarter returns to the plain one, which only quits.
void setAppRestarter(AppRestarter restarter);
void restartApplication();
