#pragma once

#include <baseframelessdialog.h>

class OvLineEdit;
class OvPushButton;
class QLabel;
class QPushButton;

// Asks for the enterprise e-mail address when the single-sign-on domain is not known. It only collects
// the address; its owner runs the look-up and shows a failure with setErrorText. Kept and reused by its
// owner, hidden by its own buttons. GUI thread only.
class OvLoginFindCompanyDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit OvLoginFindCompanyDialog(QWidget *parent);

    void clearInput();
    void setErrorText(const QString &text);

signals:
    void sigFindCompany(const QString &company);

private slots:
    void _handleBtnOkClicked();
    void _handleTextChanged(const QString &text);
    void _handleBtnCloseClicked();

private:
    OvPushButton *m_btnClose;
    OvLineEdit *m_input;
    QLabel *m_labelError;
    QPushButton *m_btnOk;
};
