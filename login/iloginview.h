/*
 * Lets a presenter drive a login window through this interface alone: navigation is the one call
 * that a view must implement, while the result callbacks default to doing nothing, so a view
 * overrides just those it needs.
 */
#pragma once

#include "ovlogindef.h"

namespace RookSDK {
struct OvSSOInfo;
}

// A login window as its presenter sees it.
class ILoginView
{
public:
    virtual ~ILoginView() = default;
    virtual void navigation(OvLoginDef::OvNavigator navigator, const QVariant &params) = 0;
    virtual void onLoginResult(const OvLoginDef::OvLoginResult &result) {}
    virtual void onVerificationCodeResult(const OvLoginDef::OvVerificationResult &result) {}
    virtual void onBaseError(const OvLoginDef::OvBaseError &error) {}
    virtual void onThirdCompanyInfoChanged() {}
    virtual void onSSOInfo(const RookSDK::OvSSOInfo &info) {}
    virtual void onChangePasswordResult(const OvLoginDef::OvChangePasswordResult &result) {}
    virtual void onEnhancePasswordChanged(bool enhance) {}
};
