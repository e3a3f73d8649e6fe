// The page-stack login window's requests to its presenter, the presenter's answers, the logging-in box, the
// privacy question, the agreement binding and the settings window.

#include "ovloginwindow.h"

#include "ovavcodeloginwidget.h"
#include "ovjoinmeetingwidget.h"
#include "ovloginauthoritywidget.h"
#include "ovloginhandover.h"
#include "ovloginloadingdialog.h"
#include "ovloginpresenter.h"
#include "ovloginprofilewidget.h"
#include "ovloginssowidget.h"
#include "ovrepassworddialog.h"

#include <logging.h>
#include <ovdialog.h>
#include <windowutils.h>

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>

using namespace OvLoginDef;

namespace {
// Counted from the moment the box is shown. An answer within this time does not hide the box at
// once but starts the shorter hide delay.
constexpr int kLoadingMinimumMs = 500;
constexpr int kLoadingHideDelayMs = 200;
constexpr int kPrivacyTextWidth = 384;
constexpr int kPrivacyTextPixelSize = 14;
const char *const kLoadingType = "loadingType";
const QString kHideTimer = QStringLiteral("hideTimer");
// The sign from OvDialog::clickedButton that counts as consent; any other value is taken as a
// refusal.
constexpr int kPrivacyAgree = 1;
} // namespace

void OvLoginWindow::_handleNavigationBack()
{
    navigationBack(true);
}

void OvLoginWindow::_handleMoreClicked()
{
    // The window is created on demand and kept for later clicks. With no hand-over installed, or
    // one that returns null, the click is only logged.
    if (!m_settingsPage) {
        if (OvLoginHandOver *handOver = OvLoginHandOver::installed())
            m_settingsPage = handOver->createPreLoginSettingsWindow();
        if (!m_settingsPage) {
            logMessage("[UILogin]", 2, "OvLoginWindow: no settings window to show");
            return;
        }
    }
    // Centre only a hidden window, so one the user has already moved keeps its place and is just
    // raised.
    if (m_settingsPage->isHidden()) {
        centerWidget(m_settingsPage);
        m_settingsPage->show();
    }
    m_settingsPage->raise();
}

void OvLoginWindow::_handleStartLogin(const OvLoginInfo &loginInfo)
{
    // The box goes up before the request. If the presenter answered inside startLogin, the hide
    // would otherwise come first and the box would then stay up with no answer left to end it.
    showLoading(true);
    m_presenter->startLogin(loginInfo);
}

void OvLoginWindow::_handleStartSendVerifyCode(const OvVerificationInfo &verificationInfo)
{
    m_presenter->sendVerifyCode(verificationInfo);
}

void OvLoginWindow::_handleCurrentPageChanged(int)
{
    // An empty history gives Navigator_None. The page of the last entry is made inactive first and
    // the current page active after it, so the current page has the final word.
    const OvNavigator below = m_navigationHistory.isEmpty() ? Navigator_None : m_navigationHistory.last();
    if (OvLoginNavigatorWidget *page = pageOf(below))
        page->onActiveChanged(false);
    OvLoginNavigatorWidget *page = currentPage();
    if (!page)
        return;
    page->onActiveChanged(true);
    // The consent may have changed while another page was showing, so the box is set again on each
    // switch. setChecked does not emit clicked, so this does not write back to the presenter.
    if (auto *licenser = dynamic_cast<IOvLoginServiceLicenser *>(page))
        licenser->licenceCheckBox()->setChecked(m_presenter->isPrivacyChecked());
}

void OvLoginWindow::_handleDisplayNameChanged(const QString &text, OvNavigatorErrorType type)
{
    OvLoginNavigatorWidget *page = currentPage();
    if (!page)
        return;
    // checkDisplayName works on a copy, which holds the cleaned name when the check fails. A name
    // that passes returns early and leaves the field, and the user's cursor in it, untouched.
    QString cleaned = text;
    if (m_presenter->checkDisplayName(cleaned))
        return;
    // The cleaned name goes in first: a changed field clears the page's error.
    if (m_currentNavigator == Navigator_JoinMeeting) {
        if (auto *join = qobject_cast<OvJoinMeetingWidget *>(page))
            join->setDisplayName(cleaned);
    } else if (m_currentNavigator == Navigator_UpdateProfile) {
        if (auto *profile = qobject_cast<OvLoginProfileWidget *>(page))
            profile->setName(cleaned);
    }
    page->showError(tr("不支持输入表情和特殊符号"), type);
}

