#pragma once

#include <ovbasepagerwidget.h>

#include <memory>

class OvMeetingRoomChangeSet;
class OvMeetingRoomEngine;
class OvPageNotice;
struct OvMeetingRoomRecord;
class OvRecordFolder;
namespace Ui {
class OvRecordSettingsPage;
}

// The settings window's recording page: the local recordings folder, taken at once, and the room's
// cloud-recording options, sent 3000 ms after the first change or when the page hides. A refused or
// unanswered change shows the room as the server keeps it again, with the reason now or on the next showing.
// GUI thread only.
class OvRecordSettingsPage : public OvBasePagerWidget
{
    Q_OBJECT
public:
    // Takes the folder; the engine is the settings window's, shared with the meeting-room page.
    OvRecordSettingsPage(OvMeetingRoomEngine *engine, std::unique_ptr<OvRecordFolder> folder,
                         QWidget *parent);
    ~OvRecordSettingsPage() override;

    void pageWillAppear();
    void onPageCommand(int) override {}

public slots:
    void on_btn_localRecord_modifySaveAddress_clicked();
    void on_btn_localRecord_openSaveAddress_clicked();
    void recordresolutionComboBoxChanged(const QString &text, int index);

protected:
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onMeetingRoomConfig(const OvMeetingRoomRecord &room);
    void onCommitRefused(const QString &message);
    void refreshLocalGroup();
    void showFolder(const QString &path);
    void reloadUI();
    void reloadResolutionList();
    void onOptionStateChanged(int state);
    void retranslate();

    Ui::OvRecordSettingsPage *ui;
    OvMeetingRoomEngine *m_engine;
    std::unique_ptr<OvRecordFolder> m_folder;
    OvMeetingRoomChangeSet *m_changes;
    bool loaded = false;
    bool resolutionListReady = false;
    OvPageNotice *m_notice;
};
