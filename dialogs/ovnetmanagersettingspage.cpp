#include "ovnetmanagersettingspage.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

OvNetManagerSettingsPage::OvNetManagerSettingsPage(int, QWidget *parent)
    : OvBasePagerWidget(parent)
    , title(new QLabel(this))
{
    setObjectName(QStringLiteral("OvNetManagerSettingsPage"));
    title->setObjectName(QStringLiteral("label_title"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addWidget(title);
    layout->addStretch();
    retranslateUi();
}

void OvNetManagerSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    OvBasePagerWidget::changeEvent(event);
}

void OvNetManagerSettingsPage::retranslateUi()
{
    title->setText(tr("网络与服务器"));
}
