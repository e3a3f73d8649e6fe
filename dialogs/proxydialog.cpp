/*
 * Builds the window in which the HTTP, UDP forwarding and SOCKS5 proxies are set, one tab each.
 * The constructor loads the stored record and shows it in the tabs; after that the type fields,
 * text fields and buttons drive the handlers. Each tab has a kind, 0 for none, 1 for manual and,
 * on the HTTP tab, 2 for the system's proxy, which decides the visible fields. Confirming a tab
 * copies that tab's values into the record, stores it, hands the values to the engine and restarts
 * the application. A SOCKS5 test works on the typed values and leaves the record alone.
 */
#include "proxydialog.h"

#include "basepullwidget.h"
#include "namedwidget.h"
#include "ovnetmanageradaptor.h"
#include "ovprogresshud.h"
#include "proxyactions.h"
#include "proxyalert.h"

#include <apprestart.h>
#include <baselineedit.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovcloudconfigpresenter.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <utils.h>

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNetworkProxy>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr char proxyStyleSheet[] = ":/stylesheet/style_Proxy.qss";
constexpr char dropIcon[] = ":/res/login/xiala_normal.png";
constexpr char hostPlaceholder[] = "proxy.example.com";
// Position of the SOCKS5 tab, which follows from Form adding the HTTP tab as 0 and the UDP tab as
// 1. A new order there also affects the literal indices in retranslateUi, _initHttpTab and
// _initUdpTab.
constexpr int socks5Tab = 2;

// Port 0 gives an empty field, which keeps the tab's OK button disabled; 8080 gives "8080".
QString portText(int port)
{
    return port == 0 ? QString() : QString::number(port);
}

// A label above its field: 8 px between them, 12 px below the field.
void addField(QVBoxLayout *column, QLabel *label, QWidget *field)
{
    column->addWidget(label);
    column->addSpacing(8);
    column->addWidget(field);
    column->addSpacing(12);
}

QLineEdit *lineEdit(QWidget *parent, const char *name)
{
    auto *edit = namedWidget<QLineEdit>(parent, name);
    edit->setFixedHeight(32);
    return edit;
}

// The OK, cancel and test buttons of the three tabs all come from here, so a change of size
// reaches every one of them.
QPushButton *button(QWidget *parent, const char *name)
{
    auto *pushButton = namedWidget<QPushButton>(parent, name);
    pushButton->setFixedSize(98, 32);
    pushButton->setCursor(Qt::PointingHandCursor);
    return pushButton;
}
} // namespace

