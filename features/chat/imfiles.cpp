#include "imfiles.h"

#include <comperewindow.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

QString IMFiles::downloadsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/Downloads");
    QDir().mkpath(folder);
    return folder;
}

QString IMFiles::plainFileName(const QString &reported, const QString &address)
{
    return CompereWindow::exportFileName(reported, address);
}

QString IMFiles::numberedName(const QString &name, const QStringList &existingNames)
{
    const QString base = name.section(QLatin1Char('.'), 0, 0);
    const QString extension = name.section(QLatin1Char('.'), -1);
    const QRegularExpression numbered(
        QStringLiteral("^%1\\((\\d+)\\)\\.%2$")
            .arg(QRegularExpression::escape(base), QRegularExpression::escape(extension)));
    int highest = 0;
    for (const QString &existing : existingNames) {
        const QRegularExpressionMatch match = numbered.match(existing);
        if (match.hasMatch())
            highest = qMax(highest, match.captured(1).toInt());
    }
    return QStringLiteral("%1(%2).%3").arg(base).arg(highest + 1).arg(extension);
}

bool IMFiles::mayOpenDirectly(const QString &path)
{
    static const QStringList kinds{
        QStringLiteral("txt"), QStringLiteral("pdf"),  QStringLiteral("doc"),  QStringLiteral("docx"),
        QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("ppt"),  QStringLiteral("pptx"),
        QStringLiteral("odt"), QStringLiteral("ods"),  QStringLiteral("odp"),  QStringLiteral("csv"),
        QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("gif"),
        QStringLiteral("bmp"), QStringLiteral("webp"), QStringLiteral("mp3"),  QStringLiteral("wav"),
        QStringLiteral("mp4"), QStringLiteral("mov"),  QStringLiteral("avi"),  QStringLiteral("zip")};
    const QFileInfo file(path);
    return file.isFile() && !file.isExecutable() && kinds.contains(file.suffix().toLower());
}
