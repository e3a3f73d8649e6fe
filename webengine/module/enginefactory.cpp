/*
 * Creates the engine's pages and views and connects link schemes to their clients. Schemes are
 * registered first, before any page exists; handlers are then installed on the default profile,
 * one for each client, and requests travel from the profile through the handler to the client.
 */
#include "enginefactory.h"

#include "enginepage.h"
#include "engineview.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace {

class SchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    SchemeHandler(IWebEngineSchemeClient *client, QObject *parent)
        : QWebEngineUrlSchemeHandler(parent)
        , client(client)
    {}

    // The client hears of the address first; failing the job then ends the request, as no content
    // is ever supplied.
    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        client->schemeRequest(job->requestUrl(), job->initiator());
        job->fail(QWebEngineUrlRequestJob::RequestAborted);
    }

private:
    IWebEngineSchemeClient *client;
};

} // namespace

void EngineFactory::registerSchemes(const QStringList &schemes)
{
    for (const QString &scheme : schemes)
        QWebEngineUrlScheme::registerScheme(QWebEngineUrlScheme(scheme.toLatin1()));
}

IWebEnginePage *EngineFactory::createPage(IWebEnginePageClient *client)
{
    return new EnginePage(client);
}

IWebEngineView *EngineFactory::createView(IWebEngineViewClient *client, QWidget *parent)
{
    return new EngineView(client, parent);
}

void EngineFactory::installSchemeHandler(const QStringList &schemes, IWebEngineSchemeClient *client)
{
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    // A reference into the hash, so the handler made below is stored at once. A client that
    // installs more schemes later reuses its handler.
    QWebEngineUrlSchemeHandler *&handler = schemeHandlers[client];
    if (!handler)
        handler = new SchemeHandler(client, this);
    for (const QString &scheme : schemes)
        profile->installUrlSchemeHandler(scheme.toLatin1(), handler);
}

void EngineFactory::removeSchemeHandler(IWebEngineSchemeClient *client)
{
    QWebEngineUrlSchemeHandler *handler = schemeHandlers.take(client);
    if (!handler)
        return;
    // The profile must let go of the handler before it is deleted, or it would keep a dangling
    // pointer.
    QWebEngineProfile::defaultProfile()->removeUrlSchemeHandler(handler);
    delete handler;
}

QWindow *EngineFactory::probeRenderer(bool *software)
{
    auto *window = new QQuickWindow;
    window->setVisible(false);
    // The graphics interface is read from the window's own renderer; a null pointer skips the
    // question.
    if (software)
        *software = window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    return window;
}
