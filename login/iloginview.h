#pragma once

#include "ovlogindef.h"

// A login window as its presenter sees it.
class ILoginView
{
public:
    virtual ~ILoginView() = default;
    virtual void navigation(OvLoginDef::OvNavigator navigator, const QVariant &params) = 0;
    virtual void onLoginResult(const OvLoginDef::OvLoginResult &result) {}
};