// Creates the dialog's widgets and keeps plain pointers to those used later. The widgets belong to
// Qt's parent chain under the dialog, so deleting a Form frees only the pointers. Captions are
// left to retranslateUi.
struct ProxyDialog::Form
{
    QWidget *trueWidget;
    QWidget *title;
    QLabel *lb_title;
    ImageButton *bt_close;
    QWidget *widget_4;
    QTabWidget *tabWidget;
    QWidget *tab_proxy;
    QLabel *label_proxy;
    BaseLineEdit *cmd_type;
    QLabel *label_host;
    QLineEdit *le_host;
    QLabel *label_port;
    QLineEdit *le_port;
    // Visible only when kind 2 was chosen and no system HTTP proxy was found; onCmbTypeChanged
    // hides it first on every call.
    QLabel *label_error;
    QLabel *label_warning;
    QPushButton *bt_ok;
    QPushButton *bt_cancel;
    QWidget *tab_udp;
    QLabel *label_proxy_udp;
    BaseLineEdit *le_type_udp;
    QLabel *label_host_udp;
    QLineEdit *le_host_udp;
    QLabel *label_port_udp;
    QLineEdit *le_port_udp;
    QLabel *label_warning_udp;
    QPushButton *bt_ok_udp;
    QPushButton *bt_cancel_udp;
    QWidget *tab_socks5;
    QLabel *label_proxy_socks5;
    BaseLineEdit *le_type_socks5;
    QLabel *label_host_socks5;
    QLineEdit *le_host_socks5;
    QLabel *label_port_socks5;
    QLineEdit *le_port_socks5;
    QWidget *wgt_auth_test_socks5;
    QCheckBox *cb_auth_socks5;
    // Test button for use without authentication. Once the switch is on, btn_test_socks5 under the
    // password field takes over, so the user sees one of the two at a time.
    QPushButton *btn_test_socks5_2;
    // Groups user name, password and their test button, so that one call shows or hides them
    // together.
    QWidget *wgt_auth_socks5;
    QLabel *label_username_socks5;
    QLineEdit *le_username_socks5;
    QLabel *label_pwd_socks5;
    QLineEdit *le_pwd_socks5;
    QPushButton *btn_test_socks5;
    QLabel *label_warning_socks5;
    QPushButton *bt_ok_socks5;
    QPushButton *bt_cancel_socks5;

    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("ProxyDialog"));
        // This height range holds only until applySizeMode fixes the size, which first happens
        // during the dialog's construction.
        dialog->setMinimumSize(dialogWidth, 388);
        dialog->setMaximumSize(dialogWidth, 594);
        auto *outer = new QVBoxLayout(dialog);
        outer->setContentsMargins(0, 0, 0, 0);
        trueWidget = namedWidget<QWidget>(dialog, "trueWidget");
        trueWidget->setAttribute(Qt::WA_StyledBackground);
        trueWidget->setMaximumSize(460, 585);
        outer->addWidget(trueWidget);
        auto *column = new QVBoxLayout(trueWidget);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);

        title = namedWidget<QWidget>(trueWidget, "title");
        title->setAttribute(Qt::WA_StyledBackground);
        title->setMinimumHeight(32);
        auto *titleRow = new QHBoxLayout(title);
        titleRow->setContentsMargins(12, 0, 0, 0);
        titleRow->setSpacing(0);
        lb_title = namedWidget<QLabel>(title, "lb_title");
        bt_close = namedWidget<ImageButton>(title, "bt_close");
        bt_close->setFixedSize(32, 32);
        bt_close->setIconSize(QSize(12, 12));
        bt_close->setWhatsThis(QStringLiteral("win_buttons"));
        titleRow->addWidget(lb_title);
        titleRow->addStretch();
        titleRow->addWidget(bt_close);
        column->addWidget(title);

        widget_4 = namedWidget<QWidget>(trueWidget, "widget_4");
        auto *tabsHolder = new QVBoxLayout(widget_4);
        tabsHolder->setContentsMargins(0, 12, 0, 0);
        tabWidget = namedWidget<QTabWidget>(widget_4, "tabWidget");
        tabsHolder->addWidget(tabWidget);
        column->addWidget(widget_4, 1);

        buildHttpTab();
        buildUdpTab();
        buildSocks5Tab();
        // This is the tab seen when no proxy is stored, since the _init methods select a tab only
        // for a kind other than 0. No slot of the dialog is connected yet, so nothing reacts to
        // the change.
        tabWidget->setCurrentIndex(socks5Tab);
    }

    // Has to run for a tab before bottomRow, which reaches the layout made here through
    // tab->layout().
    QVBoxLayout *tabColumn(QWidget *tab)
    {
        auto *tabLayout = new QVBoxLayout(tab);
        tabLayout->setContentsMargins(20, 20, 20, 20);
        tabLayout->setSpacing(0);
        return tabLayout;
    }

    // Puts the restart notice and both buttons into one row at the end of the tab. The notice
    // wraps and has stretch 1, so it takes the width that the fixed-size buttons leave.
    QHBoxLayout *bottomRow(QWidget *tab, const char *name, QLabel *warning, QPushButton *ok,
                           QPushButton *cancel)
    {
        auto *row = namedWidget<QWidget>(tab, name);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(12);
        warning->setWordWrap(true);
        rowLayout->addWidget(warning, 1);
        rowLayout->addWidget(ok);
        rowLayout->addWidget(cancel);
        tab->layout()->addWidget(row);
        return rowLayout;
    }

    void buildHttpTab()
    {
        tab_proxy = namedWidget<QWidget>(tabWidget, "tab_proxy");
        auto *tabLayout = tabColumn(tab_proxy);
        label_proxy = namedWidget<QLabel>(tab_proxy, "label_proxy");
        cmd_type = namedWidget<BaseLineEdit>(tab_proxy, "cmd_type");
        cmd_type->setFixedHeight(32);
        addField(tabLayout, label_proxy, cmd_type);
        label_host = namedWidget<QLabel>(tab_proxy, "label_host");
        le_host = lineEdit(tab_proxy, "le_host");
        addField(tabLayout, label_host, le_host);
        label_port = namedWidget<QLabel>(tab_proxy, "label_port");
        le_port = lineEdit(tab_proxy, "le_port");
        addField(tabLayout, label_port, le_port);
        label_error = namedWidget<QLabel>(tab_proxy, "label_error");
        label_error->setFixedWidth(414);
        label_error->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        tabLayout->addWidget(label_error);
        // The stretch absorbs spare height, so the bottom row stays at the lower edge when the
        // fields above are hidden.
        tabLayout->addStretch();
        label_warning = namedWidget<QLabel>(tab_proxy, "label_warning");
        bt_ok = button(tab_proxy, "bt_ok");
        bt_cancel = button(tab_proxy, "bt_cancel");
        bottomRow(tab_proxy, "widget_2", label_warning, bt_ok, bt_cancel);
        tabWidget->addTab(tab_proxy, QString());
    }

    // Has the same column as the HTTP tab but no error label, because no system proxy is looked up
    // here.
    void buildUdpTab()
    {
        tab_udp = namedWidget<QWidget>(tabWidget, "tab_udp");
        auto *tabLayout = tabColumn(tab_udp);
        label_proxy_udp = namedWidget<QLabel>(tab_udp, "label_proxy_udp");
        le_type_udp = namedWidget<BaseLineEdit>(tab_udp, "le_type_udp");
        le_type_udp->setFixedHeight(32);
        addField(tabLayout, label_proxy_udp, le_type_udp);
        label_host_udp = namedWidget<QLabel>(tab_udp, "label_host_udp");
        le_host_udp = lineEdit(tab_udp, "le_host_udp");
        addField(tabLayout, label_host_udp, le_host_udp);
        label_port_udp = namedWidget<QLabel>(tab_udp, "label_port_udp");
        le_port_udp = lineEdit(tab_udp, "le_port_udp");
        addField(tabLayout, label_port_udp, le_port_udp);
        tabLayout->addStretch();
        label_warning_udp = namedWidget<QLabel>(tab_udp, "label_warning_udp");
        bt_ok_udp = button(tab_udp, "bt_ok_udp");
        bt_cancel_udp = button(tab_udp, "bt_cancel_udp");
        bottomRow(tab_udp, "widget_3", label_warning_udp, bt_ok_udp, bt_cancel_udp);
        tabWidget->addTab(tab_udp, QString());
    }

    // Below type, host and port come two blocks that are switched separately: the row with the
    // authentication switch follows the kind, while the credentials need both a kind other than 0
    // and the switch.
    void buildSocks5Tab()
    {
        tab_socks5 = namedWidget<QWidget>(tabWidget, "tab_socks5");
        auto *tabLayout = tabColumn(tab_socks5);
        label_proxy_socks5 = namedWidget<QLabel>(tab_socks5, "label_proxy_socks5");
        le_type_socks5 = namedWidget<BaseLineEdit>(tab_socks5, "le_type_socks5");
        le_type_socks5->setFixedHeight(32);
        addField(tabLayout, label_proxy_socks5, le_type_socks5);
        label_host_socks5 = namedWidget<QLabel>(tab_socks5, "label_host_socks5");
        le_host_socks5 = lineEdit(tab_socks5, "le_host_socks5");
        addField(tabLayout, label_host_socks5, le_host_socks5);
        label_port_socks5 = namedWidget<QLabel>(tab_socks5, "label_port_socks5");
        le_port_socks5 = lineEdit(tab_socks5, "le_port_socks5");
        addField(tabLayout, label_port_socks5, le_port_socks5);

        wgt_auth_test_socks5 = namedWidget<QWidget>(tab_socks5, "wgt_auth_test_socks5");
        auto *authRow = new QHBoxLayout(wgt_auth_test_socks5);
        authRow->setContentsMargins(0, 0, 0, 0);
        cb_auth_socks5 = namedWidget<QCheckBox>(wgt_auth_test_socks5, "cb_auth_socks5");
        cb_auth_socks5->setFixedHeight(17);
        btn_test_socks5_2 = button(wgt_auth_test_socks5, "btn_test_socks5_2");
        authRow->addWidget(cb_auth_socks5);
        authRow->addStretch();
        authRow->addWidget(btn_test_socks5_2);
        tabLayout->addWidget(wgt_auth_test_socks5);
        tabLayout->addSpacing(12);

        wgt_auth_socks5 = namedWidget<QWidget>(tab_socks5, "wgt_auth_socks5");
        auto *credentials = new QVBoxLayout(wgt_auth_socks5);
        credentials->setContentsMargins(0, 0, 0, 0);
        credentials->setSpacing(0);
        label_username_socks5 = namedWidget<QLabel>(wgt_auth_socks5, "label_username_socks5");
        le_username_socks5 = lineEdit(wgt_auth_socks5, "le_username_socks5");
        addField(credentials, label_username_socks5, le_username_socks5);
        label_pwd_socks5 = namedWidget<QLabel>(wgt_auth_socks5, "label_pwd_socks5");
        le_pwd_socks5 = lineEdit(wgt_auth_socks5, "le_pwd_socks5");
        addField(credentials, label_pwd_socks5, le_pwd_socks5);
        auto *widget_6 = namedWidget<QWidget>(wgt_auth_socks5, "widget_6");
        auto *testRow = new QHBoxLayout(widget_6);
        testRow->setContentsMargins(0, 0, 0, 0);
        btn_test_socks5 = button(widget_6, "btn_test_socks5");
        testRow->addStretch();
        testRow->addWidget(btn_test_socks5);
        credentials->addWidget(widget_6);
        tabLayout->addWidget(wgt_auth_socks5);
        tabLayout->addStretch();

        label_warning_socks5 = namedWidget<QLabel>(tab_socks5, "label_warning_socks5");
        bt_ok_socks5 = button(tab_socks5, "bt_ok_socks5");
        bt_cancel_socks5 = button(tab_socks5, "bt_cancel_socks5");
        bottomRow(tab_socks5, "widget_5", label_warning_socks5, bt_ok_socks5, bt_cancel_socks5);
        tabWidget->addTab(tab_socks5, QString());
    }
};

