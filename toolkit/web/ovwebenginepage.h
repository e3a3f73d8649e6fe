#pragma once

#include <QWebEnginePage>

class OvWebView;

// The page of an OvWebView: every navigation goes through the view's link filter; certificate errors are
// refused. Its parent is always the view that shows it. GUI thread.
class OvWebEnginePage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit OvWebEnginePage(OvWebView *parent);

    bool isAcceptedRequest() const { return acceptedRequest; }
    OvWebView *webView() const;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    bool certificateError(const QWebEngineCertificateError &error) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;

private:
    bool acceptedRequest = true;
};
