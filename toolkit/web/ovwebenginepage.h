#pragma once

#include <iwebengine.h>

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class OvWebView;

// The page of an OvWebView: every navigation goes through the view's link filter; certificate errors are
// refused. A link that acts (any scheme but the web's and local pages') is followed only when it comes
// from the view's own page; the page bridge follows the main frame's navigations. Its parent is always the
// view that shows it. Without the engine's module the page is empty and loads nothing. GUI thread.
class OvWebEnginePage : public QObject, public IWebEnginePageClient
{
    Q_OBJECT
public:
    using Attribute = IWebEnginePage::Attribute;

    explicit OvWebEnginePage(OvWebView *parent);

    bool isAcceptedRequest() const { return acceptedRequest; }
    OvWebView *webView() const;
    // The engine's page; null without the module.
    IWebEnginePage *enginePage() const { return engine.get(); }

    QUrl url() const;
    void load(const QUrl &url);
    void load(const WebEngineHttpRequest &request);
    void setHtml(const QString &html, const QUrl &baseUrl = QUrl());
    void reload();
    void runJavaScript(const QString &script, const std::function<void(const QVariant &)> &callback =
                                                  std::function<void(const QVariant &)>());
    void setAttribute(Attribute attribute, bool on);
    void setHttpAcceptLanguage(const QString &languages);

    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

signals:
    void loadStarted();
    void loadFinished(bool success);
    void urlChanged(const QUrl &url);
    void renderProcessTerminated(int status, int exitCode);
    void fullScreenRequested(bool on);
    // A download the page started; a receiver that does not accept it while told drops it.
    void downloadRequested(IWebEngineDownload *download);

protected:
    // Whether a navigation comes from the client or the view's own page: its main frame, on an origin the
    // client configured, and not by a server's redirect (which any site can answer with).
    bool isOwnPageNavigation(NavigationType type, bool isMainFrame) const;
    // False for a link that acts but does not come from the view's own page (for an inner frame: a frame
    // of a page on a configured origin); true otherwise, when such a link is also approved
    // for the link-scheme handler and a main-frame page change moves the bridge.
    bool mayNavigate(const QUrl &url, NavigationType type, bool isMainFrame);
    void certificateError(int error, const QUrl &url) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;

private:
    void pageLoadStarted() override { emit loadStarted(); }
    void pageLoadFinished(bool success) override { emit loadFinished(success); }
    void pageDownloadRequested(IWebEngineDownload &download) override { emit downloadRequested(&download); }
    void pageUrlChanged(const QUrl &url) override;
    void pageRenderProcessTerminated(int status, int exitCode) override
    {
        emit renderProcessTerminated(status, exitCode);
    }
    void pageFullScreenRequested(bool on) override { emit fullScreenRequested(on); }

    bool acceptedRequest = true;
    // The address the main frame is on its way to, until it arrives.
    QUrl navigationTarget;
    std::unique_ptr<IWebEnginePage> engine;
};

// The site a page's address belongs to (scheme, host, port); for a local page its folder, so that a file
// elsewhere counts as another site.
QUrl webOrigin(const QUrl &url);
