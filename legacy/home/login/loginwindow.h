/*
 * Keeps a multi-step sign-in going across separate GUI events. User input, timer ticks and the
 * answers of the login engine each arrive in a slot of their own, so the fields hold whatever one
 * slot has to leave for a later one: typed accounts and codes, seconds still to count, and flags
 * for requests under way. Requests and answers are not joined by a return value. A change to one
 * slot therefore has to be checked against the others that read the same field.
 */
#pragma once

#include "loginwindowform.h"

#include <baseframelesswidget.h>
#include <rooksdkrecords.h>

#include <QPointer>
#include <QStringList>

#include <memory>

// Forward declarations are enough here because these types appear only behind pointers, references
// or smart pointers. Code that calls into one of them needs its full header.
class KickoutDialog;
class QAbstractButton;
class QLabel;
class LoginMenu;
class LoginWindowEngine;
class LoginWindowPeers;
class OvAwakeEvent;
class OvLoginWindowCallBack;
class PhoneAreaSelect;
class QPushButton;
class QTimer;
class SecretStore;
class ThirdLoginWindow;

// The older generation's sign-in window: one stack of eleven pages (sign-in by account or code, join
// without an account, waiting, forgotten password, registration, two-step verification, personal
// information). It hands over to the older home window once signed in and the server configuration
// arrived, then deletes itself. GUI thread only.
class LoginWindow : public BaseFramelessWidget
{
    Q_OBJECT
public:
    // Null engine: the process-wide adaptor's; null peers: the windows of this build; null secrets: the
    // desktop's secret store. The window owns all three.
    explicit LoginWindow(LoginWindowEngine *engine = nullptr, LoginWindowPeers *peers = nullptr,
                         SecretStore *secrets = nullptr);
    // Has to be defined where LoginWindowPeers and SecretStore are complete types, because
    // destroying the two unique_ptr members deletes those objects. Defaulting it here in the
    // header would not compile for a file that sees only the forward declarations.
    ~LoginWindow() override;

    // Told with the window when it hands over to the home window.
    void setLoginWindowCallBack(OvLoginWindowCallBack *callBack) { _loginWindowCallBack = callBack; }
    // The window opens on an existing sign-in: no automatic login, the server configuration goes home.
    void setAlreadyLoggedIn(bool loggedIn) { _alreadyLoggedIn = loggedIn; }
    // A wake-up link that carries a meeting to join; the window takes it over.
    void setAwakeEvent(OvAwakeEvent *event);
    // A kick-out left a re-login offer for the sign-out that follows.
    void setKickOut(bool authExpired);

    // Hands out the member itself, not a copy, so changes made through it show in the window and
    // the reference ends with the window.
    LoginWindowForm &form() { return _form; }
    // Null until the window has set the button, so a caller that may run early must check it.
    QPushButton *sendCodeButton() const { return _sendCodeButton; }

