/*
 * Connects the login to the application's real windows and dialogs. The login sees only abstract
 * handles; HomeHandle and MeetingHandle pass each call on to the window they wrap, and
 * ApplicationLoginHandOver creates the pairs. A handle does not own its window but is tied to its
 * lifetime, so it must not be used once the window is gone.
 */
#include "loginhandover.h"

#include <dialogcontext.h>
#include <logging.h>
#include <modalrun.h>
#include <newhomewidget.h>
#include <ovapplication.h>
#include <ovmeetingwindow.h>
#include <ovsettingspage.h>
#include <proxydialog.h>
#include <serverconfigdialog.h>

#include <QPointer>

namespace {
// Keeps a plain pointer to the home widget; createHomeWidget deletes the handle when that widget
// is destroyed.
class HomeHandle : public OvNewHomeWidget
{
public:
    explicit HomeHandle(newHomeWidget *home)
        : m_home(home)
    {}
    void showHome() override { m_home->showHome(); }
    void setPendingScheduleMeeting(const RookSDK::OvScheduleMeetingInfo &info) override
    {
        m_home->setPendingScheduleMeeting(info);
    }
    void followMeetingEnd(const QString &reason) override { m_home->followMeetingEnd(reason); }

private:
    newHomeWidget *m_home;
};

// Lives as long as the meeting window it forwards to.
class MeetingHandle : public OvLoginMeetingWindow
{
public:
    explicit MeetingHandle(OvMeetingWindow *window)
        : OvLoginMeetingWindow(window)
        , m_window(window)
    {
        // Passes the window's signal on as the handle's own, so the login can follow the end of a
        // meeting without knowing OvMeetingWindow.
        connect(window, &OvMeetingWindow::sigMeetingFinished, this,
                &OvLoginMeetingWindow::sigMeetingFinished);
    }
    void showWindow() override { m_window->showWindow(); }
    void activateWindow() override { m_window->activateWindow(); }
    void makeCall(const QString &number, const QString &displayName, const QString &password, bool cameraOff,
                  bool microphoneOff, const QString &liveId, const QString &scheduleId, int callMode,
                  bool ignoreAudioVideo) override
    {
        // The braces fill the parameter object by position. Several neighbours share a type, so
        // swapping two of them would still compile; keep this order in step with the fields.
        m_window->makeCall({number, displayName, password, cameraOff, microphoneOff, liveId, scheduleId,
                            callMode, ignoreAudioVideo});
    }
    void setSchemeTopic(const QString &topic) override { m_window->setSchemeTopic(topic); }
    void setQuitWhenCallFinish(bool quit) override { m_window->setQuitWhenCallFinish(quit); }
    // The number is cast without a range check, so callers must pass a value of
    // OvMeetingWindowCloseForm.
    void closeWindow(int closeFrom) override { m_window->closeWindow(OvMeetingWindowCloseForm(closeFrom)); }

private:
    OvMeetingWindow *m_window;
};
} // namespace

OvNewHomeWidget *ApplicationLoginHandOver::createHomeWidget()
{
    // The home object lives for the session; its handle with it.
    newHomeWidget *home = ::createHomeWidget();
    auto *handle = new HomeHandle(home);
    // The widget's destruction frees the handle, so whoever receives the handle must not delete
    // it.
    QObject::connect(home, &QObject::destroyed, [handle] { delete handle; });
    return handle;
}

OvLoginMeetingWindow *ApplicationLoginHandOver::createMeetingWindow(bool contentOnly)
{
    return new MeetingHandle(OvMeetingWindow::create(contentOnly, nullptr));
}

void ApplicationLoginHandOver::clearDownloadActed()
{
    DialogContext::instance()->setDownloadActed(false);
}

void ApplicationLoginHandOver::setLoginHandedOver(bool handedOver)
{
    // With an application object of another type the cast gives null and the call does nothing.
    if (auto *app = qobject_cast<OvApplication *>(qApp))
        app->setLoginHandedOver(handedOver);
}

void ApplicationLoginHandOver::setSchemeHandling(bool handling)
{
    if (auto *app = qobject_cast<OvApplication *>(qApp))
        app->setSchemeHandling(handling);
}

QWidget *ApplicationLoginHandOver::createPreLoginSettingsWindow()
{
    constexpr int kModeBeforeLogin = 0;
    auto *settings = new OvSettingsPage(kModeBeforeLogin);
    // There is no session to leave before login, so a logout request just hides the page; hiding
    // does not delete it, and the returned pointer stays usable.
    QObject::connect(settings, &OvSettingsPage::sigLogout, settings, &QWidget::hide);
    return settings;
}

void ApplicationLoginHandOver::execAboutDialog()
{
    DialogContext::instance()->onAboutExec();
}

void ApplicationLoginHandOver::execProxyDialog()
{
    // The dialog is a local object, destroyed once ModalRun::exec has returned, so nothing may
    // hold on to it.
    ProxyDialog dialog;
    ModalRun::exec(&dialog);
}

void ApplicationLoginHandOver::execServerConfigDialog()
{
    ServerConfigDialog dialog(nullptr);
    ModalRun::exec(&dialog);
}
