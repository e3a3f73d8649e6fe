#include "ovnetmanagersettingspage.h"

OvNetManagerSettingsPage::OvNetManagerSettingsPage(int, QWidget *parent)
    : OvTitledPage(
          QStringLiteral("OvNetManagerSettingsPage"), [] { return tr("网络与服务器"); }, parent)
{}
