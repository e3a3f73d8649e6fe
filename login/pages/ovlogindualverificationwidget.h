#pragma once

#include "ovloginnavigatorwidget.h"

class QRegExpValidator;

// The second step of a sign-in the administrator protects with a second factor: the account's password
// again (account form) or a code sent to the account's mobile number (phone form). The window sets the form
// and the number before every showing; the number cannot be edited. GUI thread only.
class OvLoginDualVerificationWidget : public OvLoginNavigatorWidget, public IOvLoginCodeVerifier
{
    Q_OBJECT
public:
    explicit OvLoginDualVerificationWidget(QWidget *parent);
    ~OvLoginDualVerificationWidget() override;

    void showError(const QString &message, OvLoginDef::OvNavigatorErrorType type) override;
    void initUI() override;
    void initConnections() override;
    void onVerificationCodeResult(const OvLoginDef::OvVerificationResult &result) override;

    // 1: the account form; anything else: the phone form.
    void setMode(int mode);
    void setDualVerifyInfo(const OvDualVerificationInfo &info);

signals:
    void sigStartSendVerifyCode(OvLoginDef::OvVerificationInfo verificationInfo);
    void sigStartLogin(OvLoginDef::OvLoginInfo loginInfo);

public slots:
    void _handleLoginSendVerifyCode();
    void _handlePhoneOrCodeEditTextChanged(const QString &text);
    void _handlePasswordEditTextChanged(const QString &text);
    void _handleLoginClicked();

private:
    bool isAccountForm() const { return mode == 1; }
    void applyMode();
    bool validateInputs();
    void updateLoginButtons();

    struct Form;
    Form *form;
    int mode = 0;
    QString dualNumber;
    QString dualAreaCode;
    QString dualPassword;
    QRegExpValidator *codeValidator = nullptr;
};
