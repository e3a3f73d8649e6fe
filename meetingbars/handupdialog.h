#pragma once

#include <baseframelessdialog.h>

class QLabel;
class QPushButton;

// The hint shown when the user presses a microphone button while the host has muted everyone: the user
// has to raise a hand in the meeting window. Its owner places it, runs it modally and deletes it; either
// button hides it, which ends the modal run. GUI thread only.
class HandupDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit HandupDialog(QWidget *parent = nullptr);

    QLabel *messageLabel() const { return m_message; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *closeButton() const { return m_close; }

private slots:
    void on_btn_confirm_clicked();
    void on_btn_close_clicked();

private:
    QLabel *m_message;
    QPushButton *m_confirm;
    QPushButton *m_close;
};
