#pragma once

#include <iwebengine.h>

#include <QObject>
#include <QStringList>

class OvWebView;

// Hands every request of the schemes it is installed for on the default web profile to its view's link
// filter (handleUrl); the engine then fails the request, so no page waits for content. Only the client's
// own loads and the page the view shows, on an origin the client configured, reach the filter; a request
// of any other page is refused with a log line. Deleting the handler removes it from the profile. GUI thread.
class OvWebUrlSchemeHandler : public QObject, public IWebEngineSchemeClient
{
    Q_OBJECT
public:
    explicit OvWebUrlSchemeHandler(OvWebView *parent);
    ~OvWebUrlSchemeHandler() override;

    // Without the engine's module nothing is installed. Touching the profile starts the engine.
    void install(const QStringList &schemes);
    void schemeRequest(const QUrl &url, const QUrl &initiator) override;

private:
    OvWebView *view() const;

    bool installed = false;
};
