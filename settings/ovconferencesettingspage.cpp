#include "ovconferencesettingspage.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

OvConferenceSettingsPage::OvConferenceSettingsPage(QWidget *parent)
    : OvBasePagerWidget(parent)
    , title(new QLabel(this))
{
    setObjectName(QStringLiteral("OvConferenceSettingsPage"));
    title->setObjectName(QStringLiteral("label_title"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addWidget(title);
    layout->addStretch();
    retranslateUi();
}

void OvConferenceSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    OvBasePagerWidget::changeEvent(event);
}

void OvConferenceSettingsPage::retranslateUi()
{
    title->setText(tr("我的云会议室"));
}
