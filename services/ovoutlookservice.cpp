/*
 * Passes requests from a local socket to a web page and the page's results back. A message enters
 * through onAddinMessage into the queue, and serveNext looks at the head: it answers or drops it
 * on the spot, or marks it AwaitingPage until the page is ready. runHeadScript then marks it
 * AwaitingResult and calls the page, whose result returns through ScheduleMeetingResult, which
 * sends the answer and calls serveNext again. The head's stage and pageLoading together decide
 * whether a script may run, so every reload has to update both.
 */
#include "ovoutlookservice.h"

#include <applanguage.h>
#include <iwebengine.h>
#include <logging.h>
#include <ovwebenginemodule.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QCoreApplication>
#include <QUrlQuery>

namespace {

// These strings are compared exactly with what the page and the add-in send, so their spelling has
// to stay, including the single underscore in OL_CREATEMEETING.
const QString kLoadCompleted = QStringLiteral("H5LoadCompleted");
const QString kStartMeeting = QStringLiteral("OL_START_MEETING");
const QString kCreateMeeting = QStringLiteral("OL_CREATEMEETING");
const QString kCancelMeeting = QStringLiteral("OL_CANCEL_MEETING");
const QString kGetShareInfo = QStringLiteral("OL_GET_SHAREINFO");

// The payload between single quotes of a script call, so that the page receives exactly the payload:
// a control character or a line separator left raw would end the script's string, or the script.
QString quotedForScript(const QString &text)
{
    QString quoted;
    quoted.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            quoted += QLatin1String("\\\\");
        else if (c == QLatin1Char('\''))
            quoted += QLatin1String("\\'");
        else if (c == QLatin1Char('\r'))
            quoted += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            quoted += QLatin1String("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.unicode() == 0x2028 || c.unicode() == 0x2029)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted;
}

} // namespace

// The hidden scheduling page goes wherever the server's page leads; only its end of loading matters.
class SchedulePageClient : public IWebEnginePageClient
{
public:
    SchedulePageClient(std::function<void()> loaded, std::function<void(const QUrl &)> urlChanged)
        : loaded(std::move(loaded))
        , urlChanged(std::move(urlChanged))
    {}

    bool acceptNavigationRequest(const QUrl &, NavigationType, bool) override { return true; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int,
                                  const QString &) override
    {}
    void certificateError(int error, const QUrl &url) override
    {
        logMessage("UI", 1, "OutLook => certificate error %d refused for %s", error,
                   RookSdkConvert::redactedUrl(url.toString()).toUtf8().constData());
    }
    void pageLoadStarted() override {}
    void pageLoadFinished(bool) override { loaded(); }
    void pageUrlChanged(const QUrl &url) override { urlChanged(url); }
    void pageRenderProcessTerminated(int, int) override {}
    void pageFullScreenRequested(bool) override {}

private:
    std::function<void()> loaded;
    std::function<void(const QUrl &)> urlChanged;
};

OvOutLookService *OvOutLookService::instance()
{
    static OvOutLookService service(RookSdkAdaptor::getInstance(), defaultPort);
    return &service;
}

OvOutLookService::OvOutLookService(RookSdkAdaptor *adaptor, quint16 port)
    : adaptor(adaptor)
    , tcp(new OvTcpHelper(this))
{
    // Connected before start, so that whatever the socket reports while starting already reaches
    // the slots.
    connect(tcp, &OvTcpHelper::recvMsg, this, &OvOutLookService::onAddinMessage);
    connect(tcp, &OvTcpHelper::stateChanged, this, &OvOutLookService::stateChanged);
    tcp->start(port);
    // The service outlives the application object; its browser must not.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            // The view goes first because it was given a bare pointer to the page. Resetting both
            // leaves null pointers, so the same resets in the destructor then do nothing.
            view.reset();
            page.reset();
            tcp->close();
        });
}

OvOutLookService::~OvOutLookService()
{
    view.reset();
    page.reset();
    tcp->close();
    // Deleted here rather than left to the QObject base, so it goes while the members its signals
    // lead to, such as the request queue, still exist.
    delete tcp;
}

