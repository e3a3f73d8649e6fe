#pragma once

#include <ovdialog.h>

#include <functional>

// The leave and end-meeting prompt in one of four forms (0 close the window, 1 host leaving, 2 leaving,
// 3 joining another meeting). The pressed button's result goes once to the function handed over with the
// form: 0 stay, 1 leave, 2 end for everyone. Runs modally through ModalRun; the title-bar close reports
// nothing. GUI thread only.
class CloseMeetingAlert : public OvDialog
{
    Q_OBJECT
public:
    explicit CloseMeetingAlert(QWidget *parent = nullptr);
    ~CloseMeetingAlert() override;

    void showWithType(int type, const std::function<void(int)> &resultFunction);
    int type() const { return m_type; }

private slots:
    void btnClickAction(int index);

private:
    int m_type = 0;
    std::function<void(int)> m_resultFunction;
};
