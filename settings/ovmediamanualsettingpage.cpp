#include "ovmediamanualsettingpage.h"

#include <imagebutton.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

OvMediaManualSettingPage::OvMediaManualSettingPage(QWidget *parent)
    : QWidget(parent)
    , backButton(new ImageButton(this))
    , title(new QLabel(this))
{
    setObjectName(QStringLiteral("OvMediaManualSettingPage"));
    backButton->setObjectName(QStringLiteral("bt_back"));
    backButton->setFixedSize(24, 24);
    backButton->setIconSize(QSize(24, 24));
    backButton->setUseSvg(true);
    backButton->setIcon(QStringLiteral(":/res/newSettings/ic_back.svg"));
    backButton->setCursor(Qt::PointingHandCursor);
    title->setObjectName(QStringLiteral("label_title"));
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(backButton);
    head->addWidget(title);
    head->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addLayout(head);
    layout->addStretch();
    connect(backButton, &ImageButton::clicked, this, [this] { emit mediaManualBack(type); });
    retranslateUi();
}

void OvMediaManualSettingPage::showManualPage(OvMediaManualType manualType)
{
    type = manualType;
}

void OvMediaManualSettingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void OvMediaManualSettingPage::retranslateUi()
{
    title->setText(tr("高级设置"));
    backButton->setToolTip(tr("返回"));
    backButton->setAccessibleName(backButton->toolTip());
}
