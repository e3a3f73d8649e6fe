#include "ovaboutsettingspage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OvAboutSettingsPage::OvAboutSettingsPage(int, QWidget *parent)
    : OvBasePagerWidget(parent)
    , title(new QLabel(this))
    , newVersionTag(new QLabel(this))
    , upgradeButton(new QPushButton(this))
    , feedbackButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("OvAboutSettingsPage"));
    title->setObjectName(QStringLiteral("label_title"));
    newVersionTag->setObjectName(QStringLiteral("label_newVersion"));
    newVersionTag->hide();
    upgradeButton->setObjectName(QStringLiteral("bt_upgrade"));
    feedbackButton->setObjectName(QStringLiteral("bt_feedback"));
    for (QPushButton *button : {upgradeButton, feedbackButton}) {
        button->setFixedSize(104, 36);
        button->setCursor(Qt::PointingHandCursor);
    }
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(upgradeButton);
    buttons->addWidget(feedbackButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->setSpacing(16);
    layout->addWidget(title);
    layout->addWidget(newVersionTag);
    layout->addLayout(buttons);
    layout->addStretch();
    connect(upgradeButton, &QPushButton::clicked, this,
            [this] { emit sigUpButtonClicked(upgradeCheckFromSettings); });
    connect(feedbackButton, &QPushButton::clicked, this, &OvAboutSettingsPage::sigFeedBackBtnClicked);
    retranslateUi();
}

void OvAboutSettingsPage::showNewVersionTag(bool show)
{
    if (show)
        newVersionTag->show();
}

void OvAboutSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    OvBasePagerWidget::changeEvent(event);
}

void OvAboutSettingsPage::retranslateUi()
{
    title->setText(tr("关于"));
    newVersionTag->setText(tr("有新版本"));
    upgradeButton->setText(tr("检查更新"));
    feedbackButton->setText(tr("意见反馈"));
}
