/*
 * Keeps the meeting state that the bottom bar depends on and answers the bar's questions about
 * each button from it. Setters, cloud configuration changes and published events alter the state,
 * then have the bar refresh the affected buttons or rebuild them all; the bar calls back into the
 * query methods, so state must be stored before the refresh. Menus, state bits and a cached
 * setting together decide whether the bar may hide itself. Clicks and visibility reports travel
 * the other way, from the bar to this object's own delegate, and clicks are also published as an
 * event.
 */
#include "ovtoolbarcontroller.h"

#include "cachekeys.h"
#include "guithread.h"
#include "meetingbarsresources.h"
#include "ovcache.h"
#include "ovcloudconfigpresenter.h"
#include "ovtoolbar.h"
#include "ovtoolbarcontrollerdelegate.h"
#include "quickapplication.h"

#include <QWidget>

namespace {

// File names are appended to these strings directly, with no separator added in between.
const QString kCommon = QString::fromLatin1(MeetingBarsResources::commonBarFolder);
const QString kBottomBar = QString::fromLatin1(MeetingBarsResources::bottomBarFolder);

// Only the exact text "true" counts; an empty value or "True" reads as false.
bool cloudTrue(const QString &key)
{
    return OvCloudConfigPresenter::instance()->value(key) == QLatin1String("true");
}

} // namespace

// Without an explicit window the parent serves, provided it is a widget; otherwise m_window is
// null.
OvToolBarController::OvToolBarController(QObject *parent, QWidget *window)
    : QObject(parent)
    , m_window(window ? window : qobject_cast<QWidget *>(parent))
{
    // The bar's constructor already calls the query methods and may report visibility, all before
    // m_bar is assigned. Those methods must therefore rely on initialised members and never touch
    // m_bar. The bar is a child of the window, which destroys it; the destructor here does not.
    m_bar = new OvToolBar(m_window, this);
    m_bar->setBackgroundColor(QColor(36, 41, 54, 255));
    m_bar->setSpacing(20);
    for (const char *name : {"sigMeetingSettingsIsHidden", "sigRecordingSelectionMenuIsShowed",
                             "sigIMUnreadCountDidChanged", "sigAICaptionMenuVisible"}) {
        connect(this, &QObject::destroyed, [this]() { QuickApplication::UnsubscribeEvent(this); });
        QuickApplication::subscibeEvent(this, name, -1);
    }
    // These are the keys that onCloudConfigChanged acts on, so the two lists have to change
    // together.
    OvCloudConfigPresenter::instance()->registerInterface(
        this, {QStringLiteral("showMeetingRecord"), QStringLiteral("showLiveRecord"),
               QStringLiteral("showShareConfig"), QStringLiteral("showMeetingShare"),
               QStringLiteral("enableMeetingShare")});
}

OvToolBarController::~OvToolBarController()
{
    // Both registries were given this object's address, so it is withdrawn from them before the
    // object goes away.
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    QuickApplication::UnsubscribeEvent(this);
}

bool OvToolBarController::event(QEvent *event)
{
    // Published events are offered to the dispatcher first. Whatever it does not take must reach
    // QObject::event, which also delivers queued slot calls and deferred deletes.
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return QObject::event(event);
}

QWidget *OvToolBarController::button(OvToolBarButtonType type) const
{
    return m_bar->button(type);
}

// Makes the bar ask all its questions about this type again; nothing happens if the bar has no
// such button.
void OvToolBarController::refresh(OvToolBarButtonType type)
{
    m_bar->refreshButton(type);
}

// Replaces every button, so pointers returned earlier by button() become invalid. It serves
// changes of mode, which alter the answers for several types at once.
void OvToolBarController::rebuild()
{
    m_bar->rebuildButtons();
}