void OvLoginWindow::_handlePasswordChanged(const QString &text, OvNavigatorErrorType type)
{
    // Checked against the current navigator, so the same text can be judged by the page it is
    // typed on. A valid password does nothing here; no error is cleared.
    OvLoginNavigatorWidget *page = currentPage();
    if (page && !m_presenter->checkPassword(text, m_currentNavigator))
        page->showError(tr("密码由8-16位数字、大小写字母组成"), type);
}

void OvLoginWindow::_handleStartUpdateProfile(const OvProfileInfo &profileInfo)
{
    m_presenter->startUpdateProfile(profileInfo);
}

void OvLoginWindow::_handleCheckVerifyCode(const OvVerificationInfo &verificationInfo)
{
    m_presenter->checkVerifyCode(verificationInfo);
}

void OvLoginWindow::_handleChangePassword(const OvChangePassword &changePassword)
{
    m_presenter->changePassword(changePassword);
}

void OvLoginWindow::_handleRememberSSODomain(bool checked, const QString &domain)
{
    m_presenter->rememberSsoDomain(checked, domain);
}

void OvLoginWindow::_handleFindSSOInfo(const QString &domain, bool findByEmail)
{
    // A false return means the lookup did not start, so no onSSOInfo is awaited and the page is
    // told at once. The text is empty; the error type alone tells the page what to show.
    auto *page = findPage<OvLoginSSOWidget>(Navigator_OtherLogin_SSO);
    if (page && !m_presenter->findSSOInfo(domain, findByEmail))
        page->showError(QString(), ErrorType_SSOError);
}

void OvLoginWindow::_handleStartThirdLogin(OvLoginType loginType, const QString &thirdLoginUrl)
{
    // The presenter returns the error text itself, and an empty string means the login was
    // started.
    const QString error = m_presenter->startThirdLogin(loginType, thirdLoginUrl);
    if (error.isEmpty())
        return;
    if (OvLoginNavigatorWidget *page = currentPage())
        page->showError(error, Error_None);
}

void OvLoginWindow::_handleRePasswordCanceled()
{
    // Moves to the code login page first, then lets the presenter drop the pending password
    // change.
    navigation(currentAVCodeNavigator(), QVariant());
    m_presenter->cancelChangePassword();
}

void OvLoginWindow::_handleRePassword(const OvChangePassword &changePassword)
{
    _handleChangePassword(changePassword);
}

void OvLoginWindow::_handleCheckJoinMeetingInfo(const OvJoinMeetingInfo &joinInfo)
{
    // The check always runs, but its result is delivered only while the join page is current; a
    // result for a page the user has left is dropped.
    const OvNavigatorResult result = m_presenter->checkJoinMeetingInfo(joinInfo);
    if (pageKey(m_currentNavigator) != Navigator_JoinMeeting)
        return;
    if (auto *page = findPage<OvJoinMeetingWidget>(Navigator_JoinMeeting))
        page->onCheckJoinMeetingInfoResult(result);
}

void OvLoginWindow::_handleStartJoinByScheme(const OvJoinMeetingInfo &joinMeetingInfo)
{
    // The info must be stored first, because startJoinMeetingByScheme takes no argument and works
    // from what the presenter holds.
    m_presenter->setJoinMeetingInfo(joinMeetingInfo);
    m_presenter->startJoinMeetingByScheme();
}

