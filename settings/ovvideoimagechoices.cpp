/*
 * Keeps the denoise and low-light choices in the cache and hands them to the engine. The low-light
 * setters each write one key and then send all three values as read back from the cache, so the
 * write has to come before the send.
 */
#include "ovvideoimagechoices.h"

#include "ovvideosettingsengine.h"

#include <cachekeys.h>
#include <ovcache.h>

OvVideoImageChoice storedDenoiseChoice()
{
    // Only the switch is stored; mode and level are fixed.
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

void storeDenoise(OvVideoSettingsEngine *engine, bool on)
{
    OvCache::instance()->set(on, cacheKeyVideoDenoising());
    engine->setVideoDenoiserOptions(on, videoDenoiserMode, videoDenoiserLevel);
}

void storeLowLightSwitch(OvVideoSettingsEngine *engine, bool on)
{
    OvCache::instance()->set(on, cacheKeyVideoLightAdjustSwitch());
    sendStoredLowLight(engine);
}

void storeLowLightMode(OvVideoSettingsEngine *engine, int mode)
{
    OvCache::instance()->set(qint32(mode), cacheKeyVideoLightAdjust());
    sendStoredLowLight(engine);
}

void storeLowLightLevel(OvVideoSettingsEngine *engine, int level)
{
    // With the switch on and mode 1 stored, a new level of 30 sends (true, 1, 30); with the switch
    // off the level is still stored and sent, but as disabled.
    OvCache::instance()->set(qint32(level), cacheKeyVideoLightAdjustLevel());
    sendStoredLowLight(engine);
}

void sendStoredLowLight(OvVideoSettingsEngine *engine)
{
    const OvVideoImageChoice choice = storedLowLightChoice();
    engine->setVideoLowLightEnhanceOptions(choice.enabled, choice.mode, choice.level);
}

void suspendImageChoices(OvVideoSettingsEngine *engine)
{
    // The cache is left untouched here, so sending the stored choices again brings both options
    // back as they were.
    engine->setVideoDenoiserOptions(false, videoDenoiserMode, videoDenoiserLevel);
    engine->setVideoLowLightEnhanceOptions(false, storedLowLightChoice().mode, 0);
}
