#pragma once

#include <ovtitledpage.h>

// The settings window's network and server page: for now only its title. GUI thread only.
class OvNetManagerSettingsPage : public OvTitledPage
{
    Q_OBJECT
public:
    // mode 0: before sign-in, 1: signed in.
    OvNetManagerSettingsPage(int mode, QWidget *parent);

signals:
    void sigLogout();
};
