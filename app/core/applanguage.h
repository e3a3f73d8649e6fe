#pragma once

#include <QString>

// The interface language code in use ("zh_CN", "zh_TW", "en_US"); "zh_CN" until the application observer
// sets it. Safe on any thread.
QString currentAppLanguage();
void setCurrentAppLanguage(const QString &language);
