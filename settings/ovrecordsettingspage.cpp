#include "ovrecordsettingspage.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

OvRecordSettingsPage::OvRecordSettingsPage(QWidget *parent)
    : OvBasePagerWidget(parent)
    , title(new QLabel(this))
{
    setObjectName(QStringLiteral("OvRecordSettingsPage"));
    title->setObjectName(QStringLiteral("label_title"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addWidget(title);
    layout->addStretch();
    retranslateUi();
}

void OvRecordSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    OvBasePagerWidget::changeEvent(event);
}

void OvRecordSettingsPage::retranslateUi()
{
    title->setText(tr("录制"));
}
