#pragma once

#include <QUrl>
#include <QWebEnginePage>

class OvWebView;

// The page of an OvWebView: every navigation goes through the view's link filter; certificate errors are
// refused. A link that acts (any scheme but the web's and local pages') is followed only when it comes
// from the view's own page; the page bridge follows the main frame's navigations. Its parent is always the
// view that shows it. GUI thread.
class OvWebEnginePage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit OvWebEnginePage(OvWebView *parent);

    bool isAcceptedRequest() const { return acceptedRequest; }
    OvWebView *webView() const;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    // Whether a navigation comes from the client or the view's own page: its main frame, on an origin the
    // client configured, and not by a server's redirect (which any site can answer with).
    bool isOwnPageNavigation(NavigationType type, bool isMainFrame) const;
    // False for a link that acts but does not come from the view's own page (for an inner frame: a frame
    // of a page on a configured origin); true otherwise, when such a link is also approved
    // for the link-scheme handler and a main-frame page change moves the bridge.
    bool mayNavigate(const QUrl &url, NavigationType type, bool isMainFrame);
    bool certificateError(const QWebEngineCertificateError &error) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;

private:
    bool acceptedRequest = true;
    // The address the main frame is on its way to, until it arrives.
    QUrl navigationTarget;
};
