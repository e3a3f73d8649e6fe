/*
 * Ends the session in one of two ways: through a pending flag that checkPendingLogout() consumes,
 * or through a delayed kick-out. Both finish with the engine and the host before the modal notice
 * runs, and quit once it closes.
 */
#include "ovhomeforcedlogout.h"

#include "kickoutdialog.h"
#include "ovhomeappcontrol.h"

#include <logging.h>

#include <QTimer>

namespace {
constexpr int kickOutDelayMs = 500;
constexpr int networkErrorCode = 4000;
constexpr int signedInElsewhereCode = 4001;
constexpr int signedInElsewhereTooCode = 4006;
} // namespace

OvHomeForcedLogout::OvHomeForcedLogout(OvHomeForcedLogoutHost *host, OvHomeLogoutEngine *engine)
    : m_host(host)
    , m_engine(engine)
{}

void OvHomeForcedLogout::onKeepAliveTimeOut()
{
    // During a meeting only the flag is set, and the logout waits for a later
    // checkPendingLogout().
    _logoutPending = true;
    if (!m_host->isMeetingRunning())
        checkPendingLogout();
}

void OvHomeForcedLogout::onUserFullInfoError()
{
    _logoutPending = true;
    checkPendingLogout();
}

bool OvHomeForcedLogout::checkPendingLogout()
{
    if (!_logoutPending)
        return false;
    // Cleared first, so a nested call from the steps below returns false instead of logging out
    // twice.
    _logoutPending = false;
    m_host->endMeetingForLogout();
    m_host->releaseHome();
    m_engine->engineLogout();
    m_engine->clearCallHistory();
    m_engine->resetUserInfo();
    // The modal loop may already delete the host and this part: nothing below touches them.
    KickoutDialog dialog;
    dialog.setReason(true);
    dialog.exec();
    OvHomeAppControl::instance()->quit();
    return true;
}

void OvHomeForcedLogout::onkicKout(int code)
{
    // With this object as the timer's context, its deletion within the 500 ms cancels the
    // kick-out.
    QTimer::singleShot(kickOutDelayMs, this, [this, code] {
        logMessage("UI", 2, "logout: %s code:%d", "OvHomeWidgetPresenter::onkicKout", code);
        m_engine->resetUserInfo();
        m_engine->engineLogout();
        m_host->endMeetingForLogout();
        m_host->releaseHome();
        KickoutDialog dialog;
        if (code == networkErrorCode)
            dialog.setNetworkError();
        else
            dialog.setReason(!(code == signedInElsewhereCode || code == signedInElsewhereTooCode));
        dialog.exec();
        OvHomeAppControl::instance()->quit();
    });
}
