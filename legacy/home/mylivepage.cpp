/*
 * Shows the server's live list in a web view and turns the links clicked there into a management
 * window, a download or a recording player. Construction wires the parts but loads nothing;
 * reload() builds the address from the engine's configuration and the cloud switches and passes it
 * to load(). The management window reports back through the signals connected in liveWindow(). Its
 * live-manager address is kept and sent along with the start signal, so it has to arrive before
 * the meeting is entered to be included.
 */
#include "mylivepage.h"

#include "legacywebaddress.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <comperewindow.h>
#include <edition.h>
#include <engineconnect.h>
#include <filechooser.h>
#include <h5manager.h>
#include <liveplayerwideget.h>
#include <logging.h>
#include <myliveh5window.h>
#include <mylivewebenginepage.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovdownloadoffer.h>
#include <ovhomelive.h>
#include <ovhomewebpageaddress.h>
#include <ovnetworkdetector.h>
#include <ovwebview.h>
#include <ovwebviewdatahandlerimpl.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>
#include <uiconfig.h>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

using RookSdkConvert::fromUtf8;

namespace {
// Only the exact text "true" counts as on; "True", "1" and an empty value all read as off.
bool liveCloudSwitchOn(const char *key)
{
    return OvCloudConfigPresenter::instance()->value(QLatin1String(key)) == QLatin1String("true");
}

// Takes the securityKey value out of an address before it is logged. Use it for any further log
// line that prints one.
QByteArray loggable(const QString &address)
{
    return addressWithoutValue(address, QStringLiteral("securityKey")).toUtf8();
}
} // namespace

MyLivePage::MyLivePage(const QString &, QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("MyLivePage"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // The process's proxy set-up is left alone: the client's own proxy settings apply to this page too.
    OvCloudConfigPresenter::instance()->registerInterface(
        this,
        {QStringLiteral("showLiveRecord"), QStringLiteral("enableShareLive"), QStringLiteral("showContact")},
        this);
    _webView = new OvWebView(this, this);
    _webView->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
    auto *page = new MyLiveWebEnginePage(_webView);
    _webView->setPage(page);
    gridLayout->addWidget(_webView);

    connect(page, &MyLiveWebEnginePage::sigOpenMyLiveH5Window, this, &MyLivePage::onOpenMyLiveH5Window);
    connect(page, &MyLiveWebEnginePage::sigDownloadInvitationCodes, this,
            &MyLivePage::onDownloadInvitationCodes);
    connect(H5Manager::instance(), &H5Manager::sigLivePlayback, this, &MyLivePage::onMyLivePlayback);
    connect(_webView, &OvWebView::sigLoadFinished, this, &MyLivePage::onWebLoadFinished);
    // The address is built afresh here, so a retry picks up switches or a language that changed
    // since the failed load.
    connect(_webView, &OvWebView::sigLoadFailedRefresh, this, [this] { load(buildLiveListUrl()); });
    // The types are registered before the connection is made, because Qt can only queue a signal's
    // argument to another thread when it knows the argument's meta type.
    registerRookSdkMetaTypes();
    connectEngine(RookSdkAdaptor::getInstance(), &RookSdkAdaptor::sigDownloadResult, this,
                  &MyLivePage::onDownloadResult);
}

// Unregistering comes first, so no cloud change reaches a page that is being torn down. Both
// windows need explicit release here; the live window is created without a parent, so Qt would not
// delete it with the page.
MyLivePage::~MyLivePage()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    if (_liveWindow)
        _liveWindow->deleteLater();
    if (_playerWindow) {
        _playerWindow->close();
        delete _playerWindow;
    }
}

RookSDK::OvDynUpsModuleType MyLivePage::moduleType()
{
    return RookSDK::OvDynUpsModuleType(6);
}

QString MyLivePage::entry(const QMap<QString, QVariant> &entries)
{
    return entries.value(QStringLiteral("liveList")).toString();
}

