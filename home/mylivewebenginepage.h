#pragma once

#include <ovwebenginepage.h>

// The page of the web-hosted home pages: live-management and call links of the view's own page become
// sigOpenMyLiveH5Window instead of navigations, invitation-code downloads are reported and still loaded, and
// the page's logging link is swallowed. GUI thread only.
class MyLiveWebEnginePage : public OvWebEnginePage
{
    Q_OBJECT
public:
    explicit MyLiveWebEnginePage(OvWebView *parent = nullptr);

    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

signals:
    void sigOpenMyLiveH5Window(const QString &url);
    void sigDownloadInvitationCodes(const QString &url);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;
};
