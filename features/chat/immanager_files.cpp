// The chat's files: downloads through the engine, then opened with their handler or saved where the user
// picks; a file fetched before is used again while its copy exists.
#include "imfiles.h"
#include "immanager.h"
#include "imstatusmanager.h"
#include "imurlopener.h"
#include "imwindow.h"

#include <edition.h>
#include <filechooser.h>
#include <jsoncodec.h>
#include <logging.h>
#include <ovtoast.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

QPair<QString, QString> fileRequest(const QString &msg)
{
    const QVariantMap map = parseJson(msg).toMap();
    return {map.value(QStringLiteral("url")).toString(), map.value(QStringLiteral("msgId")).toString()};
}

QByteArray loggable(const QString &address)
{
    return QUrl(address).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString().toUtf8();
}

// Moves a file, also across file systems; an existing target has been confirmed by the save dialog.
bool moveFile(const QString &from, const QString &to)
{
    if (QFileInfo::exists(to))
        QFile::remove(to);
    return QFile::rename(from, to) || (QFile::copy(from, to) && QFile::remove(from));
}

} // namespace

bool IMManager::needDownload(const QString &url) const
{
    const auto found = chatDownloads.constFind(url);
    if (found == chatDownloads.constEnd() || found->localPath.isEmpty())
        return true;
    switch (found->status) {
    case 0:
    case 1:
        return false;
    case 2:
        return !QFileInfo::exists(found->localPath);
    default:
        return true;
    }
}

IMManager::DownloadRecord IMManager::downloadRecord(const QString &url)
{
    return chatDownloads[url];
}

void IMManager::cancelAllDownloads()
{
    for (auto record = chatDownloads.cbegin(); record != chatDownloads.cend(); ++record) {
        if (record->status == 1)
            adaptor->cancelDownload(record.key().toUtf8().constData());
    }
}

void IMManager::requestDownload(const QString &url, const QString &msgId, int action)
{
    if (url.isEmpty()) {
        logMessage("UI", 1, "%s a file request without an address", "IMManager::requestDownload");
        return;
    }
    DownloadRecord &record = chatDownloads[url];
    record.msgId = msgId;
    record.status = 1;
    record.action = action;
    adaptor->downloadFile(url, appDataRoot());
}

void IMManager::onIMFileOpen(QString msg)
{
    const auto request = fileRequest(msg);
    if (needDownload(request.first)) {
        requestDownload(request.first, request.second, 1);
        return;
    }
    openLocalFile(chatDownloads.value(request.first).localPath, "IMManager::onIMFileOpen");
}

void IMManager::onIMFileSaveAs(QString msg)
{
    const auto request = fileRequest(msg);
    if (needDownload(request.first)) {
        requestDownload(request.first, request.second, 2);
        return;
    }
    const QString localPath = chatDownloads.value(request.first).localPath;
    const QString proposed = IMFiles::downloadsFolder() + QLatin1Char('/') + QFileInfo(localPath).fileName();
    const QString answer =
        IFileChooser::instance()->chooseSaveFile(chatWindowPtr, tr("保存文件"), proposed, QString());
    if (answer.isEmpty() || answer == localPath)
        return;
    if (QFileInfo::exists(answer))
        QFile::remove(answer);
    if (!QFile::copy(localPath, answer))
        saveFailed(answer);
}

void IMManager::onIMFileCancelDownload(QString msg)
{
    const auto request = fileRequest(msg);
    if (request.first.isEmpty()) {
        logMessage("UI", 1, "%s without an address", "IMManager::onIMFileCancelDownload");
        return;
    }
    adaptor->cancelDownload(request.first.toUtf8().constData());
}

void IMManager::onDownloadProgress(const RookSDK::OvDownloadProgress &progress)
{
    const QString url = RookSdkConvert::fromUtf8(progress.url);
    const QString msgId = chatDownloads[url].msgId;
    if (msgId.isEmpty()) {
        logMessage("UI", 1, "%s msgId is empty!", "IMManager::onDownloadProgress");
        return;
    }
    if (statusManager->loaded() && chatWindowPtr)
        chatWindowPtr->updateDownloadProgress(msgId, progress.progress);
}

