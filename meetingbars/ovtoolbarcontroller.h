/*
 * Holds the facts the meeting toolbar depends on as plain flags and counters and answers the bar's
 * questions from them through the OvToolBarDelegate overrides. Facts come in from the window's
 * setters, from cloud configuration and from the slots; the private refresh() takes one button
 * type, while rebuild() takes none and concerns the bar as a whole. Clicks and visibility changes
 * come back from the bar through buttonClicked() and toolBarVisibilityChanged(), and
 * OvToolBarControllerDelegate is the interface for telling the window about them. The state lives
 * here rather than in the buttons, so it does not depend on which buttons the bar currently has.
 */
#pragma once

#include "ovcloudconfiginterface.h"
#include "ovtoolbardelegate.h"

#include <QObject>
#include <QVariantMap>

class OvToolBar;
class OvToolBarControllerDelegate;
class QWidget;

// The model behind the meeting window's bottom toolbar. The window sets meeting facts on it; each setter
// re-applies the affected button (or, for the mode setters, rebuilds the bar). GUI thread only.
class OvToolBarController : public QObject, public OvToolBarDelegate, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    OvToolBarController(QObject *parent, QWidget *window = nullptr);
    ~OvToolBarController() override;

    // Stores a plain pointer and takes no ownership; the delegate's protected destructor rules out
    // deleting it through this type. Nothing clears the pointer when the delegate dies, so it must
    // outlive the controller or be replaced with nullptr first.
    void setDelegate(OvToolBarControllerDelegate *delegate) { m_delegate = delegate; }
    // Null as long as m_bar has not been assigned, so callers have to allow for that.
    OvToolBar *bar() const { return m_bar; }
    QWidget *button(OvToolBarButtonType type) const;

    bool isAICaptionOn() const { return m_captionOn; }
    bool isAICaptionAvailable() const { return m_captionAvailable; }
    bool isTranscriptionOn() const { return m_transcriptionOn; }

    void setReducedMode(bool on);
    void setButtonSetFlags(bool callCentreMode, bool callCentreConnected);
    void setLiveMode(bool on);
    void setMeetingHost(bool host);
    void setNonConferenceCall(bool on);
    void setInviteHidden(bool hidden);
    void setLeaveMode(bool on);
    void setHostButtonActive(bool enabled);
    void setLayoutButtonActive(bool enabled);
    bool isLayoutButtonActive() const { return m_layoutButtonEnabled; }
    void setRecordButtonActive(bool enabled);
    void setCameraButtonActive(bool enabled);
    void setChatButtonActive(bool enabled);
    void setAICaptionEnabled(bool enabled);
    void setTranscriptionEnabled(bool enabled);
    void setRecordIdle(bool idle);
    void setRecordButtonHidden(bool hidden);
    void setParticipantCount(int count);
    void setHostButtonBadge(int number);
    void setChatBadgeEnabled(bool shown);
    void setAICaptionAvailable(bool available);
    void setAICaptionIndicator(bool shown);
    void setTranscriptionAvailable(bool available);
    void toggleAICaption();
    void toggleTranscription();
    void setAudioState(int state);
    int audioState() const { return m_audioState; }
    void setMicLevel(int energy);
    void setCameraState(bool muted);
    void setChatHidden(bool hidden);
    void setStateFlag(int bits, bool on);
    bool testStateFlag(int value) const;
    int stateMask() const { return m_stateMask; }
    void updateDisplayMode();
    void updateChatBadge();

    // OvToolBarDelegate
    int numberOfButtons(int group) override;
    OvToolBarButtonType buttonType(int index, int group) override;
    QString buttonTitle(int index, int group, OvToolBarButtonType type) override;
    QColor buttonTextColor(int index, int group, OvToolBarButtonType type) override;
    QColor buttonTextHoverColor(int index, int group, OvToolBarButtonType type) override;
    QColor buttonDisabledTextColor(int index, int group, OvToolBarButtonType type) override;
    QString buttonIcon(int index, int group, OvToolBarButtonType type) override;
    QString buttonHoverIcon(int index, int group, OvToolBarButtonType type) override;
    QString buttonDisabledIcon(int index, int group, OvToolBarButtonType type) override;
    bool isButtonEnabled(int index, int group, OvToolBarButtonType type) override;
    bool isButtonHidden(int index, int group, OvToolBarButtonType type) override;
    void buttonClicked(int index, int group, OvToolBarButtonType type) override;
    int badgeNumber(int index, int group, OvToolBarButtonType type) override;
    int badgeStyle(int index, int group, OvToolBarButtonType type) override;
    void toolBarVisibilityChanged(bool visible) override;
    QSize buttonSize(int index, int group, OvToolBarButtonType type) override;

    void onCloudConfigChanged(QMap<QString, QString> config) override;

