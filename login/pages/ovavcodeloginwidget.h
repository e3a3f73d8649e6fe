#pragma once

#include "ovloginnavigatorwidget.h"

class OvLineEdit;
class OvLoginInputDropDownBox;
class OvLoginPhoneCodeInput;
class OvOtherLoginPop;
class OvPushButton;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class SvgCheckBox;

// The main page of the page-stack login: sign-in by account and password or by phone and SMS code, the
// remembered accounts in the account drop-down, the remember and auto-login choices, the service agreement
// and the links to registration, other sign-in kinds and joining without an account. It checks the fields
// and emits the requests; the window reports the answers back. GUI thread only.
class OvAVCodeLoginWidget : public OvLoginNavigatorWidget,
                            public IOvLoginServiceLicenser,
                            public IOvLoginCodeVerifier
{
    Q_OBJECT
public:
    enum OvPageType { PageType_Account = 0, PageType_PhoneCode = 1 };
    Q_ENUM(OvPageType)

    explicit OvAVCodeLoginWidget(QWidget *parent);

    void setHistoryLoginInfos(const QList<OvLoginDef::OvLoginInfo> &infos);
    void setCountryList(const QList<OvLoginDef::OvCountryInfo> &list);
    void setAutoLogin(bool autoLogin);
    void switchLoginMode(int mode);
    void setJoinAfterLogin(bool joinAfterLogin);
    void setPrivacyChecked(bool checked);
    // An auto login waits 500 ms, so that the window's calls right after showing the page coalesce; it is
    // sent as an auto login only while setAutoLogin holds it on.
    void startLoginDelayed(bool autoLogin);
    OvLoginDef::OvProfileInfo profileInfo() const;
    int loginMode() const { return m_loginMode; }

    void showError(const QString &message, OvLoginDef::OvNavigatorErrorType type) override;
    void initUI() override;
    void initConnections() override;
    void cloudConfigKeys(QStringList &keys) override;
    void onCloudConfigChanged(QMap<QString, QString> config) override;

    QString licenserName() override;
    QLabel *licenceLabel() override;
    void setLicenceText(const QString &text) override;
    QAbstractButton *licenceCheckBox() override;
    void acceptLicence() override;

    void onVerificationCodeResult(const OvLoginDef::OvVerificationResult &result) override;

signals:
    void sigRemoveHistoryInfo(QString account);
    void sigStartLogin(OvLoginDef::OvLoginInfo loginInfo);
    void sigStartSendVerifyCode(OvLoginDef::OvVerificationInfo verificationInfo);
    void sigAutoLoginChecked(bool checked);
    void sigRememberPasswordChecked(bool checked);

private slots:
    void _navigateLoginPage(OvPageType type);
    void _handleNextLoginClicked();
    void _handleOtherLoginClicked();
    void _handleRegisterClicked();
    void _handleJoinMeetingClicked();
    void _handleLoginClicked();
    void _handleForgetPasswordClicked();
    void _handleAutoLoginClicked(bool checked);
    void _handleRememberPasswordClicked(bool checked);
    void _handleInputAccountTextChanged(const QString &text);
    void _handleInputPasswordTextChanged(const QString &text);
    void _handleAccountRemove(const QString &data, int index);
    void _handleLoginVerifyCodeSendClicked();
    void _handlePhoneOrCodeEditTextChanged(const QString &text);
    void _handleDelayStartLogin();
    void _handleStackCurrentChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void startLogin(bool autoLogin);
    bool validateLogin();
    void fillPhoneFromAccount();
    void refreshAccountList();
    void updateLoginButtons();
    void clearErrors();
    void refusePhone();

    QWidget *m_tabWidget;
    OvPushButton *m_btnCurrentLogin;
    OvPushButton *m_btnNextLogin;
    QStackedWidget *m_stackedWidget;
    OvLoginInputDropDownBox *m_inputAccount;
    OvLineEdit *m_inputPassword;
    QLabel *m_apLoginError;
    QPushButton *m_apBtnLogin;
    SvgCheckBox *m_apBoxRemberPassword;
    OvPushButton *m_apForgetPwd;
    SvgCheckBox *m_apBoxAutoLogin;
    OvLoginPhoneCodeInput *m_inputPhone;
    OvLoginPhoneCodeInput *m_inputCode;
    QLabel *m_cpLoginError;
    QPushButton *m_cpBtnLogin;
    QPushButton *m_btnRegister;
    QLabel *m_line1;
    QPushButton *m_btnOtherLogin;
    QLabel *m_line2;
    QPushButton *m_btnJoinMeeting;
    QWidget *m_privacyWidget;
    SvgCheckBox *m_boxPrivacy;
    QLabel *m_labelPrivacy;

    int m_loginMode = PageType_Account;
    OvOtherLoginPop *m_otherLoginPop = nullptr;
    QList<OvLoginDef::OvLoginInfo> m_historyLoginInfos;
    QTimer *m_delayLoginTimer = nullptr;
    bool m_logging = false;
    bool m_accountLoginAllowed = true;
    bool m_codeLoginAllowed = true;
    bool m_codeRequested = false;
    bool m_codeAwaited = false; // a code request was sent and its answer has not come
    bool m_autoLogin = false;
    bool m_modeSetByWindow = false;
    bool m_joinAfterLogin = false;
};
