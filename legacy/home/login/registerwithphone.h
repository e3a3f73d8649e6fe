#pragma once

#include <basewidget.h>
#include <ovcloudconfiginterface.h>
#include <phoneareaselect.h>

#include <QPoint>
#include <QPointer>

#include <memory>

class PreLoginEngine;
class QTimer;

// The older generation's "验证手机号码" window: a phone number verified by SMS code registers an account,
// or, once the server answered that the number is registered (2032), signs it in by code for good. A
// successful sign-in keeps the account in the engine and releases the window; gotoLogin hands the user
// back to the window that built it. GUI thread only.
class RegisterWithPhone : public BaseWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    static constexpr int phoneRegistered = 2032;
    static constexpr int countdownSeconds = 60;
    static constexpr int areaPopupHeight = 230;

    // engine null: the adaptor's. A position other than (0, 0) only chooses the screen to centre on.
    RegisterWithPhone(QWidget *parent, QPoint pos, QString displayName, PreLoginEngine *engine = nullptr);
    ~RegisterWithPhone() override;

    void onCloudConfigChanged(QMap<QString, QString> config) override;
    void resetVerificationInput();
    // "+86-" and the typed digits, with the chosen area code.
    QString phoneAccount() const;
    bool isRegistering() const { return _registering; }
    // The area-code pop-up opened last, while it exists.
    PhoneAreaSelect *areaPopup() const { return _areaPopup; }
    int countdown() const { return _countdown; }

signals:
    void gotoLogin(bool gotologin, QPoint pos, bool autoSchemeJoinmMeeting = false);

public slots:
    void on_areacode_number_button_clicked();
    void on_sendcode_button_clicked();
    void on_verification_button_clicked();
    void onLoginResult(int state, int error, const QString &serverMessage);
    void gotoLoginOnclick();
    void agreementOnClick(QString link);
    void on_back_button_clicked();
    void onVerificationCodeResult(int result, QString jsonStr);
    void on_btn_close_clicked();
    void onActionAbout();
    void onActionServerConfig();
    void onActionProxy();
    void onRegisterNewUserError(int code, const QString &message, bool messagePresent);
    void timeout();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void buildAgreementLine();
    void attachLoginMenu();
    void showSendCodeReady();

    std::unique_ptr<Form> form;
    PreLoginEngine *engine;
    int _countdown = countdownSeconds;
    QTimer *_countdownTimer = nullptr;
    bool _registering = true;
    QString _displayName;
    QPointer<PhoneAreaSelect> _areaPopup;
};