// The order of steps matters. The tabs are first arranged for kind 0, then the text and tab
// signals are connected, and only then is the record loaded and shown, so that filling in stored
// values enables the buttons through the same slots as typing does.
ProxyDialog::ProxyDialog(QWidget *parent, OvProxyEngine *engine)
    : BaseFramelessDialog(parent)
    , form(new Form(this))
    , engine(engine ? engine : new OvNetManagerAdaptor(nullptr))
{
    // The parameter hides the member and may be null, hence this->. The dialog becomes the owner
    // of a passed engine as well as of one made here.
    this->engine->setParent(this);
    socks5Test = new Socks5Test(this->engine, this);
    retranslateUi();

    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QLatin1String(proxyStyleSheet))));
    setTitleBar(form->title);
    setWindowTitle(OvCloudConfigPresenter::instance()->value(QStringLiteral("appNameCn")));
    form->bt_cancel_socks5->setFocusPolicy(Qt::NoFocus);

    for (QLineEdit *host : {form->le_host, form->le_host_udp, form->le_host_socks5})
        host->setPlaceholderText(QLatin1String(hostPlaceholder));
    for (QLineEdit *port : {form->le_port, form->le_port_udp, form->le_port_socks5}) {
        port->setPlaceholderText(QStringLiteral("5000"));
        // The validator lets the user type digits only but sets no upper bound; the number itself
        // is judged when OK or a test button is clicked.
        port->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]+$")), port));
    }

    connect(form->bt_close, &QPushButton::clicked, this, &QDialog::close);
    for (QPushButton *cancel : {form->bt_cancel, form->bt_cancel_udp, form->bt_cancel_socks5})
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The fields are still empty here. Later the text handlers enable a tab's buttons once both
    // its host and its port hold text.
    for (QPushButton *pushButton :
         {form->bt_ok, form->bt_ok_udp, form->bt_ok_socks5, form->btn_test_socks5, form->btn_test_socks5_2})
        pushButton->setEnabled(false);

    // Both signals lead to showListView, which learns from sender() which type field was used.
    for (BaseLineEdit *kind : {form->cmd_type, form->le_type_udp, form->le_type_socks5}) {
        connect(kind, &BaseLineEdit::clicked, this, &ProxyDialog::showListView);
        connect(kind, &BaseLineEdit::actionClicked, this, &ProxyDialog::showListView);
        _initTypeEdit(kind);
    }

    // Hides the manual fields of every tab. The _init methods return early for kind 0 and count on
    // this state. With 0 these calls do not read the record, which is loaded further down.
    onCmbTypeChanged(0);
    onCmbTypeUDPChanged(0);
    onCmbTypeSocks5Changed(0);
    form->le_pwd_socks5->setEchoMode(QLineEdit::Password);

    connect(form->le_host, &QLineEdit::textChanged, this, &ProxyDialog::onLE1Edit);
    connect(form->le_port, &QLineEdit::textChanged, this, &ProxyDialog::onLE2Edit);
    connect(form->le_host_udp, &QLineEdit::textChanged, this, &ProxyDialog::onUdpHostTextChanged);
    connect(form->le_port_udp, &QLineEdit::textChanged, this, &ProxyDialog::onUdpPortTextChanged);
    connect(form->le_host_socks5, &QLineEdit::textChanged, this, &ProxyDialog::onSocks5HostTextChanged);
    connect(form->le_port_socks5, &QLineEdit::textChanged, this, &ProxyDialog::onSocks5PortTextChanged);
    connect(form->bt_ok, &QPushButton::clicked, this, &ProxyDialog::onBTOKClicked);
    connect(form->bt_ok_udp, &QPushButton::clicked, this, &ProxyDialog::onUdpOkBtnClicked);
    connect(form->bt_ok_socks5, &QPushButton::clicked, this, &ProxyDialog::onSocks5OkBtnClicked);
    connect(form->btn_test_socks5, &QPushButton::clicked, this, &ProxyDialog::onSocks5TestBtnClicked);
    connect(form->btn_test_socks5_2, &QPushButton::clicked, this, &ProxyDialog::onSocks5TestBtnClicked);
    connect(form->cb_auth_socks5, &QCheckBox::clicked, this, &ProxyDialog::onSocks5AuthStateChanged);
    connect(form->tabWidget, &QTabWidget::currentChanged, this, &ProxyDialog::onTabIndexChanged);

    // Must come before the three _init methods, which read the record. Each of them with a kind
    // other than 0 brings its tab to the front, and the last one wins: with HTTP and UDP set but
    // no SOCKS5, the UDP tab is shown.
    _getCacheForProxy();
    _initHttpTab();
    _initUdpTab();
    _initSocks5Tab();

    hud = new OvProgressHUD(form->widget_4);
    hud->setMessage(tr("正在测试…"));
    hud->setMaskVisible(true);
    // Connected once hud exists, because the result slot begins by hiding it.
    connect(socks5Test, &Socks5Test::finished, this, &ProxyDialog::onSocks5TestResult);
}

