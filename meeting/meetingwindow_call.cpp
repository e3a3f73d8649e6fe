// The call road's reports and prompts, forwarded to its component, and the updates while connected.
#include "invitedcallingdialog.h"
#include "meetingbanner.h"
#include "meetingcallroad.h"
#include "meetinghostcontrol.h"
#include "meetinglocalshare.h"
#include "meetingnotifywidget.h"
#include "meetingplacement.h"
#include "meetingpopup.h"
#include "meetingstatewidget.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"

#include <annotationhandler.h>
#include <applanguage.h>
#include <applyrequesetdetaildialog.h>
#include <audiomanager.h>
#include <cachekeys.h>
#include <closemeetingalert.h>
#include <dialogfactory.h>
#include <edition.h>
#include <errorcodehelper.h>
#include <guithread.h>
#include <imeetingcontroller.h>
#include <immanager.h>
#include <logging.h>
#include <meetingcontrolmanager.h>
#include <meetingsettings.h>
#include <ovavatarcache.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovcontentzoommanager.h>
#include <oveventbus.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>
#include <quickapplication.h>
#include <recordpresenter.h>
#include <recordview.h>
#include <sharetoolbar.h>
#include <systemsettingsopener.h>
#include <translateadapator.h>
#include <videocapturemanager.h>
#include <waitingroombubbleview.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

// Returns a reference to the pointer itself, so setSystemSettingsOpener can replace the opener and
// the permission prompts pick up the change at their next click. The pointer is one for the whole
// process, not one per window, and it doesn't own what it points to: an opener set from outside
// has to outlive its use or be replaced first.
ISystemSettingsOpener *&currentSettingsOpener()
{
    static SystemSettingsOpener logging([](const QString &line) {
        const QByteArray text = line.toUtf8();
        // The line is passed as an argument to "%s" rather than as the format, so a percent sign
        // inside it is logged as it stands.
        logMessage("UI", 2, "%s", text.constData());
    });
    static ISystemSettingsOpener *current = &logging;
    return current;
}

} // namespace

// Takes effect for every meeting window at once, since the opener is shared. The caller keeps
// ownership of opener.
void MeetingWindow::setSystemSettingsOpener(ISystemSettingsOpener *opener)
{
    // Must come before the assignment below. The static is filled once, on the first call, while
    // the pointer still holds the logging opener; filled after the assignment, it would keep the
    // caller's opener and null would restore the wrong one.
    static ISystemSettingsOpener *const standard = currentSettingsOpener();
    currentSettingsOpener() = opener ? opener : standard;
}

// --- The call road's reports ---

void MeetingWindow::startPlayAudioRing(const QString &path, bool loop)
{
    // The call road is used without a null check, here and in the forwarders below, so it must
    // exist before any signal or timer can reach these slots.
    m_callRoad->startPlayAudioRing(path, loop);
}

void MeetingWindow::stopPlayAudioRing()
{
    m_callRoad->stopPlayAudioRing();
}

void MeetingWindow::onParticipantInfo(const QString &callUri, const QString &displayName,
                                      const QString &pictureUrl, const QString &deviceType)
{
    m_callRoad->onParticipantInfo(callUri, displayName, pictureUrl, deviceType);
}

void MeetingWindow::onUserInfoByNumber(const MeetingUserInfo &result)
{
    m_callRoad->onUserInfoByNumber(result);
}

void MeetingWindow::onPasswordConfirmed(const QString &password)
{
    m_callRoad->onPasswordConfirmed(password);
}

void MeetingWindow::singleShotSlot()
{
    m_callRoad->singleShotSlot();
}

void MeetingWindow::onOutgoingHangup()
{
    m_callRoad->onOutgoingHangup();
}

// Replaces the inherited handling without calling it, so what a close request leads to is left to
// the call road alone.
void MeetingWindow::onCloseAction()
{
    m_callRoad->onCloseAction();
}

void MeetingWindow::onLeaveMeetingFromWaitingRoom()
{
    m_callRoad->onLeaveMeetingFromWaitingRoom();
}

void MeetingWindow::onTimerEvent()
{
    m_callRoad->onTimerEvent();
}

void MeetingWindow::callCenterPageClosed()
{
    m_callRoad->callCenterPageClosed();
}

void MeetingWindow::callCenterConnected()
{
    m_callRoad->callCenterConnected();
}

void MeetingWindow::callCenterPageShown()
{
    m_callRoad->callCenterPageShown();
}

// The meeting's prompts: each answer goes to the area that asked.
void MeetingWindow::onDialogClose(DialogStyle style)
{
    // Closing one of these three prompts ends the meeting. Closing one of another style does
    // nothing here: a closed HostRequestsCamera, for example, sends the host control no answer.
    if (style == CameraRequiredOnJoin || style == MeetingNotStarted || style == ConflictMeeting)
        m_callRoad->endMeeting(QStringLiteral("STATE:200"));
}

// A sign of 1 is the consent; every other value counts as refusal where the sign is read. With
// CameraRequiredOnJoin, sign 0 therefore reaches the call road as false.
void MeetingWindow::onDialogClicked(DialogStyle style, int sign)
{
    switch (style) {
    case CameraRequiredOnJoin:
        m_callRoad->answerCameraRequired(sign == 1);
        break;
    case HowlingDetected:
        if (sign == 1)
            m_devices->recoverFromHowling();
        break;
    case HostBroadcastRequired:
        // The sign isn't read for this style: whichever button was clicked, the host control gets
        // the same call.
        m_hostControl->onWaitingRoomCheckBtnClicked();
        break;
    case HostRequestsCamera:
        // A refusal is passed on too, unlike in the howling and permission cases, where it changes
        // nothing.
        m_hostControl->answerCameraRequest(sign == 1);
        break;
    case MeetingNotStarted:
        // Ends the meeting on any button, with the same reason string as closing the prompt.
        m_callRoad->endMeeting(QStringLiteral("STATE:200"));
        break;
    case ConflictMeeting:
        // The prompt's own button ends the other meeting; the answer re-dials this one.
        if (sign == 1)
            m_hostControl->endConflictingMeeting();
        else
            m_callRoad->endMeeting(QStringLiteral("STATE:200"));
        break;
    case CameraPermission:
        // Goes through the replaceable opener, so a test can record the requested page.
        if (sign == 1)
            currentSettingsOpener()->open(QStringLiteral("ms-settings:privacy-webcam"));
        break;
    case MicrophonePermission:
        if (sign == 1)
            currentSettingsOpener()->open(QStringLiteral("ms-settings:privacy-microphone"));
        break;
    default:
        break;
    }
}

void MeetingWindow::closeEvent(QCloseEvent *event)
{
    // Runs before the base class handles the event. The call road isn't given the event, so it
    // can't accept or ignore it from here.
    m_callRoad->handlePassiveClose();
    BaseFramelessWidget::closeEvent(event);
}

void MeetingWindow::onKickOut()
{
    m_localShare->onCloseShare(2);
}

// The main stream's call URI comes first; the engine's local one stands in while that is empty.
// The engine is dereferenced only in that second case, and must be set by then.
QString MeetingWindow::getCallUri() const
{
    const QString &mainCallUri = m_toolbars->mainStream().callUri;
    return !mainCallUri.isEmpty() ? mainCallUri : m_engine->localCallUri();
}
