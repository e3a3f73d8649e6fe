/*
 * Bridges one engine page to its client: signals and overridden virtuals are turned into client
 * calls, and the client's requests into engine types. Connections made in the constructor carry
 * load, address, process, full-screen and download news. Enumerations cross by number, so both
 * sides must keep the same order. Profile settings and download signals are shared between pages,
 * unlike the page's own settings.
 */
#include "enginepage.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadItem>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHttpRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

// Wraps the engine's item without owning it; the wrapper is valid only during the client call it
// is made for.
class EngineDownload final : public IWebEngineDownload
{
public:
    explicit EngineDownload(QWebEngineDownloadItem *item)
        : item(item)
    {}
    QString suggestedPath() const override
    {
        return QDir(item->downloadDirectory()).filePath(item->downloadFileName());
    }
    void accept(const QString &path) override
    {
        // The engine takes folder and name apart: "/home/u/a.pdf" becomes "/home/u" and "a.pdf". A
        // relative path is resolved against the current directory.
        const QFileInfo file(path);
        item->setDownloadDirectory(file.absolutePath());
        item->setDownloadFileName(file.fileName());
        item->accept();
    }

private:
    QWebEngineDownloadItem *item;
};

} // namespace

// The casts below rely on equal numbers. Comparing the last value catches a kind inserted or
// removed before it on one side, but not two that were swapped.
static_assert(int(QWebEnginePage::NavigationTypeRedirect) ==
                  int(IWebEnginePageClient::NavigationTypeRedirect),
              "navigation kinds in the engine's order");
static_assert(int(QWebEnginePage::ErrorMessageLevel) == int(IWebEnginePageClient::ErrorMessageLevel),
              "console levels in the engine's order");

EnginePage::EnginePage(IWebEnginePageClient *client)
    : client(client)
{
    // The lambdas capture only this, so the member must be named through it; plain client would
    // mean the constructor's parameter.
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
        // Accepted before the client is told, so the client can change its window knowing the
        // engine has agreed.
        request.accept();
        this->client->pageFullScreenRequested(request.toggleOn());
    });
    // Every page shares the profile: each takes the downloads it started.
    connect(profile(), &QWebEngineProfile::downloadRequested, this, [this](QWebEngineDownloadItem *item) {
        // The signal reaches every page on the profile; items of other pages, and those already
        // accepted or cancelled, are left alone.
        if (item->page() != this || item->state() != QWebEngineDownloadItem::DownloadRequested)
            return;
        // Lives on the stack, so the client has to accept within the call and must not keep the
        // reference.
        EngineDownload download(item);
        this->client->pageDownloadRequested(download);
    });
}

// The client is going away with its page: nothing the engine does while it ends reaches it.
EnginePage::~EnginePage()
{
    // The base class's destructor runs after this body and may still emit signals, while QObject
    // would drop the connections only after that.
    disconnect(this, nullptr, nullptr, nullptr);
}

void EnginePage::runJavaScript(const QString &script, const std::function<void(const QVariant &)> &callback)
{
    // An empty callback takes the overload that asks for no result.
    if (callback)
        QWebEnginePage::runJavaScript(script, callback);
    else
        QWebEnginePage::runJavaScript(script);
}

void EnginePage::setAttribute(Attribute attribute, bool on)
{
    // Indexed by Attribute, so the entries must follow that enumeration's order:
    // LocalContentCanAccessRemoteUrls is 2 and picks the third entry. A new attribute needs an
    // entry here too.
    static const QWebEngineSettings::WebAttribute attributes[] = {
        QWebEngineSettings::PluginsEnabled, QWebEngineSettings::FullScreenSupportEnabled,
        QWebEngineSettings::LocalContentCanAccessRemoteUrls,
        QWebEngineSettings::LocalContentCanAccessFileUrls};
    settings()->setAttribute(attributes[attribute], on);
}

void EnginePage::setHttpAcceptLanguage(const QString &languages)
{
    // Written to the shared profile, so the last page to set it decides for all of them.
    profile()->setHttpAcceptLanguage(languages);
}

bool EnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    return client->acceptNavigationRequest(url, IWebEnginePageClient::NavigationType(type), isMainFrame);
}

bool EnginePage::certificateError(const QWebEngineCertificateError &error)
{
    client->certificateError(int(error.error()), error.url());
    // False rejects the certificate, whatever the client did with the news.
    return false;
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                          int line, const QString &source)
{
    client->javaScriptConsoleMessage(IWebEnginePageClient::JavaScriptConsoleMessageLevel(level), message,
                                     line, source);
}

void EnginePage::load(const WebEngineHttpRequest &request)
{
    QWebEngineHttpRequest engineRequest(request.url, request.method == WebEngineHttpRequest::Post
                                                         ? QWebEngineHttpRequest::Post
                                                         : QWebEngineHttpRequest::Get);
    // Headers are set one by one, so a name that occurs twice keeps its last value.
    for (const auto &header : request.headers)
        engineRequest.setHeader(header.first, header.second);
    engineRequest.setPostData(request.postData);
    // The qualified name calls the base class's overload for the engine's own request type.
    QWebEnginePage::load(engineRequest);
}
