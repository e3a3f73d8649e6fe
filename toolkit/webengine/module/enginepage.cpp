#include "enginepage.h"

#include <QWebEngineCertificateError>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

static_assert(int(QWebEnginePage::NavigationTypeRedirect) ==
                  int(IWebEnginePageClient::NavigationTypeRedirect),
              "navigation kinds in the engine's order");
static_assert(int(QWebEnginePage::ErrorMessageLevel) == int(IWebEnginePageClient::ErrorMessageLevel),
              "console levels in the engine's order");

EnginePage::EnginePage(IWebEnginePageClient *client)
    : client(client)
{
    connect(this, &QWebEnginePage::loadStarted, this, [this] { this->client->pageLoadStarted(); });
    connect(this, &QWebEnginePage::loadFinished, this,
            [this](bool success) { this->client->pageLoadFinished(success); });
    connect(this, &QWebEnginePage::urlChanged, this,
            [this](const QUrl &url) { this->client->pageUrlChanged(url); });
    connect(this, &QWebEnginePage::renderProcessTerminated, this,
            [this](RenderProcessTerminationStatus status, int exitCode) {
                this->client->pageRenderProcessTerminated(int(status), exitCode);
            });
    connect(this, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        request.accept();
        this->client->pageFullScreenRequested(request.toggleOn());
    });
}

// The client is going away with its page: nothing the engine does while it ends reaches it.
EnginePage::~EnginePage()
{
    disconnect(this, nullptr, nullptr, nullptr);
}

void EnginePage::runJavaScript(const QString &script, const std::function<void(const QVariant &)> &callback)
{
    if (callback)
        QWebEnginePage::runJavaScript(script, callback);
    else
        QWebEnginePage::runJavaScript(script);
}

void EnginePage::setAttribute(Attribute attribute, bool on)
{
    static const QWebEngineSettings::WebAttribute attributes[] = {
        QWebEngineSettings::PluginsEnabled, QWebEngineSettings::FullScreenSupportEnabled,
        QWebEngineSettings::LocalContentCanAccessRemoteUrls,
        QWebEngineSettings::LocalContentCanAccessFileUrls};
    settings()->setAttribute(attributes[attribute], on);
}

void EnginePage::setHttpAcceptLanguage(const QString &languages)
{
    profile()->setHttpAcceptLanguage(languages);
}

bool EnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    return client->acceptNavigationRequest(url, IWebEnginePageClient::NavigationType(type), isMainFrame);
}

bool EnginePage::certificateError(const QWebEngineCertificateError &error)
{
    client->certificateError(int(error.error()), error.url());
    return false;
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                          int line, const QString &source)
{
    client->javaScriptConsoleMessage(IWebEnginePageClient::JavaScriptConsoleMessageLevel(level), message,
                                     line, source);
}
