#pragma once

// Hears from SystemWidgetHook that the set of top-level windows changed. Called on the GUI thread.
class SystemWidgetHookDelegate
{
public:
    // A top-level window of the desktop was created or destroyed; both come as this one report.
    virtual void onTopLevelWindowsChanged() = 0;
    // Meant for foreground changes; the hook never calls it.
    virtual void onForegroundWindowChanged() = 0;

protected:
    ~SystemWidgetHookDelegate() = default;
};
