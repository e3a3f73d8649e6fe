/*
 * Brings the server's configuration to the pages that show it. A login or logout leads to
 * requestCloudConfig(); the engine's reply reaches onCloudConfigResult(), where flattened() turns
 * the grouped JSON into one map, the model merges it and the registered pages hear of their
 * changed keys. A request needs both the switch file and a non-empty enterprise id. The page maps
 * have no lock and depend on the GUI thread checks, while values are protected by the model.
 */
#include "ovcloudconfigpresenter.h"

#include "cloudconfigaccess.h"
#include "engineconnect.h"
#include "guithread.h"
#include "jsoncodec.h"
#include "ovcloudconfiginterface.h"
#include "rooksdkadaptor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString valueOfInstance(const QString &key)
{
    return OvCloudConfigPresenter::instance()->value(key);
}

void reloadInstanceDefaults()
{
    OvCloudConfigPresenter::instance()->reloadDefaults();
}

} // namespace

OvCloudConfigPresenter *OvCloudConfigPresenter::instance()
{
    // Kept until the process ends.
    static OvCloudConfigPresenter *const presenter = [] {
        // The empty path makes configSwitchPath() work out the location at each use. The functions
        // installed next call instance() themselves, so they must not run before this initialiser
        // has returned: re-entering a static's initialisation is undefined behaviour.
        auto *created = new OvCloudConfigPresenter(RookSdkAdaptor::getInstance(), QString());
        installCloudConfigAccess({&valueOfInstance, &reloadInstanceDefaults});
        return created;
    }();
    return presenter;
}

OvCloudConfigPresenter::OvCloudConfigPresenter(RookSdkAdaptor *adaptor, const QString &allConfigFilePath)
    : m_adaptor(adaptor)
    , m_allConfigFilePath(allConfigFilePath)
{
    // Ties each key to the one group where flattened() skips it: a host in
    // packageConfigurationMenu is ignored, a host in another group is taken.
    const QString group = QStringLiteral("packageConfigurationMenu");
    for (const char *key :
         {"showLicenseInfo", "showLicenseInfoType", "allowAnonymousConference", "allowRegisterAccount",
          "allowThirdCountLogin", "host", "httpPort", "httpsPort", "licenseDialogContent"})
        keyGroupExclusions.insert(QLatin1String(key), group);
    connectEngine(adaptor, &RookSdkAdaptor::sigLoginResult, this, &OvCloudConfigPresenter::onLoginResult);
    connectEngine(adaptor, &RookSdkAdaptor::sigCloudConfigResult, this,
                  &OvCloudConfigPresenter::onCloudConfigResult);
}

QString OvCloudConfigPresenter::allConfigFilePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QDir::separator() +
                           QStringLiteral("all_config.json"));
}

// The entry function creates the presenter before the application knows its folder, so the running
// client looks the file up when it needs it.
QString OvCloudConfigPresenter::configSwitchPath() const
{
    return m_allConfigFilePath.isEmpty() ? allConfigFilePath() : m_allConfigFilePath;
}

QString OvCloudConfigPresenter::value(const QString &key) const
{
    return model.value(key);
}

bool OvCloudConfigPresenter::isPriorityCloudControlConfig() const
{
    return value(QStringLiteral("priorityCloudControlConfig")) == QLatin1String("true");
}

void OvCloudConfigPresenter::registerInterface(OvCloudConfigInterface *page, const QStringList &keys,
                                               QObject *context)
{
    mustBeOnGuiThread("OvCloudConfigPresenter::registerInterface");
    if (!page)
        return;
    registeredInterfaces.insert(page, keys);
    // Drops the watch of an earlier registration, or the end of the old context would still remove
    // the page. On a first registration the taken connection is empty and disconnect() does
    // nothing.
    disconnect(watchedContexts.take(page));
    // When destroyed is emitted, the derived parts of the object are already gone, so the lambda
    // may use page only as a map key and must not call it. The direct connection removes the page
    // at that moment, before a later answer could reach it.
    if (context)
        watchedContexts.insert(page, connect(
                                         context, &QObject::destroyed, this,
                                         [this, page] { unregisterInterface(page); }, Qt::DirectConnection));
    QMap<QString, QString> current;
    for (const QString &key : keys)
        current.insert(key, value(key));
    // This call comes before registerInterface() returns, so a page registering in its constructor
    // must first set up whatever its handler touches.
    page->onCloudConfigChanged(current);
}

