#pragma once

#include "ovlogindef.h"

#include <rooksdkrecords.h>

#include <QList>
#include <QObject>

class ILoginView;
class QFontMetrics;
class QWidget;
class OvAwakeEvent;
class OvLoginModel;
class OvNewHomeWidget;
class RookSdkAdaptor;

// Between a login window (ILoginView) and the login model: turns the launch link's wake-up event into a
// login request, checks what the pages enter (names, passwords, profiles, SSO searches) and forwards the
// model's answers to the view. GUI thread only.
class OvLoginPresenter : public QObject
{
    Q_OBJECT
public:
    // On the process-wide engine adaptor.
    explicit OvLoginPresenter(QObject *parent = nullptr);
    OvLoginPresenter(QObject *parent, RookSdkAdaptor *adaptor);

    void setView(ILoginView *view);

    // Takes the event. Returns whether the link starts a login (at once or shortly); a link that leads
    // nowhere returns false. A null event drops the held one.
    bool handleAwakeEvent(OvAwakeEvent *event);
    bool startJoinMeetingByScheme();
    void onMeetingFinished(const QString &reason);
    // A "tamaro://thridauth?" link starts an outside-platform login; any other link returns its refusal.
    QString startThirdLogin(OvLoginDef::OvLoginType loginType, const QString &link);
    // True when the name may be used as it is; otherwise the name is cleaned in place.
    bool checkDisplayName(QString &name) const;
    OvNavigatorResult checkJoinMeetingInfo(const OvLoginDef::OvJoinMeetingInfo &info) const;
    // The last scheduled-meeting notice; false when there is none worth showing.
    bool scheduleMeetingInfo(RookSDK::OvScheduleMeetingInfo &out) const;
    // Hands the last scheduled-meeting notice to the home window; false when there is none worth showing.
    bool passScheduleMeetingInfo(OvNewHomeWidget &home) const;
    bool canAutoLogin() const;
    // Whether any login was started since the presenter was made.
    bool hasStartedLogin() const;

    void startLogin(const OvLoginDef::OvLoginInfo &info);
    void sendVerifyCode(const OvLoginDef::OvVerificationInfo &info);
    void checkVerifyCode(const OvLoginDef::OvVerificationInfo &info);
    // A password that breaks the page's rule is reported to the view as an error of that page.
    void changePassword(const OvLoginDef::OvChangePassword &request);
    // The enhanced rule (a special character) holds on the password pages while the server asks for it.
    bool checkPassword(const QString &password, OvLoginDef::OvNavigator navigator) const;
    void startUpdateProfile(const OvLoginDef::OvProfileInfo &profile);
    // Asks the engine when the text is what the search expects (an address when isEmail, else a domain).
    bool findSSOInfo(const QString &text, bool isEmail);
    void cancelChangePassword();
    OvLoginDef::OvChangePassword changePasswordInfo() const;
    void countryList(QList<OvLoginDef::OvCountryInfo> &list) const;
    OvDualVerificationInfo dualVerificationInfo() const;
    QList<RookSDK::OvThirdPlatformInfo> thirdCompanyList() const;
    QString privacyAgreementText(int width, const QFontMetrics &metrics) const;
    QString readAgreementText(QWidget *widget) const;
    OvLoginDef::OvLoginInfo loginInfo() const;
    OvLoginDef::OvJoinMeetingInfo joinMeetingInfo() const;
    void setJoinMeetingInfo(const OvLoginDef::OvJoinMeetingInfo &info);
    void historyAccounts(QList<OvLoginDef::OvLoginInfo> &accounts) const;
    void removeHistoryAccount(const QString &account);
    void setAutoLogin(bool autoLogin);
    void setRememberPassword(bool remember);
    void setPrivacyChecked(bool checked);
    bool isPrivacyChecked() const;
    bool isAutoLogin() const;
    bool isSsoDomainRemembered() const;
    QString rememberedSsoDomain() const;
    void rememberSsoDomain(bool remember, const QString &domain);
    QString accountDisplayName() const;

    OvLoginModel *model() const { return m_model; }

private slots:
    void _onLoginResult(const OvLoginDef::OvLoginResult &loginResult);
    void _onVerificationCodeResult(const OvLoginDef::OvVerificationResult &verificationResult);
    void _onBaseError(const OvLoginDef::OvBaseError &error);
    void _onThirdCompanyInfoChanged();
    void _onSSOInfo(const RookSDK::OvSSOInfo &ssoInfo);
    void _onChangePasswordResult(const OvLoginDef::OvChangePasswordResult &result);
    void _onEnhancePasswordChanged(bool enhance);

private:
    void reportError(OvLoginDef::OvNavigator navigator, OvLoginDef::OvNavigatorErrorType type,
                     const QString &message);

    OvLoginModel *m_model;
    ILoginView *m_view = nullptr;
    bool m_autoLogin = false;
    bool m_loginStarted = false;
};
