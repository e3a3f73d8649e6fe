#include "ovuseraccountsettingspage.h"

#include <QPushButton>
#include <QVBoxLayout>

OvUserAccountSettingsPage::OvUserAccountSettingsPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OvUserAccountSettingsPage"));
    auto *logout = new QPushButton(tr("退出登录"), this);
    logout->setObjectName(QStringLiteral("bt_logout"));
    logout->setFixedSize(104, 36);
    logout->setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(logout, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(logout, &QPushButton::clicked, this, &OvUserAccountSettingsPage::sigLogout);
}
