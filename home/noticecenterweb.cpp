/*
 * Runs the notice pages in a web view that is made late, and carries messages both ways. loadUrl
 * works out the address and loads it at once if the view exists; otherwise ensureView loads it on
 * creation. Until the first successful load sets pageReady, postMessage queues; afterwards a
 * message goes through convertMessage into a script call on the page. Messages from the page come
 * back as onReceiveH5Msg. popupHeightForMessage also stores the unread count that posts carry, so
 * it has to run before the message it belongs to is sent.
 */
#include "noticecenterweb.h"

#include "ovhomewebpageaddress.h"
#include "ovhomewebpagepresenter.h"

#include <applanguage.h>
#include <guithread.h>
#include <imagebutton.h>
#include <jsoncodec.h>
#include <logging.h>
#include <ovwebenginepage.h>
#include <ovwebview.h>
#include <ovwebviewdatahandlerimpl.h>
#include <utils.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <iterator>

namespace {
QString noticeLanguage()
{
    QString language = currentAppLanguage();
    // Turns a name such as zh_CN into zh-CN, the hyphenated form that the Accept-Language header
    // uses.
    return language.replace(QLatin1Char('_'), QLatin1Char('-'));
}

QVariantMap noticeMap(const QString &text)
{
    // A value that is not a JSON object becomes an empty map, which the callers treat as "not a
    // message".
    return parseJson(text).toMap();
}
} // namespace

// The class already holds the values. C++14 needs this definition once the array is referenced;
// C++17 accepts it as a redundant redeclaration.
constexpr int NoticeCenterWeb::retryDelaysMs[];

NoticeCenterWeb::NoticeCenterWeb(QWidget *parent, OvHomeWebService *service)
    : BaseFramelessWidget(parent)
    , service(service ? service : OvHomeWebPagePresenter::instance())
{
    setObjectName(QStringLiteral("NoticeCenterWeb"));
    resize(420, 480);
    // The width is pinned at 420, while the height may range from 0 to 480.
    setFixedWidth(420);
    setMinimumHeight(0);
    setMaximumHeight(480);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 3);
    auto *title_bar = new QWidget(this);
    title_bar->setObjectName(QStringLiteral("title_bar"));
    title_bar->setFixedHeight(32);
    auto *titleLayout = new QHBoxLayout(title_bar);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    // As wide as the close button on the other side, so the title is centred in the whole bar: 420
    // - 46 - 46 leaves the label 328 in the middle.
    titleLayout->addSpacerItem(new QSpacerItem(46, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    titleLabel = new QLabel(title_bar);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setMaximumHeight(18);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(titleLabel, 1);
    bt_close = new ImageButton(title_bar);
    bt_close->setObjectName(QStringLiteral("bt_close"));
    bt_close->setFixedSize(46, 32);
    bt_close->setIconSize(QSize(46, 32));
    bt_close->setAccessibleName(tr("关闭"));
    titleLayout->addWidget(bt_close);
    layout->addWidget(title_bar);
    container = new QWidget(this);
    container->setObjectName(QStringLiteral("w_container"));
    container->setContentsMargins(1, 0, 1, 0);
    auto *containerLayout = new QHBoxLayout(container);
    containerLayout->setObjectName(QStringLiteral("containerLayout"));
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container, 1);
    // The pop-up is sized for each message, down to nothing for a message it does not show.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    bt_close->setStyleSheet(QStringLiteral(
        "#bt_close {border-top-right-radius: 0px;border: none;qproperty-icon: "
        "url(:/res/bar/ic_btn_close.svg);"
        "qproperty-hoverIcon: url(:/res/bar/ic_btn_close_white.svg);}#bt_close[compose=\"true\"] "
        "{border-top-right-radius: 4px;border: none;qproperty-icon: url(:/res/bar/ic_btn_close.svg);"
        "qproperty-hoverIcon: url(:/res/bar/ic_btn_close_white.svg);}#bt_close:hover {background-color: "
        "#ff5252;}#bt_close:pressed {background-color: #ee4545;}"));
    titleLabel->setStyleSheet(QStringLiteral("#titleLabel    {        color: rgba(20, 30, 49, 0.8);        "
                                             "font-size: 14px;        font-weight: 500;    }"));
    setTitleBar(title_bar, false);
    connect(bt_close, &QPushButton::clicked, this, &NoticeCenterWeb::closeClick);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    setContentContainer(container);
    // With this window as context, the call is dropped if the window is destroyed within the 100
    // ms.
    QTimer::singleShot(100, this, [this] { moveToScreenCenter(); });
    // The [compose="true"] rule in the sheet above reads this property when the button is
    // polished. Changing it after that would not restyle the button by itself.
    bt_close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
}

