#pragma once

#include <baseframelesswidget.h>
#include <ovwebviewinterfaces.h>

#include <QString>
#include <QUrl>

#include <functional>

class IWebEngineDownload;
class ImageButton;
class OvWebView;
class QLabel;

// The live transcription window: the meeting service's caption history page, which is given the join time,
// the caption language and every caption once it has subscribed, and exports the captions as downloads
// saved where the user chooses. The page's "openbrowser" links open web addresses only. A close from its
// title bar or the window system only asks (closeWindow); forceClose closes it. GUI thread only.
class HistorySubtitleWidget : public BaseFramelessWidget, public OvWebViewDynUpsModule
{
    Q_OBJECT
public:
    using UrlOpener = std::function<bool(const QUrl &)>;

    explicit HistorySubtitleWidget(QWidget *parent = nullptr);

    void loadUrl(const QString &url);
    QString url() const { return m_url; }
    void sendHistorySubtitleJoinTime(qint64 timeStamp);
    void sendHistorySubtitleLangType(int type);
    void sendMessage(const QString &message);
    void forceClose();
    OvWebView *webView() const { return m_view; }

    RookSDK::OvDynUpsModuleType moduleType() override;
    QString entry(const QMap<QString, QVariant> &entries) override;
    QString extraQuery() override;

    // The message as the body of a single-quoted script string.
    static QString scriptString(const QString &message);
    // Null restores the system's handler; tests record the addresses instead.
    static void setUrlOpener(UrlOpener opener);

signals:
    // The user asked to close.
    void closeWindow();
    // The page asked for the caption stream.
    void sigSubscribeHistorySubtitle();

public slots:
    void onCallScheme(const QUrl &url, const QString &scheme);

protected:
    void closeEvent(QCloseEvent *event) override;
    void onWindowStateChanged(Qt::WindowStates state) override;

private:
    void buildForm();
    void onDownloadRequested(IWebEngineDownload *download);
    void openBrowser(const QString &link);
    void setRestore(bool restore);

    OvWebView *m_view = nullptr;
    QLabel *m_title = nullptr;
    ImageButton *m_minimize = nullptr;
    ImageButton *m_maximize = nullptr;
    ImageButton *m_close = nullptr;
    QString m_url;
    bool m_closedByProgram = false;
};
