#pragma once

#include <basewidget.h>

#include <QList>
#include <QPair>

class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

// The last four joins and leaves in the meeting window's notice area, each the participant's name in the
// accent colour and " 加入了会议" or " 离开了会议". A pill button folds the lines away or opens them again.
// Ten seconds after the last reminder, fold or show the panel hides and forgets its lines. A double click
// goes to the window beneath. GUI thread only.
class InoutReminderView : public BaseWidget
{
    Q_OBJECT
public:
    explicit InoutReminderView(QWidget *parent);

    // kind "out": left; anything else: joined.
    void addReminder(const QString &name, const QString &kind);
    void updateView();
    bool isExpanded() const { return m_expanded; }
    // The lines, oldest first: label width and rich text.
    QList<QPair<int, QString>> lines() const { return m_lines; }
    QLabel *rowLabel(int row) const;
    // The height from the top down to the last row in use (the button alone when folded).
    int usedHeight() const;

signals:
    void sigShowHideAction(bool isShow);

public slots:
    void onInoutTimerEvent();

protected:
    void showEvent(QShowEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setLineOnRow(int row, const QPair<int, QString> &line);
    QPair<int, QString> buildLine(int row, const QString &name, const QString &suffix) const;
    void showUnfolded();
    void showFolded();
    void applyLook();
    void restartExpiry();

    QVBoxLayout *m_layout;
    QPushButton *m_button;
    QWidget *m_inout;
    QList<QWidget *> m_rows;
    QList<QLabel *> m_labels;
    bool m_expanded = true;
    QList<QPair<int, QString>> m_lines;
    QTimer *m_expiry;
};
