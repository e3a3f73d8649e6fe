#pragma once

#include <ovlineeditdropbox.h>

#include <QImage>
#include <QStyledItemDelegate>

// The remembered-account rows of the login pages' drop-down: a rounded highlight, the text and a remove
// icon at the right end. A press on the icon asks for the row's removal instead of choosing the row; the
// icon reacts two pixels lower than it is drawn, where the pointer's tip lands.
class OvLoginDropListItemDelegate : public OvLineEditDropListItemDelegate
{
    Q_OBJECT
public:
    explicit OvLoginDropListItemDelegate(QObject *parent);

    void setDeletable(bool deletable) { m_deletable = deletable; }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // Where the remove icon is drawn in a row, and where a press counts as one on it.
    static QRectF deleteIconRect(const QRectF &row);
    static QRectF deleteHitRect(const QRectF &row);

signals:
    void btnClick(const QString &data, int index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QImage m_deleteIcon;
    QImage m_deleteHoverIcon;
    bool m_deletable = true;
    bool m_onDeleteIcon = false;
};

// The country rows of the country search pop-up: the name on the left, the dialling code on the right.
class OvLoginSearchListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit OvLoginSearchListItemDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The account field of the login pages: a drop-down of remembered accounts whose rows can be removed.
class OvLoginInputDropDownBox : public OvLineEditDropBox
{
    Q_OBJECT
public:
    explicit OvLoginInputDropDownBox(QWidget *parent);

    void setItemDeletable(bool deletable);

signals:
    void sigItemRemove(const QString &data, int index);
};
