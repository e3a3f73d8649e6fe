/*
 * Builds the addresses of three web-hosted pages, loads them in views made on demand, and passes
 * what happens in them on as Qt signals. Each constructor gives its OvHomeWebPage a factory for
 * the view. A reload then composes the address from the server configuration, the language, the
 * customer code and, for two of the pages, cloud switches, and ensureView() makes the view if
 * there is none yet. Results come back through the view's load signal, which decides whether the
 * view shows, and through link signals, which are parsed into meeting or live requests. Until a
 * view exists webView() is null, so scripts and configuration changes that find no view are passed
 * over.
 */
#include "ovhomepages.h"

#include "myliveh5window.h"
#include "mylivewebenginepage.h"
#include "ovhomelive.h"
#include "ovhomewebpage.h"
#include "ovhomewebpageaddress.h"
#include "ovhomewebpagepresenter.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <edition.h>
#include <guithread.h>
#include <h5manager.h>
#include <liveplayerwideget.h>
#include <logging.h>
#include <ovcache.h>
#include <ovcapability.h>
#include <ovcloudconfigpresenter.h>
#include <ovnetworkdetector.h>
#include <ovwebenginepage.h>
#include <ovwebview.h>
#include <ovwebviewdatahandlerimpl.h>
#include <uiconfig.h>

#include <QEvent>
#include <QGridLayout>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

#include <iterator>

