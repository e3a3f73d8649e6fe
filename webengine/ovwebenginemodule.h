#pragma once

#include <QString>
#include <QStringList>

class IWebEngineFactory;

// Loads the web engine's module (libOvWebEngine.so, looked for beside the executable and in Qt's library
// paths) when the first page is built, after the shared GL context the engine draws with, and registers
// the client's link words before the engine is touched. GUI thread.
namespace OvWebEngineModule {

// The client's in-page link words.
QStringList linkSchemes();
// Where the module is looked for instead; before the first page.
void setModulePath(const QString &path);
// The module's factory, loaded at the first call; null (said once in the log) when the module cannot be
// loaded, and web views then stay empty.
IWebEngineFactory *factory();

} // namespace OvWebEngineModule
