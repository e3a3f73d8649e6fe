#pragma once

#include <ovwebenginepage.h>

#include <functional>

// The page under a chat view. A navigation to an address holding "saveChatMsg" is the page's chat
// export: it is reported and not followed. The main frame stays on the origin of the client's own load,
// since the page bridge is attached there; other web links go to the browser and everything else is
// dropped. Console lines go to the engine's log. GUI thread.
class IMWebEnginePage : public OvWebEnginePage
{
    Q_OBJECT
public:
    using LogSink = std::function<void(const QString &line)>;

    IMWebEnginePage(OvWebView *parent, LogSink engineLog);

signals:
    void sigSaveChatMsg(QString url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;

private:
    bool isChatOrigin(const QUrl &url) const;

    LogSink engineLog;
    QUrl chatOrigin;
};
