/*
 * Keeps the zoom settings next to the stream they apply to, and drops them when zoom is turned off
 * or another stream arrives.
 */
#include "ovcontentzoommanager.h"

#include <cstring>

OvContentZoomManager *OvContentZoomManager::instance()
{
    static OvContentZoomManager *manager = new OvContentZoomManager;
    return manager;
}

void OvContentZoomManager::reset()
{
    factor = 1.0f;
    verticalPosition = -2.0f;
    horizontalPosition = -2.0f;
    mode = 0;
    enabled = false;
    stream = RookSDK::OvVideoStreamInfo();
}

void OvContentZoomManager::setEnabled(bool on)
{
    enabled = on;
    if (!on)
        reset();
}

void OvContentZoomManager::setStream(const RookSDK::OvVideoStreamInfo &record)
{
    // The same callUri only refreshes the record; reset() also clears enabled and stream, so it
    // must precede the store.
    if (enabled && std::strcmp(record.callUri.c_str(), stream.callUri.c_str()) != 0)
        reset();
    stream = record;
}