NoticeCenterWeb::~NoticeCenterWeb() = default;

OvWebView *NoticeCenterWeb::ensureView()
{
    if (view)
        return view;
    view = new OvWebView(nullptr, this);
    view->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
    view->setPage(view->page());
    connect(view, &OvWebView::sigOnMessage, this, &NoticeCenterWeb::noticeCenter);
    container->layout()->addWidget(view);
    // A refresh asked for from the failure view resets the count, so the retry delays start again
    // at the first one.
    connect(view, &OvWebView::sigLoadFailedRefresh, this, [this] {
        failedLoads = 0;
        view->load(QUrl(pageUrl_));
    });
    connect(view, &OvWebView::sigLoadFinished, this, &NoticeCenterWeb::onLoadFinished);
    // Catches up with calls made before the view existed: hideLoadingView left its flag and
    // loadUrl left its address.
    if (loadingHidden)
        view->hideLoadingView();
    if (!pageUrl_.isEmpty())
        loadPage();
    return view;
}

void NoticeCenterWeb::showEvent(QShowEvent *event)
{
    ensureView();
    BaseFramelessWidget::showEvent(event);
}

RookSDK::OvDynUpsModuleType NoticeCenterWeb::moduleType()
{
    return RookSDK::OvDynUpsModuleType(11);
}

QString NoticeCenterWeb::entry(const QMap<QString, QVariant> &entries)
{
    return entries.value(QStringLiteral("messageCenter")).toString();
}

QString NoticeCenterWeb::extraQuery()
{
    return QString();
}

QString NoticeCenterWeb::noticeUrl(const QString &base, int profileId, const QString &securityKey,
                                   const QString &language, int random, int kind)
{
    static const char *const fragments[] = {"", "/announcement", "/detail"};
    // Also guards the index into fragments below, which has entries for 0 to 2.
    if (kind < 0 || kind > 2 || base.isEmpty())
        return QString();
    QUrl url(base, QUrl::TolerantMode);
    // Values are encoded, and a base that has a query keeps it.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("userProfileId"), QString::number(profileId));
    // QUrlQuery takes values as already encoded text and leaves a plus sign alone, which many
    // servers read as a space. Encoded first, a key "a+b" travels as "a%2Bb".
    query.addQueryItem(QStringLiteral("securityKey"),
                       QString::fromLatin1(QUrl::toPercentEncoding(securityKey)));
    query.addQueryItem(QStringLiteral("locale"), QString::fromLatin1(QUrl::toPercentEncoding(language)));
    query.addQueryItem(QStringLiteral("r"), QString::number(random));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    // The fragment follows the query, so kind 2 ends in "#/detail"; kind 0 gets no "#" at all.
    if (kind > 0)
        url.setFragment(QLatin1String(fragments[kind]));
    return url.toString(QUrl::FullyEncoded);
}

void NoticeCenterWeb::loadUrl(const QString &title, int kind)
{
    mustBeOnGuiThread("NoticeCenterWeb::loadUrl");
    // The random number runs from 1000 to 1000999. pageUrl_ is overwritten even when the result is
    // empty, so a failed call leaves no older address for ensureView to load.
    pageUrl_ = noticeUrl(service->server().noticeUrl, service->userProfileId(), service->securityKey(),
                         noticeLanguage(), int(QRandomGenerator::global()->bounded(1000000)) + 1000, kind);
    setWindowTitle(title);
    // The bar's label is cut to 200 pixels with an ellipsis; the window title keeps the full text.
    titleLabel->setText(titleLabel->fontMetrics().elidedText(title, Qt::ElideRight, 200));
    if (pageUrl_.isEmpty()) {
        logMessage("UI", 1, "%s no address for kind %d", "NoticeCenterWeb::loadUrl", kind);
        return;
    }
    failedLoads = 0;
    // Without a view yet the address waits for the first show or message.
    if (view)
        loadPage();
}

void NoticeCenterWeb::loadPage()
{
    // Needs an existing view. Both language settings come before load so that the first request
    // already carries them.
    view->setLocale(QLocale(noticeLanguage()));
    view->page()->setHttpAcceptLanguage(noticeLanguage());
    view->load(QUrl(pageUrl_));
}

