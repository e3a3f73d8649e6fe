#pragma once

#include <systemsettingsopener.h>

// A settings page's way to the system's privacy settings: the logging opener unless a test put its own in.
class SettingsPageOpener
{
public:
    // where names the page's handler in the log line of an opening.
    explicit SettingsPageOpener(const char *where);

    ISystemSettingsOpener *operator->() const { return m_current; }
    // Null puts the logging opener back.
    void replace(ISystemSettingsOpener *opener) { m_current = opener ? opener : &m_logging; }

private:
    SystemSettingsOpener m_logging;
    ISystemSettingsOpener *m_current = &m_logging;
};
