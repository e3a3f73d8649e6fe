/*
 * Keeps one language code behind a mutex; readers get their own copy, so none refers into the
 * shared string.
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
