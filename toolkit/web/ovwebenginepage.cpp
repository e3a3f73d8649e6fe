#include "ovwebenginepage.h"

#include "h5manager.h"
#include "ovweblog.h"
#include "ovwebview.h"

#include <logging.h>
#include <ovwebenginemodule.h>

#include <QFileInfo>

OvWebEnginePage::OvWebEnginePage(OvWebView *parent)
    : QObject(parent)
{
    if (IWebEngineFactory *factory = OvWebEngineModule::factory())
        engine.reset(factory->createPage(this));
}

OvWebView *OvWebEnginePage::webView() const
{
    return static_cast<OvWebView *>(parent());
}

QUrl OvWebEnginePage::url() const
{
    return engine ? engine->url() : QUrl();
}

void OvWebEnginePage::load(const QUrl &url)
{
    if (engine)
        engine->load(url);
}

void OvWebEnginePage::load(const WebEngineHttpRequest &request)
{
    if (engine)
        engine->load(request);
}

void OvWebEnginePage::setHtml(const QString &html, const QUrl &baseUrl)
{
    if (engine)
        engine->setHtml(html, baseUrl);
}

void OvWebEnginePage::reload()
{
    if (engine)
        engine->reload();
}

void OvWebEnginePage::runJavaScript(const QString &script,
                                    const std::function<void(const QVariant &)> &callback)
{
    if (engine)
        engine->runJavaScript(script, callback);
}

void OvWebEnginePage::setAttribute(Attribute attribute, bool on)
{
    if (engine)
        engine->setAttribute(attribute, on);
}

void OvWebEnginePage::setHttpAcceptLanguage(const QString &languages)
{
    if (engine)
        engine->setHttpAcceptLanguage(languages);
}

void OvWebEnginePage::pageUrlChanged(const QUrl &url)
{
    // Once a navigation has arrived, a redirect can no longer end it.
    navigationTarget = QUrl();
    emit urlChanged(url);
}

namespace {

// Pages are web, local, resource or generated ones; every other scheme is a link that acts.
bool isPageAddress(const QUrl &url)
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                                     QStringLiteral("qrc"),  QStringLiteral("about"), QStringLiteral("data"),
                                     QStringLiteral("blob")};
    return url.scheme().isEmpty() || schemes.contains(url.scheme());
}

} // namespace

bool OvWebEnginePage::isOwnPageNavigation(NavigationType type, bool isMainFrame) const
{
    if (!isMainFrame)
        return false;
    // The client's own loads are typed ones; no page script can make one.
    if (type == NavigationTypeTyped)
        return true;
    if (!webView() || !webView()->isOnConfiguredPage())
        return false;
    // A redirect that ends a navigation to elsewhere is that site's answer, not the page's; a page's own
    // script setting its address while it loads counts as a redirect too.
    return type != NavigationTypeRedirect || navigationTarget.isEmpty() ||
           webView()->isConfiguredAddress(navigationTarget);
}

bool OvWebEnginePage::mayNavigate(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (isPageAddress(url)) {
        if (isMainFrame && webView()) {
            webView()->followBridgeTrust(url);
            // A page given as text (data:) is the client's; a page cannot send the main frame there.
            const bool located =
                url.scheme() != QLatin1String("data") && url.scheme() != QLatin1String("about");
            navigationTarget = located ? url : QUrl();
        }
        return true;
    }
    const bool fromOwnPage =
        isMainFrame ? isOwnPageNavigation(type, true) : webView() && webView()->isOnConfiguredPage();
    if (!fromOwnPage) {
        logMessage("UI", 1, "%s refused a link of %s from %s (frame %s, kind %d)",
                   "OvWebEnginePage::acceptNavigationRequest", qUtf8Printable(url.scheme()),
                   loggableUrl(this->url()).constData(), isMainFrame ? "main" : "inner", int(type));
        return false;
    }
    MySchemeHandler::approveLink(url, isMainFrame);
    return true;
}

bool OvWebEnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!mayNavigate(url, type, isMainFrame)) {
        acceptedRequest = false;
        return false;
    }
    // An inner frame's link goes only to the link handler, which lets it report the page's layout.
    if (!isMainFrame && !isPageAddress(url))
        return true;
    const int answer = webView()->handleUrl(url);
    if (answer < 0)
        return true;
    acceptedRequest = answer > 0;
    if (answer == 0)
        logMessage("UI", 2, "%s intercepted request, url = %s", "OvWebEnginePage::acceptNavigationRequest",
                   loggableUrl(url).constData());
    return acceptedRequest;
}

void OvWebEnginePage::certificateError(int error, const QUrl &url)
{
    logMessage("UI", 2, "%s error = %d, url = %s", "OvWebEnginePage::certificateError", error,
               loggableUrl(url).constData());
}

void OvWebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                               int, const QString &)
{
    logMessage("UI", 2, "WebLog level: %d message: %s", int(level), qUtf8Printable(message));
}

QUrl webOrigin(const QUrl &url)
{
    if (url.isLocalFile())
        return QUrl::fromLocalFile(QFileInfo(url.toLocalFile()).absolutePath() + QLatin1Char('/'));
    QUrl origin;
    origin.setScheme(url.scheme());
    origin.setHost(url.host());
    origin.setPort(url.port());
    return origin;
}
