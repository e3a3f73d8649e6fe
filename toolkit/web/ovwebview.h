#pragma once

#include "ovwebviewinterfaces.h"

#include <iwebengine.h>

#include <QPointer>
#include <QStringList>
#include <QWidget>

class LoadingView;
class OvWebEnginePage;
class OvWebViewPresenter;
class QAction;
class QMenu;
class WebLoadFailView;

// The client's embedded browser view. It publishes itself to its page as "qtBridge" (the public slots
// below are what page scripts call) while the page is on an origin the client configured, turns links of
// registered words into callScheme instead of a navigation, covers itself with a loading and a load-failed
// overlay, and serves pages of a downloaded module from their local files when its window passed a module.
// The gateway and cache slots answer only pages of the server's hosts or of the view's module folder. GUI
// thread. The engine's view fills the widget; without the engine's module the widget stays empty and
// loads nothing.
class OvWebView : public QWidget, public OvWebViewDynUpsHander, private IWebEngineViewClient
{
    Q_OBJECT
public:
    explicit OvWebView(QWidget *parent, OvWebViewDynUpsModule *module = nullptr);
    ~OvWebView() override;

    void load(const QUrl &url);
    // Loads the request as it is (no module's local files) with the loading overlay but leaves the
    // load-failed overlay; its end raises no load-finished signal of the view's own.
    void load(const WebEngineHttpRequest &request);
    void setUrl(const QUrl &url);
    QUrl url() const;
    void reload();
    // The view shows the page, which is its child.
    void setPage(OvWebEnginePage *page);
    OvWebEnginePage *page() const { return currentPage; }
    // The object page scripts reach as "qtBridge", and whether the shown page has the bridge now.
    QObject *bridgeObject() const;
    bool isBridgeAttached() const;

    void registerScheme(const QString &word);
    void unregisterScheme(const QString &word);
    // -1: no words registered, 0: intercepted (callScheme emitted), 1: let through.
    int handleUrl(const QUrl &url);
    bool isRequestRejectedByScheme() const;
    // The object takes the view's place as the page's "qtBridge"; the name only goes into the log.
    void registerWebChannelObject(const QString &name, QObject *object);
    // The view owns the handler from now on.
    void setViewDataHandler(OvWebViewDataHandler *handler);

    // Whether the address, or the main frame's, is on an origin the client configured (isConfiguredPage).
    bool isConfiguredAddress(const QUrl &url) const;
    bool isOnConfiguredPage() const;
    // The page bridge is attached only while the main frame is on an origin the client configured: called
    // before the main frame goes to url, and again when it has.
    void followBridgeTrust(const QUrl &url);

    void setRegisterTamaro(bool enabled) { registerTamaro = enabled; }
    void ignoreFailDisplay(bool ignore) { failDisplayIgnored = ignore; }
    void setWhiteBackground(bool white) { whiteBackground = white; }
    void hideLoadingView();
    void hideLoadFailView();

    void forceUpdate(const QUrl &url) override;
    QUrl currentlyUrl() override;
    OvWebViewRedirectInfo redirectInfo() override;

signals:
    void loadFinished(bool success);
    void urlChanged(const QUrl &url);
    void callScheme(QUrl url, QString scheme);
    void sigLoadFinished(bool flag);
    void sigLoadStarted();
    void sigLoadFailedRefresh();
    void sigOnMessage(QString msg);
    void sigCloseWindow();
    void sigSetMeetingWebviewMinSize(float widthm, float height);
    void sigScheduleMeetingFinished();
    void sigOnRequestRejectedByScheme();
    void sigRedirect(QString title, QString width, QString height, QString url);
    void sigCloseRedirect(QString type, QString title, QString width, QString height, QString url,
                          QString closeMsg);
    void sigPostMessage(QString jsonstr, QString type, QString callback);
    void sigNoticeMeetingSuccess();
    void sigOpenSummary(QString jsonStr);

public slots:
    QString getApiGatewayParams();
    void setCacheData(QString key, QString value);
    QString getCacheData(QString key);
    void setMeetingWebviewMinSize(float minWidth, float minHeight);
    void closeWindow();
    void noticeCenter(QString msg);
    void PrintLog(QString msg);
    void redirectMmsPage(QString pageName, QString addParams);
    void onScheduleMeetingFinished();
    void redirect(QString title, QString width, QString height, QString url);
    void closeRedirect(QString type, QString title, QString width, QString height, QString url,
                       QString closeMsg);
    void postMessage(QString jsonstr, QString type, QString callback);
    void noticeMeetingSuccess();
    void openSummary(QString jsonStr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void ovLoadFinished(bool success);
    void ovFailReLoad();

private:
    void contextMenuRequested(const QPoint &globalPos) override;
    void buildContextMenu();
    void loadNow(const QUrl &url);
    void showLoadingView(bool hideFailView = true);
    void placeOverlays();
    void openDevTool();
    void closeDevTool();
    bool pageMayReadCredentials();
    // Whether a page's pop-up may show the address: only pages of origins the client configured.
    bool mayOpenPopUpOn(const QString &url, const char *slot) const;

    QStringList schemes;
    QMenu *contextMenu = nullptr;
    QAction *actionOpenInBrowser = nullptr;
    QAction *actionRefresh = nullptr;
    QAction *actionOpenDevTool = nullptr;
    QAction *actionCloseDevTool = nullptr;
    bool registerTamaro = false;
    bool loadingSuppressed = false;
    bool failDisplayIgnored = false;
    bool loadInProgress = false;
    bool whiteBackground = false;
    QString currentUrlText;
    QPointer<LoadingView> loadingView;
    QPointer<WebLoadFailView> loadFailView;
    IWebEngineView *engineView = nullptr;
    OvWebEnginePage *currentPage = nullptr;
    OvWebViewDataHandler *dataHandler = nullptr;
    OvWebViewPresenter *presenter = nullptr;
    OvWebViewDynUpsModule *module = nullptr;
    QString pageName;
    QString addParams;
};
