#pragma once

#include <QObject>

// Carries whether a forced upgrade prompt is pending: the upgrade controller clears it before every decision
// and sets it when it shows a forced prompt; the upgrade dialogs then offer no way to put the update off.
// GUI thread only.
class login_upgrade_manager : public QObject
{
    Q_OBJECT
public:
    static login_upgrade_manager *instance();

    void setForcePending(bool pending) { forcePending = pending; }
    bool isForcePending() const { return forcePending; }

private:
    login_upgrade_manager() = default;

    bool forcePending = false;
};
