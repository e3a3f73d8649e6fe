/*
 * Runs a login window with three pages: a choice of two ways, a list of authorities and a single
 * sign-on form. Requests go out through the engine and come back as signals, which fill the
 * authority list or lead on to a sign-in page. The sign-on form has two modes, entering a domain
 * and searching for one by e-mail, and the visibility of the search button is the only record of
 * the mode. One Continue button serves two pages, so its enabled state is worked out again on
 * entering either. The window never closes itself: it emits sigThirdLoginWindowClose and leaves
 * the rest to the receiver.
 */
#include "thirdloginwindow.h"

#include "loginmenu.h"
#include "loginpagelinks.h"
#include "loginresources.h"
#include "ovloginhandover.h"
#include "thirdlogincompanyitem.h"
#include "thirdloginengine.h"

#include <baselineedit.h>
#include <cachekeys.h>
#include <h5loadwidget.h>
#include <h5manager.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovcache.h>
#include <rooksdkmetatypes.h>
#include <windowutils.h>

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {
// Indexes into m_stackedWidget; they must match the order in which buildForm adds the pages.
constexpr int kWayPage = 0;
constexpr int kAuthorityPage = 1;
constexpr int kSSOPage = 2;
constexpr int kCompanyListHeight = 120;
// The same role from which ThirdLoginCompanyItem::paint reads the record; changing only one of
// them leaves the rows without names.
constexpr int kCompanyRole = Qt::UserRole + 1;
// Start of the link that reports a finished sign-in; onThirdLogin looks for it exactly as spelled
// here.
const QString kThirdAuthLink = QStringLiteral("tamaro://thridauth?");

QString textOf(const RookSDK::OvString &text)
{
    return QString::fromUtf8(text.c_str());
}

// size is the clickable square and iconSize the picture inside it: the arrow button uses 24 and
// 12, which leaves 6 pixels around the picture. An empty tip sets neither a tooltip nor an
// accessible name.
ImageButton *smallImageButton(QWidget *parent, const char *name, int size, int iconSize, const QString &tip)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(size, size);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    if (!tip.isEmpty()) {
        button->setToolTip(tip);
        button->setAccessibleName(tip);
    }
    return button;
}

QFrame *styledFrame(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QPushButton *pushButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Reads the cache and not the check box, so the constructor, Continue and Back all go by the
// choice last stored.
bool rememberDomain()
{
    return OvCache::instance()->getBool(cacheKeyLoginSsoRememberDomain(), false);
}
} // namespace

// Creates its own engine and passes it to the other constructor. The engine starts without a
// parent because this window does not exist yet as a QObject at that point; the body then takes
// ownership.
ThirdLoginWindow::ThirdLoginWindow(QWidget *parent, QPoint pos)
    : ThirdLoginWindow(parent, pos, new ThirdLoginAdaptorEngine(nullptr))
{
    m_engine->setParent(this);
}