public slots:
    void onConfMgmtChanged(bool disableContent, bool disableWhiteboard);
    void on_sigMeetingSettingsIsHidden(bool isHidden);
    void on_sigRecordingSelectionMenuIsShowed(bool isShowed);
    void on_sigAICaptionMenuVisible(bool isVisible);
    void on_sigIMUnreadCountDidChanged(int unreadCount);
    void on_sigIMPermissionDidChanged(QVariantMap map);

protected:
    bool event(QEvent *event) override;

private:
    void refresh(OvToolBarButtonType type);
    void rebuild();
    bool isInviteSwitchedOff() const;
    bool isRecordSwitchOff() const;
    bool isWindowFullScreen() const;

    // The one field without an initializer here, so the constructor has to set it. Its argument
    // defaults to nullptr, which makes a controller without a window a legal case.
    QWidget *m_window;
    OvToolBarControllerDelegate *m_delegate = nullptr;
    bool m_reducedMode = false;
    bool m_callCentreMode = false;
    bool m_callCentreConnected = false;
    bool m_contentSharingDisabled = false;
    bool m_whiteboardDisabled = false;
    bool m_liveMode = false;
    bool m_meetingHost = false;
    bool m_nonConferenceCall = false;
    bool m_hostButtonEnabled = true;
    bool m_layoutButtonEnabled = true;
    bool m_recordIdle = true;
    bool m_recordButtonEnabled = true;
    bool m_recordButtonHidden = false;
    int m_audioState = 0;
    int m_micStep = 0;
    bool m_cameraMuted = true;
    bool m_cameraButtonEnabled = true;
    bool m_leaveMode = false;
    int m_participantCount = 0;
    bool m_chatBadgeShown = false;
    int m_hostBadge = 0;
    // On, available, enabled and indicator are separate facts, and one does not answer for
    // another: the initial values describe a caption that is enabled but neither available nor on.
    bool m_captionOn = false;
    bool m_captionAvailable = false;
    bool m_captionEnabled = true;
    bool m_captionIndicator = true;
    bool m_recordingMenuShown = false;
    // Opposite sense to m_recordingMenuShown and m_captionMenuVisible: here true means closed, so
    // with no menu open the three fields read false, true and false.
    bool m_moreMenuHidden = true;
    bool m_captionMenuVisible = false;
    bool m_chatHidden = false;
    bool m_inviteHidden = false;
    bool m_transcriptionOn = false;
    bool m_transcriptionAvailable = false;
    // Starts false, unlike m_captionEnabled, so transcription has to be enabled explicitly.
    bool m_transcriptionEnabled = false;
    bool m_chatEnabled = true;
    // A bit mask, not a counter. It starts with bit 0 set, so a fresh mask is 1 and comparing it
    // with zero does not tell whether a flag was added.
    int m_stateMask = 1;
    // Kept apart from m_chatBadgeShown, so the number and the decision to show it can change
    // independently.
    int m_unreadCount = 0;
    OvToolBar *m_bar = nullptr;
};
