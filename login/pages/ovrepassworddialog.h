#pragma once

#include "ovlogindef.h"

#include <baseframelessdialog.h>

class OvLoginTitleInput;
class OvPushButton;
class QLabel;
class QPushButton;
class QWidget;

// Makes the user set a new password before login goes on. It checks only what it can locally (the new
// password is not the old one, the two entries match) and hands the request to its owner; the rules
// themselves are the server's. Kept and reused by its owner: closing empties both fields, a record given
// while hidden takes effect at the next show, and the height follows the error lines. GUI thread only.
class OvRePasswordDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit OvRePasswordDialog(QWidget *parent);

    void setChangePassword(const OvLoginDef::OvChangePassword &changePassword);

signals:
    void sigCancelRePassword();
    void sigRePassword(const OvLoginDef::OvChangePassword &changePassword);

private slots:
    void _handlePasswordTextChanged(const QString &text);
    void _handleOkBtnClick();
    void _handleCloseOrCancelClick();
    void _handlePasswordEditStateChanged(bool editing);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void refreshTexts();
    void updateOkEnabled();
    bool checkNotOldPassword();
    bool checkPasswordsMatch();
    void fitInputArea();

    OvPushButton *m_titleBtn;
    OvPushButton *m_btClose;
    QLabel *m_passwordTips;
    QWidget *m_inputWidget;
    OvLoginTitleInput *m_inputPassword;
    OvLoginTitleInput *m_confirmPassword;
    QPushButton *m_btnOk;
    OvLoginDef::OvChangePassword m_changePassword;
    bool m_newPasswordDirty = true;
    bool m_confirmDirty = true;
    int m_inputMinimumHeight = 0;
    bool m_refreshPending = false;
};
