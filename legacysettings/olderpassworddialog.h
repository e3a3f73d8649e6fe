#pragma once

#include "passworddialogform.h"

#include <baseframelessdialog.h>
#include <ovpasswordchangerequest.h>
#include <ovpasswordrules.h>

#include <memory>

class OvPasswordEngine;

// What both older change-password dialogs do alike on their common form: the new password judged by the
// dialog's rule and unlike the sign-in password, the repeat compared, one request sent at a time and only
// its answer taken, a refusal shown under the current password. Each dialog brings its names, rule and
// texts. GUI thread only.
class OlderPasswordDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    ~OlderPasswordDialog() override;

    bool isAnswerPending() const { return request.pending(); }

public slots:
    void checkEnabledBtn();
    void onChangeButtonClicked();
    virtual void onPasswordChangeCallback(bool isSuccess, const QString &errorMsg);

protected:
    // The lines a dialog words in its own translation context.
    struct Texts
    {
        QString sameAsSignIn;
        QString breaksRule;
        QString wrongCurrent;
    };

    // A null engine means the process-wide adaptor's; an engine without a parent becomes the dialog's.
    OlderPasswordDialog(QWidget *parent, OvPasswordEngine *engine, const PasswordDialogForm::Names &names,
                        QSize size, PasswordRule rule);

    virtual Texts texts() const = 0;
    virtual void retranslate() = 0;
    // The new password's and the repeat's checks when their fields are left; true when they pass.
    bool checkNewPassword();
    bool checkRepeat();

    void changeEvent(QEvent *event) override;

    std::unique_ptr<PasswordDialogForm> form;
    OvPasswordEngine *engine;

private:
    PasswordRule rule;
    OvPasswordChangeRequest request;
};
