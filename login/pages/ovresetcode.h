#pragma once

#include <QString>

// What a forgotten password's reset code looks like, the rule the login's reset pages and the older login
// window's reset page check before they send it. Pure function, any thread.

// A code the server sends has 4 or 6 characters.
bool isResetCode(const QString &code);