namespace {
// The list serves both the registration and the check in onCloudConfigChanged, while pageUrl()
// reads the same switches by name. A new switch has to be added here and in pageUrl(), or it
// either reaches no address or changes without a reload.
const char *const myMeetingsCloudKeys[] = {"showCreateMeeting", "enableMeetingShare", "showContact"};

// The comparison is exact and case-sensitive, so "TRUE" or "1" counts as off just as an empty
// value does.
bool cloudSwitchOn(const char *key)
{
    return OvCloudConfigPresenter::instance()->value(QLatin1String(key)) == QLatin1String("true");
}

// Handing the page to the constructor installs the layout on it and makes the page its owner. Zero
// spacing and margins let the web view reach the page's edges.
QGridLayout *makePageLayout(QWidget *page)
{
    auto *layout = new QGridLayout(page);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// A service passed in is used as it is and the pages do not delete it; null selects the shared
// presenter.
OvHomeWebService *serviceOrEngine(OvHomeWebService *service)
{
    return service ? service : OvHomeWebPagePresenter::instance();
}

// Links pass through here on their way to the log, so that the password and securityKey values are
// taken out first. The result is a temporary: callers use constData() inside the log call itself,
// because the pointer is valid only until that statement ends.
QByteArray loggableLink(const QString &link)
{
    return addressWithoutValue(addressWithoutValue(link, QStringLiteral("password")),
                               QStringLiteral("securityKey"))
        .toUtf8();
}
} // namespace

// --- My meetings ---

OvMyMeetingsPage::OvMyMeetingsPage(QWidget *parent, OvHomeWebService *service)
    : BasePagerWidget(parent)
    , service(serviceOrEngine(service))
{
    setObjectName(QStringLiteral("OvMyMeetingsPage"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    gridLayout = makePageLayout(this);
    QStringList keys;
    for (const char *key : myMeetingsCloudKeys)
        keys << QLatin1String(key);
    // The factory runs later, when a view is first needed. This pointer must be set before
    // registerInterface() below, because the notification sent from there can reach
    // onCloudConfigChanged(), which calls webView() and goes through lazyView.
    lazyView = new OvHomeWebPage(this, gridLayout, [this] {
        auto *view = new OvWebView(this, this);
        view->setWhiteBackground(true);
        view->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
        view->setPage(new MyLiveWebEnginePage(view));
        return view;
    });
    // Connected before anything can ask for a view, so connectView() gets to wire the view as soon
    // as it is made.
    connect(lazyView, &OvHomeWebPage::viewCreated, this, &OvMyMeetingsPage::connectView);
    connect(H5Manager::instance(), &H5Manager::sigLivePlayback, this, &OvMyMeetingsPage::onMyLivePlayback);
    // Notifies at once, while there is no view yet: nothing loads before reload.
    OvCloudConfigPresenter::instance()->registerInterface(this, keys, this);
    url = pageUrl(QStringLiteral("allMeeting"));
}

OvMyMeetingsPage::~OvMyMeetingsPage()
{
    // The live window is created without a parent, so Qt does not delete it together with the
    // page.
    if (liveWindow_)
        liveWindow_->deleteLater();
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
}

void OvMyMeetingsPage::connectView(OvWebView *view)
{
    connect(view, &OvWebView::sigRedirect, this, &OvMyMeetingsPage::sigRedirect);
    connect(view, &OvWebView::sigCloseRedirect, this, &OvMyMeetingsPage::sigCloseRedirect);
    connect(view, &OvWebView::sigOpenSummary, this, &OvMyMeetingsPage::sigOpenSummary);
    connect(view, &OvWebView::sigLoadFinished, this, &OvMyMeetingsPage::onLoadFinished);
    connect(view, &OvWebView::sigLoadFailedRefresh, this, [this] { load(url); });
    // The cast holds because the factory in the constructor installs a MyLiveWebEnginePage before
    // it hands the view out. Another page type there needs a change here too.
    connect(static_cast<MyLiveWebEnginePage *>(view->page()), &MyLiveWebEnginePage::sigOpenMyLiveH5Window,
            this, &OvMyMeetingsPage::onOpenMyLiveH5Window);
}

OvWebView *OvMyMeetingsPage::webView() const
{
    return lazyView->view();
}

void OvMyMeetingsPage::onPageCommand(int) {}

RookSDK::OvDynUpsModuleType OvMyMeetingsPage::moduleType()
{
    return RookSDK::OvDynUpsModuleType(14);
}

// A missing key yields an empty string, as the default QVariant converts to one.
QString OvMyMeetingsPage::entry(const QMap<QString, QVariant> &entries)
{
    return entries.value(QStringLiteral("meetingSchedule")).toString();
}

QString OvMyMeetingsPage::extraQuery()
{
    return QString();
}

// Without a server address the result is empty, and load() turns an empty address down. The
// switches are read at each call, so a changed switch or language takes effect only once the
// address is built again. The version item is added last, after the conversion and after the log
// line, so the logged address does not show it.
QString OvMyMeetingsPage::pageUrl(const QString &kind) const
{
    const OvHomeWebServer server = service->server();
    if (server.myMeetingsUrl.isEmpty()) {
        logMessage("UI", 1, "%s no server address", "OvMyMeetingsPage::pageUrl");
        return QString();
    }
    OvMyMeetingsAddressInput input;
    input.base = server.myMeetingsUrl;
    input.language = currentAppLanguage();
    input.customerCode = customerCode();
    input.createRestricted = service->userCreateRestricted();
    input.showCreateMeeting = cloudSwitchOn("showCreateMeeting");
    input.enableMeetingShare = cloudSwitchOn("enableMeetingShare");
    input.showContact = cloudSwitchOn("showContact");
    input.abilities = abilitiesParam();
    input.liveDomain = service->liveDomainUrl();
    input.host = server.host;
    const QString address = service->convertUrl(myMeetingsAddress(input, kind));
    logMessage("UI", 3, "%s %s", "OvMyMeetingsPage::pageUrl", loggableLink(address).constData());
    return withVersionItem(address, buildNumber());
}

// The address is rebuilt on each call to pick up the current language and switches. A sub path is
// joined with a slash: "details/7" asks for the address followed by "/details/7".
void OvMyMeetingsPage::reload(const QString &subPath)
{
    mustBeOnGuiThread("OvMyMeetingsPage::reload");
    url = pageUrl(QStringLiteral("allMeeting"));
    load(subPath.isEmpty() ? url : url + QLatin1Char('/') + subPath);
}

void OvMyMeetingsPage::load(const QString &address)
{
    // Checked before ensureView(), so an empty address does not create a view for nothing.
    if (address.isEmpty()) {
        logMessage("UI", 1, "%s nothing to load", "OvMyMeetingsPage::load");
        return;
    }
    lazyView->ensureView()->load(QUrl(address));
}

// The return value tells whether the callback was accepted, not whether the script ran. With a
// good callback and no view yet, the message is dropped and the result is still true.
bool OvMyMeetingsPage::postMessage(const QString &json, const QString &callback)
{
    const QString script = messageScript(json, callback);
    if (script.isEmpty()) {
        logMessage("UI", 1, "%s refused the callback %s", "OvMyMeetingsPage::postMessage",
                   callback.left(64).toUtf8().constData());
        return false;
    }
    if (webView())
        webView()->page()->runJavaScript(script);
    return true;
}

// Creates the window on first use and hands out the same one afterwards. The pointer is a plain
// one, so code that schedules the window's deletion must also null it, as onSetLiveEnd() and
// closeLiveWindow() do; the next call then makes a new window.
MyLiveH5Window *OvMyMeetingsPage::liveWindow()
{
    if (liveWindow_)
        return liveWindow_;
    liveWindow_ = new MyLiveH5Window;
    connect(liveWindow_, &MyLiveH5Window::sigEnterMyLiveMeeting, this,
            &OvMyMeetingsPage::onEnterMyLiveMeeting);
    connect(liveWindow_, &MyLiveH5Window::sigSetLiveManagerUrl, this, &OvMyMeetingsPage::onSetLiveManagerUrl);
    connect(liveWindow_, &MyLiveH5Window::sigSetLiveEnd, this, &OvMyMeetingsPage::onSetLiveEnd);
    connect(liveWindow_, &MyLiveH5Window::sigMyLiveOpenMeetingControl, this,
            &OvMyMeetingsPage::sigMyLiveOpenMeetingControl);
    return liveWindow_;
}

void OvMyMeetingsPage::onSetLiveManagerUrl(const QString &requestUrl)
{
    mustBeOnGuiThread("OvMyMeetingsPage::onSetLiveManagerUrl");
    // Kept in the field as well as emitted, because onEnterMyLiveMeeting() sends it along with
    // sigLiveStart. If no manager address came before, that signal carries an empty one.
    liveManagerUrl =
        liveManagerAddressFor(requestUrl, service->securityKey(), "OvMyMeetingsPage::onSetLiveManagerUrl");
    emit sigSetLiveManagerUrl(liveManagerUrl);
}

void OvMyMeetingsPage::onEnterMyLiveMeeting(const QString &requestUrl)
{
    const OvLiveMeetingLink link = parseLiveMeetingLink(requestUrl);
    if (link.livingNo.isEmpty())
        return;
    // Written before the signal goes out, so directly connected slots already find the value in
    // the cache.
    OvCache::instance()->set(true, cacheKeyUseMicCameraMuteDefault());
    emit sigLiveStart(link.livingNo, link.liveId, liveManagerUrl);
}

void OvMyMeetingsPage::onSetLiveEnd()
{
    // This slot runs inside a signal of that very window, so it must not be deleted on the spot;
    // deleteLater() waits until control is back in the event loop.
    if (liveWindow_)
        liveWindow_->deleteLater();
    // Nulled at once, so that a liveWindow() call before the deferred deletion makes a new window
    // instead of returning the dying one.
    liveWindow_ = nullptr;
    emit sigSSetLiveEnd();
}

void OvMyMeetingsPage::onMyLivePlayback(const QString &requestUrl)
{
    playLiveRecording(player, this, requestUrl);
}

// Unlike onSetLiveEnd(), this closes the window first and emits no sigSSetLiveEnd.
void OvMyMeetingsPage::closeLiveWindow()
{
    if (!liveWindow_)
        return;
    liveWindow_->close();
    liveWindow_->deleteLater();
    liveWindow_ = nullptr;
}

void OvMyMeetingsPage::onOpenMyLiveH5Window(const QString &link)
{
    // A link that is no meeting link may still be the live management page, which opens in the
    // live window; any other is logged and refused. For meeting links the two numbers are tested
    // separately: a call number leads to sigMeetingStart, a meeting number to sigCompereStart.
    const OvHomeMeetingLink meeting = parseMeetingLink(link);
    if (meeting.kind == OvHomeMeetingLink::None) {
        if (!link.contains(QLatin1String("/live/liveVideo/pcclient/manage"))) {
            logMessage("UI", 1, "%s refused %s", "OvMyMeetingsPage::onOpenMyLiveH5Window",
                       loggableLink(link).constData());
            return;
        }
        MyLiveH5Window *window = liveWindow();
        window->setTitle(tr("直播"));
        window->show();
        window->loadUrl(link);
        return;
    }
    if (!meeting.callNumber.isEmpty())
        emit sigMeetingStart(meeting.callNumber, meeting.scheduledMeetingId, meeting.startTime);
    if (!meeting.meetingNumber.isEmpty())
        emit sigCompereStart(meeting.scheduledMeetingId, meeting.meetingNumber, meeting.title);
    // Read by onLoadFinished(), which keeps the view visible after a failed load once a meeting
    // link has been handled.
    meetingRequested = true;
}

void OvMyMeetingsPage::onLoadFinished(bool ok)
{
    OvWebView *view = webView();
    const QString current = view->url().toString();
    const bool known =
        current.contains(QLatin1String("#/details")) || current.contains(QLatin1String("/meetingSchduler"));
    // A failed load is still shown if a meeting was requested, or if the address is a known one
    // and the network is up. For example, a failure at "#/details" stays visible online, but
    // offline it hides the view unless a meeting was requested.
    view->setVisible(ok || meetingRequested || (known && OvNetworkDetector::instance()->isOnline()));
}

void OvMyMeetingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    for (const char *key : myMeetingsCloudKeys) {
        // Without a view there is nothing to refresh, and this also keeps the notification during
        // construction from loading anything.
        if (config.contains(QLatin1String(key)) && webView())
            reload(QString());
    }
}

void OvMyMeetingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        if (liveWindow_)
            liveWindow_->setWindowTitle(tr("直播"));
        // The language is part of the address, so a page already made has to be loaded again to
        // change its texts.
        if (webView())
            reload(QString());
    }
    BasePagerWidget::changeEvent(event);
}