// Works with the engine it is given and does not take ownership of it, so that engine has to
// outlive the window or be owned elsewhere.
ThirdLoginWindow::ThirdLoginWindow(QWidget *parent, QPoint pos, ThirdLoginEngine *engine)
    : BaseFramelessWidget(parent)
    , m_engine(engine)
{
    // QPoint(0, 0) counts as no position, so the window cannot be placed at exactly that point
    // through this argument.
    if (!pos.isNull())
        move(pos);
    initLoginResources();
    // Creates every widget used below, so it has to come before the title bar, the texts and the
    // connections.
    buildForm();
    setStyleSheet(readStyleSheetFile(QStringLiteral(":/stylesheet/style_thirdLoginWindow.qss")));
    setWindowTitle(tr("其他账号登录"));
    setTitleBar(m_titleBar, true);

    m_errorLabel->hide();
    m_stackedWidget->setCurrentIndex(kWayPage);
    m_bottomStack->setCurrentIndex(0);
    m_ssoEdit->setPlaceholderText(tr("企业的域名"));
    m_companyEdit->setReadOnlyStyled(true);
    m_companyEdit->setClearButtonVisible(false);
    m_companyEdit->setClearButtonEnabled(false);
    // Stays off until there is something to continue with: an authority or some text in the
    // sign-on field.
    m_continueButton->setEnabled(false);
    setArrowIcons(false);

    connect(m_minButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_closeButton, &QPushButton::clicked, this, &ThirdLoginWindow::windowClose);
    connect(m_backButton, &QPushButton::clicked, this, &ThirdLoginWindow::windowClose);

    // Both answers are connected before the first request, so even an answer given during the call
    // is received.
    connect(m_engine, &ThirdLoginEngine::sigGetThirdCompanyInfo, this,
            &ThirdLoginWindow::getThirdCompanyInfoResult);
    connect(m_engine, &ThirdLoginEngine::sigGetSSOInfo, this, &ThirdLoginWindow::getSSOInfoResult);
    m_engine->getThirdLoginCompanyInfo();

    m_checkBox->setChecked(rememberDomain());
    // Reacts to clicked, which setChecked does not emit, so restoring the stored choice leaves the
    // cache alone. A click either way empties the stored domain; with the box ticked, the next
    // Continue in domain mode stores a new one.
    connect(m_checkBox, &QCheckBox::clicked, this, [this](bool checked) {
        OvCache::instance()->set(QString(), cacheKeyLoginSsoDomain());
        OvCache::instance()->set(checked, cacheKeyLoginSsoRememberDomain());
    });
    // H5Manager is shared by the whole process, so links from pages this window did not open
    // arrive here too; onThirdLogin sorts them out.
    connect(H5Manager::instance(), &H5Manager::sigThirdLogin, this, &ThirdLoginWindow::onThirdLogin);
    connect(m_ssoEdit, &QLineEdit::textChanged, this, &ThirdLoginWindow::onSSOLineTextChanged);

    m_loginMenu = new LoginMenu(this, m_moreButton);
    m_moreButton->setMenu(m_loginMenu->menu());
    // The hand-over object is looked up when the menu entry is chosen, not now, so one installed
    // later still works; with none installed the entry does nothing.
    connect(m_loginMenu, &LoginMenu::sigSetServerActionTriggered, this, [] {
        if (OvLoginHandOver *handOver = OvLoginHandOver::installed())
            handOver->execServerConfigDialog();
    });
    connect(m_loginMenu, &LoginMenu::sigSetProxyActionTriggered, this, [] {
        if (OvLoginHandOver *handOver = OvLoginHandOver::installed())
            handOver->execProxyDialog();
    });
    connect(m_loginMenu, &LoginMenu::sigAboutActionTriggered, this, [] {
        if (OvLoginHandOver *handOver = OvLoginHandOver::installed())
            handOver->execAboutDialog();
    });

    // Runs after textChanged is connected, so a restored domain passes through
    // onSSOLineTextChanged just like typed text.
    if (rememberDomain())
        m_ssoEdit->setText(OvCache::instance()->getString(cacheKeyLoginSsoDomain()));
    // Makes the whole read-only field open and close the list, not just the arrow beside it.
    connect(m_companyEdit, &BaseLineEdit::clicked, this, &ThirdLoginWindow::on_arrow_btn_clicked);
    // The highlight is a style sheet on the frame itself; clearing it on focusOut lets the
    // window's own style sheet apply again.
    connect(m_ssoEdit, &BaseLineEdit::focusIn, this,
            [this] { m_ssoFrame->setStyleSheet(QStringLiteral("#sso_frame{border: 1px solid #3876FF}")); });
    connect(m_ssoEdit, &BaseLineEdit::focusOut, this, [this] { m_ssoFrame->setStyleSheet(QString()); });
    m_ssoEdit->setClearButtonEnabled(false);
}

