#include "webloadfailview.h"

#include "webresources.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WebLoadFailView::WebLoadFailView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WebLoadFailView"));
    resize(888, 460);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("label_icon"));
    icon->setFixedSize(72, 72);
    icon->setPixmap(QPixmap(QString::fromLatin1(WebResources::loadFailedIcon)));
    icon->setScaledContents(true);
    labelTips = new QLabel(this);
    labelTips->setObjectName(QStringLiteral("label_tips"));
    labelTips->setAlignment(Qt::AlignCenter);
    labelDesc = new QLabel(this);
    labelDesc->setObjectName(QStringLiteral("label_desc"));
    labelDesc->setAlignment(Qt::AlignCenter);
    btnRefresh = new QPushButton(this);
    btnRefresh->setObjectName(QStringLiteral("btn_refresh"));
    btnRefresh->setFixedSize(80, 32);

    layout->addStretch(1);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    layout->addWidget(labelTips);
    layout->addSpacing(8);
    layout->addWidget(labelDesc);
    layout->addSpacing(20);
    layout->addWidget(btnRefresh, 0, Qt::AlignHCenter);
    layout->addSpacing(143);

    setAttribute(Qt::WA_StyledBackground);
    QFile style(QString::fromLatin1(WebResources::loadFailedStyle));
    setStyleSheet(style.open(QIODevice::ReadOnly) ? QString::fromUtf8(style.readAll()) : QString());
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

void WebLoadFailView::onLoadStarted()
{
    refreshing = true;
    retranslate();
}

void WebLoadFailView::onLoadFinished()
{
    refreshing = false;
    retranslate();
}

void WebLoadFailView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void WebLoadFailView::on_btn_refresh_clicked()
{
    emit sigRefreshBtnDidClicked();
}

void WebLoadFailView::retranslate()
{
    labelTips->setText(tr("页面加载失败"));
    labelDesc->setText(tr("别紧张，请刷新或退出重试"));
    btnRefresh->setText(refreshing ? tr("刷新中...") : tr("刷新"));
}
