#pragma once

#include "ovpasswordchangerequest.h"

#include <baseframelessdialog.h>

#include <memory>

class OvPasswordEngine;

// Changes the signed-in account's password: current, new and repeated. The new one must pass the rule in
// force (the strong rule when built with the flag) and differ from the sign-in password; the engine judges
// the current one and its refusal shows under it. One request at a time: confirm waits for the answer.
// GUI thread only.
class OvSimPlePasswordDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    // A null engine means the process-wide adaptor's; an engine without a parent becomes the dialog's.
    OvSimPlePasswordDialog(bool strongPassword, QWidget *parent, OvPasswordEngine *engine = nullptr);
    ~OvSimPlePasswordDialog() override;

    bool isStrongPassword() const { return strongPassword; }
    bool isAnswerPending() const { return request.pending(); }

public slots:
    void onChangeButtonClicked();
    void onPasswordChangeCallback(bool isSuccess, const QString &errorMsg);
    bool onLeNewEditingFinsh();
    bool onLeVerEditingFinsh();
    void checkEnabledBtn();
    bool passwordCheckIsStrong(const QString &pwd) const;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Form;

    QString ruleHint() const;

    std::unique_ptr<Form> form;
    OvPasswordEngine *engine;
    bool strongPassword;
    OvPasswordChangeRequest request;
};
