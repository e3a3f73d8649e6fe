/*
 * Decides whether a page belongs to the signed-in server's configuration. The configured addresses
 * are read afresh on each call and reduced to origins, hosts or folders without duplicates. A web
 * page is then matched by its origin, a local file by the folder it resolves into.
 */
#include "ovwebtrust.h"

#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QUrl addressUrl(const QString &address)
{
    // Without the prefix, "host:8443" would parse with "host" as its scheme. An empty address ends
    // up without a host, which the callers skip.
    return QUrl(address.contains(QLatin1String("://")) ? address : QStringLiteral("https://") + address);
}

QString hostOf(const QString &address)
{
    return addressUrl(address).host().toLower();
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
    // Decoded, so that "%20" in the address matches a blank in the file's name.
    return url.path(QUrl::FullyDecoded);
}

bool isInsideFolder(const QUrl &page, const QString &folder)
{
    const QString file = localPath(page);
    if (file.isEmpty() || folder.isEmpty())
        return false;
    // Both sides are resolved the same way, so an existing file still matches when the folder is
    // reached through a link. The slash keeps "/srv/pages2/a.html" out of "/srv/pages".
    return resolvedPath(file).startsWith(resolvedPath(folder) + QLatin1Char('/'));
}

QStringList serverConfigurationAddresses()
{
    // A local copy, because the array below holds pointers into it until the loop ends.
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

QString pageOrigin(const QUrl &page)
{
    const QString scheme = page.scheme().toLower();
    const bool secure = scheme == QLatin1String("https");
    if ((!secure && scheme != QLatin1String("http")) || page.host().isEmpty())
        return QString();
    return scheme + QStringLiteral("://") + page.host().toLower() + QLatin1Char(':') +
           QString::number(page.port(secure ? 443 : 80));
}

bool isTrustedPageUrl(const QUrl &page, const QStringList &trustedOrigins, const QString &moduleFolder)
{
    const QString origin = pageOrigin(page);
    // A web page is settled by its origin alone; the folder counts only for addresses without one,
    // and an empty folder admits nothing.
    if (!origin.isEmpty())
        return trustedOrigins.contains(origin);
    return isInsideFolder(page, moduleFolder);
}

QStringList serverConfigurationOrigins()
{
    QStringList origins;
    for (const QString &address : serverConfigurationAddresses()) {
        const QString origin = pageOrigin(addressUrl(address));
        if (!origin.isEmpty() && !origins.contains(origin))
            origins.append(origin);
    }
    return origins;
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
        // Web addresses and bare host names name no local file and are passed over.
        if (file.isEmpty())
            continue;
        // Only the last part of the path is cut off; links are resolved later, when isInsideFolder
        // compares.
        const QString folder = QFileInfo(file).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

bool isConfiguredPage(const QUrl &page, const QString &moduleFolder)
{
    // For a web page this answer is final: it has no local path, so none of the folders below can
    // match it.
    if (isTrustedPageUrl(page, serverConfigurationOrigins(), moduleFolder))
        return true;
    const QStringList folders = serverConfigurationFolders();
    return std::any_of(folders.begin(), folders.end(),
                       [&page](const QString &folder) { return isInsideFolder(page, folder); });
}