// Leaves the calling function when the value is unchanged; otherwise it stores the value before
// refreshing, since the refresh reads the member back. Because of the hidden return, it suits void
// setters with nothing left to do afterwards. It refreshes a single type, so setters that affect
// more buttons are written out in full.
#define TAMARO_SET_AND_REFRESH(member, value, type)                                                          \
    if (member == (value))                                                                                   \
        return;                                                                                              \
    member = (value);                                                                                        \
    refresh(type);

void OvToolBarController::setReducedMode(bool on)
{
    mustBeOnGuiThread("OvToolBarController::setReducedMode");
    if (m_reducedMode == on)
        return;
    m_reducedMode = on;
    rebuild();
}

// Both flags are taken together, so a change of both costs one rebuild and no button is configured
// from a half-updated pair.
void OvToolBarController::setButtonSetFlags(bool callCentreMode, bool callCentreConnected)
{
    mustBeOnGuiThread("OvToolBarController::setButtonSetFlags");
    if (m_callCentreMode == callCentreMode && m_callCentreConnected == callCentreConnected)
        return;
    m_callCentreMode = callCentreMode;
    m_callCentreConnected = callCentreConnected;
    rebuild();
}

// Live mode changes the host button's title, hides the quit button and selects another cloud key
// for the record button, hence a rebuild.
void OvToolBarController::setLiveMode(bool on)
{
    if (m_liveMode == on)
        return;
    m_liveMode = on;
    rebuild();
}

void OvToolBarController::setMeetingHost(bool host)
{
    if (m_meetingHost == host)
        return;
    m_meetingHost = host;
    refresh(OvToolBarButtonTypeHost);
    refresh(OvToolBarButtonTypeQuitMeeting);
}

void OvToolBarController::setNonConferenceCall(bool on)
{
    TAMARO_SET_AND_REFRESH(m_nonConferenceCall, on, OvToolBarButtonTypeInvited)
}

void OvToolBarController::setInviteHidden(bool hidden)
{
    TAMARO_SET_AND_REFRESH(m_inviteHidden, hidden, OvToolBarButtonTypeInvited)
}

void OvToolBarController::setLeaveMode(bool on)
{
    TAMARO_SET_AND_REFRESH(m_leaveMode, on, OvToolBarButtonTypeQuitMeeting)
}

void OvToolBarController::setHostButtonActive(bool enabled)
{
    TAMARO_SET_AND_REFRESH(m_hostButtonEnabled, enabled, OvToolBarButtonTypeHost)
}

void OvToolBarController::setLayoutButtonActive(bool enabled)
{
    TAMARO_SET_AND_REFRESH(m_layoutButtonEnabled, enabled, OvToolBarButtonTypeSwitchLayout)
}

void OvToolBarController::setRecordButtonActive(bool enabled)
{
    TAMARO_SET_AND_REFRESH(m_recordButtonEnabled, enabled, OvToolBarButtonTypeRecord)
}

void OvToolBarController::setCameraButtonActive(bool enabled)
{
    TAMARO_SET_AND_REFRESH(m_cameraButtonEnabled, enabled, OvToolBarButtonTypeMuteVideo)
}

void OvToolBarController::setChatButtonActive(bool enabled)
{
    TAMARO_SET_AND_REFRESH(m_chatEnabled, enabled, OvToolBarButtonTypeIM)
}

// The caption button and its indicator share this flag, so both are refreshed.
void OvToolBarController::setAICaptionEnabled(bool enabled)
{
    if (m_captionEnabled == enabled)
        return;
    m_captionEnabled = enabled;
    refresh(OvToolBarButtonTypeAICaption);
    refresh(OvToolBarButtonTypeAICaptionIndicator);
}

void OvToolBarController::setTranscriptionEnabled(bool enabled)
{
    TAMARO_SET_AND_REFRESH(m_transcriptionEnabled, enabled, OvToolBarButtonTypeHistorySubtitle)
}

void OvToolBarController::setRecordIdle(bool idle)
{
    TAMARO_SET_AND_REFRESH(m_recordIdle, idle, OvToolBarButtonTypeRecord)
}

