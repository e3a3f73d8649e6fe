#pragma once

#include "ovmediamanualtype.h"

#include <ovtitledpage.h>

// The settings window's audio page: for now only its title. GUI thread only.
class OvAudioSettingsPage : public OvTitledPage
{
    Q_OBJECT
public:
    OvAudioSettingsPage(int mode, QWidget *parent);

signals:
    // Asks for the advanced media page of the microphone and speaker.
    void clickMediaManual(OvMediaManualType type);
};
