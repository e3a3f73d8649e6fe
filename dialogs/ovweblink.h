#pragma once

#include <QString>

// Opens a web address from the server or the cloud configuration in the system browser, only when it is an
// https address; any other is refused with a log line naming the caller. True when it was handed on.
bool openHttpsAddress(const QString &address, const char *where);
