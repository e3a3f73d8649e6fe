/*
 * Turns links that web pages request under the client's own schemes into signals and actions. A
 * page's navigation is first recorded with approveLink; schemeRequest then matches the engine's
 * request against that shared list, checks who started it and has the parsed link emitted as
 * signals. H5Manager, one object for the process, receives them, passes most on to its own
 * listeners, and itself opens video previews and hands file addresses to the system. init connects
 * all this and has the handler installed when the first view opens; cleanup releases the windows.
 * The approvals, init and cleanup belong to the GUI thread.
 */
#include "h5manager.h"

#include "h5loadwidget.h"
#include "liveplayerwideget.h"
#include "ovwebenginestart.h"
#include "ovwebtrust.h"
#include "schemelink.h"

#include <cachekeys.h>
#include <guithread.h>
#include <logging.h>
#include <ovcache.h>
#include <ovwebenginemodule.h>

#include <QDesktopServices>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

namespace {
// The address without its query, which may carry session items.
QByteArray loggableLink(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString().toUtf8();
}

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// One approved navigation. The frame it came from decides how much the link may do.
struct ApprovedLink
{
    QUrl url;
    bool fromMainFrame;
};

// Links approved and not yet requested, oldest first; a few at most, as each is requested at once.
QList<ApprovedLink> &approvedLinks()
{
    // One list for all views and handlers. It has no lock; approveLink and schemeRequest check
    // that they run on the GUI thread.
    static QList<ApprovedLink> links;
    return links;
}
// Keeps approvals whose request never comes from piling up: a seventeenth pushes out the oldest.
constexpr int kMaxApprovedLinks = 16;

// What a link of an inner frame may do: tell the page's layout.
bool reportsLayout(const SchemeLinkSignal &signal)
{
    return signal.kind == SchemeLinkSignal::AnnouncementWebHeight ||
           signal.kind == SchemeLinkSignal::OpenNotificationCenter;
}
} // namespace

// The hosts are given as a function and asked for at each check, so a changed server configuration
// counts from the next link on.
MySchemeHandler::MySchemeHandler(std::function<QStringList()> trustedHosts, QObject *parent)
    : QObject(parent)
    , trustedHosts(std::move(trustedHosts))
{}

// Has to run before the engine requests the link. Each call allows one request, so approving the
// same link twice leaves two entries.
void MySchemeHandler::approveLink(const QUrl &url, bool fromMainFrame)
{
    mustBeOnGuiThread("MySchemeHandler::approveLink");
    QList<ApprovedLink> &links = approvedLinks();
    links.append({url, fromMainFrame});
    while (links.size() > kMaxApprovedLinks)
        links.removeFirst();
}

// There are three outcomes. A request without an initiator, or one approved from the main frame of
// a trusted origin, is carried out in full; one approved from an inner frame of a trusted origin
// may only report layout; the rest are logged and dropped.
void MySchemeHandler::schemeRequest(const QUrl &url, const QUrl &initiator)
{
    mustBeOnGuiThread("MySchemeHandler::requestStarted");
    // A request the client made itself has no initiator; pages act only from the client's own origins,
    // through a navigation their view approved.
    QList<ApprovedLink> &links = approvedLinks();
    // The whole address must be equal, query included; of several equal approvals the oldest is
    // taken.
    const auto approval = std::find_if(links.begin(), links.end(),
                                       [&url](const ApprovedLink &link) { return link.url == url; });
    const bool approved = approval != links.end();
    // Read before the erase below, which makes the iterator invalid.
    const bool fromMainFrame = approved && approval->fromMainFrame;
    // Used up even if the request is then dropped, so that one approval cannot serve twice. It
    // also goes before any signal is sent, since a slot may cause new approvals and change the
    // list.
    if (approved)
        links.erase(approval);
    if (initiator.isEmpty() || (fromMainFrame && isTrustedLinkInitiator(initiator, trustedHosts()))) {
        dispatch(url);
    } else if (approved && isTrustedLinkInitiator(initiator, trustedHosts())) {
        // The link is parsed as usual, but signals of other kinds, such as a meeting start, are
        // passed over.
        for (const SchemeLinkSignal &signal : parseSchemeLink(url)) {
            if (reportsLayout(signal))
                emitSignal(signal);
        }
    } else
        logMessage("UI", 1, "%s: dropped %s from %s", "MySchemeHandler::requestStarted",
                   loggableLink(url).constData(), initiator.toString().toUtf8().constData());
}

