#include "ovwebtrust.h"

#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QString hostOf(const QString &address)
{
    const QUrl url(address.contains(QLatin1String("://")) ? address : QStringLiteral("https://") + address);
    return url.host().toLower();
}

// Links resolved, so that no "..", and no link out of the folder, leads elsewhere; a path that does not
// exist (a page given as text with a file address) is only cleaned.
QString resolvedPath(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
}

// The file a local address names; empty for a file on another machine ("file://host/...").
QString localPath(const QUrl &url)
{
    if (!url.isLocalFile())
        return QString();
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return QString();
    return url.path(QUrl::FullyDecoded);
}

bool isInsideFolder(const QUrl &page, const QString &folder)
{
    const QString file = localPath(page);
    if (file.isEmpty() || folder.isEmpty())
        return false;
    return resolvedPath(file).startsWith(resolvedPath(folder) + QLatin1Char('/'));
}

QStringList serverConfigurationAddresses()
{
    const RookSDK::OvServerConfig config = RookSdkAdaptor::getInstance()->serverConfig();
    const RookSDK::OvString *addresses[] = {
        &config.serverHost,          &config.myMeetingsUrl,        &config.liveListUrl,
        &config.meetingSchedulerUrl, &config.conferenceMembersUrl, &config.callCenterUrl,
        &config.contactsUrl,         &config.historySubtitleUrl,   &config.folderUrl,
        &config.noticeUrl,           &config.scheduleDetailUrl,    &config.imPageUrl,
        &config.summaryUrl,          &config.managementPlatformUrl};
    QStringList texts;
    for (const RookSDK::OvString *address : addresses)
        texts.append(RookSdkConvert::fromUtf8(*address));
    return texts;
}

} // namespace

bool isTrustedPageUrl(const QUrl &page, const QStringList &trustedHosts, const QString &moduleFolder)
{
    const QString scheme = page.scheme();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http")) {
        const QString host = page.host().toLower();
        return !host.isEmpty() && trustedHosts.contains(host);
    }
    return isInsideFolder(page, moduleFolder);
}

QStringList serverConfigurationHosts()
{
    QStringList hosts;
    for (const QString &address : serverConfigurationAddresses()) {
        const QString host = hostOf(address);
        if (!host.isEmpty() && !hosts.contains(host))
            hosts.append(host);
    }
    return hosts;
}

QStringList serverConfigurationFolders()
{
    QStringList folders;
    for (const QString &address : serverConfigurationAddresses()) {
        const QString file = localPath(QUrl(address));
        if (file.isEmpty())
            continue;
        const QString folder = QFileInfo(file).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

bool isConfiguredPage(const QUrl &page, const QString &moduleFolder)
{
    if (page.scheme() == QLatin1String("qrc"))
        return true;
    if (isTrustedPageUrl(page, serverConfigurationHosts(), moduleFolder))
        return true;
    const QStringList folders = serverConfigurationFolders();
    return std::any_of(folders.begin(), folders.end(),
                       [&page](const QString &folder) { return isInsideFolder(page, folder); });
}
