#pragma once

#include <basewidget.h>
#include <loginmenu.h>
#include <ovcloudconfiginterface.h>

#include <QPointer>

#include <memory>

class OvAwakeEvent;
class PreLoginEngine;
class ProxyDialog;
class RegisterWithPhone;

// The older generation's join-by-number window, in one of two modes fixed at construction. Link mode
// (nobody signed in): the launch link's wake-up event brings the meeting and the mute choices, and joining
// first signs in by the link's external ids, its token or anonymously; a sign-in hands back to the builder
// through joinWithUrlEnd. Signed-in mode: joining hands the number and choices over as meetingStart. The
// window puts the engine's mute states back when it goes. GUI thread only.
class joinmeetingwithurl : public BaseWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // engine null: the adaptor's.
    joinmeetingwithurl(QWidget *parent, bool autoJoin, bool signedInMode, PreLoginEngine *engine = nullptr);
    ~joinmeetingwithurl() override;

    void onCloudConfigChanged(QMap<QString, QString> config) override;
    bool hasRegisterWindow() const { return !_registerWindow.isNull(); }
    RegisterWithPhone *registerWindow() const { return _registerWindow; }
    ProxyDialog *proxyDialog() const { return _proxyDialog.get(); }
    void showMeetingEndReason(QString reason);
    void setRegisterWindowHidden(bool hidden);
    void openRegisterWindow();

signals:
    void joinWithUrlEnd(QPoint pos, bool autoSchemeJoinmMeeting = false);
    void meetingStart(QString number, QString password, bool audioMute, bool cameraMute,
                      bool isVerifyPassword);
    void logout();

public slots:
    void on_joinMeetingButton_clicked();
    void on_backButton_clicked();
    void on_registerPushButton_clicked();
    void registerWithPhone_gotologin(bool back, QPoint point, bool autoSchemeJoinmMeeting);
    void onLoginResult(int state, int error, const QString &serverMessage);
    void on_camera_checkBox_stateChanged(int state);
    void on_mute_checkBox_stateChanged(int state);
    void initLoginMenu();
    void onActionAbout();
    void onActionServerConfig();
    void onActionProxy();
    void onLogout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override {}
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void joinFromLink();
    void alignMuteBox(bool right);

    std::unique_ptr<Form> form;
    PreLoginEngine *engine;
    QPointer<RegisterWithPhone> _registerWindow;
    QPointer<LoginMenu> _loginMenu;
    bool _savedMicMuted = false;
    bool _savedCameraMuted = false;
    bool _signedInMode = false;
    std::unique_ptr<OvAwakeEvent> _awakeEvent;
    // The proxy dialog run last stays until the next proxy action replaces it.
    std::unique_ptr<ProxyDialog> _proxyDialog;
};