// The sign-in page window has no parent, so nothing else here would remove it together with this
// window.
ThirdLoginWindow::~ThirdLoginWindow()
{
    releaseSSOWindow();
}

// Builds the widget tree in code: title bar, logo and subtitle, the page stack and, below it, a
// second stack with the matching buttons. Object names matter, because connectSlotsByName binds
// slots by them and style sheets can select by them.
void ThirdLoginWindow::buildForm()
{
    setObjectName(QStringLiteral("ThirdLoginWindow"));
    setFixedSize(328, 428);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_6"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_contentFrame = styledFrame(this, "content_frame");
    // Centred in the 328 by 428 window, this leaves a border of 4 pixels on each side.
    m_contentFrame->setFixedSize(320, 420);
    outer->addWidget(m_contentFrame, 0, Qt::AlignCenter);

    auto *content = new QVBoxLayout(m_contentFrame);
    content->setObjectName(QStringLiteral("verticalLayout_5"));
    content->setSpacing(10);
    content->setContentsMargins(12, 0, 11, 24);

    m_titleBar = new QWidget(m_contentFrame);
    m_titleBar->setObjectName(QStringLiteral("titlebar"));
    m_titleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout_10"));
    titleLayout->setSpacing(18);
    titleLayout->setContentsMargins(0, 10, 0, 0);
    titleLayout->addStretch();
    m_moreButton = smallImageButton(m_titleBar, "more_btn", 10, 10, tr("更多"));
    m_minButton = smallImageButton(m_titleBar, "min_btn", 10, 10, tr("最小化"));
    m_closeButton = smallImageButton(m_titleBar, "close_btn", 10, 10, tr("关闭"));
    titleLayout->addWidget(m_moreButton);
    titleLayout->addWidget(m_minButton);
    titleLayout->addWidget(m_closeButton);
    content->addWidget(m_titleBar);
    content->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));

    auto *logo = new QWidget(m_contentFrame);
    logo->setObjectName(QStringLiteral("logo_widget"));
    logo->setMinimumWidth(134);
    logo->setMaximumWidth(138);
    logo->setFixedHeight(28);
    logo->setAttribute(Qt::WA_StyledBackground);
    content->addWidget(logo, 0, Qt::AlignHCenter);
    m_subtitle = new QLabel(tr("其他账号登录"), m_contentFrame);
    m_subtitle->setObjectName(QStringLiteral("subtitle"));
    m_subtitle->setAlignment(Qt::AlignCenter);
    content->addWidget(m_subtitle, 0, Qt::AlignHCenter);

    m_stackedWidget = new QStackedWidget(m_contentFrame);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // Page 0: the two ways.
    auto *wayPage = new QWidget;
    wayPage->setObjectName(QStringLiteral("page"));
    auto *wayLayout = new QVBoxLayout(wayPage);
    wayLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    wayLayout->setSpacing(12);
    wayLayout->addSpacing(20);
    m_thirdLoginButton = pushButton(wayPage, "third_login_btn");
    m_thirdLoginButton->setText(tr("使用认证机构登录"));
    m_ssoLoginButton = pushButton(wayPage, "sso_login_btn");
    m_ssoLoginButton->setText(tr("使用SSO登录"));
    for (QPushButton *button : {m_thirdLoginButton, m_ssoLoginButton}) {
        button->setMinimumHeight(36);
        wayLayout->addWidget(button);
    }
    wayLayout->addStretch();
    m_stackedWidget->addWidget(wayPage);
    // Page 1: the authority.
    auto *authorityPage = new QWidget;
    authorityPage->setObjectName(QStringLiteral("page_3"));
    auto *authorityLayout = new QVBoxLayout(authorityPage);
    authorityLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    authorityLayout->setSpacing(12);
    authorityLayout->setContentsMargins(9, 9, 9, 9);
    authorityLayout->addSpacing(20);
    m_thirdFrame = styledFrame(authorityPage, "third_frame");
    m_thirdFrame->setFixedHeight(36);
    auto *thirdLayout = new QHBoxLayout(m_thirdFrame);
    thirdLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    thirdLayout->setSpacing(0);
    thirdLayout->setContentsMargins(16, 0, 5, 0);
    m_companyEdit = new BaseLineEdit(m_thirdFrame);
    m_companyEdit->setObjectName(QStringLiteral("company_name_lineedit"));
    // No tip is given, so the button gets no tooltip.
    m_arrowButton = smallImageButton(m_thirdFrame, "arrow_btn", 24, 12, QString());
    thirdLayout->addWidget(m_companyEdit);
    thirdLayout->addWidget(m_arrowButton);
    authorityLayout->addWidget(m_thirdFrame);
    authorityLayout->addStretch();
    m_stackedWidget->addWidget(authorityPage);
    // Page 2: single sign-on.
    auto *ssoPage = new QWidget;
    ssoPage->setObjectName(QStringLiteral("page_2"));
    auto *ssoLayout = new QVBoxLayout(ssoPage);
    ssoLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    ssoLayout->setSpacing(12);
    ssoLayout->addSpacing(30);
    m_ssoFrame = styledFrame(ssoPage, "sso_frame");
    auto *ssoFrameLayout = new QVBoxLayout(m_ssoFrame);
    ssoFrameLayout->setObjectName(QStringLiteral("verticalLayout"));
    ssoFrameLayout->setSpacing(0);
    ssoFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_ssoEdit = new BaseLineEdit(m_ssoFrame);
    m_ssoEdit->setObjectName(QStringLiteral("sso_lineedit"));
    m_ssoEdit->setFixedHeight(36);
    ssoFrameLayout->addWidget(m_ssoEdit);
    ssoLayout->addWidget(m_ssoFrame);
    // Takes its place in the layout here; the constructor hides it, and showError replaces its
    // text as needed.
    m_errorLabel = new QLabel(tr("企业域名不存在，请重新输入"), ssoPage);
    m_errorLabel->setObjectName(QStringLiteral("error_label"));
    ssoLayout->addWidget(m_errorLabel);
    auto *rememberRow = new QHBoxLayout;
    rememberRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    m_checkBox = new QCheckBox(tr("记住企业域名"), ssoPage);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_searchButton = pushButton(ssoPage, "search_btn");
    m_searchButton->setText(tr("查找我的企业域名"));
    rememberRow->addWidget(m_checkBox);
    rememberRow->addStretch();
    rememberRow->addWidget(m_searchButton);
    ssoLayout->addLayout(rememberRow);
    ssoLayout->addStretch();
    m_stackedWidget->addWidget(ssoPage);
    content->addWidget(m_stackedWidget, 1);

    m_bottomStack = new QStackedWidget(m_contentFrame);
    m_bottomStack->setObjectName(QStringLiteral("stackedWidget_2"));
    // Bottom index 0 goes with the first page: a lone Back button, which leaves the window through
    // windowClose.
    auto *backPage = new QWidget;
    backPage->setObjectName(QStringLiteral("page_4"));
    auto *backPageLayout = new QHBoxLayout(backPage);
    backPageLayout->setObjectName(QStringLiteral("horizontalLayout_8"));
    backPageLayout->setContentsMargins(0, 0, 0, 9);
    auto *background = new QWidget(backPage);
    background->setObjectName(QStringLiteral("background"));
    auto *backLayout = new QVBoxLayout(background);
    backLayout->setObjectName(QStringLiteral("verticalLayout_7"));
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addStretch();
    m_backButton = pushButton(background, "back_btn");
    m_backButton->setText(tr("返回"));
    m_backButton->setMaximumWidth(50);
    m_backButton->setIcon(QIcon(QStringLiteral(":/res/login/icon-back@3x.png")));
    m_backButton->setIconSize(QSize(16, 16));
    backLayout->addWidget(m_backButton, 0, Qt::AlignHCenter);
    backPageLayout->addWidget(background);
    m_bottomStack->addWidget(backPage);
    // Bottom index 1 goes with the authority and sign-on pages: Continue and a second Back button,
    // which steps back inside the window.
    auto *continuePage = new QWidget;
    continuePage->setObjectName(QStringLiteral("page_5"));
    auto *continuePageLayout = new QHBoxLayout(continuePage);
    continuePageLayout->setObjectName(QStringLiteral("horizontalLayout_6"));
    continuePageLayout->setContentsMargins(0, 0, 0, 0);
    auto *background1 = new QWidget(continuePage);
    background1->setObjectName(QStringLiteral("background1"));
    auto *continueLayout = new QHBoxLayout(background1);
    continueLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    continueLayout->setSpacing(12);
    continueLayout->setContentsMargins(9, 0, 9, 0);
    m_continueButton = pushButton(background1, "continue_btn");
    m_continueButton->setText(tr("继续"));
    m_backButton2 = pushButton(background1, "back_btn_2");
    m_backButton2->setText(tr("返回"));
    for (QPushButton *button : {m_continueButton, m_backButton2}) {
        button->setFixedHeight(36);
        continueLayout->addWidget(button);
    }
    continuePageLayout->addWidget(background1);
    m_bottomStack->addWidget(continuePage);
    // A fixed height keeps the pages above from shifting when the bottom stack switches.
    m_bottomStack->setFixedHeight(45);
    content->addWidget(m_bottomStack);

    m_arrowButton->setObjectName(QStringLiteral("arrow_btn"));
    // Binds the on_..._clicked slots by object name, for example continue_btn to
    // on_continue_btn_clicked, so all the children must exist first. The minimise, close and first
    // Back buttons have no such slots and are connected by hand in the constructor; adding one for
    // them would handle a click twice.
    QMetaObject::connectSlotsByName(this);
}

