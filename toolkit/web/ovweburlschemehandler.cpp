#include "ovweburlschemehandler.h"

#include "ovweblog.h"
#include "ovwebview.h"

#include <logging.h>
#include <ovwebenginemodule.h>

#include <QUrl>

OvWebUrlSchemeHandler::OvWebUrlSchemeHandler(OvWebView *parent)
    : QObject(parent)
{}

OvWebUrlSchemeHandler::~OvWebUrlSchemeHandler()
{
    if (installed)
        OvWebEngineModule::factory()->removeSchemeHandler(this);
}

OvWebView *OvWebUrlSchemeHandler::view() const
{
    return static_cast<OvWebView *>(parent());
}

void OvWebUrlSchemeHandler::install(const QStringList &schemes)
{
    IWebEngineFactory *factory = OvWebEngineModule::factory();
    if (!factory) {
        logMessage("UI", 1, "[OvWebViewLog] %s without the web engine", "OvWebUrlSchemeHandler::install");
        return;
    }
    factory->installSchemeHandler(schemes, this);
    installed = true;
}

namespace {
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port();
}
} // namespace

void OvWebUrlSchemeHandler::schemeRequest(const QUrl &url, const QUrl &initiator)
{
    // The profile's handler hears every page of every view, any site's image or script address too: only
    // the client's own loads and the page this view shows, on an origin the client configured, may make
    // the view act.
    const bool fromOwnPage = sameOrigin(initiator, view()->url()) && view()->isOnConfiguredPage();
    if (!initiator.isEmpty() && !fromOwnPage) {
        logMessage("UI", 2, "[OvWebViewLog] %s refused url = %s from %s",
                   "OvWebUrlSchemeHandler::schemeRequest", loggableUrl(url).constData(),
                   loggableUrl(initiator).constData());
        return;
    }
    view()->handleUrl(url);
}
