#include "ovaudiosettingspage.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

OvAudioSettingsPage::OvAudioSettingsPage(int, QWidget *parent)
    : OvBasePagerWidget(parent)
    , title(new QLabel(this))
{
    setObjectName(QStringLiteral("OvAudioSettingsPage"));
    title->setObjectName(QStringLiteral("label_title"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addWidget(title);
    layout->addStretch();
    retranslateUi();
}

void OvAudioSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    OvBasePagerWidget::changeEvent(event);
}

void OvAudioSettingsPage::retranslateUi()
{
    title->setText(tr("音频"));
}