// Matches the whole text against a pattern with at least one dot after the @: a name at
// corp.example passes, the same name at plain corp does not. The name may contain dots and plus
// signs but not begin with one. The pattern object is static, so it is built once.
bool ThirdLoginWindow::isEmailAddress(const QString &text)
{
    static const QRegularExpression email(
        QStringLiteral("^[a-zA-Z0-9_-][+.a-zA-Z0-9_-]*@[a-zA-Z0-9_-]+(\\.[a-zA-Z0-9_-]+)+$"));
    return email.match(text).hasMatch();
}

void ThirdLoginWindow::on_third_login_btn_clicked()
{
    m_stackedWidget->setCurrentIndex(kAuthorityPage);
    m_bottomStack->setCurrentIndex(1);
    // Answers may arrive before or after this page is opened: an earlier one is seen here, a later
    // one enables the button in getThirdCompanyInfoResult.
    m_continueButton->setEnabled(!m_authorities.empty());
    setWindowTitle(tr("第三方登录"));
    m_subtitle->setText(tr("请选择认证机构"));
}

void ThirdLoginWindow::on_sso_login_btn_clicked()
{
    m_stackedWidget->setCurrentIndex(kSSOPage);
    m_bottomStack->setCurrentIndex(1);
    // The button may still hold the state of the authority page, so it is set from the field as it
    // is now, including a restored domain.
    m_continueButton->setEnabled(!m_ssoEdit->text().isEmpty());
    setWindowTitle(tr("SSO登录"));
    m_subtitle->setText(tr("使用SSO登录"));
    m_ssoEdit->clearFocus();
}

