#pragma once

#include "ovlogindef.h"

#include <rooksdkadaptor.h>

#include <QList>
#include <QObject>
#include <QPointer>

class OvAwakeEvent;
class QFontMetrics;

// Performs login requests through the engine adaptor and turns the engine's answers into one
// OvLoginResult per request: a success is reported once the server configuration has arrived (a link join
// also needs the server connection), a failure at once; later answers of the same login report nothing.
// Also keeps the flow's shared state and the remembered accounts. GUI thread only; the adaptor's signals
// arrive queued.
class OvLoginModel : public QObject
{
    Q_OBJECT
public:
    OvLoginModel(RookSdkAdaptor *adaptor, QObject *parent);
    ~OvLoginModel() override;

    void startLogin(const OvLoginDef::OvLoginInfo &request);
    OvLoginDef::OvLoginInfo loginInfo() const;

    // Takes the event; null releases the held one.
    void setAwakeEvent(OvAwakeEvent *event);
    OvAwakeEvent *awakeEvent() const;
    OvLoginDef::OvJoinMeetingInfo joinMeetingInfo() const;
    void setJoinMeetingInfo(const OvLoginDef::OvJoinMeetingInfo &info);
    RookSDK::OvScheduleMeetingInfo scheduleMeetingInfo() const;
    void setAutoLogin(bool autoLogin);
    void setRememberPassword(bool remember);
    void setPrivacyChecked(bool checked);
    bool isPrivacyChecked() const;
    // The server's list of characters allowed in display names ("a-z;\u4e00-\u9fa5;_"), empty until known.
    QString supportCharacters() const;
    // The built-in pattern of characters not allowed in display names, written with "\uXXXX" escapes.
    QString defaultUnsupportedPattern() const;
    RookSDK::OvAccountInfo cachedAccountInfo() const;
    QString accountDisplayName() const;
    int cachedLoginState() const;

    static void switchToCloudServer(bool force);
    // A link's server is taken only when it is the configured server or one the installation allows:
    // anything able to fire the link could otherwise send the token elsewhere. Returns whether it was taken.
    static bool applyAccessServer(const QString &server, const QString &httpsPort, const QString &httpPort);
    static void setAutoLoginStatus(bool autoLogin);
    // "+86-139…" becomes "139…"; anything else is left alone.
    static void removeDefaultAreaCode(QString &phone);

    // Account services. Each answer arrives later as one of the signals below.
    void sendVerifyCode(const OvLoginDef::OvVerificationInfo &info);
    void checkVerifyCode(const OvLoginDef::OvVerificationInfo &info);
    void startUpdateProfile(const OvLoginDef::OvProfileInfo &profile);
    void changePassword(const OvLoginDef::OvChangePassword &request);
    void resetPassword(const OvLoginDef::OvChangePassword &request);
    OvLoginDef::OvChangePassword changePasswordInfo() const;
    void cancelChangePassword();
    // Exactly one answer handler is connected however many checks are asked for.
    void requestEnterpriseConfig(const QString &account, bool forLogin);
    bool isEnhancePassword() const;
    // 8 to 16 characters with an upper-case letter, a lower-case letter and a digit, and with requireSpecial
    // one of the special characters; the hints shown to the user state the same rule.
    static bool isValidLoginPassword(const QString &password, bool requireSpecial);
    void findSSOInfoWithEmail(const QString &text);
    // Asks the engine the first time; until the answer the list is empty.
    QList<RookSDK::OvThirdPlatformInfo> thirdCompanyList();
    // The engine's detail text of a login that needs a second factor: {"account": "<area code>-<phone>"}.
    void storeDualVerificationInfo(const QString &detail);
    OvDualVerificationInfo dualVerificationInfo() const;
    // The agreement sentence as label HTML, broken into lines no wider than width.
    void privacyAgreementText(int width, const QFontMetrics &metrics, QString &out) const;
    void readAgreementText(int width, const QFontMetrics &metrics, QString &out) const;
    // The built-in country table in the interface language, ordered by pinyin; empty without the table.
    void countryList(QList<OvLoginDef::OvCountryInfo> &list);
    // The country table's entries ordered by pinyin, named in the language, each code with its "+".
    static QList<OvLoginDef::OvCountryInfo> countriesFromTable(const QByteArray &json,
                                                               const QString &language);
    // "已向 <target> 发送验证码信息", a long target shortened in the middle.
    static QString codeSentText(const QString &target);
    // The target as that message shows it: longer than 22 characters, its first and last 11 around "...".
    static QString codeSentTarget(const QString &target);

