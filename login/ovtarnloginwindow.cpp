/*
 * Drives the start-up window from launch link to its single ending. A link goes to the presenter,
 * its outcome comes back through onLoginResult, and navigation then leads to showHome or
 * joinMeeting, while refuse ends the window with a message. m_handedOver and m_refused mark the
 * two endings; once either is set, later links, results and the start deadline have no effect. The
 * next windows come from the installed OvLoginHandOver, which may be absent, so it is tested
 * before each use.
 */
#include "ovtarnloginwindow.h"

#include "ovloginhandover.h"
#include "ovloginpresenter.h"
#include "ovloginwindowcallback.h"
#include "ovtarnloginloadingwidget.h"

#include <logging.h>
#include <ovawakeevent.h>
#include <utils.h>

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

using namespace OvLoginDef;

namespace {
constexpr int kCloseFromLogin = 1;
constexpr int kCallModeContentOnly = 6;
constexpr int kCallModeNormal = 0;

void setSchemeHandling(bool handling)
{
    if (OvLoginHandOver *handOver = OvLoginHandOver::installed())
        handOver->setSchemeHandling(handling);
}

void setLoginHandedOver(bool handedOver)
{
    if (OvLoginHandOver *handOver = OvLoginHandOver::installed())
        handOver->setLoginHandedOver(handedOver);
}

// Closes a window when another window of the client first comes on the screen, before that one paints: no
// moment shows neither, and the closing window never lies over the other's first picture.
class CloseOnNextExpose : public QObject
{
public:
    // The closing window is the parent, so the filter goes away with it. Installed on the
    // application, it sees the events of the other windows as well.
    explicit CloseOnNextExpose(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An expose event is also sent when a window stops being visible, hence the isExposed
        // test. The window's own handle is left out, or its own repaint would close it. The
        // isWindowType test is what makes the cast to QWindow valid.
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            watched != m_window->windowHandle() && static_cast<QWindow *>(watched)->isExposed()) {
            // Removed before closing, so that further expose events cannot close the window a
            // second time.
            QCoreApplication::instance()->removeEventFilter(this);
            m_window->close();
            m_window->deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *const m_window;
};
} // namespace

// The presenter gets its view before the deadline starts, and the handed-over mark is cleared for
// this new login. The deadline counts from construction, not from the first link.
OvTarnLoginWindow::OvTarnLoginWindow(QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_presenter(new OvLoginPresenter(this))
    , m_loginStartDeadline(new QTimer(this))
{
    setObjectName(QStringLiteral("OvTarnLoginWindow"));
    resize(320, 471);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new OvTarnLoginLoadingWidget(this));
    setBackgroundColor(Qt::white);
    // The whole window is its drag area; the frame stays movable so that it can be dragged anywhere.
    setTitleBar(this, false);
    m_presenter->setView(this);
    setLoginHandedOver(false);

    m_loginStartDeadline->setSingleShot(true);
    connect(m_loginStartDeadline, &QTimer::timeout, this, &OvTarnLoginWindow::onLoginStartDeadline);
    m_loginStartDeadline->start(kLoginStartDeadlineMs);
}

OvTarnLoginWindow::~OvTarnLoginWindow()
{
    // The presenter must not be left with a view that is being destroyed.
    m_presenter->setView(nullptr);
}

void OvTarnLoginWindow::setLoginWindowCallBack(OvLoginWindowCallBack *callback)
{
    // Not owned: it must stay valid until the hand-over to the home window. Null means that nobody
    // is told.
    m_callback = callback;
}

// A link that comes after an ending is deleted here, because the presenter never gets to see it,
// and the scheme-handling mark is taken back. Otherwise the event goes to the presenter.
void OvTarnLoginWindow::handleAwakeEvent(OvAwakeEvent *event)
{
    if (m_handedOver || m_refused) {
        logMessage("UI", 2, "OvTarnLoginWindow::handleAwakeEvent: the window has handed over, link ignored");
        delete event;
        setSchemeHandling(false);
        return;
    }
    // Only a real event that the presenter turns down is refused; a null one leaves the window
    // waiting. The pointer is just compared here, not read, since the presenter has had it.
    if (!m_presenter->handleAwakeEvent(event) && event)
        refuse(tr("无法识别的登录链接"));
}

void OvTarnLoginWindow::onLoginStartDeadline()
{
    // A login that has started may take longer than the deadline; the timer only catches a window
    // for which none began.
    if (m_presenter->hasStartedLogin() || m_handedOver || m_refused)
        return;
    logMessage("UI", 2, "OvTarnLoginWindow: no login started from a launch link");
    refuse(tr("无法识别的登录链接"));
}

void OvTarnLoginWindow::refuse(const QString &text)
{
    // Set before the message is shown, so a link or result arriving from then on is dropped.
    m_refused = true;
    m_loginStartDeadline->stop();
    showMessageAndQuit(text);
    hide();
}

// A sign-in counts only when both the error code and the login state are 0. Failure shows the
// result's own message, or the error code when the message is empty: code 5 without text ends in
// "错误码：5".
void OvTarnLoginWindow::onLoginResult(const OvLoginResult &result)
{
    logMessage("UI", 2, "OvTarnLoginWindow::onLoginResult error=%d, navigator=%d, msg=%s", result.errorCode,
               int(result.navigator), result.message.toUtf8().constData());
    if (m_handedOver || m_refused) {
        logMessage("UI", 2, "OvTarnLoginWindow::onLoginResult: already handed over, ignored");
        return;
    }
    setSchemeHandling(false);
    const bool signedIn = result.errorCode == 0 && result.loginState == 0;
    // A demanded password change cannot be made from this window: it is no sign-in to hand over.
    if (!signedIn || result.navigator == Navigator_ModifyUserPassword) {
        logMessage("UI", 2, "OvTarnLoginWindow::onLoginResult: showing alert, loginState=%d",
                   result.loginState);
        QString text = result.message;
        if (signedIn)
            text = tr("账号需要修改密码，请修改密码后重新登录");
        else if (text.isEmpty())
            text = tr("登录失败，错误码：%1").arg(result.errorCode);
        refuse(text);
        return;
    }
    // Set before the next window is built, so that a second result arriving meanwhile cannot start
    // another hand-over.
    m_handedOver = true;
    m_loginStartDeadline->stop();
    // Whatever other navigator a good result carries leads to the home window. The null parameter
    // becomes an empty reason in showHome.
    navigation(result.navigator == Navigator_MeetingByScheme ? Navigator_MeetingByScheme : Navigator_Home,
               QVariant());
}

void OvTarnLoginWindow::navigation(OvNavigator navigator, const QVariant &params)
{
    logMessage("[UILogin]", 2, "navigation navigator:%d, params is null:%d", int(navigator),
               int(params.isNull()));
    if (navigator == Navigator_Home)
        showHome(params.toString());
    else if (navigator == Navigator_MeetingByScheme)
        joinMeeting();
}

// The view is detached first, but the presenter itself stays in use: it still passes on the
// schedule data after the home window is shown. A meeting end is followed only when a reason is
// given.
void OvTarnLoginWindow::showHome(const QString &meetingEndReason)
{
    m_presenter->setView(nullptr);
    if (m_callback)
        m_callback->loginWindowHandedOver(this);
    if (OvLoginHandOver *handOver = OvLoginHandOver::installed()) {
        OvNewHomeWidget *home = handOver->createHomeWidget();
        home->showHome();
        if (!meetingEndReason.isEmpty())
            home->followMeetingEnd(meetingEndReason);
        m_presenter->passScheduleMeetingInfo(*home);
        handOver->setLoginHandedOver(true);
        // Building the home window takes a moment: this window stays until the home window is on the screen.
        new CloseOnNextExpose(this);
        return;
    }
    logMessage("UI", 2, "OvTarnLoginWindow: no home window to hand over to");
    // With no home window to wait for, this one closes at once.
    close();
    deleteLater();
}

void OvTarnLoginWindow::joinMeeting()
{
    OvLoginHandOver *handOver = OvLoginHandOver::installed();
    // The guarded pointer becomes null when the meeting window is deleted, so only a living
    // meeting blocks a new one.
    if (m_meetingWindow || !handOver) {
        logMessage("UI", 2, "OvTarnLoginWindow: meeting hand-over refused, window held:%d",
                   int(!m_meetingWindow.isNull()));
        return;
    }
    const OvJoinMeetingInfo join = m_presenter->joinMeetingInfo();
    OvLoginMeetingWindow *meeting = handOver->createMeetingWindow(join.contentOnly);
    m_meetingWindow = meeting;
    meeting->showWindow();
    meeting->activateWindow();
    QString name = join.displayName;
    const QString accountName = m_presenter->accountDisplayName();
    // The account's own name wins over the name in the link, except for an anonymous login: a link
    // naming "Guest" with the account name "Room 4" joins as "Room 4".
    if (!accountName.isEmpty() && m_presenter->loginInfo().loginType != LoginType_SchemeAnomous)
        name = accountName;
    meeting->makeCall(join.number, name, join.password, join.cameraOff, join.microphoneOff, QString(),
                      QString(), join.contentOnly ? kCallModeContentOnly : kCallModeNormal, true);
    meeting->setSchemeTopic(join.topic);
    meeting->setQuitWhenCallFinish(join.quitWhenCallFinish);
    connect(meeting, &OvLoginMeetingWindow::sigMeetingFinished, this, &OvTarnLoginWindow::onMeetingFinished);
    // Hidden rather than closed, because this object must live on to receive sigMeetingFinished.
    // The meeting window is already shown by now.
    hide();
    handOver->setLoginHandedOver(true);
}

void OvTarnLoginWindow::onMeetingFinished(const QString &reason)
{
    // The home window the presenter builds comes first and the meeting window goes after: no moment shows
    // the desktop between them.
    const QPointer<OvLoginMeetingWindow> meeting = m_meetingWindow;
    // Cleared before the presenter runs, so that a new meeting started from there is not refused.
    // The local guarded copy still finds the old window, or null if it was deleted in the
    // meantime.
    m_meetingWindow = nullptr;
    m_presenter->onMeetingFinished(reason);
    if (meeting)
        meeting->closeWindow(kCloseFromLogin);
}
