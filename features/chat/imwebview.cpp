#include "imwebview.h"

#include "imfiles.h"
#include "imwindow.h"

#include <filechooser.h>
#include <logging.h>
#include <ovwebviewdatahandlerimpl.h>

#include <QFile>
#include <QFileInfo>

IMWebView::IMWebView(IMWindow *parent, IMWebEnginePage::LogSink engineLog)
    : OvWebView(parent)
{
    setObjectName(QStringLiteral("IMWebView"));
    resize(400, 300);
    setViewDataHandler(new OvWebViewDataHandlerImpl(this));
    auto *page = new IMWebEnginePage(this, std::move(engineLog));
    // Queued: the save dialog must not run inside the navigation callback.
    connect(page, &IMWebEnginePage::sigSaveChatMsg, this, &IMWebView::onSaveChatMsg, Qt::QueuedConnection);
    setPage(page);
}

void IMWebView::loadUrl(const QString &url)
{
    if (!url.isEmpty())
        load(QUrl(url));
}

void IMWebView::run(const QString &script, const QString &what)
{
    page()->runJavaScript(script, [what](const QVariant &result) {
        logMessage("UI", 2, "%s js result: %s", qUtf8Printable(what), qUtf8Printable(result.toString()));
    });
}

void IMWebView::isHost(bool host)
{
    if (url().toString() == QLatin1String("about:blank"))
        return;
    run(QStringLiteral("window.isHost(%1)").arg(host ? "true" : "false"),
        QStringLiteral("IMWebView::isHost ==> isHost=%1,").arg(int(host)));
}

void IMWebView::onHold(bool hold)
{
    if (url().toString() == QLatin1String("about:blank"))
        return;
    run(QStringLiteral("window.isHold(%1)").arg(hold ? "true" : "false"),
        QStringLiteral("IMWebView::onHold ==> onHold=%1,").arg(int(hold)));
}

QString IMWebView::quotedArgument(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\''), QLatin1String("\\'"));
    // A line break would end the script's string.
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

void IMWebView::imFileDownloadProgress(const QString &msgId, double progress)
{
    page()->runJavaScript(QStringLiteral("window.imFileDownloadProgress(%1, %2)")
                              .arg(quotedArgument(msgId), QString::number(progress, 'g', -1)));
}

void IMWebView::imFileDownloadStatus(const QString &msgId, int status)
{
    run(QStringLiteral("window.imFileDownloadStatus(%1, %2)").arg(quotedArgument(msgId)).arg(status),
        QStringLiteral("IMWebView::imFileDownloadStatus ==> msgId=%1, status=%2,").arg(msgId).arg(status));
}

void IMWebView::close()
{
    run(QStringLiteral("window.closeWs()"), QStringLiteral("IMWebView::close ==>"));
    OvWebView::close();
}

void IMWebView::messageFromH5(QString msg)
{
    emit sigMessageFromH5(msg);
}

void IMWebView::withdrawMsg(QString msg)
{
    emit sigWithdrawMsg(msg);
}

void IMWebView::imFileSaveAs(QString msg)
{
    emit sigIMFileSaveAs(msg);
}

void IMWebView::imFileOpen(QString msg)
{
    emit sigIMFileOpen(msg);
}

void IMWebView::imFileCancelDownload(QString msg)
{
    emit sigIMFileCancelDownload(msg);
}

void IMWebView::onSaveChatMsg(QString url)
{
    saveChatUrl = url;
    emit sigExportRequested(url);
}

void IMWebView::onDownloadResult(int status, const QString &filePath, const QString &fileName,
                                 const QString &url)
{
    if (saveChatUrl.isEmpty() || url != saveChatUrl)
        return;
    if (status != 2) {
        logMessage("UI", 1, "%s download failed, status=%d, url=%s", "IMWebView::onDownloadResult", status,
                   QUrl(url).adjusted(QUrl::RemoveQuery).toString().toUtf8().constData());
        return;
    }
    const QString proposed =
        IMFiles::downloadsFolder() + QLatin1Char('/') + IMFiles::plainFileName(fileName, url);
    const QString answer =
        IFileChooser::instance()->chooseSaveFile(this, tr("保存文件"), proposed, tr("Text file(*.txt);"));
    if (answer.isEmpty()) {
        if (QFileInfo(filePath).isFile())
            QFile::remove(filePath);
        return;
    }
    if (answer == filePath)
        return;
    if (QFileInfo::exists(answer))
        QFile::remove(answer);
    if (!QFile::rename(filePath, answer) && !(QFile::copy(filePath, answer) && QFile::remove(filePath))) {
        logMessage("UI", 1, "%s rename failed, filePath=%s", "IMWebView::onDownloadResult",
                   qUtf8Printable(answer));
        emit sigExportSaveFailed(answer);
    }
}
