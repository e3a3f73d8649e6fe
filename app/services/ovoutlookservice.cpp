/*
 * Takes an add-in request from the socket, keeps it in the pending fields and either answers it at
 * once or has the scheduling page carry it out. The page reports back through
 * ScheduleMeetingResult, first that it has loaded, which runs the script for the pending request,
 * and later with the result, which goes out as the reply. Both steps read the same pending fields,
 * so a newer request takes the place of an older one. Requests that arrive before sign-in are
 * recorded too, and loadSchedulePage takes them up from there.
 */
#include "ovoutlookservice.h"

#include <applanguage.h>
#include <jsoncodec.h>
#include <logging.h>
#include <ovglsharecontext.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QCoreApplication>
#include <QUrlQuery>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

const QString kLoadCompleted = QStringLiteral("H5LoadCompleted");
const QString kStartMeeting = QStringLiteral("OL_START_MEETING");
const QString kCreateMeeting = QStringLiteral("OL_CREATEMEETING");
const QString kCancelMeeting = QStringLiteral("OL_CANCEL_MEETING");
const QString kGetShareInfo = QStringLiteral("OL_GET_SHAREINFO");

// A member read as a text: numbers and booleans in their text form, objects and arrays as empty.
QString memberText(const QVariantMap &message, const char *name)
{
    const QVariant value = message.value(QLatin1String(name));
    if (value.type() == QVariant::Map || value.type() == QVariant::List)
        return QString();
    return value.toString();
}

// The payload between single quotes of a script call, so that the page receives exactly the payload.
QString quotedForScript(QString text)
{
    // Backslashes come first, or those added for the quotes would be doubled: it's becomes it\'s,
    // while the other order would give it\\'s, where the quote ends the string.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\''), QLatin1String("\\'"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

} // namespace

OvOutLookService *OvOutLookService::instance()
{
    static OvOutLookService service(RookSdkAdaptor::getInstance(), defaultPort);
    return &service;
}

OvOutLookService::OvOutLookService(RookSdkAdaptor *adaptor, quint16 port)
    : adaptor(adaptor)
    , tcp(new OvTcpHelper(this))
{
    // Connected before start, which emits stateChanged before it returns; a later connection would
    // miss the listen result.
    connect(tcp, &OvTcpHelper::recvMsg, this, &OvOutLookService::onAddinMessage);
    connect(tcp, &OvTcpHelper::stateChanged, this, &OvOutLookService::stateChanged);
    tcp->start(port);
    // The service outlives the application object; its browser must not.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            view.reset();
            tcp->close();
        });
}

OvOutLookService::~OvOutLookService()
{
    tcp->close();
    // tcp is also a child of this object; deleting it here takes it off the parent's list, so
    // QObject does not delete it again.
    delete tcp;
}

void OvOutLookService::buildSchedulePage()
{
    if (!OvGLShareContext::create())
        logMessage("UI", 1, "OutLook => no shared OpenGL context; the page draws without it");
    view = std::make_unique<QWebEngineView>();
    // The view owns the page and the page owns the channel, so resetting view frees all three. The
    // bridge is registered before the load so that the page's scripts can find it.
    auto *page = new QWebEnginePage(view.get());
    auto *channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("qtBridge"), this);
    page->setWebChannel(channel);
    view->setPage(page);
    const QUrl address = scheduleAddress();
    logMessage("UI", 2, "OutLook => load schedule page %s",
               RookSdkConvert::redactedUrl(address.toString()).toUtf8().constData());
    view->load(address);
}

QUrl OvOutLookService::scheduleAddress() const
{
    QUrl address(RookSdkConvert::fromUtf8(adaptor->serverConfig().meetingSchedulerUrl));
    QUrlQuery query(address);
    // addQueryItem appends and does not replace, so an old locale has to go first: with zh-CN as
    // the current language, "?locale=en-US&x=1" becomes "?x=1&locale=zh-CN&isOutlookAddin=true".
    query.removeAllQueryItems(QStringLiteral("locale"));
    query.addQueryItem(QStringLiteral("locale"), currentAppLanguage());
    query.addQueryItem(QStringLiteral("isOutlookAddin"), QStringLiteral("true"));
    address.setQuery(query);
    return address;
}

