#include "ovuseraccountsettingspage.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

OvUserAccountSettingsPage::OvUserAccountSettingsPage(QWidget *parent)
    : QWidget(parent)
    , logout(new QPushButton(this))
{
    setObjectName(QStringLiteral("OvUserAccountSettingsPage"));
    logout->setObjectName(QStringLiteral("bt_logout"));
    logout->setFixedSize(104, 36);
    logout->setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(logout, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(logout, &QPushButton::clicked, this, &OvUserAccountSettingsPage::sigLogout);
    retranslateUi();
}

void OvUserAccountSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void OvUserAccountSettingsPage::retranslateUi()
{
    logout->setText(tr("退出登录"));
}
