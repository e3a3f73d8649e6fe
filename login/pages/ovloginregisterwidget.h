#pragma once

#include "ovloginnavigatorwidget.h"

// The first step of registering: a phone number, its SMS code and the service agreement. The window
// requests and checks the code for the page; a successful check leads on to the profile page, which takes
// the number and the code from profileInfo. Next waits for a successful code request. GUI thread only.
class OvLoginRegisterWidget : public OvLoginNavigatorWidget,
                              public IOvLoginServiceLicenser,
                              public IOvLoginCodeVerifier
{
    Q_OBJECT
public:
    explicit OvLoginRegisterWidget(QWidget *parent);
    ~OvLoginRegisterWidget() override;

    void onActiveChanged(bool active) override;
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

    OvLoginDef::OvProfileInfo profileInfo() const;
    void setCountryList(const QList<OvLoginDef::OvCountryInfo> &list);

signals:
    void sigStartSendVerifyCode(OvLoginDef::OvVerificationInfo verificationInfo);
    void sigCheckVerifyCode(OvLoginDef::OvVerificationInfo verificationInfo);

public slots:
    void _handleTextChanged(const QString &text);
    void _handleNextBtnClick();
    void _handleSendCodeClick();

private:
    void updateNextButton();
    OvLoginDef::OvVerificationInfo verificationInfo(const QString &code) const;

    struct Form;
    Form *ui;
    // The valid flag of the last code outcome, a request's or a check's.
    bool codeRequestOk = false;
};