ProxyDialog::~ProxyDialog()
{
    delete form;
}

// Runs at construction and again on a language change. The type fields are written from the
// current kinds, so a choice that is not yet confirmed survives the change.
void ProxyDialog::retranslateUi()
{
    form->lb_title->setText(tr("代理设置"));
    form->bt_close->setAccessibleName(tr("关闭"));
    form->tabWidget->setTabText(0, tr("代理设置"));
    form->tabWidget->setTabText(1, tr("UDP端口转发"));
    form->tabWidget->setTabText(2, tr("SOCKS5代理"));
    for (QLabel *label : {form->label_proxy, form->label_proxy_udp, form->label_proxy_socks5})
        label->setText(tr("代理设置"));
    for (QLabel *label : {form->label_host, form->label_host_udp, form->label_host_socks5})
        label->setText(tr("主机名"));
    for (QLabel *label : {form->label_port, form->label_port_udp, form->label_port_socks5})
        label->setText(tr("端口"));
    form->label_error->setText(
        wrapTextForWidget(form->label_error, tr("同步代理设置失败，请检查浏览器代理设置后重试"), false));
    for (QLabel *label : {form->label_warning, form->label_warning_udp, form->label_warning_socks5})
        label->setText(tr("更改代理设置后，客户端会自动重启"));
    for (QPushButton *ok : {form->bt_ok, form->bt_ok_udp, form->bt_ok_socks5})
        ok->setText(tr("确认"));
    for (QPushButton *cancel : {form->bt_cancel, form->bt_cancel_udp, form->bt_cancel_socks5})
        cancel->setText(tr("取消"));
    form->cb_auth_socks5->setText(tr("鉴权认证"));
    form->btn_test_socks5->setText(tr("测试"));
    form->btn_test_socks5_2->setText(tr("测试"));
    form->label_username_socks5->setText(tr("用户名"));
    form->label_pwd_socks5->setText(tr("密码"));
    form->cmd_type->setText(kindText(httpKind));
    form->le_type_udp->setText(kindText(udpKind));
    form->le_type_socks5->setText(kindText(socks5Kind));
}

