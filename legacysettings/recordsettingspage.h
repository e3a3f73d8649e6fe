#pragma once

#include <basepagerwidget.h>
#include <ovrecordfolder.h>

#include <QPointer>

#include <memory>

class OvBubbleWidget;
class OvMeetingRoomChangeSet;
class OvMeetingRoomEngine;

// The older settings stack's recording page: the local recordings folder, taken at once, and the room's
// cloud-recording options, sent 3000 ms after the first change or at once when the page is left. A refused
// or unanswered change shows the room as the server keeps it again. GUI thread only.
class RecordSettingsPage : public BasePagerWidget
{
    Q_OBJECT
public:
    // Null engine: one on the process-wide adaptor, owned by the page (a given one is shared, not owned);
    // null folder: the recording manager's.
    explicit RecordSettingsPage(QWidget *parent = nullptr, OvMeetingRoomEngine *engine = nullptr,
                                std::unique_ptr<OvRecordFolder> folder = nullptr);
    ~RecordSettingsPage() override;

    void onPageCommand(int) override {}
    void pageWillAppear();
    void pageWillDisappear();

public slots:
    void on_btn_localRecord_modifySaveAddress_clicked();
    void on_btn_localRecord_openSaveAddress_clicked();
    void recordresolutionComboBoxChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void onMeetingRoomConfig();
    void refreshLocalRecord();
    void applyMeetingRoomConfig();
    void fillResolutionCombo();
    void onRecordOptionChanged(int state);
    void showOnlyAudioTip();
    void hideOnlyAudioTip();

    Form *form;
    OvMeetingRoomEngine *m_engine;
    std::unique_ptr<OvRecordFolder> m_folder;
    OvMeetingRoomChangeSet *m_changes;
    bool dataReady = false;
    bool resolutionReady = false;
    QPointer<OvBubbleWidget> m_audioTip;
};