void OvToolBarController::setRecordButtonHidden(bool hidden)
{
    TAMARO_SET_AND_REFRESH(m_recordButtonHidden, hidden, OvToolBarButtonTypeRecord)
}

// This number appears in the host button's title; the red badge on the same button comes from
// setHostButtonBadge.
void OvToolBarController::setParticipantCount(int count)
{
    TAMARO_SET_AND_REFRESH(m_participantCount, count, OvToolBarButtonTypeHost)
}

void OvToolBarController::setHostButtonBadge(int number)
{
    TAMARO_SET_AND_REFRESH(m_hostBadge, number, OvToolBarButtonTypeHost)
}

// updateChatBadge writes the same flag, so the next unread count can overrule what is set here.
// The number drawn is still the unread count: switching the badge on with nothing unread shows no
// badge.
void OvToolBarController::setChatBadgeEnabled(bool shown)
{
    TAMARO_SET_AND_REFRESH(m_chatBadgeShown, shown, OvToolBarButtonTypeIM)
}

#undef TAMARO_SET_AND_REFRESH

// Losing availability also clears the on state, so captions that become available again start out
// as switched off.
void OvToolBarController::setAICaptionAvailable(bool available)
{
    m_captionAvailable = available;
    if (!available)
        m_captionOn = false;
    refresh(OvToolBarButtonTypeAICaption);
    refresh(OvToolBarButtonTypeAICaptionIndicator);
    // The transcription button hides with the captions.
    refresh(OvToolBarButtonTypeHistorySubtitle);
}

void OvToolBarController::setAICaptionIndicator(bool shown)
{
    m_captionIndicator = shown;
    refresh(OvToolBarButtonTypeAICaptionIndicator);
}

void OvToolBarController::setTranscriptionAvailable(bool available)
{
    m_transcriptionAvailable = available;
    if (!available)
        m_transcriptionOn = false;
    refresh(OvToolBarButtonTypeHistorySubtitle);
}

// Flips the state shown by the button's title and icon; neither availability nor the enabled flag
// is checked here.
void OvToolBarController::toggleAICaption()
{
    m_captionOn = !m_captionOn;
    refresh(OvToolBarButtonTypeAICaption);
    refresh(OvToolBarButtonTypeAICaptionIndicator);
}

void OvToolBarController::toggleTranscription()
{
    m_transcriptionOn = !m_transcriptionOn;
    refresh(OvToolBarButtonTypeHistorySubtitle);
}

// While the stored state is 0, even a repeated 0 refreshes; repeats of other states are dropped.
// States 1 to 4 have a title and an icon, and the rest leave both empty.
void OvToolBarController::setAudioState(int state)
{
    if (m_audioState != 0 && m_audioState == state)
        return;
    m_audioState = state;
    refresh(OvToolBarButtonTypeMuteAudio);
}

// Reports that fall in the current step are dropped, so 52 followed by 57 redraws nothing: both
// give step 5. An energy of 250 gives 25, which is cut to 10.
void OvToolBarController::setMicLevel(int energy)
{
    // Energies outside 0..100 would name icons that do not exist.
    const int step = qBound(0, energy / 10, 10);
    if (step == m_micStep)
        return;
    m_micStep = step;
    refresh(OvToolBarButtonTypeMuteAudio);
}

void OvToolBarController::setCameraState(bool muted)
{
    // The enabled state belongs to setCameraButtonActive alone: a mute report must not lift an
    // audio-only or host restriction.
    if (m_cameraMuted == muted)
        return;
    m_cameraMuted = muted;
    refresh(OvToolBarButtonTypeMuteVideo);
}

// The flag is stored first because updateChatBadge reads it: hiding the chat clears the badge, and
// showing it again with 3 unread brings the badge back. The refresh afterwards is still needed, as
// updateChatBadge may have had nothing to redraw.
void OvToolBarController::setChatHidden(bool hidden)
{
    m_chatHidden = hidden;
    updateChatBadge();
    refresh(OvToolBarButtonTypeIM);
}

