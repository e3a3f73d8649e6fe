#pragma once

#include <QPointer>

#include <rooksdkrecords.h>

#include <QPoint>
#include <QString>

#include <functional>

class HomeWidget;
class OvMeetingWindow;
class RegisterWithPhone;
class joinmeetingwithurl;
class QWidget;

// The windows the older login window opens and hands over to. The older home window, the join-by-number
// window, the phone registration window and the server address dialog come through here, so that the
// window never names their classes; tests record the calls.
class LoginWindowPeers
{
public:
    virtual ~LoginWindowPeers() = default;

    // The older home window: made once, shown, its live red dot refreshed; notice is the kept
    // scheduled-meeting notice to show, or null.
    virtual void showHomeWindow(const QString &account, const RookSDK::OvScheduleMeetingInfo *notice) = 0;

    // The forced password reset, modal; done gets the dialog's sgPasswordChange.
    struct PasswordReset
    {
        QString account;
        QString password;
        QString code;
        int loginMode = 0;
        bool sendCode = false;
    };
    using PasswordChanged =
        std::function<void(bool success, const QString &password, const QString &account)>;
    virtual void runPasswordReset(const PasswordReset &request, const PasswordChanged &done) = 0;

    // The server address dialog, modal; accepted runs when its OK button was pressed.
    virtual void runServerConfig(const std::function<void()> &accepted) = 0;
    virtual void runProxy() = 0;
    virtual void runAbout() = 0;

    // The phone registration window at pos with the display name typed on the join page; closed gets its
    // gotoLogin(gotoLogin, pos, autoSchemeJoinMeeting). closeRegisterWindow hides and deletes it.
    using RegisterClosed = std::function<void(bool gotoLogin, QPoint pos, bool autoSchemeJoinMeeting)>;
    virtual void openRegisterWindow(QPoint pos, const QString &displayName, const RegisterClosed &closed) = 0;
    virtual void closeRegisterWindow() = 0;
    virtual bool hasRegisterWindow() const = 0;

    // A meeting without an account; finished gets the meeting window's end reason.
    struct MeetingCall
    {
        QString number;
        QString displayName;
        QString password;
        bool videoMute = false;
        bool audioMute = false;
        // A call carried by a wake-up link: its window mode, call mode 6 for content only, no device
        // check, the link's topic and whether the client quits after the call.
        bool fromLink = false;
        bool contentOnly = false;
        QString topic;
        bool quitWhenCallFinish = false;
    };
    virtual void startMeeting(const MeetingCall &call,
                              const std::function<void(const QString &)> &finished) = 0;
    virtual void closeMeeting() = 0;
    virtual bool hasMeeting() const = 0;

    // The join-by-number window in link mode, after a meeting without an account; the handlers get its
    // joinWithUrlEnd, meetingStart and logout.
    struct JoinWindowHandlers
    {
        std::function<void(QPoint pos, bool autoSchemeJoinMeeting)> ended;
        std::function<void(const QString &number, const QString &password, bool audioMute, bool cameraMute,
                           bool isVerifyPassword)>
            meetingStart;
        std::function<void()> logout;
    };
    virtual void openJoinWindow(const JoinWindowHandlers &handlers) = 0;
    virtual bool hasJoinWindow() const = 0;
    virtual void closeJoinWindow() = 0;
    // Shows the join window's own registration window again; false when it has none.
    virtual bool showJoinRegisterWindow() = 0;
    virtual void openJoinRegistration() = 0;

    // A modal message; after OK the application quits.
    virtual void showMessageAndQuit(const QString &text) = 0;
};

// The windows of this build: the older home window (made once), the forced reset, server address, proxy and
// About dialogs, the phone registration, join-by-number and meeting windows.
class LoginWindowDefaultPeers : public LoginWindowPeers
{
public:
    explicit LoginWindowDefaultPeers(QWidget *window);

    void showHomeWindow(const QString &account, const RookSDK::OvScheduleMeetingInfo *notice) override;
    void runPasswordReset(const PasswordReset &request, const PasswordChanged &done) override;
    void runServerConfig(const std::function<void()> &accepted) override;
    void runProxy() override;
    void runAbout() override;
    void openRegisterWindow(QPoint pos, const QString &displayName, const RegisterClosed &closed) override;
    void closeRegisterWindow() override;
    bool hasRegisterWindow() const override;
    void startMeeting(const MeetingCall &call, const std::function<void(const QString &)> &finished) override;
    void closeMeeting() override;
    bool hasMeeting() const override;
    void openJoinWindow(const JoinWindowHandlers &handlers) override;
    bool hasJoinWindow() const override;
    void closeJoinWindow() override;
    bool showJoinRegisterWindow() override;
    void openJoinRegistration() override;
    void showMessageAndQuit(const QString &text) override;

private:
    QWidget *m_window;
    // The older home window lives on after the login window that made it.
    QPointer<HomeWidget> m_home;
    OvMeetingWindow *m_meeting = nullptr;
    // Signed in, it deletes itself.
    QPointer<RegisterWithPhone> m_register;
    joinmeetingwithurl *m_join = nullptr;
};
