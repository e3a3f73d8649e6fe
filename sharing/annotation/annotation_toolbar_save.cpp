#include "annotation_toolbar_save.h"

#include <filechooser.h>

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

annotation_toolbar_save::annotation_toolbar_save(QObject *parent)
    : QObject(parent)
{}

QString annotation_toolbar_save::folderNameFor(const QString &prefix, const QDateTime &at)
{
    QString safe = prefix;
    safe.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    if (safe.startsWith(QLatin1Char('.')))
        safe.replace(0, 1, QLatin1Char('_'));
    return safe + QStringLiteral("_标注图片_") + at.toString(QStringLiteral("yyyyMMddhhmmss"));
}

void annotation_toolbar_save::showModal()
{
    if (m_shown)
        return;
    m_shown = true;
    const QString chosen = IFileChooser::instance()->chooseFolder(nullptr, tr("浏览文件夹"), m_lastFolder);
    m_shown = false;
    if (chosen.isEmpty()) {
        emit saveFileFolderPath(QString());
        return;
    }
    m_lastFolder = chosen;
    const QString name = folderNameFor(m_namePrefix, QDateTime::currentDateTime());
    // A folder that cannot be made is not reported: the picture's save then fails by itself.
    QDir(chosen).mkdir(name);
    emit saveFileFolderPath(QDir(chosen).filePath(name));
}
