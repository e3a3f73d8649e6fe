/*
 * Keeps callbacks until the first view is built, then runs them once, in the order they were
 * registered.
 */
#include "ovwebenginestart.h"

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
    // Set before the hooks run: a hook that registers another has it run at once, and a nested
    // call returns above.
    state.opened = true;
    const std::vector<std::function<void()>> hooks = std::move(state.hooks);
    state.hooks.clear();
    for (const auto &hook : hooks)
        hook();
}

} // namespace OvWebEngineStart
