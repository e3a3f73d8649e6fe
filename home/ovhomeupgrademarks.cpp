/*
 * Turns the upgrade controller's reports into marks on home and the settings window. An optional
 * upgrade found by the version check sets the marks; an ignored version, a finished download or a
 * load state without close clears them. A forced upgrade sets none and covers home instead. An
 * offer during a meeting is only noted, and offerHeldUpgrade() passes it on.
 */
#include "ovhomeupgrademarks.h"

#include <cachekeys.h>
#include <dialogcontext.h>
#include <logging.h>
#include <ovcache.h>

namespace {
// The source the controller is told when the home screen offers the upgrade.
constexpr UpgradeCheckFromType homeOfferSource = UpgradeCheckFromManual;
constexpr int downloadFinished = 2;
} // namespace

OvHomeUpgradeMarks::OvHomeUpgradeMarks(DialogContext *upgrades, OvHomeUpgradeMarksHost *host)
    : m_upgrades(upgrades)
    , m_host(host)
{}

void OvHomeUpgradeMarks::watchUpgradeTips()
{
    // Reached from several reports, so without the unique connection one signal would run the slot
    // repeatedly. Connecting comes before the request, so that its answer finds the slot.
    connect(m_upgrades, &DialogContext::sigNeedTipsVisible, this, &OvHomeUpgradeMarks::onShowUpgradTipsView,
            Qt::UniqueConnection);
    m_upgrades->checkNeedTipsVisibleAsync();
}

void OvHomeUpgradeMarks::onUpgradeVersionCheckResult(bool isNeedUpgrad)
{
    const bool forced = m_upgrades->isForceUpgrade();
    logMessage("UI", 2, "Upgrade: %s needUpgrade:%d isForceUpgrade:%d",
               "OvHomeWidgetPresenter::onUpgradeVersionCheckResult", int(isNeedUpgrad), int(forced));
    if (isNeedUpgrad && forced)
        m_host->coverHome();
    // A check that finds no upgrade leaves earlier marks as they are.
    if (forced || !isNeedUpgrad)
        return;
    m_upgrades->setManualDownload(false);
    _needUpgrade = true;
    watchUpgradeTips();
    m_host->setUpgradeMarks(true);
}

void OvHomeUpgradeMarks::onShowUpgradTipsView(bool bShow)
{
    logMessage("UI", 2, "%s show:%d", "OvHomeWidgetPresenter::onShowUpgradTipsView", int(bShow));
}

void OvHomeUpgradeMarks::onLoadUpgradeState(bool close)
{
    if (close) {
        watchUpgradeTips();
        return;
    }
    logMessage("UI", 2, "%s show warning !close 0", "OvHomeWidgetPresenter::onLoadUpgradeState");
    _needUpgrade = false;
    m_host->setUpgradeMarks(false);
}

void OvHomeUpgradeMarks::onPopUpUpgradeDialog(bool isNeedUpgrad, const QString &version)
{
    _needUpgrade = isNeedUpgrad;
    if (m_upgrades->isForceUpgrade() || !isNeedUpgrad)
        return;
    // Only the exact version the user ignored is silenced; a different one is offered again.
    if (OvCache::instance()->getString(cacheKeyIgnoreThisEdition()) == version) {
        _needUpgrade = false;
        m_host->setUpgradeMarks(false);
    } else if (m_host->isMeetingRunning()) {
        _upgradeCheckPending = true;
    } else {
        m_upgrades->onUpgradeCheckClicked(homeOfferSource);
    }
}

void OvHomeUpgradeMarks::onDownloadState(int state)
{
    if (state != downloadFinished || !m_upgrades->needUpdateAppTipsVisible())
        return;
    logMessage("UI", 2, "%s show warning 1", "OvHomeWidgetPresenter::onDownloadState");
    m_host->setUpgradeMarks(false);
}

void OvHomeUpgradeMarks::showDetailUpgradeDialog()
{
    m_upgrades->execUpgradeDetailDialog();
}

void OvHomeUpgradeMarks::offerHeldUpgrade()
{
    if (!_upgradeCheckPending)
        return;
    // Cleared before the call, so one held offer is passed on once.
    _upgradeCheckPending = false;
    m_upgrades->onUpgradeCheckClicked(homeOfferSource);
}
