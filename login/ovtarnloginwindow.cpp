#include "ovtarnloginwindow.h"

#include <basetitlebar.h>
#include <cloudconfigaccess.h>
#include <ovawakeevent.h>

#include <QLabel>
#include <QVBoxLayout>

OvTarnLoginWindow::OvTarnLoginWindow(QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_status(new QLabel(tr("正在启动…"), this))
{
    setObjectName(QStringLiteral("OvTarnLoginWindow"));
    const QString appName = cloudConfigValue(QStringLiteral("appNameCn"));
    setWindowTitle(appName);
    setFixedSize(400, 300);

    auto *titleBar = new BaseTitleBar(this);
    titleBar->setTitle(appName);
    auto *title = new QLabel(appName, this);
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(18);
    title->setFont(font);
    m_status->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleBar);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(m_status);
    layout->addStretch();
    setTitleBar(titleBar, true);
}

void OvTarnLoginWindow::handleAwakeEvent(const OvAwakeEvent &event)
{
    m_status->setText(event.isLoginRequest() ? tr("正在登录…") : tr("正在启动…"));
}

void OvTarnLoginWindow::closeEvent(QCloseEvent *event)
{
    emit closed();
    BaseFramelessWidget::closeEvent(event);
}