// Covers typing, a restored domain and the clearing done by setDomainSearchMode: an empty field
// turns Continue off.
void ThirdLoginWindow::onSSOLineTextChanged(const QString &text)
{
    m_continueButton->setEnabled(!text.isEmpty());
}

void ThirdLoginWindow::getThirdCompanyInfoResult(const std::vector<RookSDK::OvThirdPlatformInfo> &result)
{
    m_authorities = result;
    if (m_authorities.empty())
        return;
    // The first authority is chosen in advance, in line with the first row that
    // on_arrow_btn_clicked makes current in the list.
    m_chosenAuthority = m_authorities.front();
    m_companyEdit->setText(textOf(m_chosenAuthority.name));
    // On the sign-on page the same button depends on the text field, so the answer must not enable
    // it there.
    if (m_stackedWidget->currentIndex() == kAuthorityPage)
        m_continueButton->setEnabled(true);
}

// Works as a toggle: a visible list is hidden, otherwise the list is built on first use, placed
// and shown.
void ThirdLoginWindow::on_arrow_btn_clicked()
{
    if (m_companyList && m_companyList->isVisible()) {
        hideCompanyList();
        return;
    }
    if (!m_companyList) {
        // Built once: later lists from the engine change only the chosen company.
        m_companyModel = new QStandardItemModel(this);
        for (const RookSDK::OvThirdPlatformInfo &authority : m_authorities) {
            auto *item = new QStandardItem;
            item->setData(QVariant::fromValue(authority), kCompanyRole);
            m_companyModel->appendRow(item);
        }
        // A child of the window and not of the page, so it can lie over the page's layout without
        // being confined to it; it therefore has to be positioned by hand below.
        m_companyList = new QListView(this);
        m_companyList->setObjectName(QStringLiteral("company_list"));
        m_companyList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_companyList->setItemDelegate(new ThirdLoginCompanyItem(this));
        m_companyList->setModel(m_companyModel);
        if (m_companyModel->rowCount() > 0)
            m_companyList->setCurrentIndex(m_companyModel->index(0, 0));
        connect(m_companyList, &QListView::clicked, this, &ThirdLoginWindow::listViewClicked);
    }
    // Turns the frame's corner into window coordinates and goes down by the frame's height, so the
    // list starts right under the field. It is worked out at each opening, so it follows the
    // current layout.
    const QPoint topLeft = m_thirdFrame->mapTo(this, QPoint(0, 0)) + QPoint(0, m_thirdFrame->height());
    // At 32 pixels a row, 120 pixels show three rows and most of a fourth (120 / 32 = 3.75); the
    // rest scrolls.
    m_companyList->setGeometry(topLeft.x(), topLeft.y(), m_thirdFrame->width(), kCompanyListHeight);
    m_companyList->show();
    // Siblings share the window's area, so the list is lifted above them to be seen and clicked.
    m_companyList->raise();
    setArrowIcons(true);
}

