/*
 * Turns the engine's raw connection reports into one settled online state. The constructor takes
 * the current state from the adaptor and subscribes to changes; onConnectionChanged notes the
 * newest report and starts a timer, and onJudgeTimeout compares that note with the published
 * state.
 */
#include "ovnetworkdetector.h"

#include "engineconnect.h"
#include "guithread.h"
#include "logging.h"
#include "rooksdkadaptor.h"
#include "uidelay.h"

#include <QTimer>

namespace {
constexpr int kJudgeDelayMs = 1000;
} // namespace

OvNetworkDetector *OvNetworkDetector::instance()
{
    static OvNetworkDetector *const detector = new OvNetworkDetector;
    return detector;
}

OvNetworkDetector::OvNetworkDetector()
{
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    online = adaptor->isConnected();
    connectEngine(adaptor, &RookSdkAdaptor::sigConnectionChanged, this,
                  &OvNetworkDetector::onConnectionChanged);
}

bool OvNetworkDetector::isOnline() const
{
    mustBeOnGuiThread("OvNetworkDetector::isOnline");
    return online;
}

void OvNetworkDetector::stop()
{
    mustBeOnGuiThread("OvNetworkDetector::stop");
}

void OvNetworkDetector::onConnectionChanged(bool connected, const QString &)
{
    pendingOnline = connected;
    logMessage("UI", 0, "%s, _isOnline_byWs_tmp = %d", "OvNetworkDetector::onConnectionChanged",
               pendingOnline);
    // Timers are not cancelled, but each judges the newest report: after a drop at 0 ms and a
    // recovery at 400 ms, both timeouts find nothing to publish.
    QTimer::singleShot(uiDelayMs(kJudgeDelayMs), this, &OvNetworkDetector::onJudgeTimeout);
}

void OvNetworkDetector::onJudgeTimeout()
{
    logMessage("UI", 0, "%s, _isOnline_byWs_tmp = %d  _isOnline_byWs = %d",
               "OvNetworkDetector::onJudgeTimeout", pendingOnline, online);
    if (pendingOnline == online)
        return;
    // Stored before the signal, so a slot that calls isOnline gets the new state.
    online = pendingOnline;
    emit sigNetworkStateChanged(online);
}
