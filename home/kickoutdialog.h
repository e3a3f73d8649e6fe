#pragma once

#include <baseframelessdialog.h>

#include <functional>

class OvPushButton;
class QLabel;
class QPushButton;

// The last window of a forced sign-out: why the session ended, and one way out. Either button logs out
// and ends the client 200 ms later, which also ends the modal run. The engine's logout is installed once
// by the home presenter. GUI thread only.
class KickoutDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit KickoutDialog(QWidget *parent = nullptr);
    ~KickoutDialog() override;

    // authExpired: the sign-in is no longer valid; otherwise the account signed in elsewhere.
    void setReason(bool authExpired);
    void setNetworkError();
    QString text() const;

    static void setLogout(std::function<void()> logout);

public slots:
    void _onQuit();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Form;
    Form *form;
};
