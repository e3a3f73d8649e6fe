#include "loginwindowpeers.h"

#include <dialogcontext.h>
#include <logging.h>
#include <ovmeetingwindow.h>
#include <proxydialog.h>
#include <repassworddialog.h>

#include <QGuiApplication>
#include <QScreen>

namespace {
void logMissing(const char *what)
{
    logMessage("UI", 1, "LoginWindow: %s is not part of this build", what);
}
} // namespace

LoginWindowDefaultPeers::LoginWindowDefaultPeers(QWidget *window)
    : m_window(window)
{}

void LoginWindowDefaultPeers::showHomeWindow(const QString &, const RookSDK::OvScheduleMeetingInfo *)
{
    logMissing("the older home window");
}

void LoginWindowDefaultPeers::runPasswordReset(const PasswordReset &request, const PasswordChanged &done)
{
    auto *dialog = new RePasswordDialog(request.account, request.password, request.code, request.loginMode,
                                        request.sendCode, nullptr);
    dialog->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    QObject::connect(dialog, &RePasswordDialog::sgPasswordChange, dialog, done);
    const QRect screen = m_window && m_window->screen()
                             ? m_window->screen()->availableGeometry()
                             : QGuiApplication::primaryScreen()->availableGeometry();
    dialog->move(screen.center() - dialog->rect().center());
    dialog->exec();
    delete dialog;
}

void LoginWindowDefaultPeers::runServerConfig(const std::function<void()> &)
{
    logMissing("the server address dialog");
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

void LoginWindowDefaultPeers::openRegisterWindow(QPoint, const QString &, const RegisterClosed &)
{
    logMissing("the phone registration window");
}

void LoginWindowDefaultPeers::closeRegisterWindow() {}

bool LoginWindowDefaultPeers::hasRegisterWindow() const
{
    return false;
}

void LoginWindowDefaultPeers::startMeeting(const MeetingCall &call,
                                           const std::function<void(const QString &)> &finished)
{
    if (!m_meeting) {
        m_meeting = OvMeetingWindow::create(false, nullptr);
        m_meeting->showWindow();
        m_meeting->activateWindow();
    }
    m_meeting->makeCall(call.number, call.displayName, call.password, call.videoMute, call.audioMute,
                        QString(), QString(), 0, false);
    QObject::connect(m_meeting, &OvMeetingWindow::sigMeetingFinished, m_meeting,
                     [finished](const QString &reason) { finished(reason); });
}

void LoginWindowDefaultPeers::closeMeeting()
{
    if (m_meeting)
        m_meeting->closeWindow(OvMK::OvMeetingWindowCloseForm_FromLogin);
    m_meeting = nullptr;
}

bool LoginWindowDefaultPeers::hasMeeting() const
{
    return m_meeting != nullptr;
}
