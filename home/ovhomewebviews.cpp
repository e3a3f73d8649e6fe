/*
 * Creates the home window's contacts, folder and my-meetings pages, links their signals to the
 * host, and runs the one pop-up window that they share. The pages sit at indexes 1, 2 and 3 of the
 * home widget, and the show methods ask the host for the same numbers. The my-meetings page is
 * replaced at each showMyMeetings(), while the other two are made once. Every pop-up passes
 * through makePopUp(), which closes the previous one first; its messages go back to the current
 * my-meetings page. Most connections use m_context as their receiver, so they end with it.
 */
#include "ovhomewebviews.h"

#include "ovhomepages.h"
#include "ovhomewebpagepresenter.h"
#include "ovhomewidget.h"
#include "ovhomewidget_poph5window.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <edition.h>
#include <guithread.h>
#include <logging.h>
#include <ovcache.h>
#include <ovstatisticsmanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QUrl>
#include <QUrlQuery>

using RookSdkConvert::fromUtf8;

OvHomeWebViews::OvHomeWebViews(OvHomeWebViewsHost *host, RookSdkAdaptor *adaptor)
    : m_host(host)
    , m_adaptor(adaptor)
    , m_service(new OvHomeWebPagePresenter(adaptor, &m_context))
{
    OvHomeWidget *home = m_host->webHome();
    const RookSDK::OvServerConfig server = m_adaptor->serverConfig();
    m_contacts = new AddressBookPage(fromUtf8(server.contactsUrl), nullptr, m_service);
    // The index must agree with webShowHomePage(1) in showContacts(); the folder at 2 and my
    // meetings at 3 are tied to their show methods in the same way.
    home->insertPage(m_contacts, 1);
    QObject::connect(
        m_contacts, &AddressBookPage::sigMeetingStart, &m_context,
        [this](const QString &number, const QString &id, const QString &pwd, const QString &startTime) {
            m_host->webStartMeeting(number, id, pwd, startTime);
        });
    QObject::connect(m_contacts, &AddressBookPage::sigCompereStart, &m_context,
                     [this](const QString &scheduledMeetingId, const QString &number, const QString &) {
                         m_host->webStartHostControl(scheduledMeetingId, number);
                     });
    m_folder = new FolderPage(fromUtf8(server.folderUrl), nullptr, true, m_service);
    QObject::connect(m_folder, &FolderPage::sigOpenSummary, &m_context,
                     [this](const QString &jsonStr) { openSummary(jsonStr); });
    home->insertPage(m_folder, 2);
    rebuildMyMeetingsPage();
}

OvHomeWebViews::~OvHomeWebViews()
{
    // The guarded pointers turn null when their widget is destroyed elsewhere, for example with a
    // parent, so only windows still alive are closed. Even closing one may destroy another, which
    // is why the check stands inside the loop.
    for (const QPointer<QWidget> &window :
         {QPointer<QWidget>(m_contacts.data()), QPointer<QWidget>(m_folder.data()),
          QPointer<QWidget>(m_myMeetings.data()), QPointer<QWidget>(m_popUp.data())}) {
        if (!window)
            continue;
        window->close();
        window->deleteLater();
    }
}

// Connections die with the page they come from, so every one of them has to be made again for the
// new page. A signal added only once in the constructor would fall silent after the first
// showMyMeetings().
void OvHomeWebViews::rebuildMyMeetingsPage()
{
    if (m_myMeetings) {
        m_myMeetings->close();
        // deleteLater() leaves the old page alive until control is back in the event loop, so a
        // handler of its own that is still running can finish.
        m_myMeetings->deleteLater();
    }
    m_myMeetings = new OvMyMeetingsPage(nullptr, m_service);
    QObject::connect(m_myMeetings, &OvMyMeetingsPage::sigMeetingStart, &m_context,
                     [this](const QString &number, const QString &scheduleId, const QString &startTime) {
                         m_host->webStartMeeting(number, scheduleId, QStringLiteral(""), startTime);
                     });
    QObject::connect(m_myMeetings, &OvMyMeetingsPage::sigCompereStart, &m_context,
                     [this](const QString &scheduledMeetingId, const QString &number, const QString &) {
                         m_host->webStartHostControl(scheduledMeetingId, number);
                     });
    // The redirect's type is dropped, and the size arrives as text for showPopUp() to convert.
    QObject::connect(m_myMeetings, &OvMyMeetingsPage::sigRedirect, &m_context,
                     [this](const QString &, const QString &width, const QString &height,
                            const QString &url) { showPopUp(width, height, url, 0); });
    // A page that closes its redirect may have changed the schedule, so the meeting list is
    // requested anew before the host returns to page 0.
    QObject::connect(m_myMeetings, &OvMyMeetingsPage::sigCloseRedirect, &m_context, [this] {
        m_adaptor->requestingAllMeetingInterFace();
        m_host->webShowHomePage(0);
    });
    QObject::connect(m_myMeetings, &OvMyMeetingsPage::sigMyLiveOpenMeetingControl, &m_context,
                     [this](const QString &url) { m_host->webOpenLiveHostControl(url); });
    QObject::connect(m_myMeetings, &OvMyMeetingsPage::sigLiveStart, &m_context,
                     [this](const QString &number, const QString &liveId, const QString &liveManagerUrl) {
                         m_host->webStartLive(number, liveId, liveManagerUrl);
                     });
    // Hides the whole home window, not just the page; the window itself is the receiver, so this
    // link does not depend on m_context.
    QObject::connect(m_myMeetings, &OvMyMeetingsPage::sigSetLiveManagerUrl, m_host->webHome(),
                     &QWidget::hide);
    QObject::connect(m_myMeetings, &OvMyMeetingsPage::sigOpenSummary, &m_context,
                     [this](const QString &jsonStr) { openSummary(jsonStr); });
    m_host->webHome()->insertPage(m_myMeetings, 3);
}