// With a mask of 1, setting 4 gives 5 and keeps the bar shown; clearing 4 returns to 1, the one
// value that permits auto-hide.
void OvToolBarController::setStateFlag(int bits, bool on)
{
    if (on)
        m_stateMask |= bits;
    else
        m_stateMask &= ~bits;
    updateDisplayMode();
}

// Value 1 asks whether bit 1 is the only one set, other values whether any of their bits is. With
// a mask of 5, testing 1 gives false and testing 4 gives true.
bool OvToolBarController::testStateFlag(int value) const
{
    if (value == 1)
        return m_stateMask == 1;
    return (m_stateMask & value) != 0;
}

// Mode 0, which lets the bar hide, needs everything at once: the cached setting off, all three
// menus closed and a mask of exactly 1. The mode is applied even when it has not changed, so each
// call shows the bar again and restarts its timers.
void OvToolBarController::updateDisplayMode()
{
    const bool alwaysShown = OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true) ||
                             m_recordingMenuShown || !m_moreMenuHidden || m_captionMenuVisible ||
                             m_stateMask != 1;
    m_bar->setDisplayMode(alwaysShown ? 1 : 0);
}

// While the badge is shown, each call refreshes, since the count may have gone from 3 to 4.
// Without a badge, only the change from shown to hidden needs a redraw.
void OvToolBarController::updateChatBadge()
{
    const bool shown = m_unreadCount != 0 && !m_chatHidden;
    if (shown) {
        m_chatBadgeShown = true;
        refresh(OvToolBarButtonTypeIM);
    } else if (m_chatBadgeShown) {
        m_chatBadgeShown = false;
        refresh(OvToolBarButtonTypeIM);
    }
}

// When cloud control has priority its key alone decides and the cached setting is not consulted;
// otherwise the cached setting alone decides.
bool OvToolBarController::isInviteSwitchedOff() const
{
    if (OvCloudConfigPresenter::instance()->isPriorityCloudControlConfig())
        return !cloudTrue(QStringLiteral("enableMeetingShare"));
    return !OvCache::instance()->getBool(cacheKeyUiConfigMeetingInvite(), true);
}

bool OvToolBarController::isRecordSwitchOff() const
{
    return !cloudTrue(m_liveMode ? QStringLiteral("showLiveRecord") : QStringLiteral("showMeetingRecord"));
}

// Read afresh at each query, so the full-screen button's title and icon follow the window only at
// the next refresh or rebuild.
bool OvToolBarController::isWindowFullScreen() const
{
    return m_window && m_window->windowState() == Qt::WindowFullScreen;
}

// These counts must match the tables in buttonType; the bar asks for groups 0, 1 and 2.
int OvToolBarController::numberOfButtons(int group)
{
    switch (group) {
    case 0:
        return 2;
    case 1:
        return 11;
    case 2:
        return 1;
    default:
        return 0;
    }
}

// Table order is the order of the buttons from left to right. The caption indicator takes an index
// in the centre group although the bar keeps it out of the layout. Positions outside the tables
// give the None type.
OvToolBarButtonType OvToolBarController::buttonType(int index, int group)
{
    static const OvToolBarButtonType left[] = {OvToolBarButtonTypeMuteAudio, OvToolBarButtonTypeMuteVideo};
    static const OvToolBarButtonType centre[] = {OvToolBarButtonTypeShare,
                                                 OvToolBarButtonTypeRecord,
                                                 OvToolBarButtonTypeInvited,
                                                 OvToolBarButtonTypeHost,
                                                 OvToolBarButtonTypeIM,
                                                 OvToolBarButtonTypeSwitchLayout,
                                                 OvToolBarButtonTypeAICaption,
                                                 OvToolBarButtonTypeAICaptionIndicator,
                                                 OvToolBarButtonTypeHistorySubtitle,
                                                 OvToolBarButtonTypeFullScreen,
                                                 OvToolBarButtonTypeSetting};
    if (index < 0)
        return OvToolBarButtonTypeNone;
    if (group == 0 && index < 2)
        return left[index];
    if (group == 1 && index < 11)
        return centre[index];
    if (group == 2 && index == 0)
        return OvToolBarButtonTypeQuitMeeting;
    return OvToolBarButtonTypeNone;
}

