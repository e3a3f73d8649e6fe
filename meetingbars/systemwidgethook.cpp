#include "systemwidgethook.h"

SystemWidgetHook::SystemWidgetHook(SystemWidgetHookDelegate *delegate)
    : QWidget(nullptr)
    , m_delegate(delegate)
{}

void SystemWidgetHook::install(WId window)
{
    m_window = window;
}

void SystemWidgetHook::uninstall()
{
    m_window = 0;
}
