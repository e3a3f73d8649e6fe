/*
 * Prepares the addresses for live pages and plays recordings. liveManagerAddressFor gathers
 * session, language and server settings and has liveManagerAddress build the address, while
 * playLiveRecording shows a recording in one reused player window.
 */
#include "ovhomelive.h"

#include "ovhomewebpageaddress.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <edition.h>
#include <liveplayerwideget.h>
#include <logging.h>
#include <ovcache.h>
#include <uiconfig.h>

#include <QRandomGenerator>
#include <QUrl>

QString liveManagerAddressFor(const QString &requestUrl, const QString &securityKey, const char *where)
{
    OvLiveManagerInput input;
    input.requestUrl = requestUrl;
    input.securityKey = securityKey;
    // bounded(9000) gives 0 to 8999, so the number always has four digits, 1000 to 9999.
    input.random = 1000 + int(QRandomGenerator::global()->bounded(9000));
    input.language = currentAppLanguage();
    input.serverName = OvCache::instance()->getString(cacheKeyServerConfigServerName());
    input.privateBuild = isPrivateBuild();
    input.httpsPort = UIConfig::instance()->httpsPort;
    input.httpPort = UIConfig::instance()->httpPort;
    // Only the part before "?" is logged, and the key's value is taken out of the finished address
    // below, so the session key stays out of the log.
    const int mark = requestUrl.indexOf(QLatin1Char('?'));
    logMessage("UI", 2, "%s isPrivate = %d, prefix = %s, restServer = %s", where, int(input.privateBuild),
               (mark < 0 ? requestUrl : requestUrl.left(mark)).toUtf8().constData(),
               input.serverName.toUtf8().constData());
    const QString address = liveManagerAddress(input);
    logMessage("UI", 2, "%s liveManagerUrl = %s", where,
               addressWithoutValue(address, QStringLiteral("securityKey")).toUtf8().constData());
    return address;
}

void playLiveRecording(livePlayerWideget *&player, QObject *page, const QString &requestUrl)
{
    const QString address = livePlaybackAddress(requestUrl);
    if (address.isEmpty())
        return;
    if (!player) {
        player = new livePlayerWideget;
        // The handler holds a reference to the caller's pointer, so that variable must live as
        // long as page. Resetting it makes the next recording create a new player.
        QObject::connect(player, &livePlayerWideget::closeWindow, page, [&player] { player = nullptr; });
    }
    player->loadUrl(QUrl(address));
    player->moveToScreenCenter();
    player->show();
    player->raise();
}