// Group and index are ignored here, as in the other queries that receive a type, so moving a
// button in the tables does not change its answers. The caption indicator falls to the default and
// has no title.
QString OvToolBarController::buttonTitle(int, int, OvToolBarButtonType type)
{
    switch (type) {
    case OvToolBarButtonTypeSetting:
        return tr("更多");
    case OvToolBarButtonTypeFullScreen:
        return isWindowFullScreen() ? tr("取消全屏") : tr("全屏");
    case OvToolBarButtonTypeHost: {
        const QString title = m_liveMode ? tr("主持直播") : m_meetingHost ? tr("主持会议") : tr("参会者");
        // 999 is shown in full and 1000 becomes 999+, the same limit as the host badge.
        const QString count =
            m_participantCount >= 1000 ? QStringLiteral("999+") : QString::number(m_participantCount);
        return title + QStringLiteral("(%1)").arg(count);
    }
    case OvToolBarButtonTypeShare:
        return tr("共享");
    case OvToolBarButtonTypeSwitchLayout:
        return tr("窗口布局");
    case OvToolBarButtonTypeRecord:
        return m_recordIdle ? tr("开始录制") : tr("停止录制");
    case OvToolBarButtonTypeMuteVideo:
        return m_cameraMuted ? tr("打开摄像头") : tr("关闭摄像头");
    case OvToolBarButtonTypeMuteAudio:
        switch (m_audioState) {
        case 1:
            return tr("静音");
        case 2:
            return tr("取消静音");
        case 3:
            return tr("举手发言");
        case 4:
            return tr("取消举手");
        default:
            return QString();
        }
    case OvToolBarButtonTypeQuitMeeting:
        return m_leaveMode ? tr("离开") : tr("挂断");
    case OvToolBarButtonTypeAICaption:
        // Offers to switch captions off only if they are on and the button is enabled; a disabled
        // button shows the switch-on text even if m_captionOn is still set.
        return m_captionOn && m_captionEnabled ? tr("关闭字幕") : tr("开启字幕");
    case OvToolBarButtonTypeInvited:
        return tr("邀请");
    case OvToolBarButtonTypeHistorySubtitle:
        return m_transcriptionOn && m_transcriptionEnabled ? tr("关闭转写") : tr("实时转写");
    case OvToolBarButtonTypeIM:
        return tr("聊天");
    default:
        return QString();
    }
}

QColor OvToolBarController::buttonTextColor(int, int, OvToolBarButtonType)
{
    // An alpha of 204 out of 255 is 80 percent opacity.
    return QColor(255, 255, 255, 204);
}

QColor OvToolBarController::buttonTextHoverColor(int, int, OvToolBarButtonType type)
{
    return type == OvToolBarButtonTypeQuitMeeting ? QColor(255, 82, 82, 204) : QColor(255, 255, 255, 204);
}

QColor OvToolBarController::buttonDisabledTextColor(int, int, OvToolBarButtonType)
{
    return QColor(QStringLiteral("gray"));
}

