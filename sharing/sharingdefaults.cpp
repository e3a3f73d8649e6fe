/*
 * Answers the camera and microphone mute defaults from two layers, the user's cache first and the
 * cloud configuration second, and maps device-type codes to numbers through a fixed table.
 */
#include "sharingdefaults.h"

#include <cachekeys.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>

#include <QString>

namespace {

bool muteDefault(const QString &userKey, const QString &cloudKey)
{
    OvCache *cache = OvCache::instance();
    // Presence is tested before the value, so a stored false wins over a cloud "true". Without a
    // stored value, only the exact text "true" mutes.
    if (cache->contains(userKey))
        return cache->getBool(userKey, false);
    return OvCloudConfigPresenter::instance()->value(cloudKey) == QLatin1String("true");
}

} // namespace

bool isCameraMuteDefault()
{
    return muteDefault(cacheKeyCameraMuteDefault(), QStringLiteral("videoMuteDefault"));
}

bool isMicMuteDefault()
{
    return muteDefault(cacheKeyMicMuteDefault(), QStringLiteral("audioMuteDefault"));
}

int deviceTypeFromString(const QString &code)
{
    static const struct
    {
        const char *code;
        int number;
    } kCodes[] = {{"APP", 1},  {"SOFT", 1}, {"ROOK", 2}, {"VIRTUALROOK", 2}, {"CONFERENCE", 3},
                  {"PSTN", 4}, {"DESK", 6}, {"H323", 7}, {"TALON", 8},       {"TVBOX", 9}};
    for (const auto &entry : kCodes) {
        if (code == QLatin1String(entry.code))
            return entry.number;
    }
    return 0;
}
