/*
 * Turns typed or linked text into a verdict or a display string for the windows that ask, keeping
 * no state between calls. Checks stop at the first rule that settles the answer, so their order
 * matters.
 */
#include "preloginrules.h"

#include <ovnetmanagersettingspage.h>
#include <proxydata.h>

namespace PreLoginRules {

ServerEntry checkServerEntry(const QString &host, const QString &httpPort, const QString &httpsPort)
{
    if (!OvNetManagerSettingsPage::isValidHost(host))
        return ServerEntry::InvalidAddress;
    if (proxyPortFromText(httpPort) == 0 || proxyPortFromText(httpsPort) == 0)
        return ServerEntry::InvalidPort;
    return ServerEntry::Accepted;
}

LinkSignIn linkSignIn(const LinkFields &fields)
{
    // Both ids present settle the choice here: an empty number gives Nothing even when loginPath
    // and loginToken are filled.
    if (!fields.externalId.isEmpty() && !fields.externalUserId.isEmpty())
        return fields.displayName.isEmpty() || fields.number.isEmpty() ? LinkSignIn::Nothing
                                                                       : LinkSignIn::ExternalIds;
    if (!fields.loginPath.isEmpty() && !fields.loginToken.isEmpty())
        return LinkSignIn::Token;
    return LinkSignIn::Anonymous;
}

QString phoneAccount(const QString &areaCode, const QString &digits)
{
    return areaCode + QLatin1Char('-') + digits;
}

QString agreementLinks(const QString &serviceUrl, const QString &privacyUrl, const QString &serviceText,
                       const QString &andText, const QString &privacyText)
{
    // Both arguments go in together, so a "%2F" inside an address stays text; chained arg calls
    // would take its "%2" for a place marker.
    const QString link =
        QStringLiteral("<a href=\"%1\"><span style=\" text-decoration: none; color:#3876FF;\">%2</span></a>");
    return link.arg(serviceUrl.toHtmlEscaped(), serviceText.toHtmlEscaped()) + andText.toHtmlEscaped() +
           link.arg(privacyUrl.toHtmlEscaped(), privacyText.toHtmlEscaped());
}

} // namespace PreLoginRules