QString OvToolBarController::buttonIcon(int, int, OvToolBarButtonType type)
{
    switch (type) {
    case OvToolBarButtonTypeSetting:
        return kCommon + QStringLiteral("ic_meeting_setting.svg");
    case OvToolBarButtonTypeFullScreen:
        return kBottomBar + (isWindowFullScreen() ? QStringLiteral("ic_meeting_fullscreen_restore.svg")
                                                  : QStringLiteral("ic_meeting_fullscreen.svg"));
    case OvToolBarButtonTypeHost:
        return kCommon + QStringLiteral("ic_meeting_host.svg");
    case OvToolBarButtonTypeShare:
        return kBottomBar + QStringLiteral("ic_meeting_share.svg");
    case OvToolBarButtonTypeSwitchLayout:
        return kBottomBar + QStringLiteral("ic_meeting_layout.svg");
    case OvToolBarButtonTypeRecord:
        return kCommon + (m_recordIdle ? QStringLiteral("ic_meeting_record.svg")
                                       : QStringLiteral("ic_meeting_record_stop.svg"));
    case OvToolBarButtonTypeMuteVideo:
        return kCommon + (m_cameraMuted ? QStringLiteral("ic_meeting_video_mute.svg")
                                        : QStringLiteral("ic_meeting_video_unmute.svg"));
    case OvToolBarButtonTypeMuteAudio:
        switch (m_audioState) {
        case 1:
            // The step is kept within 0 to 10, so a level of 57 selects ic_meeting_audio_5.svg.
            return kCommon + QStringLiteral("ic_meeting_audio_%1.svg").arg(m_micStep);
        case 2:
            return kCommon + QStringLiteral("ic_meeting_audio_mute.svg");
        case 3:
            return kCommon + QStringLiteral("ic_meeting_hands_up.svg");
        case 4:
            return kCommon + QStringLiteral("ic_meeting_hands_down.svg");
        default:
            return QString();
        }
    case OvToolBarButtonTypeQuitMeeting:
        return kBottomBar + QStringLiteral("ic_hung_up.svg");
    case OvToolBarButtonTypeAICaption:
        // Unlike the title, this does not check m_captionEnabled: the bar uses this icon only for
        // an enabled button and takes buttonDisabledIcon otherwise.
        return kBottomBar + (m_captionOn ? QStringLiteral("ic_meeting_aicaption_opened.svg")
                                         : QStringLiteral("ic_meeting_aicaption.svg"));
    case OvToolBarButtonTypeAICaptionIndicator:
        return kBottomBar + QStringLiteral("ic_meeting_aicaption_indicator.svg");
    case OvToolBarButtonTypeInvited:
        return kBottomBar + QStringLiteral("ic_meeting_invite.svg");
    case OvToolBarButtonTypeHistorySubtitle:
        return kBottomBar + (m_transcriptionOn ? QStringLiteral("ic_meeting_history_subtitle_opened.svg")
                                               : QStringLiteral("ic_meeting_history_subtitle_normal.svg"));
    case OvToolBarButtonTypeIM:
        return kBottomBar + QStringLiteral("ic_meeting_im.svg");
    default:
        return QString();
    }
}

QString OvToolBarController::buttonHoverIcon(int, int, OvToolBarButtonType)
{
    return QString();
}

// The types listed are the ones isButtonEnabled can report as disabled. A type that becomes
// disableable there needs an icon here as well, or its button is given an empty path.
QString OvToolBarController::buttonDisabledIcon(int, int, OvToolBarButtonType type)
{
    switch (type) {
    case OvToolBarButtonTypeHost:
        return kCommon + QStringLiteral("ic_meeting_host_disable.svg");
    case OvToolBarButtonTypeShare:
        return kBottomBar + QStringLiteral("ic_meeting_share_disable.svg");
    case OvToolBarButtonTypeSwitchLayout:
        return kBottomBar + QStringLiteral("ic_meeting_layout_disable.svg");
    case OvToolBarButtonTypeRecord:
        return kCommon + (m_recordIdle ? QStringLiteral("ic_meeting_record_disable.svg")
                                       : QStringLiteral("ic_meeting_record_stop_disable.svg"));
    case OvToolBarButtonTypeMuteVideo:
        return kCommon + (m_cameraButtonEnabled ? QStringLiteral("ic_meeting_video_mute.svg")
                                                : QStringLiteral("ic_meeting_video_unmute_disable.svg"));
    case OvToolBarButtonTypeAICaption:
        return kBottomBar + QStringLiteral("ic_meeting_aicaption_disable.svg");
    case OvToolBarButtonTypeAICaptionIndicator:
        return kBottomBar + QStringLiteral("ic_meeting_aicaption_indicator_disable.svg");
    case OvToolBarButtonTypeHistorySubtitle:
        return kBottomBar + QStringLiteral("ic_meeting_history_subtitle_disable.svg");
    case OvToolBarButtonTypeIM:
        return kBottomBar + QStringLiteral("ic_meeting_im_disable.svg");
    default:
        return QString();
    }
}

