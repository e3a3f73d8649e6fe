#pragma once

// What the call-centre page asks of the window that shows it. GUI thread only.
class CallCenterWebViewDelegate
{
public:
    virtual ~CallCenterWebViewDelegate() = default;

    virtual void callCenterPageClosed() = 0;
    virtual void callCenterConnected() = 0;
    virtual void callCenterPageShown() = 0;
};
