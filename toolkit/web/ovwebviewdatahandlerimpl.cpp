/*
 * Answers a page's data calls from three sources: the adaptor for gateway parameters and server
 * host, OvCache for the page's own values, and the theme configuration for the color table.
 * Reading and writing are not symmetric for the two built-in keys: getCacheData makes their
 * answers from live data and does not return what setCacheData stored under them.
 */
#include "ovwebviewdatahandlerimpl.h"

#include <cachekeys.h>
#include <jsoncodec.h>
#include <logging.h>
#include <ovcache.h>
#include <ovcapability.h>
#include <ovthemeconfig.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

namespace {
const QLatin1String kConfigInfo("configInfo");
const QLatin1String kGlobalColorConfig("globalColorConfig");
} // namespace

OvWebViewDataHandlerImpl::OvWebViewDataHandlerImpl(QObject *parent, RookSdkAdaptor *adaptor)
    : OvWebViewDataHandler(parent)
    , adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{}

QString OvWebViewDataHandlerImpl::getApiGatewayParams()
{
    return adaptor->getApiGatewayParams();
}

void OvWebViewDataHandlerImpl::setCacheData(const QString &key, const QString &value)
{
    logMessage("UI", 2, "line: %d, func: %s", __LINE__, "OvWebViewDataHandlerImpl::setCacheData");
    // The value comes before the key in this call. "configInfo" has a cache key of its own; other
    // names go through cacheKeyH5CacheData, which getCacheData uses as well.
    OvCache::instance()->set(value, key == kConfigInfo ? cacheKeyH5ConfigInfo() : cacheKeyH5CacheData(key));
}

QString OvWebViewDataHandlerImpl::getCacheData(const QString &key)
{
    const char *name = "OvWebViewDataHandlerImpl::getCacheData";
    logMessage("UI", 2, "line: %d, func: %s", __LINE__, name);
    // Built anew on each call, so the page sees the current capability masks and server host.
    if (key == kConfigInfo) {
        QVector<qint64> masks;
        OvCapability::instance()->capabilityMasks(masks);
        QVariantList abilities;
        for (qint64 mask : masks)
            abilities.append(mask);
        const QVariantMap info{
            {QStringLiteral("abilities"), abilities},
            {QStringLiteral("host"), RookSdkConvert::fromUtf8(adaptor->serverConfig().serverHost)}};
        const QString result = serializeJsonString(info);
        logMessage("UI", 2, "%s result = %s", name, qUtf8Printable(result));
        return result;
    }
    if (key == kGlobalColorConfig)
        return QString::fromUtf8(OvThemeConfig::instance()->rawColorTable());
    return OvCache::instance()->getString(cacheKeyH5CacheData(key));
}
