#include "windowsystem.h"

#include "x11windowsystem.h"

namespace {
WindowSystem *g_installed = nullptr;
} // namespace

WindowSystem::~WindowSystem() = default;

WindowSystem *WindowSystem::instance()
{
    static X11WindowSystem defaultSystem;
    return g_installed ? g_installed : &defaultSystem;
}

void WindowSystem::setInstance(WindowSystem *windowSystem)
{
    g_installed = windowSystem;
}
