/*
 * Combines an edit field with an arrow, a pop-up list and a row delegate into an editable combo
 * box. The delegate turns mouse input into row clicks, and delegate, list and box each have a
 * sigItemClick signal with the same text and index arguments, so a click keeps one shape at each
 * level. The box holds its own entries and current text while the list holds an item model, so the
 * two have to be kept in step when entries change. Another row look comes from deriving from the
 * delegate class and handing the object to setItemDelegate.
 */
#pragma once

#include "ovpopwidget.h"

#include <QFrame>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QVariant>

class OvLineEdit;
class OvPushButton;
class QListView;
class QStandardItemModel;

// One entry of a drop-down box: the shown text and a payload.
struct OvLineDropBoxData
{
    QString text;
    QVariant data;
};
// Lets an entry travel inside a QVariant, the element type of the list that setDropListData takes.
Q_DECLARE_METATYPE(OvLineDropBoxData)

// Draws the rows of a drop-down list (32 px high) and reports a left press on a row as a click.
class OvLineEditDropListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit OvLineEditDropListItemDelegate(QObject *parent = nullptr);

    // Only stores the row and asks for no repaint, so the view has to be updated before the change
    // shows.
    void setCurrentRow(int row) { m_currentRow = row; }
    int currentRow() const { return m_currentRow; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void sigItemClick(const QString &data, int index);

public slots:
    virtual void onHoverChanged(const QMouseEvent *event, QStyleOptionViewItem option, QModelIndex index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool isHighlighted(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    // -1 matches no row, because model rows count from 0.
    int m_currentRow = -1;
};

// The plain row look; with right eliding it reports the full text of a cut entry under the mouse.
class OvLineEditDropSimpleListDelegate : public OvLineEditDropListItemDelegate
{
    Q_OBJECT
public:
    explicit OvLineEditDropSimpleListDelegate(QObject *parent = nullptr);

    void setElideMode(Qt::TextElideMode mode) { m_elideMode = mode; }
    Qt::TextElideMode elideMode() const { return m_elideMode; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

signals:
    void sigMoreInfoHoverChanged(const QPoint &point, const QString &key);

public slots:
    void onHoverChanged(const QMouseEvent *event, QStyleOptionViewItem option, QModelIndex index) override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    // This and rowFont use no state of the delegate, so painting and the test for a cut text can
    // share one width and font. Measured differently, the test would disagree with what is drawn.
    static QRect textArea(const QRect &row);
    static QFont rowFont();
    void clearReport();

    Qt::TextElideMode m_elideMode = Qt::ElideNone;
    // A persistent index follows its row when others are inserted or removed and turns invalid
    // when the row goes, where a plain QModelIndex could point at the wrong entry.
    QPersistentModelIndex m_reported;
};

// The pop-up list of a drop-down box.
class OvLineEditDropListView : public OvPopWidget
{
    Q_OBJECT
public:
    explicit OvLineEditDropListView(QWidget *parent = nullptr);

    void setListData(const QList<OvLineDropBoxData> &entries);
    void setItemDelegate(OvLineEditDropListItemDelegate *delegate);
    OvLineEditDropListItemDelegate *itemDelegate() const { return m_delegate; }
    void setCurrentRow(int row);
    void adjustHeight();
    QListView *listView() const { return m_listView; }

    void popup(QWidget *anchor, int direction, int bottomLimit) override;

signals:
    void sigItemClick(const QString &data, int index);

public slots:
    // Takes the same arguments as the delegate's sigItemClick, so that signal can be connected
    // straight to it.
    void _handleItemClick(const QString &data, int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListView *m_listView;
    QStandardItemModel *m_model;
    OvLineEditDropListItemDelegate *m_delegate = nullptr;
};

// The combo box: a line edit with an arrow that opens a pop-up list of entries.
class OvLineEditDropBox : public QFrame
{
    Q_OBJECT
public:
    explicit OvLineEditDropBox(QWidget *parent = nullptr);
    ~OvLineEditDropBox() override;

    void setDropListData(const QVariantList &values);
    QList<OvLineDropBoxData> dropListData() const { return m_entries; }
    OvLineDropBoxData dropListItem(int index) const;
    void refreshDropList();
    void setText(const QString &text);
    // Returns the stored text and does not ask the edit field, so code that changes the field has
    // to update m_currentText too.
    QString text() const { return m_currentText; }
    void setCurrentIndex(int index);
    void setPlaceholderText(const QString &text);
    void setReadOnly(bool on);
    // Only stores the mode. The delegate has an elide mode of its own, which this call leaves as
    // it is.
    void setElideMode(int mode) { m_elideMode = mode; }
    void setHideOnWheel(bool on) { m_hideOnWheel = on; }
    void setPopDirection(int direction) { m_direction = direction; }
    void setItemDelegate(OvLineEditDropListItemDelegate *delegate);
    void setCursorPosition(int position);
    // Hides the non-virtual QWidget functions of the same name: a call through a QWidget pointer
    // skips this one, and the form with two ints is not found on the box.
    void setMinimumSize(const QSize &size);
    void setCustomStyleSheet(const QString &extra);
    // Answers from the flag, not from the list's visibility, so code that shows or hides the list
    // has to keep m_expanded right.
    bool isExpanded() const { return m_expanded; }
    OvLineEditDropListView *dropListView() const { return m_list; }

    QSize sizeHint() const override;

signals:
    void sigItemClick(const QString &data, int index);
    void sigEditTextChanged(const QString &text);

public slots:
    void _handleTextChanged(const QString &text);
    void _handleTextEdited(const QString &text);
    void _handleEditStateChanged(bool editing);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void toggleList();
    void handleListVisible(bool visible);
    void handleItemClick(const QString &text, int index);
    void showText(const QString &text);
    void markCurrentRow();
    void setArrowExpand(bool on);

    OvLineEdit *m_edit;
    OvPushButton *m_arrow;
    OvLineEditDropListView *m_list;
    bool m_expanded = false;
    QList<OvLineDropBoxData> m_entries;
    QString m_styleSheet;
    bool m_customStyled = false;
    bool m_hideOnWheel = false;
    int m_elideMode = Qt::ElideNone;
    QString m_currentText;
    int m_direction = OvPopWidget::PopDirection_Bottom;
};
