/*
 * Lets only http and https addresses through to a page or the browser, and reads the sign-in code
 * from a link.
 */
#include "loginpagelinks.h"

#include <logging.h>

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

bool acceptLoginWebAddress(const QUrl &url, const char *page)
{
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        return true;
    // The query may carry tokens, so only the rest of the address is logged.
    logMessage("[UILogin]", 2, "%s: refused the address %s", page,
               url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString().toUtf8().constData());
    return false;
}

bool openLoginWebAddress(const QUrl &url, const char *page)
{
    return acceptLoginWebAddress(url, page) && QDesktopServices::openUrl(url);
}

QString thirdLoginCode(const QString &link)
{
    const QUrl url(link, QUrl::TolerantMode);
    // "code=a%2Bb" gives "a+b".
    return QUrlQuery(url).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
}
