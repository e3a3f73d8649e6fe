#pragma once

class QWidget;

// Told by a login window once it has handed over to the home window.
class OvLoginWindowCallBack
{
public:
    virtual ~OvLoginWindowCallBack() = default;
    virtual void loginWindowHandedOver(QWidget *window) = 0;
};