// The default branch covers 0 and any number other than 1 and 2, so an unknown kind reads as no
// proxy.
QString ProxyDialog::kindText(int kind) const
{
    switch (kind) {
    case 1:
        return tr("手动");
    case 2:
        return tr("同步默认浏览器代理");
    default:
        return tr("不使用代理");
    }
}

// Makes the line edit serve as a drop-down box: its clear button carries the drop-down icon and
// stays visible, and the text is set by the dialog instead of being typed.
void ProxyDialog::_initTypeEdit(BaseLineEdit *edit)
{
    edit->setButtonSize(QSize(12, 12));
    edit->setClearButtonIcon(QLatin1String(dropIcon));
    edit->setClearButtonHoverIcon(QString());
    edit->setReadOnlyStyled(true);
    edit->setClearButtonEnabled(false);
    edit->setClearButtonVisible(true);
}

// --- The stored record ---

void ProxyDialog::_getCacheForProxy()
{
    record = loadOlderProxyData();
}

void ProxyDialog::_setCacheForProxy()
{
    storeOlderProxyData(record);
}

void ProxyDialog::_initHttpTab()
{
    // A stored type outside 0 to 2 counts as 0, so 3 or -1 shows no proxy and leaves the tab as
    // the constructor arranged it.
    httpKind = record.type >= 0 && record.type <= 2 ? record.type : 0;
    form->cmd_type->setText(kindText(httpKind));
    if (httpKind == 0)
        return;
    form->tabWidget->setCurrentIndex(0);
    onCmbTypeChanged(httpKind);
    form->le_host->setText(record.host);
    form->le_port->setText(portText(record.port));
}

void ProxyDialog::_initUdpTab()
{
    // Only 1 means manual here; every other stored number, 2 included, is taken as 0.
    udpKind = record.udpType == 1 ? 1 : 0;
    form->le_type_udp->setText(kindText(udpKind));
    if (udpKind == 0)
        return;
    form->tabWidget->setCurrentIndex(1);
    onCmbTypeUDPChanged(udpKind);
    form->le_host_udp->setText(record.udpHost);
    form->le_port_udp->setText(portText(record.udpPort));
}