bool OvToolBarController::isButtonEnabled(int, int, OvToolBarButtonType type)
{
    switch (type) {
    case OvToolBarButtonTypeHost:
        return m_hostButtonEnabled;
    case OvToolBarButtonTypeShare:
        // One permitted kind of sharing is enough to keep the button usable; it is disabled only
        // when both content and whiteboard are barred.
        return !(m_contentSharingDisabled && m_whiteboardDisabled);
    case OvToolBarButtonTypeSwitchLayout:
        return m_layoutButtonEnabled;
    case OvToolBarButtonTypeRecord:
        return m_recordButtonEnabled;
    case OvToolBarButtonTypeMuteVideo:
        return m_cameraButtonEnabled;
    case OvToolBarButtonTypeAICaption:
    case OvToolBarButtonTypeAICaptionIndicator:
        return m_captionEnabled;
    case OvToolBarButtonTypeHistorySubtitle:
        return m_transcriptionEnabled;
    case OvToolBarButtonTypeIM:
        return m_chatEnabled;
    default:
        return true;
    }
}

// Hidden and enabled are separate answers. Several conditions are joined with "or", so lifting one
// of them does not bring a button back while another still holds.
bool OvToolBarController::isButtonHidden(int, int, OvToolBarButtonType type)
{
    // In call centre mode the camera and microphone buttons appear only once the call is
    // connected; reduced mode hides them regardless.
    const bool mediaHidden = m_reducedMode || (m_callCentreMode && !m_callCentreConnected);
    switch (type) {
    case OvToolBarButtonTypeSetting:
        return m_reducedMode || m_callCentreMode;
    case OvToolBarButtonTypeFullScreen:
    case OvToolBarButtonTypeHost:
        return m_callCentreMode;
    // Needs both cloud keys to be "true", so a key without a value hides the button.
    case OvToolBarButtonTypeShare:
        return m_callCentreMode || !cloudTrue(QStringLiteral("showMeetingShare")) ||
               !cloudTrue(QStringLiteral("showShareConfig"));
    case OvToolBarButtonTypeSwitchLayout:
        return m_reducedMode || m_callCentreMode;
    case OvToolBarButtonTypeRecord:
        return m_reducedMode || m_callCentreMode || m_recordButtonHidden || isRecordSwitchOff();
    case OvToolBarButtonTypeMuteVideo:
    case OvToolBarButtonTypeMuteAudio:
        return mediaHidden;
    case OvToolBarButtonTypeQuitMeeting:
        return m_liveMode;
    case OvToolBarButtonTypeAICaption:
        return !m_captionAvailable;
    case OvToolBarButtonTypeAICaptionIndicator:
        return !m_captionAvailable || !m_captionIndicator;
    case OvToolBarButtonTypeInvited:
        return m_callCentreMode || isInviteSwitchedOff() || m_reducedMode || m_nonConferenceCall ||
               m_inviteHidden;
    case OvToolBarButtonTypeHistorySubtitle:
        return !m_captionAvailable || !m_transcriptionAvailable;
    case OvToolBarButtonTypeIM:
        return m_chatHidden;
    default:
        return false;
    }
}