bool OvOutLookService::buildSchedulePage()
{
    // Without a factory, view stays null and the head stays AwaitingPage, so the next call of
    // serveNext tries to build the page again.
    IWebEngineFactory *factory = OvWebEngineModule::factory();
    if (!factory)
        return false;
    // A page that failed to load, or loaded without reporting, is asked again by the next request.
    pageClient = std::make_unique<SchedulePageClient>(
        [this] {
            pageLoading = false;
            followBridgeTrust(page->url());
        },
        [this](const QUrl &url) { followBridgeTrust(url); });
    // The order matters: the page needs its client, the view needs the page, and the client's
    // callbacks use both page and view. Loading therefore starts last, with the bridge already
    // attached for the page to find.
    page.reset(factory->createPage(pageClient.get()));
    view.reset(factory->createView(nullptr, nullptr));
    view->setPage(page.get());
    view->setBridgeObject(this);
    view->setBridgeAttached(true);
    loadPage();
    return true;
}

void OvOutLookService::followBridgeTrust(const QUrl &url)
{
    // Only the scheduling page itself answers the add-in: a page it goes to, or that replaces it, has no
    // bridge. A navigation that never commits ends on the scheduling page again.
    const QUrl::FormattingOptions pageOnly =
        QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::NormalizePathSegments;
    // Query and fragment are left out of the comparison: with a scheduling address ending in
    // /schedule, /schedule?locale=en and /schedule#step2 keep the bridge, while /login loses it.
    const bool own = !url.isEmpty() && url.adjusted(pageOnly) == scheduleAddress().adjusted(pageOnly);
    // An empty or about: address leaves the bridge as it is, and an unchanged verdict returns
    // early, so the log shows only real switches.
    if (url.isEmpty() || url.scheme() == QLatin1String("about") || view->isBridgeAttached() == own)
        return;
    logMessage("UI", 2, "OutLook => bridge %s for %s", own ? "attached" : "taken away",
               RookSdkConvert::redactedUrl(url.toString()).toUtf8().constData());
    view->setBridgeAttached(own);
}

void OvOutLookService::loadPage()
{
    const QUrl address = scheduleAddress();
    logMessage("UI", 2, "OutLook => load schedule page %s",
               RookSdkConvert::redactedUrl(address.toString()).toUtf8().constData());
    pageLoading = true;
    // A request the old page was running is run again by the new one.
    if (requests.headStage() == AddinRequestQueue::Stage::AwaitingResult)
        requests.setHeadStage(AddinRequestQueue::Stage::AwaitingPage);
    page->load(address);
}

QUrl OvOutLookService::scheduleAddress() const
{
    QUrl address(RookSdkConvert::fromUtf8(adaptor->serverConfig().meetingSchedulerUrl));
    QUrlQuery query(address);
    // Removed before it is added, so the address carries one locale: ?locale=de with the
    // application language en becomes ?locale=en&isOutlookAddin=true.
    query.removeAllQueryItems(QStringLiteral("locale"));
    query.addQueryItem(QStringLiteral("locale"), currentAppLanguage());
    query.addQueryItem(QStringLiteral("isOutlookAddin"), QStringLiteral("true"));
    address.setQuery(query);
    return address;
}

void OvOutLookService::loadSchedulePage()
{
    // With no view yet, serveNext builds the page if a waiting request needs it. After a reload
    // pageLoading is set, so serveNext can still deal with requests that need no page, but a
    // scheduling request waits for the page's report.
    if (view)
        loadPage();
    serveNext();
}

void OvOutLookService::onAddinMessage(const QString &text)
{
    if (requests.take(text) == AddinRequestQueue::Message::Request)
        serveNext();
}