void ProxyDialog::_initSocks5Tab()
{
    // Set before the tab is selected, because onTabIndexChanged chooses the window height from it.
    // If the tab is already in front no signal comes, and onCmbTypeSocks5Changed below sets the
    // height itself.
    socks5Kind = record.socks5Type == 1 ? 1 : 0;
    form->le_type_socks5->setText(kindText(socks5Kind));
    if (socks5Kind == 0)
        return;
    form->tabWidget->setCurrentIndex(socks5Tab);
    onCmbTypeSocks5Changed(socks5Kind);
    form->le_host_socks5->setText(record.socks5Host);
    form->le_port_socks5->setText(portText(record.socks5Port));
    // The click arranges the tab for the stored switch 100 ms later, as a user's click would.
    form->cb_auth_socks5->setChecked(!record.authChecked);
    // A click toggles the box, so it holds the opposite of the stored switch until then: stored
    // true starts unchecked, ends checked and gives size mode 2. The setChecked call emits no
    // clicked signal and so does not run onSocks5AuthStateChanged.
    form->cb_auth_socks5->animateClick(100);
    form->le_username_socks5->setText(record.username);
    form->le_pwd_socks5->setText(record.password);
}

// --- Kinds ---

void ProxyDialog::onCmbTypeChanged(int index)
{
    // Kind 0 hides the fields but keeps their texts, so OK stays enabled when host and port were
    // filled in, and the user can confirm switching the proxy off.
    const bool shown = index != 0;
    for (QWidget *widget :
         std::initializer_list<QWidget *>{form->label_host, form->le_host, form->label_port, form->le_port})
        widget->setVisible(shown);
    form->label_error->hide();
    // Manual starts again from the record; text typed before and not confirmed is replaced.
    if (index == 1) {
        form->le_host->setText(record.host);
        form->le_port->setText(portText(record.port));
    } else if (index == 2) {
        // Empty fields disable OK through the text slots. When a system proxy is found, setting
        // the host alone still leaves the button off and the port then turns it on; otherwise it
        // stays off until both fields hold text again.
        form->le_host->clear();
        form->le_port->clear();
        QNetworkProxy system;
        if (findSystemHttpProxy(system)) {
            form->le_host->setText(system.hostName());
            form->le_port->setText(QString::number(system.port()));
        } else {
            form->label_error->show();
        }
    }
}

// Kind 1 fills the fields from the record, not from what was last typed. Kind 0 only hides them,
// as on the HTTP tab.
void ProxyDialog::onCmbTypeUDPChanged(int index)
{
    const bool shown = index != 0;
    for (QWidget *widget : std::initializer_list<QWidget *>{form->label_host_udp, form->le_host_udp,
                                                            form->label_port_udp, form->le_port_udp})
        widget->setVisible(shown);
    if (shown) {
        form->le_host_udp->setText(record.udpHost);
        form->le_port_udp->setText(portText(record.udpPort));
    }
}

void ProxyDialog::onCmbTypeSocks5Changed(int index)
{
    const bool shown = index != 0;
    for (QWidget *widget : std::initializer_list<QWidget *>{form->label_host_socks5, form->le_host_socks5,
                                                            form->label_port_socks5, form->le_port_socks5,
                                                            form->wgt_auth_test_socks5})
        widget->setVisible(shown);
    // The credentials lie outside the widgets hidden above and need their own hide() call.
    if (!shown) {
        form->wgt_auth_socks5->hide();
        applySizeMode(0);
        form->tab_socks5->layout()->activate();
        return;
    }
    form->btn_test_socks5_2->show();
    form->le_host_socks5->setText(record.socks5Host);
    form->le_port_socks5->setText(portText(record.socks5Port));
    form->le_username_socks5->setText(record.username);
    form->le_pwd_socks5->setText(record.password);
    // The current state of the switch decides between the credentials and the second test button
    // and sets the matching height, so the show() above is only provisional.
    onSocks5AuthStateChanged(form->cb_auth_socks5->isChecked());
}

// With the switch on the tab gets size mode 2 and the credentials; with it off, mode 1 and the
// test button beside the switch.
void ProxyDialog::onSocks5AuthStateChanged(bool isChecked)
{
    applySizeMode(isChecked ? 2 : 1);
    form->wgt_auth_socks5->setVisible(isChecked);
    form->btn_test_socks5_2->setVisible(!isChecked);
    // Without the button the row needs just the 17 px of the check box; with it, the button's 32
    // px.
    form->wgt_auth_test_socks5->setFixedHeight(isChecked ? 17 : 32);
    // Lays the tab out at once instead of waiting for the next layout event.
    form->tab_socks5->layout()->activate();
}

// HTTP and UDP use size mode 0, and so does SOCKS5 without a proxy. An open list is closed because
// it belongs to the tab being left.
void ProxyDialog::onTabIndexChanged(int index)
{
    int mode = 0;
    if (index == socks5Tab && socks5Kind != 0)
        mode = form->cb_auth_socks5->isChecked() ? 2 : 1;
    applySizeMode(mode);
    closePullList();
}

// Modes 0 and 1 pick their own height and any other number falls to entry 2, so the index stays
// within 0 to 2. The mode is kept for mouseReleaseEvent, which applies it again.
void ProxyDialog::applySizeMode(int mode)
{
    m_sizeMode = mode;
    setFixedSize(dialogWidth, modeHeights[mode == 0 || mode == 1 ? mode : 2]);
}

