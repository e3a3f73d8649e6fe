#pragma once

#include <baseframelessdialog.h>

class BaseLineEdit;
class QLabel;
class QPushButton;

// How a typed name fares: OK stays off without a word, OK stays off with the warning, or OK is on.
enum class ModifyNameCheck { Disabled, Warning, Accepted };

// The check of a typed name: 2 to 40 characters and not the current name once trimmed; blanks only warn;
// the text as typed must consist of the allowed character classes (empty: everything is allowed).
ModifyNameCheck checkModifiedName(const QString &text, const QString &currentName, const QString &allowed);

// Collects a new display name for the meeting: OK is enabled while the text passes the rules and hands
// the trimmed text to the owner, which renames and closes the dialog. GUI thread only.
class OvModifyNameDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit OvModifyNameDialog(QWidget *parent = nullptr);

    void setName(const QString &name);
    QString currentName() const { return m_currentName; }

signals:
    void sigSureBtnClicked(const QString &inputName);

public slots:
    void on_sureBtn_clicked();
    void on_inputLine_textChanged(const QString &text);
    void on_cancelBtn_clicked();
    void on_closeBtn_clicked();

private:
    BaseLineEdit *m_input;
    QLabel *m_error;
    QPushButton *m_sureBtn;
    QString m_currentName;
};
