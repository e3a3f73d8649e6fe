/*
 * Works out where an update's package lies, digests it and empties a folder. packageDigestMatches
 * builds on packageDigest, whose empty text for a file that fails to open or read counts as no
 * match.
 */
#include "upgradepackage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString upgradePackagePath(const UpgradeInfo &info, const QString &appDir, QString *refusal)
{
    QString why;
    const QString &name = info.fileName;
    if (name.isEmpty())
        why = QStringLiteral("no file name");
    else if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
             name.contains(QLatin1String("..")))
        why = QStringLiteral("file name is not a plain name");
    else if (info.fileDir.isEmpty())
        why = QStringLiteral("no package folder");
    else if (appDir.isEmpty() || QDir::cleanPath(info.fileDir) != QDir::cleanPath(appDir))
        why = QStringLiteral("package folder is not the app folder");
    // Also written on success, when it clears whatever the caller's text held.
    if (refusal)
        *refusal = why;
    // An appDir of "D:/x/app/" and the name "setup.exe" give "D:/x/app/setup.exe".
    return why.isEmpty() ? QDir::cleanPath(appDir) + QLatin1Char('/') + name : QString();
}

QString packageDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    // addData on a device reads it in chunks: a large package never sits in memory at once.
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool packageDigestMatches(const QString &path, const QString &expected)
{
    if (expected.isEmpty() || path.isEmpty())
        return false;
    const QString digest = packageDigest(path);
    // The comparison is case-sensitive and toHex writes lower case, so an expected digest in
    // capitals does not match.
    return !digest.isEmpty() && digest == expected;
}

bool removeFilesIn(const QString &dir)
{
    QDir folder(dir);
    // QDir takes an empty path for the current directory, which exists, so the text is tested as
    // well.
    if (dir.isEmpty() || !folder.exists())
        return false;
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(file.absoluteFilePath());
    return true;
}
