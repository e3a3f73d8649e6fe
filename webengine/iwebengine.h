#pragma once

#include <QByteArray>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector>
#include <QtPlugin>

#include <functional>

class QWidget;
class QWindow;

// The client's only way to the web engine. The engine's libraries take a good part of a start-up to load,
// so they live in a module loaded when the first page is built (OvWebEngineModule); the client holds
// these interfaces. Everything runs on the GUI thread.

// A request a page loads: its address, method, headers and, for a post, its body.
struct WebEngineHttpRequest
{
    enum Method { Get, Post };

    QUrl url;
    Method method = Get;
    QVector<QPair<QByteArray, QByteArray>> headers;
    QByteArray postData;
};

// A download a page started. It lives only while the page's client is told of it; one not accepted by
// then is dropped.
class IWebEngineDownload
{
public:
    virtual ~IWebEngineDownload() = default;
    // Where the engine proposes to save it: its download folder and the page's file name.
    virtual QString suggestedPath() const = 0;
    virtual void accept(const QString &path) = 0;
};

// What an engine page asks and tells its owner.
class IWebEnginePageClient
{
public:
    // In the engine's own order.
    enum NavigationType {
        NavigationTypeLinkClicked,
        NavigationTypeTyped,
        NavigationTypeFormSubmitted,
        NavigationTypeBackForward,
        NavigationTypeReload,
        NavigationTypeOther,
        NavigationTypeRedirect
    };
    enum JavaScriptConsoleMessageLevel { InfoMessageLevel, WarningMessageLevel, ErrorMessageLevel };

    virtual ~IWebEnginePageClient() = default;
    virtual bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) = 0;
    virtual void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                          int line, const QString &source) = 0;
    // The page refuses every certificate error; the owner only hears of it.
    virtual void certificateError(int error, const QUrl &url) = 0;
    virtual void pageLoadStarted() = 0;
    virtual void pageLoadFinished(bool success) = 0;
    virtual void pageUrlChanged(const QUrl &url) = 0;
    virtual void pageRenderProcessTerminated(int status, int exitCode) = 0;
    // Already accepted: only pages allowed full screen ask.
    virtual void pageFullScreenRequested(bool on) = 0;
    // Pages that offer no downloads leave it: the download is dropped.
    virtual void pageDownloadRequested(IWebEngineDownload &) {}
};

// One page of the engine, owned by whoever made it.
class IWebEnginePage
{
public:
    enum Attribute {
        PluginsEnabled,
        FullScreenSupportEnabled,
        LocalContentCanAccessRemoteUrls,
        LocalContentCanAccessFileUrls
    };

    virtual ~IWebEnginePage() = default;
    virtual QUrl url() const = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void load(const WebEngineHttpRequest &request) = 0;
    virtual void setHtml(const QString &html, const QUrl &baseUrl) = 0;
    virtual void reload() = 0;
    // The callback may be empty; it is dropped with the page.
    virtual void runJavaScript(const QString &script,
                               const std::function<void(const QVariant &)> &callback) = 0;
    virtual void setAttribute(Attribute attribute, bool on) = 0;
    // The languages servers are asked for; they hold for every page, which share one profile.
    virtual void setHttpAcceptLanguage(const QString &languages) = 0;
};

// What an engine view tells its owner.
class IWebEngineViewClient
{
public:
    virtual ~IWebEngineViewClient() = default;
    virtual void contextMenuRequested(const QPoint &globalPos) = 0;
};

// The widget showing one page at a time. Deleting the view deletes its widget, never its pages. Ctrl and
// the wheel do not zoom its pages.
class IWebEngineView
{
public:
    virtual ~IWebEngineView() = default;
    virtual QWidget *widget() = 0;
    virtual void setPage(IWebEnginePage *page) = 0;
    // The object page scripts reach as "qtBridge", while the bridge is attached to the shown page.
    virtual void setBridgeObject(QObject *object) = 0;
    virtual QObject *bridgeObject() const = 0;
    virtual void setBridgeAttached(bool attached) = 0;
    virtual bool isBridgeAttached() const = 0;
    // A window of the engine's developer tools on the shown page, size in pixels at its first showing.
    virtual void showDevTools(const QSize &size) = 0;
    virtual void hideDevTools() = 0;
    virtual void closeDevTools() = 0;
};

// Hears every request of the link schemes it was installed for; the engine then fails the request, so no
// page waits for content.
class IWebEngineSchemeClient
{
public:
    virtual ~IWebEngineSchemeClient() = default;
    // initiator: the origin of the page that made the request; empty for the client's own loads.
    virtual void schemeRequest(const QUrl &url, const QUrl &initiator) = 0;
};

// The module's one factory of engine objects.
class IWebEngineFactory
{
public:
    virtual ~IWebEngineFactory() = default;
    // Before any page exists.
    virtual void registerSchemes(const QStringList &schemes) = 0;
    virtual IWebEnginePage *createPage(IWebEnginePageClient *client) = 0;
    // A view without a client shows no context menu.
    virtual IWebEngineView *createView(IWebEngineViewClient *client, QWidget *parent) = 0;
    // The client lives until it is removed, or as long as the process.
    virtual void installSchemeHandler(const QStringList &schemes, IWebEngineSchemeClient *client) = 0;
    // The client hears no request from now on.
    virtual void removeSchemeHandler(IWebEngineSchemeClient *client) = 0;
    // A hidden window of the scene renderer pages draw with, which starts it; the caller owns it. software:
    // whether the renderer draws without OpenGL.
    virtual QWindow *probeRenderer(bool *software) = 0;
};

#define IWebEngineFactory_iid "org.tamaro.IWebEngineFactory/1.0"
Q_DECLARE_INTERFACE(IWebEngineFactory, IWebEngineFactory_iid)
