#pragma once

#include "schedulemeetingnotice.h"

#include <baseframelessdialog.h>
#include <h5loadwidget.h>

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>

// What the meeting's detail page needs to know of the signed-in user.
struct ScheduleDetailPage
{
    QString address;
    bool userInEnterprise = false;
    QString securityKey;
};

// One line of the notice: its text is the prefix with its trailing blanks and the value, as the translations
// give them; it draws the value at the column after the widest prefix of its block, so that the values line
// up in any font.
class ScheduleFieldLabel : public QLabel
{
public:
    using QLabel::QLabel;

    void setField(const QString &prefix, const QString &value);
    // The prefixes of every line of the block.
    void setColumnPrefixes(const QStringList &prefixes);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int valueColumn() const;

    QString m_prefix;
    QString m_value;
    QStringList m_prefixes;
};

// The small notice that a scheduled meeting is about to start: subject, time span and organiser with
// "我知道了", "查看详情" and "加入会议". It only reports the choice; joining, closing it and opening the
// meetings page are its owner's. GUI thread only.
class ScheduleMeetingDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    // useAllMeetingsPage: "查看详情" asks the owner for the all-meetings page instead of opening its own.
    ScheduleMeetingDialog(const ScheduleMeetingNotice &info, QWidget *parent, bool useAllMeetingsPage,
                          const ScheduleDetailPage &detailPage = ScheduleDetailPage());
    ~ScheduleMeetingDialog() override;

    // Runs the notice modally over window, which also becomes the detail window's parent.
    int execOverWindow(QWidget *window);
    // Keeps the new record and loads its detail page into an open detail window.
    void updateScheduleInfo(const ScheduleMeetingNotice &info);
    bool isDetailOpen() const { return m_detailOpen; }
    H5LoadWidget *detailWindow() const { return m_detailWindow; }
    ScheduleMeetingNotice scheduleInfo() const { return m_info; }

    // The detail page of a meeting; the key travels only inside this address.
    static QString detailUrl(const ScheduleDetailPage &page, int random, const QString &locale,
                             const QString &scheduleId);

signals:
    void sigmeetingStart(const QString &meetingNumber, const QString &scheduledMeetingId);
    void sigScheduleDialogClose();
    void sigOpenNewHomeAllMeeting(const QString &scheduleID);

public slots:
    void on_join_button_clicked();
    void on_detail_button_clicked();
    void on_close_button_clicked();
    void on_ikonw_button_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    QString currentDetailUrl(bool forLog) const;

    ScheduleMeetingNotice m_info;
    ScheduleDetailPage m_detailPage;
    bool m_useAllMeetingsPage;
    bool m_detailOpen = false;
    QPointer<QWidget> m_coveredWindow;
    QPointer<H5LoadWidget> m_detailWindow;
    ScheduleFieldLabel *m_timeLabel = nullptr;
    ScheduleFieldLabel *m_titleLabel = nullptr;
    ScheduleFieldLabel *m_hostLabel = nullptr;
};

// Places widget in the bottom-right corner of the default screen's free area and shows it without
// blocking.
void showAtScreenBottomRight(QWidget *widget);