void OvMyMeetingsPage::closeEvent(QCloseEvent *event)
{
    // The live window has no parent and would otherwise stay open after the page closes.
    if (liveWindow_)
        liveWindow_->close();
    BasePagerWidget::closeEvent(event);
}

// --- Contacts ---

AddressBookPage::AddressBookPage(const QString &url, QWidget *parent, OvHomeWebService *service)
    : BasePagerWidget(parent)
    , service(serviceOrEngine(service))
{
    setObjectName(QStringLiteral("AddressBookPage"));
    resize(485, 378);
    setWindowTitle(tr("Form"));
    gridLayout = makePageLayout(this);
    // The signals are connected inside the factory, so they exist as soon as the view does. The
    // refresh handler reads m_pageUrl when it runs and so loads the address of the latest reload.
    lazyView = new OvHomeWebPage(this, gridLayout, [this] {
        auto *view = new OvWebView(this, this);
        view->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
        auto *page = new MyLiveWebEnginePage(view);
        view->setPage(page);
        connect(page, &MyLiveWebEnginePage::sigOpenMyLiveH5Window, this,
                &AddressBookPage::onOpenMyLiveH5Window);
        connect(view, &OvWebView::sigLoadFinished, this, &AddressBookPage::onLoadFinished);
        connect(view, &OvWebView::sigLoadFailedRefresh, this,
                [this] { lazyView->ensureView()->load(QUrl(m_pageUrl)); });
        return view;
    });
    // Only stores the address given by the caller; loading starts with reload(), which replaces it
    // with the server's contacts address.
    m_pageUrl = addressFrom(url);
}

