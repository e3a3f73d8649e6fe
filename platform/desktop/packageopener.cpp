#include "packageopener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool PackageOpener::open(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    if (file.suffix().compare(QLatin1String("deb"), Qt::CaseInsensitive) == 0)
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
    return false;
}
