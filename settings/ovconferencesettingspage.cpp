#include "ovconferencesettingspage.h"

OvConferenceSettingsPage::OvConferenceSettingsPage(QWidget *parent)
    : OvTitledPage(
          QStringLiteral("OvConferenceSettingsPage"), [] { return tr("我的云会议室"); }, parent)
{}