    // Remembered accounts, newest first. Passwords are never kept: the list holds account names only.
    static void historyAccountInfoByCache(QList<OvLoginDef::OvLoginInfo> &accounts);
    static void removeHistoryAccountInfo(const QString &account);
    static void updateHistoryAccountInfo(const OvLoginDef::OvLoginInfo &info);

signals:
    void sigLoginResult(const OvLoginDef::OvLoginResult &loginResult);
    void sigVerificationCodeResult(const OvLoginDef::OvVerificationResult &verificationResult);
    void sigBaseError(const OvLoginDef::OvBaseError &error);
    void sigThirdCompanyInfoChanged();
    void sigSSOInfoChanged(const RookSDK::OvSSOInfo &ssoInfo);
    void sigChangePasswordResult(const OvLoginDef::OvChangePasswordResult &result);
    void sigEnhancePasswordChanged(bool enhancePassword);

public slots:
    void setServerNameSupportCharacters(const QString &supportCharacters);
    void setScheduleMeetingInfo(const RookSDK::OvScheduleMeetingInfo &meetingInfo);
    void _onLoginResult(RookSDK::OvLoginState state, int error, const RookSDK::OvAccountInfo &info);
    void _onVerifyCodeResult(int result, const QString &jsonStr);
    void _onServerConfig(const RookSDK::OvServerConfig &serverConf);
    void _onWSConnectionChanged(bool connected, const QString &localIP);
    void _onAuthCompositeResult(int code);
    void _onCheckVerifyCodeResult(int code);
    void _onRegisterNewUserError(const RookSDK::OvNewRegisterResult &result);
    void _onThirdCompanyInfoResult(const std::vector<RookSDK::OvThirdPlatformInfo> &result);
    void _onSSOInfoResult(const RookSDK::OvSSOInfo &info, const QString &errorInfo);
    void _onChangePasswordResult(bool result, const QString &errorMsg);
    void _onEnterpriseConfig(bool enhancePassword);

private:
    void callEngine(const OvLoginDef::OvLoginInfo &request);
    void applySuccess(const RookSDK::OvAccountInfo &info);
    // A sign-in without a password leaves nothing for the change-password dialog to compare with.
    void forgetSignInPassword();
    void applyFailure(int error, const RookSDK::OvAccountInfo &info);
    QString loginErrorText(int code, const QString &detail, bool useDetail) const;
    QString accountRuleText(int error, const QString &detail, const RookSDK::OvAccountInfo &info);
    QString linkRuleText(int error, const QString &detail);
    QString otherRuleText(int error, const QString &detail);
    void resetFailureCounter();
    void report();
    void agreementText(const QString &leadIn, int width, const QFontMetrics &metrics, QString &out) const;

    RookSdkAdaptor *m_adaptor;
    OvLoginDef::OvLoginInfo m_loginInfo;
    QString m_defaultUnsupportedPattern;
    QString m_supportCharacters;
    RookSDK::OvScheduleMeetingInfo m_scheduleMeetingInfo;
    QString m_failedAccount;
    quint8 m_failureCount = 0;
    OvLoginDef::OvLoginResult m_result;
    bool m_connected = false;
    bool m_serverConfigReceived = false;
    // Set by startLogin, cleared by the one report of that login.
    bool m_reportPending = false;
    QPointer<OvAwakeEvent> m_awakeEvent;
    bool m_autoLogin = false;
    bool m_rememberPassword = false;
    OvLoginDef::OvJoinMeetingInfo m_joinMeetingInfo;
    bool m_privacyChecked = false;
    QList<OvLoginDef::OvCountryInfo> m_countries;
    OvLoginDef::OvVerificationInfo m_verification;
    OvLoginDef::OvChangePassword m_changePassword;
    QList<RookSDK::OvThirdPlatformInfo> m_companies;
    bool m_companiesReceived = false;
    OvDualVerificationInfo m_dualVerification;
    // Only the newest enterprise-configuration request is answered.
    QMetaObject::Connection m_enterpriseConfigConnection;
    bool m_enterpriseCheckForLogin = false;
    bool m_enhancePassword = false;
};