    // The remembered row of a name: the password is kept in the secret store, the table holds the name.
    void updateLoginAccountToDB(const QString &name, const QString &password);

signals:
    void sigPasswordSecurityDidChanged();

public slots:
    void onNeedLogin();
    void onAccountLoginChange();
    void onVerifyLoginChange();
    void onVerifyCountdown();
    void onVerifySendClicked();
    void onTwoStepVerifyCountdown();
    void onTwoStepVerifySendClicked();
    void onPhoneleTextChange(const QString &text);
    void onverifyleTextChange(const QString &text);
    void onAccountTextChange(const QString &text);
    void onAccountPwdChange(const QString &text);
    void onAccountDomChange(const QString &text);
    void onSendVerifyCodeCallback(const QString &jsonStr);
    // The state arrives as a plain int because the engine casts the SDK enum before emitting. The
    // account info is a reference that is good for the duration of the call, so anything needed
    // later has to be copied out of it.
    void onLoginResult(int state, int error, const RookSDK::OvAccountInfo &info);
    void onServerConfig();
    void onAccountComboEditTextChanged();
    void onAccountComboCurrentIndexChanged(const QString &text);
    void onJoinMeetingChange();
    void onJoinPageBackClicked();
    void onMeetingTextChange(const QString &text);
    void onDisplayTextChange(const QString &text);
    void onJoinMeetingClicked();
    void onLoginClicked();
    void onTwoStepVerifyLoginClicked();
    void onAutoLogin();
    void onActionAbout();
    void onActionServerConfig();
    void onActionProxy();
    void onAutoLoginChecked(bool checked);
    void onRemenberPwdChecked(bool checked);
    void on_phoneNum_textChanged(const QString &text);
    void on_bt_next_clicked();
    void onTimerEvent();
    void on_lineEdit_verificationCode_textChanged(const QString &text);
    void on_lineEdit_newCode_textChanged(const QString &text);
    void on_bt_eye_clicked();
    void on_bt_finish_clicked();
    void on_bt_back_3_clicked();
    void on_bt_resend_clicked();
    void on_bt_back_2_clicked();
    void joinMeetingClose(QPoint pos, bool autoSchemeJoinMeeting);
    void registerWindowClose(bool gotoLogin, QPoint pos, bool autoSchemeJoinMeeting);
    void countryCodebylogin();
    void countryCodebyForgetCode();
    void countryCodebyTwoStepVerifyCaptcha();
    void countryCodebyTwoStepVerifyPwd();
    QString getAreacodeString() const;
    void onGetEnterprise(bool ifEnhanceword);
    // The password comes before the account here, the reverse of updateLoginAccountToDB, which
    // takes the name first. Both are QString, so swapped arguments would still compile.
    void onChangePWResult(bool isSuccess, const QString &curPWD, const QString &curAccount);
    // Takes a result together with JSON text, while onCheckVerifyCodeResult takes a bare result.
    // They match two different engine signals and cannot stand in for each other.
    void onVerifyCodeResult(int result, const QString &jsonStr);
    void on_bt_register_clicked();
    void onService();
    void onPrivacy();
    void on_bt_register1_back_clicked();
    void on_bt_register1_next_clicked();
    void on_bt_register2_back_clicked();
    void on_bt_register2_next_clicked();
    void on_bt_register3_back_clicked();
    void on_bt_register3_finish_clicked();
    void on_checkBox_clicked(bool checked);
    void onCheckVerifyCodeResult(int result);
    void on_bt_register2_resend_clicked();
    void on_bt_other_login_clicked();
    void on_bt_tsvc_back_clicked();
    void on_bt_tsvp_back_clicked();
    void onAuthCompositeResult(int code);
    // The flag travels beside the text because an empty string alone cannot tell a message that
    // was sent empty from one that was not sent.
    void onRegisterNewUserError(int code, const QString &message, bool messagePresent);
    void on_code_switch_toggled(bool checked);
    void onDefaultServerConfigRecvdata(const QString &response);
    void on_le_register3_name_textEdited(const QString &name);
    void onPasswordSecurityDidChanged();
    void initRegisterTips();
    void initPasswordDblVerifyTips();
    void on_button_setupPersonalInfo_back_clicked();
    void on_checkBox_2_stateChanged(int state);
    void on_pushButton_setupPersonalInfo_ok_clicked();
    void on_lineEdit_setupPersonalInfo_name_textEdited(const QString &name);
    void on_codetransform_toggled(bool checked);
    void onCapabilityUpdated();
    void onAuthSyncResult(int error, int authType, const QString &authThirdUrl);
    void onQuickModifyHost();
    void onScheduleMeetingNotification(const RookSDK::OvScheduleMeetingInfo &model);
    // Three bools in a row are told apart by position alone: audio mute, camera mute, then
    // password verification. For example, true, false, false asks for a muted microphone and
    // leaves the camera on.
    void onMeetingStart(const QString &number, const QString &password, bool audioMute, bool cameraMute,
                        bool isVerifyPassword);
    void onLogout();
    void onAccountVerifyStackChanged(int index);
    void onWSConnectionChanged(bool connected);
    void onMeetingEnd(const QString &reason);

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Qt stops delivering an event to the watched object when this returns true, so an event that
    // is merely observed must end in false or in the base class result.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _makeAnnoymouseCall();
    bool awakeMeetingPending() const;
    void dropAwakeEvent();
    void connectForm();
    void connectLoginEngine();
    void showAccountError(const QString &text);
    void setVerifyMessage(const QString &text);
    void showLabelError(QLabel *label, const QString &text);
    void adjustTabWidths();
    void selectAccountTab();
    void fillRememberedPassword(const QString &name);
    void loadRememberedAccounts();
    void loginSucceeded(const RookSDK::OvAccountInfo &info);
    void loginFailed(int error, const RookSDK::OvAccountInfo &info);
    void codeTabFailed(int error, const RookSDK::OvAccountInfo &info);
    void startTwoStep(const RookSDK::OvAccountInfo &info);
    void runPasswordReset();
    void goHome();
    void setupForgetPage(bool email);
    void resetPersonalInfoPage();
    QString registrationAccount() const;
    QString loginErrorText(int code) const;
    QString serverMessage(int code, const RookSDK::OvAccountInfo &info) const;
    // The choice comes back through the callback, as a number and a text, rather than as a return
    // value. That lets one helper serve several popups, each with its own handling of the pick.
    void toggleAreaSelect(PhoneAreaSelect *popup, QWidget *anchor, int height,
                          const std::function<void(int, const QString &)> &picked);
    void refreshResendButton(QAbstractButton *button, const char *styleClass);

