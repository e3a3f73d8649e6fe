#pragma once

#include <QString>

// The login pages' built-in style sheets and icons; registered on first use, as the library is static.
void initLoginPagesResources();
// The built-in style sheet with its colour tags replaced by the theme's colours.
QString loginPagesStyleSheet(const QString &path);