// Showing starts a 500 ms run. An answer at 100 ms swaps it for a 200 ms run, so the box goes at
// about 300 ms; an answer at 600 ms finds the timer idle and hides the box at once. A further hide
// during the 200 ms starts that delay again.
void OvLoginWindow::showLoading(bool show)
{
    if (show) {
        if (!m_loadingDialog)
            m_loadingDialog = new OvLoginLoadingDialog(this);
        m_loadingTimer->stop();
        m_loadingTimer->setSingleShot(true);
        // Clears a hide mark left by an earlier request, so a new login started during the hide
        // delay is not closed by it.
        m_loadingTimer->setProperty(kLoadingType, QString());
        m_loadingTimer->start(kLoadingMinimumMs);
        m_loadingDialog->setVisible(true);
        return;
    }
    if (m_loadingTimer->isActive()) {
        m_loadingTimer->stop();
        m_loadingTimer->setSingleShot(true);
        m_loadingTimer->setProperty(kLoadingType, kHideTimer);
        m_loadingTimer->start(kLoadingHideDelayMs);
        return;
    }
    if (m_loadingDialog)
        m_loadingDialog->setVisible(false);
}

void OvLoginWindow::_handleLoadingTimeOut()
{
    // The end of the 500 ms run has no mark and changes nothing: the box stays until an answer
    // comes. Only a marked run may hide it.
    if (m_loadingTimer->property(kLoadingType).toString() != kHideTimer)
        return;
    m_loadingTimer->setProperty(kLoadingType, QString());
    // A single-shot timer is already inactive when it fires, so this call skips the delay branch
    // and hides the box.
    showLoading(false);
}

void OvLoginWindow::onLoginResult(const OvLoginResult &result)
{
    logMessage("[UILogin]", 2, "OvLoginWindow::onLoginResult error=%d, navigator=%d", result.errorCode,
               int(result.navigator));
    showLoading(false);
    // A navigator in the result wins over its message: the window moves on and shows no error.
    // Navigator_None keeps the user on the current page with the error.
    if (result.navigator != Navigator_None) {
        navigation(result.navigator, QVariant());
        return;
    }
    if (OvLoginNavigatorWidget *page = currentPage())
        page->showError(result.message, result.errorType);
}

void OvLoginWindow::onVerificationCodeResult(const OvVerificationResult &result)
{
    showLoading(false);
    // The cast is null both for no page and for a page that takes no codes, so a late answer is
    // dropped quietly.
    if (auto *verifier = dynamic_cast<IOvLoginCodeVerifier *>(currentPage()))
        verifier->onVerificationCodeResult(result);
}

void OvLoginWindow::onBaseError(const OvBaseError &error)
{
    showLoading(false);
    if (OvLoginNavigatorWidget *page = currentPage())
        page->showError(error.message, error.errorType);
}

void OvLoginWindow::onThirdCompanyInfoChanged()
{
    // Updates the authority page even when it is not the current one, and does nothing if it has
    // not been created. Unlike the other answers, this one leaves the loading box alone.
    if (auto *page = findPage<OvLoginAuthorityWidget>(Navigator_OtherLogin_Authority))
        page->setThirdPlatformList(m_presenter->thirdCompanyList());
}

void OvLoginWindow::onSSOInfo(const RookSDK::OvSSOInfo &info)
{
    showLoading(false);
    auto *page = findPage<OvLoginSSOWidget>(Navigator_OtherLogin_SSO);
    if (!page)
        return;
    page->showSSOInfo(info);
}

void OvLoginWindow::onChangePasswordResult(const OvChangePasswordResult &result)
{
    showLoading(false);
    // A refusal leaves the re-password dialog open and puts the message on the current page, so
    // the user can try again.
    if (!result.valid) {
        if (OvLoginNavigatorWidget *page = currentPage())
            page->showError(result.message, Error_None);
        return;
    }
    if (m_rePasswordDialog && m_rePasswordDialog->isVisible())
        m_rePasswordDialog->close();
    // A reset password signs in again from the account page.
    if (m_currentNavigator == Navigator_ForgetPasswordByPhone ||
        m_currentNavigator == Navigator_ForgetPasswordByEmail)
        navigationBack(true);
}

