#pragma once

#include "sharetoolbarbutton.h"

#include <recordingcontext.h>
#include <recordingselectionmenu.h>

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class OvBubbleWidget;
class QScreen;
class QTimer;
class QVariantAnimation;
class RecordView;
class ShareMoreWidget;
class ShareToolbarInfoWidget;
class ShareToolbarMeetingInfoProvider;

// What a share-toolbar action reports: a button kind, plus 1 for the second form of a kind (participants
// as host, stop recording, camera or microphone on, resume), plus the hand-up state for kind 128; 9 to 11
// from the "more" panel; 1026 and 1027 when the pointer enters and leaves the bar.
using ShareEvent = int;

// Answers the share toolbar's action permission: false while the meeting window is minimised.
class ShareOperationButtonClickResponseDelegate
{
public:
    virtual ~ShareOperationButtonClickResponseDelegate() = default;
    virtual bool isOperationAllowed() = 0;
};

// The floating bar at the top edge of the shared screen while the user shares: meeting controls, share
// controls and an information strip. It never acts on the meeting: every action is one eventReport. It
// collapses to a 7-pixel strip 5 s after the pointer left it and expands when the pointer touches the
// strip or the bar. With window composition the container slides inside a fixed window; without it the
// bar's height is animated and the strip is a window of its own. GUI thread only.
class ShareToolbar : public QWidget,
                     public ShareOperationButtonClickResponseDelegate,
                     public RecordViewHandler
{
    Q_OBJECT
public:
    ShareToolbar(QWidget *parent, const QString &screenName, bool restricted, int shareButtonsMode,
                 bool recording);
    ~ShareToolbar() override;

    void setMeetingInfoProvider(ShareToolbarMeetingInfoProvider *provider) { m_provider = provider; }
    void setButtonEnabled(int kind, bool enabled);
    void setChatButtonEnabled(bool enabled);
    void setCameraButtonEnabled(bool enabled);
    void setMicMuted(bool micOn);
    void setCameraMuted(bool cameraOn);
    void setHandUpState(int state);
    void setMicLevel(int level);
    void setRecording(bool recording);
    void setRecordButtonVisible(bool visible);
    void setHostButton(bool host);
    void setParticipantCount(int count, bool host);
    void setParticipantsBadge(int count);
    void setChatUnreadCount(int count);
    void setInfoText(const QString &text);
    void setNetworkLevel(int level);
    // The name of the screen to live on; a name no screen has puts the bar on the primary screen.
    void setMeetingTitle(const QString &screenName);
    void setShareKind(int mode);
    void showSharePaused(bool report);
    void showShareResumed(bool report);
    void setKeepVisible(bool keep);
    // Raises the bar and, folded without a compositing manager, its information strip, a window of its own.
    void raiseWithStrip();
    void followScreen();
    QRect occupiedRect() const;

    // The child button of a kind: bit number log2(kind) in its object name.
    ShareToolbarButton *buttonForKind(int kind) const;
    bool isExpanded() const { return m_shown; }
    bool isPaused() const { return m_paused; }
    bool keepsVisible() const { return m_keepVisible; }
    QString screenName() const { return m_screenName; }
    bool hasComposition() const { return m_hasCompose; }
    bool isHideTimerRunning() const;
    ShareMoreWidget *morePanel() const { return m_morePanel; }
    ShareToolbarInfoWidget *infoWidget() const { return m_infoWidget; }
    RecordView *recordView() const { return m_recordView.get(); }
    QWidget *container() const { return m_container; }
    QWidget *infoContainer() const { return m_infoContainer; }

    // The recording view's context: the menu opens under the record button.
    RecordingContext recordingContext() override;
    bool isOperationAllowed() override;

    // Collapses or expands as the timer, the collapse button and the pointer do.
    void collapse() { _hide(); }
    void expand() { _show(); }
    void togglePauseState(bool report);

signals:
    void eventReport(ShareEvent event);

public slots:
    void
    on_sigSetupSharetoolbarRecordingSelectionMenuStates(RecordingSelectionMenu::RecordingType recordingType,
                                                        bool inRecording);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void onButtonClick(STBType kind, STBState state);
    void onRecordButton(STBState state);
    void startHideTimer();
    void dropHideTimer();
    void _show();
    void _hide();
    void placeOnScreen();
    void hoverInfo(const QPoint &globalPos);
    QScreen *chosenScreen() const;

    QTimer *m_hideTimer = nullptr;
    bool m_shown = true;
    OvBubbleWidget *m_tipBubble = nullptr;
    QString m_infoText;
    ShareMoreWidget *m_morePanel = nullptr;
    ShareToolbarMeetingInfoProvider *m_provider = nullptr;
    std::shared_ptr<RecordView> m_recordView;
    QString m_screenName;
    bool m_hasCompose;
    ShareToolbarInfoWidget *m_infoWidget = nullptr;
    bool m_keepVisible = false;
    QVariantAnimation *m_hideAnimation = nullptr;
    QVariantAnimation *m_showAnimation = nullptr;
    int m_barHeight = 0;
    int m_infoHeight = 0;
    int m_infoPinnedY = 0;
    QPointer<QScreen> m_screen;
    int m_participantsBadge = 0;
    bool m_recordButtonVisible = true;
    bool m_paused = false;
    int m_barContainerHeight = 0;
    int m_barContainerWidth = 0;
    int m_infoLayoutY = 0;
    bool m_firstShown = false;
    bool m_subscribed = false;
    int m_participantCount = 0;

    QWidget *m_content = nullptr;
    QWidget *m_container = nullptr;
    QWidget *m_optionContainer = nullptr;
    QWidget *m_buttonWidget = nullptr;
    QWidget *m_infoContainer = nullptr;
};
