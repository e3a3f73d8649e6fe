/*
 * Adapts QWebEnginePage to the IWebEnginePage interface. Simple calls are forwarded inline, and
 * the QWebEnginePage:: prefix is what keeps url(), load() and setHtml() from calling themselves.
 * The protected overrides run the other way: Qt calls them while a page navigates, meets a
 * certificate error or writes to the console.
 */
#pragma once

#include <iwebengine.h>

#include <QWebEnginePage>

// An engine page that leaves every decision to its client.
class EnginePage : public QWebEnginePage, public IWebEnginePage
{
    Q_OBJECT
public:
    explicit EnginePage(IWebEnginePageClient *client);
    ~EnginePage() override;

    QUrl url() const override { return QWebEnginePage::url(); }
    void load(const QUrl &url) override { QWebEnginePage::load(url); }
    void load(const WebEngineHttpRequest &request) override;
    void setHtml(const QString &html, const QUrl &baseUrl) override
    {
        QWebEnginePage::setHtml(html, baseUrl);
    }
    void reload() override { triggerAction(QWebEnginePage::Reload); }
    void runJavaScript(const QString &script, const std::function<void(const QVariant &)> &callback) override;
    void setAttribute(Attribute attribute, bool on) override;
    void setHttpAcceptLanguage(const QString &languages) override;

protected:
    // Qt asks this before it follows a navigation; returning false drops it.
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    bool certificateError(const QWebEngineCertificateError &error) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;

private:
    IWebEnginePageClient *client;
};
