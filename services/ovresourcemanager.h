#pragma once

#include <QString>
#include <QStringList>

// Registers the external resource bundles (".rcc" files shipped in the application's folder or its "bin"
// folder) with Qt's resource system, so that their files become reachable under ":/". Each name is tried
// once: a bundle that could not be registered is not tried again. GUI thread only.
class OvResourceManager
{
public:
    OvResourceManager() = delete;

    static bool registerResource(const QString &name);
    static bool unregisterResource(const QString &name);

private:
    static QString _rccFilepath(const QString &name);

    static QStringList registeredResources;
};
