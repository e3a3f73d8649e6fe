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
