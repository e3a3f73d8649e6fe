#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The join and leave reminder of the notice banner: the latest names with their text, hidden again 3 s
// after the last one arrived. GUI thread only.
class InoutReminderView : public QWidget
{
    Q_OBJECT
public:
    explicit InoutReminderView(QWidget *parent = nullptr);

    void setReminder(const QStringList &names, const QString &text);
    QString reminderText() const;
    // Shows the reminder and starts its hide timer again.
    void showReminder();

private:
    QLabel *m_label;
    QTimer *m_hideTimer;
};
