#pragma once

#include "ovmediamanualtype.h"

#include <ovtitledpage.h>

// The settings window's video page: for now only its title. GUI thread only.
class OvVideoSettingsPage : public OvTitledPage
{
    Q_OBJECT
public:
    OvVideoSettingsPage(int mode, QWidget *parent);

signals:
    // Asks for the advanced media page of the camera.
    void clickMediaManual(OvMediaManualType type);
};
