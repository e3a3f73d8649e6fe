/*
 * Writes the two mute defaults to the shared cache, each under its own key.
 */
#include "ovhomedata.h"

#include <cachekeys.h>
#include <ovcache.h>

void OvHomeData::setMicMuteDefault(bool muted)
{
    OvCache::instance()->set(muted, cacheKeyMicMuteDefault());
}

void OvHomeData::setCameraMuteDefault(bool muted)
{
    OvCache::instance()->set(muted, cacheKeyCameraMuteDefault());
}
