#pragma once

#include "recentmeetinginfo.h"

#include <baseframelesswidget.h>

#include <QList>
#include <QPointer>
#include <QVector>

#include <functional>

class BaseLineEdit;
class CompereWindow;
class ImageButton;
class QFrame;
class QLabel;
class QPushButton;
class QSpacerItem;
class RecentMeetingPopup;
struct OvCallRecord;

namespace ShareScreenParam {
enum OvMeetingStartType {
    StartShare = 0,
    ShareRefused = 1,
};
}
Q_DECLARE_METATYPE(ShareScreenParam::OvMeetingStartType)

// The number-entry window that shares the screen with a room or endpoint, or (host mode) opens the host
// control of a meeting. It offers earlier numbers in a drop-down filtered as the user types and shows the
// engine's refusals under the field. An answer counts only while its request is pending: one share call's
// first error, one host-address request's first answer. GUI thread only.
class OvHomeWidget_ShareScreenOrHostMeeting : public BaseFramelessWidget
{
    Q_OBJECT
public:
    struct OwnRoom
    {
        QString number;
        QString name;
    };
    using OwnRoomSource = std::function<OwnRoom()>;

    OvHomeWidget_ShareScreenOrHostMeeting(QWidget *parent, bool hostMode);
    ~OvHomeWidget_ShareScreenOrHostMeeting() override;

    void setOwnRoomSource(OwnRoomSource source);

    void releaseHistoryPopup();
    void closeOwnedPopup();
    void hideOwnedPopup();
    bool isOwnedPopupVisible() const;
    CompereWindow *compereWindow() const;

    bool isHostMode() const { return m_hostMode; }
    QString filterText() const { return m_filterText; }
    RecentMeetingPopup *historyPopup() const;
    QString warningText() const;
    // The number a host-address request waits for; empty when none is pending.
    QString pendingHostNumber() const { return m_pendingHostNumber; }

signals:
    void sigMeetingStart(const QString &meetingNumber, ShareScreenParam::OvMeetingStartType type);
    // Host mode asks the engine for the host-control address of this meeting.
    void sigRequestHostMeetingUrl(const QString &number);

public slots:
    void onCallHistoryCallback(const QList<OvCallRecord> &records);
    void textChanged(const QString &text);
    void on_pushButton_clicked();
    void onCallError(int error);
    void onHostMineMeeting();
    void onHostMeetingUrl(const QString &url, const QString &mdisplayName);
    void on_Button_close_clicked();
    void handleAllHistoryList();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void applyModeTexts();
    void showHistoryPopup(const QVector<RecentMeetingInfo> &rows);
    void onNumberClicked();
    void setWarningText(const QString &text);
    void requestHostUrl(const QString &number);
    OwnRoom ownRoom() const;

    QString m_filterText;
    bool m_hostMode;
    QVector<RecentMeetingInfo> m_history;
    QPointer<RecentMeetingPopup> m_popup;
    QPointer<CompereWindow> m_compereWindow;
    bool m_shareErrorPending = false;
    QString m_pendingHostNumber;
    OwnRoomSource m_ownRoom;

    QWidget *m_titleBar = nullptr;
    ImageButton *m_close = nullptr;
    QLabel *m_displayName = nullptr;
    QFrame *m_frame = nullptr;
    BaseLineEdit *m_number = nullptr;
    QSpacerItem *m_upperWarningSpacer = nullptr;
    QLabel *m_warning = nullptr;
    QSpacerItem *m_lowerWarningSpacer = nullptr;
    QPushButton *m_confirm = nullptr;
};
