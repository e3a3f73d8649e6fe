#pragma once

#include "ovmeetingroomengine.h"

#include <ovbasepagerwidget.h>
#include <ovcloudconfiginterface.h>

#include <QMap>

class OvPageNotice;
class OvMeetingRoomChangeSet;
namespace Ui {
class OvConferenceSettingsPage;
}

// The settings window's my-cloud-meeting-room page: the room as the server keeps it, loaded whenever the
// page is shown, and the user's edits of it. Name and passwords go out when saved, the options 3000 ms after
// the first change or when the page hides, the scheduled-call switch at once. Filling the widgets from the
// server records nothing; a refused or unanswered change shows the confirmed room again with the reason, now
// or on the next showing. GUI thread only.
class OvConferenceSettingsPage : public OvBasePagerWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // The engine is the settings window's, shared with the recording page.
    OvConferenceSettingsPage(OvMeetingRoomEngine *engine, QWidget *parent);
    ~OvConferenceSettingsPage() override;

    void pageWillAppear();
    void onPageCommand(int) override {}
    void onCloudConfigChanged(QMap<QString, QString> config) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void refreshView();
    void applyWatermark(int value);
    void setupContentLiveRow();
    void fillAutoMuteEntries();
    void fillCallScopeEntries(bool withContacts);
    void onMeetingRoomConfig(const OvMeetingRoomRecord &room);
    void onScheduledCallConfig(bool onlyScheduledCall, bool approvalLock);
    void onMeetingCapacity(const OvMeetingCapacity &capacity);
    QString localizedTipText() const;
    void updateUpgradeButton();
    void openUpgradeUrl();
    void onCapabilityUpdated();

    void saveRoomName();
    void cancelRoomName();
    void onRoomNameFocusChanged(bool focus);
    void saveMeetingPassword();
    void cancelMeetingPassword();
    void onMeetingPasswordFocusChanged(bool focus);
    void saveHostPassword();
    void cancelHostPassword();
    void onHostPasswordFocusChanged(bool focus);
    void showConfirmedName();
    // Puts the typed text, or takes the key back when it equals the page's record.
    void putUnlessUnchanged(const QString &key, const QVariant &value);
    void onOptionStateChanged(int state);
    void updateWatermark();
    void onDropItemClicked(const QString &text, int index);
    void onEncryptToggled(bool);
    void onRoomCommitRefused(const QString &message);
    void onScheduledCallRefused(const QString &message);

    Ui::OvConferenceSettingsPage *ui;
    OvMeetingRoomEngine *m_engine;
    OvMeetingRoomChangeSet *m_changes;
    bool viewGate = false;
    OvMeetingCapacity capacity;
    QString cloudUpgrade;
    OvPageNotice *m_notice;
};
