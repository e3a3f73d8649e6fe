#pragma once

#include <QString>

class QUrl;

// Addresses a login page shows or hands to the system: only web addresses are taken, any other is refused
// and logged (a file or handler address could start a local program).
bool acceptLoginWebAddress(const QUrl &url, const char *page);
// Opens an accepted address in the system browser; returns whether it was opened.
bool openLoginWebAddress(const QUrl &url, const char *page);
// The sign-in code of a "tamaro://thridauth?" link, fully decoded; empty when it has none.
QString thirdLoginCode(const QString &link);
