/*
 * Offers a finished download to the user under a name and place of their choice. The file must lie
 * directly in the offer's folder; it is then copied to the chosen target, and the downloaded file
 * is removed after a successful copy or a cancelled dialog.
 */
#include "ovdownloadoffer.h"

#include <comperewindow.h>
#include <filechooser.h>
#include <logging.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// Writes the file at the target through a temporary file beside it: an existing target is only replaced
// once the whole copy is there.
bool replaceWithCopy(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[64 * 1024];
    for (qint64 read = in.read(buffer, sizeof buffer); read > 0; read = in.read(buffer, sizeof buffer)) {
        if (out.write(buffer, read) != read) {
            out.cancelWriting();
            return false;
        }
    }
    // read gives 0 at the end and -1 on failure, and both end the loop; the error check tells them
    // apart, so a partly read file is not committed.
    return !in.error() && out.commit();
}

bool isInsideFolder(const QString &path, const QString &folder)
{
    // Canonical paths resolve links and "..", and are empty for a folder that does not exist. A
    // file in a subfolder does not pass.
    const QString parent = QFileInfo(path).absoluteDir().canonicalPath();
    return !parent.isEmpty() && parent == QDir(folder).canonicalPath();
}
} // namespace

void offerDownloadedFile(QWidget *parent, const OvDownloadOffer &offer, const char *where)
{
    const QString &localPath = offer.localPath;
    if (!QFileInfo(localPath).isFile() || !isInsideFolder(localPath, offer.folder)) {
        logMessage("UI", 1, "%s refused a file outside the download folder: %s", where,
                   localPath.toUtf8().constData());
        return;
    }
    const QString name = CompereWindow::exportFileName(offer.serverName, QFileInfo(localPath).fileName());
    const QString proposed =
        QStringLiteral("%1/%2").arg(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), name);
    const QString target =
        IFileChooser::instance()->chooseSaveFile(parent, offer.title, proposed, offer.filter);
    if (target.isEmpty()) {
        QFile::remove(localPath);
        return;
    }
    // Choosing the downloaded file itself ends here; going on would reach the final remove and
    // delete the file the user wanted to keep.
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(localPath).absoluteFilePath())
        return;
    if (!replaceWithCopy(localPath, target)) {
        logMessage("UI", 1, "%s rename failed, cachePath=%s, filePath=%s", where,
                   localPath.toUtf8().constData(), target.toUtf8().constData());
        return;
    }
    QFile::remove(localPath);
}
