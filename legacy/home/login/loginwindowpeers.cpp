/*
 * Opens, tracks and closes the windows that a login window hands over to. Modal dialogs run inside
 * exec() and are gone when the method returns, while the home, registration, join and meeting
 * windows stay open and are kept in members that the has... methods test. Answers travel back
 * through the caller's functions, connected with the opened window or dialog as context, so a
 * connection ends when that object is destroyed. Those functions must not be empty, because
 * calling an empty std::function throws.
 */
#include "loginwindowpeers.h"

#include <dialogcontext.h>
#include <homewidget.h>
#include <joinmeetingwithurl.h>
#include <ovmeetingwindow.h>
#include <proxydialog.h>
#include <registerwithphone.h>
#include <repassworddialog.h>
#include <serverconfigdialog.h>
#include <utils.h>

#include <QGuiApplication>
#include <QScreen>

// The window is used only to pick the screen for the password reset and may be null; otherwise it
// has to outlive this object, as the pointer isn't tracked.
LoginWindowDefaultPeers::LoginWindowDefaultPeers(QWidget *window)
    : m_window(window)
{}

void LoginWindowDefaultPeers::showHomeWindow(const QString &, const RookSDK::OvScheduleMeetingInfo *notice)
{
    // The QPointer turns null when the home window is destroyed, so a later call makes a new one
    // instead of using a dead pointer.
    if (!m_home)
        m_home = new HomeWidget;
    m_home->show();
    m_home->raise();
    m_home->refreshLiveRedPoint();
    if (notice)
        m_home->presenter()->scheduleMeetingNotification(*notice);
}

void LoginWindowDefaultPeers::runPasswordReset(const PasswordReset &request, const PasswordChanged &done)
{
    auto *dialog = new RePasswordDialog(request.account, request.password, request.code, request.loginMode,
                                        request.sendCode, nullptr);
    dialog->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    // done runs while exec() is still on the stack if the signal comes during the dialog, so it
    // must not delete the dialog; that happens below.
    QObject::connect(dialog, &RePasswordDialog::sgPasswordChange, dialog, done);
    // Falls back to the primary screen when there is no window or it has no screen. On an
    // available area of 1920 by 1040 at 0,0 the centre is 959,519; a 400 by 300 dialog has its own
    // centre at 199,149 and so moves to 760,370.
    const QRect screen = m_window && m_window->screen()
                             ? m_window->screen()->availableGeometry()
                             : QGuiApplication::primaryScreen()->availableGeometry();
    dialog->move(screen.center() - dialog->rect().center());
    dialog->exec();
    delete dialog;
}

void LoginWindowDefaultPeers::runServerConfig(const std::function<void()> &accepted)
{
    ServerConfigDialog dialog(nullptr);
    // accepted depends on the OK signal, not on the result of exec(), so it can run before the
    // dialog has closed.
    QObject::connect(&dialog, &ServerConfigDialog::sigOKButtonClicked, &dialog, accepted);
    dialog.exec();
}

void LoginWindowDefaultPeers::runProxy()
{
    ProxyDialog dialog(nullptr);
    dialog.exec();
}

void LoginWindowDefaultPeers::runAbout()
{
    DialogContext::instance()->onAboutExec();
}

void LoginWindowDefaultPeers::openRegisterWindow(QPoint pos, const QString &displayName,
                                                 const RegisterClosed &closed)
{
    closeRegisterWindow();
    m_register = new RegisterWithPhone(nullptr, pos, displayName);
    QObject::connect(m_register, &RegisterWithPhone::gotoLogin, m_register, closed);
    m_register->show();
}

// Also called from the window's own gotoLogin, so it goes later.
void LoginWindowDefaultPeers::closeRegisterWindow()
{
    // Also null when the window has already deleted itself, which makes a repeated call harmless.
    if (!m_register)
        return;
    m_register->hide();
    m_register->deleteLater();
    // Cleared at once, so hasRegisterWindow() is false and a new window can be opened while the
    // old one still waits for its deletion.
    m_register = nullptr;
}

bool LoginWindowDefaultPeers::hasRegisterWindow() const
{
    return !m_register.isNull();
}

void LoginWindowDefaultPeers::startMeeting(const MeetingCall &call,
                                           const std::function<void(const QString &)> &finished)
{
    // An open meeting window is used again for the next call; it keeps the mode it was created
    // with, whatever contentOnly says now.
    if (!m_meeting) {
        m_meeting = OvMeetingWindow::create(call.fromLink && call.contentOnly, nullptr);
        m_meeting->showWindow();
        m_meeting->activateWindow();
    }
    // Both flags are needed for mode 6: contentOnly without fromLink gives 0, as does a link
    // without contentOnly.
    const int callMode = call.fromLink && call.contentOnly ? 6 : 0;
    m_meeting->makeCall({call.number, call.displayName, call.password, call.videoMute, call.audioMute,
                         QString(), QString(), callMode, call.fromLink});
    if (call.fromLink) {
        m_meeting->setSchemeTopic(call.topic);
        m_meeting->setQuitWhenCallFinish(call.quitWhenCallFinish);
    }
    QObject::connect(m_meeting, &OvMeetingWindow::sigMeetingFinished, m_meeting,
                     [finished](const QString &reason) { finished(reason); });
}

void LoginWindowDefaultPeers::closeMeeting()
{
    if (m_meeting)
        m_meeting->closeWindow(OvMK::OvMeetingWindowCloseForm_FromLogin);
    // Nothing is deleted here; the pointer is just dropped after closeWindow(). Until then
    // hasMeeting() stays true, even when the end of the meeting has been reported.
    m_meeting = nullptr;
}

bool LoginWindowDefaultPeers::hasMeeting() const
{
    return m_meeting != nullptr;
}

void LoginWindowDefaultPeers::openJoinWindow(const JoinWindowHandlers &handlers)
{
    closeJoinWindow();
    m_join = new joinmeetingwithurl(nullptr, false, false);
    QObject::connect(m_join, &joinmeetingwithurl::joinWithUrlEnd, m_join, handlers.ended);
    QObject::connect(m_join, &joinmeetingwithurl::meetingStart, m_join, handlers.meetingStart);
    QObject::connect(m_join, &joinmeetingwithurl::logout, m_join, handlers.logout);
    m_join->show();
}

bool LoginWindowDefaultPeers::hasJoinWindow() const
{
    return m_join != nullptr;
}

void LoginWindowDefaultPeers::closeJoinWindow()
{
    if (!m_join)
        return;
    m_join->hide();
    // The handlers run inside this window's own signals and may lead here, so the object has to
    // live until control is back in the event loop.
    m_join->deleteLater();
    m_join = nullptr;
}

bool LoginWindowDefaultPeers::showJoinRegisterWindow()
{
    // False also when no join window is open at all.
    if (!m_join || !m_join->hasRegisterWindow())
        return false;
    m_join->setRegisterWindowHidden(false);
    return true;
}

void LoginWindowDefaultPeers::openJoinRegistration()
{
    if (m_join)
        m_join->openRegisterWindow();
}

void LoginWindowDefaultPeers::showMessageAndQuit(const QString &text)
{
    ::showMessageAndQuit(text);
}
