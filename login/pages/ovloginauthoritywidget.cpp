/*
 * Offers the server's authorities by name in a drop-down box and opens the chosen one's login
 * address. The list from setThirdPlatformList is kept in m_platforms, and the continue button
 * finds the entry again by the name shown in the box. The sign-in comes back separately, as a link
 * from H5Manager, and is passed on with sigStartThirdLogin; nothing ties that link to the
 * authority that was chosen.
 */
#include "ovloginauthoritywidget.h"

#include "loginpagelinks.h"
#include "loginpagesresources.h"
#include "ovloginbacktitlebar.h"
#include "ovlogindelegates.h"

#include <h5manager.h>
#include <logging.h>
#include <utils.h>

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace OvLoginDef;

OvLoginAuthorityWidget::OvLoginAuthorityWidget(QWidget *parent)
    : OvLoginNavigatorWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvLoginAuthorityWidget"));
    resize(440, 528);
    setWindowTitle(tr("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(12);
    layout->setContentsMargins(60, 40, 60, 24);
    m_backTitleBar = new OvLoginBackTitleBar(this);
    m_backTitleBar->setObjectName(QStringLiteral("backTitleBar"));
    m_backTitleBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_backTitleBar->setMinimumHeight(28);
    layout->addWidget(m_backTitleBar);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *label = new QLabel(tr("选择认证机构"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    label->setMinimumHeight(20);
    layout->addWidget(label);
    auto *inputWidget = new QWidget(this);
    inputWidget->setObjectName(QStringLiteral("inputWidget"));
    auto *inputLayout = new QVBoxLayout(inputWidget);
    inputLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    inputLayout->setSpacing(0);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    m_inputDropBox = new OvLoginInputDropDownBox(inputWidget);
    m_inputDropBox->setObjectName(QStringLiteral("inputDropBox"));
    m_inputDropBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_inputDropBox->setMinimumSize(QSize(0, 40));
    inputLayout->addWidget(m_inputDropBox);
    m_errorTips = new QLabel(inputWidget);
    m_errorTips->setObjectName(QStringLiteral("errorTips"));
    m_errorTips->setMinimumHeight(20);
    m_errorTips->setMaximumHeight(40);
    inputLayout->addWidget(m_errorTips);
    layout->addWidget(inputWidget);
    m_btnContinue = new QPushButton(tr("继续"), this);
    m_btnContinue->setObjectName(QStringLiteral("btnContinue"));
    m_btnContinue->setMinimumHeight(40);
    layout->addWidget(m_btnContinue);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_authority.qss")));
    // Runs after all controls exist, because the overrides of initUI and initConnections use them.
    initialize();
}

void OvLoginAuthorityWidget::initUI()
{
    m_backTitleBar->setTitle(tr("使用认证机构登录"));
    // The text of the box is the key for finding the platform, so it may only come from the list:
    // no typing, and no deleting of entries.
    m_inputDropBox->setReadOnly(true);
    m_inputDropBox->setItemDeletable(false);
    // Stays disabled until setThirdPlatformList brings at least one authority.
    m_btnContinue->setEnabled(false);
}

void OvLoginAuthorityWidget::initConnections()
{
    // Signal to signal: the title bar's click leaves the page as its own back navigation, with no
    // slot between.
    connect(m_backTitleBar, &OvLoginBackTitleBar::sigBackClicked, this,
            &OvLoginAuthorityWidget::sigNavigationBack);
    connect(m_btnContinue, &QPushButton::clicked, this, &OvLoginAuthorityWidget::_handleBtnContinueClicked);
    connect(H5Manager::instance(), &H5Manager::sigThirdLogin, this,
            &OvLoginAuthorityWidget::_handleThirdLogin);
}

// Replaces the kept list and the names offered, in the same order. An empty list disables the
// continue button.
void OvLoginAuthorityWidget::setThirdPlatformList(const QList<RookSDK::OvThirdPlatformInfo> &list)
{
    m_platforms = list;
    m_btnContinue->setEnabled(!m_platforms.isEmpty());
    QVariantList names;
    for (const RookSDK::OvThirdPlatformInfo &platform : qAsConst(m_platforms))
        names << QString::fromUtf8(platform.name.c_str());
    m_inputDropBox->setDropListData(names);
    // The first authority is preselected only while the box is empty, so a later list does not
    // overwrite a choice already made.
    if (m_inputDropBox->text().isEmpty() && !names.isEmpty())
        m_inputDropBox->setText(names.first().toString());
}

// Takes the first platform whose name equals the box text; with two equal names the earlier one
// wins. If none matches, nothing opens.
void OvLoginAuthorityWidget::_handleBtnContinueClicked()
{
    const QString chosen = m_inputDropBox->text();
    for (const RookSDK::OvThirdPlatformInfo &platform : qAsConst(m_platforms)) {
        // The name must be converted just as in setThirdPlatformList, or the comparison would fail
        // for names outside ASCII.
        if (QString::fromUtf8(platform.name.c_str()) != chosen)
            continue;
        const QString address = QString::fromUtf8(platform.loginUrl.c_str());
        // A platform without a login address is a match that opens nothing; the search still ends
        // here.
        if (!address.isEmpty())
            openLoginWebAddress(QUrl(address, QUrl::TolerantMode), "OvLoginAuthorityWidget");
        return;
    }
}

// Every embedded page's sign-in link reaches every page; only the shown page acts, and only on a code.
void OvLoginAuthorityWidget::_handleThirdLogin(const QString &url)
{
    if (!isVisible() || thirdLoginCode(url).isEmpty()) {
        // The log gets the reason but not the link. A hidden page is reported as "page not shown"
        // even when the link also lacks a code.
        logMessage("[UILogin]", 2, "%s: sign-in link ignored (%s)", "OvLoginAuthorityWidget",
                   isVisible() ? "no code" : "page not shown");
        return;
    }
    // The code was extracted only as a test; the receiver gets the whole link.
    emit sigStartThirdLogin(LoginType_ThirdAuthority, url);
}

// An empty message normally hides the line, but for an SSO error it is replaced by a standard text
// about an unknown company domain. Hiding the label also gives up its row, so the button below
// moves up.
void OvLoginAuthorityWidget::showError(const QString &message, OvNavigatorErrorType type)
{
    const QString text =
        type == ErrorType_SSOError && message.isEmpty() ? tr("企业域名不存在，请重新输入") : message;
    m_errorTips->setVisible(!text.isEmpty());
    m_errorTips->setText(wrapTextForWidget(m_errorTips, text, false));
}
