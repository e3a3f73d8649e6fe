/*
 * Builds a page that only sets its object name, so that style sheets and findChild can address it.
 */
#include "recordsettingspage.h"

RecordSettingsPage::RecordSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("RecordSettingsPage"));
}

void RecordSettingsPage::pageWillAppear() {}

void RecordSettingsPage::pageWillDisappear() {}