QString AddressBookPage::addressFrom(const QString &base) const
{
    if (base.isEmpty()) {
        logMessage("UI", 1, "%s no server address", "AddressBookPage::addressFrom");
        return QString();
    }
    QString address = base;
    // The base address carries "zh-CN" as its language part, and each occurrence is swapped before
    // the conversion. With en-US as the current language, "/zh-CN/contact" becomes
    // "/en-US/contact".
    address.replace(QLatin1String("zh-CN"), currentAppLanguage());
    return contactsAddress(service->convertUrl(address), currentAppLanguage(), customerCode());
}

void AddressBookPage::reload()
{
    mustBeOnGuiThread("AddressBookPage::reload");
    m_pageUrl = addressFrom(service->server().contactsUrl);
    if (!m_pageUrl.isEmpty())
        lazyView->ensureView()->load(QUrl(m_pageUrl));
}

OvWebView *AddressBookPage::webView() const
{
    return lazyView->view();
}

void AddressBookPage::onPageCommand(int) {}

RookSDK::OvDynUpsModuleType AddressBookPage::moduleType()
{
    // The capability is asked at each call, so the answer follows its current state.
    return RookSDK::OvDynUpsModuleType(OvCapability::instance()->hasCapability(15) ? 12 : 7);
}

QString AddressBookPage::entry(const QMap<QString, QVariant> &entries)
{
    return entries.value(QStringLiteral("contact")).toString();
}

