#pragma once

// Hears from SystemWidgetHook that the set of top-level windows changed. Called on the GUI thread.
class SystemWidgetHookDelegate
{
public:
    // A top-level window was created.
    virtual void onTopLevelWindowsChanged() = 0;
    // A top-level window was destroyed; it may have been the shared one.
    virtual void onForegroundWindowChanged() = 0;

protected:
    ~SystemWidgetHookDelegate() = default;
};
