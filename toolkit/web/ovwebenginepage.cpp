#include "ovwebenginepage.h"

#include "ovweblog.h"
#include "ovwebview.h"

#include <logging.h>

#include <QWebEngineCertificateError>

OvWebEnginePage::OvWebEnginePage(OvWebView *parent)
    : QWebEnginePage(parent)
{}

OvWebView *OvWebEnginePage::webView() const
{
    return static_cast<OvWebView *>(parent());
}

bool OvWebEnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    const int answer = webView()->handleUrl(url);
    if (answer < 0)
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    acceptedRequest = answer > 0;
    if (answer == 0)
        logMessage("UI", 2, "%s intercepted request, url = %s", "OvWebEnginePage::acceptNavigationRequest",
                   loggableUrl(url).constData());
    return acceptedRequest;
}

bool OvWebEnginePage::certificateError(const QWebEngineCertificateError &error)
{
    logMessage("UI", 2, "%s error = %d, url = %s", "OvWebEnginePage::certificateError", int(error.error()),
               loggableUrl(error.url()).constData());
    return false;
}

void OvWebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                               int line, const QString &source)
{
    logMessage("UI", 2, "WebLog level: %d message: %s", int(level), qUtf8Printable(message));
    QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
}
