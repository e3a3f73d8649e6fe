#pragma once

#include <ovtitledpage.h>

// The settings window's recording page: for now only its title. GUI thread only.
class OvRecordSettingsPage : public OvTitledPage
{
    Q_OBJECT
public:
    explicit OvRecordSettingsPage(QWidget *parent);

    // The window brings the page up; it has nothing to load yet.
    void pageWillAppear() {}
};
