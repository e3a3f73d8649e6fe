#pragma once

#include <rooksdktypes.h>

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

// What a view's page asks of its owning window for data: the gateway credentials and the page cache.
// GUI thread.
class OvWebViewDataHandler : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    virtual QString getApiGatewayParams() = 0;
    virtual void setCacheData(const QString &key, const QString &value) = 0;
    virtual QString getCacheData(const QString &key) = 0;
};

// Implemented by a window whose page can come from a module the engine downloaded.
class OvWebViewDynUpsModule
{
public:
    virtual ~OvWebViewDynUpsModule() = default;
    virtual RookSDK::OvDynUpsModuleType moduleType() = 0;
    // The HTML file, relative to the module folder, picked from the module's entry table (which also
    // holds "redirectPageName").
    virtual QString entry(const QMap<QString, QVariant> &entries) = 0;
    // Query text the local address must hold; empty for most windows.
    virtual QString extraQuery() = 0;
};

// The page a meeting-control view is being redirected to, kept while its address is mapped.
struct OvWebViewRedirectInfo
{
    QString pageName;
    QString addParams;
};

// What the module lookup asks of its view.
class OvWebViewDynUpsHander
{
public:
    virtual ~OvWebViewDynUpsHander() = default;
    virtual void forceUpdate(const QUrl &url) = 0;
    virtual QUrl currentlyUrl() = 0;
    virtual OvWebViewRedirectInfo redirectInfo() = 0;
};
