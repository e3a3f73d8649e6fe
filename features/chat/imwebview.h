#pragma once

#include "imwebenginepage.h"

#include <ovwebview.h>

class IMWindow;

// The chat page's view and its "qtBridge": the page calls the five slots below with JSON texts, which go
// on unchanged as signals; the client calls the page's window functions (their results are logged). The
// page's chat export is downloaded through the owner (sigExportRequested, onDownloadResult) and saved
// where the user picks. GUI thread.
class IMWebView : public OvWebView
{
    Q_OBJECT
public:
    IMWebView(IMWindow *parent, IMWebEnginePage::LogSink engineLog);

    void loadUrl(const QString &url);
    void isHost(bool host);
    void onHold(bool hold);
    void imFileDownloadProgress(const QString &msgId, double progress);
    void imFileDownloadStatus(const QString &msgId, int status);
    // Tells the page to close its connection, then closes the view.
    void close();

    // The script text of a call with a quoted message id (backslashes and single quotes escaped).
    static QString quotedArgument(const QString &text);

signals:
    void sigMessageFromH5(QString msg);
    void sigWithdrawMsg(QString msg);
    void sigIMFileSaveAs(QString msg);
    void sigIMFileOpen(QString msg);
    void sigIMFileCancelDownload(QString msg);
    // The export at url is to be downloaded into the application data root.
    void sigExportRequested(QString url);
    // The chosen export could not be put in place.
    void sigExportSaveFailed(QString path);

public slots:
    void messageFromH5(QString msg);
    void withdrawMsg(QString msg);
    void imFileSaveAs(QString msg);
    void imFileOpen(QString msg);
    void imFileCancelDownload(QString msg);

    void onSaveChatMsg(QString url);
    void onDownloadResult(int status, const QString &filePath, const QString &fileName, const QString &url);

private:
    void run(const QString &script, const QString &what);

    QString saveChatUrl;
};
