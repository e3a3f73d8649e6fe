/*
 * Runs the settings page for the server address, the proxy and, when the mode is not 0, the route
 * choice and the network test. The constructor builds the widgets, loads the stored proxy,
 * connects the controls and leaves the server and proxy sections hidden; the cloud configuration
 * decides whether the server section shows. A saved server address goes into the shared UI
 * configuration and ends in a sign-out, or in a direct update when nobody is signed in. A saved
 * proxy is checked, stored and followed by a restart, except where no proxy was set before and
 * none is chosen now. Route lists and test results arrive later as engine signals, and the proxy
 * fields are refilled from proxyData whenever the protocol changes.
 */
#include "ovnetmanagersettingspage.h"

#include "namedwidget.h"
#include "ovnetmanageradaptor.h"
#include "ovnettestdialog.h"
#include "ovnettestdtdialog.h"
#include "proxyactions.h"
#include "proxyalert.h"

#include <apprestart.h>
#include <logging.h>
#include <ovcapability.h>
#include <ovcloudconfigpresenter.h>
#include <ovlineedit.h>
#include <ovlineeditdropbox.h>
#include <ovloginloadingdialog.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <uiconfig.h>
#include <utils.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkProxy>
#include <QPushButton>
#include <QRegExp>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char netPageStyleSheet[] = ":/stylesheet/newSettings/style_new_NetManagerSettingsPage.qss";
// Kept in loadingMark while loadingTimer runs for a postponed hide, so that the timeout can tell
// that run from the one started when the dialog was shown.
constexpr char hideMark[] = "hideTimer";
constexpr int sectionWidth = 451;
constexpr int routeCapability = 7;

// Stores the style class in the whatsThis property and returns the label, so that the call can be
// nested in the one that places it.
QLabel *styled(QLabel *label, const char *styleClass)
{
    label->setWhatsThis(QLatin1String(styleClass));
    return label;
}

QWidget *separator(QWidget *parent, const char *name)
{
    auto *line = namedWidget<QLabel>(parent, name);
    line->setFixedHeight(1);
    line->setStyleSheet(
        QStringLiteral("background-color:white;border:none;border-bottom:0.5px solid #FFE3E5EA;"));
    return line;
}

// A title above its field, with the required mark when given.
QWidget *fieldGroup(QWidget *parent, QLabel *title, QLabel *mark, QWidget *field)
{
    auto *group = new QWidget(parent);
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(2);
    titleRow->addWidget(styled(title, "style_title"));
    if (mark)
        titleRow->addWidget(mark);
    titleRow->addStretch();
    // Adding the row to the group's column also moves the title and the mark under the group, so
    // they are shown, hidden and destroyed with it.
    column->addLayout(titleRow);
    column->addWidget(field);
    return group;
}

OvLineEdit *lineEdit(QWidget *parent, const char *name, bool noFrame)
{
    auto *edit = namedWidget<OvLineEdit>(parent, name);
    edit->setFixedHeight(32);
    edit->setWhatsThis(QLatin1String(noFrame ? "et_no_frame" : "et_gray_border"));
    return edit;
}

QLabel *requiredMark(QWidget *parent, const char *name)
{
    auto *mark = namedWidget<QLabel>(parent, name);
    mark->setText(QStringLiteral("*"));
    mark->setStyleSheet(QStringLiteral("color:#FFF5414D;"));
    return mark;
}

// exactMatch needs the whole text to fit, so an empty group, as a stray colon leaves, fails just
// as five digits do.
bool isHexGroup(const QString &group)
{
    static const QRegExp hex(QStringLiteral("[0-9a-fA-F]{1,4}"));
    return hex.exactMatch(group);
}

bool isDottedQuad(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    static const QRegExp digits(QStringLiteral("[0-9]{1,3}"));
    for (const QString &part : parts)
        if (!digits.exactMatch(part) || part.toInt() > 255)
            return false;
    return true;
}

// Accepts the full form of eight groups and the short form with one "::". The text is taken by
// value because a dotted tail is rewritten before the groups are counted.
bool isIpv6(QString text)
{
    const int lastColon = text.lastIndexOf(QLatin1Char(':'));
    if (lastColon < 0)
        return false;
    // A dotted IPv4 tail takes the place of the last two groups.
    const QString tail = text.mid(lastColon + 1);
    if (tail.contains(QLatin1Char('.'))) {
        if (!isDottedQuad(tail))
            return false;
        text = text.left(lastColon + 1) + QStringLiteral("0:0");
    }
    const int gap = text.indexOf(QLatin1String("::"));
    if (gap < 0) {
        const QStringList groups = text.split(QLatin1Char(':'));
        return groups.size() == 8 && std::all_of(groups.begin(), groups.end(), isHexGroup);
    }
    // Only one gap is allowed, since two would leave their lengths undecided. Searching from gap +
    // 1 instead of gap + 2 also catches three colons in a row, as in "1:::2".
    if (text.indexOf(QLatin1String("::"), gap + 1) >= 0)
        return false;
    const QString left = text.left(gap);
    const QString right = text.mid(gap + 2);
    // Splitting an empty text gives one empty group, not none, and that group would fail the hex
    // check. The test for an empty side is what lets "::1" and "fe80::" through.
    const QStringList leftGroups = left.isEmpty() ? QStringList() : left.split(QLatin1Char(':'));
    const QStringList rightGroups = right.isEmpty() ? QStringList() : right.split(QLatin1Char(':'));
    // The gap has to replace at least one group, so seven is the most that may be written out:
    // "1:2:3:4:5:6:7::" passes and "1:2:3:4:5:6:7::8" does not. A bare "::" passes with no groups
    // at all.
    return leftGroups.size() + rightGroups.size() <= 7 &&
           std::all_of(leftGroups.begin(), leftGroups.end(), isHexGroup) &&
           std::all_of(rightGroups.begin(), rightGroups.end(), isHexGroup);
}
} // namespace