void OvToolBarController::buttonClicked(int, int, OvToolBarButtonType type)
{
    mustBeOnGuiThread("OvToolBarController::buttonClicked");
    if (m_delegate)
        m_delegate->onToolBarButtonClicked(type);
    // Queued, so subscribers are not called from within this click, whereas the delegate above has
    // already been called directly.
    QuickApplication::publishEvent("sigToolBarClickEvent", Qt::QueuedConnection, int(type));
}

int OvToolBarController::badgeNumber(int, int, OvToolBarButtonType type)
{
    if (type == OvToolBarButtonTypeHost)
        return m_hostBadge;
    // The flag gates the number, and a 0 makes the bar hide the badge.
    if (type == OvToolBarButtonTypeIM)
        return m_chatBadgeShown ? m_unreadCount : 0;
    return 0;
}

// Types other than chat and host combine style 0 with the number 0, which keeps their count label
// hidden.
int OvToolBarController::badgeStyle(int, int, OvToolBarButtonType type)
{
    if (type == OvToolBarButtonTypeIM)
        return 1;
    if (type == OvToolBarButtonTypeHost)
        return 2;
    return 0;
}

void OvToolBarController::toolBarVisibilityChanged(bool visible)
{
    if (m_delegate)
        m_delegate->onToolBarVisibilityChanged(visible);
}

// These are starting sizes, as a long title can widen a button. The indicator keeps its 12 pixels:
// its empty title needs only 0 + 8.
QSize OvToolBarController::buttonSize(int, int, OvToolBarButtonType type)
{
    switch (type) {
    case OvToolBarButtonTypeMuteVideo:
        return QSize(70, 46);
    case OvToolBarButtonTypeQuitMeeting:
    case OvToolBarButtonTypeAICaption:
        return QSize(64, 46);
    case OvToolBarButtonTypeAICaptionIndicator:
        return QSize(12, 24);
    default:
        return QSize(52, 46);
    }
}

// Only the keys of the map are used. The refreshed buttons read the values back through the
// presenter, which must therefore hold the new ones before it makes this call. Two changed keys of
// the same button simply refresh it twice.
void OvToolBarController::onCloudConfigChanged(QMap<QString, QString> config)
{
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        const QString &key = it.key();
        if (key == QLatin1String("showMeetingRecord") || key == QLatin1String("showLiveRecord"))
            refresh(OvToolBarButtonTypeRecord);
        else if (key == QLatin1String("showShareConfig") || key == QLatin1String("showMeetingShare"))
            refresh(OvToolBarButtonTypeShare);
        else if (key == QLatin1String("enableMeetingShare"))
            refresh(OvToolBarButtonTypeInvited);
    }
}

void OvToolBarController::onConfMgmtChanged(bool disableContent, bool disableWhiteboard)
{
    if (m_contentSharingDisabled == disableContent && m_whiteboardDisabled == disableWhiteboard)
        return;
    m_contentSharingDisabled = disableContent;
    m_whiteboardDisabled = disableWhiteboard;
    refresh(OvToolBarButtonTypeShare);
}

void OvToolBarController::on_sigMeetingSettingsIsHidden(bool isHidden)
{
    // This flag is true when the menu is closed, the opposite sense to the recording and caption
    // menu flags, which is why updateDisplayMode negates it.
    m_moreMenuHidden = isHidden;
    updateDisplayMode();
}

void OvToolBarController::on_sigRecordingSelectionMenuIsShowed(bool isShowed)
{
    m_recordingMenuShown = isShowed;
    updateDisplayMode();
}

void OvToolBarController::on_sigAICaptionMenuVisible(bool isVisible)
{
    m_captionMenuVisible = isVisible;
    updateDisplayMode();
}

void OvToolBarController::on_sigIMUnreadCountDidChanged(int unreadCount)
{
    // A negative count is treated as 0 and so clears the badge.
    m_unreadCount = qMax(0, unreadCount);
    updateChatBadge();
}

void OvToolBarController::on_sigIMPermissionDidChanged(QVariantMap)
{
    updateChatBadge();
}
