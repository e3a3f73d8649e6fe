/*
 * Prepares crash reporting in normal program context: it checks the folder, composes the fixed
 * text of the reports and passes both to CrashSignalHandler, which copies them. Whether the
 * handler runs is recorded there alone, and both methods here read it.
 */
#include "crashhandlerclient.h"

#include "crashsignalhandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// Writes one "key: value" line per item, annotations in key order: the pair a and 1 becomes
// "annotation: a=1".
QByteArray reportHeader(const QString &databasePath, const QString &metricsPath, const QUrl &url,
                        const QMap<QString, QString> &annotations, const QStringList &arguments)
{
    QByteArray header;
    header += "database: " + QFile::encodeName(databasePath) + '\n';
    header += "metrics: " + QFile::encodeName(metricsPath) + '\n';
    header += "url: " + url.toEncoded() + '\n';
    for (auto it = annotations.cbegin(); it != annotations.cend(); ++it)
        header += "annotation: " + it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    for (const QString &argument : arguments)
        header += "argument: " + argument.toUtf8() + '\n';
    return header;
}

} // namespace

bool CrashHandlerClient::startHandler(const QString &databasePath, const QString &metricsPath,
                                      const QUrl &url, const QMap<QString, QString> &annotations,
                                      const QStringList &arguments)
{
    if (CrashSignalHandler::isInstalled()) {
        qWarning("CrashHandlerClient: the crash handler is already running");
        return false;
    }
    // An empty path would make QDir mean the current directory.
    if (databasePath.isEmpty()) {
        qWarning("CrashHandlerClient: no crash database folder given");
        return false;
    }
    // Absolute, because the path is opened at crash time, when the working directory may have
    // changed.
    const QString reports = QDir(databasePath).absoluteFilePath(QStringLiteral("reports"));
    // mkpath also succeeds for a folder that already exists, so write access is checked
    // separately.
    if (!QDir().mkpath(reports) || !QFileInfo(reports).isWritable()) {
        qWarning("CrashHandlerClient: cannot write crash reports into %s", qUtf8Printable(reports));
        return false;
    }
    const QByteArray header = reportHeader(databasePath, metricsPath, url, annotations, arguments);
    // The handler appends the file name directly to this path, hence the closing slash.
    if (!CrashSignalHandler::install(QFile::encodeName(reports + QLatin1Char('/')).constData(),
                                     header.constData(), static_cast<std::size_t>(header.size()))) {
        qWarning("CrashHandlerClient: cannot install the crash handler for %s", qUtf8Printable(reports));
        return false;
    }
    return true;
}

bool CrashHandlerClient::waitForHandlerStart()
{
    return CrashSignalHandler::isInstalled();
}
