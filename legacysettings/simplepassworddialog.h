#pragma once

#include "olderpassworddialog.h"

// The older change-password dialog of an account outside an enterprise: as PassWordDialog, with the
// ordinary password rule (isValidPassword) and its own texts and names. GUI thread only.
class SimPlePasswordDialog : public OlderPasswordDialog
{
    Q_OBJECT
public:
    // A null engine means the process-wide adaptor's; an engine without a parent becomes the dialog's.
    explicit SimPlePasswordDialog(QWidget *parent = nullptr, OvPasswordEngine *engine = nullptr);
    ~SimPlePasswordDialog() override;

public slots:
    bool onLeNewEditingFinsh();
    bool onLeVerEditingFinsh();
    void onPasswordChangeCallback(bool isSuccess, const QString &errorMsg) override;

protected:
    Texts texts() const override;
    void retranslate() override;
};