void OvOutLookService::serveNext()
{
    // Goes round again only after a request that needed no page. With a start request, an unknown
    // kind and a create request queued, the first is echoed, the second dropped, and the third
    // ends the loop to wait for the page.
    while (!requests.isEmpty()) {
        if (requests.headStage() == AddinRequestQueue::Stage::AwaitingResult)
            return;
        // The request stays at the head, and needLogin is emitted again at each attempt until
        // loadSchedulePage resumes the queue after sign-in.
        if (adaptor->loginState() != RookSDK::OvLoginState_LoggedIn) {
            emit needLogin();
            return;
        }
        const AddinRequestQueue::Request &request = requests.head();
        if (request.subtype == kStartMeeting) {
            // Taken off the queue before the signal, so a slot that leads back into serveNext
            // cannot serve it twice. The add-in gets its own message back unchanged as the answer;
            // request must not be used after this line.
            const QString raw = requests.takeHead().raw;
            emit startMeeting();
            tcp->send(raw);
            continue;
        }
        if (request.subtype != kCreateMeeting && request.subtype != kCancelMeeting &&
            request.subtype != kGetShareInfo) {
            // Logged before takeHead, because request refers to the entry that is about to be
            // removed.
            logMessage("UI", 2, "OutLook => no answer to the request kind %s",
                       qUtf8Printable(request.subtype));
            requests.takeHead();
            continue;
        }
        requests.setHeadStage(AddinRequestQueue::Stage::AwaitingPage);
        // The page answers with "H5LoadCompleted" once it has loaded.
        if (!view) {
            buildSchedulePage();
            return;
        }
        if (pageLoading)
            return;
        // A page that is already loaded will not report again by itself, so it is asked. Any
        // result but "success" leaves the request AwaitingPage, to be picked up by a later report
        // or the next call of serveNext.
        page->runJavaScript(QStringLiteral("NAPIControl()"), [this](const QVariant &result) {
            if (result.toString() == QLatin1String("success"))
                ScheduleMeetingResult(kLoadCompleted);
        });
        return;
    }
}

void OvOutLookService::ScheduleMeetingResult(QString str)
{
    if (str == kLoadCompleted) {
        pageLoading = false;
        // The stage check keeps a second ready report, for instance from two overlapping probes,
        // from running the same request twice.
        if (!requests.isEmpty() && requests.headStage() == AddinRequestQueue::Stage::AwaitingPage)
            runHeadScript();
        return;
    }
    // A result after "exit", or that nothing asked for, has nobody waiting for it.
    if (requests.isEmpty() || requests.headStage() != AddinRequestQueue::Stage::AwaitingResult)
        return;
    tcp->send(requests.answerHead(str));
    serveNext();
}

void OvOutLookService::runHeadScript()
{
    const AddinRequestQueue::Request &request = requests.head();
    // Set before the script runs, because ScheduleMeetingResult discards results while the head is
    // in any other stage.
    requests.setHeadStage(AddinRequestQueue::Stage::AwaitingResult);
    // serveNext lets only three kinds get this far, so the last branch can only be a cancellation.
    if (request.subtype == kGetShareInfo)
        runScript(QStringLiteral("getShareInfo()"), "OutLook => getShareInfo %s");
    else if (request.subtype == kCreateMeeting)
        runScript(QStringLiteral("createMeeting('%1')").arg(quotedForScript(request.data)),
                  "OutLook => createMeeting %s");
    else
        runScript(QStringLiteral("delMeeting('%1')").arg(quotedForScript(request.data)),
                  "OutLook => delMeeting %s");
}

void OvOutLookService::runScript(const QString &script, const char *logFormat)
{
    // The script's return value is only logged; the answer for the add-in comes separately through
    // ScheduleMeetingResult. The callback keeps the bare logFormat pointer, so pass a string
    // literal, which outlives the call.
    page->runJavaScript(script, [logFormat](const QVariant &result) {
        logMessage("UI", 2, logFormat, qUtf8Printable(result.toString()));
    });
}

void OvOutLookService::stateChanged(OvTcpHelper::EpType type, OvTcpHelper::State state, QString error)
{
    logMessage("UI", 2, "Outlook => socket %d %d %s", int(type), int(state), qUtf8Printable(error));
}
