/*
 * Logs the requested address if a logger was given, then reports failure.
 */
#include "systemsettingsopener.h"

bool SystemSettingsOpener::open(const QString &uri)
{
    if (m_log)
        m_log(QStringLiteral("SystemSettingsOpener::open, no settings page on this system: ") + uri);
    return false;
}
