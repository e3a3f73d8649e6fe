#include "ovwebenginemodule.h"

#include "iwebengine.h"

#include <logging.h>
#include <ovglsharecontext.h>

#include <QPluginLoader>

namespace {

struct ModuleState
{
    QString path = QStringLiteral("OvWebEngine");
    bool tried = false;
    IWebEngineFactory *factory = nullptr;
};

ModuleState &moduleState()
{
    static ModuleState state;
    return state;
}

IWebEngineFactory *loadFactory(const QString &path)
{
    // The engine's own set-up looks for the shared context: it comes before the module is loaded.
    if (!OvGLShareContext::create())
        logMessage("UI", 1, "%s no shared OpenGL context; pages draw without it", "OvWebEngineModule");
    // Kept loaded for the rest of the process: its pages and views may live until the end.
    QPluginLoader loader(path);
    QObject *root = loader.instance();
    auto *factory = qobject_cast<IWebEngineFactory *>(root);
    if (!factory) {
        logMessage("UI", 1, "%s refused: no web engine module at %s (%s); web pages stay empty",
                   "OvWebEngineModule::factory", qUtf8Printable(path), qUtf8Printable(loader.errorString()));
        return nullptr;
    }
    factory->registerSchemes(OvWebEngineModule::linkSchemes());
    logMessage("UI", 2, "%s loaded %s", "OvWebEngineModule::factory", qUtf8Printable(loader.fileName()));
    return factory;
}

} // namespace

namespace OvWebEngineModule {

QStringList linkSchemes()
{
    return {QStringLiteral("tamaro"),
            QStringLiteral("ameral-call"),
            QStringLiteral("ameral-controlmeeting"),
            QStringLiteral("ameral-open"),
            QStringLiteral("ameral-controllive"),
            QStringLiteral("ameral-playback"),
            QStringLiteral("ameral-close")};
}

void setModulePath(const QString &path)
{
    moduleState().path = path;
}

IWebEngineFactory *factory()
{
    ModuleState &state = moduleState();
    if (!state.tried) {
        state.tried = true;
        state.factory = loadFactory(state.path);
    }
    return state.factory;
}

} // namespace OvWebEngineModule
