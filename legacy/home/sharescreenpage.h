#pragma once

#include <basepagerwidget.h>
#include <baseqstyleitemdelegate.h>
#include <recentmeetinginfo.h>

#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QVector>

#include <memory>

class QAbstractItemModel;
class QListView;
class ShareScreenPage;
struct OvCallRecord;

namespace ShareScreenA {
// Paints one row of the share page's drop-down: name left and number right, the page's typed text
// highlighted in both.
class MuItemDelegate : public BaseQStyleItemDelegate
{
    Q_OBJECT
public:
    MuItemDelegate(const ShareScreenPage *page, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static constexpr int rowHeight = 34;

private:
    const ShareScreenPage *m_page;
};
} // namespace ShareScreenA

// The older home window's share-screen page: a number field whose drop-down offers the own meeting room and
// the recent calls (narrowed while typing), and a start button that hands the number to the home window. The
// first call error after a start tells whether sharing to that number is refused. GUI thread only.
class ShareScreenPage : public BasePagerWidget
{
    Q_OBJECT
public:
    enum MeetingStartType {
        StartShare = 0,
        ShareRefused = 1,
    };
    Q_ENUM(MeetingStartType)

    // A parent that emits sigStackCurrentIndexChanged(int, int) clears the page on every navigation.
    explicit ShareScreenPage(QWidget *parent = nullptr);
    ~ShareScreenPage() override;

    void onPageCommand(int) override {}

    void closeHistoryPopup();
    void showHistoryPopup(QAbstractItemModel *model);
    QSet<QWidget *> titleBarWidgets() const;

    QString filterText() const { return _filterText; }
    QListView *historyPopup() const { return _historyPopup; }
    const QVector<RecentMeetingInfo> &history() const { return _history; }
    bool isWatchingCallError() const { return bool(m_callErrorConnection); }

signals:
    void sigMeetingStart(QString meetingNumber, ShareScreenPage::MeetingStartType type);

public slots:
    void onCallHistoryCallback(QList<OvCallRecord> records);
    void on_arrow_buttton_clicked();
    void textChanged(QString text);
    void on_pushButton_clicked();
    void homeStackCurrentIndexChanged(int outStackIndex, int confStackIndex);
    void onCallError(int error);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void onHistoryItemClicked(const QModelIndex &index);
    void setArrowIcons(bool up);
    void setPlaceholder();

    std::unique_ptr<Form> ui;
    QString _filterText;
    QVector<RecentMeetingInfo> _history;
    QListView *_historyPopup = nullptr;
    QMetaObject::Connection m_callErrorConnection;
};
