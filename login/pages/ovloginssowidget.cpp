/*
 * Signs a user in through the company's own sign-in page, found by its domain. Continue opens the
 * address in m_ssoInfo when that record matches the typed domain, and otherwise emits a search
 * whose answer arrives through showSSOInfo or showError. Both answers look first at whether the
 * find dialog is visible, since it starts searches over the same signal. The address opens in an
 * embedded window or through openLoginWebAddress, depending on the record's openMode. The link
 * that ends the sign-in comes back from H5Manager and is passed on with sigStartThirdLogin.
 */
#include "ovloginssowidget.h"

#include "loginpagelinks.h"
#include "loginpagesresources.h"
#include "ovloginbacktitlebar.h"
#include "ovloginfindcompanydialog.h"
#include "ovlogintitleinput.h"

#include <h5loadwidget.h>
#include <h5manager.h>
#include <logging.h>
#include <svgcheckbox.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace OvLoginDef;

namespace {
// The SDK's text is decoded as UTF-8 explicitly, so domains with non-ASCII characters compare
// correctly with the text of the input field.
QString textOf(const RookSDK::OvString &text)
{
    return QString::fromUtf8(text.c_str());
}
} // namespace

OvLoginSSOWidget::OvLoginSSOWidget(QWidget *parent)
    : OvLoginNavigatorWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvLoginSSOWidget"));
    resize(440, 528);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(12);
    layout->setContentsMargins(60, 40, 60, 28);
    m_backTitleBar = new OvLoginBackTitleBar(this);
    m_backTitleBar->setObjectName(QStringLiteral("backTitleBar"));
    m_backTitleBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_backTitleBar->setMinimumHeight(28);
    layout->addWidget(m_backTitleBar);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_titleInput = new OvLoginTitleInput(this);
    m_titleInput->setObjectName(QStringLiteral("titleInput"));
    m_titleInput->setMinimumHeight(64);
    layout->addWidget(m_titleInput);
    m_btnContinue = new QPushButton(tr("继续"), this);
    m_btnContinue->setObjectName(QStringLiteral("btnContinue"));
    m_btnContinue->setMinimumHeight(40);
    layout->addWidget(m_btnContinue);
    auto *cbWidget = new QWidget(this);
    cbWidget->setObjectName(QStringLiteral("cbWidget"));
    auto *cbLayout = new QHBoxLayout(cbWidget);
    cbLayout->setObjectName(QStringLiteral("horizontalLayout"));
    cbLayout->setSpacing(0);
    cbLayout->setContentsMargins(0, 0, 0, 0);
    m_cbRember = new SvgCheckBox(cbWidget);
    m_cbRember->setObjectName(QStringLiteral("cbRember"));
    m_cbRember->setText(tr("记住企业域名"));
    cbLayout->addWidget(m_cbRember, 0, Qt::AlignLeft);
    m_btnFind = new QPushButton(tr("查找我的企业域名"), cbWidget);
    m_btnFind->setObjectName(QStringLiteral("btnFind"));
    cbLayout->addWidget(m_btnFind, 0, Qt::AlignRight);
    layout->addWidget(cbWidget);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_sso.qss")));
    initialize();
}

OvLoginSSOWidget::~OvLoginSSOWidget()
{
    // The embedded window has no parent, so destroying the page would not remove it.
    releaseWebWindow();
}

void OvLoginSSOWidget::initUI()
{
    m_backTitleBar->setTitle(tr("使用SSO登录"));
    m_btnFind->setCursor(Qt::PointingHandCursor);
    m_btnContinue->setEnabled(false);
    m_titleInput->setTitle(tr("企业域名"));
    m_titleInput->setPlaceholderText(tr("请输入企业域名"));
    m_titleInput->setCompactErrorSpacing(false);
    m_titleInput->setErrorReserved(true);
}

void OvLoginSSOWidget::initConnections()
{
    connect(m_backTitleBar, &OvLoginBackTitleBar::sigBackClicked, this, &OvLoginSSOWidget::sigNavigationBack);
    connect(m_btnFind, &QPushButton::clicked, this, &OvLoginSSOWidget::_handleFindClicked);
    // clicked reports user actions and not setChecked, so setRememberChecked can restore the box
    // without emitting sigRememberSSODomain.
    connect(m_cbRember, &QCheckBox::clicked, this, &OvLoginSSOWidget::_handleRememberSSOClick);
    connect(m_titleInput, &OvLoginTitleInput::sigTextChanged, this, &OvLoginSSOWidget::_handleTextChanged);
    connect(m_btnContinue, &QPushButton::clicked, this, &OvLoginSSOWidget::_handleContinueClick);
    connect(H5Manager::instance(), &H5Manager::sigThirdLogin, this, &OvLoginSSOWidget::_handleThirdLogin);
}

void OvLoginSSOWidget::setDomain(const QString &domain)
{
    m_titleInput->setText(domain);
    // Set here as well, so the button is right even if setText reports no change.
    m_btnContinue->setEnabled(!domain.isEmpty());
}

void OvLoginSSOWidget::setRememberChecked(bool checked)
{
    m_cbRember->setChecked(checked);
}

// Stores the record without opening anything. Continue then skips the search if the field holds
// the record's domain.
void OvLoginSSOWidget::setSSOInfo(const RookSDK::OvSSOInfo &info)
{
    m_ssoInfo = info;
}

