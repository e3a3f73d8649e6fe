/*
 * Opens a .deb file through the desktop only after xdg-mime has named a default application for
 * that type. For other files it shows the containing folder and still answers false, since no
 * handler took the package.
 */
#include "packageopener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

// The application the desktop opens Debian packages with; empty where it names none.
QString packageHandler()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("application/vnd.debian.binary-package")});
    // Blocks the caller for up to three seconds. A failed start also ends up here, and kill stops
    // a query that is still running.
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        query.kill();
        return QString();
    }
    // Trimming removes the newline after the name, so blank output counts as no handler.
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

} // namespace

bool PackageOpener::open(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    if (file.suffix().compare(QLatin1String("deb"), Qt::CaseInsensitive) == 0)
        return !packageHandler().isEmpty() &&
               QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
    return false;
}
