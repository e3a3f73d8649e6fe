#include "ovvideosettingspage.h"

OvVideoSettingsPage::OvVideoSettingsPage(int, QWidget *parent)
    : OvTitledPage(
          QStringLiteral("OvVideoSettingsPage"), [] { return tr("视频"); }, parent)
{}