void OvCloudConfigPresenter::unregisterInterface(OvCloudConfigInterface *page)
{
    mustBeOnGuiThread("OvCloudConfigPresenter::unregisterInterface");
    registeredInterfaces.remove(page);
    disconnect(watchedContexts.take(page));
}

void OvCloudConfigPresenter::requestCloudConfig(bool force, const QString &enterpriseId)
{
    mustBeOnGuiThread("OvCloudConfigPresenter::requestCloudConfig");
    // Without the switch file the client runs on its built-in defaults alone.
    if (!QFileInfo::exists(configSwitchPath()))
        return;
    // An unforced request, as after logout, uses the stored id, and so does a forced one when
    // priority is on. Otherwise the argument counts: a login with "e1" and no priority asks for
    // "e1". The stored id has no default, so it is empty until an answer supplies it.
    QString id;
    if (!force || isPriorityCloudControlConfig())
        id = value(QStringLiteral("enterpriseid"));
    else
        id = enterpriseId;
    if (!id.isEmpty())
        m_adaptor->getCloudConfig(id, force);
}

void OvCloudConfigPresenter::reloadDefaults()
{
    mustBeOnGuiThread("OvCloudConfigPresenter::reloadDefaults");
    if (isPriorityCloudControlConfig() || QFileInfo::exists(configSwitchPath()))
        return;
    model.loadDefaultData();
}

void OvCloudConfigPresenter::onLoginResult(RookSDK::OvLoginState state, int,
                                           const RookSDK::OvAccountInfo &info)
{
    if (state == RookSDK::OvLoginState_LoggedIn)
        requestCloudConfig(true, QString::fromUtf8(info.enterpriseId.c_str()));
    else if (state == RookSDK::OvLoginState_LoggedOut)
        requestCloudConfig(false, QString());
}

// Group names are lost, so a key found in two groups keeps the value from the later one.
// QVariantMap is sorted by key, so group "b" wins over "a" whatever their order in the JSON.
QMap<QString, QString> OvCloudConfigPresenter::flattened(const QString &json) const
{
    QMap<QString, QString> flat;
    const QVariantMap groups = parseJson(json).toMap();
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        const QVariantMap members = group.value().toMap();
        for (auto member = members.cbegin(); member != members.cend(); ++member) {
            if (keyGroupExclusions.value(member.key()) == group.key())
                continue;
            flat.insert(member.key(), member.value().toString());
        }
    }
    return flat;
}

void OvCloudConfigPresenter::onCloudConfigResult(const RookSDK::OvCloudConfigResult &result)
{
    if (result.code != 0)
        return;
    const QMap<QString, QString> changed = model.merge(flattened(QString::fromUtf8(result.json.c_str())));
    if (changed.isEmpty())
        return;
    // A page may register or unregister pages while it is told; each is told only while still registered.
    const QMap<OvCloudConfigInterface *, QStringList> pages = registeredInterfaces;
    // The model is already merged here, so a page registered during the loop has received the new
    // values at registration and is not missed by walking the copy.
    for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
        QMap<QString, QString> own;
        for (const QString &key : page.value()) {
            const auto it = changed.constFind(key);
            if (it != changed.constEnd())
                own.insert(key, it.value());
        }
        if (!own.isEmpty() && registeredInterfaces.contains(page.key()))
            page.key()->onCloudConfigChanged(own);
    }
}
