/*
 * Drives one embedded page inside a widget and keeps the overlays, the script bridge and the owner
 * in step with it. A load goes to currentPage, directly or, with a module, after the presenter has
 * looked for a local file; its end comes back through ovLoadFinished, which settles the overlays
 * and tells the owner. loadInProgress joins the two ends, and only load(const QUrl &) sets it. The
 * page's address decides about the bridge on each urlChanged and loadFinished, and slots that hand
 * out stored data test the address again. The constructor makes the engine view before the page,
 * because setPage hands the page to it.
 */
#include "ovwebview.h"

#include "loadingview.h"
#include "ovwebenginepage.h"
#include "ovwebenginestart.h"
#include "ovweblinkfilter.h"
#include "ovweblog.h"
#include "ovwebtrust.h"
#include "ovwebviewpresenter.h"
#include "webloadfailview.h"

#include <edition.h>
#include <logging.h>
#include <ovwebenginemodule.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QNetworkProxyFactory>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Compared with the module's moduleType(): redirectMmsPage does nothing for a view whose module
// has another type.
constexpr int kModuleTypeMeetingControl = 4;

// A pop-up extent as the page gave it, but no larger than the screen's; text that is no number stays.
QString boundedExtent(const QString &extent, int available)
{
    // On a screen 1920 wide, "5000" becomes "1920" and "-5" becomes "0"; "800" is in range and
    // "50%" is no number, so both come back as given.
    bool numeric = false;
    const int value = extent.toInt(&numeric);
    return numeric && (value > available || value < 0) ? QString::number(qBound(0, value, available))
                                                       : extent;
}

void logBridgeCall(const char *slot)
{
    logMessage("UI", 2, "line: %d, func: %s", __LINE__, slot);
}

} // namespace

OvWebView::OvWebView(QWidget *parent, OvWebViewDynUpsModule *module)
    : QWidget(parent)
    , module(module)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (IWebEngineFactory *factory = OvWebEngineModule::factory()) {
        OvWebEngineStart::firstViewOpens();
        // Must exist before setPage below, which gives it the page and attaches the bridge.
        engineView = factory->createView(this, this);
        layout->addWidget(engineView->widget());
        setFocusProxy(engineView->widget());
        engineView->setBridgeObject(this);
        logMessage("UI", 2, "%s, webChannel track - register webview, key: qtBridge, value: %p",
                   "OvWebView::OvWebView", static_cast<void *>(this));
    }
    // Applies to the whole application, not just to this view.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    setPage(new OvWebEnginePage(this));
    buildContextMenu();
    // The loading overlay follows the parent's size; a view that does not fill its parent puts it back.
    if (parent)
        parent->installEventFilter(this);

    // Local pages may reach files and remote addresses only when they are a downloaded module's own.
    currentPage->setAttribute(IWebEnginePage::LocalContentCanAccessRemoteUrls, module != nullptr);
    currentPage->setAttribute(IWebEnginePage::LocalContentCanAccessFileUrls, module != nullptr);
    if (module)
        presenter = new OvWebViewPresenter(module, this);
}

OvWebView::~OvWebView()
{
    // The engine's view goes first: the pages it may show are children of this widget.
    delete engineView;
    engineView = nullptr;
    if (dataHandler)
        dataHandler->deleteLater();
    // The overlays are children of the parent widget, not of the view, so they would outlive it on
    // screen. QPointer covers the case that the parent has deleted them first.
    if (loadingView) {
        loadingView->close();
        loadingView->deleteLater();
    }
    if (loadFailView) {
        loadFailView->close();
        loadFailView->deleteLater();
    }
    delete presenter;
}

