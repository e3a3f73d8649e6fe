/*
 * Keeps the interface language and the offered languages behind one mutex; each getter returns a
 * copy made under the lock, so a later set does not change what a caller already holds.
 */
#include "applanguage.h"

#include <QMutex>

namespace {
QMutex g_mutex;
QString g_language = QStringLiteral("zh_CN");
} // namespace

QString currentAppLanguage()
{
    QMutexLocker locker(&g_mutex);
    return g_language;
}

void setCurrentAppLanguage(const QString &language)
{
    QMutexLocker locker(&g_mutex);
    g_language = language;
}

namespace {
QMap<QString, QString> g_supportedLanguages;
} // namespace

QMap<QString, QString> supportedAppLanguages()
{
    QMutexLocker locker(&g_mutex);
    return g_supportedLanguages;
}

void setSupportedAppLanguages(const QMap<QString, QString> &languages)
{
    QMutexLocker locker(&g_mutex);
    g_supportedLanguages = languages;
}
