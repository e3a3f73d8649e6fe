#pragma once

// Services and presenters that live on the GUI thread call this first at their entry points. Off the GUI
// thread it logs the caller in every build and, where assertions are compiled in (as CI builds), stops the
// process: such a call is a fault to find, not an input to handle. Answers whether the caller is on the
// GUI thread; before the application object exists every thread counts as the GUI thread.
bool mustBeOnGuiThread(const char *where);