void OvWebView::buildContextMenu()
{
    contextMenu = new QMenu(this);
    actionOpenInBrowser = contextMenu->addAction(tr("浏览器打开"));
    actionRefresh = contextMenu->addAction(tr("刷新"));
    actionOpenDevTool = contextMenu->addAction(tr("Open Dev Tool"));
    actionCloseDevTool = contextMenu->addAction(tr("Close Dev Tool"));
    connect(actionOpenInBrowser, &QAction::triggered, this, [this] { QDesktopServices::openUrl(url()); });
    connect(actionRefresh, &QAction::triggered, this, &OvWebView::reload);
    connect(actionOpenDevTool, &QAction::triggered, this, &OvWebView::openDevTool);
    connect(actionCloseDevTool, &QAction::triggered, this, &OvWebView::closeDevTool);
}

void OvWebView::load(const QUrl &url)
{
    // Without the engine nothing would ever end the load: the view stays empty, without the loading overlay.
    if (!engineView) {
        logMessage("UI", 1, "[OvWebViewLog] %s refused without the web engine: %s", "OvWebView::load",
                   loggableUrl(url).constData());
        return;
    }
    // Holds the address asked for, not the local file that may replace it; showLoadingView tests
    // it to leave an empty or "about:blank" view without an overlay.
    currentUrlText = url.toString();
    loadInProgress = true;
    if (!presenter) {
        loadingSuppressed = false;
        loadNow(url);
        return;
    }
    // The answer comes later, when the presenter's lookup has ended. An invalid address means
    // there is no local file to show, and the address asked for is loaded instead. That way lifts
    // an earlier hideLoadingView, as does a load without a presenter; a local page leaves the
    // overlay suppressed.
    presenter->toLocalUrl(url, [this, url](const QUrl &local) {
        if (!presenter)
            return;
        if (local.isValid()) {
            showLoadingView();
            logMessage("UI", 2, "[OvWebViewLog] OvWebView::load url = %s", loggableUrl(local).constData());
            currentPage->load(local);
        } else {
            loadingSuppressed = false;
            loadNow(url);
        }
    });
}

void OvWebView::load(const WebEngineHttpRequest &request)
{
    if (!engineView) {
        logMessage("UI", 1, "[OvWebViewLog] %s refused without the web engine: %s", "OvWebView::load",
                   loggableUrl(request.url).constData());
        return;
    }
    currentUrlText = request.url.toString();
    // loadInProgress is not set here, so unless an earlier load is still running, ovLoadFinished
    // only stops the overlay when the request ends.
    showLoadingView(false);
    logMessage("UI", 2, "[OvWebViewLog] %s url = %s", "OvWebView::load",
               loggableUrl(request.url).constData());
    currentPage->load(request);
}

void OvWebView::loadNow(const QUrl &url)
{
    showLoadingView();
    logMessage("UI", 2, "[OvWebViewLog] OvWebView::load url = %s", loggableUrl(url).constData());
    currentPage->load(url);
}

void OvWebView::setUrl(const QUrl &url)
{
    // Goes straight to the page, with no module lookup, no overlay and no loadInProgress: after a
    // finished load its end raises loadFinished but not sigLoadFinished. The same holds for
    // reload().
    currentUrlText = url.toString();
    currentPage->load(url);
}

QUrl OvWebView::url() const
{
    return currentPage->url();
}

void OvWebView::reload()
{
    currentPage->reload();
}

