#include "ovrecordsettingspage.h"

OvRecordSettingsPage::OvRecordSettingsPage(QWidget *parent)
    : OvTitledPage(
          QStringLiteral("OvRecordSettingsPage"), [] { return tr("录制"); }, parent)
{}
