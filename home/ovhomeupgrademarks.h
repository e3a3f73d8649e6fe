#pragma once

#include <QObject>
#include <QString>

class DialogContext;

// What the upgrade marks need of the home screen.
class OvHomeUpgradeMarksHost
{
public:
    virtual ~OvHomeUpgradeMarksHost() = default;

    // The settings window's new-version icon and the shell's settings badge, together.
    virtual void setUpgradeMarks(bool on) = 0;
    // A forced upgrade covers the home window.
    virtual void coverHome() = 0;
    virtual bool isMeetingRunning() const = 0;
};

// Shows whether an upgrade is offered, following the upgrade controller's reports, and asks the controller
// to offer it; an offer that comes during a meeting waits for its end. GUI thread only.
class OvHomeUpgradeMarks : public QObject
{
    Q_OBJECT
public:
    OvHomeUpgradeMarks(DialogContext *upgrades, OvHomeUpgradeMarksHost *host);

    // Whether an upgrade is offered, for a settings window opened later.
    bool needUpgrade() const { return _needUpgrade; }

    void onUpgradeVersionCheckResult(bool isNeedUpgrad);
    void onPopUpUpgradeDialog(bool isNeedUpgrad, const QString &version);
    void onLoadUpgradeState(bool close);
    void onShowUpgradTipsView(bool bShow);
    void onDownloadState(int state);
    void showDetailUpgradeDialog();
    // At the meeting's end: the offer held during it.
    void offerHeldUpgrade();

private:
    void watchUpgradeTips();

    DialogContext *m_upgrades;
    OvHomeUpgradeMarksHost *m_host;
    bool _needUpgrade = false;
    bool _upgradeCheckPending = false;
};
