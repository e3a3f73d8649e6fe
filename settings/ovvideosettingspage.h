#pragma once

#include "ovmediamanualtype.h"

#include <ovbasepagerwidget.h>

class QLabel;

// The settings window's video page: for now only its title. GUI thread only.
class OvVideoSettingsPage : public OvBasePagerWidget
{
    Q_OBJECT
public:
    OvVideoSettingsPage(int mode, QWidget *parent);

    void onPageCommand(int) override {}

signals:
    // Asks for the advanced media page of the camera.
    void clickMediaManual(OvMediaManualType type);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *title;
};