bool OvNetManagerSettingsPage::isValidHost(const QString &host)
{
    return !host.isEmpty() && (isIpv6(host) || isValidHostName(host));
}

// The lookahead limits the whole name to 3 to 255 characters; the rest asks for at least two
// labels of 1 to 63 characters, each starting with a letter or digit. "localhost" is therefore
// refused for want of a dot.
bool OvNetManagerSettingsPage::isValidHostName(const QString &host)
{
    static const QRegExp name(
        QStringLiteral("^(?=^.{3,255}$)[a-zA-Z0-9][-a-zA-Z0-9]{0,62}(\\.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+$"));
    return name.exactMatch(host);
}

// Flattens the routes into one entry per address and appends a text for each. The caller puts the
// default route's text in first, so entry i belongs to text i + 1. `current` is a position in the
// texts: 0 for the default route, -1 when the current code is in no entry. With two addresses on
// the first route and a match on the second route's only address, it is 3.
QList<OvRouteEntry> OvNetManagerSettingsPage::routeEntries(const OvNetRouteList &list, QStringList *texts,
                                                           int *current)
{
    QList<OvRouteEntry> entries;
    *current = list.currentRoute.isEmpty() ? 0 : -1;
    for (const OvNetRoute &route : list.routes) {
        // Restarts for each route and numbers its addresses from 1, unlike the running number
        // shown in the text.
        int number = 0;
        for (const OvNetRouteAddress &address : route.addresses) {
            const OvRouteEntry entry{route.owner != QLatin1String("default"), route.name, address.code,
                                     address.networkType == 1, ++number};
            entries.append(entry);
            // One running number over all entries, so that no two share one.
            texts->append((entry.ownLine ? tr("自有线路") : tr("公共线路")) +
                          QString::number(entries.size()) + QLatin1Char(':') + route.name + QLatin1Char('-') +
                          (entry.external ? tr("外网") : tr("内网")));
            // The entry is already appended here, so the size is its position in the texts. If a
            // code occurs twice, the last one wins.
            if (!list.currentRoute.isEmpty() && address.code == list.currentRoute)
                *current = entries.size();
        }
    }
    return entries;
}

OvNetManagerSettingsPage::OvNetManagerSettingsPage(int mode, QWidget *parent, OvNetManagerEngine *engine)
    : OvBasePagerWidget(parent)
    , engine(engine ? engine : new OvNetManagerAdaptor(nullptr))
    , m_mode(mode)
    , loadingTimer(new QTimer(this))
    , netTestTimer(new QTimer(this))
{
    // The page owns the engine from here on, including one handed in by the caller, and it is
    // destroyed with the page. The parameter hides the member of the same name, hence this->engine
    // in the constructor.
    this->engine->setParent(this);
    // Has to exist before _initProxyView() runs, which connects its result signal.
    socks5Test = new Socks5Test(this->engine, this);
    loadingTimer->setObjectName(QStringLiteral("loadingTimer"));
    loadingTimer->setSingleShot(true);
    netTestTimer->setObjectName(QStringLiteral("netTestTimer"));
    netTestTimer->setSingleShot(true);
    connect(netTestTimer, &QTimer::timeout, this, &OvNetManagerSettingsPage::onNetTestTimeout);

    buildForm();
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QLatin1String(netPageStyleSheet))));
    connect(et_host, &OvLineEdit::sigTextChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            label_server_error->hide();
    });
    connect(button_change_server, &QPushButton::clicked, this,
            &OvNetManagerSettingsPage::onChangeHostClicked);
    connect(button_reset_server, &QPushButton::clicked, this, &OvNetManagerSettingsPage::onResetHostClicked);
    connect(this->engine, &OvNetManagerEngine::netTestReceived, this,
            &OvNetManagerSettingsPage::_onNetTestJson);

    label_server_error->hide();
    fillServerFields();
    lb_flag->hide();
    // In mode 0 nobody is signed in, so the route list is neither connected nor requested.
    if (m_mode != 0)
        _initNetworkView();
    else
        widget_network->hide();
    et_host->setContentsMargins(8, 6, 8, 6);
    // The stored proxy must be loaded before _initProxyView(), which picks the protocol and fills
    // the fields from it.
    _getCacheForProxy();
    _initProxyView();
    connect(loadingTimer, &QTimer::timeout, this, &OvNetManagerSettingsPage::onLoadingTimeout);

    const OvThemeConfig *theme = OvThemeConfig::instance();
    // Both places of %1 take the B1 colour, so the hover text and its border match; the checked
    // state does the same with B2.
    const QString buttons =
        QStringLiteral("QPushButton{border:1px solid #33141E31;border-radius: 4px;}"
                       "QPushButton:hover{color:%1;border:1px solid %1;}"
                       "QPushButton:checked{color: %2;border:1px solid %2;}")
            .arg(theme->colorName(QStringLiteral("B1")), theme->colorName(QStringLiteral("B2")));
    for (QPushButton *button : {button_reset_server, bt_net_test, bt_testSocks5})
        button->setStyleSheet(buttons);

    QFont pageFont = font();
    pageFont.setHintingPreference(QFont::PreferDefaultHinting);
    setFontRecursively(this, pageFont);

    // These come last so that the setup above cannot leave the two sections visible. The server
    // section returns through onCloudConfigChanged().
    widget_server->hide();
    widget_proxy->hide();
}