void OvOutLookService::loadSchedulePage()
{
    // The subtype stays set after a start request, so requestHandled is what stops a second call
    // from starting the meeting again.
    if (!requestHandled && pendingSubtype == kStartMeeting) {
        emit startMeeting();
        tcp->send(pendingRaw);
        requestHandled = true;
    }
    if (view)
        view->load(scheduleAddress());
}

void OvOutLookService::onAddinMessage(const QString &text)
{
    if (text.isEmpty())
        return;
    // The splitter lets arrays through as well; they give an empty map, hence an empty type, and
    // are ignored.
    const QVariantMap message = parseJson(text).toMap();
    const QString type = memberText(message, "type");
    if (type == peerType) {
        // Recorded before the login test, because loadSchedulePage answers a waiting start request
        // from these fields.
        pendingData = memberText(message, "data");
        pendingSubtype = memberText(message, "subtype");
        pendingMessageId = memberText(message, "messageId");
        pendingRaw = text;
        requestHandled = false;
        if (adaptor->loginState() != RookSDK::OvLoginState_LoggedIn) {
            emit needLogin();
            return;
        }
        if (pendingSubtype == kStartMeeting) {
            emit startMeeting();
            tcp->send(text);
            requestHandled = true;
            return;
        }
        // The page answers with "H5LoadCompleted" once it has loaded.
        if (!view) {
            buildSchedulePage();
            return;
        }
        // The script's result arrives later, and ScheduleMeetingResult then works on the request
        // pending at that moment. Without "success" nothing is run here.
        view->page()->runJavaScript(QStringLiteral("NAPIControl()"), [this](const QVariant &result) {
            if (result.toString() == QLatin1String("success"))
                ScheduleMeetingResult(kLoadCompleted);
        });
    } else if (type == QLatin1String("exit")) {
        // With the fields empty, a result the page still delivers is not sent to the add-in.
        clearPending();
    }
}

void OvOutLookService::ScheduleMeetingResult(QString str)
{
    if (str == kLoadCompleted) {
        if (pendingSubtype == kGetShareInfo) {
            runScript(QStringLiteral("getShareInfo()"), "OutLook => getShareInfo %s");
        } else if (pendingSubtype == kCreateMeeting) {
            runScript(QStringLiteral("createMeeting('%1')").arg(quotedForScript(pendingData)),
                      "OutLook => createMeeting %s");
        } else if (pendingSubtype == kCancelMeeting) {
            runScript(QStringLiteral("delMeeting('%1')").arg(quotedForScript(pendingData)),
                      "OutLook => delMeeting %s");
        } else {
            return;
        }
        // The pending fields stay, since the reply needs the messageId and subtype when the result
        // comes.
        requestHandled = true;
        return;
    }
    // A result after "exit" or a reply has nobody waiting for it.
    if (pendingSubtype.isEmpty() && pendingMessageId.isEmpty())
        return;
    // The id returns as text whatever its form in the request: a messageId of 7 goes back as "7".
    const QVariantMap reply{{QStringLiteral("data"), str},
                            {QStringLiteral("messageId"), pendingMessageId},
                            {QStringLiteral("subtype"), pendingSubtype},
                            {QStringLiteral("type"), peerType}};
    tcp->send(serializeJsonString(reply));
    clearPending();
}

// The script's return value is only logged; the page delivers its real answer through
// ScheduleMeetingResult. The callback keeps the logFormat pointer after this method has returned,
// so callers must pass a string that lives on, such as a literal.
void OvOutLookService::runScript(const QString &script, const char *logFormat)
{
    if (!view)
        return;
    view->page()->runJavaScript(script, [logFormat](const QVariant &result) {
        logMessage("UI", 2, logFormat, qUtf8Printable(result.toString()));
    });
}

// pendingRaw may keep its old text: loadSchedulePage sends it only while the subtype names a start
// request.
void OvOutLookService::clearPending()
{
    pendingData.clear();
    pendingMessageId.clear();
    pendingSubtype.clear();
}

void OvOutLookService::stateChanged(OvTcpHelper::EpType type, OvTcpHelper::State state, QString error)
{
    logMessage("UI", 2, "Outlook => socket %d %d %s", int(type), int(state), qUtf8Printable(error));
}