void OvWebView::setPage(OvWebEnginePage *page)
{
    // Many methods use currentPage without a null test, so a null page is ignored; the page
    // already shown would get its connections twice.
    if (!page || page == currentPage)
        return;
    // Drops the lambdas too, as the view is their context object. Otherwise late signals of the
    // old page would move the overlays and the bridge of the new one.
    if (currentPage)
        disconnect(currentPage, nullptr, this, nullptr);
    currentPage = page;
    // Qt calls slots in the order of their connection, so the overlays are settled and
    // sigLoadFinished is out before loadFinished reaches the owner.
    connect(page, &OvWebEnginePage::loadFinished, this, &OvWebView::ovLoadFinished);
    connect(page, &OvWebEnginePage::loadFinished, this, &OvWebView::loadFinished);
    // Pages of other kinds than the view's own see their navigations here only once they happened.
    connect(page, &OvWebEnginePage::urlChanged, this, &OvWebView::followBridgeTrust);
    // A navigation that never commits (refused, "no content", a download) leaves the page where it was
    // without a word of its own: its end sets the trust by the page still shown.
    connect(page, &OvWebEnginePage::loadFinished, this, [this] { followBridgeTrust(currentPage->url()); });
    connect(page, &OvWebEnginePage::urlChanged, this, &OvWebView::urlChanged);
    connect(page, &OvWebEnginePage::renderProcessTerminated, this, [this](int status, int exitCode) {
        logMessage("UI", 2,
                   "[OvWebViewLog] OvWebView::renderProcessTerminated url = %s, terminationStatus = %d, "
                   "exitCode = %d",
                   loggableUrl(url()).constData(), status, exitCode);
    });
    if (engineView && page->enginePage()) {
        engineView->setPage(page->enginePage());
        engineView->setBridgeAttached(true);
    }
}

QObject *OvWebView::bridgeObject() const
{
    return engineView ? engineView->bridgeObject() : nullptr;
}

bool OvWebView::isBridgeAttached() const
{
    return engineView && engineView->isBridgeAttached();
}

void OvWebView::registerScheme(const QString &word)
{
    // A word registered twice is held once and there is no count, so a single unregisterScheme
    // removes it for everyone who registered it.
    schemes.append(word);
    schemes.removeDuplicates();
}

void OvWebView::unregisterScheme(const QString &word)
{
    schemes.removeAll(word);
}

int OvWebView::handleUrl(const QUrl &url)
{
    // For an intercepted link callScheme goes out before the return, so directly connected
    // receivers have already run when the caller sees the result.
    const OvLinkFilterDecision decision = decideLinkFilter(url, schemes, registerTamaro);
    if (decision.result == OvLinkFilterDecision::Intercepted)
        emit callScheme(QUrl(url), decision.word);
    return decision.result;
}

bool OvWebView::isRequestRejectedByScheme() const
{
    const auto *ovPage = qobject_cast<OvWebEnginePage *>(page());
    return ovPage && !ovPage->isAcceptedRequest();
}

void OvWebView::registerWebChannelObject(const QString &name, QObject *object)
{
    // A later object replaces an earlier one. closeEvent withdraws the bridge object only while it
    // is the view itself, so one set here stays.
    if (engineView)
        engineView->setBridgeObject(object);
    logMessage("UI", 2, "%s, webChannel track - register obj, key:%s, value: %p, obj name:%s",
               "OvWebView::registerWebChannelObject", qUtf8Printable(name), static_cast<void *>(object),
               object ? object->metaObject()->className() : "");
}

void OvWebView::setViewDataHandler(OvWebViewDataHandler *handler)
{
    dataHandler = handler;
}

void OvWebView::hideLoadingView()
{
    // Set even when no overlay is up yet: a load still waiting for its module lookup then shows
    // none when the local page starts.
    loadingSuppressed = true;
    if (loadingView && loadingView->isVisible())
        loadingView->stopLoading();
}

void OvWebView::hideLoadFailView()
{
    if (loadFailView && loadFailView->isVisible())
        loadFailView->hide();
}

void OvWebView::forceUpdate(const QUrl &url)
{
    // The presenter calls this with an address it has already mapped; load() would start another
    // lookup.
    logMessage("UI", 2, "[OvWebViewLog] %s url = %s", "OvWebView::forceUpdate", loggableUrl(url).constData());
    currentPage->load(url);
}

QUrl OvWebView::currentlyUrl()
{
    return url();
}

OvWebViewRedirectInfo OvWebView::redirectInfo()
{
    return {pageName, addParams};
}

// --- The page bridge ---