QString AddressBookPage::extraQuery()
{
    return QString();
}

void AddressBookPage::onLoadFinished(bool ok)
{
    // Once a link has been handled, a failed load also shows the view and emits sigLoadFinished.
    // The view exists here, since the signal comes from it.
    if (ok || linkHandled) {
        webView()->show();
        emit sigLoadFinished();
    } else {
        webView()->hide();
    }
}

void AddressBookPage::onOpenMyLiveH5Window(const QString &link)
{
    logMessage("UI", 2, "onOpenMyLiveH5Window:%s", loggableLink(link).constData());
    const OvHomeMeetingLink meeting = parseMeetingLink(link);
    // The kind and its number must both fit before a signal goes out: a call link without a call
    // number starts nothing, though linkHandled is still set below.
    if (meeting.kind == OvHomeMeetingLink::Call && !meeting.callNumber.isEmpty())
        emit sigMeetingStart(meeting.callNumber, meeting.scheduledMeetingId, meeting.password, QString());
    if (meeting.kind == OvHomeMeetingLink::HostMeeting && !meeting.meetingNumber.isEmpty())
        emit sigCompereStart(meeting.scheduledMeetingId, meeting.meetingNumber, meeting.title);
    linkHandled = true;
}

void AddressBookPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
    BasePagerWidget::changeEvent(event);
}

// --- Cloud folder ---

constexpr int FolderPage::retryDelaysMs[];

FolderPage::FolderPage(const QString &url, QWidget *parent, bool newModule, OvHomeWebService *service)
    : BaseWidget(parent, false, false)
    , service(serviceOrEngine(service))
    , newModule(newModule)
{
    setObjectName(QStringLiteral("FolderPage"));
    resize(383, 311);
    gridLayout = makePageLayout(this);
    lazyView = new OvHomeWebPage(this, gridLayout, [this] {
        auto *view = new OvWebView(this, this);
        view->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
        view->setPage(new OvWebEnginePage(view));
        connect(view, &OvWebView::sigLoadFinished, this, &FolderPage::onLoadFinished);
        // A refresh asked for by the user starts the count over, so a further failure gets the
        // full row of automatic retries again.
        connect(view, &OvWebView::sigLoadFailedRefresh, this, [this] {
            failedLoads = 0;
            loadAgain();
        });
        connect(view, &OvWebView::sigOpenSummary, this, &FolderPage::sigOpenSummary);
        return view;
    });
    // Has to follow the creation of lazyView, which onCloudConfigChanged() reaches through
    // webView().
    OvCloudConfigPresenter::instance()->registerInterface(this, {QStringLiteral("showContact")}, this);
    QString address = url;
    address.replace(QLatin1String("zh-CN"), currentAppLanguage());
    // Here the bare name service would mean the constructor's parameter, which may be null;
    // this->service is the one already resolved. The contact item is passed as true at this point,
    // while reload() takes it from the cloud switch.
    m_pageUrl =
        folderAddress(this->service->convertUrl(address), currentAppLanguage(), customerCode(), true, false);
    connect(OvNetworkDetector::instance(), &OvNetworkDetector::sigNetworkStateChanged, this,
            &FolderPage::onNetworkStateChanged);
    connect(H5Manager::instance(), &H5Manager::sigNoticeParentCallback, this,
            &FolderPage::onNoticeParentCallback);
}

FolderPage::~FolderPage()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    // The download view was made without a parent, so the page deletes it itself; if no download
    // ever came the pointer is null and delete does nothing.
    delete m_downloadView;
}

OvWebView *FolderPage::webView() const
{
    return lazyView->view();
}

RookSDK::OvDynUpsModuleType FolderPage::moduleType()
{
    return RookSDK::OvDynUpsModuleType(newModule ? 13 : 8);
}

QString FolderPage::entry(const QMap<QString, QVariant> &entries)
{
    return entries.value(QStringLiteral("myFolder")).toString();
}

