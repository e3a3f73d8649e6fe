/*
 * Runs the login window as a stack of pages, with one navigator value for the place the user is
 * at. navigation() stores the parameters, _navigation() updates the history and the current
 * navigator, and preparePage() makes or reuses the page, wires it on creation and shows it.
 * navigationBack() goes through the history the other way and deletes the page it leaves. The
 * presenter runs the logins and calls back into this window as its view. Two steps lead out of the
 * window: showMeeting() hides it for the call, and showHome() hands over and deletes it.
 */
#include "ovloginwindow.h"

#include "loginpagesresources.h"
#include "ovavcodeloginwidget.h"
#include "ovforgetpwdbyemailwidget.h"
#include "ovforgetpwdbyphonewidget.h"
#include "ovjmverifyphonewidget.h"
#include "ovjoinmeetingwidget.h"
#include "ovloginauthoritywidget.h"
#include "ovlogindualverificationwidget.h"
#include "ovloginhandover.h"
#include "ovloginpresenter.h"
#include "ovloginprofilewidget.h"
#include "ovloginregisterwidget.h"
#include "ovloginssowidget.h"
#include "ovloginwindowcallback.h"
#include "ovrepassworddialog.h"

#include <imagebutton.h>
#include <logging.h>
#include <windowutils.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace OvLoginDef;

