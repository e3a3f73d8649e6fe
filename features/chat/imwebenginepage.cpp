#include "imwebenginepage.h"

#include "imurlopener.h"

#include <logging.h>

namespace {

bool isWebLink(const QUrl &url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

QByteArray withoutQuery(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString().toUtf8();
}

} // namespace

IMWebEnginePage::IMWebEnginePage(OvWebView *parent, LogSink engineLog)
    : OvWebEnginePage(parent)
    , engineLog(std::move(engineLog))
{}

bool IMWebEnginePage::isChatOrigin(const QUrl &url) const
{
    if (!chatOrigin.isValid())
        return false;
    if (url.isLocalFile())
        return url.toLocalFile().startsWith(chatOrigin.toLocalFile());
    return webOrigin(url) == chatOrigin;
}

bool IMWebEnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    const QString text = url.toString();
    if (text.contains(QLatin1String("saveChatMsg"))) {
        emit sigSaveChatMsg(text);
        return false;
    }
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("about") || scheme == QLatin1String("data") ||
        scheme == QLatin1String("blob"))
        return !isMainFrame || type == NavigationTypeTyped;
    if (isMainFrame && type == NavigationTypeTyped) {
        // The client's own load names the chat's origin; no page script can make a typed navigation.
        chatOrigin = webOrigin(url);
        return true;
    }
    if (isChatOrigin(url))
        return true;
    if (isMainFrame && isWebLink(url) && type == NavigationTypeLinkClicked) {
        ChatUrlOpener::open(url);
        return false;
    }
    logMessage("UI", 1, "%s refused %s (frame %s, kind %d)", "IMWebEnginePage::acceptNavigationRequest",
               withoutQuery(url).constData(), isMainFrame ? "main" : "inner", int(type));
    return false;
}

void IMWebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                               int, const QString &)
{
    if (engineLog)
        engineLog(QStringLiteral("level: %1, message: %2").arg(int(level)).arg(message));
}
