#pragma once

#include <baseframelessdialog.h>

// The login window's About window. For now an empty frame that the upgrade controller runs and feeds; its
// content follows.
class AboutDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

signals:
    // Asks the controller for an update check (source 1).
    void sigUpButtonClicked(int type);

public slots:
    void onUpgradeStateChange(int) {}
    void onDownloadPercent(int) {}
};