namespace {
constexpr int kWindowWidth = 440;
constexpr int kPageHeight = 528;
constexpr int kTitleRowHeight = 32;
constexpr int kPageStackCloseFromLogin = 1;
constexpr int kPageStackCallModeNormal = 0;
constexpr int kPageStackCallModeContentOnly = 6;

// Dialogs and hand-overs: nothing to come back to.
bool isTransient(OvNavigator navigator)
{
    // Relies on the order of the enum: every value from Navigator_ModifyUserPassword to
    // Navigator_ConfirmPrivacy counts as transient. A new page value placed in that range would
    // never be entered in the history.
    return navigator >= Navigator_ModifyUserPassword && navigator <= Navigator_ConfirmPrivacy;
}

bool isKnownNavigator(int navigator)
{
    // Takes an int so that a value outside the enum can be tested before it is used.
    // Navigator_ConfirmPrivacy has to stay the last value, or later ones will be refused.
    return navigator >= Navigator_None && navigator <= Navigator_ConfirmPrivacy;
}

ImageButton *titleRowButton(QWidget *parent, const char *name, const QString &tip, const QString &icon,
                            const QString &hoverIcon)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    button->setIconSize(QSize(16, 16));
    // Keeps Tab and mouse clicks from moving the focus out of the page's input fields.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setIcon(icon, false);
    button->setHoverIcon(hoverIcon, false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

OvLoginWindow::OvLoginWindow(QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_presenter(new OvLoginPresenter(this))
    , m_loadingTimer(new QTimer(this))
{
    buildForm();
    // Opens in the middle of its screen, where a sign-in window is looked for.
    centerWidget(this);
    // The view is set after buildForm(), so a call from the presenter finds the page stack and the
    // buttons in place.
    m_presenter->setView(this);
    m_loadingTimer->setSingleShot(true);
    connect(m_loadingTimer, &QTimer::timeout, this, &OvLoginWindow::_handleLoadingTimeOut);
}

OvLoginWindow::~OvLoginWindow()
{
    // The presenter is a child object and outlives this destructor body, so it must lose its view
    // here, or a late answer would reach a half-destroyed window.
    m_presenter->setView(nullptr);
    if (m_settingsPage)
        m_settingsPage->deleteLater();
}

void OvLoginWindow::buildForm()
{
    // Comes first because the icons and the style sheet used below are read from resource paths.
    initLoginPagesResources();
    setObjectName(QStringLiteral("OvLoginWindow"));
    setWindowTitle(tr("登录"));
    // The fixed height is the title row plus one page, 32 + 528 = 560.
    setFixedSize(kWindowWidth, kTitleRowHeight + kPageHeight);
    setBackgroundColor(Qt::white);

    auto *titleRow = new QWidget(this);
    titleRow->setObjectName(QStringLiteral("loginTitleRow"));
    titleRow->setFixedHeight(kTitleRowHeight);
    auto *titleLayout = new QHBoxLayout(titleRow);
    // Margins of 4 above and below the 24-pixel buttons fill the 32-pixel row exactly.
    titleLayout->setContentsMargins(0, 4, 12, 4);
    titleLayout->setSpacing(8);
    titleLayout->addStretch();
    m_moreButton =
        titleRowButton(titleRow, "btnMore", tr("更多"), QStringLiteral(":/res/login/ic_login_more.svg"),
                       QStringLiteral(":/res/login/ic_login_more_hover.svg"));
    ImageButton *minButton =
        titleRowButton(titleRow, "btnMin", tr("最小化"), QStringLiteral(":/res/login/ic_login_min.svg"),
                       QStringLiteral(":/res/login/ic_login_min_hover.svg"));
    ImageButton *closeButton =
        titleRowButton(titleRow, "btnClose", tr("关闭"), QStringLiteral(":/res/login/ic_login_close.svg"),
                       QStringLiteral(":/res/login/ic_login_close_hover.svg"));
    titleLayout->addWidget(m_moreButton);
    titleLayout->addWidget(minButton);
    titleLayout->addWidget(closeButton);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_stackedWidget->setFixedSize(kWindowWidth, kPageHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleRow);
    layout->addWidget(m_stackedWidget);

    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_window.qss")));
    setTitleBar(titleRow, true);
    connect(m_moreButton, &QPushButton::clicked, this, &OvLoginWindow::_handleMoreClicked);
    connect(minButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_stackedWidget, &QStackedWidget::currentChanged, this,
            &OvLoginWindow::_handleCurrentPageChanged);
}

// The callback is told once, when showHome() hands over, and is then forgotten.
void OvLoginWindow::setLoginWindowCallBack(OvLoginWindowCallBack *callback)
{
    m_windowCallBack = callback;
}

// Maps navigators that share one widget to a single key, so Navigator_AVCode_Phone and
// Navigator_AVCode_Account find the same page. Reading or changing m_pages with an unmapped
// navigator would miss such a page or create a second one.
int OvLoginWindow::pageKey(int navigator)
{
    switch (navigator) {
    case Navigator_AVCode_Phone:
        return Navigator_AVCode_Account;
    case Navigator_JoinMeeting_Scheme:
    case Navigator_JoinMeeting_Only:
        return Navigator_JoinMeeting;
    case Navigator_DualVerificationPhone:
        return Navigator_DualVerificationAccount;
    default:
        return navigator;
    }
}

// Null when the navigator has no page, which holds for the dialogs and hand-overs as well as for
// pages not yet made or already removed.
OvLoginNavigatorWidget *OvLoginWindow::pageOf(int navigator) const
{
    return m_pages.value(pageKey(navigator));
}

// Returns the page for the navigator, making it on first use. The created flag tells the caller to
// do its one-time wiring; repeating that on a reused page would connect the same signals twice.
template <typename T> T *OvLoginWindow::ensurePage(OvNavigator navigator, bool &created)
{
    const int key = pageKey(navigator);
    if (T *page = qobject_cast<T *>(m_pages.value(key))) {
        created = false;
        return page;
    }
    auto *page = new T(this);
    m_pages.insert(key, page);
    connect(page, &OvLoginNavigatorWidget::sigNavigation, this, &OvLoginWindow::navigation,
            Qt::UniqueConnection);
    connect(page, &OvLoginNavigatorWidget::sigNavigationBack, this, &OvLoginWindow::_handleNavigationBack,
            Qt::UniqueConnection);
    // The first widget added to an empty stack becomes current at once, so
    // _handleCurrentPageChanged can run here, before the caller has set the page up.
    m_stackedWidget->addWidget(page);
    created = true;
    return page;
}

// Asks the page itself for its mode, where 1 is phone, and not the history, because both modes
// live in one widget. Without a page the answer is the account mode.
OvNavigator OvLoginWindow::currentAVCodeNavigator() const
{
    const auto *page = findPage<OvAVCodeLoginWidget>(Navigator_AVCode_Account);
    return page && page->loginMode() == 1 ? Navigator_AVCode_Phone : Navigator_AVCode_Account;
}

OvLoginNavigatorWidget *OvLoginWindow::currentPage() const
{
    return pageOf(m_currentNavigator);
}

void OvLoginWindow::navigation(OvNavigator navigator, const QVariant &params)
{
    // Stored before the page is prepared, since the prepare methods read it. navigationBack() does
    // not touch it, so a page reached by going back still sees the parameters of the last forward
    // step.
    m_navigationParams = params;
    _navigation(navigator, true, true);
}

void OvLoginWindow::_navigation(OvNavigator navigator, bool pushStack, bool navigateTo)
{
    logMessage("[UILogin]", 2, "_navigation navigator:%d, pushStack:%d, navigateTo:%d", int(navigator),
               int(pushStack), int(navigateTo));
    // A refused value leaves the history and the current navigator as they were and at most brings
    // the window up.
    if (!isKnownNavigator(navigator)) {
        logMessage("[UILogin]", 2, "_navigation: unknown navigator %d refused", int(navigator));
        if (navigateTo)
            show();
        return;
    }
    // Navigating to the current place adds no history entry, but the page is still prepared again
    // below.
    if (navigator != m_currentNavigator) {
        const bool verifyToAccount =
            m_currentNavigator == Navigator_JoinMeeting_Verify && navigator == Navigator_AVCode_Account;
        // The page being left is recorded, not the new one. The step from the verify page to the
        // account page is left out, so going back from the account page leads to the page before
        // verification.
        if (pushStack && !isTransient(m_currentNavigator) && !verifyToAccount)
            m_navigationHistory.append(m_currentNavigator);
        m_currentNavigator = navigator;
    }
    // With navigateTo false just the bookkeeping moves; no page is made and the window is not
    // shown.
    if (!navigateTo)
        return;
    preparePage(navigator);
    // The home and meeting steps hide the window themselves, and show() would bring it back in
    // front of what they opened.
    if (navigator == Navigator_Home || navigator == Navigator_MeetingByJoin ||
        navigator == Navigator_MeetingByScheme)
        return;
    show();
}

void OvLoginWindow::showPage(QWidget *page)
{
    // Needed because Navigator_None hides the whole stack, not just a page.
    m_stackedWidget->show();
    m_stackedWidget->setCurrentWidget(page);
}

void OvLoginWindow::preparePage(OvNavigator navigator)
{
    bool created = false;
    switch (navigator) {
    case Navigator_None:
        m_stackedWidget->hide();
        return;
    case Navigator_AVCode_Account:
    case Navigator_AVCode_Phone:
        prepareAVCodePage(navigator);
        return;
    case Navigator_OtherLogin_SSO: {
        auto *page = ensurePage<OvLoginSSOWidget>(navigator, created);
        // The remembered values are filled in before the signals are connected, so filling them
        // cannot trigger _handleRememberSSODomain and write them back.
        if (created) {
            page->setRememberChecked(m_presenter->isSsoDomainRemembered());
            page->setDomain(m_presenter->rememberedSsoDomain());
            connect(page, &OvLoginSSOWidget::sigRememberSSODomain, this,
                    &OvLoginWindow::_handleRememberSSODomain);
            connect(page, &OvLoginSSOWidget::sigFindSSODomain, this, &OvLoginWindow::_handleFindSSOInfo);
            connect(page, &OvLoginSSOWidget::sigStartThirdLogin, this,
                    &OvLoginWindow::_handleStartThirdLogin);
        }
        showPage(page);
        return;
    }
    case Navigator_OtherLogin_Authority: {
        auto *page = ensurePage<OvLoginAuthorityWidget>(navigator, created);
        if (created) {
            page->setThirdPlatformList(m_presenter->thirdCompanyList());
            connect(page, &OvLoginAuthorityWidget::sigStartThirdLogin, this,
                    &OvLoginWindow::_handleStartThirdLogin);
        }
        showPage(page);
        return;
    }
    case Navigator_Register: {
        auto *page = ensurePage<OvLoginRegisterWidget>(navigator, created);
        // The wiring and the country list are done once per page object, while refreshLicence()
        // below runs at each showing so that a language change can take effect.
        if (created) {
            bindLicence(page);
            connect(page, &OvLoginRegisterWidget::sigCheckVerifyCode, this,
                    &OvLoginWindow::_handleCheckVerifyCode);
            connect(page, &OvLoginRegisterWidget::sigStartSendVerifyCode, this,
                    &OvLoginWindow::_handleStartSendVerifyCode);
            QList<OvCountryInfo> countries;
            m_presenter->countryList(countries);
            page->setCountryList(countries);
        }
        refreshLicence(page);
        showPage(page);
        return;
    }
    case Navigator_UpdateProfile:
        prepareProfilePage();
        return;
    case Navigator_JoinMeeting:
    case Navigator_JoinMeeting_Scheme:
    case Navigator_JoinMeeting_Only:
        prepareJoinPage(navigator);
        return;
    case Navigator_JoinMeeting_Verify: {
        auto *page = ensurePage<OvJMVerifyPhoneWidget>(navigator, created);
        if (created) {
            bindLicence(page);
            QList<OvCountryInfo> countries;
            m_presenter->countryList(countries);
            page->setCountryList(countries);
            connect(page, &OvJMVerifyPhoneWidget::sigStartSendVerifyCode, this,
                    &OvLoginWindow::_handleStartSendVerifyCode);
            connect(page, &OvJMVerifyPhoneWidget::sigStartLogin, this, &OvLoginWindow::_handleStartLogin);
            connect(page, &OvJMVerifyPhoneWidget::sigStartUpdateProfile, this,
                    &OvLoginWindow::_handleStartUpdateProfile);
        }
        refreshLicence(page);
        if (!m_navigationParams.isNull())
            m_presenter->setJoinMeetingInfo(navigationParamsAsJoinInfo());
        showPage(page);
        return;
    }
    case Navigator_ForgetPasswordByPhone: {
        auto *page = ensurePage<OvForgetPwdByPhoneWidget>(navigator, created);
        if (created) {
            connect(page, &OvForgetPwdByPhoneWidget::sigStartSendVerifyCode, this,
                    &OvLoginWindow::_handleStartSendVerifyCode);
            connect(page, &OvForgetPwdByPhoneWidget::sigStartChangePassword, this,
                    &OvLoginWindow::_handleChangePassword);
            QList<OvCountryInfo> countries;
            m_presenter->countryList(countries);
            page->setCountryList(countries);
        }
        showPage(page);
        return;
    }
    case Navigator_ForgetPasswordByEmail: {
        auto *page = ensurePage<OvForgetPwdByEmailWidget>(navigator, created);
        if (created) {
            connect(page, &OvForgetPwdByEmailWidget::sigStartSendVerifyCode, this,
                    &OvLoginWindow::_handleStartSendVerifyCode);
            connect(page, &OvForgetPwdByEmailWidget::sigStartChangePassword, this,
                    &OvLoginWindow::_handleChangePassword);
        }
        showPage(page);
        return;
    }
    case Navigator_DualVerificationAccount:
    case Navigator_DualVerificationPhone: {
        auto *page = ensurePage<OvLoginDualVerificationWidget>(navigator, created);
        if (created) {
            connect(page, &OvLoginDualVerificationWidget::sigStartLogin, this,
                    &OvLoginWindow::_handleStartLogin);
            connect(page, &OvLoginDualVerificationWidget::sigStartSendVerifyCode, this,
                    &OvLoginWindow::_handleStartSendVerifyCode);
        }
        // The mode numbers run opposite to those of the sign-in page: here 1 is account and 0 is
        // phone. Mode and details are set at each showing because both navigators share this page.
        page->setMode(navigator == Navigator_DualVerificationAccount ? 1 : 0);
        page->setDualVerifyInfo(m_presenter->dualVerificationInfo());
        showPage(page);
        return;
    }
    case Navigator_ModifyUserPassword:
        showRePassword();
        return;
    case Navigator_Home:
        showHome();
        return;
    case Navigator_MeetingByJoin:
    case Navigator_MeetingByScheme:
        showMeeting(navigator);
        return;
    case Navigator_ConfirmPrivacy:
        showPrivacyConfirm();
        return;
    }
}

void OvLoginWindow::prepareAVCodePage(OvNavigator navigator)
{
    bool created = false;
    auto *page = ensurePage<OvAVCodeLoginWidget>(navigator, created);
    if (created)
        setupAVCodePage(page);
    refreshLicence(page);
    // 0 is account and 1 is phone, the numbering that currentAVCodeNavigator() reads back.
    page->switchLoginMode(navigator == Navigator_AVCode_Account ? 0 : 1);
    OvAVCodePageInfo info;
    // Parameters of another type are ignored, which leaves the default OvAVCodePageInfo.
    if (m_navigationParams.userType() == qMetaTypeId<OvAVCodePageInfo>())
        info = m_navigationParams.value<OvAVCodePageInfo>();
    page->setJoinAfterLogin(info.joinAfterLogin);
    // The stored auto-login setting counts just when the page has been newly made, so returning to
    // an existing page does not log in again. A caller can still ask for it through
    // info.autoLogin.
    if (info.autoLogin || (created && m_presenter->canAutoLogin())) {
        // The parameters outlive this call; left in place, their autoLogin would start another
        // login when the user comes back to this page.
        m_navigationParams.clear();
        page->setPrivacyChecked(true);
        page->startLoginDelayed(true);
    }
    showPage(page);
}

void OvLoginWindow::prepareProfilePage()
{
    // By now _navigation() has recorded the page just left, so the last entry is the page that
    // supplies the profile. With a history of Navigator_AVCode_Account, Navigator_Register the
    // data comes from the register page.
    const OvNavigator below = m_navigationHistory.isEmpty() ? Navigator_None : m_navigationHistory.last();
    if (!pageOf(below)) {
        logMessage("[UILogin]", 2, "profile page without a page below it, navigator:%d", int(below));
        return;
    }
    bool created = false;
    auto *page = ensurePage<OvLoginProfileWidget>(Navigator_UpdateProfile, created);
    if (created) {
        connect(page, &OvLoginProfileWidget::sigNameTextChanged, this,
                &OvLoginWindow::_handleDisplayNameChanged);
        connect(page, &OvLoginProfileWidget::sigPasswordTextChanged, this,
                &OvLoginWindow::_handlePasswordChanged);
        connect(page, &OvLoginProfileWidget::sigStartUpdateProfile, this,
                &OvLoginWindow::_handleStartUpdateProfile);
    }
    // The page below decides where the profile comes from: the registration form or the sign-in
    // page.
    if (auto *registration = findPage<OvLoginRegisterWidget>(below))
        page->setProfileInfo(registration->profileInfo());
    else if (auto *account = findPage<OvAVCodeLoginWidget>(below))
        page->setProfileInfo(account->profileInfo());
    showPage(page);
}

void OvLoginWindow::prepareJoinPage(OvNavigator navigator)
{
    bool created = false;
    auto *page = ensurePage<OvJoinMeetingWidget>(navigator, created);
    if (created) {
        connect(page, &OvJoinMeetingWidget::sigJoinMeetingDisplayNameChanged, this,
                &OvLoginWindow::_handleDisplayNameChanged);
        connect(page, &OvJoinMeetingWidget::sigCheckJoinMeetingInfo, this,
                &OvLoginWindow::_handleCheckJoinMeetingInfo);
        connect(page, &OvJoinMeetingWidget::sigStartJoinMeetingByScheme, this,
                &OvLoginWindow::_handleStartJoinByScheme);
    }
    // The three join navigators share one widget, so its type is set at each showing. Just the
    // scheme variant fills in the join details, which the presenter stored before it navigated
    // here.
    if (navigator == Navigator_JoinMeeting_Scheme) {
        page->setJoinMeetingInfo(m_presenter->joinMeetingInfo());
        page->setJoinType(OvJoinMeetingWidget::JoinType_Scheme);
    } else if (navigator == Navigator_JoinMeeting_Only) {
        page->setJoinType(OvJoinMeetingWidget::JoinType_OnlyJoin);
    } else {
        page->setJoinType(OvJoinMeetingWidget::JoinType_Common);
    }
    showPage(page);
}

OvJoinMeetingInfo OvLoginWindow::navigationParamsAsJoinInfo() const
{
    // The exact type is tested because the parameters may belong to another page; a mismatch gives
    // an empty join record.
    if (m_navigationParams.userType() == qMetaTypeId<OvJoinMeetingInfo>())
        return m_navigationParams.value<OvJoinMeetingInfo>();
    return OvJoinMeetingInfo();
}

// Returns to the last history entry and deletes the page being left. From Navigator_UpdateProfile
// with the history Navigator_AVCode_Account, Navigator_Register it shows the register page, keeps
// Navigator_AVCode_Account and removes the profile page.
void OvLoginWindow::navigationBack(bool navigateTo)
{
    // Read first, because _navigation() overwrites the current navigator and the clean-up below
    // needs the old one.
    const OvNavigator left = m_currentNavigator;
    const OvNavigator last = m_navigationHistory.isEmpty() ? Navigator_None : m_navigationHistory.takeLast();
    logMessage("[UILogin]", 2, "navigation back: navigator:%d, lastNavigator:%d, navigateTo:%d", int(left),
               int(last), int(navigateTo));
    // An empty history and a recorded Navigator_None end alike: the current page stays and the
    // wake-up event is not dropped.
    if (last == Navigator_None)
        return;
    // The entry may need adjusting: the shared sign-in page returns in the mode it is in now, and
    // a link's join page returns as the ordinary one, so the link's details are not filled in
    // again.
    OvNavigator target = last;
    if (last == Navigator_AVCode_Account || last == Navigator_AVCode_Phone)
        target = currentAVCodeNavigator();
    else if (last == Navigator_JoinMeeting_Scheme)
        target = Navigator_JoinMeeting;
    // Runs before removePage(), so that the target is on show when the old page leaves the stack.
    // False for pushStack keeps the page being left out of the history.
    _navigation(target, false, navigateTo);
    // Leaving either of these pages gives up the link's join, so the held wake-up event goes too.
    if (left == Navigator_JoinMeeting_Scheme || left == Navigator_JoinMeeting_Verify)
        m_presenter->handleAwakeEvent(nullptr);
    // Navigators sharing a page go back onto that same page: it stays.
    if (pageKey(left) != pageKey(target))
        removePage(pageKey(left));
}

// Expects a key from pageKey(). Navigators without a page, such as the password dialog, end at the
// null check.
void OvLoginWindow::removePage(int key)
{
    OvLoginNavigatorWidget *page = m_pages.take(key);
    if (!page)
        return;
    // The refresh flag is filed under the page's object name, so it goes with the page;
    // changeEvent() would otherwise go on marking a page that no longer exists.
    m_licenceRefresh.remove(page->objectName());
    m_stackedWidget->removeWidget(page);
    page->close();
    // Deletion is deferred because the page's own sigNavigationBack may have led here and its code
    // may still be running. QStackedWidget::removeWidget() by itself does not delete the page.
    page->deleteLater();
}

void OvLoginWindow::showRePassword()
{
    // The dialog is made once and reused, while the account details are read again at each
    // opening.
    if (!m_rePasswordDialog) {
        m_rePasswordDialog = new OvRePasswordDialog(this);
        connect(m_rePasswordDialog, &OvRePasswordDialog::sigCancelRePassword, this,
                &OvLoginWindow::_handleRePasswordCanceled);
        connect(m_rePasswordDialog, &OvRePasswordDialog::sigRePassword, this,
                &OvLoginWindow::_handleRePassword);
    }
    m_rePasswordDialog->setChangePassword(m_presenter->changePasswordInfo());
    m_rePasswordDialog->setVisible(true);
}

void OvLoginWindow::showHome()
{
    hide();
    // From here on, late answers no longer reach this window. The presenter and its model stay
    // alive, which passScheduleMeetingInfo() below still needs.
    m_presenter->setView(nullptr);
    if (m_windowCallBack) {
        m_windowCallBack->loginWindowHandedOver(this);
        m_windowCallBack = nullptr;
    }
    if (OvLoginHandOver *handOver = OvLoginHandOver::installed()) {
        OvNewHomeWidget *home = handOver->createHomeWidget();
        home->showHome();
        m_presenter->passScheduleMeetingInfo(*home);
    } else {
        logMessage("[UILogin]", 2, "OvLoginWindow: no home window to hand over to");
    }
    close();
    // Deferred because this runs inside _navigation(), often called from the presenter, which is a
    // child of this window and would be destroyed along with it.
    deleteLater();
}

void OvLoginWindow::showMeeting(OvNavigator navigator)
{
    OvLoginHandOver *handOver = OvLoginHandOver::installed();
    // One meeting at a time: a second request is refused while a meeting window is held, and this
    // window then stays as it is.
    if (m_meetingWindow || !handOver) {
        logMessage("[UILogin]", 2, "OvLoginWindow: meeting hand-over refused, window held:%d",
                   int(!m_meetingWindow.isNull()));
        return;
    }
    const bool byScheme = navigator == Navigator_MeetingByScheme;
    OvJoinMeetingInfo info = m_presenter->joinMeetingInfo();
    // For a join from the page, details passed with the navigation win over those stored in the
    // model. A join by link uses the stored ones, which handleAwakeEvent() filled in.
    if (!byScheme && m_navigationParams.userType() == qMetaTypeId<OvJoinMeetingInfo>())
        info = m_navigationParams.value<OvJoinMeetingInfo>();
    const QString accountName = m_presenter->accountDisplayName();
    // The signed-in account's name replaces the typed or linked one, except in an anonymous join
    // by link. With account name Ann and link name Bob, a token join appears as Ann and an
    // anonymous one as Bob.
    const bool useAccountName = !accountName.isEmpty() &&
                                (!byScheme || m_presenter->loginInfo().loginType != LoginType_SchemeAnomous);
    const QString name = useAccountName ? accountName : info.displayName;

    OvLoginMeetingWindow *meeting = handOver->createMeetingWindow(info.contentOnly);
    m_meetingWindow = meeting;
    meeting->showWindow();
    meeting->activateWindow();
    // The content-only call mode needs both a link and the contentOnly flag; a join from the page
    // keeps the normal mode even when the flag is set.
    const int callMode =
        byScheme && info.contentOnly ? kPageStackCallModeContentOnly : kPageStackCallModeNormal;
    meeting->makeCall(info.number, name, info.password, info.cameraOff, info.microphoneOff, QString(),
                      QString(), callMode, byScheme);
    if (byScheme) {
        meeting->setSchemeTopic(info.topic);
        meeting->setQuitWhenCallFinish(info.quitWhenCallFinish);
    }
    connect(meeting, &OvLoginMeetingWindow::sigMeetingFinished, this, &OvLoginWindow::_handleMeetingEnd);
    hide();
}

// Closes the meeting window and lets go of it, then leaves the rest to the presenter, whose
// onMeetingFinished() navigates back here to Navigator_Home and so ends this window through
// showHome().
void OvLoginWindow::_handleMeetingEnd(const QString &reason)
{
    if (m_meetingWindow) {
        m_meetingWindow->closeWindow(kPageStackCloseFromLogin);
        m_meetingWindow = nullptr;
    }
    m_presenter->onMeetingFinished(reason);
}

void OvLoginWindow::changeEvent(QEvent *event)
{
    // The agreement sentence is translated: every bound page rebuilds it at its next showing.
    if (event->type() == QEvent::LanguageChange) {
        // Pages are just marked here, not rebuilt, so hidden ones cost nothing until they are next
        // shown.
        for (auto it = m_licenceRefresh.begin(); it != m_licenceRefresh.end(); ++it)
            it.value() = true;
    }
    BaseFramelessWidget::changeEvent(event);
}
