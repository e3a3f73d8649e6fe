#pragma once

#include <basepagerwidget.h>
#include <ovcloudconfiginterface.h>
#include <ovmeetingroomengine.h>

#include <QPointer>

class ImageButton;
class OvBubbleWidget;
class OvMeetingRoomChangeSet;

// The older settings stack's cloud-meeting-room page: the room as the server keeps it, loaded before each
// showing, and the user's edits of it through the shared change set. Options go out 3000 ms after the
// first change, when an edit loses the focus or when the page hides; the scheduled-call switch at once.
// Filling the controls from the server records nothing. GUI thread only.
class ConferenceSettingsPage : public BasePagerWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // The page owns the engine; null: one on the process-wide adaptor.
    explicit ConferenceSettingsPage(QWidget *parent = nullptr, OvMeetingRoomEngine *engine = nullptr);
    ~ConferenceSettingsPage() override;

    void pageWillAppear();
    // Sends the pending room changes at once; the stack calls it when another page becomes current.
    void pageWillDisappear();
    void onPageCommand(int) override {}
    void onCloudConfigChanged(QMap<QString, QString> config) override;

    // The index the call-scope box shows for a stored scope.
    static int callScopeIndex(int scope, bool withContacts);

public slots:
    void onLineEditTextChanged(const QString &text);
    void onCheckBoxStateChanged(int state);
    void onComboTextChanged(const QString &text);
    void onEncryptToggled(bool);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void updateUi();
    void setWatermarkBoxes(int value);
    void updateContentLiveSection();
    void setScheduledCallBox(bool checked);
    void onMeetingRoomConfig(const OvMeetingRoomRecord &room);
    void onScheduledCallConfig(bool onlyScheduledCall, bool approvalLock);
    void onMeetingCapacity(const OvMeetingCapacity &capacity);
    void updateUpgradeButton();
    void openUpgradeAddress();
    void onCapabilityUpdated();
    void onRoomCommitRefused();
    void onScheduledCallRefused();
    void fillComboTexts();
    void watchTip(ImageButton *button, int kind);
    void showTipBubble(ImageButton *button, int kind);
    void closeTipBubble(ImageButton *button, int kind);
    QPointer<OvBubbleWidget> &bubbleOf(int kind);

    Form *form;
    OvMeetingRoomEngine *m_engine;
    OvMeetingRoomChangeSet *m_changes;
    OvMeetingCapacity m_capacity;
    bool m_handlersEnabled = false;
    bool m_withContacts = false;
    QString m_cloudUpgrade;
    QPointer<OvBubbleWidget> m_sharedBubble;
    QPointer<OvBubbleWidget> m_contentBubble;
    QPointer<OvBubbleWidget> m_scheduledCallBubble;
};