bool OvWebView::mayOpenPopUpOn(const QString &url, const char *slot) const
{
    // A relative address is judged as the page would reach it: "b.html" on a page in folder "a"
    // means "a/b.html" on the same host. An empty text stands for the page's own address.
    const QUrl address = currentPage->url().resolved(QUrl(url));
    if (isConfiguredAddress(address))
        return true;
    logMessage("UI", 1, "[OvWebViewLog] %s refused a pop-up on %s", slot, loggableUrl(address).constData());
    return false;
}

bool OvWebView::isConfiguredAddress(const QUrl &url) const
{
    return isConfiguredPage(url, presenter ? presenter->moduleFolder() : QString());
}

bool OvWebView::isOnConfiguredPage() const
{
    return isConfiguredAddress(currentPage->url());
}

void OvWebView::followBridgeTrust(const QUrl &url)
{
    // A view that has not gone anywhere yet keeps the bridge its owner set up.
    if (url.isEmpty() || url.scheme() == QLatin1String("about"))
        return;
    // Nothing happens when the bridge is already in the wanted state, so urlChanged and
    // loadFinished can both lead here and only real changes are logged.
    const bool wanted = isConfiguredAddress(url);
    if (!engineView || engineView->isBridgeAttached() == wanted)
        return;
    logMessage("UI", 2, "[OvWebViewLog] %s bridge %s for url = %s", "OvWebView::followBridgeTrust",
               wanted ? "attached" : "taken away", loggableUrl(url).constData());
    engineView->setBridgeAttached(wanted);
}

bool OvWebView::pageMayReadCredentials()
{
    // Read afresh on each call, since the page may have navigated in between. The test uses the
    // server's origins rather than isConfiguredAddress, so having the bridge does not by itself
    // entitle a page to the data.
    const QUrl pageUrl = currentPage->url();
    if (isTrustedPageUrl(pageUrl, serverConfigurationOrigins(),
                         presenter ? presenter->moduleFolder() : QString()))
        return true;
    logMessage("UI", 2, "[OvWebViewLog] %s refused for url = %s", "OvWebView::pageMayReadCredentials",
               loggableUrl(pageUrl).constData());
    return false;
}

QString OvWebView::getApiGatewayParams()
{
    logBridgeCall("OvWebView::getApiGatewayParams");
    // Without a handler, or on a page that may not read it, the script gets an empty text and no
    // error. The handler is tested first, so a view without one logs no refusal.
    return dataHandler && pageMayReadCredentials() ? dataHandler->getApiGatewayParams() : QString();
}

void OvWebView::setCacheData(QString key, QString value)
{
    logBridgeCall("OvWebView::setCacheData");
    if (dataHandler && pageMayReadCredentials())
        dataHandler->setCacheData(key, value);
}

QString OvWebView::getCacheData(QString key)
{
    logBridgeCall("OvWebView::getCacheData");
    return dataHandler && pageMayReadCredentials() ? dataHandler->getCacheData(key) : QString();
}

void OvWebView::setMeetingWebviewMinSize(float minWidth, float minHeight)
{
    emit sigSetMeetingWebviewMinSize(minWidth, minHeight);
}

void OvWebView::closeWindow()
{
    emit sigCloseWindow();
}

void OvWebView::noticeCenter(QString msg)
{
    emit sigOnMessage(msg);
}

void OvWebView::PrintLog(QString msg)
{
    logMessage("UI", 2, "[OvWebViewLog] %s %s", "OvWebView::PrintLog", qUtf8Printable(msg));
}

void OvWebView::redirectMmsPage(QString pageName, QString addParams)
{
    logMessage("UI", 2, "[OvWebViewLog] %s pageName = %s, addParams = %s", "OvWebView::redirectMmsPage",
               qUtf8Printable(pageName), qUtf8Printable(addParams));
    if (!module || !presenter || module->moduleType() != kModuleTypeMeetingControl)
        return;
    // Kept in members because the presenter asks for them through redirectInfo() when its lookup
    // ends, not when it starts.
    this->pageName = pageName;
    this->addParams = addParams;
    presenter->toLocalUrl(currentlyUrl(), [this](const QUrl &local) {
        load(local);
        this->pageName.clear();
        this->addParams.clear();
    });
}

