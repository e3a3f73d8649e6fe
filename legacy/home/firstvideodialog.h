#pragma once

#include <baseframelessdialog.h>

// The older home window's first-run card: it invites a new user to a first video call with the experience
// centre. Both buttons tell the home window which was chosen, then end the card with the same result.
// GUI thread only.
class FirstVideoDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit FirstVideoDialog(QWidget *parent = nullptr);
    ~FirstVideoDialog() override;

signals:
    // true: the card was only closed; false: the trial call was chosen.
    void sigCall188(bool onlyCloseCover);

private:
    struct Form;
    Form *ui;
};