void OvLoginSSOWidget::showSSOInfo(const RookSDK::OvSSOInfo &info)
{
    m_ssoInfo = info;
    // A visible dialog means the answer belongs to its search. The domain is only filled in, and
    // the user still presses Continue; as m_ssoInfo already holds that domain, Continue opens the
    // sign-in without a second search.
    if (m_findDialog && m_findDialog->isVisible()) {
        // Closed before the domain is set: a text change runs showError with an empty message,
        // which a visible dialog would display as "not found".
        m_findDialog->close();
        setDomain(textOf(info.domain));
        return;
    }
    openSignIn();
}

void OvLoginSSOWidget::_handleContinueClick()
{
    m_btnContinue->setEnabled(false);
    const QString domain = m_titleInput->text();
    // Nothing to look up; the button stays off as it is for an empty field.
    if (domain.isEmpty())
        return;
    // An exact, case-sensitive comparison: with "corp1" stored, "corp1" opens at once while
    // "Corp1" starts a new search.
    if (domain == textOf(m_ssoInfo.domain)) {
        openSignIn();
    } else {
        // Cleared before the search is emitted, so a failed search leaves no earlier company's
        // record behind. Clearing it afterwards could wipe an answer that arrived during the emit.
        m_ssoInfo = RookSDK::OvSSOInfo();
        // The domain is remembered (or forgotten) before the search, so a found domain is the remembered one.
        emit sigRememberSSODomain(m_cbRember->isChecked(), domain);
        // False marks a search by domain; the find dialog sends its company text with true.
        emit sigFindSSODomain(domain, false);
    }
    m_btnContinue->setEnabled(true);
}

void OvLoginSSOWidget::openSignIn()
{
    const QUrl address(textOf(m_ssoInfo.loginUrl), QUrl::TolerantMode);
    // Mode 1 uses the embedded window; every other value goes through openLoginWebAddress.
    if (m_ssoInfo.openMode != 1) {
        openLoginWebAddress(address, "OvLoginSSOWidget");
        return;
    }
    // One embedded window at a time: an open one is brought forward with the page it already
    // shows.
    if (m_ssoWebWindow) {
        m_ssoWebWindow->activateWindow();
        return;
    }
    // Tested before the window is created, so a refused address leaves m_ssoWebWindow null and the
    // next attempt starts afresh.
    if (!acceptLoginWebAddress(address, "OvLoginSSOWidget"))
        return;
    m_ssoWebWindow = new H5LoadWidget();
    // Closing the window by hand also ends in releaseWebWindow, which resets the pointer so that
    // the next attempt builds a new window.
    connect(m_ssoWebWindow, &H5LoadWidget::sigH5LoadViewClose, this, &OvLoginSSOWidget::releaseWebWindow);
    m_ssoWebWindow->show();
    m_ssoWebWindow->load(address);
}

void OvLoginSSOWidget::releaseWebWindow()
{
    // Forgotten first: closing may report the close again.
    H5LoadWidget *webWindow = m_ssoWebWindow;
    m_ssoWebWindow = nullptr;
    if (!webWindow)
        return;
    webWindow->close();
    // Deletion is deferred because this may run inside the window's own close signal, where
    // deleting the sender at once would pull it away mid-call.
    webWindow->deleteLater();
}

void OvLoginSSOWidget::_handleTextChanged(const QString &text)
{
    showError(QString(), Error_None);
    // Must follow showError, which switches the button on: for an emptied field this line turns it
    // off again.
    m_btnContinue->setEnabled(!text.isEmpty());
}

void OvLoginSSOWidget::_handleFindClicked()
{
    // Created at the first click, when window() gives the window the page sits in, and reused
    // later; hence the clearInput before each exec.
    if (!m_findDialog) {
        m_findDialog = new OvLoginFindCompanyDialog(window());
        // The page is the connection's context, so the lambda is disconnected when the page is
        // destroyed, even though the dialog belongs to the top-level window.
        connect(m_findDialog, &OvLoginFindCompanyDialog::sigFindCompany, this,
                [this](const QString &company) { emit sigFindSSODomain(company, true); });
    }
    m_findDialog->clearInput();
    m_findDialog->exec();
}

void OvLoginSSOWidget::showError(const QString &message, OvNavigatorErrorType type)
{
    // exec keeps processing events, so a search can fail while the dialog is open. The message
    // then goes there, and an empty one becomes the dialog's own "not found" text.
    if (m_findDialog && m_findDialog->isVisible()) {
        m_findDialog->setErrorText(message.isEmpty() ? tr("未找到匹配域名") : message);
        return;
    }
    // An empty message gets the default text for ErrorType_SSOError alone. With Error_None it
    // stays empty and clears the field's error, as _handleTextChanged needs; a non-empty message
    // is shown unchanged.
    const QString text =
        type == ErrorType_SSOError && message.isEmpty() ? tr("企业域名不存在，请重新输入") : message;
    m_titleInput->setErrorText(text);
    m_btnContinue->setEnabled(true);
}

void OvLoginSSOWidget::_handleRememberSSOClick(bool checked)
{
    // Sends the text as it is at the click. If it is edited later, Continue sends the signal again
    // before it searches.
    emit sigRememberSSODomain(checked, m_titleInput->text());
}

// Every embedded page's sign-in link reaches every page; only the shown page acts, and only on a code.
void OvLoginSSOWidget::_handleThirdLogin(const QString &url)
{
    if (!isVisible() || thirdLoginCode(url).isEmpty()) {
        logMessage("[UILogin]", 2, "%s: sign-in link ignored (%s)", "OvLoginSSOWidget",
                   isVisible() ? "no code" : "page not shown");
        return;
    }
    // The embedded page has done its part once a code arrives, so its window goes before the
    // sign-in continues. The whole link is passed on, not just the code.
    releaseWebWindow();
    emit sigStartThirdLogin(LoginType_ThirdSSO, url);
}