void NoticeCenterWeb::onLoadFinished(bool ok)
{
    if (ok) {
        failedLoads = 0;
        // Later successful loads, such as a refresh, stop here: the queue is flushed after the
        // first one only.
        if (pageReady)
            return;
        pageReady = true;
        if (pendingMessages.isEmpty())
            return;
        QTimer::singleShot(2000, this, [this] {
            // The queue is copied and emptied before sending, so each waiting message is sent once
            // and the loop runs over a list that nothing else changes.
            const QStringList messages = pendingMessages;
            pendingMessages.clear();
            for (const QString &message : messages)
                postNow(message);
        });
        return;
    }
    // A notice server that is down is asked a few times, further apart each time; then the overlay stays.
    if (failedLoads >= int(std::size(retryDelaysMs)))
        return;
    // The count picks the delay and then grows: 0 waits 1000 ms, 1 waits 2000, 2 waits 4000, and a
    // fourth failure in a row finds 3 and stops above. The address is read when the timer fires,
    // so a loadUrl made meanwhile is what gets loaded.
    QTimer::singleShot(retryDelaysMs[failedLoads++], this, [this] { view->load(QUrl(pageUrl_)); });
}

QString NoticeCenterWeb::convertMessage(const QString &jsonText, int unreadNum)
{
    QVariantMap message = noticeMap(jsonText);
    if (message.isEmpty())
        return jsonText;
    // "extra" is JSON text inside the JSON message, hence the second parse. An image list
    // ["a","b"] in it becomes "a,b" at the top level; its other entries are dropped along with it.
    const QVariantMap extra = noticeMap(message.value(QStringLiteral("extra")).toString());
    if (extra.contains(QStringLiteral("imgUrls"))) {
        QStringList urls;
        for (const QVariant &item : extra.value(QStringLiteral("imgUrls")).toList())
            urls << item.toString();
        message.insert(QStringLiteral("imgUrls"), urls.join(QLatin1Char(',')));
    }
    message.remove(QStringLiteral("extra"));
    message.insert(QStringLiteral("unreadNum"), unreadNum);
    return serializeJsonString(message);
}

void NoticeCenterWeb::postMessage(const QString &jsonText)
{
    if (!pageReady) {
        pendingMessages << jsonText;
        return;
    }
    postNow(jsonText);
}

void NoticeCenterWeb::preparePage()
{
    ensureView();
}

void NoticeCenterWeb::postNow(const QString &jsonText)
{
    // Conversion happens on sending, so a message that waited in the queue carries the unread
    // count as it is now, not as it was when posted.
    const QString script =
        messageScript(convertMessage(jsonText, unreadCount), QStringLiteral("recvMessage"));
    ensureView()->page()->runJavaScript(script);
}

int NoticeCenterWeb::popupHeightForMessage(const QString &jsonText, int unreadNum)
{
    // Stored before the message is examined, so the count is kept even when the result is 0.
    unreadCount = unreadNum;
    const QVariantMap message = noticeMap(jsonText);
    if (message.isEmpty())
        return 0;
    int height = 0;
    switch (message.value(QStringLiteral("msgType")).toInt()) {
    case 5: {
        if (!message.contains(QStringLiteral("msgDesc")))
            return 0;
        QString text = message.value(QStringLiteral("msgDesc")).toString();
        QFont font;
        font.setPixelSize(12);
        // Each wrapped line adds 20 to a base of 155: three lines give 215, or 245 with the 30
        // added below when something is unread.
        height = 20 * wrapTextToWidth(text, QFontMetrics(font), 246, true, QStringLiteral("\n")) + 155;
        break;
    }
    case 13:
        height = 195;
        break;
    case 15:
        height = 270;
        break;
    default:
        // No pop-up for kinds this client does not know.
        return 0;
    }
    return unreadNum != 0 ? height + 30 : height;
}

bool NoticeCenterWeb::isPopupMessage(const QString &jsonText) const
{
    const QVariantMap message = noticeMap(jsonText);
    if (message.isEmpty())
        return false;
    // Only the presence of "showType" counts, not its value.
    return noticeMap(message.value(QStringLiteral("extra")).toString()).contains(QStringLiteral("showType"));
}

void NoticeCenterWeb::hideLoadingView()
{
    loadingHidden = true;
    if (view)
        view->hideLoadingView();
}

void NoticeCenterWeb::noticeCenter(const QString &msg)
{
    emit onReceiveH5Msg(msg);
}

void NoticeCenterWeb::closeClick()
{
    // The window does not hide itself here; that is left to whoever is connected to the signal.
    emit sigCloseAction();
}
