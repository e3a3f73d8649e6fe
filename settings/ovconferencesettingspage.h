#pragma once

#include <ovtitledpage.h>

// The settings window's meeting-room page: for now only its title. GUI thread only.
class OvConferenceSettingsPage : public OvTitledPage
{
    Q_OBJECT
public:
    explicit OvConferenceSettingsPage(QWidget *parent);

    // The window brings the page up; it has nothing to load yet.
    void pageWillAppear() {}
};
