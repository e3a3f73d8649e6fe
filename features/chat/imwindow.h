#pragma once

#include "imwebenginepage.h"

#include <baseframelesswidget.h>

class IMWebView;
class ImageButton;
class QLabel;

// The chat window: a frameless 360 x 580 top-level window with its own title bar and the chat page
// below it. It passes the host and hold flags to the page once they are known (again after every load)
// and reports the page's calls and its own hiding, closing and restoring through signals. The close
// button only hides it. GUI thread.
class IMWindow : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit IMWindow(QWidget *parent = nullptr, IMWebEnginePage::LogSink engineLog = {});

    void loadUrl(const QString &url);
    void setHost(bool host);
    void setHold(bool hold);
    void updateDownloadProgress(const QString &msgId, double progress);
    void updateDownloadStatus(const QString &msgId, int status);
    // An export download's result, for the view that asked for it.
    void onExportDownloadResult(int status, const QString &filePath, const QString &fileName,
                                const QString &url);

    IMWebView *webView() const { return view; }

signals:
    void sigMessageFromH5(QString msg);
    void sigWithdrawMsg(QString msg);
    void sigIMFileSaveAs(QString msg);
    void sigIMFileOpen(QString msg);
    void sigIMFileCancelDownload(QString msg);
    void sigIMWindowDidClosed();
    void sigIMWindowDidHide();
    void sigIMWindowDidDeminiaturize();
    void sigExportRequested(QString url);

public slots:
    void onMessageFromH5(QString msg);
    void onWithdrawMsg(QString msg);
    void onIMFileSaveAs(QString msg);
    void onIMFileOpen(QString msg);
    void onIMFileCancelDownload(QString msg);
    void onMaxOrNormal();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void onWindowStateChanged(Qt::WindowStates state) override;

private:
    void setupUi();
    void retranslateUi();
    void sendFlags();
    void applyRestore(bool maximized);

    int holdState = -1;
    int hostState = -1;
    IMWebView *view = nullptr;
    int closedByButton = 1;
    QLabel *lb_title = nullptr;
    ImageButton *bt_min = nullptr;
    ImageButton *bt_max = nullptr;
    ImageButton *bt_close = nullptr;
};