// --- Enabling ---

void ProxyDialog::onLE1Edit(const QString &str)
{
    // str is the new text of this field, and the other field is read from its widget. A host with
    // an empty port keeps OK off; whichever field is filled last turns it on.
    form->bt_ok->setEnabled(!str.isEmpty() && !form->le_port->text().isEmpty());
}

void ProxyDialog::onLE2Edit(const QString &str)
{
    form->bt_ok->setEnabled(!str.isEmpty() && !form->le_host->text().isEmpty());
}

void ProxyDialog::onUdpHostTextChanged(const QString &str)
{
    form->bt_ok_udp->setEnabled(!str.isEmpty() && !form->le_port_udp->text().isEmpty());
}

void ProxyDialog::onUdpPortTextChanged(const QString &str)
{
    form->bt_ok_udp->setEnabled(!str.isEmpty() && !form->le_host_udp->text().isEmpty());
}

void ProxyDialog::onSocks5HostTextChanged(const QString &str)
{
    setSocks5ButtonsEnabled(!str.isEmpty() && !form->le_port_socks5->text().isEmpty());
}

void ProxyDialog::onSocks5PortTextChanged(const QString &str)
{
    setSocks5ButtonsEnabled(!str.isEmpty() && !form->le_host_socks5->text().isEmpty());
}

// A test needs the same host and port as a confirmation, so the three buttons share one condition.
void ProxyDialog::setSocks5ButtonsEnabled(bool enabled)
{
    for (QPushButton *pushButton : {form->bt_ok_socks5, form->btn_test_socks5, form->btn_test_socks5_2})
        pushButton->setEnabled(enabled);
}

// --- Confirming ---

bool ProxyDialog::refusedPort(int port)
{
    // The OK handlers skip this check for kind 0, where port 0 is the regular value. For a chosen
    // proxy 0 is refused with a toast, and the caller must then stop before it changes anything.
    if (port != 0)
        return false;
    OvToast::instance()->showToast(this, tr("端口号输入错误"));
    return true;
}

// A refused port leaves record, engine and window as they were. Kind 0 stores an empty host and
// port 0, whatever the hidden fields still hold.
void ProxyDialog::onBTOKClicked()
{
    const int port = httpKind == 0 ? 0 : proxyPortFromText(form->le_port->text());
    if (httpKind != 0 && refusedPort(port))
        return;
    record.type = httpKind;
    record.host = httpKind == 0 ? QString() : form->le_host->text();
    record.port = port;
    // Reads the record, so the assignments above come first. Storing has to precede finishConfirm,
    // or the restart would lose the choice.
    _changeProxy();
    _setCacheForProxy();
    finishConfirm();
}

// The other tabs' parts of the record stay as they were loaded, so unconfirmed input there is not
// stored.
void ProxyDialog::onUdpOkBtnClicked()
{
    const int port = udpKind == 0 ? 0 : proxyPortFromText(form->le_port_udp->text());
    if (udpKind != 0 && refusedPort(port))
        return;
    record.udpType = udpKind;
    record.udpHost = udpKind == 0 ? QString() : form->le_host_udp->text();
    record.udpPort = port;
    _setCacheForProxy();
    // The engine takes the port as text; for kind 0 it receives an empty host and "0".
    engine->setMediaProxy(record.udpHost, QString::number(record.udpPort));
    finishConfirm();
}

void ProxyDialog::onSocks5OkBtnClicked()
{
    // Decides for all values at once: without a proxy the record gets empty texts, port 0 and a
    // cleared switch, which also overwrites a password stored earlier.
    const bool manual = socks5Kind != 0;
    const int port = manual ? proxyPortFromText(form->le_port_socks5->text()) : 0;
    if (manual && refusedPort(port))
        return;
    record.socks5Type = socks5Kind;
    record.socks5Host = manual ? form->le_host_socks5->text() : QString();
    record.socks5Port = port;
    record.username = manual ? form->le_username_socks5->text() : QString();
    record.password = manual ? form->le_pwd_socks5->text() : QString();
    record.authChecked = manual && form->cb_auth_socks5->isChecked();
    _setCacheForProxy();
    engine->setSocksProxyParam(record.socks5Host, QString::number(record.socks5Port), record.username,
                               record.password);
    finishConfirm();
}

// Shared end of the three confirmations; the record must already be stored when it is called.
void ProxyDialog::finishConfirm()
{
    hide();
    restartApplication();
}

void ProxyDialog::_changeProxy()
{
    // Works from the record and treats kinds 1 and 2 alike after this branch, because for kind 2
    // the address has already passed through the fields into the record.
    if (record.type == 0) {
        // No HTTP proxy: the engine's is cleared and the application connects directly.
        engine->setHttpProxy(QString(), 0);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        logMessage("UI", 2, "%s no HTTP proxy", "ProxyDialog::_changeProxy");
        return;
    }
    ProxyActions::changeProxy(engine, record.host, record.port, "ProxyDialog::_changeProxy");
}

