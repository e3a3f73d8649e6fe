/*
 * Finds resource bundles by name and keeps the list of names already tried, which decides whether
 * a call to register or unregister goes on to Qt at all.
 */
#include "ovresourcemanager.h"

#include "guithread.h"
#include "logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QResource>

QStringList OvResourceManager::registeredResources;

QString OvResourceManager::_rccFilepath(const QString &name)
{
    const QString folder = QCoreApplication::applicationDirPath();
    QString path = folder + QDir::separator() + QStringLiteral("bin") + QDir::separator() + name;
    // The "bin" folder wins when both hold the file; if neither does, the path in the application
    // folder is returned and registration fails.
    if (!QFileInfo::exists(path))
        path = folder + QDir::separator() + name;
    return QDir::toNativeSeparators(path);
}

bool OvResourceManager::registerResource(const QString &name)
{
    mustBeOnGuiThread("OvResourceManager::registerResource");
    if (name.isEmpty() || registeredResources.contains(name))
        return false;
    registeredResources.append(name);
    const QString path = _rccFilepath(name);
    const bool registered = QResource::registerResource(path);
    if (!registered)
        logMessage("UI", 0, "%s, cannot register the resource bundle %s",
                   "OvResourceManager::registerResource", qUtf8Printable(path));
    return registered;
}

bool OvResourceManager::unregisterResource(const QString &name)
{
    mustBeOnGuiThread("OvResourceManager::unregisterResource");
    // This also forgets a name whose registration failed, so it can be tried again afterwards.
    if (name.isEmpty() || !registeredResources.removeOne(name))
        return false;
    // The path is worked out anew, so the file must still lie where it was at registration.
    return QResource::unregisterResource(_rccFilepath(name));
}
