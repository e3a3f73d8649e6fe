#pragma once

#include <QWidget>

class QLineEdit;

// Renames the local participant in the meeting. GUI thread only.
class OvModifyNameDialog : public QWidget
{
    Q_OBJECT
public:
    explicit OvModifyNameDialog(QWidget *parent = nullptr);

    // An entry with the current name; the confirm button reports the entered one.
    void setName(const QString &name);
    QString enteredName() const;

signals:
    void sigSureBtnClicked(const QString &name);

private:
    QLineEdit *m_entry = nullptr;
};