void ThirdLoginWindow::listViewClicked(const QModelIndex &index)
{
    // The row is checked before it is used as an index into m_authorities; one out of range
    // changes nothing, but the list still closes.
    if (index.row() >= 0 && std::size_t(index.row()) < m_authorities.size()) {
        m_chosenAuthority = m_authorities[std::size_t(index.row())];
        m_companyEdit->setText(textOf(m_chosenAuthority.name));
    }
    hideCompanyList();
}

// Does nothing until the list has been built, so callers such as the resize handler need not
// check. Hiding and the arrow picture change together here, so code that closes the list should go
// through this method.
void ThirdLoginWindow::hideCompanyList()
{
    if (!m_companyList)
        return;
    m_companyList->hide();
    setArrowIcons(false);
}

void ThirdLoginWindow::setArrowIcons(bool up)
{
    m_arrowButton->setIcon(up ? QStringLiteral(":/res/home/ic_arrow_up.png")
                              : QStringLiteral(":/res/home/ic_arrow_down.png"),
                           false);
    m_arrowButton->setHoverIcon(up ? QStringLiteral(":/res/home/ic_arrow_up_hover.png")
                                   : QStringLiteral(":/res/home/ic_arrow_down_hover.png"),
                                false);
}

// Switches the sign-on form between entering a domain and searching for one by e-mail. It also
// empties the field and hides the error, so a text to be shown in the new mode must be set after
// this call.
void ThirdLoginWindow::setDomainSearchMode(bool search)
{
    m_checkBox->setVisible(!search);
    // This visibility is what isDomainSearchMode reads, so hiding the search button for another
    // reason would change the mode.
    m_searchButton->setVisible(!search);
    m_ssoEdit->setPlaceholderText(search ? tr("请输入您企业的电子邮件") : tr("企业的域名"));
    m_subtitle->setText(search ? tr("搜索企业域名") : tr("使用SSO登录"));
    m_ssoEdit->clear();
    m_errorLabel->hide();
}

