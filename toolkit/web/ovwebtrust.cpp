#include "ovwebtrust.h"

#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QFileInfo>

namespace {

QString hostOf(const QString &address)
{
    const QUrl url(address.contains(QLatin1String("://")) ? address : QStringLiteral("https://") + address);
    return url.host().toLower();
}

} // namespace

bool isTrustedPageUrl(const QUrl &page, const QStringList &trustedHosts, const QString &moduleFolder)
{
    const QString scheme = page.scheme();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http")) {
        const QString host = page.host().toLower();
        return !host.isEmpty() && trustedHosts.contains(host);
    }
    if (page.isLocalFile() && !moduleFolder.isEmpty()) {
        const QString folder = QFileInfo(moduleFolder).canonicalFilePath();
        const QString file = QFileInfo(page.toLocalFile()).canonicalFilePath();
        return !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
    }
    return false;
}

QStringList serverConfigurationHosts()
{
    const RookSDK::OvServerConfig config = RookSdkAdaptor::getInstance()->serverConfig();
    const RookSDK::OvString *addresses[] = {
        &config.serverHost,          &config.myMeetingsUrl,        &config.liveListUrl,
        &config.meetingSchedulerUrl, &config.conferenceMembersUrl, &config.callCenterUrl,
        &config.contactsUrl,         &config.historySubtitleUrl,   &config.folderUrl,
        &config.noticeUrl,           &config.scheduleDetailUrl,    &config.imPageUrl,
        &config.summaryUrl,          &config.managementPlatformUrl};
    QStringList hosts;
    for (const RookSDK::OvString *address : addresses) {
        const QString host = hostOf(RookSdkConvert::fromUtf8(*address));
        if (!host.isEmpty() && !hosts.contains(host))
            hosts.append(host);
    }
    return hosts;
}
