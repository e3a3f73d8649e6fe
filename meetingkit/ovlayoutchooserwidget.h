#pragma once

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class OvLayoutChooserItemWidget;
class QLabel;

// The pop-up above the layout button: a title and up to six layout choices, the one in force selected.
// While shown it watches the application's mouse presses and hides on one outside itself and its anchor,
// and on Esc in its window or its anchor's.
// GUI thread only.
class OvLayoutChooserWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OvLayoutChooserWidget(QWidget *parent = nullptr);

    void setAnchor(QWidget *anchor) { m_anchor = anchor; }
    // Shows the items of the listed modes 0 to 6, in their fixed order; larger modes are skipped.
    void setModes(const QList<int> &modes);
    // 0 and 2 share one item.
    void setCheckedMode(int mode);
    int checkedMode() const;
    // Shows and places the pop-up above the anchor 100 ms later.
    void showDelayed();
    OvLayoutChooserItemWidget *item(const QString &objectName) const;

public slots:
    void onChooseItem(int layoutMode);

signals:
    void sigChooseLayout(int layoutMode);
    void sigVisibleChanged(bool visible);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void placeAboveAnchor();
    bool inOwnWindows(QObject *object) const;
    OvLayoutChooserItemWidget *itemForMode(int mode) const;

    QLabel *m_title;
    QWidget *m_row;
    QWidget *m_spacer;
    QLabel *m_line;
    QList<OvLayoutChooserItemWidget *> m_items; // in the fixed order; index = mode, gallery last
    OvLayoutChooserItemWidget *m_selected = nullptr;
    QPointer<QWidget> m_anchor;
    bool m_filtering = false;
    // A show still pending when the chooser is closed must not bring it back.
    QTimer m_showTimer;
};