QString FolderPage::extraQuery()
{
    return QString();
}

void FolderPage::reload(bool sortByCleanTime)
{
    mustBeOnGuiThread("FolderPage::reload");
    const QString base = service->server().folderUrl;
    if (base.isEmpty()) {
        logMessage("UI", 1, "%s no server address", "FolderPage::reload");
        return;
    }
    m_pageUrl = folderAddress(base, currentAppLanguage(), customerCode(), cloudSwitchOn("showContact"),
                              sortByCleanTime);
    // The address with the version item is kept apart from m_pageUrl, so that retries repeat
    // exactly what was loaded while pageUrl() returns the plain address.
    m_loadedUrl = withVersionItem(m_pageUrl, buildNumber());
    failedLoads = 0;
    lazyView->ensureView()->load(QUrl(m_loadedUrl));
}

// Does nothing before the first successful reload(). A retry still waiting when reload() runs
// loads the new address, because the field is read only when the timer fires.
void FolderPage::loadAgain()
{
    if (!m_loadedUrl.isEmpty())
        lazyView->ensureView()->load(QUrl(m_loadedUrl));
}

void FolderPage::loadUrl(const QString &url)
{
    const QUrl address(url);
    if (address.scheme() != QLatin1String("https") && address.scheme() != QLatin1String("http")) {
        logMessage("UI", 1, "%s refused %s", "FolderPage::loadUrl", loggableLink(url).constData());
        return;
    }
    // Made only when a download comes, so that an idle home window starts no web engine.
    if (!m_downloadView)
        m_downloadView = new OvWebView(nullptr);
    m_downloadView->load(address);
    m_downloadView->show();
}

void FolderPage::onLoadFinished(bool ok)
{
    OvWebView *view = webView();
    const QString current = view->url().toString();
    const bool online = OvNetworkDetector::instance()->isOnline();
    if (folderLoadShown(ok, current, online)) {
        // A shown load ends the row of failures, so the next failure waits the shortest delay
        // again.
        failedLoads = 0;
        view->show();
        view->hideLoadFailView();
        emit sigLoadFinished();
        return;
    }
    logMessage("UI", 2, "FolderPage loadFinished isOk=%d, url=%s, inOnline=%d", 0,
               loggableLink(current).constData(), int(online));
    // A server that is down is asked a few times, further apart each time; then the overlay offers the retry.
    if (failedLoads >= int(std::size(retryDelaysMs)))
        return;
    // The delay is picked with the old count, which then goes up: failures one to three wait 1000,
    // 2000 and 4000 ms, and the fourth finds the count at 3 and returns above. With the page as
    // context object, the timer does not fire once the page is gone.
    QTimer::singleShot(retryDelaysMs[failedLoads++], this, &FolderPage::loadAgain);
}

void FolderPage::onNetworkStateChanged(bool online)
{
    logMessage("UI", 2, "%s isOnline=%d", "FolderPage::onNetworkStateChanged", int(online));
    // The page's script gets '1' for online and '0' for offline. No view is made just to deliver
    // this.
    if (webView())
        webView()->page()->runJavaScript(
            QStringLiteral("window.NetworkStateChanged('%1');").arg(online ? 1 : 0));
}

void FolderPage::onNoticeParentCallback(const QString &url, const QString &callback, const QString &fromPage)
{
    logMessage("UI", 2, "%s,noticeParent: url:%s", "FolderPage::onNoticeParentCallback",
               loggableLink(url).constData());
    // The signal comes from the shared H5Manager, so calls meant for other pages arrive here too
    // and are dropped without a warning.
    if (fromPage != QLatin1String("folder") || callback.isEmpty())
        return;
    const QString script = callbackScript(callback);
    if (script.isEmpty()) {
        logMessage("UI", 1, "%s refused the callback %s", "FolderPage::onNoticeParentCallback",
                   callback.left(64).toUtf8().constData());
        return;
    }
    if (webView())
        webView()->page()->runJavaScript(script);
}

void FolderPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    // The switch is part of the folder address, hence the new load. It passes false, so a list
    // opened in clean-time order comes back without that order.
    if (config.contains(QStringLiteral("showContact")) && webView())
        reload(false);
}
