#include "ovwebenginestart.h"

#include <logging.h>
#include <ovglsharecontext.h>

#include <QWebEngineUrlScheme>

#include <vector>

namespace {

struct StartState
{
    bool opened = false;
    std::vector<std::function<void()>> hooks;
};

StartState &startState()
{
    static StartState state;
    return state;
}

} // namespace

namespace OvWebEngineStart {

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

void registerLinkSchemes()
{
    for (const QString &word : linkSchemes())
        QWebEngineUrlScheme::registerScheme(QWebEngineUrlScheme(word.toLatin1()));
}

void whenFirstViewOpens(std::function<void()> hook)
{
    StartState &state = startState();
    if (state.opened)
        hook();
    else
        state.hooks.push_back(std::move(hook));
}

void firstViewOpens()
{
    StartState &state = startState();
    if (state.opened)
        return;
    state.opened = true;
    // The engine's own set-up looks for the shared context: it comes before anything touches a profile.
    if (!OvGLShareContext::create())
        logMessage("UI", 1, "%s no shared OpenGL context; pages draw without it", "OvWebEngineStart");
    const std::vector<std::function<void()>> hooks = std::move(state.hooks);
    state.hooks.clear();
    for (const auto &hook : hooks)
        hook();
}

} // namespace OvWebEngineStart
