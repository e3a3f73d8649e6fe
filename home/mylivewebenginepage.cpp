#include "mylivewebenginepage.h"

#include <QUrl>

namespace {
bool containsAny(const QString &text, std::initializer_list<const char *> parts)
{
    for (const char *part : parts) {
        if (text.contains(QLatin1String(part)))
            return true;
    }
    return false;
}
} // namespace

MyLiveWebEnginePage::MyLiveWebEnginePage(OvWebView *parent)
    : OvWebEnginePage(parent)
{}

bool MyLiveWebEnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!mayNavigate(url, type, isMainFrame))
        return false;
    const QString text = url.toString();
    if (containsAny(text, {"/live/liveVideo/pcclient/manage", "tamaro://call?", "tamaro://hostmeeting?",
                           "tamaro://calluserroom?"})) {
        // Only the view's own page opens windows and joins meetings, not a frame or a redirect in it.
        if (isOwnPageNavigation(type, isMainFrame))
            emit sigOpenMyLiveH5Window(QUrl::fromPercentEncoding(text.toUtf8()));
        return false;
    }
    if (text.contains(QLatin1String("tamaro://log?tag=nop")))
        return false;
    if (text.contains(QLatin1String("/live/liveVideo/")) &&
        containsAny(text, {"/tempinvicationcodes", "/liveinvitationcodes"}))
        emit sigDownloadInvitationCodes(text);
    return true;
}

// The pages' console chatter stays out of the engine's log.
void MyLiveWebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int,
                                                   const QString &)
{}
