#pragma once

#include "ovcloudconfigmodel.h"
#include "rooksdk.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class OvCloudConfigInterface;
class RookSdkAdaptor;

// The server-side switches and texts that shape the interface: asks the engine for them, keeps them in the
// model and tells every registered page about the values of its keys that changed. Lives on the GUI thread;
// value() may be called from any thread.
class OvCloudConfigPresenter : public QObject
{
    Q_OBJECT
    friend struct OvCloudConfigPresenterTestAccess;

public:
    static OvCloudConfigPresenter *instance();

    QString value(const QString &key) const;
    bool isPriorityCloudControlConfig() const;

    // Replaces the interface's keys and at once hands it their current values, empty ones included. Given
    // the page's object (a window implementing the interface passes itself), the page is forgotten when that
    // object is destroyed; without it, the page unregisters itself in its destructor.
    void registerInterface(OvCloudConfigInterface *page, const QStringList &keys, QObject *context = nullptr);
    // Harmless for a page that is not registered.
    void unregisterInterface(OvCloudConfigInterface *page);

    // Asks the engine for the configuration, only when "all_config.json" lies beside the executable.
    void requestCloudConfig(bool force, const QString &enterpriseId);
    // Resets every value to its default unless the server's configuration takes priority or is in use.
    void reloadDefaults();

private:
    OvCloudConfigPresenter(RookSdkAdaptor *adaptor, const QString &allConfigFilePath);

    static QString allConfigFilePath();
    QString configSwitchPath() const;
    void onLoginResult(RookSDK::OvLoginState state, int error, const RookSDK::OvAccountInfo &info);
    void onCloudConfigResult(const RookSDK::OvCloudConfigResult &result);
    QMap<QString, QString> flattened(const QString &json) const;

    OvCloudConfigModel model;
    QMap<OvCloudConfigInterface *, QStringList> registeredInterfaces;
    QMap<OvCloudConfigInterface *, QMetaObject::Connection> watchedContexts;
    // Keys ignored in one group of the server's answer, the installation's own settings.
    QMap<QString, QString> keyGroupExclusions;
    RookSdkAdaptor *m_adaptor;
    QString m_allConfigFilePath;
};
