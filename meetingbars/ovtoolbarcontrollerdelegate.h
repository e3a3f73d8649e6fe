#pragma once

#include "ovtoolbarbuttontype.h"

// What the bottom toolbar's controller reports to the window it serves. GUI thread only.
class OvToolBarControllerDelegate
{
public:
    // A button was clicked; called before the click is published on the bus.
    virtual void onToolBarButtonClicked(int type) = 0;
    // The bar showed (true) or hid (false) itself.
    virtual void onToolBarVisibilityChanged(bool visible) = 0;

protected:
    ~OvToolBarControllerDelegate() = default;
};
