#pragma once

#include "ovmediamanualtype.h"

#include <ovbasepagerwidget.h>

class QLabel;

// The settings window's audio page: for now only its title. GUI thread only.
class OvAudioSettingsPage : public OvBasePagerWidget
{
    Q_OBJECT
public:
    OvAudioSettingsPage(int mode, QWidget *parent);

    void onPageCommand(int) override {}

signals:
    // Asks for the advanced media page of the microphone and speaker.
    void clickMediaManual(OvMediaManualType type);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *title;
};
