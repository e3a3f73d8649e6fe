/*
 * Turns a launch link into a sign-in and then a call. handle stores the link's meeting in
 * m_pending and starts the token login; the adaptor's login signal brings the answer to
 * onLoginResult, which dials through startMeeting. m_waitingForLogin makes login reports count
 * only while a link waits for one, and m_meeting blocks new links while a meeting window exists.
 */
#include "ovjoinhandover.h"

#include <logging.h>
#include <ovawakeevent.h>
#include <ovmeetingwindow.h>
#include <rooksdkadaptor.h>

OvJoinHandOver::OvJoinHandOver(RookSdkAdaptor *adaptor, QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
{
    connect(m_adaptor, &RookSdkAdaptor::sigLoginResult, this,
            [this](RookSDK::OvLoginState state, int error, const RookSDK::OvAccountInfo &) {
                onLoginResult(int(state), error);
            });
}

void OvJoinHandOver::handle(const OvAwakeEvent &event)
{
    if (!event.isLoginRequest())
        return;
    // m_meeting is a QPointer, so links are refused until the window is destroyed, not just until
    // the call ends.
    if (m_meeting) {
        logMessage("UI", 3, "%s, a meeting is running; link ignored", "OvJoinHandOver::handle");
        return;
    }
    m_pending = Join();
    m_pending.number = event.number();
    m_pending.name = event.displayName();
    m_pending.pwd = event.pwd();
    m_pending.topic = event.topic();
    m_pending.vm = event.autoVideoMute();
    m_pending.am = event.autoAudioMute();
    m_pending.contentOnly = event.contentOnlyMode();
    m_pending.quitWhenFinished = event.quitWhenCallFinish();
    // Set before login is called, so that an answer delivered during that call is not dropped.
    m_waitingForLogin = true;

    // param holds bare pointers into these arrays, so they must be named locals that outlive the
    // login call.
    const QByteArray path = event.loginPath().toUtf8();
    const QByteArray token = event.loginToken().toUtf8();
    const QByteArray type = event.loginType().toUtf8();
    RookSDK::OvTokenLoginParam param;
    param.loginPath = path.constData();
    param.token = token.constData();
    param.withMcuDetect = event.withMcuDetect();
    param.loginType = type.constData();
    logMessage("UI", 2, "%s, signing in from the launch link", "OvJoinHandOver::handle");
    m_adaptor->login(event.displayName().toUtf8().constData(), param);
}

void OvJoinHandOver::onLoginResult(int state, int error)
{
    // A signed-out report without an error is the state before the sign-in, not its answer.
    if (!m_waitingForLogin || (state != RookSDK::OvLoginState_LoggedIn && error == 0))
        return;
    m_waitingForLogin = false;
    if (state != RookSDK::OvLoginState_LoggedIn) {
        logMessage("UI", 3, "%s, sign-in failed: %d", "OvJoinHandOver::onLoginResult", error);
        return;
    }
    if (!m_pending.number.isEmpty())
        startMeeting();
}

void OvJoinHandOver::startMeeting()
{
    m_meeting = OvMeetingWindow::create(false, nullptr);
    connect(m_meeting, &OvMeetingWindow::sigMeetingFinished, this, [this](const QString &reason) {
        logMessage("UI", 2, "%s, reason:%s", "OvJoinHandOver::sigMeetingFinished",
                   reason.toUtf8().constData());
        if (m_meeting) {
            // Disconnected first, so that a finish signal raised while closing does not run this
            // handler again.
            m_meeting->disconnect(this);
            m_meeting->closeWindow(OvMK::OvMeetingWindowCloseForm_FromLogin);
        }
        emit meetingFinished(reason);
    });
    // Topic and quit flag are set before makeCall, so they are in place when dialling starts.
    m_meeting->setSchemeTopic(m_pending.topic);
    m_meeting->setQuitWhenCallFinish(m_pending.quitWhenFinished);
    m_meeting->makeCall(m_pending.number, m_pending.name, m_pending.pwd, m_pending.vm, m_pending.am,
                        QString(), QString(), m_pending.contentOnly ? RookSDK::OvCallMode_AudioOnlyForced : 0,
                        false);
    emit meetingStarted();
}