void OvLoginWindow::showPrivacyConfirm()
{
    // Built once and reused, so the agreement text and the two connections are set only on the
    // first showing. The text is laid out with the metrics of a 14 pixel font for a width of 384.
    if (!m_privacyDialog) {
        m_privacyDialog = new OvDialog(0, 0, this, false, true);
        m_privacyDialog->setDimParent(true);
        m_privacyDialog->setSubTitle(tr("提示"));
        QFont font;
        font.setPixelSize(kPrivacyTextPixelSize);
        m_privacyDialog->setMessage(m_presenter->privacyAgreementText(kPrivacyTextWidth, QFontMetrics(font)),
                                    true);
        m_privacyDialog->addButton(tr("取消"), 0);
        m_privacyDialog->addButton(tr("同意"), 0);
        connect(m_privacyDialog, &OvDialog::clickedButton, this, &OvLoginWindow::onPrivacyConfirmClicked);
        connect(m_privacyDialog, &OvDialog::sigCloseAction, this, [this] { navigationBack(false); });
    }
    m_privacyDialog->showCenter(this, true);
}

void OvLoginWindow::onPrivacyConfirmClicked(int sign)
{
    // The question takes up a step of the history, so both answers go back exactly once.
    m_privacyDialog->close();
    if (sign != kPrivacyAgree) {
        navigationBack(false);
        return;
    }
    // Consent is stored before going back, so a page that becomes active on the way reads the new
    // value. currentPage() is asked only afterwards, so that acceptLicence reaches the page
    // returned to and not the one being left.
    m_presenter->setPrivacyChecked(true);
    navigationBack(false);
    if (auto *licenser = dynamic_cast<IOvLoginServiceLicenser *>(currentPage()))
        licenser->acceptLicence();
}

void OvLoginWindow::refreshLicence(IOvLoginServiceLicenser *licenser)
{
    if (m_licenceRefresh.value(licenser->licenserName(), false))
        bindLicence(licenser);
}

// Used for the first binding and for each refresh. The flag is cleared once the text is read, so
// refreshLicence does nothing until it is set again. Qt::UniqueConnection works here because the
// slot is a member function; a lambda could not be recognised as a duplicate.
void OvLoginWindow::bindLicence(IOvLoginServiceLicenser *licenser)
{
    licenser->setLicenceText(m_presenter->readAgreementText(licenser->licenceLabel()));
    m_licenceRefresh[licenser->licenserName()] = false;
    // A page bound again keeps its one connection.
    connect(licenser->licenceCheckBox(), &QAbstractButton::clicked, m_presenter,
            &OvLoginPresenter::setPrivacyChecked, Qt::UniqueConnection);
}

// Call once for each new page: apart from the licence box, these connections are not unique, and a
// second call would make one click start two logins. They are made before the page is filled, so
// signals sent during filling already reach their receivers.
void OvLoginWindow::setupAVCodePage(OvAVCodeLoginWidget *page)
{
    bindLicence(page);
    connect(page, &OvAVCodeLoginWidget::sigRemoveHistoryInfo, m_presenter,
            &OvLoginPresenter::removeHistoryAccount);
    connect(page, &OvAVCodeLoginWidget::sigStartLogin, this, &OvLoginWindow::_handleStartLogin);
    connect(page, &OvAVCodeLoginWidget::sigStartSendVerifyCode, this,
            &OvLoginWindow::_handleStartSendVerifyCode);
    connect(page, &OvAVCodeLoginWidget::sigAutoLoginChecked, m_presenter, &OvLoginPresenter::setAutoLogin);
    connect(page, &OvAVCodeLoginWidget::sigRememberPasswordChecked, m_presenter,
            &OvLoginPresenter::setRememberPassword);
    QList<OvLoginInfo> accounts;
    m_presenter->historyAccounts(accounts);
    page->setHistoryLoginInfos(accounts);
    QList<OvCountryInfo> countries;
    m_presenter->countryList(countries);
    page->setCountryList(countries);
    // Auto login that is switched on counts as consent. The page's own licence box is not touched
    // here; _handleCurrentPageChanged sets it from the presenter when the page is shown.
    const bool autoLogin = m_presenter->isAutoLogin();
    page->setAutoLogin(autoLogin);
    if (autoLogin)
        m_presenter->setPrivacyChecked(true);
}
