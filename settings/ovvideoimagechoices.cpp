#include "ovvideoimagechoices.h"

#include <cachekeys.h>
#include <ovcache.h>

OvVideoImageChoice storedDenoiseChoice()
{
    return {OvCache::instance()->getBool(cacheKeyVideoDenoising(), false), videoDenoiserMode,
            videoDenoiserLevel};
}

OvVideoImageChoice storedLowLightChoice()
{
    OvCache *cache = OvCache::instance();
    return {cache->getBool(cacheKeyVideoLightAdjustSwitch(), false),
            cache->getInt32(cacheKeyVideoLightAdjust(), 0) != 0 ? 1 : 0,
            cache->getInt32(cacheKeyVideoLightAdjustLevel(), defaultVideoLightLevel)};
}
