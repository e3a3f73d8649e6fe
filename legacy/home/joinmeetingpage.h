#pragma once

#include <basepagerwidget.h>
#include <ovcloudconfiginterface.h>
#include <rooksdkqtrecords.h>
#include <rooksdkrecords.h>

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <memory>

class CallRecordItem;
class OvDialog;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTreeView;

// The older home window's join page: a number field with a join button, the camera and microphone boxes
// for joining, a banner with the next scheduled meeting, and the recent calls with the own meeting room on
// top, filtered as the user types. It dials nothing: a join is checked (the number, the one-time question
// about the default way of joining) and emitted as sigMeetingStart. GUI thread only.
class JoinMeetingPage : public BasePagerWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    explicit JoinMeetingPage(QWidget *parent = nullptr);
    ~JoinMeetingPage() override;

    void onPageCommand(int) override {}
    void onCloudConfigChanged(QMap<QString, QString> config) override;

    void reloadAvDefaults();
    bool isCameraMuteChecked() const;
    bool isMicMuteChecked() const;
    void clearMeetingNumber();
    void setAvDefaultDialogVisible(bool visible);
    QSet<QWidget *> titleBarWidgets() const;
    void refreshMyMeetingRoom(const QString &number);

    QTreeView *callList() const;
    QStandardItemModel *callModel() const { return m_callModel; }
    QSortFilterProxyModel *callFilter() const { return m_callFilter; }
    CallRecordItem *callDelegate() const { return m_callDelegate; }
    OvDialog *defaultJoinDialog() const;
    OvCallRecord currentRecord() const { return m_currentRecord; }
    // The delayed request for the latest meeting that coalesces scheduled-meeting events.
    QTimer &latestRequestTimer() { return m_latestRequestTimer; }
    bool isLatestRequestPending() const { return m_latestRequestPending; }

signals:
    void sigMeetingStart(QString callNumber, QString scheduleEventId, QString displayName);

public slots:
    void onJoinMeetingClicked();
    void onItemClicked(QModelIndex index);
    void onItemDoubleClicked(QModelIndex index);
    void onCallHistoryCallback(QList<OvCallRecord> records);
    void onLatestMeeting(RookSDK::OvTheLatestMeetingResult resp);
    void onAVDefaultSettingDidChanged(bool saveToDB);
    void onAudioDefaultDidChanged(bool isAudioMute);
    void onVideoDefaultDidChanged(bool isVideoMute);
    void on_confEnterBtn_clicked();
    void onMeetingNumberChanged(QString text);
    void onScheduleEvent(RookSDK::OvScheduleEvent event, bool live);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    bool defaultJoinGateShows() const;
    void join(const QString &number, const QString &name);
    void showDefaultJoinDialog();
    void closeDefaultJoinDialog();
    void addRecord(const OvCallRecord &record, bool top);
    void removeRecord(const QString &number);

    QString m_latestMeetingNumber;
    QString m_latestMeetingId;
    std::unique_ptr<Form> ui;
    QStandardItemModel *m_callModel = nullptr;
    QSortFilterProxyModel *m_callFilter = nullptr;
    CallRecordItem *m_callDelegate = nullptr;
    QPointer<OvDialog> m_defaultJoinDialog;
    bool m_latestRequestPending = false;
    OvCallRecord m_currentRecord;
    RookSDK::OvTheLatestMeetingResult m_latestMeeting;
    QTimer m_latestRequestTimer;
};
