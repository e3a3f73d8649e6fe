#pragma once

#include <QWebEngineUrlSchemeHandler>

class OvWebView;

// Hands every request of its schemes to the view's link filter; the request itself is then aborted.
class OvWebUrlSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    explicit OvWebUrlSchemeHandler(OvWebView *parent);

    void requestStarted(QWebEngineUrlRequestJob *job) override;
};