void OvWebView::onScheduleMeetingFinished()
{
    logMessage("UI", 2, "[OvWebViewLog] %s", "OvWebView::onScheduleMeetingFinished");
    emit sigScheduleMeetingFinished();
}

void OvWebView::redirect(QString title, QString width, QString height, QString url)
{
    logMessage("UI", 2, "[OvWebViewLog] %s title:%s width:%s  height:%s url:%s", "OvWebView::redirect",
               qUtf8Printable(title), qUtf8Printable(width), qUtf8Printable(height),
               loggableUrl(url).constData());
    // A refused address ends the call without a signal. An accepted one goes out as the page wrote
    // it, so a relative address is still relative for the receiver.
    if (!mayOpenPopUpOn(url, "OvWebView::redirect"))
        return;
    emit sigRedirect(title, width, height, url);
}

void OvWebView::closeRedirect(QString type, QString title, QString width, QString height, QString url,
                              QString closeMsg)
{
    logMessage("UI", 2, "[OvWebViewLog] %s type:%s title:%s width:%s height:%s url:%s closeMsg:%s",
               "OvWebView::closeRedirect", qUtf8Printable(type), qUtf8Printable(title), qUtf8Printable(width),
               qUtf8Printable(height), loggableUrl(url).constData(), qUtf8Printable(closeMsg));
    // Other types go out with address and sizes as given. For "redirect" a refused address drops
    // the whole call, so the owner does not hear of the close either.
    if (type == QLatin1String("redirect")) {
        if (!mayOpenPopUpOn(url, "OvWebView::closeRedirect"))
            return;
        // The page asks for the next pop-up's size; it gets at most the screen.
        const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
        // Without a screen the sizes stay as given. With 1920 x 1040 available, "3000" and "600"
        // become "1920" and "600".
        if (shown) {
            const QSize available = shown->availableGeometry().size();
            width = boundedExtent(width, available.width());
            height = boundedExtent(height, available.height());
        }
    }
    emit sigCloseRedirect(type, title, width, height, url, closeMsg);
}

void OvWebView::postMessage(QString jsonstr, QString type, QString callback)
{
    logMessage("UI", 2, "[OvWebViewLog] %s jsonstr:%s  type:%s  callback:%s", "OvWebView::postMessage",
               qUtf8Printable(jsonstr), qUtf8Printable(type), qUtf8Printable(callback));
    emit sigPostMessage(jsonstr, type, callback);
}

void OvWebView::noticeMeetingSuccess()
{
    logMessage("UI", 2, "[OvWebViewLog] %s ", "OvWebView::noticeMeetingSuccess");
    emit sigNoticeMeetingSuccess();
}

void OvWebView::openSummary(QString jsonStr)
{
    logMessage("UI", 2, "[OvWebViewLog] %s jsonstr:%s", "OvWebView::openSummary", qUtf8Printable(jsonStr));
    emit sigOpenSummary(jsonStr);
}

// --- Overlays ---

void OvWebView::showLoadingView(bool hideFailView)
{
    // The overlay lies on the parent widget, so a view without a parent shows none. sigLoadStarted
    // goes with the overlay: a blank or suppressed load does not raise it.
    if (!currentUrlText.isEmpty() && currentUrlText != QLatin1String("about:blank") && !loadingSuppressed &&
        parentWidget()) {
        // Made on first use and then kept, so whiteBackground counts only at this moment.
        if (!loadingView)
            loadingView = new LoadingView(parentWidget(), whiteBackground);
        placeOverlays();
        loadingView->setIconSize(40, 40);
        loadingView->raise();
        loadingView->startLoading();
        emit sigLoadStarted();
    }
    if (hideFailView && loadFailView)
        loadFailView->hide();
}

