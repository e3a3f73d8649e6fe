#include "ovvideosettingspage.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

OvVideoSettingsPage::OvVideoSettingsPage(int, QWidget *parent)
    : OvBasePagerWidget(parent)
    , title(new QLabel(this))
{
    setObjectName(QStringLiteral("OvVideoSettingsPage"));
    title->setObjectName(QStringLiteral("label_title"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addWidget(title);
    layout->addStretch();
    retranslateUi();
}

void OvVideoSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    OvBasePagerWidget::changeEvent(event);
}

void OvVideoSettingsPage::retranslateUi()
{
    title->setText(tr("视频"));
}
