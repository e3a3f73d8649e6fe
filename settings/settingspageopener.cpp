/*
 * Logs openings through a callback that keeps the bare pointer where, which must outlive it.
 */
#include "settingspageopener.h"

#include <logging.h>

SettingsPageOpener::SettingsPageOpener(const char *where)
    : m_logging(
          [where](const QString &line) { logMessage("UI", 1, "%s %s", where, line.toUtf8().constData()); })
{}