// One link may stand for several signals; they go out in the order in which they were parsed.
void MySchemeHandler::dispatch(const QUrl &url)
{
    const QVector<SchemeLinkSignal> signalList = parseSchemeLink(url);
    for (const SchemeLinkSignal &signal : signalList)
        emitSignal(signal);
}

// value(i) gives an empty string for an argument the link did not have, so receivers must expect
// empty ones. With no default branch, compilers can warn about a kind added later and not handled
// here.
void MySchemeHandler::emitSignal(const SchemeLinkSignal &signal)
{
    const QStringList &a = signal.arguments;
    switch (signal.kind) {
    case SchemeLinkSignal::MeetingStart:
        emit sigMeetingStart(a.value(0), a.value(1));
        break;
    case SchemeLinkSignal::CompereStart:
        emit sigCompereStart(a.value(0), a.value(1), a.value(2));
        break;
    case SchemeLinkSignal::FileDownloadUrl:
        emit sigFileDownloadUrl(a.value(0));
        break;
    case SchemeLinkSignal::VideoPreview:
        emit sigVideoPreview(a.value(0));
        break;
    case SchemeLinkSignal::ThirdLogin:
        emit sigThirdLogin(a.value(0));
        break;
    case SchemeLinkSignal::LiveStart:
        emit sigLiveStart(a.value(0));
        break;
    case SchemeLinkSignal::LiveCompereStart:
        emit sigLiveCompereStart(a.value(0));
        break;
    case SchemeLinkSignal::LivePlayback:
        emit sigLivePlayback(a.value(0));
        break;
    case SchemeLinkSignal::NoticeParentCallback:
        emit sigNoticeParentCallback(a.value(0), a.value(1), a.value(2));
        break;
    case SchemeLinkSignal::AnnouncementWebHeight:
        // Text that is not a number gives 0.
        emit sigAnnouncementWebHeight(a.value(0).toInt());
        break;
    case SchemeLinkSignal::OpenNotificationCenter:
        emit sigOpenNotificationCenter();
        break;
    }
}

// Built at the first call and destroyed when the process ends.
H5Manager *H5Manager::instance()
{
    static H5Manager manager;
    return &manager;
}

// Web addresses go to the system's browser unless setUrlOpener puts something else in.
H5Manager::H5Manager()
    : urlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{}

// Runs at process exit, when widgets can no longer be used properly; cleanup should have closed
// the preview before the application object goes.
H5Manager::~H5Manager()
{
    closeVideoPreview();
}

// Null while no preview is open.
livePlayerWideget *H5Manager::videoPreview() const
{
    return preview;
}

// Null until the event loop has turned after the first view opened, and again after cleanup.
H5LoadWidget *H5Manager::hiddenLoadWidget() const
{
    return loadWidget;
}

// The opener must be callable; onFileDownloadUrl calls it without a test.
void H5Manager::setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    urlOpener = std::move(opener);
}

void H5Manager::init()
{
    mustBeOnGuiThread("H5Manager::init");
    // A second call would connect everything twice and each link would then act twice.
    if (handler)
        return;
    handler = new MySchemeHandler(&serverConfigurationHosts, this);
    connect(handler, &MySchemeHandler::sigMeetingStart, this, &H5Manager::onMeetingStart);
    connect(handler, &MySchemeHandler::sigAnnouncementWebHeight, this, &H5Manager::onAnnouncementWebHeight);
    connect(handler, &MySchemeHandler::sigOpenNotificationCenter, this, &H5Manager::onOpenNotificationCenter);
    connect(handler, &MySchemeHandler::sigCompereStart, this, &H5Manager::onCompereStart);
    connect(handler, &MySchemeHandler::sigFileDownloadUrl, this, &H5Manager::onFileDownloadUrl);
    connect(handler, &MySchemeHandler::sigVideoPreview, this, &H5Manager::onVideoPreview);
    connect(handler, &MySchemeHandler::sigThirdLogin, this, &H5Manager::onThirdLogin);
    connect(handler, &MySchemeHandler::sigLiveStart, this, &H5Manager::onLiveStart);
    connect(handler, &MySchemeHandler::sigLiveCompereStart, this, &H5Manager::onLiveCompereStart);
    connect(handler, &MySchemeHandler::sigLivePlayback, this, &H5Manager::onLivePlayback);
    connect(handler, &MySchemeHandler::sigNoticeParentCallback, this, &H5Manager::onNoticeParentCallback);
    // Touching the default profile starts the web engine's processes: the handler is installed when the
    // first view opens, before it loads anything, and the hidden loading window follows that view.
    OvWebEngineStart::whenFirstViewOpens([this] {
        OvWebEngineModule::factory()->installSchemeHandler(OvWebEngineModule::linkSchemes(), handler);
        // Put off until control is back in the event loop, because the dialog creates a view of
        // its own and the first one is still being opened here.
        QTimer::singleShot(0, this, [this] {
            if (!loadWidget)
                loadWidget = new H5LoadWidget(nullptr, false);
        });
    });
}