// Both values are filled in by one arg() call, so a "%2" inside the first value is not replaced.
// With "a" and "b" the result is "&h=a&p=b"; the leading "&" means it continues an existing query.
QString MyLivePage::extraQuery()
{
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    return QStringLiteral("&h=%1&p=%2")
        .arg(adaptor->liveDomainUrl(), fromUtf8(adaptor->serverConfig().serverHost));
}

// Reads its inputs anew on each call and stores nothing. The result may be empty, which load()
// logs and ignores.
QString MyLivePage::buildLiveListUrl() const
{
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    LegacyLiveListInput input;
    input.base = fromUtf8(adaptor->serverConfig().liveListUrl);
    input.language = currentAppLanguage();
    input.restricted = adaptor->accountFlagE.load();
    input.showLiveRecord = liveCloudSwitchOn("showLiveRecord");
    input.customerCode = customerCode();
    input.enableShareLive = liveCloudSwitchOn("enableShareLive");
    input.showContact = liveCloudSwitchOn("showContact");
    return liveListAddress(input);
}

void MyLivePage::load(const QString &address)
{
    if (address.isEmpty()) {
        logMessage("UI", 1, "%s no live-list address", "MyLivePage::load");
        return;
    }
    _webView->load(QUrl(address));
}

void MyLivePage::reload()
{
    load(buildLiveListUrl());
}

void MyLivePage::onWebLoadFinished(bool ok)
{
    const QString current = _webView->url().toString();
    const bool online = OvNetworkDetector::instance()->isOnline();
    if (!ok)
        logMessage("UI", 2, "MyLivePage loadFinished isOk=%d, url=%s, inOnline=%d", 0,
                   loggable(current).constData(), int(online));
    // The online check applies to both routes. A failed load on "#/LivePlayBack" therefore keeps
    // the view while online, but hides it when offline if no link has been handled yet.
    const bool known = (current.contains(QLatin1String("#/LivePlayBack")) ||
                        current.contains(QLatin1String("#/LiveIntroduce"))) &&
                       online;
    if (known || _linkHandled || ok) {
        _webView->show();
        _webView->hideLoadFailView();
    } else {
        _webView->hide();
    }
}

// Only showLiveRecord triggers a reload; the other two registered switches take effect when the
// address is next built. The view is tested because registration happens in the constructor before
// the view is created.
void MyLivePage::onCloudConfigChanged(QMap<QString, QString> config)
{
    if (config.contains(QStringLiteral("showLiveRecord")) && _webView)
        reload();
}

// Creates the window on first use and connects its reports once. After onSetLiveEnd() or
// closeLiveWindow() has cleared the pointer, the next call makes and connects a new one, so don't
// keep the returned pointer.
MyLiveH5Window *MyLivePage::liveWindow()
{
    if (_liveWindow)
        return _liveWindow;
    _liveWindow = new MyLiveH5Window;
    connect(_liveWindow, &MyLiveH5Window::sigEnterMyLiveMeeting, this, &MyLivePage::onEnterMyLiveMeeting);
    connect(_liveWindow, &MyLiveH5Window::sigSetLiveManagerUrl, this, &MyLivePage::onSetLiveManagerUrl);
    connect(_liveWindow, &MyLiveH5Window::sigSetLiveEnd, this, &MyLivePage::onSetLiveEnd);
    connect(_liveWindow, &MyLiveH5Window::sigMyLiveOpenMeetingControl, this,
            &MyLivePage::onMyLiveOpenMeetingControl);
    return _liveWindow;
}

void MyLivePage::closeLiveWindow()
{
    if (!_liveWindow)
        return;
    _liveWindow->close();
    _liveWindow->deleteLater();
    _liveWindow = nullptr;
}

void MyLivePage::onOpenMyLiveH5Window(const QString &requestUrl)
{
    MyLiveH5Window *window = liveWindow();
    window->setTitle(tr("直播"));
    window->show();
    window->loadUrl(requestUrl);
    // From now on a failed load no longer hides the list, since onWebLoadFinished() treats this
    // flag as enough to show it.
    _linkHandled = true;
}

