#pragma once

#include <ovbasepagerwidget.h>

class QLabel;

// The settings window's meeting-room page: for now only its title. GUI thread only.
class OvConferenceSettingsPage : public OvBasePagerWidget
{
    Q_OBJECT
public:
    explicit OvConferenceSettingsPage(QWidget *parent);

    // The window brings the page up; it has nothing to load yet.
    void pageWillAppear() {}
    void onPageCommand(int) override {}

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *title;
};