bool ThirdLoginWindow::isDomainSearchMode() const
{
    // isHidden tells whether the button itself was hidden. isVisible would also be false while
    // another page is in front, and so could not tell the mode.
    return m_searchButton->isHidden();
}

void ThirdLoginWindow::on_search_btn_clicked()
{
    setDomainSearchMode(true);
}

void ThirdLoginWindow::showError(const QString &text)
{
    m_errorLabel->setText(text);
    m_errorLabel->show();
}

void ThirdLoginWindow::requestSSOInfo(const QString &text)
{
    m_engine->getSSOInfoWithEmail(text);
}

// On the authority page it opens the chosen authority's address. On the sign-on page the mode
// decides what the text must be: search mode needs an e-mail address, domain mode turns one away.
// A text that passes goes to the engine, and getSSOInfoResult carries on from there.
void ThirdLoginWindow::on_continue_btn_clicked()
{
    const int page = m_stackedWidget->currentIndex();
    if (page == kAuthorityPage) {
        openLoginWebAddress(QUrl(textOf(m_chosenAuthority.loginUrl), QUrl::TolerantMode), "ThirdLoginWindow");
        return;
    }
    if (page != kSSOPage)
        return;
    const QString text = m_ssoEdit->text();
    if (isDomainSearchMode()) {
        if (isEmailAddress(text))
            requestSSOInfo(text);
        else
            showError(tr("未找到匹配域名"));
        return;
    }
    // Only domain mode gets this far, so an address typed for a search is not stored as the
    // domain.
    if (rememberDomain())
        OvCache::instance()->set(text, cacheKeyLoginSsoDomain());
    if (isEmailAddress(text)) {
        showError(tr("企业域名不存在，请重新输入"));
        return;
    }
    // Removes the message of an earlier attempt, so it does not stand beside a request that is
    // still running.
    m_errorLabel->clear();
    m_errorLabel->hide();
    requestSSOInfo(text);
}

// One signal answers both kinds of request, and the current mode decides its meaning. In search
// mode the domain found is put into the form for the user to confirm with Continue; in domain mode
// the sign-in page opens at once.
void ThirdLoginWindow::getSSOInfoResult(const RookSDK::OvSSOInfo &info, const QString &errorInfo)
{
    if (!errorInfo.isEmpty()) {
        showError(isDomainSearchMode() ? tr("未找到匹配域名") : tr("企业域名不存在，请重新输入"));
        return;
    }
    if (isDomainSearchMode()) {
        // Must come before setText, because changing the mode empties the field.
        setDomainSearchMode(false);
        m_ssoEdit->setText(textOf(info.domain));
        return;
    }
    openSSOPage(info);
}

// Mode 1 shows the sign-in page in a window of the application; every other value hands the
// address to openLoginWebAddress.
void ThirdLoginWindow::openSSOPage(const RookSDK::OvSSOInfo &info)
{
    const QUrl address(textOf(info.loginUrl), QUrl::TolerantMode);
    if (info.openMode != 1) {
        openLoginWebAddress(address, "ThirdLoginWindow");
        return;
    }
    // Checked before the old window is released, so a refused address leaves an already open page
    // as it is.
    if (!acceptLoginWebAddress(address, "ThirdLoginWindow"))
        return;
    // At most one sign-in page is kept, so a repeated Continue replaces the former one.
    releaseSSOWindow();
    // Created without a parent, so it is a window of its own and releaseSSOWindow has to dispose
    // of it.
    m_ssoWindow = new H5LoadWidget(nullptr, false);
    m_ssoWindow->show();
    m_ssoWindow->load(address);
}

