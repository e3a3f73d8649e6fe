/*
 * Shows the server's meeting scheduler in a web view and turns its call and host links into
 * signals for the home window. The page address is built from the engine's configuration, the
 * language and three cloud switches, then kept in _pageUrl. The constructor only prepares that
 * address; reload() rebuilds and loads it, and also runs after a language change or a change of
 * one of the switches. Links go through onPageLink(), which also affects whether a later failed
 * load hides the view.
 */
#include "mymeetingspage.h"

#include "legacywebaddress.h"

#include <applanguage.h>
#include <edition.h>
#include <logging.h>
#include <mylivewebenginepage.h>
#include <ovcloudconfigpresenter.h>
#include <ovhomewebpageaddress.h>
#include <ovnetworkdetector.h>
#include <ovwebview.h>
#include <ovwebviewdatahandlerimpl.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QEvent>
#include <QGridLayout>
#include <QUrl>

namespace {
// These keys serve both for registration and for spotting changes. buildUrl() reads the same three
// by name, so a switch added there must be added here too, or its changes will not reload the
// page.
const char *const cloudKeys[] = {"showCreateMeeting", "enableMeetingShare", "showContact"};

bool meetingsCloudSwitchOn(const char *key)
{
    return OvCloudConfigPresenter::instance()->value(QLatin1String(key)) == QLatin1String("true");
}
} // namespace

MyMeetingsPage::MyMeetingsPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("MyMeetingsPage"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    QStringList keys;
    for (const char *key : cloudKeys)
        keys << QLatin1String(key);
    // Answers at once, while there is no view yet: nothing loads.
    OvCloudConfigPresenter::instance()->registerInterface(this, keys, this);
    _webView = new OvWebView(this, this);
    _webView->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
    auto *page = new MyLiveWebEnginePage(_webView);
    _webView->setPage(page);
    gridLayout->addWidget(_webView);
    _pageUrl = buildUrl();
    // The page class is shared with the live page; here its signal carries meeting links, which is
    // why it leads to onPageLink().
    connect(page, &MyLiveWebEnginePage::sigOpenMyLiveH5Window, this, &MyMeetingsPage::onPageLink);
    connect(_webView, &OvWebView::sigLoadFinished, this, &MyMeetingsPage::onWebLoadFinished);
    connect(_webView, &OvWebView::sigLoadFailedRefresh, this, &MyMeetingsPage::load);
}

MyMeetingsPage::~MyMeetingsPage()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
}

RookSDK::OvDynUpsModuleType MyMeetingsPage::moduleType()
{
    return RookSDK::OvDynUpsModuleType(5);
}

QString MyMeetingsPage::entry(const QMap<QString, QVariant> &entries)
{
    return entries.value(QStringLiteral("meetingSchedule")).toString();
}

QString MyMeetingsPage::extraQuery()
{
    return QString();
}

QString MyMeetingsPage::abilitiesParam()
{
    // The leading "::" picks the free function; without it the method would call itself.
    return ::abilitiesParam();
}

// Collects the inputs, composes the address, then passes it through the engine's conversion.
// Changes nothing in the page; callers store the result in _pageUrl themselves.
QString MyMeetingsPage::buildUrl() const
{
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    LegacyMyMeetingsInput input;
    input.base = RookSdkConvert::fromUtf8(adaptor->serverConfig().meetingSchedulerUrl);
    input.language = currentAppLanguage();
    input.restricted = adaptor->accountFlagE.load();
    input.customerCode = customerCode();
    input.showCreateMeeting = meetingsCloudSwitchOn("showCreateMeeting");
    input.enableMeetingShare = meetingsCloudSwitchOn("enableMeetingShare");
    input.showContact = meetingsCloudSwitchOn("showContact");
    input.abilities = abilitiesParam();
    return adaptor->convertUrlToCustomWithCK(legacyMyMeetingsAddress(input), true);
}

// Loads the stored address as it is, so the view's refresh after a failure repeats the same one.
// Use reload() when an input may have changed.
void MyMeetingsPage::load()
{
    if (_pageUrl.isEmpty()) {
        logMessage("UI", 1, "%s no scheduler address", "MyMeetingsPage::load");
        return;
    }
    _webView->load(QUrl(_pageUrl));
}

void MyMeetingsPage::reload()
{
    _pageUrl = buildUrl();
    load();
}

void MyMeetingsPage::onWebLoadFinished(bool ok)
{
    const QString current = _webView->url().toString();
    // The online check covers both routes: a failed load at "#/details" stays visible online, but
    // offline it is hidden unless a link was handled before.
    const bool known = (current.contains(QLatin1String("#/details")) ||
                        current.contains(QLatin1String("/meetingSchduler"))) &&
                       OvNetworkDetector::instance()->isOnline();
    _webView->setVisible(known || _linkHandled || ok);
}

void MyMeetingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    for (const char *key : cloudKeys) {
        if (config.contains(QLatin1String(key)) && _webView)
            reload();
    }
}

void MyMeetingsPage::onPageLink(const QString &url)
{
    // Read by scheme, host and items, so that a "call" in a title or a later item changes nothing.
    const OvHomeMeetingLink link = parseMeetingLink(url);
    // A kind alone is not enough: a call link with an empty number, or a host link without a
    // meeting number, emits nothing and ends in the log. Both secret values are taken out before
    // the text is cut to 200 characters.
    if (link.kind == OvHomeMeetingLink::Call && !link.callNumber.isEmpty())
        emit sigMeetingStart(link.callNumber, link.scheduledMeetingId, link.startTime);
    else if (link.kind == OvHomeMeetingLink::HostMeeting && !link.meetingNumber.isEmpty())
        emit sigCompereStart(link.scheduledMeetingId, link.meetingNumber, link.title);
    else
        logMessage("UI", 1, "%s nothing to start in %s", "MyMeetingsPage::onPageLink",
                   addressWithoutValue(addressWithoutValue(url, QStringLiteral("password")),
                                       QStringLiteral("securityKey"))
                       .left(200)
                       .toUtf8()
                       .constData());
    // Set for links that started nothing as well, so after any link a failed load leaves the view
    // visible.
    _linkHandled = true;
}

void MyMeetingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        reload();
    }
    BasePagerWidget::changeEvent(event);
}
