/*
 * Routes sign-in work between the login pages and the presenter. A page's signal enters through a
 * private slot, which passes the request on; the answer comes back through the ILoginView
 * overrides, which find a page and give it the result, or navigate elsewhere. The current
 * navigator, the history and the page map are the shared state that decides which page receives an
 * answer. Licence text and consent run alongside this: pages that implement
 * IOvLoginServiceLicenser are bound to the presenter's privacy flag.
 */
#pragma once

#include "iloginview.h"

#include <baseframelesswidget.h>

#include <QList>
#include <QMap>
#include <QPointer>
#include <QVariant>

class IOvLoginServiceLicenser;
class ImageButton;
class OvAVCodeLoginWidget;
class OvDialog;
class OvLoginLoadingDialog;
class OvLoginMeetingWindow;
class OvLoginNavigatorWidget;
class OvLoginPresenter;
class OvLoginWindowCallBack;
class OvRePasswordDialog;
class QStackedWidget;
class QTimer;

// The page-stack login window: the view of its own presenter, a stack of login pages the user moves through
// by navigators and back along a history, the logging-in box with its minimum showing time, the privacy
// question, and the hand-overs to the home or meeting window. A page lives from its first showing until the
// user goes back from it. Every answer of the presenter ends the logging-in box. GUI thread only.
class OvLoginWindow : public BaseFramelessWidget, public ILoginView
{
    Q_OBJECT
public:
    explicit OvLoginWindow(QWidget *parent);
    ~OvLoginWindow() override;

    // Gives the key under which a navigator's page is kept in m_pages. Compare keys, not
    // navigators, when asking whether a certain page is the current one, as
    // _handleCheckJoinMeetingInfo does.
    static int pageKey(int navigator);

    void setLoginWindowCallBack(OvLoginWindowCallBack *callback);
    OvLoginPresenter *presenter() const { return m_presenter; }
    OvLoginDef::OvNavigator currentNavigator() const { return m_currentNavigator; }
    QList<OvLoginDef::OvNavigator> navigationHistory() const { return m_navigationHistory; }
    // The page of the navigator's key, or null.
    OvLoginNavigatorWidget *pageOf(int navigator) const;
    OvLoginDef::OvNavigator currentAVCodeNavigator() const;

    void _navigation(OvLoginDef::OvNavigator navigator, bool pushStack, bool navigateTo);
    // The back button and a finished password reset pass true for navigateTo; every way out of the
    // privacy question passes false.
    void navigationBack(bool navigateTo);
    // Hiding may be deferred: while the loading timer runs, a call with false only schedules it.
    void showLoading(bool show);

    void navigation(OvLoginDef::OvNavigator navigator, const QVariant &params) override;
    void onLoginResult(const OvLoginDef::OvLoginResult &result) override;
    void onVerificationCodeResult(const OvLoginDef::OvVerificationResult &result) override;
    void onBaseError(const OvLoginDef::OvBaseError &error) override;
    void onThirdCompanyInfoChanged() override;
    void onSSOInfo(const RookSDK::OvSSOInfo &info) override;
    void onChangePasswordResult(const OvLoginDef::OvChangePasswordResult &result) override;

private slots:
    void _handleNavigationBack();
    void _handleMoreClicked();
    void _handleStartLogin(const OvLoginDef::OvLoginInfo &loginInfo);
    void _handleStartSendVerifyCode(const OvLoginDef::OvVerificationInfo &verificationInfo);
    void _handleCurrentPageChanged(int index);
    void _handleDisplayNameChanged(const QString &text, OvLoginDef::OvNavigatorErrorType type);
    void _handlePasswordChanged(const QString &text, OvLoginDef::OvNavigatorErrorType type);
    void _handleStartUpdateProfile(const OvLoginDef::OvProfileInfo &profileInfo);
    void _handleCheckVerifyCode(const OvLoginDef::OvVerificationInfo &verificationInfo);
    void _handleChangePassword(const OvLoginDef::OvChangePassword &changePassword);
    void _handleRememberSSODomain(bool checked, const QString &domain);
    void _handleFindSSOInfo(const QString &domain, bool findByEmail);
    void _handleStartThirdLogin(OvLoginDef::OvLoginType loginType, const QString &thirdLoginUrl);
    void _handleRePasswordCanceled();
    void _handleRePassword(const OvLoginDef::OvChangePassword &changePassword);
    void _handleMeetingEnd(const QString &reason);
    void _handleCheckJoinMeetingInfo(const OvLoginDef::OvJoinMeetingInfo &joinInfo);
    void _handleStartJoinByScheme(const OvLoginDef::OvJoinMeetingInfo &joinMeetingInfo);
    void _handleLoadingTimeOut();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    // Only declared here, so it can be used only in a source file that also sees the template's
    // definition.
    template <typename T> T *ensurePage(OvLoginDef::OvNavigator navigator, bool &created);
    // Null has two meanings: no page is held for that navigator, or the page held is not a T.
    // Callers must test the result either way.
    template <typename T> T *findPage(int navigator) const { return qobject_cast<T *>(pageOf(navigator)); }
    void preparePage(OvLoginDef::OvNavigator navigator);
    void prepareAVCodePage(OvLoginDef::OvNavigator navigator);
    void prepareProfilePage();
    void prepareJoinPage(OvLoginDef::OvNavigator navigator);
    // Binds the licence again only if the page's name is flagged in m_licenceRefresh; bindLicence
    // clears that flag.
    void refreshLicence(IOvLoginServiceLicenser *licenser);
    void showPage(QWidget *page);
    void removePage(int key);
    OvLoginDef::OvJoinMeetingInfo navigationParamsAsJoinInfo() const;
    void showRePassword();
    void showHome();
    void showMeeting(OvLoginDef::OvNavigator navigator);
    void showPrivacyConfirm();
    void onPrivacyConfirmClicked(int sign);
    void bindLicence(IOvLoginServiceLicenser *licenser);
    void setupAVCodePage(OvAVCodeLoginWidget *page);
    OvLoginNavigatorWidget *currentPage() const;

    QStackedWidget *m_stackedWidget = nullptr;
    ImageButton *m_moreButton = nullptr;
    // A QPointer, so it turns null when the settings window is destroyed and the next click on the
    // more button asks for a new one.
    QPointer<QWidget> m_settingsPage;
    OvLoginPresenter *m_presenter;
    OvLoginDef::OvNavigator m_currentNavigator = OvLoginDef::Navigator_None;
    // The last entry is the page that _handleCurrentPageChanged tells it is no longer active, so
    // the order matters.
    QList<OvLoginDef::OvNavigator> m_navigationHistory;
    QVariant m_navigationParams;
    // Keyed by pageKey. The pointers are plain ones, so an entry must go when its page is deleted.
    QMap<int, OvLoginNavigatorWidget *> m_pages;
    // Keyed by licenserName(). A missing name counts as false, meaning the text needs no new
    // reading.
    QMap<QString, bool> m_licenceRefresh;
    // Stays null until the first showLoading(true), then is reused as a child of this window.
    OvLoginLoadingDialog *m_loadingDialog = nullptr;
    OvRePasswordDialog *m_rePasswordDialog = nullptr;
    QPointer<OvLoginMeetingWindow> m_meetingWindow;
    OvLoginWindowCallBack *m_windowCallBack = nullptr;
    // One timer with two roles, the first showing period and the delayed hiding, told apart by a
    // dynamic property on the timer itself.
    QTimer *m_loadingTimer;
    OvDialog *m_privacyDialog = nullptr;
};
