#include "ovtarnloginwindow.h"

#include <cloudconfigaccess.h>
#include <ovawakeevent.h>

#include <QLabel>
#include <QVBoxLayout>

OvTarnLoginWindow::OvTarnLoginWindow(QWidget *parent)
    : QWidget(parent)
    , m_status(new QLabel(tr("正在启动…"), this))
{
    setObjectName(QStringLiteral("OvTarnLoginWindow"));
    setWindowTitle(cloudConfigValue(QStringLiteral("appNameCn")));
    setFixedSize(400, 300);
    auto *title = new QLabel(cloudConfigValue(QStringLiteral("appNameCn")), this);
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(18);
    title->setFont(font);
    m_status->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(m_status);
    layout->addStretch();
}

void OvTarnLoginWindow::handleAwakeEvent(const OvAwakeEvent &event)
{
    m_status->setText(event.isLoginRequest() ? tr("正在登录…") : tr("正在启动…"));
}

void OvTarnLoginWindow::closeEvent(QCloseEvent *event)
{
    emit closed();
    QWidget::closeEvent(event);
}
