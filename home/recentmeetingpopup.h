#pragma once

#include "recentmeetinginfo.h"

#include <baseqstyleitemdelegate.h>

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <functional>

class QListView;
class QSvgRenderer;

// The drop-down's rows: each row's RecentMeetingInfo under Qt::UserRole + 1, made only for the rows shown.
class RecentMeetingModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(RecentMeetingRows rows);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    RecentMeetingRows m_rows;
};

// Paints one drop-down row: the shortened name on the left (cut so 150 px stay for the number), the own
// room's icon after it, the shortened number on the right, and the typed text in the theme colour "B1"
// at its first occurrence in both. The owner hands in the typed text and the own room's number.
class RecentMeetingItemDelegate : public BaseQStyleItemDelegate
{
    Q_OBJECT
public:
    struct Sources
    {
        std::function<QString()> filterText;
        std::function<QString()> ownRoomNumber;
    };
    // ignoreCaseForSplit: the highlight starts at the first occurrence ignoring case once the text contains
    // it exactly; lastPieceExtra widens the number's last piece.
    RecentMeetingItemDelegate(QObject *parent, Sources sources, bool ignoreCaseForSplit, int lastPieceExtra);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static constexpr int rowHeight = 38;

private:
    // Draws text from x in pieces: before the match, the match in "B1", the rest; returns nothing drawn
    // when the text lacks the match.
    bool drawHighlighted(QPainter *painter, const QString &text, const QString &match, int x, int y,
                         int lastExtra) const;

    Sources m_sources;
    // The own room's icon, recoloured and parsed once.
    QSvgRenderer *m_ownRoomIcon;
    bool m_ignoreCaseForSplit;
    int m_lastPieceExtra;
};

namespace JoinMeeting {
class MuItemDelegate : public RecentMeetingItemDelegate
{
    Q_OBJECT
public:
    MuItemDelegate(QObject *parent, Sources sources);
};
} // namespace JoinMeeting

namespace ShareScreenJoinMeeting {
class MuItemDelegate : public RecentMeetingItemDelegate
{
    Q_OBJECT
public:
    MuItemDelegate(QObject *parent, Sources sources);
};
} // namespace ShareScreenJoinMeeting

// The borderless drop-down under a number field: a shadowed tool window holding the rows, 38 px each, at
// most six before it scrolls by the wheel only. As a tool window it has no pop-up's grab, so it watches the
// client's input itself while it shows: Escape, or a press anywhere but on it and its field, asks its owner
// to close it. GUI thread only.
class RecentMeetingPopup : public QWidget
{
    Q_OBJECT
public:
    RecentMeetingPopup(QWidget *parent, BaseQStyleItemDelegate *delegate);

    // Places the drop-down under frame (3 px wider on each side), sized for the rows, and shows them.
    void showUnder(QWidget *frame, RecentMeetingRows rows);
    QListView *list() const { return m_list; }

    static int heightFor(int rows);

signals:
    void entryChosen(const RecentMeetingInfo &info);
    void dismissed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_frame;
    QListView *m_list;
    RecentMeetingModel *m_model;
};