void ThirdLoginWindow::releaseSSOWindow()
{
    // The member is cleared before close, so a nested call during closing finds nothing left to
    // release. deleteLater puts off the deletion until control returns to the event loop, which
    // matters when the call comes from a signal raised by the page itself.
    H5LoadWidget *window = m_ssoWindow;
    m_ssoWindow = nullptr;
    if (!window)
        return;
    window->close();
    window->deleteLater();
}

// Every page's sign-in link reaches every window: only this window's shown SSO page takes one, with a code.
void ThirdLoginWindow::onThirdLogin(const QString &url)
{
    if (!url.contains(kThirdAuthLink))
        return;
    // The page index alone is not enough, because a hidden window keeps its current page.
    if (!isVisible() || m_stackedWidget->currentIndex() != kSSOPage) {
        logMessage("UI", 2, "ThirdLoginWindow::onThirdLogin: no SSO sign-in open, link ignored");
        return;
    }
    // Reads both values in fully decoded form: code=a%2Fb&type=2 yields the code "a/b" and the
    // type "2".
    const QUrlQuery query(QUrl(url, QUrl::TolerantMode));
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    const QString type = query.queryItemValue(QStringLiteral("type"), QUrl::FullyDecoded);
    if (code.isEmpty()) {
        logMessage("UI", 2, "ThirdLoginWindow::onThirdLogin: link without a code ignored");
        return;
    }
    releaseSSOWindow();
    // Logs the method's name only, not the link or its code.
    logMessage("UI", 2, "sso: %s", "ThirdLoginWindow::onThirdLogin");
    // A missing or non-numeric type becomes 0, since toInt returns 0 when it cannot convert.
    m_engine->SSOLogin(code, type.toInt());
    // Sent right after the login request without waiting for its outcome; true tells the receiver
    // that a login was started, whereas windowClose sends false.
    emit sigThirdLoginWindowClose(true, frameGeometry().topLeft());
}

// Goes back one step at a time: from domain search to domain entry, and from there or from the
// authority page to the choice of ways.
void ThirdLoginWindow::on_back_btn_2_clicked()
{
    hideCompanyList();
    if (m_stackedWidget->currentIndex() == kSSOPage && isDomainSearchMode()) {
        setDomainSearchMode(false);
        // Leaving search mode has just emptied the field, so the remembered domain is put back
        // from the cache.
        if (rememberDomain())
            m_ssoEdit->setText(OvCache::instance()->getString(cacheKeyLoginSsoDomain()));
        return;
    }
    m_stackedWidget->setCurrentIndex(kWayPage);
    m_bottomStack->setCurrentIndex(0);
    m_subtitle->setText(tr("其他账号登录"));
}

// Only reports the wish to close, along with the frame's top-left corner, so the receiver knows
// where the window stood.
void ThirdLoginWindow::windowClose()
{
    emit sigThirdLoginWindowClose(false, frameGeometry().topLeft());
}

void ThirdLoginWindow::mousePressEvent(QMouseEvent *event)
{
    // A press that reaches the window itself closes the open list, as a drop-down would.
    hideCompanyList();
    BaseFramelessWidget::mousePressEvent(event);
}

void ThirdLoginWindow::resizeEvent(QResizeEvent *event)
{
    // The list was placed by hand for the old layout and would not move with it, so it is closed
    // and placed afresh at the next opening.
    hideCompanyList();
    BaseFramelessWidget::resizeEvent(event);
}