void IMManager::onDownloadResult(const RookSDK::OvDownloadStatusInfo &result)
{
    const QString url = RookSdkConvert::fromUtf8(result.url);
    const QString filePath = RookSdkConvert::fromUtf8(result.filePath);
    const QString fileName = RookSdkConvert::fromUtf8(result.fileName);
    if (chatWindowPtr)
        chatWindowPtr->onExportDownloadResult(result.status, filePath, fileName, url);
    const auto found = chatDownloads.find(url);
    if (found == chatDownloads.end())
        return;
    found->status = result.status;
    const QString msgId = found->msgId;
    const int action = found->action;
    found->action = 0;
    if (statusManager->loaded() && chatWindowPtr)
        chatWindowPtr->updateDownloadStatus(msgId, result.status);
    if (result.status == 2) {
        if (action == 1)
            _openIMFile(url, filePath, fileName);
        else if (action == 2)
            _saveIMFile(url, filePath, fileName);
        return;
    }
    logMessage("UI", 1, "%s download failed, status=%d, url=%s", "IMManager::onDownloadResult", result.status,
               loggable(url).constData());
    if (msgId.isEmpty())
        logMessage("UI", 1, "%s msgId is empty!", "IMManager::onDownloadResult");
}

void IMManager::_openIMFile(const QString &url, const QString &filePath, const QString &fileName)
{
    const QString name = IMFiles::plainFileName(fileName, url);
    const QString folder = QFileInfo(filePath).absolutePath();
    QString target = QStringLiteral("%1/%2").arg(folder, name);
    if (target != filePath) {
        const bool clash = QFileInfo::exists(target);
        if (QFile::rename(filePath, target)) {
            chatDownloads[url].localPath = target;
        } else if (clash) {
            const QString base = name.section(QLatin1Char('.'), 0, 0);
            const QString extension = name.section(QLatin1Char('.'), -1);
            const QStringList existing = QDir(folder).entryList(
                {QStringLiteral("%1*.%2").arg(base, extension)}, QDir::Files, QDir::Name);
            target = QStringLiteral("%1/%2").arg(folder, IMFiles::numberedName(name, existing));
            if (QFile::rename(filePath, target))
                chatDownloads[url].localPath = target;
            else
                logMessage("UI", 1, "%s rename failed, cachePath=%s, renamedFilepath=%s",
                           "IMManager::_openIMFile", qUtf8Printable(filePath), qUtf8Printable(target));
        }
    } else {
        chatDownloads[url].localPath = target;
    }
    openLocalFile(target, "IMManager::_openIMFile");
}

void IMManager::openLocalFile(const QString &path, const char *where)
{
    // Another participant's program or script is never started: only its folder is shown.
    const QString opened = IMFiles::mayOpenDirectly(path) ? path : QFileInfo(path).absolutePath();
    if (ChatUrlOpener::open(QUrl::fromLocalFile(opened)))
        logMessage("UI", 2, "%s opened localStorePath=%s", where, qUtf8Printable(opened));
    else
        logMessage("UI", 1, "%s failed, localStorePath=%s", where, qUtf8Printable(opened));
}

void IMManager::_saveIMFile(const QString &url, const QString &filePath, const QString &fileName)
{
    const QString downloads = IMFiles::downloadsFolder();
    QString savePath;
    if (fileName.isEmpty()) {
        // The extension of the address's path: a dot in its query names no kind.
        const QString extension = QUrl(url).path().section(QLatin1Char('.'), -1);
        savePath = QStringLiteral("%1/%2.%3").arg(downloads, QFileInfo(filePath).fileName(), extension);
    } else {
        savePath = downloads + QLatin1Char('/') + IMFiles::plainFileName(fileName, url);
    }
    logMessage("UI", 2, "%s savePath=%s", "IMManager::_saveIMFile", qUtf8Printable(savePath));
    const QString answer =
        IFileChooser::instance()->chooseSaveFile(chatWindowPtr, tr("保存文件"), savePath, QString());
    if (answer.isEmpty()) {
        if (QFileInfo(filePath).isFile())
            QFile::remove(filePath);
        return;
    }
    chatDownloads[url].localPath = answer;
    if (answer == filePath)
        return;
    if (!moveFile(filePath, answer)) {
        logMessage("UI", 1, "%s rename failed, cachePath=%s, filePath=%s", "IMManager::_saveIMFile",
                   qUtf8Printable(filePath), qUtf8Printable(answer));
        saveFailed(answer);
    }
}

void IMManager::saveFailed(const QString &path)
{
    logMessage("UI", 1, "%s could not save %s", "IMManager::saveFailed", qUtf8Printable(path));
    if (chatWindowPtr)
        OvToast::instance()->showToast(chatWindowPtr, tr("保存失败"));
}