OvNetManagerSettingsPage::~OvNetManagerSettingsPage()
{
    loadingTimer->stop();
    loadingTimer->deleteLater();
    // The loading dialog was created on window(), not on this page, so it would otherwise stay
    // behind when the page goes. deleteLater() leaves the deletion to the event loop.
    if (loadingDialog) {
        loadingDialog->close();
        loadingDialog->deleteLater();
    }
}

// Creates the widgets that the rest of the class reads and connects, so it has to run before any
// of that. Hiding a section's widget takes its whole content out of the layout, which is how the
// page is adapted to its mode and configuration.
void OvNetManagerSettingsPage::buildForm()
{
    setObjectName(QStringLiteral("OvNetManagerSettingsPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollArea = namedWidget<QScrollArea>(this, "scrollArea");
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea{border:none;}"));
    scrollArea->setMaximumHeight(769);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar starts off as well; enterEvent() allows it while the mouse is over the page
    // and leaveEvent() takes it away again.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scrollArea);
    auto *contents = namedWidget<QWidget>(scrollArea, "scrollAreaWidgetContents");
    scrollArea->setWidget(contents);
    auto *column = new QVBoxLayout(contents);
    column->setContentsMargins(24, 0, 0, 0);
    column->setSpacing(32);

    // The server address.
    widget_server = namedWidget<QWidget>(contents, "widget_server");
    widget_server->setFixedWidth(sectionWidth);
    auto *server = new QVBoxLayout(widget_server);
    server->setContentsMargins(0, 0, 0, 0);
    server->setSpacing(12);
    label_server = styled(namedWidget<QLabel>(widget_server, "label_server"), "style_title");
    et_host = lineEdit(widget_server, "et_host", true);
    server->addWidget(fieldGroup(widget_server, label_server, nullptr, et_host));
    auto *ports = new QHBoxLayout;
    ports->setSpacing(12);
    label_http_port = namedWidget<QLabel>(widget_server, "label_http_port");
    et_http_port = lineEdit(widget_server, "et_http_port", true);
    label_https_port = namedWidget<QLabel>(widget_server, "label_https_port");
    et_https_port = lineEdit(widget_server, "et_https_port", true);
    ports->addWidget(fieldGroup(widget_server, label_http_port, nullptr, et_http_port));
    ports->addWidget(fieldGroup(widget_server, label_https_port, nullptr, et_https_port));
    server->addLayout(ports);
    label_server_error = namedWidget<QLabel>(widget_server, "label_server_error");
    label_server_error->setStyleSheet(QStringLiteral("color:#FFF5414D;"));
    server->addWidget(label_server_error);
    auto *serverButtons = new QHBoxLayout;
    serverButtons->setSpacing(12);
    button_reset_server = namedWidget<QPushButton>(widget_server, "button_reset_server");
    button_reset_server->setWhatsThis(QStringLiteral("bt_style_white"));
    button_change_server = namedWidget<QPushButton>(widget_server, "button_change_server");
    button_change_server->setWhatsThis(QStringLiteral("bt_style_blue"));
    for (QPushButton *button : {button_reset_server, button_change_server}) {
        button->setMinimumSize(100, 32);
        button->setCursor(Qt::PointingHandCursor);
        serverButtons->addWidget(button);
    }
    serverButtons->addStretch();
    server->addLayout(serverButtons);
    label_server_desc = styled(namedWidget<QLabel>(widget_server, "label_server_desc"), "style_content");
    server->addWidget(label_server_desc);
    server->addWidget(separator(widget_server, "label"));
    column->addWidget(widget_server);

    // The proxy protocol.
    widget_proxy = namedWidget<QWidget>(contents, "widget_proxy");
    widget_proxy->setFixedWidth(sectionWidth);
    auto *proxy = new QVBoxLayout(widget_proxy);
    proxy->setContentsMargins(0, 0, 0, 0);
    proxy->setSpacing(12);
    label_proxy = namedWidget<QLabel>(widget_proxy, "label_proxy");
    lb_flag = requiredMark(widget_proxy, "lb_flag");
    proxProSelecte = namedWidget<OvLineEditDropBox>(widget_proxy, "proxProSelecte");
    proxProSelecte->setMinimumSize(QSize(0, 32));
    auto *protocolGroup = fieldGroup(widget_proxy, label_proxy, lb_flag, proxProSelecte);
    protocolGroup->setWhatsThis(QStringLiteral("fl_gray_border"));
    proxy->addWidget(protocolGroup);
    // Holds the fields that make sense only with a proxy, so one call can hide them together. The
    // error label and the buttons stay outside and remain usable when no proxy is chosen.
    widget_15 = namedWidget<QWidget>(widget_proxy, "widget_15");
    auto *fields = new QVBoxLayout(widget_15);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(12);
    label_proxy_domain = namedWidget<QLabel>(widget_15, "label_proxy_domain");
    et_proxy_host = lineEdit(widget_15, "et_proxy_host", true);
    fields->addWidget(
        fieldGroup(widget_15, label_proxy_domain, requiredMark(widget_15, "lb_flag2"), et_proxy_host));
    label_proxy_port = namedWidget<QLabel>(widget_15, "label_proxy_port");
    et_proxy_port = lineEdit(widget_15, "et_proxy_port", true);
    fields->addWidget(
        fieldGroup(widget_15, label_proxy_port, requiredMark(widget_15, "lb_flag3"), et_proxy_port));
    label_proxy_username = namedWidget<QLabel>(widget_15, "label_proxy_username");
    le_username_socks5 = lineEdit(widget_15, "le_username_socks5", true);
    fields->addWidget(fieldGroup(widget_15, label_proxy_username, nullptr, le_username_socks5));
    label_proxy_password = namedWidget<QLabel>(widget_15, "label_proxy_password");
    le_pwd_socks5 = lineEdit(widget_15, "le_pwd_socks5", false);
    fields->addWidget(fieldGroup(widget_15, label_proxy_password, nullptr, le_pwd_socks5));
    proxy->addWidget(widget_15);
    label_proxy_error = namedWidget<QLabel>(widget_proxy, "label_proxy_error");
    label_proxy_error->setStyleSheet(QStringLiteral("color:#FFF5414D;"));
    label_proxy_error->setWordWrap(true);
    proxy->addWidget(label_proxy_error);
    auto *proxyButtons = new QHBoxLayout;
    proxyButtons->setSpacing(12);
    bt_testSocks5 = namedWidget<QPushButton>(widget_proxy, "bt_testSocks5");
    button_change_proxy = namedWidget<QPushButton>(widget_proxy, "button_change_proxy");
    button_change_proxy->setWhatsThis(QStringLiteral("bt_style_blue"));
    for (QPushButton *button : {bt_testSocks5, button_change_proxy}) {
        button->setFixedSize(104, 32);
        button->setCursor(Qt::PointingHandCursor);
        proxyButtons->addWidget(button);
    }
    proxyButtons->addStretch();
    proxy->addLayout(proxyButtons);
    label_proxy_desc = styled(namedWidget<QLabel>(widget_proxy, "label_proxy_desc"), "style_content");
    proxy->addWidget(label_proxy_desc);
    proxy->addWidget(separator(widget_proxy, "widget_14"));
    column->addWidget(widget_proxy);

    // The network.
    widget_network = namedWidget<QWidget>(contents, "widget_network");
    widget_network->setFixedWidth(sectionWidth);
    auto *network = new QVBoxLayout(widget_network);
    network->setContentsMargins(0, 0, 0, 0);
    network->setSpacing(12);
    label_network = styled(namedWidget<QLabel>(widget_network, "label_network"), "style_title");
    network->addWidget(label_network);
    auto *routeRow = new QHBoxLayout;
    routeRow->setSpacing(12);
    cob_route = namedWidget<OvLineEditDropBox>(widget_network, "cob_route");
    cob_route->setMinimumSize(QSize(0, 32));
    bt_net_test = namedWidget<QPushButton>(widget_network, "bt_net_test");
    bt_net_test->setWhatsThis(QStringLiteral("bt_style_blue"));
    bt_net_test->setMinimumSize(100, 32);
    bt_net_test->setCursor(Qt::PointingHandCursor);
    routeRow->addWidget(cob_route, 1);
    routeRow->addWidget(bt_net_test);
    routeRow->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    network->addLayout(routeRow);
    column->addWidget(widget_network);
    // Takes up the spare height, so the visible sections stay together at the top when others are
    // hidden.
    column->addStretch();

    // Sets text on labels and buttons from all three sections, so it can only run once they are
    // all built.
    retranslateUi();
}

// Sets the fixed texts again in the current language. Both error labels go back to their default
// message, whatever they said before. The drop-down lists are not covered: changeEvent() has them
// rebuilt separately.
void OvNetManagerSettingsPage::retranslateUi()
{
    label_server->setText(tr("服务器地址"));
    label_http_port->setText(tr("HTTP端口"));
    label_https_port->setText(tr("HTTPS端口"));
    label_server_error->setText(tr("服务器地址输入非法，请输入有效的地址或IP"));
    button_reset_server->setText(tr("恢复默认"));
    button_change_server->setText(tr("保存"));
    label_server_desc->setText(tr("更改服务器地址后，需要重启客户端生效。"));
    label_proxy->setText(tr("代理协议"));
    label_proxy_domain->setText(tr("域名"));
    et_proxy_host->setPlaceholderText(tr("请输入IP地址或域名"));
    label_proxy_port->setText(tr("端口"));
    et_proxy_port->setPlaceholderText(tr("请输入端口"));
    label_proxy_username->setText(tr("用户名"));
    le_username_socks5->setPlaceholderText(tr("选填"));
    label_proxy_password->setText(tr("密码"));
    le_pwd_socks5->setPlaceholderText(tr("选填"));
    label_proxy_error->setText(tr("同步代理设置失败，请检查浏览器代理设置后重试"));
    bt_testSocks5->setText(tr("测试"));
    button_change_proxy->setText(tr("保存"));
    label_proxy_desc->setText(tr("更改代理协议后，需要重启客户端生效。"));
    label_network->setText(tr("网络"));
    bt_net_test->setText(tr("网络测试"));
}

// Shows the configured address, not what was last typed. It runs on construction and on every
// show, so unsaved edits are gone when the page is opened again.
void OvNetManagerSettingsPage::fillServerFields()
{
    const UIConfig *config = UIConfig::instance();
    et_host->setText(config->serverName);
    et_http_port->setText(config->httpPort);
    et_https_port->setText(config->httpsPort);
}

// --- Server address ---

void OvNetManagerSettingsPage::onChangeHostClicked()
{
    const QString host = et_host->text();
    // The text is taken as typed, without trimming, so a leading or trailing space makes the
    // address invalid.
    if (!isValidHost(host)) {
        // Set again on each failure, because an earlier port error may have replaced the label's
        // text.
        label_server_error->setText(tr("服务器地址输入非法，请输入有效的地址或IP"));
        label_server_error->show();
        return;
    }
    // proxyPortFromText() gives 0 for a text it refuses, so one bad port is enough to stop the
    // save before anything is changed.
    if (proxyPortFromText(et_http_port->text()) == 0 || proxyPortFromText(et_https_port->text()) == 0) {
        label_server_error->setText(tr("端口号输入错误"));
        label_server_error->show();
        return;
    }
    label_server_error->hide();
    applyServer(host, et_http_port->text(), et_https_port->text(),
                "OvNetManagerSettingsPage::onChangeHostClicked");
}

// Takes the defaults from the cloud configuration and applies them at once, with no further press
// on save. The checks on typed input are not run on these values.
void OvNetManagerSettingsPage::onResetHostClicked()
{
    const OvCloudConfigPresenter *cloud = OvCloudConfigPresenter::instance();
    const QString host = cloud->value(QStringLiteral("host"));
    const QString httpPort = cloud->value(QStringLiteral("httpPort"));
    const QString httpsPort = cloud->value(QStringLiteral("httpsPort"));
    et_host->setText(host);
    et_http_port->setText(httpPort);
    et_https_port->setText(httpsPort);
    applyServer(host, httpPort, httpsPort, "OvNetManagerSettingsPage::onResetHostClicked");
}

// Shared by save and reset. The new address is written into the configuration first, because both
// ways of passing it on come after that.
void OvNetManagerSettingsPage::applyServer(const QString &host, const QString &httpPort,
                                           const QString &httpsPort, const char *logName)
{
    UIConfig *config = UIConfig::instance();
    config->serverName = host;
    config->httpPort = httpPort;
    config->httpsPort = httpsPort;
    if (m_mode == 0) {
        // Nobody is signed in, so no signed-out report would carry the address to the engine.
        logMessage("UI", 2, "%s applied without sign-in", logName);
        config->updateRestServer();
        return;
    }
    logMessage("UI", 2, "Logout: %s", logName);
    // The flag has to be up before the sign-out is requested: the signed-out report is what makes
    // the engine take the new address, and it must find the flag set.
    config->setPendingServerUpdate(true);
    engine->logout();
    // Sent right after the request, without waiting for the engine to confirm the sign-out.
    emit sigLogout();
}

void OvNetManagerSettingsPage::onCloudConfigChanged(QMap<QString, QString> values)
{
    const auto found = values.constFind(QStringLiteral("showServerConfig"));
    // Without the key the section stays as it is. With it, only the exact text "true" shows the
    // section; any other value hides it.
    if (found != values.constEnd())
        widget_server->setVisible(found.value() == QLatin1String("true"));
}

// --- Proxy ---

void OvNetManagerSettingsPage::_getCacheForProxy()
{
    proxyData = loadNetPageProxyData();
    // Taken over unchecked; _initProxyTypeList() replaces a type outside the known range with 0.
    selectedProtocol = proxyData.type;
}

void OvNetManagerSettingsPage::_setCacheForProxy()
{
    storeNetPageProxyData(proxyData);
}

// Sends what is in proxyData, not what is in the fields, so the caller has to fill in host and
// port first.
void OvNetManagerSettingsPage::_changeProxy()
{
    ProxyActions::changeProxy(engine, proxyData.host, proxyData.port,
                              "OvNetManagerSettingsPage::_changeProxy");
}

void OvNetManagerSettingsPage::_initProxyView()
{
    label_proxy_error->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_proxy_error->hide();
    connect(et_proxy_host, &OvLineEdit::sigTextChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            label_proxy_error->hide();
    });
    proxProSelecte->setItemDelegate(new OvLineEditDropSimpleListDelegate(proxProSelecte));
    // The protocol can be picked from the list but not typed.
    proxProSelecte->setReadOnly(true);
    proxProSelecte->setHideOnWheel(true);
    _initProxyTypeList(true);
}

// Runs once with connectControls set and again, without it, on each language change. Connecting a
// second time would make every click run its handler twice. A repeated run also returns to the
// stored protocol and its values, so an unsaved choice is lost.
void OvNetManagerSettingsPage::_initProxyTypeList(bool connectControls)
{
    // The position in this list is used directly as the ProxyData type, so the order of the texts
    // must follow those values.
    proxProSelecte->setDropListData({tr("不使用代理"), QStringLiteral("HTTP"), QStringLiteral("SOCKS5"),
                                     tr("使用系统代理"), tr("UDP端口转发")});
    selectedProtocol = proxyData.type >= 0 && proxyData.type <= ProxyData::MediaForward ? proxyData.type : 0;
    proxProSelecte->setCurrentIndex(selectedProtocol);
    if (connectControls) {
        connect(proxProSelecte, &OvLineEditDropBox::sigItemClick, this,
                &OvNetManagerSettingsPage::onProxyTypeChanged);
        connect(bt_testSocks5, &QPushButton::clicked, this,
                &OvNetManagerSettingsPage::onSocks5TestBtnClicked);
        connect(button_change_proxy, &QPushButton::clicked, this, &OvNetManagerSettingsPage::onSaveProxy);
        connect(socks5Test, &Socks5Test::finished, this, &OvNetManagerSettingsPage::onSocks5TestResult);
    }
    le_pwd_socks5->setInputType(OvLineEdit::Password);
    _resetProxyData();
}

void OvNetManagerSettingsPage::onProxyTypeChanged(const QString &, int index)
{
    if (index < ProxyData::NoProxy || index > ProxyData::MediaForward)
        return;
    selectedProtocol = index;
    proxProSelecte->setCurrentIndex(index);
    _resetProxyData();
}

// Rebuilds the proxy section for the selected protocol. All fields are emptied first and then
// filled from proxyData, so text typed for one protocol does not carry over to another, and a
// protocol without stored values starts blank.
void OvNetManagerSettingsPage::_resetProxyData()
{
    label_proxy_error->hide();
    widget_15->setVisible(selectedProtocol != ProxyData::NoProxy);
    lb_flag->setVisible(selectedProtocol != ProxyData::NoProxy);
    bt_testSocks5->setVisible(selectedProtocol == ProxyData::Socks5);
    for (OvLineEdit *field : {et_proxy_host, et_proxy_port, le_username_socks5, le_pwd_socks5})
        field->setText(QString());
    // Port 0 means that none is stored and is shown as an empty field, so the placeholder can
    // appear.
    auto portText = [](int port) { return port == 0 ? QString() : QString::number(port); };
    switch (selectedProtocol) {
    case ProxyData::Http:
    case ProxyData::System:
        et_proxy_host->setText(proxyData.host);
        et_proxy_port->setText(portText(proxyData.port));
        break;
    case ProxyData::Socks5:
        et_proxy_host->setText(proxyData.socks5Host);
        et_proxy_port->setText(portText(proxyData.socks5Port));
        le_username_socks5->setText(proxyData.username);
        le_pwd_socks5->setText(proxyData.password);
        break;
    case ProxyData::MediaForward:
        et_proxy_host->setText(proxyData.udpHost);
        et_proxy_port->setText(portText(proxyData.udpPort));
        break;
    default:
        break;
    }
    if (selectedProtocol != ProxyData::System)
        return;
    // For the system proxy, the stored values filled in above are only a fallback: a proxy found
    // now replaces them. If none is found they stay in the fields together with the error.
    QNetworkProxy system;
    if (findSystemHttpProxy(system)) {
        et_proxy_host->setText(system.hostName());
        et_proxy_port->setText(QString::number(system.port()));
        label_proxy_error->hide();
    } else {
        showProxyError(tr("同步代理设置失败，请检查浏览器代理设置后重试"));
    }
}

void OvNetManagerSettingsPage::showProxyError(const QString &text)
{
    label_proxy_error->setText(text);
    label_proxy_error->adjustSize();
    label_proxy_error->show();
}

void OvNetManagerSettingsPage::onSocks5TestBtnClicked()
{
    // Only host and port are required; user name and password may be empty and are passed on as
    // they are.
    if (et_proxy_host->text().isEmpty() || et_proxy_port->text().isEmpty()) {
        showProxyError(tr("请输入必填项"));
        return;
    }
    const int port = proxyPortFromText(et_proxy_port->text());
    if (port == 0) {
        showProxyError(tr("端口号输入错误"));
        return;
    }
    // The loading dialog goes up before the test starts. In the other order, a result delivered at
    // once would try to hide it first, and it would then stay open.
    _showTestLoading(true);
    socks5Test->start(et_proxy_host->text(), port, le_username_socks5->text(), le_pwd_socks5->text());
}

// Only the text "OK" counts as success. Anything else is handed on as the error code from which
// the alert's message is made.
void OvNetManagerSettingsPage::onSocks5TestResult(const QString &result)
{
    _showTestLoading(false);
    if (result == QLatin1String("OK"))
        OvToast::instance()->showToast(this, ProxyActions::socks5SuccessText());
    else
        _showProxyAlert(result);
}

void OvNetManagerSettingsPage::_showProxyAlert(const QString &errorCode)
{
    // exec() below runs its own event loop, so another test result can arrive while the alert is
    // open. The flag drops it instead of stacking a second alert.
    if (alertShowing)
        return;
    logMessage("UI", 2, "%s Enter", "OvNetManagerSettingsPage::_showProxyAlert");
    alertShowing = true;
    // The alert has no parent, so nothing else would delete it; it is deleted by hand once exec()
    // returns.
    proxyAlert = new OvProxyAlert(nullptr);
    proxyAlert->setMessage(ProxyActions::socks5FailureText(errorCode));
    proxyAlert->exec();
    delete proxyAlert;
    proxyAlert = nullptr;
    alertShowing = false;
}

// Checks the input, rebuilds proxyData for the chosen protocol, tells the engine where that
// protocol needs it, then stores and restarts. A failed check returns before proxyData is touched,
// so the stored proxy stays as it was.
void OvNetManagerSettingsPage::onSaveProxy()
{
    int port = 0;
    if (selectedProtocol != ProxyData::NoProxy) {
        if (et_proxy_host->text().isEmpty() || et_proxy_port->text().isEmpty()) {
            showProxyError(tr("请输入必填项"));
            return;
        }
        port = proxyPortFromText(et_proxy_port->text());
        if (port == 0) {
            showProxyError(tr("端口号输入错误"));
            return;
        }
    }
    // Remembered because the next line overwrites it, and the branch without a proxy needs it to
    // see whether anything changes.
    const int storedProtocol = proxyData.type;
    // Starting from an empty record means that only the saved protocol's values survive: after
    // saving SOCKS5, the HTTP host and port are no longer stored.
    proxyData = ProxyData();
    proxyData.type = selectedProtocol;
    const QString host = et_proxy_host->text();
    switch (selectedProtocol) {
    case ProxyData::NoProxy:
        _setCacheForProxy();
        // Going from a proxy to none needs a restart to take effect; going from none to none does
        // not.
        if (storedProtocol != ProxyData::NoProxy)
            restartApplication();
        return;
    case ProxyData::Http:
        proxyData.host = host;
        proxyData.port = port;
        _changeProxy();
        hide();
        break;
    case ProxyData::Socks5:
        proxyData.socks5Host = host;
        proxyData.socks5Port = port;
        proxyData.username = le_username_socks5->text();
        proxyData.password = le_pwd_socks5->text();
        engine->setSocksProxyParam(host, QString::number(port), proxyData.username, proxyData.password);
        break;
    case ProxyData::System: {
        proxyData.host = host;
        proxyData.port = port;
        QNetworkProxy system;
        if (findSystemHttpProxy(system)) {
            et_proxy_host->setText(system.hostName());
            et_proxy_port->setText(QString::number(system.port()));
        } else {
            showProxyError(tr("同步代理设置失败，请检查浏览器代理设置后重试"));
        }
        break;
    }
    case ProxyData::MediaForward:
        proxyData.udpType = 1;
        proxyData.udpHost = host;
        proxyData.udpPort = port;
        engine->setMediaProxy(host, QString::number(port));
        break;
    // An unknown protocol is neither stored nor followed by a restart.
    default:
        return;
    }
    // The data must be stored before the restart, since the page reads it back from there when it
    // is next created.
    _setCacheForProxy();
    restartApplication();
}

// Keeps the loading dialog from merely flashing up. Showing starts loadingTimer for loadingShowMs.
// If the result comes while that still runs, the timer is restarted for loadingHideMs with the
// hide mark, and its timeout closes the dialog. If the result comes later, the dialog is hidden at
// once.
void OvNetManagerSettingsPage::_showTestLoading(bool show)
{
    if (show) {
        if (!loadingDialog) {
            loadingDialog = new OvLoginLoadingDialog(window());
            loadingDialog->setObjectName(QStringLiteral("proxyTestLoading"));
            loadingDialog->setLoadingText(tr("正在测试..."));
        }
        // A hide still pending from an earlier test is cancelled here; otherwise it would close
        // the dialog in the middle of the new test.
        loadingTimer->stop();
        loadingMark.clear();
        loadingTimer->start(loadingShowMs);
        loadingDialog->show();
        return;
    }
    if (loadingTimer->isActive()) {
        loadingTimer->stop();
        loadingMark = QLatin1String(hideMark);
        loadingTimer->start(loadingHideMs);
    } else if (loadingDialog) {
        loadingDialog->hide();
    }
}

// Without the mark, only the minimum showing time has passed and the test is still going on, so
// the dialog stays. With it, the single-shot timer is no longer active, so the call below takes
// the branch that hides the dialog.
void OvNetManagerSettingsPage::onLoadingTimeout()
{
    if (loadingMark != QLatin1String(hideMark))
        return;
    loadingMark.clear();
    _showTestLoading(false);
}

// --- Route and network test ---

void OvNetManagerSettingsPage::_initNetworkView()
{
    cob_route->setVisible(OvCapability::instance()->hasCapability(routeCapability));
    connect(cob_route, &OvLineEditDropBox::sigItemClick, this, &OvNetManagerSettingsPage::onSelectRoute);
    // Connected before the list is requested, so the answer cannot be missed.
    connect(engine, &OvNetManagerEngine::routeListReceived, this,
            &OvNetManagerSettingsPage::onRouteListRecvdata);
    engine->getRouteList();
    cob_route->setItemDelegate(new OvLineEditDropSimpleListDelegate(cob_route));
    cob_route->setHideOnWheel(true);
    // Stands in the box until the route list arrives and the texts are replaced.
    cob_route->setText(tr("线路选择: 系统默认"));
    cob_route->setReadOnly(true);
    connect(bt_net_test, &QPushButton::clicked, this, &OvNetManagerSettingsPage::onNetTestClicked);
}

void OvNetManagerSettingsPage::onRouteListRecvdata(const OvNetRouteList &list)
{
    routes.clear();
    // The default route always takes position 0, also after a failed answer, when it is the only
    // choice.
    QStringList texts{tr("线路选择: 系统默认")};
    if (list.code == 0) {
        int current = -1;
        routes = routeEntries(list, &texts, &current);
        // When the engine's current code matches no entry, the earlier selection is kept, as far
        // as it still fits the new list.
        if (current >= 0)
            selectedRouteIndex = current;
    }
    cob_route->setDropListData(QVariantList(texts.begin(), texts.end()));
    // The new list may be shorter than the old one: with position 3 selected, a failed answer
    // leaves a single text, and the choice falls back to 0.
    if (selectedRouteIndex < 0 || selectedRouteIndex >= texts.size())
        selectedRouteIndex = 0;
    cob_route->setCurrentIndex(selectedRouteIndex);
}

// Position 0 is the default route and is chosen by deleting the saved code. Other positions are
// one ahead of `routes`, which lacks the default: position 3 saves the code of routes.at(2).
void OvNetManagerSettingsPage::onSelectRoute(const QString &, int index)
{
    selectedRouteIndex = index;
    if (index == 0)
        engine->deleteRouteCode();
    else if (index <= routes.size())
        engine->saveRouteCode(routes.at(index - 1).routeCode.toUtf8());
}

// Each pass of the loop is one showing of the test dialog, and asking for another test starts the
// next pass. Details are opened only after the test dialog has closed.
void OvNetManagerSettingsPage::onNetTestClicked()
{
    for (;;) {
        // A test outlives its dialog. If the user closes the dialog and clicks again before the
        // answer, the new showing waits for the running test and no second request is sent.
        if (!testRunning) {
            engine->netTest();
            testRunning = true;
            netTestTimer->start(netTestTimeoutMs);
        }
        const QString route = cob_route->text();
        if (!testDialog)
            testDialog = new OvNetTestDialog(window());
        testDialog->startTest(route);
        testDialog->show();
        // Blocks this method but keeps handling events, which is how the engine's answer or the
        // timeout reaches the open dialog.
        const int result = testDialog->exec();
        if (result == OvNetTestDialog::TestAgain)
            continue;
        if (result == OvNetTestDialog::ShowDetails)
            onNetTestDTClcked();
        return;
    }
}

void OvNetManagerSettingsPage::_onNetTestJson(const OvNetTestValues &result)
{
    // Kept even when no dialog is there to show it, because the details dialog reads its figures
    // from here. An answer that comes after the timeout is taken in the same way.
    lastTestResult = result;
    testRunning = false;
    netTestTimer->stop();
    if (!testDialog)
        return;
    // An error is passed on even to a hidden dialog, while levels are only shown in one that is
    // still open.
    if (result.code != 0)
        testDialog->showError();
    else if (!testDialog->isHidden())
        testDialog->showResult(result.receiveLevel, result.sendLevel);
}

// Ends the wait for an engine that does not answer. Clearing testRunning is what lets the next
// click send a new request; without it the page would keep waiting for the old one.
void OvNetManagerSettingsPage::onNetTestTimeout()
{
    logMessage("UI", 1, "%s no answer within %d ms", "OvNetManagerSettingsPage::onNetTestTimeout",
               netTestTimeoutMs);
    testRunning = false;
    if (testDialog)
        testDialog->showError();
}

// Shows the figures of the last answer received; a timeout does not change them. The dialog is
// created on first use and then kept, so its values are set again each time.
void OvNetManagerSettingsPage::onNetTestDTClcked()
{
    if (!detailsDialog)
        detailsDialog = new OvNetTestDTDialog(window());
    const OvNetTestValues &r = lastTestResult;
    detailsDialog->setDetails(r.receiveJitter, r.sendJitter, r.receivePacketLoss, r.sendPacketLoss,
                              r.receiveOutOfOrder, r.sendOutOfOrder, r.receiveRoundTrip, r.sendRoundTrip);
    detailsDialog->show();
}

// --- Events ---

void OvNetManagerSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The route texts are translated while the list is being built, so a new list is requested
        // and its answer rebuilds them. In mode 0 there is no route list to refresh.
        if (m_mode != 0)
            engine->getRouteList();
        _initProxyTypeList(false);
    }
    OvBasePagerWidget::changeEvent(event);
}

void OvNetManagerSettingsPage::showEvent(QShowEvent *event)
{
    fillServerFields();
    OvBasePagerWidget::showEvent(event);
}

void OvNetManagerSettingsPage::enterEvent(QEvent *event)
{
    // isVisible() is true only if the enclosing sections are shown too, so a hidden proxy section
    // does not bring up the scroll bar.
    if (widget_15->isVisible())
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    OvBasePagerWidget::enterEvent(event);
}

void OvNetManagerSettingsPage::leaveEvent(QEvent *event)
{
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    OvBasePagerWidget::leaveEvent(event);
}
