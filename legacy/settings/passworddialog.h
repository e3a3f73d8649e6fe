#pragma once

#include <baseframelessdialog.h>
#include <ovpasswordchangerequest.h>

#include <memory>

class OvPasswordEngine;
struct PasswordDialogForm;

// The older change-password dialog of an enterprise account: the new password must pass the strong rule
// and differ from the sign-in password; the engine judges the current one and its refusal shows under it.
// Only the dialog whose request is pending takes an answer, and confirm waits for it. Fields keep their
// texts between showings. GUI thread only.
class PassWordDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    // A null engine means the process-wide adaptor's; an engine without a parent becomes the dialog's.
    explicit PassWordDialog(QWidget *parent = nullptr, OvPasswordEngine *engine = nullptr);
    ~PassWordDialog() override;

    bool isAnswerPending() const { return request.pending(); }

public slots:
    void onChangeButtonClicked();
    void onPasswordChangeCallback(bool isSuccess, const QString &errorMsg);
    void _onLeCurEditingFinsh() {}
    bool onNewPasswordEditingFinsh();
    bool onVerifyPasswordEditingFinsh();
    void checkEnabledBtn();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    std::unique_ptr<PasswordDialogForm> form;
    OvPasswordEngine *engine;
    OvPasswordChangeRequest request;
};
