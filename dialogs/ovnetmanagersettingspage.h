#pragma once

#include <ovbasepagerwidget.h>

class QLabel;

// The settings window's network and server page: for now only its title. GUI thread only.
class OvNetManagerSettingsPage : public OvBasePagerWidget
{
    Q_OBJECT
public:
    // mode 0: before sign-in, 1: signed in.
    OvNetManagerSettingsPage(int mode, QWidget *parent);

    void onPageCommand(int) override {}

signals:
    void sigLogout();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *title;
};
