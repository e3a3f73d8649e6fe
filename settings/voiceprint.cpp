/*
 * Locates and deletes one voice file below the user's profile folder. The folder and name come
 * from separate functions for the caller to combine, and both file operations log their outcome
 * with the path used.
 */
#include "voiceprint.h"

#include <logging.h>

#include <QDir>
#include <QFile>

QString voicePrintFolder()
{
    const QString profile = qEnvironmentVariable("USERPROFILE");
    // With USERPROFILE empty and the home folder /home/u, this gives /home/u/pse.
    return QDir(profile.isEmpty() ? QDir::homePath() : profile).filePath(QStringLiteral("pse"));
}

QString voicePrintFileName()
{
    return QStringLiteral("pse_emb");
}

bool findVoicePrintFile(const QString &folder, const QString &nameFilter)
{
    const QDir dir(folder);
    // A missing folder ends the search here, without a log line.
    if (!dir.exists())
        return false;
    const bool found = !dir.entryList({nameFilter}, QDir::Files | QDir::NoSymLinks).isEmpty();
    logMessage("UI", 1,
               found ? "(ManualMedia) FindFile true strFilePath:%s strNameFilters:%s"
                     : "(ManualMedia) FindFile false strFilePath:%s strNameFilters:%s",
               folder.toUtf8().constData(), nameFilter.toUtf8().constData());
    return found;
}

bool deleteVoicePrintFile(const QString &path)
{
    // Also false when there was no such file.
    const bool removed = QFile::remove(path);
    logMessage("UI", 1,
               removed ? "(ManualMedia) deleteFile true strFilePath:%s "
                       : "(ManualMedia) deleteFile false strFilePath:%s ",
               path.toUtf8().constData());
    return removed;
}
