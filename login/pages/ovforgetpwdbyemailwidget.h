#pragma once

#include "ovloginnavigatorwidget.h"

// The page on which a forgotten password is reset with a code sent by e-mail. It checks what it can
// locally (address format, code length, matching passwords) and hands the code request and the reset to
// the window; the error areas above the button and under the code grow with their wrapped lines, and the
// form scrolls once they no longer fit. GUI thread only.
class OvForgetPwdByEmailWidget : public OvLoginNavigatorWidget, public IOvLoginCodeVerifier
{
    Q_OBJECT
public:
    explicit OvForgetPwdByEmailWidget(QWidget *parent);
    ~OvForgetPwdByEmailWidget() override;

    void onActiveChanged(bool active) override;
    void showError(const QString &message, OvLoginDef::OvNavigatorErrorType type) override;
    void initUI() override;
    void initConnections() override;
    void onVerificationCodeResult(const OvLoginDef::OvVerificationResult &result) override;

signals:
    void sigStartSendVerifyCode(OvLoginDef::OvVerificationInfo verificationInfo);
    void sigStartChangePassword(OvLoginDef::OvChangePassword changePassword);

public slots:
    void _handleLoginVerifyCodeSendClicked();
    void _handleTextChanged(const QString &text);
    void _handleNextClicked();
    void _handleTextEditStateChanged(bool editing);

private:
    bool checkCode();
    bool checkPassword();
    bool checkConfirm();
    void updateNextButton();
    void setOtherError(const QString &text);
    void layoutEmailError();
    void fitScrollContents();

    struct Form;
    Form *form;
    bool submitting = false;
    int otherErrorLineHeight = 20;
    int emailErrorLineHeight = 20;
    int emailWidgetBaseHeight = 0;
    QString otherErrorText;
    QString emailErrorText;
};
