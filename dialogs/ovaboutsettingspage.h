#pragma once

#include "upgradetypes.h"

#include <ovbasepagerwidget.h>

class QLabel;
class QPushButton;

// The settings window's About page: for now its title, the "new version" tag and the update-check and
// feedback buttons, which the window wires. GUI thread only.
class OvAboutSettingsPage : public OvBasePagerWidget
{
    Q_OBJECT
public:
    // Where an update check comes from: this page's button is a manual check.
    static constexpr UpgradeCheckFromType upgradeCheckFromSettings = UpgradeCheckFromManual;

    OvAboutSettingsPage(int mode, QWidget *parent);

    // Shows the tag when the flag is set; never hides it.
    void showNewVersionTag(bool show);
    void onPageCommand(int) override {}

signals:
    void sigUpButtonClicked(UpgradeCheckFromType source);
    void sigFeedBackBtnClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *title;
    QLabel *newVersionTag;
    QPushButton *upgradeButton;
    QPushButton *feedbackButton;
};