void OvHomeWebViews::showContacts()
{
    m_host->webShowHomePage(1);
    m_contacts->reload();
}

void OvHomeWebViews::showFolder(bool sortByCleanTime)
{
    if (!m_folder)
        return;
    m_host->webShowHomePage(2);
    m_folder->reload(sortByCleanTime);
}

void OvHomeWebViews::showMyMeetings(const QString &scheduledId)
{
    mustBeOnGuiThread("OvHomeWebViews::showMyMeetings");
    // The new page must be in place at index 3 before the host shows that index, and the scheduled
    // id must reach the new page, not the old one.
    rebuildMyMeetingsPage();
    m_host->webShowHomePage(3);
    m_myMeetings->reload(scheduledId);
    OvHomeWidget *home = m_host->webHome();
    // Only a minimized window is restored and activated here; otherwise its state is left alone.
    if (home->isMinimized()) {
        home->showNormal();
        home->activateWindow();
    }
    OvStatisticsManager::instance()->reportClick(QStringLiteral("schedule"));
}

void OvHomeWebViews::showMyLive()
{
    // Same size, module and kind as type 2 of showSchedulePopUp(), but this way also reports the
    // click.
    showPopUp(QStringLiteral("640"), QStringLiteral("808"), m_myMeetings->pageUrl(QStringLiteral("live")), 2);
    OvStatisticsManager::instance()->reportClick(QStringLiteral("newLive"));
}

void OvHomeWebViews::showSchedulePopUp(int type)
{
    struct PopUp
    {
        const char *width;
        const char *height;
        const char *module;
        int kind;
    };
    // The type is the index into this table: 1 opens the "template" page at 952 by 808 with kind
    // 0. The range check below has its upper bound written out, so a new row needs a new bound
    // too.
    static const PopUp popUps[] = {
        {"640", "808", "scheduleMeeting", 0},
        {"952", "808", "template", 0},
        {"640", "808", "live", 2},
    };
    if (type < 0 || type > 2) {
        logMessage("UI", 2, "%s unknown type %d", "OvHomeWebViews::showSchedulePopUp", type);
        return;
    }
    const PopUp &popUp = popUps[type];
    showPopUp(QLatin1String(popUp.width), QLatin1String(popUp.height),
              m_myMeetings->pageUrl(QLatin1String(popUp.module)), popUp.kind);
}

void OvHomeWebViews::closeLiveWindow()
{
    if (m_myMeetings)
        m_myMeetings->closeLiveWindow();
}

void OvHomeWebViews::closePopUp()
{
    if (!m_popUp)
        return;
    m_popUp->close();
    m_popUp->deleteLater();
    // The window itself is deleted later, but the pointer is cleared at once, so a following
    // makePopUp() finds no old window to close.
    m_popUp = nullptr;
}