void OvWebView::placeOverlays()
{
    for (QWidget *overlay :
         {static_cast<QWidget *>(loadingView.data()), static_cast<QWidget *>(loadFailView.data())}) {
        if (!overlay)
            continue;
        // Overlays and view share the same parent widget, so the view's pos() and size() fit them
        // without conversion.
        overlay->setFixedSize(size());
        overlay->move(pos());
    }
}

void OvWebView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeOverlays();
}

void OvWebView::ovLoadFinished(bool success)
{
    // Taken by ends that load(const QUrl &) did not start, such as a reload or a link followed
    // after the load was done; they raise no sigLoadFinished.
    if (!loadInProgress) {
        logMessage("UI", 2, "[OvWebViewLog] OvWebView::loadFinished no enter loadProcess");
        // A request load waits for no signal, but its loading overlay must not outlast it.
        if (loadingView)
            loadingView->stopLoading();
        return;
    }
    // Must come before the failure branch: a request the link filter kept from loading is no
    // broken page, and the load-failed overlay must not come up for it.
    if (isRequestRejectedByScheme()) {
        logMessage("UI", 2, "[OvWebViewLog] OvWebView::loadFinished request is rejected by scheme");
        emit sigOnRequestRejectedByScheme();
        return;
    }
    logMessage("UI", 2, "[OvWebViewLog] OvWebView::loadFinished success = %d, url = %s", int(success),
               loggableUrl(url()).constData());
    loadInProgress = false;
    if (loadingView && parentWidget())
        loadingView->stopLoading();
    // ignoreFailDisplay drops only the overlay; sigLoadFinished(false) still goes out.
    if (parentWidget() && !success && !failDisplayIgnored) {
        if (!loadFailView) {
            loadFailView = new WebLoadFailView(parentWidget());
            connect(loadFailView, &WebLoadFailView::sigRefreshBtnDidClicked, this, &OvWebView::ovFailReLoad);
        }
        placeOverlays();
        loadFailView->raise();
        loadFailView->show();
    }
    emit sigLoadFinished(success);
}

void OvWebView::ovFailReLoad()
{
    // Nothing is loaded here: the owner has to start the new load when it gets the signal.
    hideLoadFailView();
    emit sigLoadFailedRefresh();
}

// --- Debugging, zoom guard, closing ---

void OvWebView::contextMenuRequested(const QPoint &globalPos)
{
    const bool enabled = isWebViewDebuggingEnabled();
    logMessage("UI", 2, "%s isWebViewDebuggingEnabled = %d", "OvWebView::contextMenuEvent", int(enabled));
    if (enabled)
        contextMenu->exec(globalPos);
}

void OvWebView::openDevTool()
{
    if (!engineView)
        return;
    QScreen *screen = QGuiApplication::screenAt(mapToGlobal(QPoint(0, 0)));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QSize size;
    if (screen) {
        // The width is 70% of the screen's and the height 60% of that width: 1920 gives 1344 x
        // 806. Without a screen the size stays invalid.
        const int width = int(screen->geometry().width() * 0.7);
        size = QSize(width, int(width * 0.6));
    }
    engineView->showDevTools(size);
}

void OvWebView::closeDevTool()
{
    if (engineView)
        engineView->closeDevTools();
}

bool OvWebView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        placeOverlays();
    return QWidget::eventFilter(watched, event);
}

void OvWebView::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // An object set through registerWebChannelObject is not the view's to withdraw.
    if (engineView && engineView->bridgeObject() == this) {
        engineView->setBridgeObject(nullptr);
        logMessage("UI", 2, "%s, webChannel track - deregister obj, value: %p, obj name:%s",
                   "OvWebView::_deregisterObject", static_cast<void *>(this), metaObject()->className());
    }
    closeDevTool();
}

void OvWebView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (engineView)
        engineView->hideDevTools();
}