void MyLivePage::onDownloadInvitationCodes(const QString &url)
{
    // Remembered before the download starts, because onDownloadResult() accepts only a result with
    // this same address.
    _lastDownloadUrl = url;
    RookSdkAdaptor::getInstance()->downloadFile(url, appDataRoot());
    _linkHandled = true;
}

void MyLivePage::onDownloadResult(const RookSDK::OvDownloadStatusInfo &result)
{
    const QString url = fromUtf8(result.url);
    if (_lastDownloadUrl.isEmpty())
        return;
    // The engine's signal can also report downloads started elsewhere; those are logged and left
    // alone.
    if (url != _lastDownloadUrl) {
        logMessage("UI", 3, "%s not the pending download: %s", "MyLivePage::onDownloadResult",
                   loggable(url).constData());
        return;
    }
    if (result.status != 2) {
        logMessage("UI", 1, "%s download failed, status=%d, url=%s", "MyLivePage::onDownloadResult",
                   int(result.status), loggable(url).constData());
        return;
    }
    // Only a file the engine put into the data root is moved.
    offerDownloadedFile(this,
                        {fromUtf8(result.filePath), fromUtf8(result.fileName), appDataRoot(), tr("保存文件"),
                         tr("Text file(*.txt);")},
                        "MyLivePage::onDownloadResult");
}

void MyLivePage::onEnterMyLiveMeeting(const QString &requestUrl)
{
    const OvLiveMeetingLink link = parseLiveMeetingLink(requestUrl);
    if (link.livingNo.isEmpty()) {
        logMessage("UI", 1, "%s no live number", "MyLivePage::onEnterMyLiveMeeting");
        return;
    }
    // Stored before the signal, so a directly connected receiver already finds the flag set.
    OvCache::instance()->set(true, cacheKeyUseMicCameraMuteDefault());
    emit sigLiveStart(link.livingNo, link.liveId, _liveManagerUrl);
    liveWindow()->close();
}

void MyLivePage::onMyLiveOpenMeetingControl(const QString &requestUrl)
{
    emit sigMyLiveOpenMeetingControl(requestUrl);
}

// The player member is handed to the helper and is set nowhere else in this class; the destructor
// closes and deletes what it points to.
void MyLivePage::onMyLivePlayback(const QString &requestUrl)
{
    playLiveRecording(_playerWindow, this, requestUrl);
}

void MyLivePage::onSetLiveEnd()
{
    // Runs from the window's own signal, so the window is deleted later; deleting it at once would
    // destroy the sender during its emission.
    if (_liveWindow)
        _liveWindow->deleteLater();
    _liveWindow = nullptr;
    emit sigSSetLiveEnd();
}

void MyLivePage::onSetLiveManagerUrl(const QString &requestUrl)
{
    // An address without a query is dropped, and the previously stored live-manager address stays
    // in use.
    if (!requestUrl.contains(QLatin1Char('?'))) {
        logMessage("UI", 1, "%s a chat address without a query", "MyLivePage::onSetLiveManagerUrl");
        return;
    }
    _liveManagerUrl = liveManagerAddressFor(requestUrl, RookSdkAdaptor::getInstance()->getSecurityKey(),
                                            "MyLivePage::onSetLiveManagerUrl");
    emit sigSetLiveManagerUrl(_liveManagerUrl);
}

void MyLivePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        if (_liveWindow)
            _liveWindow->setTitle(tr("直播"));
        // The language is part of the address, so the list has to be loaded again.
        reload();
    }
    BasePagerWidget::changeEvent(event);
}

void MyLivePage::closeEvent(QCloseEvent *event)
{
    if (_liveWindow)
        _liveWindow->close();
    BasePagerWidget::closeEvent(event);
}