    int _areaCode = 86;
    LoginWindowForm _form;
    QString _lastLoginAccount;
    int _errorCount = 0;
    int _kickOutState = 0;
    // A plain pointer does not turn null when the dialog is deleted, so the code that deletes it
    // must also reset this field before it is tested again.
    KickoutDialog *_kickoutDialog = nullptr;
    QPushButton *_sendCodeButton = nullptr;
    QStringList _accountList;
    QString _account;
    QString _password;
    QString _verifyCode;
    QTimer *_autoLoginTimer = nullptr;
    QTimer *_verifyTimer = nullptr;
    QTimer *_registerTimer = nullptr;
    QTimer *_forgetTimer = nullptr;
    // A QTimer reports ticks but does not count them down, so the remaining seconds have to be
    // kept between two calls of the countdown slot. The two-step countdown has its own timer and
    // counter, which lets both run without disturbing each other.
    int _verifySeconds = 0;
    QTimer *_twoStepTimer = nullptr;
    int _twoStepSeconds = 0;
    bool _joinPending = false;
    int _loginState = 3;
    QString _anonymousName;
    int _countdownSeconds = 0;
    bool _newPasswordVisible = false;
    QString _newPassword;
    QString _forgetAccount;
    QString _forgetCode;
    // One pointer for each of the four countryCodeby slots, all null at first, so a popup has to
    // be tested before use.
    PhoneAreaSelect *_areaSelectLogin = nullptr;
    PhoneAreaSelect *_areaSelectForgetCode = nullptr;
    PhoneAreaSelect *_areaSelectPwd = nullptr;
    PhoneAreaSelect *_areaSelectCaptcha = nullptr;
    bool _forgetCodeRequested = false;
    bool _kickOutReason = false;
    bool _registerCodeRequested = false;
    QString _registerAccount;
    bool _twoStepCodeRequested = false;
    bool _verifyCodeFailed = false;
    QString _nameCharRule;
    bool _twoStepLogin = false;
    // The setter stores this and does nothing more, so it has to be called before the code that
    // reads the flag runs.
    bool _alreadyLoggedIn = false;
    bool _serverFieldFilled = false;
    int _registerOrigin = 1;
    bool _codeResultArrived = false;
    int _forgetMode = 0;
    // Held by value because the notification slot receives a reference, which cannot be relied on
    // after that slot returns.
    RookSDK::OvScheduleMeetingInfo _scheduleInfo;
    bool _autoLoginRunning = false;
    bool _homeShown = false;
    // The configuration has an engine signal separate from the login result. The handover needs
    // both, so this arrival is remembered until the other condition holds.
    bool _serverConfigArrived = false;
    bool _wsConnected = false;
    bool _passwordChangePending = false;
    bool _anonymousCallStarted = false;
    bool _wakeLogin = false;
    // Turns null by itself if the event object is destroyed elsewhere, so it has to be tested at
    // each use instead of once at the start.
    QPointer<OvAwakeEvent> _awakeEvent;
    // Borrowed: the setter keeps the bare pointer, so the callback must outlive the window or be
    // withdrawn by setting null.
    OvLoginWindowCallBack *_loginWindowCallBack = nullptr;

    // Has no initializer, unlike the pointers around it, so the constructor must set it on every
    // path before a slot can use it.
    LoginWindowEngine *m_engine;
    // Members are destroyed before the QWidget base deletes the child widgets. A child's
    // destructor therefore must not reach back for the peers or the secret store.
    std::unique_ptr<LoginWindowPeers> m_peers;
    std::unique_ptr<SecretStore> m_secrets;
    LoginMenu *m_menu = nullptr;
    ThirdLoginWindow *_otherLoginWindow = nullptr;
};
