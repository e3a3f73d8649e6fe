#pragma once

#include <QString>

// The cloud-configuration presenter lives above the core; it plugs in here when it is created so that
// core services can read its values and have it rebuild its defaults.
struct CloudConfigAccess
{
    QString (*value)(const QString &key) = nullptr;
    void (*reloadDefaults)() = nullptr;
};

void installCloudConfigAccess(const CloudConfigAccess &access);
// The current value of a key; empty while no presenter is installed.
QString cloudConfigValue(const QString &key);
void reloadCloudConfigDefaults();

// The cloud-configuration key naming the application in that interface language: "appNameEn" for
// "en_US"/"en-US", "appNameTw" for "zh_TW"/"zh-TW", "appNameCn" for any other.
QString appNameKeyForLanguage(const QString &language);
// The application's name in the interface language in use.
QString localizedAppName();
