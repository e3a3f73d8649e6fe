#pragma once

#include "ovloginnavigatorwidget.h"

class OvLoginBackTitleBar;
class OvLoginPhoneCodeInput;
class QLabel;
class QPushButton;
class SvgCheckBox;

// Before a join without login the user proves a mobile number with a code: the number is bound to the
// profile, or, when it already belongs to an account, that account logs in with the code. GUI thread only.
class OvJMVerifyPhoneWidget : public OvLoginNavigatorWidget,
                              public IOvLoginServiceLicenser,
                              public IOvLoginCodeVerifier
{
    Q_OBJECT
public:
    explicit OvJMVerifyPhoneWidget(QWidget *parent);

    void setCountryList(const QList<OvLoginDef::OvCountryInfo> &list);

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
    void sigStartSendVerifyCode(OvLoginDef::OvVerificationInfo verificationInfo);
    void sigStartUpdateProfile(OvLoginDef::OvProfileInfo profileInfo);
    void sigStartLogin(OvLoginDef::OvLoginInfo loginInfo);

private slots:
    void _handleLoginClicked();
    void _handleTextChanged(const QString &text);
    void _handleVerifyCodeSendClicked();
    void _handleJoinBtnClicked();

private:
    void requestVerificationCode(bool bindProfile);
    void refusePhone();
    void updateJoinButton();

    OvLoginBackTitleBar *m_backTitleBar;
    OvLoginPhoneCodeInput *m_inputPhone;
    OvLoginPhoneCodeInput *m_inputCode;
    QLabel *m_errorTips;
    QPushButton *m_btnJoin;
    QWidget *m_privacyWidget;
    SvgCheckBox *m_boxPrivacy;
    QLabel *m_labelPrivacy;
    QPushButton *m_btnLogin;
    bool m_profileBinding = false;
    bool m_codeAwaited = false; // a code request was sent and its answer has not come
};
