#pragma once

#include <QString>

class QUrl;

// Addresses a login page hands to the system: only web addresses are opened, any other is refused and
// logged (a file or handler address could start a local program). Returns whether it was opened.
bool openLoginWebAddress(const QUrl &url, const char *page);
// The sign-in code of a "tamaro://thridauth?" link, fully decoded; empty when it has none.
QString thirdLoginCode(const QString &link);
