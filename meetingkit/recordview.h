#pragma once

#include "recordingcontext.h"
#include "recordingselectionmenu.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include <ovdialog.h>
class RecordPresenter;

// What the meeting window asks its recording view to do (bus event "sigRecordingAction").
enum RecordingAction {
    RecordingStartLocal = 0,
    RecordingStopLocal = 1,
    RecordingStartCloud = 2,
    RecordingStopCloud = 3
};
Q_DECLARE_METATYPE(RecordingAction)

// The user's side of recording for one window: shows the local/cloud menu at the record button, asks about
// a running cloud recording when the user leaves, shows the audio-only notice and relays menu choices. The
// meeting window's view acts; the share toolbar's view hands its choices to the share toolbar. GUI thread.
class RecordView : public QObject
{
    Q_OBJECT
public:
    RecordView(bool shareToolbarMode, RecordViewHandler *handler);
    // Tests hand in a presenter built on their own adaptor.
    RecordView(bool shareToolbarMode, RecordViewHandler *handler, std::shared_ptr<RecordPresenter> presenter);
    ~RecordView() override;

    void showRecordingSelectionMenu(bool onlyIfVisible);
    void hideRecordingSelectionMenu();
    bool isRecordingSelectionMenuVisible() const;
    void refreshToolBarPolicy();
    void confirmLeaveWhileRecording(bool endForAll, int endpointCount, bool onHold, QWidget *dialogParent,
                                    QWidget *centreOver);
    void refreshLocalRecordLayout();
    // Every click of the bottom toolbar, called directly by the meeting window.
    void on_sigToolBarClickEvent(int type);
    // Whether the record information asks for the audio-only notice.
    static bool isAudioOnlyRecording(const QString &recordInfo);

    RecordingSelectionMenu *menu() const { return m_menu; }
    OvDialog *leavePrompt() const { return m_leavePrompt; }
    OvDialog *audioOnlyNotice() const { return m_audioOnlyNotice; }
    RecordPresenter *presenter() const { return m_presenter.get(); }

    bool event(QEvent *event) override;

public slots:
    void on_sigSetupRecordingSelectionMenuStates(RecordingSelectionMenu::RecordingState state);
    void on_sigShowCloseCloudRecordDialog(bool isShow);
    void on_sigAICaptionViewRaised(bool raised);
    void on_sigSetMeetingwindowRecordAction(QString type, bool flag);
    void on_sigRecordingAction(RecordingAction type);
    void on_sigShowRecordModelDialog(QString recordInfo);
    void on_sigUpdateCloudRecordingStateWhenAcceptedCall(bool accepted);

private:
    RecordingContext context() const;
    void publishMenuShown(bool shown);
    void onLocalRecordStatusChanged(bool isInRecord);
    void publishCloseMeeting(bool endForAll);

    std::shared_ptr<RecordPresenter> m_presenter;
    RecordViewHandler *m_handler;
    // Parented to the owner's dialog parent, which may go first: held weakly, deleted here if still alive.
    QPointer<RecordingSelectionMenu> m_menu;
    QPointer<OvDialog> m_leavePrompt;
    bool m_shareToolbarMode;
    QPointer<OvDialog> m_audioOnlyNotice;
    bool m_statusRelayed = false;
};
