#include "sharingdefaults.h"

#include <cachekeys.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>

namespace {

bool muteDefault(const QString &userKey, const QString &cloudKey)
{
    OvCache *cache = OvCache::instance();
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