// --- The SOCKS5 test ---

void ProxyDialog::onSocks5TestBtnClicked()
{
    const int port = proxyPortFromText(form->le_port_socks5->text());
    // Stops before the progress display appears, so port 0 never reaches Socks5Test.
    if (refusedPort(port))
        return;
    hud->showLoading();
    // Keeps another click from starting a second test. The result slot turns the buttons on again,
    // and it also runs when the engine stays silent, after 20000 ms.
    setSocks5ButtonsEnabled(false);
    socks5Test->start(form->le_host_socks5->text(), port, form->le_username_socks5->text(),
                      form->le_pwd_socks5->text());
}

// The progress display goes and the buttons return first, because _showProxyAlert comes back only
// after the user has closed the alert. Just the exact text "OK" is success; any other result,
// "SOCK_ERROR_TIMEOUT" included, goes to the alert.
void ProxyDialog::onSocks5TestResult(const QString &result)
{
    hud->hideLoading();
    setSocks5ButtonsEnabled(true);
    if (result == QLatin1String("OK"))
        OvToast::instance()->showToast(this, ProxyActions::socks5SuccessText());
    else
        _showProxyAlert(result);
}

QString ProxyDialog::_proxyTestErrorText(const QString &result) const
{
    return ProxyActions::socks5FailureText(result);
}

void ProxyDialog::_showProxyAlert(const QString &result)
{
    // exec() runs its own event loop, so another result can arrive while the alert is open; that
    // one is dropped instead of opening a second window.
    if (alert)
        return;
    // Without a parent nothing else deletes the alert, so it is deleted below, and clearing the
    // pointer lets the next failure show one again.
    alert = new ProxyAlert(nullptr);
    alert->setMessage(_proxyTestErrorText(result));
    alert->exec();
    delete alert;
    alert = nullptr;
}

// --- The drop-down list ---

void ProxyDialog::showListView()
{
    // An existing list is only shown or hidden. That is enough because changing tabs closes it and
    // each tab has a single type field.
    if (m_pullList) {
        m_pullList->setVisible(!m_pullList->isVisible());
        return;
    }
    // sender() is null outside a signal's delivery, so a direct call of this slot ends here.
    auto *anchor = qobject_cast<BaseLineEdit *>(sender());
    if (!anchor)
        return;
    // The position in the list is the kind number, so the order must match kindText. Kind 2 is
    // offered on the HTTP tab only.
    QStringList items{tr("  不使用代理"), tr("  手动")};
    if (anchor == form->cmd_type)
        items.append(tr("  同步默认浏览器代理"));
    m_pullList = new BasePullWidget(anchor->parentWidget(), items);
    // List and field share a parent and so the same coordinates. The list starts 8 px below the
    // field and stands out 2 px on each side; at 32 px per entry plus 9 it is 73 px high for two
    // entries and 105 px for three.
    m_pullList->move(anchor->pos() + QPoint(-2, anchor->height() + 8));
    m_pullList->resize(anchor->width() + 4, items.size() * 32 + 9);
    m_pullList->show();
    m_pullList->raise();
    const QString anchorName = anchor->objectName();
    // The field's object name tells which tab is meant. A field renamed in Form would fall through
    // to the SOCKS5 branch.
    connect(m_pullList, &BasePullWidget::listClicked, this, [this, anchorName, anchor](int index) {
        if (anchorName == QLatin1String("cmd_type")) {
            httpKind = index;
            onCmbTypeChanged(index);
        } else if (anchorName == QLatin1String("le_type_udp")) {
            udpKind = index;
            onCmbTypeUDPChanged(index);
        } else {
            socks5Kind = index;
            onCmbTypeSocks5Changed(index);
        }
        anchor->setText(kindText(index));
        closePullList();
    });
}

// Also called from within the list's own listClicked signal, hence deleteLater: deleting the list
// at once would destroy the sender while its signal is being delivered. With the pointer cleared,
// the next click builds a new list.
void ProxyDialog::closePullList()
{
    if (!m_pullList)
        return;
    m_pullList->close();
    m_pullList->deleteLater();
    m_pullList = nullptr;
}

// --- Events ---

void ProxyDialog::mousePressEvent(QMouseEvent *event)
{
    // A press that reaches the dialog closes an open list. A hidden one is kept for showListView
    // to show again.
    if (m_pullList && m_pullList->isVisible())
        closePullList();
    BaseFramelessDialog::mousePressEvent(event);
}

void ProxyDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // Fixes the size for the current mode again before the base class handles the release.
    applySizeMode(m_sizeMode);
    BaseFramelessDialog::mouseReleaseEvent(event);
}

void ProxyDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    BaseFramelessDialog::changeEvent(event);
}
