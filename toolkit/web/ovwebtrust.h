#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Which pages may read the gateway credentials and the page cache through the bridge: web pages on an
// origin (scheme, host and port) the server configuration names, and files inside the view's module
// folder. Everything else, including other local files and the same host on another scheme or port, is
// refused.
bool isTrustedPageUrl(const QUrl &page, const QStringList &trustedOrigins, const QString &moduleFolder);

// A web address's origin as "scheme://host:port", the port the scheme's own where none is given; empty
// for an address that is no web page.
QString pageOrigin(const QUrl &page);

// The hosts of the signed-in server's configuration, read from the engine adaptor's cache.
QStringList serverConfigurationHosts();
// The origins of the configuration's web addresses; a bare host name is a secure page on its own port.
QStringList serverConfigurationOrigins();
// The folders of the configuration's pages that are local files (the stand-in engine's own pages).
QStringList serverConfigurationFolders();

// Whether a page is on an origin the client configured, and so may use the page bridge and act through
// in-page links: a web page of the configuration's origins, or a local file inside the folder of one of
// the configuration's local pages or inside moduleFolder.
bool isConfiguredPage(const QUrl &page, const QString &moduleFolder = QString());
