#pragma once

#include <baseqstyleitemdelegate.h>

#include <QPersistentModelIndex>
#include <QRect>
#include <QString>

// The older call lists' delegates share the typed keyword they highlight.
class KeywordItemDelegate : public BaseQStyleItemDelegate
{
public:
    explicit KeywordItemDelegate(QObject *parent = nullptr);

    // The owner repaints the view when the filter left its row count unchanged.
    void setKeyword(const QString &keyword) { m_keyword = keyword; }
    QString keyword() const { return m_keyword; }

protected:
    QString m_keyword;
};

// Paints the older join page's recent calls, every pixel itself: avatar with call-kind badge, name and number
// with the keyword highlighted, the call time, and under the pointer a call button ("进入" for the own
// meeting room). Releases on a row become itemClicked or, on the button, callButtonClicked; a double click
// starts one call. Each row carries its OvCallRecord under Qt::UserRole + 1. GUI thread only.
class CallRecordItem : public KeywordItemDelegate
{
    Q_OBJECT
public:
    explicit CallRecordItem(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The hover button of a row, for painting and hit tests alike.
    static QRect buttonRect(const QRect &row, bool ownRoom);
    static constexpr int rowHeight = 52;

private:
    void drawHighlighted(QPainter *painter, const QString &text, const QRect &box) const;

    // The release that ends a double click, and a double click whose first release already called.
    bool m_doubleClickPending = false;
    QPersistentModelIndex m_calledOnRelease;
};

// Paints the rows of the older host page's history drop-down: name left, number right, the keyword
// highlighted, a hover background. Clicks keep the base behaviour. GUI thread only.
class HostMeetingItem : public KeywordItemDelegate
{
public:
    explicit HostMeetingItem(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static constexpr int rowHeight = 34;

private:
    void drawHighlighted(QPainter *painter, const QString &text, const QRect &box, Qt::Alignment align) const;
};
