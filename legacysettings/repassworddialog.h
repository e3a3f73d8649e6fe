#pragma once

#include <baseframelessdialog.h>

#include <memory>

class PasswordResetEngine;

// Makes a user who has just signed in replace a password the administrator no longer accepts, or an
// initial one, before going on. It checks the new password locally, sends the change in the form the
// sign-in's mode asks for and reports the outcome with sgPasswordChange; leaving it after an
// initial-password sign-in, by cancel or close, signs the user out. Only its own request's answer counts,
// and the new password travels only with its success. Run modally by its opener. GUI thread only.
class RePasswordDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    // loginMode: 0 the sign-in used account and password, 1 a verification code. sendCode: with an
    // initial password a password-mode change carries the code. A null engine means the process-wide
    // adaptor's; an engine without a parent becomes the dialog's.
    RePasswordDialog(const QString &account, const QString &password, const QString &code, int loginMode,
                     bool sendCode, QWidget *parent = nullptr, PasswordResetEngine *engine = nullptr);
    ~RePasswordDialog() override;

    bool isAnswerPending() const { return answerPending; }

signals:
    void sgPasswordChange(bool isSuccess, const QString &curPWD, const QString &curAccount);

public slots:
    bool onNewPasswordEditingFinsh();
    bool onVerifyPasswordEditingFinsh();
    void onNewPasswordEdit(const QString &text);
    void onVerPasswordEdit(const QString &text);
    void onChangeButtonClicked();
    void onPasswordChangeCallback(bool isSuccess, const QString &errorMsg);
    void on_switch_toggled(bool checked);
    void onCancleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Form;

    std::unique_ptr<Form> form;
    QString account;
    QString password;
    QString code;
    int loginMode;
    bool sendCode;
    PasswordResetEngine *engine;
    bool answerPending = false;
    // The password of the pending change: the one the answer accepts, whatever the field holds by then.
    QString requested;
};
