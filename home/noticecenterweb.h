#pragma once

#include <baseframelesswidget.h>
#include <ovwebviewinterfaces.h>

#include <QStringList>

class ImageButton;
class OvHomeWebService;
class OvWebView;
class QLabel;

// The notice pages of the platform (message centre, announcement pop-up, one message's details) in a
// small frameless window. Messages posted before the page is ready wait in order and reach
// `window.recvMessage` after the first load. The view, and with it the web engine's processes, is made at
// the first show or preparePage, never for a window that is not about to be seen. A null service means the
// engine's. GUI thread only.
class NoticeCenterWeb : public BaseFramelessWidget, public OvWebViewDynUpsModule
{
    Q_OBJECT
public:
    explicit NoticeCenterWeb(QWidget *parent = nullptr, OvHomeWebService *service = nullptr);
    ~NoticeCenterWeb() override;

    // kind 0 message centre, 1 announcement, 2 one message.
    void loadUrl(const QString &title, int kind);
    void postMessage(const QString &jsonText);
    // Builds the view and loads the page while the window stays hidden, for a window that shows once its
    // page has laid itself out.
    void preparePage();
    // Keeps unreadNum for the page and returns the pop-up's height for the message; 0: no pop-up.
    int popupHeightForMessage(const QString &jsonText, int unreadNum);
    bool isPopupMessage(const QString &jsonText) const;
    void hideLoadingView();
    QString pageUrl() const { return pageUrl_; }
    OvWebView *webView() const { return view; }

    // The notice page's address; empty for an unknown kind or without a base.
    static QString noticeUrl(const QString &base, int profileId, const QString &securityKey,
                             const QString &language, int random, int kind);
    // The message as the page takes it: "imgUrls" from "extra" joined by commas, no "extra", "unreadNum".
    static QString convertMessage(const QString &jsonText, int unreadNum);
    static constexpr int retryDelaysMs[] = {1000, 2000, 4000};

    RookSDK::OvDynUpsModuleType moduleType() override;
    QString entry(const QMap<QString, QVariant> &entries) override;
    QString extraQuery() override;

public slots:
    void noticeCenter(const QString &msg);
    void closeClick();

signals:
    void onReceiveH5Msg(const QString &msg);
    void sigCloseAction();

protected:
    void showEvent(QShowEvent *event) override;

private:
    OvWebView *ensureView();
    void onLoadFinished(bool ok);
    void postNow(const QString &jsonText);
    void loadPage();

    OvHomeWebService *service;
    QWidget *container;
    QLabel *titleLabel;
    ImageButton *bt_close;
    OvWebView *view = nullptr;
    QString pageUrl_;
    int unreadCount = 0;
    bool pageReady = false;
    QStringList pendingMessages;
    int failedLoads = 0;
    bool loadingHidden = false;
};
