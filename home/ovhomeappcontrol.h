#pragma once

// How the home window ends the client: through the application's event loop in the client, through a
// recording stand-in in tests, which must keep running. GUI thread only.
class OvHomeAppControl
{
public:
    virtual ~OvHomeAppControl() = default;

    virtual void quit() = 0;
    virtual void exit(int code) = 0;

    // The installed control; the application's own until a test installs another.
    static OvHomeAppControl *instance();
    // Null restores the application's own control. The caller keeps ownership.
    static void install(OvHomeAppControl *control);
};
