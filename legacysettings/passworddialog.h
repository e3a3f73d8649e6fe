#pragma once

#include "olderpassworddialog.h"

// The older change-password dialog of an enterprise account: the new password must pass the strong rule
// and differ from the sign-in password; the engine judges the current one and its refusal shows under it.
// Only the dialog whose request is pending takes an answer, and confirm waits for it. Fields keep their
// texts between showings. GUI thread only.
class PassWordDialog : public OlderPasswordDialog
{
    Q_OBJECT
public:
    // A null engine means the process-wide adaptor's; an engine without a parent becomes the dialog's.
    explicit PassWordDialog(QWidget *parent = nullptr, OvPasswordEngine *engine = nullptr);
    ~PassWordDialog() override;

public slots:
    bool onNewPasswordEditingFinsh();
    bool onVerifyPasswordEditingFinsh();

protected:
    Texts texts() const override;
    void retranslate() override;
};
