/*
 * Decides for each navigation of the tool page whether it is followed. Close links are turned into
 * signals and refused first; then a typed main-frame load sets pageOrigin, against which the later
 * main-frame navigations are checked. Inner frames are judged by scheme alone.
 */
#include "interactivetoolh5webenginepage.h"

#include <logging.h>
#include <ovweblog.h>

namespace {

bool isContentScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("file") || scheme == QLatin1String("about") ||
           scheme == QLatin1String("data") || scheme == QLatin1String("blob");
}

} // namespace

InteractiveToolH5WebEnginePage::InteractiveToolH5WebEnginePage(OvWebView *parent)
    : OvWebEnginePage(parent)
{}

// Expects the address in lower case, as acceptNavigationRequest passes it. The tests are
// independent, so one address holding several links emits several signals.
bool InteractiveToolH5WebEnginePage::reportCloseLinks(const QString &address)
{
    bool found = false;
    if (address.contains(QLatin1String("ameral-close://closepublishanswer"))) {
        found = true;
        emit sigHideQuizWindow();
    }
    if (address.contains(QLatin1String("ameral-close://submitevaluation"))) {
        found = true;
        emit sigEvaluationDidSubmitted();
    }
    if (address.contains(QLatin1String("ameral-close://submitanswer"))) {
        found = true;
        // "submitanswer/time=before" gives 1, a plain "submitanswer" 0. The "nosubmitanswer" link
        // does not match here, since the searched text has "submitanswer" directly after "://".
        emit sigQuizDidSubmitted(
            address.contains(QLatin1String("ameral-close://submitanswer/time=before")) ? 1 : 0);
    }
    if (address.contains(QLatin1String("ameral-close://nosubmitanswer"))) {
        found = true;
        emit sigQuizDidSubmitted(2);
    }
    return found;
}

bool InteractiveToolH5WebEnginePage::isPageOrigin(const QUrl &url) const
{
    // Until a typed load has set the origin, no address counts as the page's own.
    if (!pageOrigin.isValid())
        return false;
    if (url.isLocalFile())
        return url.toLocalFile().startsWith(pageOrigin.toLocalFile());
    return webOrigin(url) == pageOrigin;
}

bool InteractiveToolH5WebEnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type,
                                                             bool isMainFrame)
{
    const QString address = url.toString().toLower();
    logMessage("UI", 2, "%s requestUrl: %s", "InteractiveToolH5WebEnginePage::acceptNavigationRequest",
               loggableUrl(url).constData());
    // This runs before the typed case, so a close link can never become the page's origin. An
    // "ameral-close" address with an unknown action is refused too, without a signal.
    if (reportCloseLinks(address) || url.scheme() == QLatin1String("ameral-close"))
        return false;
    if (isMainFrame && type == NavigationTypeTyped) {
        // The client's own load names the page's origin; no page script can make a typed navigation.
        pageOrigin = webOrigin(url);
        return true;
    }
    // The main frame must stay on the origin, whatever the scheme; an inner frame may go to any
    // host, but only by a scheme from isContentScheme.
    if (isMainFrame ? isPageOrigin(url) : isContentScheme(url.scheme()))
        return true;
    logMessage("UI", 1, "%s refused %s (frame %s, kind %d)",
               "InteractiveToolH5WebEnginePage::acceptNavigationRequest", loggableUrl(url).constData(),
               isMainFrame ? "main" : "inner", int(type));
    return false;
}
