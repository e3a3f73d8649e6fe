#pragma once

// What the bottom toolbar's controller reports to the window it serves. GUI thread only.
class OvToolBarControllerDelegate
{
public:
    virtual void onToolBarButtonClicked(int type) = 0;
    virtual void onToolBarVisibilityChanged(bool visible) = 0;

protected:
    ~OvToolBarControllerDelegate() = default;
};
