#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Which pages may read the gateway credentials and the page cache through the bridge: web pages whose
// host the server configuration names (its server host or one of its page addresses), and files inside
// the view's module folder. Everything else, including other local files, is refused.
bool isTrustedPageUrl(const QUrl &page, const QStringList &trustedHosts, const QString &moduleFolder);

// The hosts of the signed-in server's configuration, read from the engine adaptor's cache.
QStringList serverConfigurationHosts();
// The folders of the configuration's pages that are local files (the stand-in engine's own pages).
QStringList serverConfigurationFolders();

// Whether a page is on an origin the client configured, and so may use the page bridge and act through
// in-page links: a web page of the configuration's hosts, a resource page of the client's own, or a local
// file inside the folder of one of the configuration's local pages or inside moduleFolder.
bool isConfiguredPage(const QUrl &page, const QString &moduleFolder = QString());
