#pragma once

#include <QMap>
#include <QString>

// The interface language code in use ("zh_CN", "zh_TW", "en_US"); "zh_CN" until the application observer
// sets it. Safe on any thread.
QString currentAppLanguage();
void setCurrentAppLanguage(const QString &language);

// The interface languages, code to display name, as the application observer offers them; empty until it
// has started. Safe on any thread.
QMap<QString, QString> supportedAppLanguages();
void setSupportedAppLanguages(const QMap<QString, QString> &languages);
