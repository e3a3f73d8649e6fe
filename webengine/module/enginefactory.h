/*
 * Declares the plugin object through which the client reaches the engine: Qt's plugin loader
 * creates it, and the interface id lets it be cast to the factory interface.
 */
#pragma once

#include <iwebengine.h>

#include <QHash>
#include <QObject>

class QWebEngineUrlSchemeHandler;

// The module's entry: the one factory of engine pages and views.
class EngineFactory : public QObject, public IWebEngineFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IWebEngineFactory_iid)
    Q_INTERFACES(IWebEngineFactory)
public:
    void registerSchemes(const QStringList &schemes) override;
    IWebEnginePage *createPage(IWebEnginePageClient *client) override;
    IWebEngineView *createView(IWebEngineViewClient *client, QWidget *parent) override;
    void installSchemeHandler(const QStringList &schemes, IWebEngineSchemeClient *client) override;
    void removeSchemeHandler(IWebEngineSchemeClient *client) override;
    QWindow *probeRenderer(bool *software) override;

private:
    // One handler for each client, parented to the factory, so those not removed are deleted with
    // it.
    QHash<IWebEngineSchemeClient *, QWebEngineUrlSchemeHandler *> schemeHandlers;
};
