#include "mediafileadmission.h"

#include <QFileInfo>

QStringList filterUnsupportedMediaFiles(const QStringList &files, int *reason)
{
    static const QStringList known = {QStringLiteral("wmv"), QStringLiteral("mp4"), QStringLiteral("mpeg"),
                                      QStringLiteral("avi"), QStringLiteral("mov"), QStringLiteral("rmvb"),
                                      QStringLiteral("mkv"), QStringLiteral("3gp"), QStringLiteral("mp3"),
                                      QStringLiteral("wav"), QStringLiteral("wma")};
    QStringList kept;
    for (const QString &file : files) {
        if (known.contains(QFileInfo(file).suffix().toLower())) {
            kept.append(file);
        } else if (reason) {
            *reason = 2;
        }
    }
    return kept;
}
