#include "ovaudiosettingspage.h"

OvAudioSettingsPage::OvAudioSettingsPage(int, QWidget *parent)
    : OvTitledPage(
          QStringLiteral("OvAudioSettingsPage"), [] { return tr("音频"); }, parent)
{}
