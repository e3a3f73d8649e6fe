#pragma once

#include <basepagerwidget.h>
#include <rooksdkqtrecords.h>

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QSet>

#include <memory>

class CompereWindow;
class HostMeetingItem;
class QListView;
class QSortFilterProxyModel;
class QStandardItemModel;
namespace RookSDK {
struct OvCloudMeetingRoomResult;
}

// The older home window's host page: a number field with a drop-down of recent calls filtered as the user
// types, and the user's own meeting room. Hosting asks the engine for the room's host-control address and
// opens it in one host-control window, titled with the room's name and number. GUI thread only.
class HostMeetingPage : public BasePagerWidget
{
    Q_OBJECT
public:
    explicit HostMeetingPage(QWidget *parent = nullptr);
    ~HostMeetingPage() override;

    void onPageCommand(int) override {}

    QSet<QWidget *> titleBarWidgets() const;
    void closeCompereWindow();
    void releaseCompereWindow();
    void hideCompereWindow();
    bool isCompereWindowVisible() const;
    void refreshRoomNumber();

    CompereWindow *compereWindow() const;
    QListView *historyList() const { return m_historyList; }
    QSortFilterProxyModel *historyFilter() const { return m_historyFilter; }
    QStandardItemModel *historyModel() const { return m_historyModel; }
    HostMeetingItem *historyDelegate() const { return m_historyDelegate; }
    bool isHostUrlPending() const { return bool(m_hostUrlConnection); }

public slots:
    void onTextChanged(const QString &arg);
    void onListViewDidClicked(const QModelIndex &index);
    void onHostMeeting();
    void onHostMineMeeting();
    void onUpdateUserProfile();
    void onHostMeetingUrl(const QString &url, const QString &mdisplayName);
    void onConfConfigJson(const RookSDK::OvCloudMeetingRoomResult &result);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    QListView *historyListView();
    void showHistoryList(bool show);
    void resetHistoryModel();
    void setCallHistory(const QList<OvCallRecord> &records);
    void requestHostUrl(const QString &number);
    void setArrowIcons(bool up);

    std::unique_ptr<Form> ui;
    QPointer<CompereWindow> m_compere;
    QStandardItemModel *m_historyModel = nullptr;
    QSortFilterProxyModel *m_historyFilter = nullptr;
    QListView *m_historyList = nullptr;
    HostMeetingItem *m_historyDelegate = nullptr;
    QMetaObject::Connection m_hostUrlConnection;
    // The entry last chosen from the drop-down: the list's current entry, which typing does not move.
    OvCallRecord m_chosenRecord;
};
