/*
 * Hands a web address to the system browser after checking that it parses, has the scheme https
 * and names a host.
 */
#include "ovweblink.h"

#include <logging.h>

#include <QDesktopServices>
#include <QUrl>

bool openHttpsAddress(const QString &address, const char *where)
{
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        logMessage("UI", 1, "%s refuses to open an address that is not https", where);
        return false;
    }
    QDesktopServices::openUrl(url);
    return true;
}