// Can be called more than once: the pointers are cleared, and a missing window is skipped.
// deleteLater lets events in progress for the dialog finish first.
void H5Manager::cleanup()
{
    mustBeOnGuiThread("H5Manager::cleanup");
    if (loadWidget)
        loadWidget->deleteLater();
    loadWidget = nullptr;
    closeVideoPreview();
}

void H5Manager::closeVideoPreview()
{
    if (!preview)
        return;
    livePlayerWideget *window = preview;
    // Cleared before closing, so code that runs during close, such as the closeWindow connection,
    // finds no preview and cannot close it a second time.
    preview = nullptr;
    window->close();
    delete window;
}

// Reuses an open preview window for the next address instead of opening another.
void H5Manager::onVideoPreview(const QString &url)
{
    mustBeOnGuiThread("H5Manager::onVideoPreview");
    const QUrl address(url);
    if (!isWebAddress(address)) {
        logMessage("UI", 1, "%s: refused a preview of %s", "H5Manager::onVideoPreview",
                   loggableLink(address).constData());
        return;
    }
    if (!preview) {
        preview = new livePlayerWideget;
        // When the window reports its closing, the pointer is cleared and the next preview gets a
        // new window.
        connect(preview, &livePlayerWideget::closeWindow, this, [this] { preview = nullptr; });
    }
    preview->loadUrl(address);
    // "?customWidth=800&customHeight=600" asks for 800 by 600. A missing item leaves that
    // dimension alone; text that is not a number is passed on as 0.
    const QUrlQuery query(address);
    const QString width = query.queryItemValue(QStringLiteral("customWidth"));
    if (!width.isEmpty())
        preview->setBoundedWidth(width.toInt());
    const QString height = query.queryItemValue(QStringLiteral("customHeight"));
    if (!height.isEmpty())
        preview->setBoundedHeight(height.toInt());
    // Shown 100 ms after the load was started. The preview may have been closed in the meantime,
    // so it is tested again.
    QTimer::singleShot(100, this, [this] {
        if (!preview)
            return;
        preview->moveToScreenCenter(nullptr);
        preview->show();
        preview->raise();
    });
}

// The cache entry is set before the signal, because a slot may start the call at once and would
// otherwise find the old setting.
void H5Manager::onMeetingStart(const QString &callNumber, const QString &scheduledMeetingId)
{
    // The call about to be made takes the default camera and microphone states.
    OvCache::instance()->set(true, cacheKeyUseMicCameraMuteDefault());
    emit sigMeetingStart(callNumber, scheduledMeetingId);
}

void H5Manager::onCompereStart(const QString &scheduledMeetingId, const QString &meetingNum,
                               const QString &name)
{
    emit sigCompereStart(scheduledMeetingId, meetingNum, name);
}

void H5Manager::onFileDownloadUrl(const QString &url)
{
    const QUrl address(url);
    // Only web addresses reach the system: a file or handler address could start a local program.
    if (!isWebAddress(address)) {
        logMessage("UI", 1, "%s: refused to open %s", "H5Manager::onFileDownloadUrl",
                   loggableLink(address).constData());
        return;
    }
    // Called only after the scheme test above; a replacement from setUrlOpener therefore also sees
    // only http and https addresses.
    urlOpener(address);
}

// From here on the slots only send the signal on, so listeners connect to the manager and need not
// know the handler, which does not exist before init.
void H5Manager::onThirdLogin(const QString &url)
{
    emit sigThirdLogin(url);
}

void H5Manager::onLiveStart(const QString &url)
{
    emit sigLiveStart(url);
}

void H5Manager::onLiveCompereStart(const QString &url)
{
    emit sigLiveCompereStart(url);
}

void H5Manager::onLivePlayback(const QString &url)
{
    emit sigLivePlayback(url);
}

void H5Manager::onNoticeParentCallback(const QString &url, const QString &callback, const QString &fromPage)
{
    emit sigNoticeParentCallback(url, callback, fromPage);
}

// The height comes from the page and may be 0 when the link carried no number; it is passed on
// without a range check, so listeners must bound it.
void H5Manager::onAnnouncementWebHeight(int height)
{
    emit sigAnnouncementWebHeight(height);
}

void H5Manager::onOpenNotificationCenter()
{
    emit sigOpenNotificationCenter();
}
