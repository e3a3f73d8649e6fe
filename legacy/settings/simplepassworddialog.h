#pragma once

#include <baseframelessdialog.h>
#include <ovpasswordchangerequest.h>

#include <memory>

class OvPasswordEngine;
struct PasswordDialogForm;

// The older change-password dialog of an account outside an enterprise: as PassWordDialog, with the
// ordinary password rule (isValidPassword) and its own texts and names. GUI thread only.
class SimPlePasswordDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    // A null engine means the process-wide adaptor's; an engine without a parent becomes the dialog's.
    explicit SimPlePasswordDialog(QWidget *parent = nullptr, OvPasswordEngine *engine = nullptr);
    ~SimPlePasswordDialog() override;

    bool isAnswerPending() const { return request.pending(); }

public slots:
    void onChangeButtonClicked();
    void onPasswordChangeCallback(bool isSuccess, const QString &errorMsg);
    void _onLeCurEditingFinsh() {}
    bool onLeNewEditingFinsh();
    bool onLeVerEditingFinsh();
    void checkEnabledBtn();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    std::unique_ptr<PasswordDialogForm> form;
    OvPasswordEngine *engine;
    OvPasswordChangeRequest request;
};
