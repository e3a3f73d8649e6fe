#pragma once

#include <ovloginhandover.h>

// The login's hand-over to the home and meeting windows, the upgrade controller and the application object.
class ApplicationLoginHandOver : public OvLoginHandOver
{
public:
    OvNewHomeWidget *createHomeWidget() override;
    OvLoginMeetingWindow *createMeetingWindow(bool contentOnly) override;
    void clearDownloadActed() override;
    void setSchemeHandling(bool handling) override;
    void setLoginHandedOver(bool handedOver) override;
    QWidget *createPreLoginSettingsWindow() override;
    void execAboutDialog() override;
    void execProxyDialog() override;
    void execServerConfigDialog() override;
};
