#pragma once

#include "ovloginnavigatorwidget.h"

// The page on which a forgotten password is reset with a code sent to the account's mobile number. It
// checks the number (+86 numbers only), the code's length and that the two passwords match, and hands the
// code request and the reset to the window; the password rule itself is the server's. A link leads to the
// same reset by e-mail where the server offers it. GUI thread only.
class OvForgetPwdByPhoneWidget : public OvLoginNavigatorWidget, public IOvLoginCodeVerifier
{
    Q_OBJECT
public:
    explicit OvForgetPwdByPhoneWidget(QWidget *parent);
    ~OvForgetPwdByPhoneWidget() override;

    void onActiveChanged(bool active) override;
    void showError(const QString &message, OvLoginDef::OvNavigatorErrorType type) override;
    void initUI() override;
    void initConnections() override;
    void onVerificationCodeResult(const OvLoginDef::OvVerificationResult &result) override;
    void setCountryList(const QList<OvLoginDef::OvCountryInfo> &list);

signals:
    void sigStartSendVerifyCode(OvLoginDef::OvVerificationInfo verificationInfo);
    void sigStartChangePassword(OvLoginDef::OvChangePassword changePassword);

public slots:
    void _handleLoginVerifyCodeSendClicked();
    void _handleTextChanged(const QString &text);
    void _handleTextEditStateChanged(bool editing);
    void _handleNextClicked();

private:
    bool validateCode();
    bool validatePassword();
    bool validateConfirm();
    void updateNextButton();
    void setOtherError(const QString &text);
    void layoutCodeError();
    void relayoutScrollArea();

    struct Form;
    Form *form;
    bool submitting = false;
    int otherErrorLineHeight = 20;
    int codeErrorLineHeight = 20;
    QString codeErrorText;
    QString otherErrorText;
    int phoneAreaBaseHeight = 0;
};