OvHomeWidget_PopH5Window *OvHomeWebViews::makePopUp(const QSize &size, const QString &url, int kind,
                                                    const QStringList &forwardedTypes)
{
    closePopUp();
    m_popUp = new OvHomeWidget_PopH5Window(nullptr, m_service);
    m_popUp->setPopType(kind);
    m_popUp->setFixedSize(size);
    m_popUp->loadUrl(url);
    QObject::connect(
        m_popUp, &OvHomeWidget_PopH5Window::sigPostMessage, &m_context,
        [this, forwardedTypes](const QString &jsonstr, const QString &type, const QString &callback) {
            // A type that is not in the list is dropped without a log line; only a message the
            // page refuses is logged. The list is copied into the handler, as the caller's
            // temporary is gone by then.
            if (forwardedTypes.contains(type) && m_myMeetings &&
                !m_myMeetings->postMessage(jsonstr, callback))
                logMessage("UI", 2, "%s message refused", "OvHomeWebViews::showPopUp");
        });
    // The window that sends this is closed first, yet lives on until the event loop runs, so its
    // own handler can go on to make the next one. Any type other than "redirect" ends there. A
    // redirected window forwards "meeting" messages only, not "live" ones.
    QObject::connect(m_popUp, &OvHomeWidget_PopH5Window::sigCloseRedirect, &m_context,
                     [this](const QString &type, const QString &, const QString &width, const QString &height,
                            const QString &url, const QString &) {
                         closePopUp();
                         if (type != QLatin1String("redirect"))
                             return;
                         // The redirected page keeps exactly the size it asks for.
                         makePopUp(QSize(width.toInt(), height.toInt()), url, 0, {QStringLiteral("meeting")});
                         m_popUp->showOver(m_host->webHome());
                     });
    QObject::connect(m_popUp, &OvHomeWidget_PopH5Window::closePopH5Window, &m_context,
                     [this] { closePopUp(); });
    return m_popUp;
}

void OvHomeWebViews::showPopUp(const QString &width, const QString &height, const QString &url, int kind)
{
    mustBeOnGuiThread("OvHomeWebViews::showPopUp");
    OvHomeWidget *home = m_host->webHome();
    // A window may have no screen of its own to report; the primary screen then sets the limits.
    QScreen *screen = home->screen() ? home->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    // The size is cut to the screen's free area, each side on its own: 952 by 808 on an area of
    // 1920 by 700 becomes 952 by 700. Text that is not a number converts to 0.
    const QSize size(qMin(width.toInt(), available.width()), qMin(height.toInt(), available.height()));
    makePopUp(size, url, kind, {QStringLiteral("meeting"), QStringLiteral("live")})->showOver(home);
}

void OvHomeWebViews::openSummary(const QString &jsonStr)
{
    mustBeOnGuiThread("OvHomeWebViews::openSummary");
    if (jsonStr.isEmpty()) {
        logMessage("UI", 2, "%s json str is empty", "OvHomeWebViews::openSummary");
        return;
    }
    const RookSDK::OvServerConfig server = m_adaptor->serverConfig();
    const QString base = fromUtf8(server.summaryUrl);
    if (base.isEmpty()) {
        logMessage("UI", 2, "%s base summary url is empty", "OvHomeWebViews::openSummary");
        return;
    }
    logMessage("UI", 2, "%s base summary url:%s", "OvHomeWebViews::openSummary", base.toUtf8().constData());
    // Text that is not a JSON object gives an empty set of values, so the page still opens, with
    // the standard items alone.
    const QJsonObject values = QJsonDocument::fromJson(jsonStr.toUtf8()).object();
    QString host = fromUtf8(server.serverHost);
    // The cached server name stands in when the engine's configuration has no host.
    if (host.isEmpty())
        host = OvCache::instance()->getString(cacheKeyServerConfigServerName());
    // The page's values are encoded into the query, so none of them can add parameters of its own.
    QUrl url(base);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("locale"), currentAppLanguage());
    query.addQueryItem(QStringLiteral("h"), host);
    query.addQueryItem(QStringLiteral("version"), buildNumber());
    // Far larger than a screen, so without a size from the page showPopUp() cuts the window to the
    // whole free area.
    QString width = QString::number(16777215);
    QString height = width;
    for (auto it = values.begin(); it != values.end(); ++it) {
        // Going through QVariant turns numbers and booleans into text as well: 800 becomes "800".
        // A nested object or array has no such text and gives an empty value.
        const QString value = it.value().toVariant().toString();
        query.addQueryItem(it.key(), value);
        // The size items steer the window and stay in the query too, so the page receives them as
        // well.
        if (it.key() == QLatin1String("customWidth"))
            width = value;
        else if (it.key() == QLatin1String("customHeight"))
            height = value;
    }
    url.setQuery(query);
    logMessage("UI", 2, "%s params:%s", "OvHomeWebViews::openSummary", query.toString().toUtf8().constData());
    // The fully encoded form keeps the escapes made above; a decoded text could be split
    // differently when it is parsed again.
    showPopUp(width, height, url.toString(QUrl::FullyEncoded), 1);
}
